#include "C32BitImageProcessor.h"

#include <algorithm>
#include <cmath>

namespace {

quint8 clampedByte(float value)
{
    return quint8(std::clamp(value, 0.0f, 255.0f));
}

// The kernel entries, first index i along x and second j along y, that a kernel laid with its
// [0][0] on (x - 1, y - 1) puts on pixels of the image: i in [left, right), j in [top, bottom).
struct KernelWindow
{
    KernelWindow(int x, int y, const QSize& size, const QSize& kernelSize)
        : left(std::max(0, 1 - x)), right(std::min(kernelSize.width(), size.width() + 1 - x)),
          top(std::max(0, 1 - y)), bottom(std::min(kernelSize.height(), size.height() + 1 - y))
    {
    }

    int left, right, top, bottom;
};

// Colour sums of a kernel's weights times pixels, with the sum of the weights.
struct WeightedSum
{
    void add(float weight, const RGBX& p)
    {
        red += weight * p.red;
        green += weight * p.green;
        blue += weight * p.blue;
        weights += weight;
    }
    // Weights summing to 0 or less leave the sums undivided.
    float divisor() const { return weights > 0 ? weights : 1.0f; }

    float red = 0, green = 0, blue = 0, weights = 0;
};

} // namespace

QSize C32BitImageProcessor::CalcDestSize(const QSize& sourceSize) const
{
    return sourceSize;
}

bool C32BitImageProcessor::ProcessPixels(const RGBX* source, const QSize&, RGBX* dest, const QSize& destSize)
{
    std::copy_n(source, qsizetype(destSize.width()) * destSize.height(), dest);
    return true;
}

RGBX C32BitImageProcessor::CalcWeightedColor(const RGBX* pixels, const QSize& size, double x, double y)
{
    const int width = size.width();
    const int x0 = int(x);
    const int y0 = int(y);
    if (x < 0 || y < 0)
        return pixels[qsizetype(std::max(y0, 0)) * width + std::max(x0, 0)];
    const double fx = x - x0;
    const double fy = y - y0;
    const int x1 = std::min(x0 + 1, width - 1);
    const int y1 = std::min(y0 + 1, size.height() - 1);
    const RGBX& p00 = pixels[qsizetype(y0) * width + x0];
    const RGBX& p10 = pixels[qsizetype(y0) * width + x1];
    const RGBX& p01 = pixels[qsizetype(y1) * width + x0];
    const RGBX& p11 = pixels[qsizetype(y1) * width + x1];
    const double w00 = (1 - fx) * (1 - fy);
    const double w10 = fx * (1 - fy);
    const double w01 = (1 - fx) * fy;
    const double w11 = fx * fy;
    const auto mix = [&](quint8 RGBX::*byte) {
        return quint8(int(p00.*byte * w00 + p10.*byte * w10 + p01.*byte * w01 + p11.*byte * w11));
    };
    return RGBX(mix(&RGBX::red), mix(&RGBX::green), mix(&RGBX::blue));
}

RGBX C32BitImageProcessor::Convolve(const RGBX* pixels, int x, int y, const QSize& size, const Kernel& kernel,
                                    const QSize& kernelSize)
{
    const int width = size.width();
    const KernelWindow window(x, y, size, kernelSize);
    WeightedSum sum;
    for (int i = window.left; i < window.right; ++i) {
        const std::vector<float>& column = kernel[i];
        for (int j = window.top; j < window.bottom; ++j)
            sum.add(column[j], pixels[qsizetype(y - 1 + j) * width + (x - 1 + i)]);
    }
    const float divisor = sum.divisor();
    return RGBX(clampedByte(sum.red / divisor), clampedByte(sum.green / divisor), clampedByte(sum.blue / divisor));
}

RGBX C32BitImageProcessor::ConvolveDual(const RGBX* pixels, int x, int y, const QSize& size, const Kernel& k1,
                                        const Kernel& k2, const QSize& kernelSize)
{
    const int width = size.width();
    const KernelWindow window(x, y, size, kernelSize);
    WeightedSum sum1;
    WeightedSum sum2;
    for (int j = window.top; j < window.bottom; ++j) {
        const std::vector<float>& row1 = k1[j];
        const std::vector<float>& row2 = k2[j];
        const qsizetype rowStart = qsizetype(y - 1 + j) * width + (x - 1);
        for (int i = window.left; i < window.right; ++i) {
            const RGBX& p = pixels[rowStart + i];
            sum1.add(row1[i], p);
            sum2.add(row2[i], p);
        }
    }
    const float divisor1 = sum1.divisor();
    const float divisor2 = sum2.divisor();
    const auto magnitude = [&](float part1, float part2) {
        const float a = part1 / divisor1;
        const float b = part2 / divisor2;
        return clampedByte(float(std::sqrt(double(a * a + b * b))));
    };
    return RGBX(magnitude(sum1.red, sum2.red), magnitude(sum1.green, sum2.green), magnitude(sum1.blue, sum2.blue));
}

C32BitImageProcessor::Kernel C32BitImageProcessor::ComputeGaussianKernel(int rows, int cols, double sigma)
{
    if (rows <= 0 || cols <= 0)
        return {};
    Kernel kernel(rows, std::vector<float>(cols, 0.0f));
    // A non-positive sigma has no spread: all weight on the centre.
    if (!(sigma > 0)) {
        kernel[rows / 2][cols / 2] = 1.0f;
        return kernel;
    }
    const double twoPi = 6.2831855f;
    const double norm = sigma * twoPi * sigma;
    double sum = 0;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j) {
            const double di = i - rows / 2;
            const double dj = j - cols / 2;
            kernel[i][j] = float(std::exp(-(di * di + dj * dj) / (2 * sigma * sigma)) / norm);
            sum += kernel[i][j];
        }
    }
    for (std::vector<float>& row : kernel)
        for (float& weight : row)
            weight = float(weight / sum);
    return kernel;
}

std::map<quint8, unsigned> C32BitImageProcessor::calcHistogram(channel which, const RGBX* pixels, const QSize& size)
{
    std::map<quint8, unsigned> histogram;
    for (int value = 0; value < 256; ++value)
        histogram[quint8(value)] = 0;
    const qsizetype count = qsizetype(size.width()) * size.height();
    for (qsizetype i = 0; i < count; ++i) {
        const RGBX& p = pixels[i];
        switch (which) {
        case channel::red: ++histogram[p.red]; break;
        case channel::green: ++histogram[p.green]; break;
        case channel::blue: ++histogram[p.blue]; break;
        case channel::x: ++histogram[p.x]; break;
        }
    }
    return histogram;
}
