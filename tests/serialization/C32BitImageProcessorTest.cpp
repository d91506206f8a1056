#include "serialization/imaging/C32BitImageProcessor.h"
#include "serialization/imaging/EdgeKernels.h"
#include "serialization/imaging/ParallelFor.h"

#include "PixelArray.h"
#include "ScopedThreadCount.h"

#include <gtest/gtest.h>

#include <QThread>

#include <atomic>
#include <cmath>
#include <numeric>

namespace {

using Kernel = C32BitImageProcessor::Kernel;

Kernel filled(int width, int height, float value)
{
    return Kernel(width, std::vector<float>(height, value));
}

TEST(C32BitImageProcessorTest, BaseKeepsTheSizeAndCopiesEveryByte)
{
    C32BitImageProcessor copier;
    EXPECT_FALSE(copier.Weighting());
    EXPECT_TRUE(C32BitImageProcessor(true).Weighting());
    EXPECT_EQ(copier.CalcDestSize(QSize(7, 3)), QSize(7, 3));
    const PixelArray source = patterned(7, 3);
    EXPECT_EQ(runFilter(copier, source, RGBX(1, 1, 1, 1)), source);
}

TEST(C32BitImageProcessorTest, WeightedColorInterpolatesAndClampsNegativePositions)
{
    const PixelArray image = patterned(4, 5);
    // A negative coordinate answers the whole pixel at the clamped position, X included.
    EXPECT_EQ(C32BitImageProcessor::CalcWeightedColor(image.pixels.data(), image.size, -0.5, 3.2), image.at(0, 3));
    EXPECT_EQ(C32BitImageProcessor::CalcWeightedColor(image.pixels.data(), image.size, 2.7, -4.0), image.at(2, 0));

    PixelArray ramp(2, 2);
    ramp.at(0, 0) = RGBX(0, 100, 10, 50);
    ramp.at(1, 0) = RGBX(100, 0, 10, 50);
    ramp.at(0, 1) = RGBX(0, 100, 210, 50);
    ramp.at(1, 1) = RGBX(100, 0, 210, 50);
    const struct
    {
        double x, y;
        RGBX expected;
    } cases[] = {
        {0.0, 0.0, RGBX(0, 100, 10, 0)},
        {0.25, 0.0, RGBX(25, 75, 10, 0)},
        {0.5, 0.5, RGBX(50, 50, 110, 0)},
        // The last row and column sample themselves as their own neighbours.
        {1.5, 1.0, RGBX(100, 0, 210, 0)},
        {0.3, 0.3, RGBX(30, 70, 70, 0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(C32BitImageProcessor::CalcWeightedColor(ramp.pixels.data(), ramp.size, c.x, c.y), c.expected)
            << c.x << "," << c.y;
}

TEST(C32BitImageProcessorTest, ConvolveRenormalisesAtTheEdgesAndReadsIAlongX)
{
    PixelArray image(3, 3);
    const quint8 values[3][3] = {{10, 20, 30}, {40, 50, 60}, {70, 80, 90}}; // [y][x]
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            image.at(x, y) = RGBX(values[y][x], quint8(values[y][x] / 2), quint8(255 - values[y][x]), 77);
    const Kernel ones = filled(3, 3, 1.0f);
    // The top-left pixel averages the 4 pixels of its window that lie in the image.
    EXPECT_EQ(C32BitImageProcessor::Convolve(image.pixels.data(), 0, 0, image.size, ones, QSize(3, 3)),
              RGBX(30, 15, 225, 0));
    EXPECT_EQ(C32BitImageProcessor::Convolve(image.pixels.data(), 1, 1, image.size, ones, QSize(3, 3)),
              RGBX(50, 25, 205, 0));

    // One weight at kernel[2][0] picks the pixel one right and one up.
    Kernel picker = filled(3, 3, 0.0f);
    picker[2][0] = 1.0f;
    EXPECT_EQ(C32BitImageProcessor::Convolve(image.pixels.data(), 1, 1, image.size, picker, QSize(3, 3)),
              RGBX(30, 15, 225, 0));

    // Weights summing to 0 are not divided by; results clamp to a byte.
    Kernel difference = filled(3, 3, 0.0f);
    difference[2][1] = 1.0f;
    difference[0][1] = -1.0f;
    EXPECT_EQ(C32BitImageProcessor::Convolve(image.pixels.data(), 1, 1, image.size, difference, QSize(3, 3)),
              RGBX(20, 10, 0, 0));
    Kernel amplifier = filled(3, 3, 0.0f);
    amplifier[1][1] = 8.0f;
    amplifier[0][0] = -8.0f;
    EXPECT_EQ(C32BitImageProcessor::Convolve(image.pixels.data(), 1, 1, image.size, amplifier, QSize(3, 3)),
              RGBX(255, 160, 0, 0));
}

struct EdgePair
{
    const char* name;
    const Kernel& horizontal;
    const Kernel& vertical;
    // The response at the left and top edges and at the right and bottom edges, for value v.
    int (*leftTop)(int v);
    int (*rightBottom)(int v);
};

TEST(C32BitImageProcessorTest, EdgePairsOnAUniformImageRespondOnlyAtTheBorder)
{
    const EdgePair pairs[] = {
        {"Sobel", EdgeKernels::SobelHorizontal(), EdgeKernels::SobelVertical(), [](int v) { return v; },
         [](int v) { return std::min(255, 4 * v); }},
        // Prewitt's in-image weights are -3 on the left and top, 3 on the right and bottom.
        {"Prewitt", EdgeKernels::PrewittHorizontal(), EdgeKernels::PrewittVertical(),
         [](int v) { return std::min(255, 3 * v); }, [](int v) { return v; }},
    };
    for (const EdgePair& pair : pairs) {
        for (const int v : {0, 40, 70, 100}) {
            const PixelArray image(6, 5, RGBX(quint8(v), quint8(v), quint8(v), 9));
            const auto at = [&](int x, int y) {
                return C32BitImageProcessor::ConvolveDual(image.pixels.data(), x, y, image.size, pair.horizontal,
                                                          pair.vertical, EdgeKernels::Size);
            };
            const auto grey = [](int g) { return RGBX(quint8(g), quint8(g), quint8(g), 0); };
            const std::string label = std::string(pair.name) + " " + std::to_string(v);
            for (int y = 1; y < 4; ++y)
                for (int x = 1; x < 5; ++x)
                    EXPECT_EQ(at(x, y), grey(0)) << label;
            EXPECT_EQ(at(0, 2), grey(pair.leftTop(v))) << label;
            EXPECT_EQ(at(3, 0), grey(pair.leftTop(v))) << label;
            EXPECT_EQ(at(5, 2), grey(pair.rightBottom(v))) << label;
            EXPECT_EQ(at(3, 4), grey(pair.rightBottom(v))) << label;
        }
    }
}

TEST(C32BitImageProcessorTest, ConvolveDualReadsJAlongY)
{
    const PixelArray image = patterned(3, 3);
    // One weight at k1[2][0] picks the pixel one left and one down; k2 adds nothing.
    Kernel k1 = filled(3, 3, 0.0f);
    k1[2][0] = 1.0f;
    const Kernel k2 = filled(3, 3, 0.0f);
    RGBX expected = image.at(0, 2);
    expected.x = 0;
    EXPECT_EQ(C32BitImageProcessor::ConvolveDual(image.pixels.data(), 1, 1, image.size, k1, k2, QSize(3, 3)),
              expected);
}

TEST(C32BitImageProcessorTest, GaussianKernelIsCentredAndSumsToOne)
{
    const Kernel kernel = C32BitImageProcessor::ComputeGaussianKernel(5, 3, 1.0);
    ASSERT_EQ(kernel.size(), 5u);
    double sum = 0;
    for (const auto& row : kernel) {
        ASSERT_EQ(row.size(), 3u);
        sum += std::accumulate(row.begin(), row.end(), 0.0);
    }
    EXPECT_NEAR(sum, 1.0, 1e-6);
    EXPECT_FLOAT_EQ(kernel[1][0], kernel[3][2]);
    EXPECT_FLOAT_EQ(kernel[0][1], kernel[4][1]);
    EXPECT_GT(kernel[2][1], kernel[1][1]);
    EXPECT_NEAR(kernel[2][1] / kernel[2][0], std::exp(0.5), 1e-5);

    const Kernel sharp = C32BitImageProcessor::ComputeGaussianKernel(3, 3, 0.0);
    EXPECT_EQ(sharp, Kernel({{0, 0, 0}, {0, 1, 0}, {0, 0, 0}}));
    EXPECT_TRUE(C32BitImageProcessor::ComputeGaussianKernel(0, 3, 1.0).empty());
}

TEST(C32BitImageProcessorTest, HistogramCountsOneChannelOverAllByteValues)
{
    PixelArray image(3, 2, RGBX(5, 6, 7, 8));
    image.at(2, 1) = RGBX(255, 6, 0, 8);
    const auto red = C32BitImageProcessor::calcHistogram(C32BitImageProcessor::channel::red, image.pixels.data(),
                                                         image.size);
    EXPECT_EQ(red.size(), 256u);
    EXPECT_EQ(red.at(5), 5u);
    EXPECT_EQ(red.at(255), 1u);
    EXPECT_EQ(red.at(6), 0u);
    const auto x = C32BitImageProcessor::calcHistogram(C32BitImageProcessor::channel::x, image.pixels.data(),
                                                       image.size);
    EXPECT_EQ(x.at(8), 6u);
    const auto blue = C32BitImageProcessor::calcHistogram(C32BitImageProcessor::channel::blue,
                                                          image.pixels.data(), image.size);
    EXPECT_EQ(blue.at(7), 5u);
    EXPECT_EQ(blue.at(0), 1u);
}

TEST(ParallelForTest, CallsEveryIndexOnceWhateverTheThreadCount)
{
    for (const int threads : {1, 3, 16}) {
        const ScopedThreadCount scope(threads);
        for (const int count : {2, 7, 1000}) {
            std::vector<std::atomic<int>> calls(count);
            ParallelFor(count, [&](int i) { ++calls[i]; });
            for (int i = 0; i < count; ++i)
                ASSERT_EQ(calls[i].load(), 1) << threads << " threads, index " << i << " of " << count;
        }
    }
    int none = 0;
    ParallelFor(0, [&](int) { ++none; });
    ParallelFor(-3, [&](int) { ++none; });
    EXPECT_EQ(none, 0);
    QThread* ranOn = nullptr;
    ParallelFor(1, [&](int) { ranOn = QThread::currentThread(); });
    EXPECT_EQ(ranOn, QThread::currentThread());
}

} // namespace
