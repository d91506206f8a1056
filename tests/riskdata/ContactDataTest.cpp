#include "RiskRecordTestSupport.h"

#include "riskdata/collabHazardParams.h"

#include <cmath>

using namespace RisksAssessmentSpace;
using namespace RiskRecordTest;

namespace {

constexpr double NoResult = collabHazardParams::NoResult;

// Body regions of ISO/TS 15066 Table A.2 (limits) and A.3 (effective mass, spring constant).
iso15066Entry region(double massH, int k, double maxP, double maxF)
{
    iso15066Entry entry;
    entry.EffectiveMass = massH;
    entry.KConstant = k;
    entry.maxP = maxP;
    entry.maxF = maxF;
    entry.maxPMul = 2;
    entry.maxFMul = 2;
    return entry;
}
const iso15066Entry Palm = region(0.6, 75, 260.0, 140.0);   // hands and fingers, palm (dominant)
const iso15066Entry Chest = region(40.0, 25, 120.0, 140.0); // chest, sternum
const iso15066Entry Back = region(40.0, 75, 0.0, 0.0);      // the effective-mass example of the edge cases

collabHazardParams contact(double mass, double payload, double speed, double area = 0.0, double force = 0.0)
{
    collabHazardParams c;
    c.SetMass(mass);
    c.SetPayload(payload);
    c.SetSpeed(speed);
    c.SetArea(area);
    c.SetForce(force);
    c.SetFinalMass(mass);
    c.SetFinalPayload(payload);
    c.SetFinalSpeed(speed);
    c.SetFinalArea(area);
    c.SetFinalForce(force);
    return c;
}

collabHazardParams fullContact()
{
    collabHazardParams c = contact(20.0, 2.0, 250.0, 1.5, 120.0);
    c.SetBodyPart(22);
    c.SetFinalMass(10.0);
    c.SetFinalPayload(0.5);
    c.SetFinalSpeed(100.0);
    c.SetFinalArea(3.0);
    c.SetFinalForce(60.0);
    return c;
}

void expectSameContact(const collabHazardParams& read, const collabHazardParams& written)
{
    EXPECT_EQ(read.GetBodyPart(), written.GetBodyPart());
    const double values[][2] = {
        {read.GetForce(), written.GetForce()},
        {read.GetArea(), written.GetArea()},
        {read.GetSpeed(), written.GetSpeed()},
        {read.GetPayload(), written.GetPayload()},
        {read.GetMass(), written.GetMass()},
        {read.GetFinalForce(), written.GetFinalForce()},
        {read.GetFinalArea(), written.GetFinalArea()},
        {read.GetFinalSpeed(), written.GetFinalSpeed()},
        {read.GetFinalPayload(), written.GetFinalPayload()},
        {read.GetFinalMass(), written.GetFinalMass()},
    };
    for (const auto& pair : values)
        EXPECT_EQ(pair[0], pair[1]);
}

} // namespace

// M = 20 kg, P = 2 kg: mR = 20 / 2 + 2 = 12 kg; with mH = 40 kg, mu = 1 / (1/40 + 1/12)
// = 1 / 0.108333 = 9.2308 kg; at v = 0.25 m/s, E = mu / 2 * v^2 = 9.2308 / 2 * 0.0625
// = 0.28846 J; with k = 75 N/mm = 75000 N/m, F = sqrt(2 E k) = sqrt(43269) = 208.01 N.
TEST(ContactData, TransientContactOfTheExample)
{
    const collabHazardParams c = contact(20.0, 2.0, 250.0, 2.0);
    EXPECT_DOUBLE_EQ(c.GetInitialmR(), 12.0);
    EXPECT_NEAR(c.GetInitialu(Back), 9.2308, 5e-5);
    EXPECT_NEAR(c.GetInitialEnergy(Back), 0.28846, 5e-6);
    EXPECT_NEAR(c.GetInitialForce(Back), 208.01, 5e-3);
    // The same force over 2 cm²: 104.00 N/cm².
    EXPECT_NEAR(c.GetInitialPressure(Back), 208.01 / 2.0, 5e-3);
    EXPECT_DOUBLE_EQ(c.GetFinalForce(Back), c.GetInitialForce(Back));
}

// The palm (Table A.2: quasi-static 140 N and 260 N/cm², doubled for transient contact;
// Table A.3: mH = 0.6 kg, k = 75 N/mm). A robot of mR = 4 kg (M = 6 kg, P = 1 kg) gives
// mu = 1 / (1/0.6 + 1/4) = 0.52174 kg. The transient force limit 280 N is reached at
// v_rel,max = F / sqrt(mu k) = 280 / sqrt(0.52174 * 75000) = 280 / 197.81 = 1.41548 m/s,
// when the energy is the table's E = F^2 / (2k) = 280^2 / 150000 = 0.52267 J; the pressure
// limit 520 N/cm² is reached at that speed over A = F / p = 280 / 520 = 0.53846 cm².
TEST(ContactData, LimitsOfTheTables)
{
    const double mu = 1.0 / (1.0 / 0.6 + 1.0 / 4.0);
    const double transientForce = Palm.maxF * Palm.maxFMul;
    const double speed = transientForce / std::sqrt(mu * Palm.KConstant * 1000.0) * 1000.0;
    EXPECT_NEAR(speed, 1415.48, 5e-2);
    const double area = transientForce / (Palm.maxP * Palm.maxPMul);
    const collabHazardParams c = contact(6.0, 1.0, speed, area);
    EXPECT_NEAR(c.GetInitialu(Palm), 0.52174, 5e-6);
    EXPECT_NEAR(c.GetInitialForce(Palm), transientForce, 1e-3);
    EXPECT_NEAR(c.GetInitialEnergy(Palm), transientForce * transientForce / (2.0 * 75000.0), 1e-6);
    EXPECT_NEAR(c.GetInitialEnergy(Palm), 0.52267, 5e-6);
    EXPECT_NEAR(c.GetInitialPressure(Palm), 520.0, 1e-3);

    // Quasi-static: 140 N pressed over 0.5 cm² is 280 N/cm², above the palm's 260 N/cm².
    const collabHazardParams pressed = contact(6.0, 1.0, 0.0, 0.5, 140.0);
    EXPECT_DOUBLE_EQ(pressed.GetInitialPressureQS(), 280.0);
    EXPECT_GT(pressed.GetInitialPressureQS(), Palm.maxP);
    // The sternum (k = 25 N/mm) takes the same robot at the same speed with less force:
    // mu = 1 / (1/40 + 1/4) = 3.6364 kg, F = 1.41548 * sqrt(3.6364 * 25000) = 426.79 N.
    EXPECT_NEAR(c.GetInitialForce(Chest), 1.41548 * std::sqrt(3.6364 * 25000.0), 0.1);
}

// What cannot be computed is NoResult, never an infinity: no robot mass, or no area.
TEST(ContactData, QuantitiesWithoutResult)
{
    const collabHazardParams noMass = contact(0.0, 0.0, 250.0, 2.0, 100.0);
    EXPECT_EQ(noMass.GetInitialu(Back), 0.0);
    EXPECT_EQ(noMass.GetInitialEnergy(Back), NoResult);
    EXPECT_EQ(noMass.GetInitialForce(Back), NoResult);
    EXPECT_EQ(noMass.GetInitialPressure(Back), NoResult);
    EXPECT_EQ(noMass.GetFinalPressure(Back), NoResult);

    const collabHazardParams noArea = contact(20.0, 2.0, 250.0, 0.0, 100.0);
    EXPECT_EQ(noArea.GetInitialPressureQS(), NoResult);
    EXPECT_EQ(noArea.GetFinalPressureQS(), NoResult);
    EXPECT_EQ(noArea.GetInitialPressure(Back), NoResult);
    EXPECT_GT(noArea.GetInitialForce(Back), 0.0);
}

TEST(ContactData, Curves)
{
    collabHazardParams::CurvePoints points{{1.0, 1.0}};
    const collabHazardParams noArea = contact(20.0, 2.0, 250.0, 0.0, 100.0);
    EXPECT_EQ(noArea.ComputeAreaVsPressureDataQS(1, points), 0);
    EXPECT_TRUE(points.empty());
    EXPECT_EQ(noArea.ComputeAreaVsPressureDataTC(1, points, Back), 0);

    // Areas from A/3 = 1 to 2A = 6 in steps of 0.05; the pressure is F / a.
    const collabHazardParams c = contact(20.0, 2.0, 100.0, 3.0, 120.0);
    const int qs = c.ComputeAreaVsPressureDataQS(1, points);
    EXPECT_GE(qs, 100);
    EXPECT_LE(qs, 101);
    EXPECT_DOUBLE_EQ(points.front().first, 1.0);
    EXPECT_DOUBLE_EQ(points.front().second, 120.0);
    EXPECT_LE(points.back().first, 6.0);
    ASSERT_EQ(c.ComputeAreaVsPressureDataTC(1, points, Back), qs);
    EXPECT_NEAR(points.front().second, c.GetInitialForce(Back) / 1.0, 1e-3);
    EXPECT_EQ(contact(0.0, 0.0, 100.0, 3.0).ComputeAreaVsPressureDataTC(1, points, Back), 0);

    // The report's speeds 0, 10, ..., 110 mm/s for v = 100 mm/s; the force grows with the speed.
    ASSERT_EQ(c.ComputeSpeedVsForceData(1, points, Back, 10.0), 12);
    EXPECT_EQ(points.front(), std::make_pair(0.0, 0.0));
    EXPECT_NEAR(points[10].second, c.GetInitialForce(Back), 1e-9);
    EXPECT_NEAR(points[11].first, 110.0, 1e-9);
    const auto report = points;
    // The calculator's speeds 1 mm/s apart lie on the same curve.
    ASSERT_EQ(c.ComputeSpeedVsForceData(1, points, Back, 1.0), 111);
    for (int i = 0; i < 111; ++i)
        EXPECT_DOUBLE_EQ(points[i].first, double(i));
    for (size_t i = 0; i < report.size(); ++i)
        EXPECT_DOUBLE_EQ(points[10 * i].second, report[i].second) << i;
    EXPECT_EQ(c.ComputeSpeedVsForceData(1, points, Back, 0.0), 0);
    EXPECT_TRUE(points.empty());

    // Masses from 0.1 kg up to 1.1 mR = 13.2 kg; at m = mR the force is the contact's.
    const double step = double(0.1f);
    const int masses = c.ComputeMassVsForceData(1, points, Back, step);
    EXPECT_EQ(masses, 131);
    EXPECT_DOUBLE_EQ(points.front().first, double(0.1f));
    EXPECT_NEAR(points[119].first, 12.0, 1e-4);
    EXPECT_NEAR(points[119].second, c.GetInitialForce(Back), 0.01);
    // A step that is not positive would never end: no points.
    EXPECT_EQ(c.ComputeMassVsForceData(1, points, Back, 0.0), 0);
    EXPECT_EQ(c.ComputeMassVsForceData(1, points, Back, -1.0), 0);
    // The final set draws its own curve.
    collabHazardParams slower = c;
    slower.SetFinalSpeed(50.0);
    EXPECT_EQ(slower.ComputeSpeedVsForceData(0, points, Back, 10.0), 6);
}

TEST(ContactData, Copies)
{
    const collabHazardParams source = fullContact();
    collabHazardParams target = contact(1.0, 1.0, 1.0, 1.0, 1.0);
    target.SetBodyPart(3);
    target.CopyParameters(source, 0);
    EXPECT_EQ(target.GetBodyPart(), 3);
    EXPECT_EQ(target.GetMass(), 1.0);
    EXPECT_EQ(target.GetForce(), 1.0);
    EXPECT_EQ(target.GetFinalMass(), 10.0);
    EXPECT_EQ(target.GetFinalForce(), 60.0);
    target.CopyParameters(source, 1);
    EXPECT_EQ(target.GetBodyPart(), 3);
    EXPECT_EQ(target.GetMass(), 20.0);

    collabHazardParams copy(source);
    expectSameContact(copy, source);
    target = source;
    expectSameContact(target, source);
}

TEST(ContactData, ArchiveForms)
{
    collabHazardParams written = fullContact();
    const QByteArray bytes = store(written);
    const auto doubles = [](std::initializer_list<double> values) {
        return storedBytes([&](CArchive& ar) {
            for (const double v : values)
                ar << v;
        });
    };
    EXPECT_EQ(bytes, classRecord("collabHazardParams", 2) + hexBytes("16000000")
                         + doubles({120.0, 1.5, 250.0, 2.0, 20.0, 60.0, 3.0, 100.0, 0.5, 10.0}));
    collabHazardParams read;
    load(bytes, read);
    expectSameContact(read, written);

    // Schema 1 has no final values: those held stay.
    collabHazardParams held = contact(7.0, 7.0, 7.0, 7.0, 7.0);
    load(classRecord("collabHazardParams", 1) + hexBytes("16000000") + doubles({120.0, 1.5, 250.0, 2.0, 20.0}), held);
    EXPECT_EQ(held.GetBodyPart(), 22);
    EXPECT_EQ(held.GetMass(), 20.0);
    EXPECT_EQ(held.GetFinalMass(), 7.0);
    EXPECT_EQ(held.GetFinalForce(), 7.0);
}

TEST(ContactData, XmlRoundTrip)
{
    XmlFile file;
    collabHazardParams written = fullContact();
    collabHazardParams read;
    ASSERT_TRUE(file.roundTrip(written, read));
    expectSameContact(read, written);
}
