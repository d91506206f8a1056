#include "CColorReplacer.h"

namespace ImageProcessors {

CColorReplacer::CColorReplacer(quint32 from, quint32 to) : m_from(from), m_to(to) {}

bool CColorReplacer::ProcessPixels(const RGBX* source, const QSize& sourceSize, RGBX* dest, const QSize& destSize)
{
    if (m_from.Equals(m_to))
        return C32BitImageProcessor::ProcessPixels(source, sourceSize, dest, destSize);
    MapPixelsInParallel(source, dest, destSize,
                        [this](const RGBX& pixel) { return pixel.Equals(m_from) ? m_to : pixel; });
    return true;
}

} // namespace ImageProcessors
