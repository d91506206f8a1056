#pragma once

#include "reports/spreadsheets/CExcelWs.h"

#include <QString>
#include <QStringList>

// What a worksheet of the spreadsheet model shows, for tests to compare row by row.
namespace WorksheetTexts {

// The text of the cell (row, column), empty for a cell never written.
inline QString Cell(const CExcelWs& sheet, int row, int column)
{
    const auto found = sheet.CellsByPosition().find({row, column});
    return found == sheet.CellsByPosition().end() ? QString() : found->second.text;
}

// The texts of one row from the first to the last column, both included.
inline QStringList Row(const CExcelWs& sheet, int row, int firstColumn, int lastColumn)
{
    QStringList texts;
    for (int column = firstColumn; column <= lastColumn; ++column)
        texts << Cell(sheet, row, column);
    return texts;
}

// The texts of one column from the first to the last row, both included.
inline QStringList Column(const CExcelWs& sheet, int column, int firstRow, int lastRow)
{
    QStringList texts;
    for (int row = firstRow; row <= lastRow; ++row)
        texts << Cell(sheet, row, column);
    return texts;
}

} // namespace WorksheetTexts
