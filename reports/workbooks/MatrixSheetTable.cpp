#include "reports/workbooks/MatrixSheetTable.h"

#include "services/IAppInterface.h"
#include "reports/spreadsheets/XlsWorksheet.h"

#include <utility>

namespace LayoutMatrixSpace {

MatrixSheetTable::MatrixSheetTable(XlsWorksheet& sheet, int row0, int col0, std::vector<Column> columns,
                                   const QString& title, const XlsFormat* headerFormat)
    : m_sheet(sheet), m_row0(row0), m_col0(col0), m_columns(std::move(columns))
{
    const int lastColumn = m_col0 + int(m_columns.size()) - 1;
    m_sheet.Label(m_row0, m_col0, title, headerFormat);
    m_sheet.Merge(m_row0, m_col0, m_row0, lastColumn);
    for (int index = 0; index < int(m_columns.size()); ++index) {
        const Column& column = m_columns[size_t(index)];
        m_sheet.Label(m_row0 + 1, m_col0 + index, HeaderText(column.key, column.english), headerFormat);
        if (column.width > 0)
            m_sheet.SetColumnWidth(m_col0 + index, column.width);
    }
}

int MatrixSheetTable::AddRow(const QStringList& texts)
{
    const int row = FirstDataRow() + m_rows++;
    for (int index = 0; index < int(m_columns.size()); ++index)
        m_sheet.Label(row, m_col0 + index, texts.value(index), m_columns[size_t(index)].format);
    return row;
}

int MatrixSheetTable::AddRow(const QStringList& texts, const std::map<int, int>& colours, int elementType,
                             int colouredColumn)
{
    const int row = AddRow(texts);
    const XlsCell coloured = m_sheet.Cell(row, m_col0 + colouredColumn);
    coloured.SetFillStyle(Xls::FillSolid);
    coloured.SetFillColor(PaletteIndexOf(colours, elementType));
    return row;
}

QString MatrixSheetTable::HeaderText(const char* key, const char* english)
{
    return IAppInterface::TextOf(QStringLiteral("RODEDEZAV_UI"), QString::fromLatin1(key),
                                 QString::fromLatin1(english));
}

int MatrixSheetTable::PaletteIndexOf(const std::map<int, int>& colours, int elementType)
{
    const auto found = colours.find(elementType);
    return found == colours.end() ? Xls::ColorWhite : (found->second & 0xFF);
}

} // namespace LayoutMatrixSpace
