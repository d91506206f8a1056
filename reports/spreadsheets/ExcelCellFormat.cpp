#include "reports/spreadsheets/ExcelCellFormat.h"

#include "reports/spreadsheets/CExcelWs.h"

namespace {

bool isVerticalAlignment(short value)
{
    return value == Excel::xlCenter || value == Excel::xlTop || value == Excel::xlBottom;
}

bool isHorizontalAlignment(short value)
{
    return value == Excel::xlCenter || value == Excel::xlLeft || value == Excel::xlRight || value == Excel::xlGeneral;
}

void applyFont(ExcelCellStyle& style, const ExcelCellFormat& format)
{
    style.bold = (format.flags & ExcelCellFormat::Bold) != 0;
    style.italic = (format.flags & ExcelCellFormat::Italic) != 0;
    style.fontSize = format.fontSize;
    style.fontColor = format.fontColor;
    style.fontName = format.fontName;
    style.underline = format.underline != Excel::xlUnderlineStyleNone;
    style.strikethrough = (format.flags & ExcelCellFormat::Strikethrough) != 0;
}

} // namespace

void ExcelApplyFontFormat(const CExcelRange& range, const ExcelCellFormat& format)
{
    range.ForEachCell([&format](ExcelCellStyle& style) { applyFont(style, format); });
}

void ExcelSetInteriorColor(const CExcelRange& range, quint32 colorref)
{
    range.ForEachCell([colorref](ExcelCellStyle& style) { style.fill = colorref; });
}

void ExcelApplyCellFormat(const CExcelRange& range, const ExcelCellFormat& format)
{
    // One pass over the range: the exports format every cell they write so.
    const QRect& area = range.Area();
    range.Worksheet().ForEachCellIn(area, [&format, &area](int row, int column, ExcelCell& cell) {
        ExcelCellStyle& style = cell.style;
        applyFont(style, format);
        if (format.flags & ExcelCellFormat::Fill)
            style.fill = format.fillColor;
        if (format.flags & ExcelCellFormat::AllBorders)
            style.borders.fill(format.borderWeight);
        if (format.flags & ExcelCellFormat::BorderAround)
            style.FrameEdges(area, row, column, format.borderWeight);
    });
}

void ExcelSetRangeAlignment(const CExcelRange& range, short vertical, short horizontal)
{
    range.ForEachCell([vertical, horizontal](ExcelCellStyle& style) {
        if (isVerticalAlignment(vertical))
            style.vertical = vertical;
        if (isHorizontalAlignment(horizontal))
            style.horizontal = horizontal;
    });
}
