#pragma once

#include "C32BitImageProcessor.h"

namespace ImageProcessors {

// Keeps the colours and writes an alpha into the fourth byte: 0 for the mask colour, rising
// with the distance to it up to the tolerance (on the DistanceToPercentage scale), 255 beyond.
class CMaskCreator : public C32BitImageProcessor
{
public:
    // The mask colour as a 0x00BBGGRR value.
    CMaskCreator(quint32 maskColor, double tolerance);

    bool ProcessPixels(const RGBX* source, const QSize& sourceSize, RGBX* dest, const QSize& destSize) override;

private:
    RGBX m_mask;
    double m_tolerance;
};

} // namespace ImageProcessors
