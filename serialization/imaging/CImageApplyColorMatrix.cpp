#include "CImageApplyColorMatrix.h"

#include <algorithm>

namespace ImageProcessors {

CImageApplyColorMatrix::CImageApplyColorMatrix(const RGBX::ColorMatrix& matrix)
{
    std::copy(&matrix[0][0], &matrix[0][0] + 12, &m_matrix[0][0]);
}

bool CImageApplyColorMatrix::ProcessPixels(const RGBX* source, const QSize&, RGBX* dest, const QSize& destSize)
{
    MapPixelsInParallel(source, dest, destSize, [this](const RGBX& pixel) { return pixel.ApplyColorMatrix(m_matrix); });
    return true;
}

} // namespace ImageProcessors
