#pragma once

#include "C32BitImageProcessor.h"

namespace ImageProcessors {

// Red and blue change places in every pixel.
class CImageSwapToBGR : public C32BitImageProcessor
{
public:
    bool ProcessPixels(const RGBX* source, const QSize& sourceSize, RGBX* dest, const QSize& destSize) override;
};

} // namespace ImageProcessors
