#include "CImageConvolveMagnitude.h"

namespace ImageProcessors {

CImageConvolveMagnitude::CImageConvolveMagnitude(const Kernel& k1, const Kernel& k2, int kernelWidth,
                                                 int kernelHeight)
    : CImageConvolve(k1, kernelWidth, kernelHeight), m_kernel2(k2)
{
}

bool CImageConvolveMagnitude::ProcessPixels(const RGBX* source, const QSize&, RGBX* dest, const QSize& destSize)
{
    FillRowsInParallel(dest, destSize, [&](int x, int y) {
        return ConvolveDual(source, x, y, destSize, m_kernel, m_kernel2, m_kernelSize);
    });
    return true;
}

} // namespace ImageProcessors
