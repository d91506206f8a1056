#include "serialization/imaging/CImageResizer.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace ImageProcessors {

namespace {

// A side too long for an int comes out as 0, so the chain refuses the result instead of
// overflowing.
int scaledSide(int side, double factor)
{
    const double scaled = side * factor;
    return scaled >= 0 && scaled < double(std::numeric_limits<int>::max()) ? int(scaled) : 0;
}

// Walks the blocks of source lines that make up the destination lines: each block starts
// after the previous one and ends one line past the running position.
class BlockWalk
{
public:
    BlockWalk(double step, int sourceCount) : m_step(step), m_position(-step * 0.5), m_count(sourceCount) {}

    // The next block as first and last line; empty when first > last.
    std::pair<int, int> next()
    {
        m_position += m_step;
        const int first = m_last + 1;
        m_last = std::min(m_count - 1, int(m_position) + 1);
        return {first, m_last};
    }

private:
    double m_step;
    double m_position;
    int m_count;
    int m_last = -1;
};

} // namespace

CImageResizer::CImageResizer(double factor) : m_factor(factor)
{
}

QSize CImageResizer::CalcDestSize(const QSize& sourceSize) const
{
    return QSize(scaledSide(sourceSize.width(), m_factor), scaledSide(sourceSize.height(), m_factor));
}

bool CImageResizer::ProcessPixels(const RGBX* source, const QSize& sourceSize, RGBX* dest, const QSize& destSize)
{
    if (!(m_factor > 0))
        return false;
    if (m_factor == 1)
        return C32BitImageProcessor::ProcessPixels(source, sourceSize, dest, destSize);
    if (m_factor > 1)
        enlarge(source, sourceSize, dest, destSize);
    else
        reduce(source, sourceSize, dest, destSize);
    return true;
}

void CImageResizer::enlarge(const RGBX* source, const QSize& sourceSize, RGBX* dest, const QSize& destSize) const
{
    const double step = 1 / m_factor;
    ParallelFor(destSize.width(), [&](int c) {
        const double x = c * step;
        double y = 0;
        for (int r = 0; r < destSize.height(); ++r, y += step)
            dest[qsizetype(r) * destSize.width() + c] = CalcWeightedColor(source, sourceSize, x, y);
    });
}

void CImageResizer::reduce(const RGBX* source, const QSize& sourceSize, RGBX* dest, const QSize& destSize) const
{
    const double step = 1 / m_factor;
    BlockWalk columns(step, sourceSize.width());
    for (int c = 0; c < destSize.width(); ++c) {
        const auto [firstColumn, lastColumn] = columns.next();
        if (firstColumn > lastColumn)
            continue;
        BlockWalk rows(step, sourceSize.height());
        for (int r = 0; r < destSize.height(); ++r) {
            const auto [firstRow, lastRow] = rows.next();
            if (firstRow > lastRow)
                continue;
            quint64 red = 0, green = 0, blue = 0;
            for (int y = firstRow; y <= lastRow; ++y)
                for (int x = firstColumn; x <= lastColumn; ++x) {
                    const RGBX& pixel = source[qsizetype(y) * sourceSize.width() + x];
                    red += pixel.red;
                    green += pixel.green;
                    blue += pixel.blue;
                }
            const quint64 count = quint64(lastRow - firstRow + 1) * quint64(lastColumn - firstColumn + 1);
            // The fourth byte keeps the fill.
            RGBX& target = dest[qsizetype(r) * destSize.width() + c];
            target.red = quint8(red / count);
            target.green = quint8(green / count);
            target.blue = quint8(blue / count);
        }
    }
}

} // namespace ImageProcessors
