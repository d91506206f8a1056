#include "serialization/imaging/CImageRotator.h"

#include <algorithm>
#include <cmath>

namespace ImageProcessors {

namespace {

// Half a side rounded up, so the turned picture's centre falls on a whole pixel.
int halfUp(int side)
{
    return side / 2 + side % 2;
}

int doubledHalfExtent(double a, double b)
{
    return 2 * std::max(std::abs(int(a + b)), std::abs(int(a - b))) + 2;
}

} // namespace

CImageRotator::CImageRotator(int degrees, int weighting) : C32BitImageProcessor(weighting != 0)
{
    degrees %= 360;
    if (degrees < 0)
        degrees += 360;
    m_angle = degrees * 3.141592653589793 / 180;
}

QSize CImageRotator::CalcDestSize(const QSize& sourceSize) const
{
    if (m_angle == 0.0 || sourceSize.width() == 0 || sourceSize.height() == 0)
        return sourceSize;
    const double c = std::cos(m_angle);
    const double s = std::sin(m_angle);
    const double w = sourceSize.width();
    const double h = sourceSize.height();
    return QSize(doubledHalfExtent(w * c * 0.5, h * s * 0.5), doubledHalfExtent(h * c * 0.5, w * s * 0.5));
}

bool CImageRotator::ProcessPixels(const RGBX* source, const QSize& sourceSize, RGBX* dest, const QSize& destSize)
{
    if (m_angle == 0.0)
        return C32BitImageProcessor::ProcessPixels(source, sourceSize, dest, destSize);
    const double c = std::cos(m_angle);
    const double s = std::sin(m_angle);
    const int hx = halfUp(destSize.width());
    const int hy = halfUp(destSize.height());
    const int sx = halfUp(sourceSize.width());
    const int sy = halfUp(sourceSize.height());
    // The last source column and row lie outside, so a weighted sample never needs a
    // neighbour beyond the picture.
    const int left = -sx;
    const int right = sourceSize.width() - 1 - sx;
    const int top = -sy;
    const int bottom = sourceSize.height() - 1 - sy;
    ParallelFor(destSize.height(), [&](int r) {
        const int dy = r - hy;
        double x = dy * s - hx * c;
        double y = dy * c + hx * s;
        RGBX* row = dest + qsizetype(r) * destSize.width();
        for (int k = 0; k < destSize.width(); ++k) {
            x += c;
            y -= s;
            const int px = int(x);
            const int py = int(y);
            if (px < left || px >= right || py < top || py >= bottom)
                continue;
            row[k] = m_weighting ? CalcWeightedColor(source, sourceSize, sx + x, sy + y)
                                 : source[qsizetype(sy + py) * sourceSize.width() + sx + px];
        }
    });
    return true;
}

} // namespace ImageProcessors
