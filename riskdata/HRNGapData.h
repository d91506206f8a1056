#pragma once

#include "platform/MfcCollections.h"
#include "riskdata/GapInitialStatus.h"

#include <map>
#include <vector>

namespace RisksAssessmentSpace {

// The gap-analysis scoring of a hazard: the factor values and HRN of the machine as it
// stands, and the safeguards already in place as a list of initial statuses.
class HRNGapData : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(HRNGapData)

public:
    // A place in the status list: an index, NullPosition for none.
    using POSITION = int;
    static constexpr POSITION NullPosition = -1;
    // Files up to 1.90 hold the record without class record, in schema 1.
    static constexpr quint16 LastUnversionedMinor = 90;

    HRNGapData();
    HRNGapData(const HRNGapData& other);
    HRNGapData& operator=(const HRNGapData& other);
    ~HRNGapData() override = default;
    void Copy(const HRNGapData& other) { *this = other; }

    // Every factor keeps its id with value 0; not applied, no HRN.
    void InitHRNData();

    int IsApplied() const { return m_applied; }
    void SetApplicable(int applied) { m_applied = applied; }
    int GetHRN() const { return m_gapHRN; }
    void SetHRN(int hrn) { m_gapHRN = hrn; }
    int IsComputed() const { return m_gapHRN != 0; }

    const std::map<int, int>& GetFactors() const { return m_factors; }
    // The value id, -1 when the factor has none.
    int GetFactorValue(int factorId) const;
    void SetFactorValue(int factorId, int valueId) { m_factors[factorId] = valueId; }

    int GetStatusCount() const { return int(m_safeguards.size()); }
    POSITION GetHeadPosition() const { return m_safeguards.empty() ? NullPosition : 0; }
    // The status at pos, which moves on to the next (NullPosition after the last); a null
    // or stale position throws std::invalid_argument.
    GapInitialStatus* GetNext(POSITION& pos) const;
    // Null for a null or stale position.
    GapInitialStatus* GetAt(POSITION pos) const;
    POSITION AddStatus(const QString& text);
    POSITION AddStatus(const GapInitialStatus& status);
    // Throws std::invalid_argument for a null or stale position.
    void RemoveStatus(POSITION pos);
    // 0 when either position is null or stale; the positions then name the other status.
    int SwapStatus(POSITION first, POSITION second);
    void ClearStatusList() { m_safeguards.clear(); }
    void FreeStatusList() { ClearStatusList(); }
    // The list becomes copies of the other's statuses, pictures included.
    void CopySafeguards(const HRNGapData& other);

    // Every status text followed by "\r\n".
    void GetAllStatusAsString(QString& text) const;
    // The pictures of the statuses that hold an image (owned by the statuses).
    int GetAllStatusPictures(std::vector<CPicture*>& pictures) const;
    int HasStatusPictures() const;

    // Storing writes the newest form; loading reads the form of the version word given.
    void Serialize(CArchive& ar, quint32 version);
    int MapMembersOfClassToXML() override;
    // The safeguards read must all be statuses: a document naming another class fails.
    int ReadMembersFromXML(XMLNode* element = nullptr) override;

private:
    bool isPosition(POSITION pos) const { return pos >= 0 && pos < GetStatusCount(); }
    GapInitialStatus* statusAt(POSITION pos) const;
    POSITION append(GapInitialStatus* status);
    void serializeFactors(CArchive& ar, quint32 schema);
    void serializeStatuses(CArchive& ar);

    int m_gapHRN = 0;
    CObArray m_safeguards;
    int m_applied = 0;
    std::map<int, int> m_factors;
};

} // namespace RisksAssessmentSpace
