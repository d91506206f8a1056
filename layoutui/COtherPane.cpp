#include "layoutui/COtherPane.h"

namespace PropertyPanels {

COtherPane::~COtherPane() = default;

int COtherPane::FilterElement(elementDbTypes, functionType kind) const
{
    // Pictogram, bridge, embedded safety device.
    return kind == 4 || kind == 8 || kind == 12;
}

} // namespace PropertyPanels
