#pragma once

#include "C32BitImageProcessor.h"

namespace ImageProcessors {

// A 3 x 3 sharpening whose neighbours weigh more as the amount (1 to 10) grows; the outermost
// rows and columns are copied whole, inside only the colour bytes are written. Amount 0 copies
// the image.
class CImageSharpener : public C32BitImageProcessor
{
public:
    // Limited to 0 to 10.
    explicit CImageSharpener(int amount);

    bool ProcessPixels(const RGBX* source, const QSize& sourceSize, RGBX* dest, const QSize& destSize) override;

private:
    int m_amount;
};

} // namespace ImageProcessors
