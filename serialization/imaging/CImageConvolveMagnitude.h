#pragma once

#include "CImageConvolve.h"

namespace ImageProcessors {

// The gradient magnitude of two kernels over every pixel (ConvolveDual); both are copied.
class CImageConvolveMagnitude : public CImageConvolve
{
public:
    // k[j][i] with j below the height and i below the width.
    CImageConvolveMagnitude(const Kernel& k1, const Kernel& k2, int kernelWidth, int kernelHeight);

    bool ProcessPixels(const RGBX* source, const QSize& sourceSize, RGBX* dest, const QSize& destSize) override;

private:
    Kernel m_kernel2;
};

} // namespace ImageProcessors
