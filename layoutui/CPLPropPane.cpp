#include "layoutui/CPLPropPane.h"

#include "layoutui/CPLDataPropertyGrid.h"

namespace PropertyPanels {

CBasePropertyGrid* CPLPropPane::CreatePropertyGrid()
{
    return new CPLDataPropertyGrid;
}

} // namespace PropertyPanels
