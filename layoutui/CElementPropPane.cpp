#include "layoutui/CElementPropPane.h"

#include "layoutui/CElementPropertyGrid.h"

namespace PropertyPanels {

CBasePropertyGrid* CElementPropPane::CreatePropertyGrid()
{
    return new CElementPropertyGrid;
}

} // namespace PropertyPanels
