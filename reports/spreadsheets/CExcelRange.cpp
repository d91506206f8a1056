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

void CExcelRange::forEachPosition(const std::function<void(int, int)>& f) const
{
    for (int row = m_area.top(); row <= m_area.bottom(); ++row) {
        for (int column = m_area.left(); column <= m_area.right(); ++column)
            f(row, column);
    }
}

void CExcelRange::ForEachCell(const std::function<void(ExcelCellStyle&)>& f) const
{
    forEachPosition([this, &f](int row, int column) { f(m_sheet->Cell(row, column).style); });
}

void CExcelRange::SetValue2(const QString& text) const
{
    // As in the spreadsheet program, a merged area keeps the text in its top left cell only.
    forEachPosition([this, &text](int row, int column) {
        if (!m_sheet->IsHiddenByMerge(row, column))
            m_sheet->Cell(row, column).SetText(text);
    });
}

void CExcelRange::SetNumber(double value, const QString& shown) const
{
    forEachPosition([this, value, &shown](int row, int column) {
        if (!m_sheet->IsHiddenByMerge(row, column))
            m_sheet->Cell(row, column).SetNumber(value, shown);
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
    forEachPosition([this, weight](int row, int column) {
        auto& borders = m_sheet->Cell(row, column).style.borders;
        if (row == m_area.top())
            borders[ExcelCellStyle::Top] = weight;
        if (row == m_area.bottom())
            borders[ExcelCellStyle::Bottom] = weight;
        if (column == m_area.left())
            borders[ExcelCellStyle::Left] = weight;
        if (column == m_area.right())
            borders[ExcelCellStyle::Right] = weight;
    });
}

CExcelRange ExcelGetRange(const CExcelRange& cells, int row1, int column1, int row2, int column2)
{
    return cells.Range(cells.Item(row1, column1), cells.Item(row2, column2));
}
