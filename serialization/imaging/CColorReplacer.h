#pragma once

#include "C32BitImageProcessor.h"

namespace ImageProcessors {

// Pixels of one colour (red, green and blue alike, whatever their fourth byte) become another.
class CColorReplacer : public C32BitImageProcessor
{
public:
    // Colours as 0x00BBGGRR values.
    CColorReplacer(quint32 from, quint32 to);

    bool ProcessPixels(const RGBX* source, const QSize& sourceSize, RGBX* dest, const QSize& destSize) override;

private:
    RGBX m_from;
    RGBX m_to;
};

} // namespace ImageProcessors
