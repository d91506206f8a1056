#pragma once

#include "C32BitImageProcessor.h"

namespace ImageProcessors {

// A 3 x 3 weighted mean whose centre weighs less as the amount (1 to 10) grows; only the
// colour bytes are written. Amount 0 copies the image.
class CImageBlurrer : public C32BitImageProcessor
{
public:
    // Limited to 0 to 10.
    explicit CImageBlurrer(int amount);

    bool ProcessPixels(const RGBX* source, const QSize& sourceSize, RGBX* dest, const QSize& destSize) override;

private:
    int m_amount;
};

} // namespace ImageProcessors
