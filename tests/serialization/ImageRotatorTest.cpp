#include "serialization/imaging/CImageFlipper.h"
#include "serialization/imaging/CImageResizer.h"
#include "serialization/imaging/CImageRotate90.h"
#include "serialization/imaging/CImageRotateMinus90.h"
#include "serialization/imaging/CImageRotator.h"

#include "PixelPlaces.h"
#include "ScopedThreadCount.h"

#include <QPoint>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <typeinfo>

using namespace ImageProcessors;

namespace {

TEST(ImageRotatorTest, SizeHoldsTheTurnedRectangle)
{
    const struct
    {
        int degrees;
        QSize size;
    } cases[] = {{30, {112, 94}}, {90, {52, 102}}, {180, {102, 52}}, {270, {52, 102}}, {-90, {52, 102}},
                 {0, {100, 50}},  {360, {100, 50}}, {720, {100, 50}}, {-360, {100, 50}}};
    for (const auto& c : cases)
        EXPECT_EQ(CImageRotator(c.degrees, 0).CalcDestSize({100, 50}), c.size) << c.degrees;
    EXPECT_EQ(CImageRotator(30, 0).CalcDestSize({0, 50}), QSize(0, 50));
    EXPECT_EQ(CImageRotator(30, 0).CalcDestSize({100, 0}), QSize(100, 0));
}

TEST(ImageRotatorTest, WholeTurnsCopy)
{
    const PixelArray source = patterned(7, 4);
    for (int degrees : {0, 360, 720, -720}) {
        CImageRotator rotator(degrees, 1);
        EXPECT_EQ(runFilter(rotator, source, Background), source) << degrees;
    }
}

TEST(ImageRotatorTest, MinusNinetyActsAsTwoSeventy)
{
    const PixelArray source = patterned(9, 5);
    for (int weighting : {0, 1}) {
        CImageRotator minus90(-90, weighting);
        CImageRotator plus270(270, weighting);
        EXPECT_EQ(runFilter(minus90, source, Background), runFilter(plus270, source, Background)) << weighting;
    }
}

// Every pixel taken from the source must sit where turning the source about its centre
// (clockwise for a positive angle, the y axis pointing down) puts it, give or take the
// rounding of the half sizes and the truncation of the sample position. A bilinear sample of
// this source names the fractional place it was taken from, truncated.
TEST(ImageRotatorTest, PixelsLandWhereTheTurnPutsThem)
{
    const PixelArray source = coordinates(100, 50);
    for (int weighting : {0, 1})
        for (int degrees : {30, 45, 90, 135, 180, 200, 270, 333}) {
            CImageRotator rotator(degrees, weighting);
            const PixelArray dest = runFilter(rotator, source, Background);
            const double a = degrees * std::numbers::pi / 180;
            int taken = 0;
            for (int r = 0; r < dest.size.height(); ++r)
                for (int k = 0; k < dest.size.width(); ++k) {
                    const RGBX& p = dest.at(k, r);
                    if (p == Background)
                        continue;
                    ++taken;
                    const auto where = testing::Message() << degrees << " degrees, weighting " << weighting
                                                          << ", at " << k << ", " << r;
                    ASSERT_EQ(p.blue, 0) << where;
                    if (!weighting) {
                        ASSERT_EQ(p.x, 9) << "nearest sampling takes the whole pixel, " << where;
                        ASSERT_LT(p.red, 99) << "the last source column is never taken, " << where;
                        ASSERT_LT(p.green, 49) << "the last source row is never taken, " << where;
                    }
                    const double sx = p.red - 50.0;
                    const double sy = p.green - 25.0;
                    const double dx = k - dest.size.width() / 2.0;
                    const double dy = r - dest.size.height() / 2.0;
                    ASSERT_NEAR(sx * std::cos(a) - sy * std::sin(a), dx, 2.5) << where;
                    ASSERT_NEAR(sx * std::sin(a) + sy * std::cos(a), dy, 2.5) << where;
                }
            // About one destination pixel per sampled source pixel (99 x 49).
            EXPECT_NEAR(taken, 99 * 49, 99 * 49 / 20) << degrees << " degrees, weighting " << weighting;
        }
}

TEST(ImageRotatorTest, CornersOutsideTheTurnedPictureKeepTheFill)
{
    CImageRotator rotator(30, 0);
    const PixelArray dest = runFilter(rotator, coordinates(100, 50), Background);
    ASSERT_EQ(dest.size, QSize(112, 94));
    for (const QPoint corner : {QPoint(0, 0), QPoint(111, 0), QPoint(0, 93), QPoint(111, 93)})
        EXPECT_EQ(dest.at(corner.x(), corner.y()), Background) << corner.x() << ", " << corner.y();
}

// On a source whose red rises by 2 per column, nearest sampling only ever finds even reds,
// while bilinear sampling between two columns finds the odd ones in between.
TEST(ImageRotatorTest, WeightingInterpolatesBetweenPixels)
{
    const PixelArray source = evenRedRamp(100, 50);
    for (int weighting : {0, 1}) {
        CImageRotator rotator(30, weighting);
        const PixelArray dest = runFilter(rotator, source, Background);
        int odd = 0;
        for (const RGBX& p : dest.pixels)
            if (!(p == Background) && p.red % 2 == 1)
                ++odd;
        if (weighting)
            EXPECT_GT(odd, 1000);
        else
            EXPECT_EQ(odd, 0);
    }
}

// The filters that spread their lines over the thread pool give the same picture on one
// thread as on several.
TEST(ImageRotatorTest, ResultsDoNotDependOnTheThreadCount)
{
    CImageRotator nearest(30, 0);
    CImageRotator weighted(-75, 1);
    CImageRotate90 clockwise;
    CImageRotateMinus90 counterClockwise;
    CImageFlipper flipper(1, 1);
    CImageResizer enlarger(2.5);
    const PixelArray source = patterned(61, 37);
    for (C32BitImageProcessor* filter : std::initializer_list<C32BitImageProcessor*>{
             &nearest, &weighted, &clockwise, &counterClockwise, &flipper, &enlarger}) {
        PixelArray alone(0, 0);
        {
            const ScopedThreadCount one(1);
            alone = runFilter(*filter, source, Background);
        }
        const ScopedThreadCount four(4);
        EXPECT_EQ(runFilter(*filter, source, Background), alone) << typeid(*filter).name();
    }
}

} // namespace
