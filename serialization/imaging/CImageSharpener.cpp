#include "CImageSharpener.h"

#include <algorithm>

namespace ImageProcessors {

namespace {

quint8 clampedByte(double value)
{
    return quint8(std::clamp(value, 0.0, 255.0));
}

} // namespace

CImageSharpener::CImageSharpener(int amount) : m_amount(std::clamp(amount, 0, 10)) {}

bool CImageSharpener::ProcessPixels(const RGBX* source, const QSize& sourceSize, RGBX* dest, const QSize& destSize)
{
    if (m_amount == 0)
        return C32BitImageProcessor::ProcessPixels(source, sourceSize, dest, destSize);
    // The weights sum to 1, so flat areas keep their colour.
    const double d = 1.0 / (51 - 5 * m_amount);
    const double k = 1.0 / ((d + 1) * 4);
    const double weights[3][3] = {{-k * d, -k, -k * d}, {-k, 2, -k}, {-k * d, -k, -k * d}};
    const int width = destSize.width();
    const int height = destSize.height();
    ParallelFor(height, [&](int y) {
        for (int x = 0; x < width; ++x) {
            const qsizetype at = qsizetype(y) * width + x;
            if (x == 0 || y == 0 || x == width - 1 || y == height - 1) {
                dest[at] = source[at];
                continue;
            }
            double red = 0, green = 0, blue = 0;
            for (int j = 0; j < 3; ++j) {
                for (int i = 0; i < 3; ++i) {
                    const RGBX& p = source[at + qsizetype(j - 1) * width + (i - 1)];
                    red += weights[j][i] * p.red;
                    green += weights[j][i] * p.green;
                    blue += weights[j][i] * p.blue;
                }
            }
            dest[at].red = clampedByte(red);
            dest[at].green = clampedByte(green);
            dest[at].blue = clampedByte(blue);
        }
    });
    return true;
}

} // namespace ImageProcessors
