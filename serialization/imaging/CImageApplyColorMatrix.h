#pragma once

#include "C32BitImageProcessor.h"

namespace ImageProcessors {

// Every pixel through one colour matrix (RGBX::ApplyColorMatrix).
class CImageApplyColorMatrix : public C32BitImageProcessor
{
public:
    explicit CImageApplyColorMatrix(const RGBX::ColorMatrix& matrix);

    bool ProcessPixels(const RGBX* source, const QSize& sourceSize, RGBX* dest, const QSize& destSize) override;

private:
    RGBX::ColorMatrix m_matrix;
};

} // namespace ImageProcessors
