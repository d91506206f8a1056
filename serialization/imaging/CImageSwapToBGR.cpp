#include "CImageSwapToBGR.h"

namespace ImageProcessors {

bool CImageSwapToBGR::ProcessPixels(const RGBX* source, const QSize&, RGBX* dest, const QSize& destSize)
{
    MapPixelsInParallel(source, dest, destSize, [](const RGBX& pixel) { return pixel.SwapToBGR(); });
    return true;
}

} // namespace ImageProcessors
