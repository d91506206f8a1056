#include "C32BitImageProcessor.h"

#include <algorithm>
#include <cmath>

namespace {

quint8 clampedByte(float value)
{
    return quint8(std::clamp(value, 0.0f, 255.0f));
}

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
    const int left = std::max(0, 1 - x);
    const int right = std::min(kernelSize.width(), width + 1 - x);
    const int top = std::max(0, 1 - y);
    const int bottom = std::min(kernelSize.height(), size.height() + 1 - y);
    float red = 0, green = 0, blue = 0, weights = 0;
    for (int i = left; i < right; ++i) {
        const std::vector<float>& column = kernel[i];
        for (int j = top; j < bottom; ++j) {
            const RGBX& p = pixels[qsizetype(y - 1 + j) * width + (x - 1 + i)];
            const float k = column[j];
            red += k * p.red;
            green += k * p.green;
            blue += k * p.blue;
            weights += k;
        }
    }
    if (weights <= 0)
        weights = 1;
    return RGBX(clampedByte(red / weights), clampedByte(green / weights), clampedByte(blue / weights));
}

RGBX C32BitImageProcessor::ConvolveDual(const RGBX* pixels, int x, int y, const QSize& size, const Kernel& k1,
                                        const Kernel& k2, const QSize& kernelSize)
{
    const int width = size.width();
    const int left = std::max(0, 1 - x);
    const int right = std::min(kernelSize.width(), width + 1 - x);
    const int top = std::max(0, 1 - y);
    const int bottom = std::min(kernelSize.height(), size.height() + 1 - y);
    float red1 = 0, green1 = 0, blue1 = 0, weights1 = 0;
    float red2 = 0, green2 = 0, blue2 = 0, weights2 = 0;
    for (int j = top; j < bottom; ++j) {
        const std::vector<float>& row1 = k1[j];
        const std::vector<float>& row2 = k2[j];
        const qsizetype rowStart = qsizetype(y - 1 + j) * width + (x - 1);
        for (int i = left; i < right; ++i) {
            const RGBX& p = pixels[rowStart + i];
            const float a = row1[i];
            const float b = row2[i];
            red1 += a * p.red;
            green1 += a * p.green;
            blue1 += a * p.blue;
            weights1 += a;
            red2 += b * p.red;
            green2 += b * p.green;
            blue2 += b * p.blue;
            weights2 += b;
        }
    }
    if (weights1 <= 0)
        weights1 = 1;
    if (weights2 <= 0)
        weights2 = 1;
    const auto magnitude = [&](float sum1, float sum2) {
        const float a = sum1 / weights1;
        const float b = sum2 / weights2;
        return clampedByte(float(std::sqrt(double(a * a + b * b))));
    };
    return RGBX(magnitude(red1, red2), magnitude(green1, green2), magnitude(blue1, blue2));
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
