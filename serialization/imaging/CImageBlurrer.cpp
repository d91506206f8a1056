#include "CImageBlurrer.h"

#include <algorithm>

namespace ImageProcessors {

CImageBlurrer::CImageBlurrer(int amount) : m_amount(std::clamp(amount, 0, 10)) {}

bool CImageBlurrer::ProcessPixels(const RGBX* source, const QSize& sourceSize, RGBX* dest, const QSize& destSize)
{
    if (m_amount == 0)
        return C32BitImageProcessor::ProcessPixels(source, sourceSize, dest, destSize);
    const int centreWeight = 5 * (11 - m_amount);
    const int width = destSize.width();
    const int height = destSize.height();
    ParallelFor(height, [&](int y) {
        const int top = std::max(0, y - 1);
        const int bottom = std::min(height - 1, y + 1);
        for (int x = 0; x < width; ++x) {
            int red = 0, green = 0, blue = 0, weights = 0;
            for (int v = top; v <= bottom; ++v) {
                for (int u = std::max(0, x - 1); u <= std::min(width - 1, x + 1); ++u) {
                    const int weight = (u == x && v == y) ? centreWeight : 1;
                    const RGBX& p = source[qsizetype(v) * width + u];
                    red += weight * p.red;
                    green += weight * p.green;
                    blue += weight * p.blue;
                    weights += weight;
                }
            }
            RGBX& target = dest[qsizetype(y) * width + x];
            target.red = quint8(std::min(255, red / weights));
            target.green = quint8(std::min(255, green / weights));
            target.blue = quint8(std::min(255, blue / weights));
        }
    });
    return true;
}

} // namespace ImageProcessors
