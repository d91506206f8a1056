#include "CImageFastPosterize.h"

#include <array>

namespace ImageProcessors {

namespace {

// The level each byte value rises to. Some counts (7, 14, 28) reach only 254 in single
// precision; values above their top level go to 255, the level the count stands for.
std::array<quint8, 256> levelOfEachValue(int n)
{
    std::array<quint8, 256> table;
    table.fill(255);
    // Beyond 255 levels every value is a level of its own.
    if (n > 255) {
        for (int value = 0; value < 256; ++value)
            table[value] = quint8(value);
        return table;
    }
    const float step = float(255.0 / n);
    int next = 0;
    for (int i = 0; i <= n; ++i) {
        const int level = int(step * float(i));
        for (; next <= level && next < 256; ++next)
            table[next] = quint8(level);
    }
    return table;
}

} // namespace

CImageFastPosterize::CImageFastPosterize(int levels) : m_levels(levels) {}

bool CImageFastPosterize::ProcessPixels(const RGBX* source, const QSize& sourceSize, RGBX* dest, const QSize& destSize)
{
    if (m_levels <= 0)
        return C32BitImageProcessor::ProcessPixels(source, sourceSize, dest, destSize);
    const std::array<quint8, 256> table = levelOfEachValue(m_levels);
    const qsizetype count = qsizetype(destSize.width()) * destSize.height();
    for (qsizetype i = 0; i < count; ++i) {
        dest[i].blue = table[source[i].blue];
        dest[i].green = table[source[i].green];
        dest[i].red = table[source[i].red];
    }
    return true;
}

} // namespace ImageProcessors
