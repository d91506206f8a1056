#include "plcalc/FuncData.h"

#include "platform/CArchive.h"
#include "plcalc/PLBlockInterface.h"
#include "plcalc/PLPictureForm.h"
#include "serialization/CPicture.h"

#include <algorithm>

namespace PerformanceLevelCalculation {

FuncData::FuncData(int allocate)
{
    if (allocate)
        AllocateSubsystems();
}

// A copy of the function is whole: an access point copied, pasted or read from a template keeps
// the devices of its functions.
FuncData::FuncData(const FuncData& source) : CommonSFData()
{
    copyFrom(source, 0, 0, 1);
}

FuncData& FuncData::operator=(const FuncData& source)
{
    if (&source != this)
        copyFrom(source, 0, 0, 1);
    return *this;
}

FuncData::~FuncData()
{
    FreeSubsistemas();
}

void FuncData::Copy(const FuncData& source, int subsystemsOnly, int append)
{
    copyFrom(source, subsystemsOnly, append, 0);
}

void FuncData::copyFrom(const FuncData& source, int subsystemsOnly, int append, int copyLists)
{
    if (!subsystemsOnly) {
        DeepCopy(source, copyLists);
        Code = source.Code;
    }
    if (!source.hasSubsystems())
        return;
    // Copied first: the source may be this function.
    std::vector<std::unique_ptr<Subsistema>> copies;
    for (const auto& subsystem : *source.Subsistemas) {
        auto copy = std::make_unique<Subsistema>();
        copy->Copy(*subsystem, 1, 1, 1);
        copies.push_back(std::move(copy));
    }
    if (!append || !Subsistemas)
        AllocateSubsystems();
    for (auto& copy : copies)
        Subsistemas->push_back(std::move(copy));
}

unsigned FuncData::AttachSBRefList(const LayoutMatrixSpace::CIdRefList* ids)
{
    return ids ? PLGfxSubsystems.IdRefInsert(*ids) : 0;
}

void FuncData::AllocateSubsystems()
{
    Subsistemas = std::make_unique<SubsystemList>();
}

int FuncData::AddSubsistema(Subsistema* subsystem)
{
    if (!subsystem)
        return 0;
    if (!Subsistemas)
        AllocateSubsystems();
    Subsistemas->emplace_back(subsystem);
    return 1;
}

int FuncData::FindSubsistema(const Subsistema* subsystem) const
{
    if (!Subsistemas)
        return -1;
    const auto found = std::find_if(Subsistemas->begin(), Subsistemas->end(),
                                    [subsystem](const auto& held) { return held.get() == subsystem; });
    return found == Subsistemas->end() ? -1 : int(std::distance(Subsistemas->begin(), found));
}

void FuncData::DeleteContents()
{
    FreeSubsistemas();
    DeletePicture();
}

unsigned FuncData::GetAllPictures(std::vector<CPicture*>& pictures)
{
    unsigned count = 0;
    if (HoldsImage(GetPicture())) {
        pictures.push_back(GetPicture());
        ++count;
    }
    if (Subsistemas) {
        for (auto& subsystem : *Subsistemas)
            count += subsystem->GetAllPictures(pictures);
    }
    return count;
}

// ---- the safety function's numbers

int FuncData::ComputePFh()
{
    double pfh = 0.0;
    if (hasSubsystems()) {
        for (const auto& subsystem : *Subsistemas)
            pfh += subsystem->PLCommonSubsystemData::GetPFh();
    }
    SetPFh(pfh);
    return hasSubsystems() ? 1 : 0;
}

char FuncData::GetMinimunPL()
{
    if (!hasSubsystems())
        return NoPL;
    // A subsystem whose elements are all excluded from faults has no PFH to take a letter
    // from: it counts with its category's letter, as one excluded as a whole does.
    char lowest = 'z';
    for (auto& subsystem : *Subsistemas) {
        const char pl = subsystem->IsFaultExclusion(*subsystem, 0) ? subsystem->GetPLForFEByCat() : subsystem->GetPL();
        lowest = std::min(lowest, pl);
    }
    return lowest;
}

int FuncData::IsGlobalFaultExclusion() const
{
    if (!Subsistemas)
        return 0;
    return std::all_of(Subsistemas->begin(), Subsistemas->end(),
                       [](const auto& subsystem) { return subsystem->IsFaultExclusion(*subsystem, 0) != 0; })
        ? 1
        : 0;
}

char FuncData::ComputePLfromPFh(double pfh)
{
    // Both questions below walk every block for its exclusion: one walk answers both.
    const PLBlockInterface::RecalculationPass pass;
    const char lowest = GetMinimunPL();
    if (IsGlobalFaultExclusion())
        return lowest;
    return std::min(lowest, PLCommonSubsystemData::ComputePLfromPFh(pfh));
}

int FuncData::RecalculateAllSubsystems()
{
    if (!Subsistemas)
        return 1;
    int result = 1;
    for (auto& subsystem : *Subsistemas) {
        if (!subsystem->ReCalculate(*subsystem, 1, 0))
            result = 0;
    }
    return result;
}

int FuncData::AreComponentsCorrect()
{
    if (!Subsistemas)
        return 1;
    for (auto& subsystem : *Subsistemas) {
        subsystem->ReCalculate(*subsystem, 1, 0);
        if (!subsystem->IsCorrect())
            return 0;
    }
    return 1;
}

// ---- archive forms

void FuncData::Serialize(CArchive& ar, quint32 version, int noCode)
{
    quint32 code = noCode ? 0 : Code;
    SerializeStandardRecord(ar, code, version);
    if (ar.IsLoading())
        Code = code;
}

void FuncData::SerializeSubsistemas(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << qint32(Subsistemas ? Subsistemas->size() : 0);
        if (Subsistemas) {
            for (auto& subsystem : *Subsistemas)
                subsystem->Serialize(ar);
        }
        return;
    }
    qint32 count = 0;
    ar >> count;
    // A subsystem starts with 32-bit fields.
    ar.RequireRoomFor(count, sizeof(qint32));
    FreeSubsistemas();
    if (count == 0)
        return;
    AllocateSubsystems();
    for (qint32 i = 0; i < count; ++i) {
        auto subsystem = std::make_unique<Subsistema>();
        subsystem->Serialize(ar);
        Subsistemas->push_back(std::move(subsystem));
    }
}

} // namespace PerformanceLevelCalculation
