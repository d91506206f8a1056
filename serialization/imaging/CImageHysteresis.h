#pragma once

#include "C32BitImageProcessor.h"

namespace ImageProcessors {

// Hysteresis thresholding byte by byte: a byte at or above the high threshold, away from the
// border, becomes 255 with every byte joined to it through bytes at or above the low
// threshold. Each row is a row of 4 x width bytes, so a colour byte's horizontal neighbours
// are the bytes beside it in memory. Only marks are written: the destination must start at 0.
class CImageHysteresis : public C32BitImageProcessor
{
public:
    // Fractions of 255.
    CImageHysteresis(float low, float high);

    bool ProcessPixels(const RGBX* source, const QSize& sourceSize, RGBX* dest, const QSize& destSize) override;

private:
    quint8 m_high;
    quint8 m_low;
};

} // namespace ImageProcessors
