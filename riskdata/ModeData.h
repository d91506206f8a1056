#pragma once

#include "riskdata/RiskData.h"

#include <map>
#include <memory>
#include <vector>

namespace RisksAssessmentSpace {

// A mode of operation (task id -1) or a step of a task of an access point, holding one
// hazard per hazard entry of the access point at the entry's index.
class ModeData : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(ModeData)

public:
    static constexpr int ModeOther = 4;
    // Mode ids are ids of the language database's list of modes; 0 is none chosen.
    static constexpr int LargestModeId = 9999;
    // The index FindHazardIndex gives for a hazard not in the mode.
    static constexpr unsigned NotFound = ~0u;

    ModeData();
    // The copy holds copies of the source's hazards, never the same ones: each mode
    // deletes the hazards it holds.
    ModeData(const ModeData& other);
    ModeData& operator=(const ModeData&) = delete;
    ~ModeData() override;

    int GetTaskId() const { return m_taskId; }
    void SetTaskId(int id) { m_taskId = id; }
    int GetMode() const { return m_modeId; }
    void SetMode(int id) { m_modeId = id; }
    const QString& GetDescription() const { return m_description; }
    void SetDescription(const QString& text) { m_description = text; }
    int IsModeOther() const { return m_modeId == ModeOther; }
    // What lists show: a user-described mode its own description, any other the language's
    // name of its mode number, or its description when the language has none.
    QString DisplayText() const;
    int GetCount() const { return int(m_hazards.size()); }
    // Null out of range.
    RiskData* GetAt(int index) const;

    // The index of a new hazard copied from the given one.
    int Add(const RiskData& hazard, int keepChemicalData);
    void RemoveAt(int index);
    void Free();
    void UnLinkAll();
    void SetSize(int count);
    int Move(int from, int to);
    int Swap(int i, int j);
    int ReArrangeHazards(const std::vector<int>& positions);
    unsigned FindHazardIndex(const RiskData* hazard) const;

    // ---- clone groups
    int GetClones(quint32 group, std::vector<RiskData*>& clones) const;
    int GetKeyGroups(std::map<quint32, RiskData*>& keys) const;
    RiskData* GetKeyHazard(quint32 group) const;
    int IsGroupKey(int index) const;
    int HasClonesInRisk(int index) const;
    int HasKeyRisks() const;
    int HasClones() const;

    // ---- counts and queries
    int GetCountOfAppliedHazards() const;
    int GetCountOfGapAppliedHazards() const;
    // The applied hazards that go on to the final stage (RiskData::GoesToFinalStage).
    int GetCountOfNonDiscardableHazards(const userDefHRN& scoring) const;
    int GetResidualRiskCount(const userDefHRN& scoring) const;
    int HasApplicableRisks() const;
    int HasNonApplicableRisks() const;
    int HasManualInfo() const;
    int HasSFWithId(quint32 safetyFunctionId) const;
    int GetMaxHazardsPLr() const;

    // flags: 0 for a project, else the template kind (RiskData::FlagsTPL ...). A damaged
    // form throws and leaves the mode as it was.
    void Serialize(CArchive& ar, quint32 version, quint32 flags);
    int MapMembersOfClassToXML() override;

protected:
    void CopyBasicData(const ModeData& other);
    std::vector<std::unique_ptr<RiskData>>& GetData() { return m_hazards; }

private:
    template <class Test>
    int countOf(Test test) const;
    void readForm(CArchive& ar, quint32 version, quint32 flags);

    int m_taskId = -1;
    int m_modeId = 0;
    std::vector<std::unique_ptr<RiskData>> m_hazards;
    QString m_description;
};

} // namespace RisksAssessmentSpace
