#include "CImageHysteresis.h"

#include <algorithm>
#include <queue>
#include <utility>

namespace ImageProcessors {

namespace {

quint8 thresholdByte(float fraction)
{
    return quint8(std::clamp(fraction * 255.0f, 0.0f, 255.0f));
}

} // namespace

CImageHysteresis::CImageHysteresis(float low, float high) : m_high(thresholdByte(high)), m_low(thresholdByte(low)) {}

bool CImageHysteresis::ProcessPixels(const RGBX* source, const QSize&, RGBX* dest, const QSize& destSize)
{
    const int height = destSize.height();
    if (height <= 2)
        return true;
    const int rowBytes = 4 * destSize.width();
    const auto* in = reinterpret_cast<const quint8*>(source);
    auto* out = reinterpret_cast<quint8*>(dest);
    const auto cell = [rowBytes](int b, int y) { return qsizetype(y) * rowBytes + b; };
    // Cells as (position in the row, row), followed breadth first.
    std::queue<std::pair<int, int>> pending;
    for (int y = 1; y < height - 1; ++y) {
        for (int b = 4; b < rowBytes - 4; ++b) {
            if (in[cell(b, y)] < m_high || out[cell(b, y)] != 0)
                continue;
            out[cell(b, y)] = 255;
            pending.emplace(b, y);
            while (!pending.empty()) {
                const auto [pb, py] = pending.front();
                pending.pop();
                for (int ny = std::max(0, py - 1); ny <= std::min(height - 1, py + 1); ++ny) {
                    for (int nb = std::max(0, pb - 1); nb <= std::min(rowBytes - 1, pb + 1); ++nb) {
                        if (in[cell(nb, ny)] >= m_low && out[cell(nb, ny)] == 0) {
                            out[cell(nb, ny)] = 255;
                            pending.emplace(nb, ny);
                        }
                    }
                }
            }
        }
    }
    return true;
}

} // namespace ImageProcessors
