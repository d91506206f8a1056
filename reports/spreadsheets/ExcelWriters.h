#pragma once

#include "reports/spreadsheets/CExcelRange.h"

#include <QString>
#include <QStringList>

#include <optional>

class CExcelWs;
struct ExcelCellFormat;

// The one cell (row, column) of the worksheet's cells, both from 1.
CExcelRange ExcelGetCell(const CExcelRange& cells, int row, int column);

// Writes the values down one column from the range's first cell: aligned, in the format,
// every row at the format's row height and wrapped or not; with autofit the written columns
// are then fitted to their texts. Without values nothing is written. Answers the written range.
std::optional<CExcelRange> ExcelWriteRange(CExcelWs& sheet, const CExcelRange& range, const QStringList& values,
                                           bool autofit, bool wrap, short vertical, short horizontal,
                                           const ExcelCellFormat& format);
// The same along one row to the right; autofit fits the written row to its texts.
std::optional<CExcelRange> ExcelWriteRangeAcross(CExcelWs& sheet, const CExcelRange& range,
                                                 const QStringList& values, bool autofit, bool wrap,
                                                 short vertical, short horizontal, const ExcelCellFormat& format);
// ExcelWriteRange and ExcelWriteRangeAcross from the cell (row, column).
std::optional<CExcelRange> ExcelWriteCell(CExcelWs& sheet, int row, int column, const QStringList& values,
                                          bool autofit, bool wrap, short vertical, short horizontal,
                                          const ExcelCellFormat& format);
std::optional<CExcelRange> ExcelWriteCellAcross(CExcelWs& sheet, int row, int column, const QStringList& values,
                                                bool autofit, bool wrap, short vertical, short horizontal,
                                                const ExcelCellFormat& format);
