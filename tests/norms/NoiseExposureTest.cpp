// Bands of the noise directive (2003/10/EC, Art. 3): an action value reached is not exceeded.
#include "norms/NoiseExposure.h"

#include <gtest/gtest.h>

using NormativeDialogs::NoiseExposure;
using Band = NoiseExposure::Band;

namespace {

TEST(NoiseExposure, RatesTheLevelAndPeakOnEitherSideOfEachActionValue)
{
    struct Case { int level, peak; Band band; bool peakExceeded, powerRequired, applies; QList<int> ids; };
    const Case cases[] = {
        {80, 135, Band::BelowLower, false, false, false, {}},
        {81, 0, Band::Lower, false, true, true, {1, 2, 3}},
        {85, 0, Band::Lower, false, true, true, {1, 2, 3}},
        {86, 0, Band::Upper, false, true, true, {1, 2, 4}},
        {90, 0, Band::Upper, false, true, true, {1, 2, 4}},
        {91, 0, Band::High, false, true, true, {4, 5, 6, 7}},
        {70, 135, Band::BelowLower, false, false, false, {}},
        {70, 136, Band::BelowLower, true, false, true, {1, 2, 3}},
        {88, 140, Band::Upper, true, true, true, {1, 2, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " dB(A), peak " << c.peak);
        const auto rating = NoiseExposure::Rate(c.level, c.peak);
        EXPECT_EQ(rating.LevelBand, c.band);
        EXPECT_EQ(rating.PeakExceeded, c.peakExceeded);
        EXPECT_EQ(rating.SoundPowerRequired, c.powerRequired);
        EXPECT_EQ(rating.Applies, c.applies);
        EXPECT_EQ(rating.MeasureIds, c.ids);
    }
}

} // namespace
