#pragma once

#include "C32BitImageProcessor.h"

namespace ImageProcessors {

// One kernel over every pixel (Convolve); the kernel is copied.
class CImageConvolve : public C32BitImageProcessor
{
public:
    // kernel[i][j] with i below the width and j below the height.
    CImageConvolve(const Kernel& kernel, int kernelWidth, int kernelHeight);

    bool ProcessPixels(const RGBX* source, const QSize& sourceSize, RGBX* dest, const QSize& destSize) override;

protected:
    Kernel m_kernel;
    QSize m_kernelSize;
};

} // namespace ImageProcessors
