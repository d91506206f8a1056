#pragma once

#include "layoutui/CElementsPane.h"

namespace PropertyPanels {

// The "Other" page: pictograms, bridges and embedded safety devices.
class COtherPane : public CElementsPane
{
    Q_OBJECT
public:
    using CElementsPane::CElementsPane;
    ~COtherPane() override;
    int FilterElement(elementDbTypes type, functionType kind) const override;
};

} // namespace PropertyPanels
