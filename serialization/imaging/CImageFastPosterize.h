#pragma once

#include "C32BitImageProcessor.h"

namespace ImageProcessors {

// Each colour byte becomes the smallest of n + 1 evenly spread levels (0 to 255) not below it; the
// fourth byte is left as the destination holds it. n of 0 or less copies the image.
class CImageFastPosterize : public C32BitImageProcessor
{
public:
    explicit CImageFastPosterize(int levels);

    bool ProcessPixels(const RGBX* source, const QSize& sourceSize, RGBX* dest, const QSize& destSize) override;

private:
    int m_levels;
};

} // namespace ImageProcessors
