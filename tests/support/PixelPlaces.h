#pragma once

#include "PixelArray.h"

// Each pixel names its own place: red the column, green the row, blue 0 and a fourth byte of
// 9. Sides must not exceed 256.
inline PixelArray coordinates(int width, int height)
{
    PixelArray array(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            array.at(x, y) = RGBX(quint8(x), quint8(y), 0, 9);
    return array;
}

// Red rises by 2 per column and green by 1 per row, so a pixel blended from two neighbours
// shows as an odd red; blue 0 and a fourth byte of 9 as in coordinates. Sides must not exceed
// 128 and 256.
inline PixelArray evenRedRamp(int width, int height)
{
    PixelArray array(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            array.at(x, y) = RGBX(quint8(2 * x), quint8(y), 0, 9);
    return array;
}
