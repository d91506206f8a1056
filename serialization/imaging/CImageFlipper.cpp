#include "serialization/imaging/CImageFlipper.h"

namespace ImageProcessors {

CImageFlipper::CImageFlipper(int horizontal, int vertical) : m_horizontal(horizontal), m_vertical(vertical)
{
}

bool CImageFlipper::ProcessPixels(const RGBX* source, const QSize& sourceSize, RGBX* dest, const QSize& destSize)
{
    ParallelFor(sourceSize.height(), [&](int y) {
        const RGBX* from = source + qsizetype(y) * sourceSize.width();
        RGBX* to = dest + qsizetype(m_vertical ? destSize.height() - 1 - y : y) * destSize.width();
        for (int x = 0; x < sourceSize.width(); ++x)
            to[m_horizontal ? destSize.width() - 1 - x : x] = from[x];
    });
    return true;
}

} // namespace ImageProcessors
