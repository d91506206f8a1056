#include "riskdata/collabHazardParams.h"

#include "platform/ArchiveDomain.h"
#include "platform/CArchive.h"
#include "riskdata/ArchiveForms.h"

#include <cmath>
#include <limits>

namespace RisksAssessmentSpace {

// Versionable: records of schema 1 carry no final values.
QENTAR_IMPLEMENT_SERIAL(collabHazardParams, CObject, 2 | VERSIONABLE_SCHEMA)

namespace {

// Kinetic energy in J of a reduced mass in kg at a speed in mm/s.
double kineticEnergy(double reducedMass, double speed)
{
    const double metresPerSecond = speed / 1000.0;
    return reducedMass / 2.0 * metresPerSecond * metresPerSecond;
}

// The peak force of a transient contact: F = sqrt(k * 2E) with k in N/m. The spring
// constant is scaled in single precision, as the report's published figures were.
double peakForce(int springConstant, double energy)
{
    const double k = double(float(springConstant) * 1000.0f);
    return std::sqrt(k * 2.0 * energy);
}

double reducedMassOf(double massH, double massR)
{
    return 1.0 / (1.0 / massH + 1.0 / massR);
}

// The areas of the pressure curves: A/3 to 2A in a hundredth of that span.
template <class Point>
int areaCurve(double area, collabHazardParams::CurvePoints& points, Point point)
{
    points.clear();
    const double step = (2.0 * area - area / 3.0) * 0.01;
    if (!(step > 0.0))
        return 0;
    for (double a = area / 3.0; a <= 2.0 * area; a += step) {
        if (a > 0.0)
            points.emplace_back(a, point(a));
    }
    return int(points.size());
}

} // namespace

bool collabHazardParams::WithinLimit(double value, double limit)
{
    return value <= limit + std::abs(limit) * 16.0 * std::numeric_limits<double>::epsilon();
}

collabHazardParams::collabHazardParams()
{
    RegisterObjectClass(*this);
}

collabHazardParams::collabHazardParams(const collabHazardParams& other) : CObject(), ISerializableObject()
{
    Copy(other, 1, 1);
    RegisterObjectClass(*this);
}

collabHazardParams& collabHazardParams::operator=(const collabHazardParams& other)
{
    Copy(other, 1, 1);
    return *this;
}

void collabHazardParams::Copy(const collabHazardParams& source, int copyBodyPart, int copyInitial)
{
    if (&source == this)
        return;
    if (copyBodyPart)
        m_bodyPart = source.m_bodyPart;
    if (copyInitial)
        m_initial = source.m_initial;
    m_final = source.m_final;
}

void collabHazardParams::CopyParameters(const collabHazardParams& source, int copyInitial)
{
    Copy(source, 0, copyInitial);
}

double collabHazardParams::effectiveMass(const Contact& c)
{
    return c.mass / 2.0 + c.payload;
}

double collabHazardParams::reducedMass(const Contact& c, const iso15066Entry& region)
{
    const double massR = effectiveMass(c);
    return massR == 0.0 ? 0.0 : reducedMassOf(region.EffectiveMass, massR);
}

double collabHazardParams::energy(const Contact& c, const iso15066Entry& region)
{
    return effectiveMass(c) <= 0.0 ? NoResult : kineticEnergy(reducedMass(c, region), c.speed);
}

double collabHazardParams::transientForce(const Contact& c, const iso15066Entry& region)
{
    return effectiveMass(c) <= 0.0 ? NoResult : peakForce(region.KConstant, energy(c, region));
}

double collabHazardParams::transientPressure(const Contact& c, const iso15066Entry& region)
{
    if (effectiveMass(c) <= 0.0 || c.area <= 0.0)
        return NoResult;
    return std::sqrt(reducedMass(c, region) * region.KConstant / 1000.0) * c.speed / c.area;
}

double collabHazardParams::quasiStaticPressure(const Contact& c)
{
    // A contact without area has no pressure, rather than an infinite one.
    return c.area <= 0.0 ? NoResult : c.force / c.area;
}

int collabHazardParams::ComputeAreaVsPressureDataQS(int initial, CurvePoints& points) const
{
    const Contact& c = contact(initial);
    return areaCurve(c.area, points, [&](double a) { return c.force / a; });
}

int collabHazardParams::ComputeAreaVsPressureDataTC(int initial, CurvePoints& points,
                                                    const iso15066Entry& region) const
{
    const Contact& c = contact(initial);
    if (effectiveMass(c) <= 0.0) {
        points.clear();
        return 0;
    }
    const double forcePerSpeed = std::sqrt(reducedMass(c, region) * region.KConstant / 1000.0);
    return areaCurve(c.area, points, [&](double a) { return forcePerSpeed * c.speed / a; });
}

int collabHazardParams::ComputeMassVsForceData(int initial, CurvePoints& points, const iso15066Entry& region,
                                               double step) const
{
    points.clear();
    // A step that is not positive would never reach the end.
    if (!(step > 0.0))
        return 0;
    const Contact& c = contact(initial);
    const double last = 1.1 * effectiveMass(c);
    for (double m = double(0.1f); m <= last; m += step)
        points.emplace_back(m, peakForce(region.KConstant, kineticEnergy(reducedMassOf(region.EffectiveMass, m), c.speed)));
    return int(points.size());
}

int collabHazardParams::ComputeSpeedVsForceData(int initial, CurvePoints& points, const iso15066Entry& region,
                                                double step) const
{
    points.clear();
    const Contact& c = contact(initial);
    if (!(step > 0.0) || effectiveMass(c) < 0.0)
        return 0;
    const double mu = reducedMass(c, region);
    const double last = 1.1 * c.speed;
    // Each speed from its index, so a fractional step gathers no rounding along the curve.
    for (int i = 0; i * step <= last; ++i)
        points.emplace_back(i * step, peakForce(region.KConstant, kineticEnergy(mu, i * step)));
    return int(points.size());
}

void collabHazardParams::serializeContact(CArchive& ar, Contact& c)
{
    if (ar.IsStoring()) {
        ar << c.force << c.area << c.speed << c.payload << c.mass;
        return;
    }
    ar >> c.force >> c.area >> c.speed >> c.payload >> c.mass;
    const struct
    {
        double value;
        double largest;
        const char* field;
    } quantities[] = {{c.force, LargestForce, "contact force"},
                      {c.area, LargestArea, "contact area"},
                      {c.speed, LargestSpeed, "contact speed"},
                      {c.payload, LargestMass, "contact payload"},
                      {c.mass, LargestMass, "contact mass"}};
    for (const auto& quantity : quantities) {
        RequireQuantityInRange(quantity.value, 0.0, quantity.largest, quantity.field);
        // An entry is read in single precision, which has no number this small, and a result
        // computed from entries stays far above it: such a value was never stored, and flushed
        // to 0 it would pass the comparison with the body region's limits unseen.
        RequireInDomain(std::fpclassify(quantity.value) != FP_SUBNORMAL, [&] {
            return QStringLiteral("%1 %2 is a denormal number no entry gives")
                .arg(QLatin1String(quantity.field), QString::number(quantity.value));
        });
    }
}

void collabHazardParams::Serialize(CArchive& ar)
{
    const quint32 schema = SerializeExactClass(ar, staticClass());
    if (ar.IsStoring()) {
        ar << qint32(m_bodyPart);
    } else {
        ar >> m_bodyPart;
        RequireInDomain(m_bodyPart, 0, BodyRegionCount, "contact body part");
    }
    serializeContact(ar, m_initial);
    if (ar.IsStoring() || schema >= 2)
        serializeContact(ar, m_final);
}

int collabHazardParams::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&m_bodyPart, "BodyPartCode");
    MapMemberToXMLNode(&m_initial.force, "InitialForce");
    MapMemberToXMLNode(&m_initial.area, "InitialArea");
    MapMemberToXMLNode(&m_initial.speed, "InitialSpeed");
    MapMemberToXMLNode(&m_initial.payload, "InitialPayload");
    MapMemberToXMLNode(&m_initial.mass, "InitialMass");
    MapMemberToXMLNode(&m_final.force, "FinalForce");
    MapMemberToXMLNode(&m_final.area, "FinalArea");
    MapMemberToXMLNode(&m_final.speed, "FinalSpeed");
    MapMemberToXMLNode(&m_final.payload, "FinalPayload");
    MapMemberToXMLNode(&m_final.mass, "FinalMass");
    return 1;
}

} // namespace RisksAssessmentSpace
