#pragma once

#include "layoutui/CElementsPane.h"

namespace PropertyPanels {

// The "Logic" page: logic blocks, reset logic blocks, PLCs, safety relays, IO modules and the
// container type 34.
class CLogicPane : public CElementsPane
{
    Q_OBJECT
public:
    using CElementsPane::CElementsPane;
    ~CLogicPane() override;
    int FilterElement(elementDbTypes type, functionType kind) const override;
};

} // namespace PropertyPanels
