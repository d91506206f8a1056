#include "controls/grid/CTableCtrl.h"

#include "controls/grid/base_cell_table.h"

#include <algorithm>

namespace CustomUICtrls {

QRect CTableCtrl::SelectCell(const CellPos& cell)
{
    if (IsValidCell(m_activeCell)) {
        RedrawCell(m_activeCell);
        // An invalid address must not lose the selection the user has.
        if (!IsValidCell(cell))
            return {};
    }
    m_activeCell = cell;
    return IsValidCell(cell) ? RedrawCell(cell.row, cell.col) : QRect();
}

bool CTableCtrl::SelectRow(unsigned row, bool redraw)
{
    if (long(row) == m_activeCell.row)
        return false;
    InvalidateRow(m_activeCell.row);
    if (m_activeCell.col < 0)
        m_activeCell.col = GetColCount() - 1;
    if (long(row) >= GetRowCount())
        return false;
    m_activeCell.row = int(row);
    if (redraw)
        InvalidateRow(long(row));
    return true;
}

void CTableCtrl::InvertSelection(bool redraw)
{
    if (m_selMode != selMultiRows)
        return;
    for (int row = GetFixedRowCount(); row < GetRowCount(); ++row)
        if (!DeleteRowFromMultipleSelectionSet(quint32(row)))
            AddRowToMultipleSelectionSet(quint32(row));
    if (redraw)
        viewport()->update();
}

void CTableCtrl::SelectAllRows(bool redraw)
{
    if (m_selMode != selMultiRows)
        return;
    ClearMultipleSelectionSet();
    for (int row = GetFixedRowCount(); row < GetRowCount(); ++row)
        AddRowToMultipleSelectionSet(quint32(row));
    if (redraw)
        viewport()->update();
}

long CTableCtrl::GetFirstSelectedRow() const
{
    if (m_selMode == selMultiRows && !m_selectedRows.empty())
        return long(*m_selectedRows.begin());
    return m_activeCell.row;
}

long CTableCtrl::GetSelectedRow() const { return IsValidCell(m_activeCell) ? m_activeCell.row : -1; }

base_cell_table* CTableCtrl::GetSelectedCell() const { return GetCell(m_activeCell); }

unsigned CTableCtrl::GetSelectedRowsCount() const
{
    if (m_selMode == selMultiRows && !m_selectedRows.empty())
        return unsigned(m_selectedRows.size());
    return IsValidCell(m_activeCell) ? 1 : 0;
}

std::vector<quint32> CTableCtrl::GetSelectedRows(bool descending) const
{
    std::vector<quint32> rows;
    if (m_selMode == selMultiRows && !m_selectedRows.empty()) {
        rows.assign(m_selectedRows.begin(), m_selectedRows.end());
        if (descending)
            std::reverse(rows.begin(), rows.end());
    } else if (IsValidCell(m_activeCell)) {
        rows.push_back(quint32(m_activeCell.row));
    }
    return rows;
}

} // namespace CustomUICtrls
