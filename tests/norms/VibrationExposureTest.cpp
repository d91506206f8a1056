// Cases worked by hand from the vibration directive (2002/44/EC, Annex A and B) and
// EN ISO 5349-1:2001: A(8) = a·sqrt(T / 8 h); whole body with 1.4 on the horizontal axes.
#include "norms/VibrationExposure.h"

#include <gtest/gtest.h>

using NormativeDialogs::VibrationExposure;
using Axis = VibrationExposure::Axis;

namespace {

TEST(VibrationExposure, HandArmScalesTheAccelerationToEightHours)
{
    struct Case { double hours, ahw, a8; };
    for (const Case& c : {Case{8, 5.0, 5.0}, Case{2, 4.0, 2.0}, Case{4, 5.0, 3.5355}, Case{0, 9.0, 0.0},
                          Case{16, 1.0, 1.4142}, Case{-3, 5.0, 0.0}, Case{8, -1.0, 0.0}}) {
        SCOPED_TRACE(testing::Message() << c.hours << " h, " << c.ahw);
        EXPECT_NEAR(VibrationExposure::HandArm(c.hours, c.ahw), c.a8, 5e-5);
    }
}

TEST(VibrationExposure, WholeBodyWeightsTheHorizontalAxesAndNamesTheAxisGivingTheValue)
{
    struct Case { double hours, x, y, z, a8; Axis axis; };
    for (const Case& c : {Case{8, 0.5, 0.3, 0.8, 0.80, Axis::Z}, Case{8, 1, 1, 1, 1.40, Axis::Y},
                          Case{8, 1.0, 0.9, 0, 1.40, Axis::X}, Case{8, 0.9, 0, 0, 1.26, Axis::X},
                          Case{2, 0.5, 0.3, 0.8, 0.40, Axis::Z}, Case{8, 0, 0, 0, 0.0, Axis::Z},
                          Case{8, 0.5, 0.5, 0.7, 0.70, Axis::Z}, Case{8, 0.2, 0.6, 0.5, 0.84, Axis::Y}}) {
        SCOPED_TRACE(testing::Message() << c.hours << " h, (" << c.x << ", " << c.y << ", " << c.z << ")");
        const auto result = VibrationExposure::WholeBodyExposure(c.hours, c.x, c.y, c.z);
        EXPECT_NEAR(result.A8, c.a8, 1e-9);
        EXPECT_EQ(result.Dominant, c.axis);
    }
}

TEST(VibrationExposure, AValueEqualToItsLimitIsWithinIt)
{
    EXPECT_FALSE(VibrationExposure::Exceeds(VibrationExposure::HandArm(8, 5.0), VibrationExposure::HandArmLimitValue));
    EXPECT_TRUE(VibrationExposure::Exceeds(VibrationExposure::HandArm(8, 5.0), VibrationExposure::HandArmActionValue));
    // One hour more than a limit-exact exposure crosses it.
    EXPECT_TRUE(VibrationExposure::Exceeds(VibrationExposure::HandArm(9, 5.0), VibrationExposure::HandArmLimitValue));
    EXPECT_TRUE(VibrationExposure::Exceeds(VibrationExposure::WholeBodyExposure(8, 0.9, 0, 0).A8,
                                           VibrationExposure::WholeBodyLimitValue));
}

} // namespace
