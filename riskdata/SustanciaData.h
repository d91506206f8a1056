#pragma once

#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"
#include "serialization/ISerializableObject.h"

#include <QString>

#include <limits>

namespace RisksAssessmentSpace {

// A chemical agent of a hazard with its occupational exposure limits (daily VLA-ED and
// short-term VLA-EC, each in ppm and mg/m³; -1 where the agent has none) and the exposure
// values the chemical-agent calculator computed for it.
class SustanciaData : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(SustanciaData)

public:
    // The units of IsAboveLimits.
    enum Unit : int { UnitMgPerM3 = 0, UnitPpm = 1 };
    static constexpr double NoLimit = -1.0;
    // The exposures and indices the calculator computes are single precision.
    static constexpr double LargestExposure = std::numeric_limits<float>::max();
    // A value read that is NoLimit, for none, or a number from 0 to highest; else the read fails.
    static void RequireStoredValueOrNone(double value, double highest, const char* field);

    SustanciaData();
    SustanciaData(const SustanciaData& other);
    SustanciaData& operator=(const SustanciaData& other);
    ~SustanciaData() override = default;

    int GetId() const { return m_id; }
    void SetId(int id) { m_id = id; }
    int GetVLBId() const { return m_vlbId; }
    void SetVLBId(int id) { m_vlbId = id; }
    int GetVLBLinkId() const { return m_vlbLinkId; }
    void SetVLBLinkId(int id) { m_vlbLinkId = id; }
    int IsCancerigenOrMutagenic() const { return m_cancerigenOrMutagen; }
    void SetCancerigenOrMutagenic(int flag) { m_cancerigenOrMutagen = flag; }
    const QString& GetName() const { return m_name; }
    void SetName(const QString& text) { m_name = text; }
    const QString& GetFrasesR() const { return m_riskPhrases; }
    void SetFrasesR(const QString& text) { m_riskPhrases = text; }
    const QString& GetNotas() const { return m_notes; }
    void SetNotas(const QString& text) { m_notes = text; }
    double GetVLAEDppm() const { return m_vlaEDppm; }
    void SetVLAEDppm(double value) { m_vlaEDppm = value; }
    double GetVLAEDmg() const { return m_vlaEDmg; }
    void SetVLAEDmg(double value) { m_vlaEDmg = value; }
    double GetVLAECppm() const { return m_vlaECppm; }
    void SetVLAECppm(double value) { m_vlaECppm = value; }
    double GetVLAECmg() const { return m_vlaECmg; }
    void SetVLAECmg(double value) { m_vlaECmg = value; }
    float GetED() const { return m_ed; }
    void SetED(float value) { m_ed = value; }
    float GetEC() const { return m_ec; }
    void SetEC(float value) { m_ec = value; }
    float GetES() const { return m_es; }
    void SetES(float value) { m_es = value; }
    int HasVLB() const { return m_hasVLB; }
    void SetVLB(int flag) { m_hasVLB = flag; }

    // 1 when the short-term (which non-zero) or daily exposure exceeds its limit in the
    // unit; a carcinogen or mutagen, and an unknown unit, are always above.
    int IsAboveLimits(int unit, int which) const;
    // 1 when the agent has no daily (short-term) limit in either unit.
    int VLA_EDValuesEmpty() const { return m_vlaEDppm == NoLimit && m_vlaEDmg == NoLimit; }
    int VLA_ECValuesEmpty() const { return m_vlaECppm == NoLimit && m_vlaECmg == NoLimit; }

    // No class record and no versions: id, limit id, has-limit flag, link id, name, risk
    // phrases, notes, the four limits, ED, EC, ES, carcinogen flag.
    void Serialize(CArchive& ar) override;
    int MapMembersOfClassToXML() override;

private:
    void objCopy(const SustanciaData& other);

    int m_id = 0;
    int m_vlbId = 0;
    int m_vlbLinkId = -1;
    int m_cancerigenOrMutagen = 0;
    QString m_name;
    QString m_riskPhrases;
    QString m_notes;
    double m_vlaEDppm = 0.0;
    double m_vlaEDmg = 0.0;
    double m_vlaECppm = 0.0;
    double m_vlaECmg = 0.0;
    float m_ed = 0.0f;
    float m_ec = 0.0f;
    float m_es = 0.0f;
    int m_hasVLB = 0;
};

} // namespace RisksAssessmentSpace
