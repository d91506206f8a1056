#pragma once

#include "layoutui/CBasePropPane.h"

namespace PropertyPanels {

// The pane of the properties of the layout element selected in a layout view.
class CElementPropPane : public CBasePropPane
{
public:
    using CBasePropPane::CBasePropPane;

protected:
    CBasePropertyGrid* CreatePropertyGrid() override;
};

} // namespace PropertyPanels
