#include "reports/spreadsheets/ExcelWriters.h"

#include "reports/spreadsheets/CExcelWs.h"
#include "reports/spreadsheets/ExcelCellFormat.h"

namespace {

void putValues(const CExcelRange& written, const QStringList& values, bool across)
{
    for (qsizetype i = 0; i < values.size(); ++i) {
        const int offset = int(i) + 1;
        (across ? written.Item(1, offset) : written.Item(offset, 1)).SetValue2(values[i]);
    }
}

void setRowHeights(const CExcelRange& written, double height)
{
    for (int row = written.Area().top(); row <= written.Area().bottom(); ++row)
        written.Worksheet().SetRowHeight(row, height);
}

} // namespace

CExcelRange ExcelGetCell(const CExcelRange& cells, int row, int column)
{
    const CExcelRange cell = cells.Item(row, column);
    return cells.Range(cell, cell);
}

std::optional<CExcelRange> ExcelWriteRange(CExcelWs& sheet, const CExcelRange& range, const QStringList& values,
                                           bool autofit, bool wrap, short vertical, short horizontal,
                                           const ExcelCellFormat& format)
{
    if (values.isEmpty())
        return std::nullopt;
    const QPoint first = range.Area().topLeft();
    const CExcelRange written(sheet, QRect(first.x(), first.y(), 1, int(values.size())));
    putValues(written, values, false);
    ExcelSetRangeAlignment(written, vertical, horizontal);
    ExcelApplyCellFormat(written, format);
    setRowHeights(written, format.rowHeight);
    written.SetWrapText(wrap);
    if (autofit)
        written.AutoFit();
    return written;
}

std::optional<CExcelRange> ExcelWriteRangeAcross(CExcelWs& sheet, const CExcelRange& range,
                                                 const QStringList& values, bool autofit, bool wrap,
                                                 short vertical, short horizontal, const ExcelCellFormat& format)
{
    if (values.isEmpty())
        return std::nullopt;
    const QPoint first = range.Area().topLeft();
    const CExcelRange written(sheet, QRect(first.x(), first.y(), int(values.size()), 1));
    putValues(written, values, true);
    ExcelApplyCellFormat(written, format);
    ExcelSetRangeAlignment(written, vertical, horizontal);
    setRowHeights(written, format.rowHeight);
    written.SetWrapText(wrap);
    if (autofit)
        sheet.AutoFitRow(first.y());
    return written;
}

std::optional<CExcelRange> ExcelWriteCell(CExcelWs& sheet, int row, int column, const QStringList& values,
                                          bool autofit, bool wrap, short vertical, short horizontal,
                                          const ExcelCellFormat& format)
{
    return ExcelWriteRange(sheet, ExcelGetCell(sheet.Cells(), row, column), values, autofit, wrap, vertical,
                           horizontal, format);
}

std::optional<CExcelRange> ExcelWriteCellAcross(CExcelWs& sheet, int row, int column, const QStringList& values,
                                                bool autofit, bool wrap, short vertical, short horizontal,
                                                const ExcelCellFormat& format)
{
    return ExcelWriteRangeAcross(sheet, ExcelGetCell(sheet.Cells(), row, column), values, autofit, wrap, vertical,
                                 horizontal, format);
}
