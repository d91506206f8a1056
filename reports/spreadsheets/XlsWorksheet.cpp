#include "reports/spreadsheets/XlsWorksheet.h"

#include "reports/spreadsheets/CExcelWs.h"
#include "reports/spreadsheets/ExcelCellFormat.h"
#include "reports/spreadsheets/XlsWorkbook.h"

#include <algorithm>

void XlsWorksheet::ApplyBorder(ExcelCellStyle& style, Xls::BorderSide side, Xls::BorderStyle line)
{
    const auto edge = size_t(side);
    switch (line) {
    case Xls::BorderThin:
        style.borders[edge] = Excel::xlThin;
        break;
    case Xls::BorderMedium:
        style.borders[edge] = Excel::xlMedium;
        break;
    case Xls::BorderDashed:
        style.borders[edge] = Excel::xlThin;
        break;
    default:
        style.borders[edge] = 0;
        break;
    }
    style.dashed[edge] = line == Xls::BorderDashed;
}

QString XlsWorksheet::Name() const
{
    return m_model->Name();
}

ExcelCellStyle& XlsWorksheet::styleAt(int row, int column)
{
    return m_model->Cell(row + 1, column + 1).style;
}

void XlsWorksheet::showFill(int row, int column)
{
    const Fill& fill = fillAt(row, column);
    auto& shown = styleAt(row, column).fill;
    if (fill.pattern == Xls::FillSolid)
        shown = m_workbook->ColorRef(fill.colorIndex);
    else
        shown.reset();
}

XlsCell XlsWorksheet::Label(int row, int column, const QString& text, const XlsFormat* format)
{
    m_model->Cell(row + 1, column + 1).SetText(text);
    XlsCell handle(*this, row, column);
    handle.SetFormat(format);
    return handle;
}

XlsCell XlsWorksheet::Number(int row, int column, double value, const QString& text, const XlsFormat* format)
{
    const XlsCell handle = Label(row, column, text, format);
    m_model->Cell(row + 1, column + 1).SetNumber(value, text);
    return handle;
}

XlsCell XlsWorksheet::Blank(int row, int column, const XlsFormat* format)
{
    return Label(row, column, QString(), format);
}

QString XlsWorksheet::Text(int row, int column) const
{
    const auto& cells = m_model->CellsByPosition();
    const auto found = cells.find({row + 1, column + 1});
    return found == cells.end() ? QString() : found->second.text;
}

void XlsWorksheet::Merge(int row1, int column1, int row2, int column2)
{
    const int top = std::min(row1, row2), bottom = std::max(row1, row2);
    const int left = std::min(column1, column2), right = std::max(column1, column2);
    m_model->Merge(QRect(QPoint(left + 1, top + 1), QPoint(right + 1, bottom + 1)));
}

void XlsWorksheet::SetColumnWidth(int column, int width)
{
    m_model->SetColumnWidth(column + 1, width / 256.0);
}

void XlsWorksheet::SetRowHeight(int row, int height)
{
    m_model->SetRowHeight(row + 1, height / 20.0);
}

void XlsWorksheet::FitToText(int columns, int rows, double maxWidth)
{
    for (int column = 1; column <= columns; ++column)
        m_model->AutoFitColumn(column);
    for (int column = 1; column <= columns; ++column)
        if (const std::optional<double> width = m_model->ColumnWidth(column); width && *width > maxWidth)
            m_model->SetColumnWidth(column, maxWidth);
    for (int row = 1; row <= rows; ++row)
        m_model->AutoFitRow(row);
}

void XlsWorksheet::InsertPicture(int row, int column, QByteArray png)
{
    m_model->InsertPicture(row + 1, column + 1, std::move(png));
}

void XlsCell::SetFormat(const XlsFormat* format) const
{
    m_sheet->styleAt(m_row, m_column) = m_sheet->Workbook().StyleOf(format);
    XlsWorksheet::Fill& fill = m_sheet->fillAt(m_row, m_column);
    fill = format ? XlsWorksheet::Fill{format->fillPattern, format->fillColorIndex} : XlsWorksheet::Fill{};
}

void XlsCell::SetBorder(Xls::BorderSide side, Xls::BorderStyle style) const
{
    XlsWorksheet::ApplyBorder(m_sheet->styleAt(m_row, m_column), side, style);
}

void XlsCell::SetFillStyle(Xls::FillPattern pattern) const
{
    m_sheet->fillAt(m_row, m_column).pattern = pattern;
    m_sheet->showFill(m_row, m_column);
}

void XlsCell::SetFillColor(int colorIndex) const
{
    m_sheet->fillAt(m_row, m_column).colorIndex = colorIndex;
    m_sheet->showFill(m_row, m_column);
}

void XlsCell::SetFontColor(int colorIndex) const
{
    m_sheet->styleAt(m_row, m_column).fontColor = m_sheet->Workbook().ColorRef(colorIndex);
}

void XlsCell::SetFontHeight(int height) const
{
    m_sheet->styleAt(m_row, m_column).fontSize = height / 20.0;
}

void XlsCell::SetHorizontal(Xls::HAlign alignment) const
{
    XlsFormat format;
    format.horizontal = alignment;
    m_sheet->styleAt(m_row, m_column).horizontal = m_sheet->Workbook().StyleOf(&format).horizontal;
}

void XlsCell::SetVertical(Xls::VAlign alignment) const
{
    XlsFormat format;
    format.vertical = alignment;
    m_sheet->styleAt(m_row, m_column).vertical = m_sheet->Workbook().StyleOf(&format).vertical;
}

void XlsCell::SetWrap(bool wrap) const
{
    m_sheet->styleAt(m_row, m_column).wrap = wrap;
}

void XlsCell::SetRotation(int degrees) const
{
    m_sheet->styleAt(m_row, m_column).orientation = degrees;
}

void XlsCell::SetNumberFormat(Xls::NumberFormat format) const
{
    XlsFormat numbers;
    numbers.numberFormat = format;
    m_sheet->styleAt(m_row, m_column).numberFormat = m_sheet->Workbook().StyleOf(&numbers).numberFormat;
}

XlsRange::XlsRange(XlsWorksheet& sheet, int row1, int column1, int row2, int column2)
    : m_sheet(&sheet), m_row1(std::min(row1, row2)), m_column1(std::min(column1, column2)),
      m_row2(std::max(row1, row2)), m_column2(std::max(column1, column2))
{
}

template<typename F>
void XlsRange::forEachCell(F f) const
{
    for (int row = m_row1; row <= m_row2; ++row) {
        for (int column = m_column1; column <= m_column2; ++column)
            f(m_sheet->Cell(row, column));
    }
}

void XlsRange::SetBorder(Xls::BorderSide side, Xls::BorderStyle style) const
{
    forEachCell([&](const XlsCell& cell) { cell.SetBorder(side, style); });
}

void XlsRange::SetFillStyle(Xls::FillPattern pattern) const
{
    forEachCell([&](const XlsCell& cell) { cell.SetFillStyle(pattern); });
}

void XlsRange::SetFillColor(int colorIndex) const
{
    forEachCell([&](const XlsCell& cell) { cell.SetFillColor(colorIndex); });
}

void XlsRange::SetFontColor(int colorIndex) const
{
    forEachCell([&](const XlsCell& cell) { cell.SetFontColor(colorIndex); });
}

void XlsRange::SetHorizontal(Xls::HAlign alignment) const
{
    forEachCell([&](const XlsCell& cell) { cell.SetHorizontal(alignment); });
}

void XlsRange::SetVertical(Xls::VAlign alignment) const
{
    forEachCell([&](const XlsCell& cell) { cell.SetVertical(alignment); });
}

void XlsRange::SetWrap(bool wrap) const
{
    forEachCell([&](const XlsCell& cell) { cell.SetWrap(wrap); });
}

void XlsRange::SetRotation(int degrees) const
{
    forEachCell([&](const XlsCell& cell) { cell.SetRotation(degrees); });
}
