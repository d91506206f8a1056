#pragma once

#include <QColor>
#include <QtGlobal>

// A colour as stored in files and settings: 32 bits laid out 0x00BBGGRR.

inline quint32 RGBValue(int r, int g, int b)
{
    return quint32(r & 0xFF) | quint32(g & 0xFF) << 8 | quint32(b & 0xFF) << 16;
}

inline int GetRValue(quint32 color) { return int(color & 0xFF); }
inline int GetGValue(quint32 color) { return int((color >> 8) & 0xFF); }
inline int GetBValue(quint32 color) { return int((color >> 16) & 0xFF); }

// The high byte is no colour (palette flags, or sentinels such as 0xFFFFFFFF that callers
// test for before converting) and is ignored.
inline QColor toQColor(quint32 color)
{
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

inline quint32 fromQColor(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return RGBValue(rgb.red(), rgb.green(), rgb.blue());
}

// The text colour readable on the background: black over a light one (luma above one half),
// white over a dark one.
inline quint32 ReadableTextColor(quint32 background)
{
    const double luma =
        (0.299 * GetRValue(background) + 0.587 * GetGValue(background) + 0.114 * GetBValue(background)) / 255.0;
    return luma > 0.5 ? RGBValue(0, 0, 0) : RGBValue(255, 255, 255);
}
