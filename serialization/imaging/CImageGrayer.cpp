#include "CImageGrayer.h"

namespace ImageProcessors {

bool CImageGrayer::ProcessPixels(const RGBX* source, const QSize&, RGBX* dest, const QSize& destSize)
{
    MapPixelsInParallel(source, dest, destSize, [](const RGBX& pixel) { return pixel.Gray(); });
    return true;
}

} // namespace ImageProcessors
