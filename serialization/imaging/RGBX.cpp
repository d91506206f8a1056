#include "RGBX.h"

#include <cmath>
#include <limits>

namespace {

// The byte that a matrix result stores: its low 16 bits as an unsigned value, 255 when above
// 255, so negatives wrap to large values and saturate as well.
quint8 matrixByte(float value)
{
    const float truncated = std::trunc(value);
    if (!(std::fabs(truncated) < float(std::numeric_limits<int>::max())))
        return 255;
    const quint16 low = quint16(static_cast<int>(truncated));
    return low > 255 ? 255 : quint8(low);
}

} // namespace

RGBX RGBX::Gray() const
{
    const quint8 grey = quint8((3u * red + 6u * green + blue) / 10u);
    return RGBX(grey, grey, grey);
}

RGBX RGBX::ApplyColorMatrix(const ColorMatrix& m) const
{
    const float r = red;
    const float g = green;
    const float b = blue;
    return RGBX(matrixByte(r * m[0][0] + g * m[0][1] + b * m[0][2] + m[0][3]),
                matrixByte(r * m[1][0] + g * m[1][1] + b * m[1][2] + m[1][3]),
                matrixByte(r * m[2][0] + g * m[2][1] + b * m[2][2] + m[2][3]));
}

RGBX RGBX::SwapToBGR() const
{
    static const ColorMatrix swap = {{0, 0, 1, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}};
    return ApplyColorMatrix(swap);
}

void RGBX::SetAndClamp(float r, float g, float b)
{
    const auto toByte = [](float value) { return value < 0 ? quint8(0) : quint8(value); };
    red = toByte(r);
    green = toByte(g);
    blue = toByte(b);
}

double RGBX::ColourDistance(const RGBX& other) const
{
    const qint32 rmean = (qint32(red) + qint32(other.red)) / 2;
    const qint32 dr = qint32(other.red) - qint32(red);
    const qint32 dg = qint32(other.green) - qint32(green);
    const qint32 db = qint32(other.blue) - qint32(blue);
    const qint32 sum = (((512 + rmean) * dr * dr) >> 8) + 4 * dg * dg + (((767 - rmean) * db * db) >> 8);
    return std::sqrt(double(sum));
}

double RGBX::DistanceToPercentage(double distance)
{
    return distance / std::sqrt(253.0);
}
