#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

class XlsWorksheet;
struct XlsFormat;

namespace LayoutMatrixSpace {

// A plain list table of the matrix workbook: a title merged over all its columns, a header
// row below it, then one row per record, each column with its own width and cell format.
class MatrixSheetTable
{
public:
    struct Column
    {
        // The header's key among the matrix workbook's texts, and its English text.
        const char* key = nullptr;
        const char* english = nullptr;
        // In 1/256 of a character.
        int width = 0;
        const XlsFormat* format = nullptr;
    };

    // Writes the title at (row0, col0) and the headers below it, all in the header format.
    MatrixSheetTable(XlsWorksheet& sheet, int row0, int col0, std::vector<Column> columns, const QString& title,
                     const XlsFormat* headerFormat);

    // The next row, each text in its column's format (texts beyond the columns are left
    // out); the row's index.
    int AddRow(const QStringList& texts);
    // As AddRow, the cell of the coloured column filled with the colour the map gives the
    // element type.
    int AddRow(const QStringList& texts, const std::map<int, int>& colours, int elementType, int colouredColumn = 0);
    int RowCount() const { return m_rows; }
    int FirstDataRow() const { return m_row0 + 2; }

    // The text of a header key of the matrix workbook's texts, the English one without it.
    static QString HeaderText(const char* key, const char* english);
    // The palette index the map gives the element type (its low byte), white when it has none.
    static int PaletteIndexOf(const std::map<int, int>& colours, int elementType);

private:
    XlsWorksheet& m_sheet;
    int m_row0;
    int m_col0;
    std::vector<Column> m_columns;
    int m_rows = 0;
};

} // namespace LayoutMatrixSpace
