#include "layoutui/CLogicPane.h"

namespace PropertyPanels {

CLogicPane::~CLogicPane() = default;

int CLogicPane::FilterElement(elementDbTypes type, functionType kind) const
{
    constexpr elementDbTypes LogicContainerType = 34;
    switch (kind) {
    case 3: // logic block
    case 6: // reset logic block
    case 7: // PLC
    case 9: // safety relay
    case 11: // IO module
        return 1;
    case 2: // container
        return type == LogicContainerType;
    default:
        return 0;
    }
}

} // namespace PropertyPanels
