#include "plcalc/PLDCSubsystemData.h"

#include "plcalc/PLXMLMapping.h"
#include "serialization/ISerializableObject.h"

namespace PerformanceLevelCalculation {

double PLDCSubsystemData::GetDCAvg() const
{
    switch (DCFrom) {
    case DCFromChannels:
        return ChannelsDCAvg;
    case DCDirect:
        return DirectDCAvg;
    default:
        return NoDCAvg;
    }
}

// Both values are written whatever the source, so that switching the source after a
// reload finds the other value as the user left it.
int PLDCSubsystemData::MapXMLMembers(ISerializableObject& owner)
{
    owner.MapMemberToXMLNode(&DCFrom, "DCFrom");
    owner.MapMemberToXMLNode(&DirectDCAvg, "DCAvgDirect");
    owner.MapMemberToXMLNode(&ChannelsDCAvg, "DCAvgComponents");
    MapOptionalStrings(owner, {{&DCAvgReason, "DCAvgReasoning"}});
    return 1;
}

} // namespace PerformanceLevelCalculation
