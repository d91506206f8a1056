#include "serialization/imaging/CImageResizer.h"

#include "PixelPlaces.h"

#include <gtest/gtest.h>

#include <limits>

using ImageProcessors::CImageResizer;

namespace {

// The pixel's colour with the fourth byte given.
RGBX withX(const RGBX& p, quint8 x)
{
    return RGBX(p.red, p.green, p.blue, x);
}

TEST(ImageResizerTest, SidesScaleTruncated)
{
    const struct
    {
        QSize source;
        double factor;
        QSize dest;
    } cases[] = {
        {{3, 3}, 2, {6, 6}},          {{10, 10}, 0.5, {5, 5}}, {{10, 7}, 0.55, {5, 3}},
        {{10, 7}, 1, {10, 7}},        {{10, 7}, 0.05, {0, 0}},
        // A side too long to count comes out empty, so no picture of it is made.
        {{1000, 10}, 1e10, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CImageResizer(c.factor).CalcDestSize(c.source), c.dest) << c.factor;
}

TEST(ImageResizerTest, FactorNotAboveZeroFails)
{
    const PixelArray source = patterned(4, 4);
    for (double factor : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        CImageResizer resizer(factor);
        PixelArray dest(4, 4, Background);
        EXPECT_FALSE(resizer.ProcessPixels(source.pixels.data(), source.size, dest.pixels.data(), dest.size))
            << factor;
        EXPECT_EQ(dest, PixelArray(4, 4, Background)) << factor;
    }
}

TEST(ImageResizerTest, FactorOneCopies)
{
    const PixelArray source = patterned(5, 3);
    CImageResizer resizer(1);
    EXPECT_EQ(runFilter(resizer, source, Background), source);
}

// Doubling samples every half pixel; past the last column and row the neighbour stays the
// last one, so the last two destination columns and rows repeat the source's last.
TEST(ImageResizerTest, EnlargementSamplesBetweenPixels)
{
    const PixelArray source = patterned(3, 3);
    CImageResizer resizer(2);
    const PixelArray dest = runFilter(resizer, source, Background);
    ASSERT_EQ(dest.size, QSize(6, 6));
    // Odd destination lines before the last ones fall between two source lines.
    for (int i : {0, 2, 4, 5}) {
        for (int last : {4, 5}) {
            EXPECT_EQ(dest.at(last, i), withX(source.at(2, i / 2), 0)) << last << ", " << i;
            EXPECT_EQ(dest.at(i, last), withX(source.at(i / 2, 2), 0)) << i << ", " << last;
        }
    }
    EXPECT_EQ(dest.at(0, 0), withX(source.at(0, 0), 0));
    // Halfway between two pixels: their mean, truncated.
    const RGBX& left = source.at(0, 0);
    const RGBX& right = source.at(1, 0);
    EXPECT_EQ(dest.at(1, 0), RGBX(quint8((left.red + right.red) / 2), quint8((left.green + right.green) / 2),
                                  quint8((left.blue + right.blue) / 2)));
}

TEST(ImageResizerTest, ReductionAveragesBlocks)
{
    // Red counts tens along x, green along y: halving averages source lines 0-2, 3-4, 5-6,
    // 7-8 and 9.
    PixelArray source(10, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            source.at(x, y) = RGBX(quint8(10 * x), quint8(10 * y), 200, 9);
    CImageResizer resizer(0.5);
    const PixelArray dest = runFilter(resizer, source, Background);
    ASSERT_EQ(dest.size, QSize(5, 5));
    const int means[] = {10, 35, 55, 75, 90};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            // The fourth byte keeps the fill.
            EXPECT_EQ(dest.at(c, r), RGBX(quint8(means[c]), quint8(means[r]), 200, Background.x)) << c << ", " << r;
}

TEST(ImageResizerTest, ReductionCornersOfAPatternedPicture)
{
    const PixelArray source = patterned(10, 10);
    CImageResizer resizer(0.5);
    const PixelArray dest = runFilter(resizer, source, RGBX());
    ASSERT_EQ(dest.size, QSize(5, 5));
    int sums[3] = {};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            sums[0] += source.at(x, y).red;
            sums[1] += source.at(x, y).green;
            sums[2] += source.at(x, y).blue;
        }
    EXPECT_EQ(dest.at(0, 0), RGBX(quint8(sums[0] / 9), quint8(sums[1] / 9), quint8(sums[2] / 9), 0));
    EXPECT_EQ(dest.at(4, 4), withX(source.at(9, 9), 0));
}

} // namespace
