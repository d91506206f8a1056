#include "reports/spreadsheets/CExcelRange.h"

#include "reports/spreadsheets/CExcelWs.h"

CExcelRange CExcelRange::Item(int row, int column) const
{
    return {*m_sheet, QRect(m_area.left() + column - 1, m_area.top() + row - 1, 1, 1)};
}

CExcelRange CExcelRange::Range(const CExcelRange& cell1, const CExcelRange& cell2) const
{
    return {*m_sheet, cell1.m_area.united(cell2.m_area)};
}

CExcelRange CExcelRange::EntireColumn() const
{
    return {*m_sheet, QRect(m_area.left(), 1, m_area.width(), CExcelWs::MaxRows)};
}

void CExcelRange::ForEachCell(const std::function<void(ExcelCellStyle&)>& f) const
{
    m_sheet->ForEachCellIn(m_area, [&f](int, int, ExcelCell& cell) { f(cell.style); });
}

void CExcelRange::SetValue2(const QString& text) const
{
    // As in the spreadsheet program, a merged area keeps the text in its top left cell only.
    m_sheet->ForEachCellIn(m_area, [this, &text](int row, int column, ExcelCell& cell) {
        if (!m_sheet->IsHiddenByMerge(row, column))
            cell.SetText(text);
    });
}

void CExcelRange::SetNumber(double value, const QString& shown) const
{
    m_sheet->ForEachCellIn(m_area, [this, value, &shown](int row, int column, ExcelCell& cell) {
        if (!m_sheet->IsHiddenByMerge(row, column))
            cell.SetNumber(value, shown);
    });
}

bool CExcelRange::HoldsNumber() const
{
    const auto& cells = m_sheet->CellsByPosition();
    const auto found = cells.find({m_area.top(), m_area.left()});
    return found != cells.end() && found->second.number.has_value();
}

void CExcelRange::SetNumberFormat(const QString& code) const
{
    ForEachCell([&code](ExcelCellStyle& style) { style.numberFormat = code; });
}

void CExcelRange::SetWrapText(bool wrap) const
{
    ForEachCell([wrap](ExcelCellStyle& style) { style.wrap = wrap; });
}

void CExcelRange::SetOrientation(int degrees) const
{
    ForEachCell([degrees](ExcelCellStyle& style) { style.orientation = degrees; });
}

void CExcelRange::SetColumnWidth(double width) const
{
    for (int column = m_area.left(); column <= m_area.right(); ++column)
        m_sheet->SetColumnWidth(column, width);
}

void CExcelRange::AutoFit() const
{
    for (int column = m_area.left(); column <= m_area.right(); ++column)
        m_sheet->AutoFitColumn(column);
}

void CExcelRange::Merge() const
{
    m_sheet->Merge(m_area);
}

void CExcelRange::BorderAround(int weight) const
{
    // Only the outline's cells: a frame around a whole sheet's block need not walk its inside.
    const auto frame = [this, weight](const QRect& edge) {
        m_sheet->ForEachCellIn(edge, [this, weight](int row, int column, ExcelCell& cell) {
            cell.style.FrameEdges(m_area, row, column, weight);
        });
    };
    frame(QRect(m_area.left(), m_area.top(), m_area.width(), 1));
    if (m_area.height() > 1)
        frame(QRect(m_area.left(), m_area.bottom(), m_area.width(), 1));
    if (m_area.height() > 2) {
        const QRect left(m_area.left(), m_area.top() + 1, 1, m_area.height() - 2);
        frame(left);
        if (m_area.width() > 1)
            frame(left.translated(m_area.width() - 1, 0));
    }
}

CExcelRange ExcelGetRange(const CExcelRange& cells, int row1, int column1, int row2, int column2)
{
    return cells.Range(cells.Item(row1, column1), cells.Item(row2, column2));
}
