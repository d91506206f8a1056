#pragma once

#include "services/IAppInterface.h"
#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"
#include "serialization/ISerializableObject.h"

#include <limits>
#include <utility>
#include <vector>

namespace RisksAssessmentSpace {

// A transient or quasi-static contact between a collaborative robot and a body region, by
// ISO/TS 15066, before protection (initial) and after it (final). Units: force N, area cm²,
// speed mm/s, payload and mass kg; the body region entry gives the effective mass mH (kg)
// and the spring constant k (N/mm).
class collabHazardParams : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(collabHazardParams)

public:
    using CurvePoints = std::vector<std::pair<double, double>>;
    // The value of a quantity that cannot be computed from the inputs.
    static constexpr double NoResult = -1.0;
    // The regions of the body model are 1 to BodyRegionCount; 0 is none chosen yet.
    static constexpr int BodyRegionCount = 29;
    // The physical range of each quantity, which the calculators' entries take and which a
    // stored contact is read within: from 0 (what a contact of the other kind has none of) to a
    // bound well beyond any robot that works beside people. A transient contact's force is
    // computed, and the calculators take no contact whose force would lie beyond its bound.
    static constexpr double LargestForce = 100000.0; // N
    static constexpr double LargestArea = 10000.0;   // cm2, a square metre
    static constexpr double LargestSpeed = 20000.0;  // mm/s, 20 m/s
    static constexpr double LargestMass = 10000.0;   // kg, of the moving robot and of its payload

    // A quantity at its limit is within it. Computed from the decimals typed, one exactly at
    // its limit can come out a few units of the last place beyond it (49.7 N over 0.71 cm2
    // gives 70.00000000000001 N/cm2): that much is forgiven, far below the last digit an
    // engineer types into the calculators.
    static bool WithinLimit(double value, double limit);

    collabHazardParams();
    collabHazardParams(const collabHazardParams& other);
    collabHazardParams& operator=(const collabHazardParams& other);
    ~collabHazardParams() override = default;

    // The final values, and the initial ones when asked; never the body part.
    void CopyParameters(const collabHazardParams& source, int copyInitial);
    // The contact after protection becomes the one before it, as for a hazard without measures.
    void CopyInitialToFinal() { m_final = m_initial; }

    int GetBodyPart() const { return m_bodyPart; }
    void SetBodyPart(int code) { m_bodyPart = code; }
    double GetForce() const { return m_initial.force; }
    void SetForce(double value) { m_initial.force = value; }
    double GetArea() const { return m_initial.area; }
    void SetArea(double value) { m_initial.area = value; }
    double GetSpeed() const { return m_initial.speed; }
    void SetSpeed(double value) { m_initial.speed = value; }
    double GetPayload() const { return m_initial.payload; }
    void SetPayload(double value) { m_initial.payload = value; }
    double GetMass() const { return m_initial.mass; }
    void SetMass(double value) { m_initial.mass = value; }
    double GetFinalForce() const { return m_final.force; }
    void SetFinalForce(double value) { m_final.force = value; }
    double GetFinalArea() const { return m_final.area; }
    void SetFinalArea(double value) { m_final.area = value; }
    double GetFinalSpeed() const { return m_final.speed; }
    void SetFinalSpeed(double value) { m_final.speed = value; }
    double GetFinalPayload() const { return m_final.payload; }
    void SetFinalPayload(double value) { m_final.payload = value; }
    double GetFinalMass() const { return m_final.mass; }
    void SetFinalMass(double value) { m_final.mass = value; }

    // Effective robot mass mR = M / 2 + payload.
    double GetInitialmR() const { return effectiveMass(m_initial); }
    double GetFinalmR() const { return effectiveMass(m_final); }
    // Reduced mass of the two bodies, 0 when mR is 0.
    double GetInitialu(const iso15066Entry& region) const { return reducedMass(m_initial, region); }
    double GetFinalu(const iso15066Entry& region) const { return reducedMass(m_final, region); }
    // Transferred energy in J; NoResult when mR <= 0.
    double GetInitialEnergy(const iso15066Entry& region) const { return energy(m_initial, region); }
    double GetFinalEnergy(const iso15066Entry& region) const { return energy(m_final, region); }
    // Peak transient force in N; NoResult when mR <= 0.
    double GetInitialForce(const iso15066Entry& region) const { return transientForce(m_initial, region); }
    double GetFinalForce(const iso15066Entry& region) const { return transientForce(m_final, region); }
    // Peak transient pressure over the contact area; NoResult when mR <= 0 or area <= 0.
    double GetInitialPressure(const iso15066Entry& region) const { return transientPressure(m_initial, region); }
    double GetFinalPressure(const iso15066Entry& region) const { return transientPressure(m_final, region); }
    // Quasi-static pressure, the stored force over the stored area; NoResult when area <= 0.
    double GetInitialPressureQS() const { return quasiStaticPressure(m_initial); }
    double GetFinalPressureQS() const { return quasiStaticPressure(m_final); }

    // The report's curves, points in ascending x; each returns the number of points.
    // Pressure against areas from A/3 to 2A: quasi-static from the stored force, transient.
    int ComputeAreaVsPressureDataQS(int initial, CurvePoints& points) const;
    int ComputeAreaVsPressureDataTC(int initial, CurvePoints& points, const iso15066Entry& region) const;
    // Transient force against robot masses from 0.1 kg to 1.1 mR in steps of step (> 0).
    int ComputeMassVsForceData(int initial, CurvePoints& points, const iso15066Entry& region, double step) const;
    // Transient force against speeds from 0 to 1.1 v in steps of step mm/s (> 0): the
    // calculator draws every 1 mm/s, the report every 10.
    int ComputeSpeedVsForceData(int initial, CurvePoints& points, const iso15066Entry& region, double step) const;

    // Class record (schema 2), body part, the five initial values, the five final values;
    // a record of schema 1 has no final values and keeps those held. A body part outside the
    // body model or a quantity that is no finite number the calculators could hold fails the
    // read.
    void Serialize(CArchive& ar) override;
    int MapMembersOfClassToXML() override;

protected:
    void Copy(const collabHazardParams& source, int copyBodyPart, int copyInitial);

private:
    struct Contact
    {
        double force = 0.0;
        double area = 0.0;
        double speed = 0.0;
        double payload = 0.0;
        double mass = 0.0;
    };

    const Contact& contact(int initial) const { return initial ? m_initial : m_final; }
    static double effectiveMass(const Contact& c);
    static double reducedMass(const Contact& c, const iso15066Entry& region);
    static double energy(const Contact& c, const iso15066Entry& region);
    static double transientForce(const Contact& c, const iso15066Entry& region);
    static double transientPressure(const Contact& c, const iso15066Entry& region);
    static double quasiStaticPressure(const Contact& c);
    static void serializeContact(CArchive& ar, Contact& c);

    int m_bodyPart = 0;
    Contact m_initial;
    Contact m_final;
};

} // namespace RisksAssessmentSpace
