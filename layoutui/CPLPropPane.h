#pragma once

#include "layoutui/CBasePropPane.h"

namespace PropertyPanels {

// The pane of the Performance Level data of a layout element; the main frame keeps it without a grid.
class CPLPropPane : public CBasePropPane
{
public:
    using CBasePropPane::CBasePropPane;

protected:
    CBasePropertyGrid* CreatePropertyGrid() override;
};

} // namespace PropertyPanels
