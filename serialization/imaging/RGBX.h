#pragma once

#include <QtGlobal>

// One pixel in the byte order of a little-endian ARGB32 pixel (blue, green, red, then a fourth
// byte X), so the rows of a QImage read as arrays of it. Colour operations ignore X on input.
struct RGBX
{
    // Rows of a 3 x 4 colour matrix: red, green, blue each from R, G, B and an offset.
    using ColorMatrix = float[3][4];

    constexpr RGBX() = default;
    constexpr RGBX(quint8 red, quint8 green, quint8 blue, quint8 fourth = 0)
        : blue(blue), green(green), red(red), x(fourth)
    {
    }
    // A 0x00BBGGRR colour as stored in files and settings; its high byte is no colour.
    constexpr explicit RGBX(quint32 colorRef)
        : blue(quint8(colorRef >> 16)), green(quint8(colorRef >> 8)), red(quint8(colorRef))
    {
    }

    // All four bytes alike; Equals compares the colour only.
    constexpr bool operator==(const RGBX&) const = default;

    // Grey of weights 3, 6 and 1 tenths in integers, truncated.
    RGBX Gray() const;
    bool IsGray() const { return red == green && green == blue; }
    bool Equals(const RGBX& other) const
    {
        return red == other.red && green == other.green && blue == other.blue;
    }
    bool MatchesCOLORREF(quint32 colorRef) const { return Equals(RGBX(colorRef)); }
    // A result outside 0 to 255, negative ones included, stores 255.
    RGBX ApplyColorMatrix(const ColorMatrix& matrix) const;
    RGBX SwapToBGR() const;
    // Truncates each value, negatives to 0; X keeps its value. Values must not exceed 255.
    void SetAndClamp(float r, float g, float b);
    // The weighted ("redmean") distance of two colours: 0 for equal colours, about 764.83 for
    // black against white.
    double ColourDistance(const RGBX& other) const;
    // A distance on a scale whose largest value is about 48.08.
    static double DistanceToPercentage(double distance);

    quint8 blue = 0;
    quint8 green = 0;
    quint8 red = 0;
    quint8 x = 0;
};

static_assert(sizeof(RGBX) == 4, "a pixel must match a 32-bit image pixel");
