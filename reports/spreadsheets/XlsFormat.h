#pragma once

#include <QString>

#include <array>

// The cell formatting vocabulary of a BIFF8 workbook, which the matrix workbook's writers
// speak: rows and columns from 0, colours by palette index, heights in twentieths of a point.
namespace Xls {

enum BorderSide { BorderTop, BorderBottom, BorderLeft, BorderRight };
// BIFF8's line styles.
enum BorderStyle { BorderNone = 0, BorderThin = 1, BorderMedium = 2, BorderDashed = 3 };
enum HAlign { HAlignGeneral, HAlignLeft, HAlignCenter, HAlignRight };
enum VAlign { VAlignTop, VAlignCenter, VAlignBottom };
enum FillPattern { FillNone = 0, FillSolid = 1 };
// The number formats by their BIFF8 index: the built-in ones, then the HRN's own at the first
// index a workbook may define.
enum NumberFormat { FormatGeneral = 0, FormatText = 49, FormatHRN = 164 };

constexpr int ColorBlack = 8;
constexpr int ColorWhite = 9;
constexpr int ColorRed = 10;
constexpr int ColorGrey25 = 22;
constexpr int ColorLightYellow = 43;
// The palette's system window text colour, which is what a fill without a colour shows.
constexpr int ColorSystemText = 64;

constexpr int BoldWeight = 700;
constexpr int RegularWeight = 400;

} // namespace Xls

// A font of a workbook's font table.
struct XlsFont
{
    QString name = QStringLiteral("Arial");
    // Twentieths of a point.
    int height = 200;
    int weight = Xls::RegularWeight;
    int colorIndex = Xls::ColorBlack;
    bool italic = false;
};

// A cell format of a workbook's format table: the font and everything else a cell shows.
struct XlsFormat
{
    const XlsFont* font = nullptr;
    Xls::HAlign horizontal = Xls::HAlignGeneral;
    Xls::VAlign vertical = Xls::VAlignBottom;
    bool wrap = false;
    Xls::FillPattern fillPattern = Xls::FillNone;
    int fillColorIndex = Xls::ColorSystemText;
    std::array<Xls::BorderStyle, 4> borders{};
    Xls::NumberFormat numberFormat = Xls::FormatGeneral;
    // Degrees counter-clockwise.
    int rotation = 0;
};
