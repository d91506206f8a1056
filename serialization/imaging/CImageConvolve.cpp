#include "CImageConvolve.h"

namespace ImageProcessors {

CImageConvolve::CImageConvolve(const Kernel& kernel, int kernelWidth, int kernelHeight)
    : m_kernel(kernel), m_kernelSize(kernelWidth, kernelHeight)
{
}

bool CImageConvolve::ProcessPixels(const RGBX* source, const QSize&, RGBX* dest, const QSize& destSize)
{
    FillRowsInParallel(dest, destSize,
                       [&](int x, int y) { return Convolve(source, x, y, destSize, m_kernel, m_kernelSize); });
    return true;
}

} // namespace ImageProcessors
