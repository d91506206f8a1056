// Minimum distances of electro-sensitive and pressure-sensitive protective devices, each case
// worked out by hand from the formulas of EN ISO 13855:2010 (clauses 6.2 to 6.4, 8 and 9).
#include "norms/GuardSafetyDistance.h"

#include <gtest/gtest.h>

using NormativeDialogs::GuardSafetyDistance;
using DeviceDistance = GuardSafetyDistance::DeviceDistance;

namespace {

struct DeviceCase
{
    const char* what;
    DeviceDistance (*formula)(double, int);
    double stopTime;
    int input;
    double distance;
    int speed;
};

DeviceDistance wideDetection(double t, int)
{
    return GuardSafetyDistance::WideDetection(t);
}

} // namespace

TEST(DeviceSafetyDistance, FormulasOfTheStandard)
{
    const DeviceCase cases[] = {
        {"d 14, T 0.15: 2000 T", GuardSafetyDistance::NarrowDetection, 0.15, 14, 300.0, 2000},
        {"d 14, T 0.32: 640 above 500, 1600 T", GuardSafetyDistance::NarrowDetection, 0.32, 14, 512.0, 1600},
        {"d 14, T 0.3: 600, 1600 T = 480, at least 500", GuardSafetyDistance::NarrowDetection, 0.3, 14, 500.0, 1600},
        {"d 14, T 0.25: exactly 500 keeps K 2000", GuardSafetyDistance::NarrowDetection, 0.25, 14, 500.0, 2000},
        {"d 30, T 0: C = 128", GuardSafetyDistance::NarrowDetection, 0.0, 30, 128.0, 2000},
        {"d 14, T 0: at least 100", GuardSafetyDistance::NarrowDetection, 0.0, 14, 100.0, 2000},
        {"d 20, T 0.3: 648 above 500, 528", GuardSafetyDistance::NarrowDetection, 0.3, 20, 528.0, 1600},
        {"d 10, T 0.1: C not below 0", GuardSafetyDistance::NarrowDetection, 0.1, 10, 200.0, 2000},
        {"d 41 to 70: 1600 T + 850", wideDetection, 0.15, 50, 1090.0, 1600},
        {"wall, d 14, T 0: at least 100", GuardSafetyDistance::StartUpWall, 0.0, 14, 100.0, 2000},
        {"wall, d 15, T 0: at least 150", GuardSafetyDistance::StartUpWall, 0.0, 15, 150.0, 2000},
        {"wall, d 30, T 0.05: 100 + 128", GuardSafetyDistance::StartUpWall, 0.05, 30, 228.0, 2000},
        {"parallel H 0: C 1200", GuardSafetyDistance::ParallelApproach, 0.1, 0, 1360.0, 1600},
        {"parallel H 875: C 850", GuardSafetyDistance::ParallelApproach, 0.1, 875, 1010.0, 1600},
        {"parallel H 1000: C not below 850", GuardSafetyDistance::ParallelApproach, 0.1, 1000, 1010.0, 1600},
        {"parallel H 500: C 1000", GuardSafetyDistance::ParallelApproach, 0.0, 500, 1000.0, 1600},
    };
    for (const DeviceCase& c : cases) {
        const DeviceDistance s = c.formula(c.stopTime, c.input);
        EXPECT_DOUBLE_EQ(s.distance, c.distance) << c.what;
        EXPECT_EQ(s.approachSpeed, c.speed) << c.what;
    }
}

TEST(DeviceSafetyDistance, ReachingOverTheDetectionZone)
{
    // K 1600, T 0.2, C_RO 100: 420 is not above 500, so 2000 T + C_RO = 500.
    DeviceDistance s = GuardSafetyDistance::ReachingOver(1600, 0.2, 100);
    EXPECT_DOUBLE_EQ(s.distance, 500.0);
    EXPECT_EQ(s.approachSpeed, 2000);
    s = GuardSafetyDistance::ReachingOver(1600, 0.5, 300); // 1100 stays with 1600
    EXPECT_DOUBLE_EQ(s.distance, 1100.0);
    EXPECT_EQ(s.approachSpeed, 1600);
    s = GuardSafetyDistance::ReachingOver(2000, 0.0, 0);
    EXPECT_DOUBLE_EQ(s.distance, 100.0);
    EXPECT_DOUBLE_EQ(GuardSafetyDistance::WalkingReachingOver(0.1, 0), 160.0); // no minimum
}

TEST(DeviceSafetyDistance, FixedFormulasHeightsAndBeams)
{
    EXPECT_DOUBLE_EQ(GuardSafetyDistance::TwoHandControl(0.0), 250.0);
    EXPECT_DOUBLE_EQ(GuardSafetyDistance::TwoHandControl(0.1), 410.0);
    EXPECT_DOUBLE_EQ(GuardSafetyDistance::PressureSensitiveMat(0.0), 1200.0);
    EXPECT_DOUBLE_EQ(GuardSafetyDistance::PressureSensitiveMat(0.25), 1600.0);
    EXPECT_EQ(GuardSafetyDistance::MinDetectionHeight(70), 300);
    EXPECT_EQ(GuardSafetyDistance::MinDetectionHeight(50), 0);
    EXPECT_LT(GuardSafetyDistance::MinDetectionHeight(14), 0);
    EXPECT_DOUBLE_EQ(GuardSafetyDistance::ResponseTime(100, 50), 0.15);
    EXPECT_EQ(GuardSafetyDistance::BeamHeights(2), (std::vector<int>{400, 900}));
    EXPECT_EQ(GuardSafetyDistance::BeamHeights(3), (std::vector<int>{300, 700, 1100}));
    EXPECT_EQ(GuardSafetyDistance::BeamHeights(4), (std::vector<int>{300, 600, 900, 1200}));
    EXPECT_TRUE(GuardSafetyDistance::BeamHeights(5).empty());
}
