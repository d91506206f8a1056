#pragma once

#include "serialization/imaging/C32BitImageProcessor.h"

namespace ImageProcessors {

// Turns a picture by any whole number of degrees about its centre, clockwise on screen for
// a positive angle, into a picture large enough for the turned rectangle.
class CImageRotator : public C32BitImageProcessor
{
public:
    CImageRotator(int degrees, int weighting);

    QSize CalcDestSize(const QSize& sourceSize) const override;
    bool ProcessPixels(const RGBX* source, const QSize& sourceSize, RGBX* dest, const QSize& destSize) override;

private:
    double m_angle;
};

} // namespace ImageProcessors
