#include "serialization/imaging/RGBX.h"

#include "PixelArray.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(RGBXTest, ConstructorsPlaceTheBytesOfA32BitPixel)
{
    const RGBX fromColorRef(quint32(0xFF302010));
    EXPECT_EQ(fromColorRef, RGBX(0x10, 0x20, 0x30, 0));
    const RGBX pixel(1, 2, 3, 4);
    const auto* bytes = reinterpret_cast<const quint8*>(&pixel);
    EXPECT_EQ(bytes[0], 3);
    EXPECT_EQ(bytes[1], 2);
    EXPECT_EQ(bytes[2], 1);
    EXPECT_EQ(bytes[3], 4);
    EXPECT_EQ(RGBX(), RGBX(0, 0, 0, 0));
}

TEST(RGBXTest, GrayWeighsThreeSixAndOneTenthsAndClearsX)
{
    const struct
    {
        RGBX in;
        quint8 grey;
    } cases[] = {
        {RGBX(255, 255, 255, 9), 255},
        {RGBX(1, 0, 0, 200), 0},
        {RGBX(10, 20, 30, 7), 18},
        {RGBX(0, 0, 255), 25},
    };
    for (const auto& c : cases) {
        const RGBX grey = c.in.Gray();
        EXPECT_EQ(grey, RGBX(c.grey, c.grey, c.grey, 0)) << int(c.in.red) << "," << int(c.in.green);
        EXPECT_TRUE(grey.IsGray());
    }
    EXPECT_FALSE(RGBX(1, 1, 2).IsGray());
}

TEST(RGBXTest, ComparisonsIgnoreTheFourthByte)
{
    EXPECT_TRUE(RGBX(1, 2, 3, 0).Equals(RGBX(1, 2, 3, 255)));
    EXPECT_FALSE(RGBX(1, 2, 3).Equals(RGBX(1, 2, 4)));
    EXPECT_TRUE(RGBX(0x10, 0x20, 0x30, 77).MatchesCOLORREF(0x00302010));
    EXPECT_FALSE(RGBX(0x10, 0x20, 0x30).MatchesCOLORREF(0x00102030));
}

TEST(RGBXTest, ColorMatrixSaturatesResultsOutsideAByte)
{
    const RGBX::ColorMatrix negation = {{-1, 0, 0, 255}, {0, -1, 0, 255}, {0, 0, -1, 255}};
    EXPECT_EQ(RGBX(10, 20, 30, 99).ApplyColorMatrix(negation), RGBX(245, 235, 225, 0));
    // A negative result stores 255, not 0; so does one above 255.
    const RGBX::ColorMatrix outOfRange = {{0, 0, 0, -1}, {0, 0, 0, 300}, {0, 0, 0, 255.9f}};
    EXPECT_EQ(RGBX(10, 20, 30).ApplyColorMatrix(outOfRange), RGBX(255, 255, 255, 0));
    const RGBX::ColorMatrix fractions = {{0.5f, 0, 0, 0}, {0, 0, 0, 0.99f}, {0, 0, 0, -0.5f}};
    EXPECT_EQ(RGBX(9, 20, 30).ApplyColorMatrix(fractions), RGBX(4, 0, 0, 0));
    EXPECT_EQ(RGBX(1, 2, 3, 9).SwapToBGR(), RGBX(3, 2, 1, 0));
}

TEST(RGBXTest, SetAndClampTruncatesAndKeepsTheFourthByte)
{
    RGBX pixel(9, 9, 9, 42);
    pixel.SetAndClamp(-3.5f, 12.9f, 255.0f);
    EXPECT_EQ(pixel, RGBX(0, 12, 255, 42));
}

TEST(RGBXTest, ColourDistanceOfBlackAndWhiteIsTheLargest)
{
    const RGBX black(0, 0, 0);
    const RGBX white(255, 255, 255);
    EXPECT_DOUBLE_EQ(black.ColourDistance(white), std::sqrt(584970.0));
    EXPECT_NEAR(black.ColourDistance(white), 764.83, 0.005);
    EXPECT_NEAR(RGBX::DistanceToPercentage(black.ColourDistance(white)), 48.08, 0.005);
    EXPECT_EQ(RGBX(12, 34, 56, 1).ColourDistance(RGBX(12, 34, 56, 200)), 0.0);
    // Red differences weigh more on reddish colours, blue ones less.
    EXPECT_GT(RGBX(255, 0, 0).ColourDistance(RGBX(155, 0, 0)), RGBX(100, 0, 0).ColourDistance(RGBX(0, 0, 0)));
}

} // namespace
