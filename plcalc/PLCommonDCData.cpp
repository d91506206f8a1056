#include "plcalc/PLCommonDCData.h"

#include "plcalc/PLXMLMapping.h"
#include "serialization/ISerializableObject.h"

namespace PerformanceLevelCalculation {

PLCommonDCData::PLCommonDCData(const PLCommonDCData* source)
{
    if (source)
        *this = *source;
}

int PLCommonDCData::MapXMLMembers(ISerializableObject& owner)
{
    owner.MapMemberToXMLNode(&DCOption, "DCFrom");
    owner.MapMemberToXMLNode(&DirectDC, "DCDirect");
    owner.MapMemberToXMLNode(&MeasuresDC, "DCMeasures");
    owner.MapMemberToXMLNode(&ElementsDC, "DCFromElements");
    owner.MapMemberToXMLNode(&DCMin, "DCMin");
    owner.MapMemberToXMLNode(&DCMax, "DCMax");
    MapOptionalStrings(owner, {{&DCDocumentation, "DCDocumentation"},
                               {&MeasureType, "MeasureType"},
                               {&MeasureDescription, "MeasureDescription"},
                               {&MeasureDependsOn, "MeasureDependsOn"}});
    return 1;
}

} // namespace PerformanceLevelCalculation
