#include "controls/grid/CTableCtrl.h"

#include "controls/grid/base_cell_table.h"

#include <QKeyEvent>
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

bool CTableCtrl::DoHandleMultipleSelection(CellPos hoverCell, CellPos activeCell, unsigned mouseFlags)
{
    const auto toggleActiveRow = [this, &activeCell] {
        if (activeCell.row < 0)
            return;
        if (!DeleteRowFromMultipleSelectionSet(quint32(activeCell.row)))
            AddRowToMultipleSelectionSet(quint32(activeCell.row));
        InvalidateRow(activeCell.row);
    };
    if (mouseFlags & MK_SHIFT) {
        if (!IsValidCell(hoverCell) || m_selectedRows.empty()) {
            toggleActiveRow();
            return true;
        }
        const long first = long(*m_selectedRows.begin());
        const long last = long(*m_selectedRows.rbegin());
        UnSelectAll(true);
        long from = 0;
        long to = -1;
        if (activeCell.row > last) {
            from = last;
            to = activeCell.row;
        } else if (activeCell.row < first) {
            from = activeCell.row;
            to = first;
        }
        for (long row = from; row <= to; ++row) {
            AddRowToMultipleSelectionSet(quint32(row));
            InvalidateRow(row);
        }
        return true;
    }
    if (mouseFlags & MK_CONTROL) {
        toggleActiveRow();
        return true;
    }
    return false;
}

namespace {

// Tab walks the cells row by row; the other movement keys move along one axis.
CellPos movedCell(int key, const CellPos& from, int rowCount, int colCount, bool headerRow)
{
    switch (key) {
    case Qt::Key_Tab:
        if (from.col + 1 < colCount)
            return {from.row, from.col + 1};
        return from.row + 1 < rowCount ? CellPos{from.row + 1, 0} : from;
    case Qt::Key_Left:
        return {from.row, from.col - 1};
    case Qt::Key_Right:
        return {from.row, from.col + 1};
    case Qt::Key_Up:
        return {from.row - 1, from.col};
    case Qt::Key_Down:
        return {from.row + 1, from.col};
    case Qt::Key_Home:
        return {headerRow ? 1 : 0, from.col};
    case Qt::Key_End:
        return {rowCount - 1, from.col};
    default:
        return from;
    }
}

bool isMovementKey(int key)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

} // namespace

bool CTableCtrl::HandleUserKeypress(int key, Qt::KeyboardModifiers modifiers)
{
    base_cell_table* active = GetCell(m_activeCell);
    if (active && active->IsEditing())
        return false;
    if (isMovementKey(key)) {
        const CellPos next = movedCell(key, m_activeCell, GetRowCount(), GetColCount(), m_hasColHeaders);
        if (!IsValidCell(next) || next == m_activeCell || (m_hasColHeaders && next.row == 0))
            return false;
        EnsureRowVisible(unsigned(next.row));
        SelectCell(next);
        return true;
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return HandleEditKey();
    case Qt::Key_Escape:
        OnEndDrag();
        return true;
    case Qt::Key_Delete:
        return HandleDeleteKey();
    case Qt::Key_C:
        return modifiers.testFlag(Qt::ControlModifier) && OnCopyCellTextToClipboard(m_activeCell);
    case Qt::Key_V:
        return modifiers.testFlag(Qt::ControlModifier) && OnPasteClipboardData(m_activeCell);
    default:
        return false;
    }
}

bool CTableCtrl::HandleEditKey()
{
    if (!IsValidCell(m_activeCell))
        return false;
    // A cell cut by the client's edge is edited from its visible part, which a click would hit.
    const QRect visible = GetCellRect(m_activeCell.row, m_activeCell.col).intersected(ClientRect());
    if (visible.isEmpty())
        return true;
    if (StartCellEditing(GetCell(m_activeCell), 0, m_activeCell, visible.center()))
        InvalidateCellRect(m_activeCell.row, m_activeCell.col);
    return true;
}

bool CTableCtrl::HandleDeleteKey()
{
    // A table the user may not edit keeps its cells and rows whatever the mode.
    if (!m_editable || !m_hasColHeaders || m_activeCell.row < 1)
        return false;
    const CellPos cell = m_activeCell;
    if (m_selMode == selSingleCell) {
        if (!m_hasRowHeaders || cell.col < 1)
            return false;
        if (OnDeleteCell(unsigned(cell.row), unsigned(cell.col), GetCell(cell)))
            DeleteCell(unsigned(cell.row), unsigned(cell.col));
        return true;
    }
    if (OnDeleteRow(unsigned(cell.row), GetCell(cell))) {
        DeleteRow(quint32(cell.row), true);
        if (m_activeCell.row >= GetRowCount())
            m_activeCell.row = std::max(0, m_activeCell.row - 1);
    }
    return true;
}

void CTableCtrl::keyPressEvent(QKeyEvent* event)
{
    if (m_mouseMode == mmRowDragging && m_rowDragging) {
        // Ctrl and Escape steer the row drag; the keys do nothing else meanwhile.
        UpdateRowDraggingModeWithKeys(*event);
        event->accept();
        return;
    }
    if (HandleUserKeypress(event->key(), event->modifiers())) {
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
    // Unhandled keys would reach the dialog, which moves the focus on Tab.
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        event->accept();
}

void CTableCtrl::keyReleaseEvent(QKeyEvent* event)
{
    if (m_mouseMode == mmRowDragging && m_rowDragging)
        UpdateRowDraggingModeWithKeys(*event);
    QAbstractScrollArea::keyReleaseEvent(event);
}

} // namespace CustomUICtrls
