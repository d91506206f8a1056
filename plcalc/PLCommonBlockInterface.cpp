#include "plcalc/PLCommonBlockInterface.h"

#include "serialization/ISerializableObject.h"

namespace PerformanceLevelCalculation {

PLCommonBlockInterface::PLCommonBlockInterface(const PLCommonBlockInterface& source)
    : PLMTTFdData(), PLBlockInterface(), PLCommonStringData(), PLCommonDCData()
{
    copyBlockData(source);
}

PLCommonBlockInterface& PLCommonBlockInterface::operator=(const PLCommonBlockInterface& source)
{
    if (&source != this)
        copyBlockData(source);
    return *this;
}

void PLCommonBlockInterface::copyBlockData(const PLCommonBlockInterface& source)
{
    PLCommonStringData::DeepCopy(source, 1);
    PLCommonDCData::DeepCopy(source);
    PLMTTFdData::DeepCopy(source);
    NotEnoughPL = source.NotEnoughPL;
    ShortestMissionTime = source.ShortestMissionTime;
}

double PLCommonBlockInterface::GetMTTFd() const
{
    switch (MTTFdOption) {
    case BlockMTTFdFromElements:
        return GetMTTFdElements();
    case BlockMTTFdDirect:
        return DirectMTTFd;
    default:
        return 0.0;
    }
}

double PLCommonBlockInterface::GetdDC() const
{
    switch (GetDCOption()) {
    case BlockDCFromElements:
        return GetElementsDC();
    case BlockDCDirect:
        return GetDirectDC();
    default:
        return GetMeasurestDC();
    }
}

int PLCommonBlockInterface::MapMembersToXMLObject(ISerializableObject& owner)
{
    PLCommonStringData::MapXMLMembers(owner);
    owner.MapMemberToXMLNode(&NotEnoughPL, "NotEnoughPL");
    PLCommonDCData::MapXMLMembers(owner);
    owner.MapMemberToXMLNode(&ShortestMissionTime, "ShortestMissionTime");
    owner.MapMemberToXMLNode(&MTTFdOption, "MTTFdFrom");
    owner.MapMemberToXMLNode(&DirectMTTFd, "MTTFdDirect");
    owner.MapMemberToXMLNode(&DangerousFailureTime, "DangerousFailureTime");
    owner.MapMemberToXMLNode(&FaultExclusion, "FaultExclussion");
    owner.MapMemberToXMLNode(&MissionTime, "MissionTime");
    owner.MapMemberToXMLNode(&DerivedMTTFd, "MTTFdFromElements");
    return 1;
}

} // namespace PerformanceLevelCalculation
