#include "norms/CollaborativeContact.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace NormativeDialogs;

namespace {

// Body regions with the limits of ISO/TS 15066:2016 Tables A.2 and A.3.
iso15066Entry region(double maxP, double maxF, double maxEnergy, double massH, int k, int multiplier)
{
    iso15066Entry entry;
    entry.maxP = maxP;
    entry.maxF = maxF;
    entry.maxEnergy = maxEnergy;
    entry.EffectiveMass = massH;
    entry.KConstant = k;
    entry.maxPMul = multiplier;
    entry.maxFMul = multiplier;
    return entry;
}
const iso15066Entry PalmD = region(260, 140, 0.523, 0.6, 75, 2);
const iso15066Entry Forehead = region(130, 130, 0.056, 4.4, 150, 0);

} // namespace

TEST(CollaborativeContact, LimitsOfEachContactKind)
{
    const ContactLimits qs = QuasiStaticLimits(PalmD);
    EXPECT_EQ(qs.force, 140.0);
    EXPECT_EQ(qs.pressure, 260.0);
    EXPECT_EQ(qs.energy, 0.0);
    const ContactLimits transient = TransientLimits(PalmD);
    EXPECT_EQ(transient.force, 280.0);
    EXPECT_EQ(transient.pressure, 520.0);
    EXPECT_EQ(transient.energy, 0.523) << "the energy limit is not multiplied";
}

TEST(CollaborativeContact, QuasiStaticPressureAndVerdicts)
{
    const iso15066Entry limits = region(80, 140, 0, 40, 25, 2);
    const struct
    {
        double force, area, pressure;
        bool forceWithin, pressureWithin;
    } cases[] = {
        {100, 1.25, 80.0, true, true},  // both at or under the limits: equality passes
        {140, 2, 70.0, true, true},     // the force at its limit
        {150, 4, 37.5, false, true},    // the force alone beyond
        {100, 1, 100.0, true, false},   // the pressure alone beyond
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.force);
        const auto contact = EvaluateQuasiStatic(limits, c.force, c.area);
        ASSERT_TRUE(contact);
        EXPECT_DOUBLE_EQ(contact->pressure, c.pressure);
        EXPECT_EQ(contact->forceWithin, c.forceWithin);
        EXPECT_EQ(contact->pressureWithin, c.pressureWithin);
        EXPECT_EQ(contact->Within(), c.forceWithin && c.pressureWithin);
    }
    for (const auto& [force, area] : {std::pair{100.0, 0.0}, {100.0, -1.0}, {0.0, 2.0}, {-5.0, 2.0}})
        EXPECT_FALSE(EvaluateQuasiStatic(limits, force, area)) << force << " N on " << area << " cm2";
}

TEST(CollaborativeContact, TransientWorkedExamples)
{
    // mH 40 kg, k 75 N/mm: M 20, mL 5, 1000 mm/s on 4 cm2.
    const auto heavy = EvaluateTransient(region(200, 200, 10, 40, 75, 2), 20, 5, 1000, 4);
    ASSERT_TRUE(heavy);
    EXPECT_DOUBLE_EQ(heavy->effectiveMass, 15.0);
    EXPECT_NEAR(heavy->reducedMass, 10.909, 0.001);
    EXPECT_NEAR(heavy->energy, 5.4545, 0.0001);
    EXPECT_NEAR(heavy->force, 904.5, 0.05);
    EXPECT_NEAR(heavy->pressure, 226.1, 0.05);

    // mH 0.6 kg, k 75 N/mm: M 10, mL 2, 250 mm/s on 1 cm2; both force formulas agree.
    const auto hand = EvaluateTransient(PalmD, 10, 2, 250, 1);
    ASSERT_TRUE(hand);
    EXPECT_DOUBLE_EQ(hand->effectiveMass, 7.0);
    EXPECT_NEAR(hand->reducedMass, 0.5526, 0.0001);
    EXPECT_NEAR(hand->energy, 0.01727, 0.00001);
    EXPECT_NEAR(hand->force, 50.90, 0.005);
    EXPECT_NEAR(hand->pressure, 50.90, 0.005);
}

// v_max = F_max / sqrt(mu k) is 1375.3 mm/s for the dominant palm with M 10, mL 2 and 2 x 140 N.
TEST(CollaborativeContact, TransientForceLimitIsCrossedBetweenTwoSpeeds)
{
    const auto under = EvaluateTransient(PalmD, 10, 2, 1375, 1);
    const auto over = EvaluateTransient(PalmD, 10, 2, 1376, 1);
    ASSERT_TRUE(under && over);
    EXPECT_NEAR(under->force, 279.9, 0.05);
    EXPECT_TRUE(under->forceWithin);
    EXPECT_NEAR(over->force, 280.1, 0.05);
    EXPECT_FALSE(over->forceWithin);
    EXPECT_FALSE(over->Within());
}

TEST(CollaborativeContact, TransientRefusalsAndForbiddenRegions)
{
    EXPECT_FALSE(EvaluateTransient(PalmD, 10, 2, 250, 0)) << "no area";
    EXPECT_FALSE(EvaluateTransient(PalmD, 10, 2, 250, -1)) << "negative area";
    EXPECT_FALSE(EvaluateTransient(PalmD, 10, -5, 250, 1)) << "mR = 0";
    EXPECT_FALSE(EvaluateTransient(PalmD, 2, -2, 250, 1)) << "M + mL > 0 but mR < 0";
    EXPECT_FALSE(EvaluateTransient(PalmD, 10, -2, 1400, 1)) << "mR > 0 of a negative payload";
    EXPECT_FALSE(EvaluateTransient(PalmD, -4, 12, 1400, 1)) << "mR > 0 of a negative mass";
    EXPECT_FALSE(EvaluateTransient(PalmD, 10, 2, -250, 1)) << "a negative speed gives a negative pressure";
    EXPECT_TRUE(EvaluateTransient(PalmD, 0, 2, 250, 1)) << "a payload alone";
    EXPECT_FALSE(EvaluateTransient(region(260, 140, 0.523, 0, 75, 2), 10, 2, 250, 1)) << "no body mass";
    EXPECT_FALSE(EvaluateTransient(region(260, 140, 0.523, 0.6, 0, 2), 10, 2, 250, 1)) << "no spring";

    // Transient contact with the forehead is not permitted: the slowest contact fails.
    const auto forehead = EvaluateTransient(Forehead, 1, 0, 1, 10);
    ASSERT_TRUE(forehead);
    EXPECT_GT(forehead->force, 0.0);
    EXPECT_FALSE(forehead->forceWithin);
    EXPECT_FALSE(forehead->pressureWithin);
    EXPECT_TRUE(forehead->energyWithin);
    EXPECT_FALSE(forehead->Within());
}
