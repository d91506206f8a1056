#pragma once

#include "serialization/imaging/CImageQuarterTurn.h"

namespace ImageProcessors {

// A clockwise quarter turn, pixel for pixel.
class CImageRotate90 : public CImageQuarterTurn
{
public:
    bool ProcessPixels(const RGBX* source, const QSize& sourceSize, RGBX* dest, const QSize& destSize) override;
};

} // namespace ImageProcessors
