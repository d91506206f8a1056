#include "serialization/imaging/CImageRotate90.h"

namespace ImageProcessors {

bool CImageRotate90::ProcessPixels(const RGBX* source, const QSize& sourceSize, RGBX* dest, const QSize& destSize)
{
    // A source column becomes a destination row, so each body owns one row.
    ParallelFor(sourceSize.width(), [&](int x) {
        RGBX* row = dest + qsizetype(x) * destSize.width();
        for (int y = 0; y < sourceSize.height(); ++y)
            row[sourceSize.height() - 1 - y] = source[qsizetype(y) * sourceSize.width() + x];
    });
    return true;
}

} // namespace ImageProcessors
