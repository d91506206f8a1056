#include "plcalc/FuncDataPLGfx.h"

#include "plcalc/FuncData.h"

#include <algorithm>

namespace PerformanceLevelCalculation {

QENTAR_IMPLEMENT_SERIAL(FuncDataPLGfx, CObject, VERSIONABLE_SCHEMA | 4)

FuncDataPLGfx::FuncDataPLGfx(long accessPointId, const FuncDataPLGfx& source, int copySubsystems, int copyCorvaneId)
{
    Copy(source, copySubsystems, 0, copyCorvaneId);
    ZoneId = qint32(accessPointId);
}

FuncDataPLGfx::FuncDataPLGfx(long accessPointId, const FuncData& source) : ZoneId(qint32(accessPointId))
{
    Copy(source);
}

FuncDataPLGfx::FuncDataPLGfx(const FuncDataPLGfx& source) : CObject(), CommonSFData(), ISerializableObject()
{
    Copy(source, 1, 1, 1);
}

FuncDataPLGfx& FuncDataPLGfx::operator=(const FuncDataPLGfx& source)
{
    Copy(source, 1, 1, 1);
    return *this;
}

FuncDataPLGfx& FuncDataPLGfx::operator=(const FuncDataPLGfx* source)
{
    if (source)
        Copy(*source, 1, 1, 1);
    return *this;
}

void FuncDataPLGfx::Copy(const FuncDataPLGfx& source, int copySubsystems, int copyCommonLists, int copyCorvaneId)
{
    if (&source == this)
        return;
    CommonSFData::Copy(source, copyCommonLists);
    ProbSILW = source.ProbSILW;
    ZoneId = source.ZoneId;
    if (copyCorvaneId)
        SetUUID(*source.GetUUID());
    IEC61800_Type = source.IEC61800_Type;
    // Limits belong to drive safety functions only.
    if (IEC61800_Type != NoIEC61800Type)
        LimitingParameters.DeepCopyObj(source.LimitingParameters);
    else
        LimitingParameters.RemoveAll();
    if (copySubsystems)
        SetOfSubsystems = source.SetOfSubsystems;
}

void FuncDataPLGfx::Copy(const FuncData& source)
{
    CommonSFData::Copy(source, 1);
    IEC61800_Type = NoIEC61800Type;
    ProbSILW = 0;
    LimitingParameters.RemoveAll();
}

void FuncDataPLGfx::SetAccessPointId(qint32 id)
{
    if (id == ZoneId)
        return;
    ZoneId = id;
    ApOrder = 0;
}

bool FuncDataPLGfx::SetApOrder(unsigned order)
{
    if (order == ApOrder)
        return false;
    ApOrder = order;
    return true;
}

int FuncDataPLGfx::IsEmpty() const
{
    return SetOfSubsystems.IdRefGetcount() == 0 ? 1 : 0;
}

int FuncDataPLGfx::SBExists(long id) const
{
    return SetOfSubsystems.IdRefExists(id);
}

int FuncDataPLGfx::SBExists(const LayoutMatrixSpace::CIdRefList& ids) const
{
    return SetOfSubsystems.IdRefExists(ids);
}

char FuncDataPLGfx::GetMinimunPL(const std::vector<PLSubsystemInterface*>& subsystems)
{
    // Signed comparison, so that '-' sorts below 'a'; none with data gives '-'.
    signed char lowest = 0;
    bool found = false;
    for (PLSubsystemInterface* subsystem : subsystems) {
        const PLCommonSubsystemData* data = subsystem ? subsystem->GetSubsystemData() : nullptr;
        if (!data)
            continue;
        const auto pl = static_cast<signed char>(data->GetPL());
        if (!found || pl < lowest)
            lowest = pl;
        found = true;
    }
    return found ? char(lowest) : '-';
}

std::vector<PLSubsystemInterface*> FuncDataPLGfx::GetSubsystemInterfaces(long context)
{
    std::vector<PLSubsystemInterface*> interfaces;
    SubsystemMap* subsystems = SubsystemsOf(context);
    if (!subsystems)
        return interfaces;
    for (long id : SetOfSubsystems.IdRefGetSet()) {
        const auto entry = subsystems->find(id);
        if (entry != subsystems->end())
            interfaces.push_back(&entry->second);
    }
    return interfaces;
}

int FuncDataPLGfx::MapMembersOfClassToXML()
{
    CommonSFData::MapXMLMembers(*this);
    MapMemberToXMLNode(&IEC61800_Type, "IEC61800_Type");
    MapMemberToXMLNode(&ZoneId, "ZoneId");
    MapMemberToXMLNode(&LimitingParameters, "LimitingParameters");
    MapMemberToXMLNode(&SetOfSubsystems.IdRefGetSetNonConst(), "SetOfSubsystems");
    return 1;
}

} // namespace PerformanceLevelCalculation
