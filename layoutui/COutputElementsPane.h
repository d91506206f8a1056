#pragma once

#include "layoutui/CElementsBasicAndComplexPane.h"

namespace PropertyPanels {

// The "Outputs" page: outputs, auxiliary relays and the container type 7 above, the devices of
// the complex-outputs catalog below.
class COutputElementsPane : public CElementsBasicAndComplexPane
{
    Q_OBJECT
public:
    using CElementsBasicAndComplexPane::CElementsBasicAndComplexPane;
    ~COutputElementsPane() override;
    virtual int FilterElement(elementDbTypes type, functionType kind) const;

protected:
    bool OnInitDialog() override;
};

} // namespace PropertyPanels
