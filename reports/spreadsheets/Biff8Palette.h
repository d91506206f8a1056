#pragma once

#include <QtGlobal>

#include <array>
#include <optional>

// The colours a BIFF8 workbook names by palette index (8 to 63) when it does not redefine them:
// black 8, white 9, red 10, 25 % grey 22, light yellow 43, ...
class Biff8Palette
{
public:
    static constexpr int First = 8;
    static constexpr int Last = 63;

    Biff8Palette();

    // 0xRRGGBB; none for an index outside First..Last.
    std::optional<quint32> Rgb(int index) const;
    // The workbook's own colour for the index; false, changing nothing, outside First..Last.
    bool SetColor(int index, quint8 red, quint8 green, quint8 blue);

    // The colour as the spreadsheet model keeps it (a COLORREF, red in the low byte).
    static quint32 ToColorRef(quint32 rgb);

private:
    std::array<quint32, Last - First + 1> m_colors;
};
