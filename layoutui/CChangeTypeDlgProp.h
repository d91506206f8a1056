#pragma once

#include "layoutui/CCustomDlgProp.h"

namespace PropertyPanels {

// The type row of the element property grid: the symbol change dialog gives the shown element
// another type of its function, and the element then always takes an id of its new type.
class CChangeTypeDlgProp : public CCustomDlgProp
{
public:
    using CCustomDlgProp::CCustomDlgProp;

    void OnClickButton(const QPoint& point) override;
};

} // namespace PropertyPanels
