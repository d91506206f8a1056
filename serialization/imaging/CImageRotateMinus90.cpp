#include "serialization/imaging/CImageRotateMinus90.h"

namespace ImageProcessors {

bool CImageRotateMinus90::ProcessPixels(const RGBX* source, const QSize& sourceSize, RGBX* dest, const QSize& destSize)
{
    ParallelFor(sourceSize.width(), [&](int x) {
        RGBX* row = dest + qsizetype(sourceSize.width() - 1 - x) * destSize.width();
        for (int y = 0; y < sourceSize.height(); ++y)
            row[y] = source[qsizetype(y) * sourceSize.width() + x];
    });
    return true;
}

} // namespace ImageProcessors
