#pragma once

#include "serialization/imaging/C32BitImageProcessor.h"

namespace ImageProcessors {

// Mirrors a picture left to right, top to bottom, or both (a half turn).
class CImageFlipper : public C32BitImageProcessor
{
public:
    CImageFlipper(int horizontal, int vertical);

    bool ProcessPixels(const RGBX* source, const QSize& sourceSize, RGBX* dest, const QSize& destSize) override;

private:
    int m_horizontal;
    int m_vertical;
};

} // namespace ImageProcessors
