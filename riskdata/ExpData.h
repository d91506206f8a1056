#pragma once

#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"
#include "serialization/ISerializableObject.h"

#include <vector>

namespace RisksAssessmentSpace {

// One exposure period of a chemical hazard: its duration and one concentration per
// substance of the hazard, in the hazard's order and units.
class ExpData : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(ExpData)

public:
    // The largest time and concentration the chemical-agent calculator takes; none is negative.
    static constexpr float LargestEntry = 1.0e9f;

    ExpData();
    ExpData(const ExpData& other);
    ExpData& operator=(const ExpData& other);
    ~ExpData() override = default;

    float GetTime() const { return m_time; }
    void SetTime(float time) { m_time = time; }
    const std::vector<float>& GetCis() const { return m_concentrations; }
    int GetCisCount() const { return int(m_concentrations.size()); }
    // 0.0 for an index out of range.
    float GetCiAt(int index) const;
    // Nothing for an index out of range.
    void SetCiAt(int index, float value);
    // The index of the appended value.
    int AddCi(float value);
    // Nothing for an index out of range; the later concentrations move up one place.
    void RemoveCiAt(int index);
    void RemoveCis() { m_concentrations.clear(); }

    // Time, count, then the concentrations; reading replaces the list. A value that is no
    // number from 0 to LargestEntry fails the read.
    void Serialize(CArchive& ar) override;
    int MapMembersOfClassToXML() override;

private:
    bool isIndex(int index) const { return index >= 0 && index < GetCisCount(); }

    std::vector<float> m_concentrations;
    float m_time = 0.0f;
};

} // namespace RisksAssessmentSpace
