#include "productdb/catalog/ESafetyChannelElement.h"

namespace ESDCatalogData {

QENTAR_IMPLEMENT_SERIAL(ESafetyChannelElement, PerformanceLevelCalculation::BElement, VERSIONABLE_SCHEMA | 1)
QENTAR_IMPLEMENT_SERIAL(ESafetyChannelBlock, CObject, VERSIONABLE_SCHEMA | 1)

ESafetyChannelElement::ESafetyChannelElement(elementDbTypes type, bool allowLinking,
                                             const PerformanceLevelCalculation::BElement& element)
    : BElement(element), QentarType(type), AllowLinking(allowLinking)
{
}

int ESafetyChannelElement::MapMembersOfClassToXML()
{
    if (!BElement::MapMembersOfClassToXML())
        return 0;
    MapMemberToXMLNode(&Id, "Id");
    MapMemberToXMLNode(&QentarType, "QentarType");
    MapMemberToXMLNode(&AllowLinking, "AllowLinking");
    return 1;
}

} // namespace ESDCatalogData
