#include "reports/spreadsheets/CExcelWs.h"

#include "reports/spreadsheets/CellTextMeasurer.h"
#include "reports/spreadsheets/ExcelWorkbook.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The spreadsheet program's widest column, in characters.
constexpr double MaxColumnWidth = 255.0;
// Its default font's digit and the padding it adds to every column, in pixels.
constexpr int DigitPixels = 7;
constexpr int ColumnPaddingPixels = 5;
// Space kept above and below the lines of an auto-fitted row, in points.
constexpr double RowMarginPoints = 1.5;

// Widths are counted in characters of a 10-point font; a text line turned on its side takes
// about two of them, and every cell a character of margin.
double textWidth(const ExcelCell& cell)
{
    const double scale = cell.style.fontSize / 10.0;
    // Counted in place: every cell of a fitted column passes here.
    qsizetype lines = 1;
    qsizetype longest = 0;
    qsizetype current = 0;
    for (const QChar c : cell.text) {
        if (c == QLatin1Char('\n')) {
            ++lines;
            longest = std::max(longest, current);
            current = 0;
        } else {
            ++current;
        }
    }
    longest = std::max(longest, current);
    if (cell.style.orientation != 0)
        return double(lines) * 2.0 * scale;
    return double(longest) * scale + 1.0;
}

// The points the cell's text takes in a column that many pixels wide; none without a font. The
// measurer measures at 10 points.
std::optional<double> textHeight(const CellTextMeasurer& measurer, const ExcelCell& cell, int columnPixels)
{
    const double scale = cell.style.fontSize / 10.0;
    // Text turned on its side stands as tall as its longest line is wide.
    if (cell.style.orientation != 0) {
        const std::optional<QSize> size = measurer.TextSize(cell.style.fontName, cell.text);
        if (!size)
            return std::nullopt;
        return size->width() * scale * CExcelWs::PointsPerPixel + RowMarginPoints;
    }
    const std::optional<QSize> line = measurer.TextSize(cell.style.fontName, QStringLiteral("Text"));
    if (!line)
        return std::nullopt;
    int lines = 1;
    if (cell.style.wrap) {
        lines = 0;
        for (const QString& text : cell.text.split(QLatin1Char('\n'))) {
            const std::optional<QSize> size = measurer.TextSize(cell.style.fontName, text);
            if (!size)
                return std::nullopt;
            const double width = size->width() * scale;
            lines += std::max(1, int(std::ceil(width / std::max(columnPixels, 1))));
        }
    }
    return lines * line->height() * scale * CExcelWs::PointsPerPixel + RowMarginPoints;
}

} // namespace

int ExcelColumnPixels(double characters)
{
    // Narrow columns give up the padding in proportion.
    if (characters < 1.0)
        return int(characters * (DigitPixels + ColumnPaddingPixels) + 0.5);
    return int(characters * DigitPixels + 0.5) + ColumnPaddingPixels;
}

double ExcelColumnPoints(double characters)
{
    return ExcelColumnPixels(characters) * CExcelWs::PointsPerPixel;
}

bool CExcelWs::SetName(const QString& name)
{
    if (!ExcelSheets::IsValidName(name) || !m_sheets->IsNameFree(name, this))
        return false;
    const QString oldName = std::exchange(m_name, name);
    m_sheets->renamed(*this, oldName);
    return true;
}

CExcelRange CExcelWs::Cells()
{
    return {*this, QRect(1, 1, MaxColumns, MaxRows)};
}

std::vector<QRect> CExcelWs::mergedAreasIn(const QRect& area) const
{
    std::vector<QRect> found;
    for (int row = area.top(); row <= area.bottom(); ++row) {
        for (auto it = m_mergedAt.lower_bound({row, area.left()});
             it != m_mergedAt.end() && it->first.first == row && it->first.second <= area.right(); ++it) {
            if (std::find(found.begin(), found.end(), it->second) == found.end())
                found.push_back(it->second);
        }
    }
    return found;
}

void CExcelWs::Merge(const QRect& area)
{
    // Only the cells of the areas are looked at: a sheet holds far more cells and merged
    // areas than one area touches.
    QRect merged = area;
    std::vector<QRect> touched;
    for (bool grown = true; grown;) {
        touched = mergedAreasIn(merged);
        const QRect before = merged;
        for (const QRect& other : touched)
            merged = merged.united(other);
        grown = merged != before;
    }
    // The spreadsheet program leaves a single cell as it is.
    if (merged.width() == 1 && merged.height() == 1)
        return;
    for (const QRect& other : touched)
        m_merged.erase(std::find(m_merged.begin(), m_merged.end(), other));
    m_merged.push_back(merged);
    for (int row = merged.top(); row <= merged.bottom(); ++row) {
        for (int column = merged.left(); column <= merged.right(); ++column)
            m_mergedAt[{row, column}] = merged;
        for (auto it = m_cells.lower_bound({row, merged.left()});
             it != m_cells.end() && it->first.first == row && it->first.second <= merged.right(); ++it) {
            if (row != merged.top() || it->first.second != merged.left())
                it->second.SetText(QString());
        }
    }
}

bool CExcelWs::IsHiddenByMerge(int row, int column) const
{
    const auto found = m_mergedAt.find({row, column});
    return found != m_mergedAt.end() && found->second.topLeft() != QPoint(column, row);
}

std::optional<double> CExcelWs::ColumnWidth(int column) const
{
    fitPendingColumns();
    const auto found = m_widths.find(column);
    return found == m_widths.end() ? std::nullopt : std::optional<double>(found->second);
}

bool CExcelWs::isMerged(int row, int column) const
{
    return m_mergedAt.count({row, column}) != 0;
}

void CExcelWs::fitPendingColumns() const
{
    if (m_pendingFits.empty())
        return;
    std::map<int, double> widest;
    for (const auto& [position, cell] : m_cells) {
        const auto [row, column] = position;
        if (m_pendingFits.count(column) && !cell.text.isEmpty() && !isMerged(row, column))
            widest[column] = std::max(widest[column], textWidth(cell));
    }
    m_pendingFits.clear();
    for (const auto& [column, width] : widest)
        m_widths[column] = std::min(width, MaxColumnWidth);
}

double CExcelWs::ColumnWidthPoints(int column) const
{
    return ExcelColumnPoints(ColumnWidth(column).value_or(DefaultColumnWidth));
}

double CExcelWs::RowHeight(int row) const
{
    const auto found = m_heights.find(row);
    return found == m_heights.end() ? DefaultRowHeight : found->second;
}

void CExcelWs::AutoFitRow(int row)
{
    const CellTextMeasurer& measurer = CellTextMeasurer::Installed();
    double tallest = 0.0;
    for (auto it = m_cells.lower_bound({row, 1}); it != m_cells.end() && it->first.first == row; ++it) {
        const int column = it->first.second;
        if (it->second.text.isEmpty() || isMerged(row, column))
            continue;
        const int columnPixels = ExcelColumnPixels(ColumnWidth(column).value_or(DefaultColumnWidth));
        tallest = std::max(tallest, textHeight(measurer, it->second, columnPixels).value_or(0.0));
    }
    if (tallest > 0.0)
        m_heights[row] = tallest;
}
