#include "serialization/imaging/CImageShearer.h"

#include <cstdlib>

namespace ImageProcessors {

namespace {

// The shift of line `position` of `count`: a positive offset moves line 0 by all of it and
// fades toward the last line, a negative one fades the other way.
double shift(int offset, int position, int count)
{
    if (offset > 0)
        return double(offset) * (count - position) / count;
    if (offset < 0)
        return double(-offset) * position / count;
    return 0;
}

} // namespace

CImageShearer::CImageShearer(int horizontal, int vertical, int weighting)
    : C32BitImageProcessor(weighting != 0), m_horizontal(horizontal), m_vertical(vertical)
{
}

QSize CImageShearer::CalcDestSize(const QSize& sourceSize) const
{
    return QSize(sourceSize.width() + std::abs(m_horizontal), sourceSize.height() + std::abs(m_vertical));
}

bool CImageShearer::ProcessPixels(const RGBX* source, const QSize& sourceSize, RGBX* dest, const QSize& destSize)
{
    if (m_horizontal == 0 && m_vertical == 0)
        return C32BitImageProcessor::ProcessPixels(source, sourceSize, dest, destSize);
    for (int x = 0; x < destSize.width(); ++x) {
        // The vertical offset fades the other way round, so v > 0 moves the right columns.
        const double down = shift(-m_vertical, x, destSize.width());
        for (int y = 0; y < destSize.height(); ++y) {
            const double sourceX = x - shift(m_horizontal, y, destSize.height());
            const double sourceY = y - down;
            const int column = int(sourceX);
            const int row = int(sourceY);
            if (column < 0 || column >= sourceSize.width() || row < 0 || row >= sourceSize.height())
                continue;
            dest[qsizetype(y) * destSize.width() + x] = m_weighting
                ? CalcWeightedColor(source, sourceSize, sourceX, sourceY)
                : source[qsizetype(row) * sourceSize.width() + column];
        }
    }
    return true;
}

} // namespace ImageProcessors
