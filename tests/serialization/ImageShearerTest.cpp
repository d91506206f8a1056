#include "serialization/imaging/CImageShearer.h"

#include "PixelPlaces.h"

#include <QPoint>

#include <gtest/gtest.h>

#include <optional>

using ImageProcessors::CImageShearer;

namespace {

TEST(ImageShearerTest, GrowsByBothOffsets)
{
    const struct
    {
        int u;
        int v;
        QSize size;
    } cases[] = {{10, 0, {110, 50}}, {-10, 0, {110, 50}}, {0, 7, {100, 57}},
                 {0, -7, {100, 57}}, {3, -4, {103, 54}},  {0, 0, {100, 50}}};
    for (const auto& c : cases)
        EXPECT_EQ(CImageShearer(c.u, c.v, 0).CalcDestSize({100, 50}), c.size) << c.u << ", " << c.v;
}

TEST(ImageShearerTest, NoOffsetCopies)
{
    const PixelArray source = patterned(6, 4);
    CImageShearer shearer(0, 0, 1);
    EXPECT_EQ(runFilter(shearer, source, Background), source);
}

// Where single destination pixels of a 100 x 50 picture come from; none: they keep the fill.
TEST(ImageShearerTest, OffsetsMoveTheFarLinesMost)
{
    const struct
    {
        int u;
        int v;
        QPoint dest;
        std::optional<QPoint> from;
    } cases[] = {
        // u = 10: the top row moves right by 10, the bottom row by 0.2 (truncated: one column).
        {10, 0, {9, 0}, std::nullopt},
        {10, 0, {10, 0}, QPoint(0, 0)},
        {10, 0, {57, 0}, QPoint(47, 0)},
        {10, 0, {109, 0}, QPoint(99, 0)},
        {10, 0, {0, 49}, QPoint(0, 49)},
        {10, 0, {1, 49}, QPoint(0, 49)},
        {10, 0, {57, 49}, QPoint(56, 49)},
        {10, 0, {100, 49}, QPoint(99, 49)},
        {10, 0, {101, 49}, std::nullopt},
        // u = -10: the top row stays, the bottom row moves right by 9.8.
        {-10, 0, {57, 0}, QPoint(57, 0)},
        {-10, 0, {100, 0}, std::nullopt},
        {-10, 0, {8, 49}, std::nullopt},
        {-10, 0, {9, 49}, QPoint(0, 49)},
        {-10, 0, {109, 49}, QPoint(99, 49)},
        // v = 10: the left column stays, the right column moves down by 9.9.
        {0, 10, {0, 49}, QPoint(0, 49)},
        {0, 10, {0, 50}, std::nullopt},
        {0, 10, {99, 8}, std::nullopt},
        {0, 10, {99, 9}, QPoint(99, 0)},
        {0, 10, {99, 59}, QPoint(99, 49)},
        // v = -10: the left column moves down by 10, the right column by 0.1.
        {0, -10, {0, 9}, std::nullopt},
        {0, -10, {0, 10}, QPoint(0, 0)},
        {0, -10, {99, 0}, QPoint(99, 0)},
        {0, -10, {99, 50}, QPoint(99, 49)},
        {0, -10, {99, 51}, std::nullopt},
    };
    const PixelArray source = coordinates(100, 50);
    for (const auto& c : cases) {
        CImageShearer shearer(c.u, c.v, 0);
        const PixelArray dest = runFilter(shearer, source, Background);
        const RGBX expected = c.from ? source.at(c.from->x(), c.from->y()) : Background;
        EXPECT_EQ(dest.at(c.dest.x(), c.dest.y()), expected)
            << "u " << c.u << ", v " << c.v << " at " << c.dest.x() << ", " << c.dest.y();
    }
}

// The bottom row of u = 10 samples 0.2 of a column to the left: nearest sampling takes the
// column before, bilinear sampling blends 0.2 of it with 0.8 of the column itself.
TEST(ImageShearerTest, WeightingBlendsNeighbours)
{
    const PixelArray source = evenRedRamp(100, 50);
    CImageShearer nearest(10, 0, 0);
    CImageShearer weighted(10, 0, 1);
    const PixelArray byNearest = runFilter(nearest, source, Background);
    const PixelArray byWeight = runFilter(weighted, source, Background);
    // Left of the first column the sample is the whole first pixel either way.
    EXPECT_EQ(byNearest.at(0, 49), source.at(0, 49));
    EXPECT_EQ(byWeight.at(0, 49), source.at(0, 49));
    for (int x = 1; x < 100; ++x) {
        EXPECT_EQ(byNearest.at(x, 49), source.at(x - 1, 49)) << x;
        EXPECT_EQ(byWeight.at(x, 49), RGBX(quint8(2 * x - 1), 49, 0)) << x;
    }
}

} // namespace
