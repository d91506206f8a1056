#pragma once

#include "C32BitImageProcessor.h"

namespace ImageProcessors {

// Every pixel becomes its Gray.
class CImageGrayer : public C32BitImageProcessor
{
public:
    bool ProcessPixels(const RGBX* source, const QSize& sourceSize, RGBX* dest, const QSize& destSize) override;
};

} // namespace ImageProcessors
