#pragma once

#include <QString>
#include <QtGlobal>

class CExcelRange;

// The spreadsheet program's constants the exports pass on.
namespace Excel {
constexpr short xlCenter = -4108;
constexpr short xlTop = -4160;
constexpr short xlBottom = -4107;
constexpr short xlLeft = -4131;
constexpr short xlRight = -4152;
constexpr short xlGeneral = 1;
// Border weights.
constexpr int xlHairline = 1;
constexpr int xlThin = 2;
constexpr int xlMedium = -4138;
constexpr int xlThick = 4;
constexpr int xlWorksheet = -4167;
// Underline styles.
constexpr int xlUnderlineStyleNone = -4142;
constexpr int xlUnderlineStyleSingle = 2;
// The number format of an HRN: two decimals, and up to four more where the value has them, so
// that an HRN of 0.00165 never reads 0.00.
inline constexpr char HRNNumberFormat[] = "0.00####";
// A limit of an HRN band, its digits grouped: a whole one without decimals, any other as an HRN.
inline constexpr char BandLimitNumberFormat[] = "#,##0";
inline constexpr char BandLimitFractionFormat[] = "#,##0.00####";
} // namespace Excel

// How an export formats the cells it writes. Each export keeps its own, starting from these
// values, so one export's changes never reach another's cells.
struct ExcelCellFormat
{
    enum Flag : quint32 {
        AllBorders = 0x1,
        BorderAround = 0x2,
        Fill = 0x4,
        Bold = 0x8,
        Italic = 0x20,
        Strikethrough = 0x200,
    };

    quint32 flags = AllBorders | BorderAround;
    // COLORREF: red in the low byte.
    quint32 fillColor = 0xC8C8C8;
    double fontSize = 10.0;
    int underline = Excel::xlUnderlineStyleNone;
    // Points; the writers give it to every row they write before fitting them.
    double rowHeight = 16.0;
    quint32 fontColor = 0;
    QString fontName = QStringLiteral("Arial");
    int borderWeight = Excel::xlThin;
};

// The font of the format on every cell of the range; with Fill its fill colour; with
// BorderAround a black continuous line around the range; with AllBorders every edge of every
// cell, in the format's border weight.
void ExcelApplyCellFormat(const CExcelRange& range, const ExcelCellFormat& format);
// Only the font of the format: bold, italic, size, colour, face, underline, strikethrough.
void ExcelApplyFontFormat(const CExcelRange& range, const ExcelCellFormat& format);
// The fill of every cell of the range, whatever the format says.
void ExcelSetInteriorColor(const CExcelRange& range, quint32 colorref);
// Excel's alignment constants (xlCenter, xlTop, ...); others leave that direction as it was.
void ExcelSetRangeAlignment(const CExcelRange& range, short vertical, short horizontal);
