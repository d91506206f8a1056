#include "riskdata/ModeData.h"

#include "platform/ArchiveDomain.h"
#include "riskdata/ArchiveForms.h"
#include "riskdata/CAnalisysTaskCollection.h"
#include "riskdata/RiskDataServices.h"
#include "riskdata/userDefHRN.h"

#include <algorithm>

namespace RisksAssessmentSpace {

QENTAR_IMPLEMENT_SERIAL(ModeData, CObject, 1)

ModeData::ModeData()
{
    RegisterObjectClass(*this);
}

QString ModeData::DisplayText() const
{
    QString text;
    const RiskDataServices* services = RiskDataServices::instance();
    if (IsModeOther() || !services || !services->GetModeDesc(m_modeId, text))
        return m_description;
    return text;
}

ModeData::ModeData(const ModeData& other) : ModeData()
{
    CopyBasicData(other);
    for (const auto& hazard : other.m_hazards)
        m_hazards.push_back(std::make_unique<RiskData>(*hazard));
}

ModeData::~ModeData() = default;

void ModeData::CopyBasicData(const ModeData& other)
{
    if (&other == this)
        return;
    m_taskId = other.m_taskId;
    m_modeId = other.m_modeId;
    m_description = other.m_description;
}

RiskData* ModeData::GetAt(int index) const
{
    return index >= 0 && index < GetCount() ? m_hazards[size_t(index)].get() : nullptr;
}

int ModeData::Add(const RiskData& hazard, int keepChemicalData)
{
    auto added = std::make_unique<RiskData>(hazard);
    if (!keepChemicalData) {
        added->RemoveExposures();
        added->RemoveSubstances();
    }
    m_hazards.push_back(std::move(added));
    return GetCount() - 1;
}

void ModeData::RemoveAt(int index)
{
    if (!GetAt(index))
        return;
    // A key's list lives on with its clones in other modes (shared ownership).
    m_hazards.erase(m_hazards.begin() + index);
}

void ModeData::Free()
{
    m_hazards.clear();
}

void ModeData::UnLinkAll()
{
    for (const auto& hazard : m_hazards)
        hazard->UnLink();
}

void ModeData::SetSize(int count)
{
    UnLinkAll();
    Free();
    for (int i = 0; i < count; ++i)
        m_hazards.push_back(std::make_unique<RiskData>());
}

int ModeData::Move(int from, int to)
{
    if (from == to || !GetAt(from) || !GetAt(to))
        return 0;
    auto moved = std::move(m_hazards[size_t(from)]);
    m_hazards.insert(m_hazards.begin() + to, std::move(moved));
    m_hazards.erase(m_hazards.begin() + (from < to ? from : from + 1));
    return 1;
}

int ModeData::Swap(int i, int j)
{
    if (!GetAt(i) || !GetAt(j))
        return 0;
    std::swap(m_hazards[size_t(i)], m_hazards[size_t(j)]);
    return 1;
}

int ModeData::ReArrangeHazards(const std::vector<int>& positions)
{
    if (int(positions.size()) != GetCount())
        return 0;
    std::vector<bool> taken(positions.size(), false);
    for (const int position : positions) {
        // Anything but a permutation would lose hazards.
        if (position < 0 || position >= GetCount() || taken[size_t(position)])
            return 0;
        taken[size_t(position)] = true;
    }
    std::vector<std::unique_ptr<RiskData>> arranged(positions.size());
    for (size_t i = 0; i < positions.size(); ++i)
        arranged[size_t(positions[i])] = std::move(m_hazards[i]);
    m_hazards = std::move(arranged);
    return 1;
}

unsigned ModeData::FindHazardIndex(const RiskData* hazard) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_hazards[size_t(i)].get() == hazard)
            return unsigned(i);
    return NotFound;
}

// ---- clone groups

int ModeData::GetClones(quint32 group, std::vector<RiskData*>& clones) const
{
    for (const auto& hazard : m_hazards)
        if (group != 0 && hazard->GetGroup() == group)
            clones.push_back(hazard.get());
    return int(clones.size());
}

int ModeData::GetKeyGroups(std::map<quint32, RiskData*>& keys) const
{
    int found = 0;
    for (const auto& hazard : m_hazards) {
        if (hazard->IsKey()) {
            keys.emplace(hazard->GetKeyGroup(), hazard.get());
            found = 1;
        }
    }
    return found;
}

RiskData* ModeData::GetKeyHazard(quint32 group) const
{
    for (const auto& hazard : m_hazards)
        if (group != 0 && hazard->GetKeyGroup() == group)
            return hazard.get();
    return nullptr;
}

int ModeData::IsGroupKey(int index) const
{
    return GetAt(index) ? GetAt(index)->IsKey() : 0;
}

int ModeData::HasClonesInRisk(int index) const
{
    return GetAt(index) ? GetAt(index)->IsClone() : 0;
}

template <class Test>
int ModeData::countOf(Test test) const
{
    return int(std::count_if(m_hazards.begin(), m_hazards.end(), [&](const auto& hazard) { return test(*hazard); }));
}

int ModeData::HasKeyRisks() const
{
    return countOf([](const RiskData& hazard) { return hazard.IsKey(); }) > 0;
}

int ModeData::HasClones() const
{
    return countOf([](const RiskData& hazard) { return hazard.IsClone(); }) > 0;
}

// ---- counts and queries

int ModeData::GetCountOfAppliedHazards() const
{
    return countOf([](const RiskData& hazard) { return hazard.IsApplied(); });
}

int ModeData::GetCountOfGapAppliedHazards() const
{
    return countOf([](const RiskData& hazard) { return hazard.GetGapData().IsApplied(); });
}

int ModeData::GetCountOfNonDiscardableHazards(const userDefHRN& scoring) const
{
    return countOf([&](const RiskData& hazard) { return hazard.IsApplied() && hazard.GoesToFinalStage(scoring); });
}

int ModeData::GetResidualRiskCount(const userDefHRN& scoring) const
{
    return countOf([&](const RiskData& hazard) { return hazard.HasResidualRisk(scoring); });
}

int ModeData::HasApplicableRisks() const
{
    return GetCountOfAppliedHazards() > 0;
}

int ModeData::HasNonApplicableRisks() const
{
    return GetCountOfAppliedHazards() < GetCount();
}

int ModeData::HasManualInfo() const
{
    return countOf([](const RiskData& hazard) {
               for (int i = 0; hazard.IsApplied() && i < hazard.GetMCCount(); ++i)
                   if (!hazard.GetMCAt(i)->GetManualInfoStr().isEmpty())
                       return true;
               return false;
           })
           > 0;
}

int ModeData::HasSFWithId(quint32 safetyFunctionId) const
{
    return countOf([safetyFunctionId](const RiskData& hazard) {
               for (int i = 0; i < hazard.GetMCCount(); ++i)
                   if (hazard.GetMCAt(i)->GetSFId() == safetyFunctionId)
                       return true;
               return false;
           })
           > 0;
}

int ModeData::GetMaxHazardsPLr() const
{
    int result = -1;
    for (const auto& hazard : m_hazards)
        result = std::max(result, hazard->GetHazardsPLr());
    return result;
}

// ---- archive form

void ModeData::Serialize(CArchive& ar, quint32 version, quint32 flags)
{
    if (ar.IsLoading()) {
        ModeData read;
        read.readForm(ar, version, flags);
        CopyBasicData(read);
        m_hazards.swap(read.m_hazards);
        return;
    }
    ar << m_modeId << m_taskId << m_description;
    ar << qint32(GetCount());
    for (const auto& hazard : m_hazards)
        hazard->Serialize(ar, version, 0);
}

void ModeData::readForm(CArchive& ar, quint32 version, quint32 flags)
{
    ar >> m_modeId;
    RequireInDomain(m_modeId, 0, LargestModeId, "mode id");
    const bool ownTasks = flags == 0 || flags == RiskData::FlagsTPX;
    if (IsVersionFrom(version, 68) && ownTasks) {
        ar >> m_taskId >> m_description;
    } else {
        ar >> m_description;
        if (IsVersionFrom(version, 65) && ownTasks)
            CAnalisysTaskCollection().Serialize(ar, version); // tasks moved to the access point

    }
    qint32 count = 0;
    ar >> count;
    ar.RequireRoomFor(count, 1);
    const RiskDataServices* services = RiskDataServices::instance();
    const userDefHRN* scoring = services ? services->GetActiveScoringTemplate() : nullptr;
    for (qint32 i = 0; i < count; ++i) {
        RiskData& hazard = *m_hazards.emplace_back(RiskData::Read(ar, version, flags));
        if (!IsVersionFrom(version, 68) && (version >> 16) >= 1)
            hazard.PropagatePLrToMC();
        if (scoring && scoring->GetFactorsCount() != int(hazard.GetFactorsIdMap(userDefHRN::HRNInitial)->size()))
            hazard.ResetAllFactorsStatesTo(scoring, 0, 0);
    }
}

int ModeData::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&m_taskId, "TaskId");
    MapMemberToXMLNode(&m_modeId, "ModeId");
    MapMemberToXMLNode(&m_description, "Description");
    MapMemberToXMLNode(&m_hazards, "HazardsCollection");
    return 1;
}

} // namespace RisksAssessmentSpace
