#include "controls/grid/CTableCtrl.h"
#include "controls/grid/base_cell_table.h"
#include "platform/CsvTable.h"
#include "serialization/WinUtils.h"

#include <algorithm>

namespace CustomUICtrls {

namespace {

bool textBefore(const base_cell_table* a, const base_cell_table* b, int sign)
{
    return a && b && sign * a->GetText().compare(b->GetText(), Qt::CaseSensitive) < 0;
}

bool numberBefore(const base_cell_table* a, const base_cell_table* b, int sign)
{
    if (!a)
        return false;
    if (!b)
        return true;
    const qint64 left = qint32(a->GetItemData());
    const qint64 right = qint32(b->GetItemData());
    return sign * (left - right) < 0;
}

} // namespace

bool CTableCtrl::SortRowsUsingCellData(unsigned col, const CellCompare& compare)
{
    if (col >= unsigned(GetColCount()) || !compare)
        return false;
    struct Entry
    {
        base_cell_table* cell;
        std::size_t row;
    };
    std::vector<Entry> sorted;
    std::vector<std::size_t> without;
    for (std::size_t row = std::size_t(GetFixedRowCount()); row < m_rows.size(); ++row) {
        const CellRow* cells = m_rows[row].get();
        base_cell_table* cell = cells && col < cells->size() ? (*cells)[col].get() : nullptr;
        // A comparison that cannot order a missing cell would leave the order undefined.
        if (cell)
            sorted.push_back({cell, row});
        else
            without.push_back(row);
    }
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&compare](const Entry& a, const Entry& b) { return compare(a.cell, b.cell); });

    std::vector<std::unique_ptr<CellRow>> rows;
    std::vector<long> heights;
    rows.reserve(m_rows.size());
    heights.reserve(m_rowHeights.size());
    const auto take = [&](std::size_t row) {
        rows.push_back(std::move(m_rows[row]));
        heights.push_back(m_rowHeights[row]);
    };
    for (std::size_t row = 0; row < std::size_t(GetFixedRowCount()); ++row)
        take(row);
    for (const Entry& entry : sorted)
        take(entry.row);
    for (const std::size_t row : without)
        take(row);
    m_rows = std::move(rows);
    m_rowHeights = std::move(heights);

    if (m_selMode == selMultiRows)
        m_selectedRows.clear();
    ForgetVisiblePositions();
    if (isVisible())
        viewport()->update();
    return false;
}

bool CTableCtrl::SortAscByCellText(base_cell_table* a, base_cell_table* b) { return textBefore(a, b, 1); }

bool CTableCtrl::SortDescByCellText(base_cell_table* a, base_cell_table* b) { return textBefore(a, b, -1); }

bool CTableCtrl::SortAscByItemDataAsLongNumber(base_cell_table* a, base_cell_table* b)
{
    return numberBefore(a, b, 1);
}

bool CTableCtrl::SortDescByItemDataAsLongNumber(base_cell_table* a, base_cell_table* b)
{
    return numberBefore(a, b, -1);
}

bool CTableCtrl::SaveToCSV(const QString& path, const QString& separator, const CsvFormatter& formatter)
{
    if (path.isEmpty() || separator.isNull())
        return false;
    CsvTable table(separator);
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        const CellRow* cells = m_rows[row].get();
        if (!cells)
            continue;
        for (std::size_t col = 0; col < cells->size(); ++col) {
            const base_cell_table* cell = (*cells)[col].get();
            QString field;
            if (!formatter || !formatter(quint32(row), quint32(col), cell, field))
                field = cell ? cell->GetText() : QString();
            table.AddField(field);
        }
        table.EndRow();
    }
    return table.Save(path);
}

bool CTableCtrl::FindByCellText(long& row, long col, const QString& text, bool matchCase, bool wholeText, bool down)
{
    const long step = down ? 1 : -1;
    for (;; row += step) {
        if (row < GetFixedRowCount() || row >= GetRowCount()) {
            row += step;
            return false;
        }
        // Rows without a cell in the column are passed over: a gap does not end the search.
        const CellRow* cells = m_rows[std::size_t(row)].get();
        if (!cells || col < 0 || std::size_t(col) >= cells->size() || !(*cells)[std::size_t(col)])
            continue;
        if (TextMatches((*cells)[std::size_t(col)]->GetText(), text, matchCase, wholeText))
            return true;
    }
}

QSize CTableCtrl::FindTextInCells(const QString& text, const QSize& start) const
{
    const QSize none(-1, -1);
    if (start.width() < 0 || start.height() < 0)
        return none;
    for (int row = std::max(start.width(), GetFixedRowCount()); row < GetRowCount(); ++row) {
        const CellRow* cells = m_rows[std::size_t(row)].get();
        if (!cells)
            continue;
        for (int col = start.height(); col < int(cells->size()); ++col) {
            const base_cell_table* cell = (*cells)[std::size_t(col)].get();
            if (cell && cell->GetText().contains(text, Qt::CaseInsensitive))
                return QSize(row, col);
        }
    }
    return none;
}

} // namespace CustomUICtrls
