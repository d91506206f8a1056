#pragma once

#include "serialization/imaging/C32BitImageProcessor.h"

#include <QSize>

#include <gtest/gtest.h>

#include <vector>

// A pixel array with its size, for driving image filters without a bitmap.
struct PixelArray
{
    PixelArray(int width, int height, RGBX fill = RGBX())
        : size(width, height), pixels(std::size_t(width) * height, fill)
    {
    }

    RGBX& at(int x, int y) { return pixels[std::size_t(y) * size.width() + x]; }
    const RGBX& at(int x, int y) const { return pixels[std::size_t(y) * size.width() + x]; }
    bool operator==(const PixelArray&) const = default;

    QSize size;
    std::vector<RGBX> pixels;
};

inline void PrintTo(const RGBX& p, std::ostream* os)
{
    *os << "(r " << int(p.red) << ", g " << int(p.green) << ", b " << int(p.blue) << ", x " << int(p.x) << ")";
}

// A fill whose fourth byte shows which bytes a filter leaves as filled.
inline constexpr RGBX Background(1, 2, 3, 77);

// Runs the filter the way a bitmap's chain does: into a fresh destination of the filter's size,
// filled with the background first.
inline PixelArray runFilter(C32BitImageProcessor& filter, const PixelArray& source, RGBX background = RGBX())
{
    const QSize destSize = filter.CalcDestSize(source.size);
    PixelArray dest(destSize.width(), destSize.height(), background);
    EXPECT_TRUE(filter.ProcessPixels(source.pixels.data(), source.size, dest.pixels.data(), destSize));
    return dest;
}

// A pixel array whose every byte differs from its neighbours', so misplaced pixels show.
inline PixelArray patterned(int width, int height)
{
    PixelArray array(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            array.at(x, y) = RGBX(quint8(x * 37 + y * 11), quint8(x * 5 + y * 71), quint8(x * 13 + y * 29 + 7),
                                  quint8(x + y * 3 + 1));
    return array;
}
