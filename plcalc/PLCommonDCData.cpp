#include "plcalc/PLCommonDCData.h"

#include "plcalc/PLXMLMapping.h"
#include "serialization/ISerializableObject.h"

#include <cmath>

namespace PerformanceLevelCalculation {

namespace {

// Only rounding noise lifts a DC to the whole percentage above it: a DCavg of 89.95 must stay
// in the low band, where the data put it, rather than reach the medium one.
constexpr double WholePercentTolerance = 1e-6;

} // namespace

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

double WeightedDC(double weightedDC, double rate)
{
    const double dc = weightedDC / rate;
    const double whole = std::ceil(dc);
    return whole - dc <= WholePercentTolerance ? whole : dc;
}

} // namespace PerformanceLevelCalculation
