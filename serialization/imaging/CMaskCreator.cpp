#include "CMaskCreator.h"

namespace ImageProcessors {

CMaskCreator::CMaskCreator(quint32 maskColor, double tolerance) : m_mask(maskColor), m_tolerance(tolerance) {}

bool CMaskCreator::ProcessPixels(const RGBX* source, const QSize&, RGBX* dest, const QSize& destSize)
{
    MapPixelsInParallel(source, dest, destSize, [this](const RGBX& pixel) {
        const double percentage = RGBX::DistanceToPercentage(pixel.ColourDistance(m_mask));
        const quint8 alpha = m_tolerance >= percentage ? quint8(int(percentage * 255.0 / 100.0)) : quint8(255);
        return RGBX(pixel.red, pixel.green, pixel.blue, alpha);
    });
    return true;
}

} // namespace ImageProcessors
