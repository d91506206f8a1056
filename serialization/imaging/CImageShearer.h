#pragma once

#include "serialization/imaging/C32BitImageProcessor.h"

namespace ImageProcessors {

// Slants a picture: the horizontal offset u moves the top rows right (u > 0) or the bottom
// rows (u < 0) by up to |u| pixels, the vertical offset v the right columns down (v > 0) or
// the left columns (v < 0); the picture grows by both offsets.
class CImageShearer : public C32BitImageProcessor
{
public:
    CImageShearer(int horizontal, int vertical, int weighting);

    QSize CalcDestSize(const QSize& sourceSize) const override;
    bool ProcessPixels(const RGBX* source, const QSize& sourceSize, RGBX* dest, const QSize& destSize) override;

private:
    int m_horizontal;
    int m_vertical;
};

} // namespace ImageProcessors
