#include "serialization/imaging/CImageBlurrer.h"
#include "serialization/imaging/CImageConvolve.h"
#include "serialization/imaging/CImageConvolveMagnitude.h"
#include "serialization/imaging/CImageGrayer.h"
#include "serialization/imaging/CImageHysteresis.h"
#include "serialization/imaging/CImageSharpener.h"
#include "serialization/imaging/EdgeKernels.h"

#include "PixelArray.h"
#include "ScopedThreadCount.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace ImageProcessors;

RGBX grey(int v, int x = 0)
{
    return RGBX(quint8(v), quint8(v), quint8(v), quint8(x));
}

// A black image with one grey pixel of value v.
PixelArray spot(int width, int height, int x, int y, int v)
{
    PixelArray image(width, height, grey(0, 9));
    image.at(x, y) = grey(v, 9);
    return image;
}

TEST(FilterProcessorsTest, AmountsOutsideOneToTenAreLimited)
{
    const PixelArray source = patterned(6, 5);
    for (const int amount : {0, -4}) {
        CImageBlurrer blurrer(amount);
        CImageSharpener sharpener(amount);
        EXPECT_EQ(runFilter(blurrer, source, Background), source) << amount;
        EXPECT_EQ(runFilter(sharpener, source, Background), source) << amount;
    }
    CImageBlurrer blur20(20), blur10(10), blur9(9);
    EXPECT_EQ(runFilter(blur20, source, Background), runFilter(blur10, source, Background));
    EXPECT_NE(runFilter(blur9, source, Background), runFilter(blur10, source, Background));
    CImageSharpener sharpen20(20), sharpen10(10), sharpen9(9);
    EXPECT_EQ(runFilter(sharpen20, source, Background), runFilter(sharpen10, source, Background));
    EXPECT_NE(runFilter(sharpen9, source, Background), runFilter(sharpen10, source, Background));
}

TEST(FilterProcessorsTest, BlurrerCentreWeighsFiveTimesElevenLessTheAmount)
{
    // A corner counts the 4 in-image pixels of its window, an inner pixel 9, a bottom-edge
    // pixel 6; the destination's fourth byte stays as filled.
    const struct
    {
        int amount;
        int corner;   // 100 c / (3 + c), c = 5 (11 - a)
        int inner;    // 100 c / (8 + c)
        int neighbour; // 100 / (5 + c)
    } cases[] = {{1, 94, 86, 1}, {5, 90, 78, 2}, {10, 62, 38, 10}};
    for (const auto& c : cases) {
        CImageBlurrer blurrer(c.amount);
        EXPECT_EQ(runFilter(blurrer, spot(4, 3, 0, 0, 100), Background).at(0, 0), grey(c.corner, 77)) << c.amount;
        const PixelArray inner = runFilter(blurrer, spot(4, 3, 1, 1, 100), Background);
        EXPECT_EQ(inner.at(1, 1), grey(c.inner, 77)) << c.amount;
        EXPECT_EQ(inner.at(2, 2), grey(c.neighbour, 77)) << c.amount;
        EXPECT_EQ(inner.at(3, 2), grey(0, 77)) << c.amount;
    }
}

TEST(FilterProcessorsTest, SharpenerCopiesTheBorderWholeAndSharpensInside)
{
    const PixelArray source = patterned(5, 4);
    CImageSharpener sharpener(3);
    const PixelArray sharpened = runFilter(sharpener, source, Background);
    for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(sharpened.at(x, 0), source.at(x, 0)) << x;
        EXPECT_EQ(sharpened.at(x, 3), source.at(x, 3)) << x;
    }
    for (int y = 0; y < 4; ++y) {
        EXPECT_EQ(sharpened.at(0, y), source.at(0, y)) << y;
        EXPECT_EQ(sharpened.at(4, y), source.at(4, y)) << y;
    }
    EXPECT_EQ(sharpened.at(2, 1).x, 77);

    // Amount 10 weighs every neighbour -1/8; amount 1 the edge middles 46/188 and the
    // corners 1/188, the centre 2 in both.
    const struct
    {
        int amount;
        int centre, edge, corner;
        int expected;
    } cases[] = {
        {10, 100, 0, 0, 200}, {10, 200, 0, 0, 255}, {10, 0, 100, 0, 0}, {10, 100, 40, 0, 195},
        {1, 100, 40, 0, 190}, {1, 100, 0, 200, 198},
    };
    for (const auto& c : cases) {
        PixelArray image(3, 3, grey(0, 9));
        image.at(1, 1) = grey(c.centre, 9);
        image.at(1, 0) = grey(c.edge, 9);
        image.at(2, 2) = grey(c.corner, 9);
        CImageSharpener amount(c.amount);
        EXPECT_EQ(runFilter(amount, image, Background).at(1, 1), grey(c.expected, 77))
            << c.amount << ": " << c.centre << " " << c.edge << " " << c.corner;
    }
}

TEST(FilterProcessorsTest, ConvolveKeepsItsOwnKernel)
{
    PixelArray image(3, 2, grey(0, 9));
    image.at(0, 0) = grey(40, 9);
    image.at(1, 1) = grey(80, 9);
    auto kernel = std::make_unique<C32BitImageProcessor::Kernel>(3, std::vector<float>(3, 1.0f));
    CImageConvolve convolve(*kernel, 3, 3);
    kernel.reset();
    const PixelArray averaged = runFilter(convolve, image, Background);
    EXPECT_EQ(averaged.at(0, 0), grey(30));
    EXPECT_EQ(averaged.at(1, 0), grey(20));
    EXPECT_EQ(averaged.at(2, 1), grey(20));
}

TEST(FilterProcessorsTest, ConvolveMagnitudeOfTheSobelPairOnAUniformImage)
{
    const auto k1 = std::make_unique<C32BitImageProcessor::Kernel>(EdgeKernels::SobelHorizontal());
    CImageConvolveMagnitude sobel(*k1, EdgeKernels::SobelVertical(), 3, 3);
    for (const int v : {30, 70}) {
        const PixelArray edges = runFilter(sobel, PixelArray(5, 4, grey(v, 9)), Background);
        EXPECT_EQ(edges.at(2, 1), grey(0)) << v;
        EXPECT_EQ(edges.at(0, 2), grey(v)) << v;
        EXPECT_EQ(edges.at(2, 0), grey(v)) << v;
        EXPECT_EQ(edges.at(4, 1), grey(std::min(255, 4 * v))) << v;
        EXPECT_EQ(edges.at(1, 3), grey(std::min(255, 4 * v))) << v;
    }
}

quint8* bytes(PixelArray& image)
{
    return reinterpret_cast<quint8*>(image.pixels.data());
}

TEST(FilterProcessorsTest, HysteresisMarksOnlyRunsJoinedToASeed)
{
    // Thresholds 0.2 and 0.5 are the bytes 51 and 127.
    CImageHysteresis hysteresis(0.2f, 0.5f);
    const PixelArray bright(6, 2, grey(255, 255));
    EXPECT_EQ(runFilter(hysteresis, bright), PixelArray(6, 2));

    const int rowBytes = 24;
    PixelArray image(6, 5);
    quint8* in = bytes(image);
    const auto cell = [&](int b, int y) { return y * rowBytes + b; };
    in[cell(9, 2)] = 127;
    // A run joined to the seed, horizontally through neighbouring bytes and diagonally.
    in[cell(10, 2)] = 51;
    in[cell(11, 2)] = 60;
    in[cell(12, 3)] = 60;
    in[cell(8, 1)] = 60;
    in[cell(8, 0)] = 60;
    // The same run apart from any seed; a seed on the first pixel of a row; a byte below low.
    in[cell(18, 2)] = 51;
    in[cell(19, 2)] = 60;
    in[cell(20, 3)] = 60;
    in[cell(2, 2)] = 200;
    in[cell(14, 3)] = 50;
    PixelArray expected(6, 5);
    for (const int at : {cell(9, 2), cell(10, 2), cell(11, 2), cell(12, 3), cell(8, 1), cell(8, 0)})
        bytes(expected)[at] = 255;
    EXPECT_EQ(runFilter(hysteresis, image), expected);
}

TEST(FilterProcessorsTest, ResultsDoNotDependOnTheThreadCount)
{
    const PixelArray source = patterned(257, 131);
    CImageGrayer grayer;
    CImageBlurrer blurrer(4);
    CImageSharpener sharpener(7);
    CImageConvolveMagnitude sobel(EdgeKernels::SobelHorizontal(), EdgeKernels::SobelVertical(), 3, 3);
    C32BitImageProcessor* filters[] = {&grayer, &blurrer, &sharpener, &sobel};
    for (C32BitImageProcessor* filter : filters) {
        PixelArray single(1, 1);
        {
            const ScopedThreadCount scope(1);
            single = runFilter(*filter, source, Background);
        }
        const ScopedThreadCount scope(8);
        EXPECT_EQ(runFilter(*filter, source, Background), single);
    }
}

} // namespace
