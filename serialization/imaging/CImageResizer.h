#pragma once

#include "serialization/imaging/C32BitImageProcessor.h"

namespace ImageProcessors {

// Scales a picture by one factor on both axes: enlarged by bilinear sampling, reduced by
// averaging the block of source pixels under each destination pixel.
class CImageResizer : public C32BitImageProcessor
{
public:
    explicit CImageResizer(double factor);

    QSize CalcDestSize(const QSize& sourceSize) const override;
    // false for a factor that is not above 0.
    bool ProcessPixels(const RGBX* source, const QSize& sourceSize, RGBX* dest, const QSize& destSize) override;

private:
    void enlarge(const RGBX* source, const QSize& sourceSize, RGBX* dest, const QSize& destSize) const;
    void reduce(const RGBX* source, const QSize& sourceSize, RGBX* dest, const QSize& destSize) const;

    double m_factor;
};

} // namespace ImageProcessors
