#pragma once

#include <QString>
#include <QtGlobal>

#include <map>
#include <utility>

// One cell of a worksheet as the workbook file holds it.
struct XlsxCell
{
    // The shared or inline string, or the number as written; empty for a blank cell.
    QString text;
    // The cell's index into the workbook's cell formats; 0 for the default format.
    int style = 0;
};

// The cells of a sheet by (row, column), both from 0; an empty cell is absent.
using XlsxCells = std::map<std::pair<quint32, quint32>, XlsxCell>;

// Reads the cells of sheet number sheet (from 1) of an .xlsx workbook, unpacked with minizip
// and parsed with RapidXML. Fails the calling test, giving no cells, when the workbook
// cannot be read.
XlsxCells readXlsxSheet(const QString& path, int sheet = 1);
