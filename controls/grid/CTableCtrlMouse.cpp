#include "controls/grid/CTableCtrl.h"

#include "controls/grid/TableDrawing.h"
#include "controls/grid/base_cell_table.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace CustomUICtrls {

namespace {

constexpr int kDraggerSize = 8;
constexpr int kSizerWidth = 2;

unsigned modifierFlags(Qt::KeyboardModifiers modifiers)
{
    return (modifiers.testFlag(Qt::ShiftModifier) ? MK_SHIFT : 0u)
           | (modifiers.testFlag(Qt::ControlModifier) ? MK_CONTROL : 0u);
}

// The flags a mouse message carries: the buttons held after it (a released button is not) and
// Shift and Ctrl.
unsigned mouseFlags(const QMouseEvent& event)
{
    const Qt::MouseButtons buttons = event.buttons();
    return modifierFlags(event.modifiers()) | (buttons.testFlag(Qt::LeftButton) ? MK_LBUTTON : 0u)
           | (buttons.testFlag(Qt::RightButton) ? MK_RBUTTON : 0u)
           | (buttons.testFlag(Qt::MiddleButton) ? MK_MBUTTON : 0u);
}

// A release reports Ctrl and Shift in flags of its own.
unsigned releaseKeyFlags(unsigned flags)
{
    return ((flags & MK_CONTROL) ? CTableCtrl::releaseControl : 0u)
           | ((flags & MK_SHIFT) ? CTableCtrl::releaseShift : 0u);
}

// The span left of (above) a pressed border, or the hidden span right of (below) it that the user
// can bring back, with its new size after the pointer moved from down to now (never below 0);
// -1 when the press lay beyond every span.
std::pair<int, unsigned> sizedSpan(const std::vector<long>& sizes, int down, int now, int tolerance, int scroll)
{
    const long position = std::max(down - tolerance, 0) + scroll;
    long end = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        end += sizes[i];
        if (position < end) {
            const std::size_t span = i + 1 < sizes.size() && sizes[i + 1] == 0 ? i + 1 : i;
            return {int(span), unsigned(std::max(0L, sizes[span] + now - down))};
        }
    }
    return {-1, 0};
}

} // namespace

QRect CTableCtrl::DraggerRect(const QRect& cell)
{
    return QRect(RectRight(cell) - kDraggerSize, RectBottom(cell) - kDraggerSize, kDraggerSize, kDraggerSize);
}

bool CTableCtrl::IsPointOnFixedColHeaders(const QPoint& point) const
{
    if (!m_hasColHeaders || m_rows.empty() || point.x() < 0 || point.y() < 0)
        return false;
    int top = 0;
    return GetFirstVisibleRowAndYPos(top) == 0 && point.y() + GetScrollPosition().height() < m_rowHeights[0];
}

bool CTableCtrl::MouseOverColResize(const QPoint& point, const QRect& cell) const
{
    if (point.y() < cell.y() || point.y() >= cell.y() + cell.height())
        return false;
    return std::abs(point.x() - cell.x()) <= m_gripTolerance
           || std::abs(point.x() - (cell.x() + cell.width())) <= m_gripTolerance;
}

bool CTableCtrl::MouseOverRowResize(const QPoint& point, const QRect& cell, unsigned row) const
{
    if (point.x() < cell.x() || point.x() >= cell.x() + cell.width())
        return false;
    // The top border of the first row is the table's edge, not a row's.
    return std::abs(point.y() - (cell.y() + cell.height())) <= m_gripTolerance
           || (row != 0 && std::abs(point.y() - cell.y()) <= m_gripTolerance);
}

// ---- sizing

void CTableCtrl::DoColumnSizing(const QPoint& point)
{
    DrawColSizer(point, false);
    const auto [col, width] =
        sizedSpan(m_colWidths, m_buttonDownPos.x(), point.x(), m_gripTolerance, GetScrollPosition().width());
    if (col >= 0)
        SetColWidth(unsigned(col), width, true);
    viewport()->setCursor(Qt::ArrowCursor);
}

void CTableCtrl::DoRowSizing(const QPoint& point)
{
    DrawRowSizer(point, false);
    const auto [row, height] =
        sizedSpan(m_rowHeights, m_buttonDownPos.y(), point.y(), m_gripTolerance, GetScrollPosition().height());
    if (row >= 0)
        SetRowHeight(unsigned(row), height, true);
    viewport()->setCursor(Qt::ArrowCursor);
}

void CTableCtrl::DrawColSizer(const QPoint& point, bool show)
{
    viewport()->update(m_sizerLine);
    m_sizerLine = show ? QRect(point.x(), 0, kSizerWidth, ClientRect().height()) : QRect();
    viewport()->update(m_sizerLine);
}

void CTableCtrl::DrawRowSizer(const QPoint& point, bool show)
{
    viewport()->update(m_sizerLine);
    m_sizerLine = show ? QRect(0, point.y(), ClientRect().width(), kSizerWidth) : QRect();
    viewport()->update(m_sizerLine);
}

void CTableCtrl::DrawSizerLine(QPainter& painter) const
{
    if (m_sizerLine.isEmpty())
        return;
    painter.save();
    // Inverted, the line shows on every background.
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.fillRect(m_sizerLine, Qt::black);
    painter.restore();
}

void CTableCtrl::OnSetCursor()
{
    switch (m_mouseMode) {
    case mmOverRowBorder:
        viewport()->setCursor(Qt::SizeVerCursor);
        break;
    case mmOverColBorder:
        viewport()->setCursor(Qt::SizeHorCursor);
        break;
    case mmCellDragging:
    case mmOverCellDragger:
        viewport()->setCursor(Qt::CrossCursor);
        break;
    case mmRowDragging:
        // The row drag shows its own cursor.
        break;
    default:
        viewport()->setCursor(Qt::ArrowCursor);
        break;
    }
}

// ---- Qt's mouse events in the handlers' terms

void CTableCtrl::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    // The hover cell is the one under this press even when no move came before it.
    if (point != m_lastMousePos)
        OnMouseMove(modifierFlags(event->modifiers()), point);
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(mouseFlags(*event), point);
    event->accept();
}

void CTableCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    const unsigned flags = mouseFlags(*event);
    switch (event->button()) {
    case Qt::LeftButton:
        OnLButtonUp(flags, point);
        break;
    case Qt::MiddleButton:
        OnMButtonUp(flags, point);
        break;
    case Qt::RightButton:
        OnRButtonUp(flags, point);
        break;
    default:
        break;
    }
    event->accept();
}

void CTableCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonDblClk(mouseFlags(*event), event->position().toPoint());
    // Qt's default would take the double click for a second press.
    event->accept();
}

void CTableCtrl::mouseMoveEvent(QMouseEvent* event)
{
    OnMouseMove(mouseFlags(*event), event->position().toPoint());
    QAbstractScrollArea::mouseMoveEvent(event);
}

// ---- handlers

void CTableCtrl::OnLButtonDown(unsigned flags, const QPoint& point)
{
    setFocus(Qt::MouseFocusReason);
    if (IsValidCell(m_hoverCell) && m_mouseMode == mmNone) {
        if (IsValidCell(m_activeCell))
            RedrawCell(m_activeCell);
        m_activeCell = m_hoverCell;
        const QRect rect = RedrawCell(m_activeCell.row, m_activeCell.col);
        base_cell_table* cell = GetCell(m_hoverCell);
        const bool secondPress = m_hoverCell == m_prevPressCell && m_rowDragging && !(flags & MK_SHIFT);
        if (secondPress) {
            // A press on the cell pressed before edits it, or reports the click and arms a row drag.
            if (m_hasRowHeaders) {
                m_mouseMode = mmRowDragArmed;
                if (cell) {
                    const bool onPicture =
                        cell->GetImageRect(rect).contains(point) || cell->GetIconRect(rect).contains(point);
                    bool served = false;
                    if (onPicture || cell->CellProcessClickMessage()) {
                        m_mouseMode = mmNone;
                        if (StartCellEditing(cell, flags, m_activeCell, point))
                            return;
                        served = true;
                    }
                    ReportPressToParent(flags, point, served);
                }
            } else if (cell && !cell->CellProcessClickMessage()) {
                ReportPressToParent(flags, point);
            } else if (cell) {
                m_mouseMode = mmNone;
                if ((flags & MK_CONTROL) || !m_editable)
                    m_mouseMode = mmRowDragArmed;
                else if (StartCellEditing(cell, flags, m_activeCell, point))
                    return;
            }
        } else {
            m_mouseMode = mmNone;
            if (m_selMode == selMultiRows)
                DoHandleMultipleSelection(m_hoverCell, m_activeCell, flags);
            else if (m_dragOnFirstClick && m_rowDragging)
                m_mouseMode = mmRowDragArmed;
        }
    }
    switch (m_mouseMode) {
    case mmOverRowBorder:
        m_mouseMode = mmRowSizing;
        break;
    case mmOverColBorder:
        m_mouseMode = mmColSizing;
        break;
    case mmOverCellDragger:
        OnStartCellSelDragging(m_hoverCell, point);
        m_mouseMode = mmCellDragging;
        break;
    default:
        break;
    }
    m_lastMousePos = point;
    m_buttonDownPos = point;
    m_prevPressCell = m_hoverCell;
}

void CTableCtrl::ReportPressToParent(unsigned flags, const QPoint& point, bool cellServed)
{
    const bool headerCell = (m_hasColHeaders && m_hoverCell.row == 0) || (m_hasRowHeaders && m_hoverCell.col == 0);
    long answer = 0;
    if (cellServed && !headerCell) {
        // The cell has had this press: handing it over again would bring back the picture menu or
        // the editor the user has just dismissed.
        NMTABLECELL record = MakeCellRecord(TableNotify::CellClick, m_hoverCell.row, m_hoverCell.col, point,
                                            GetCell(m_hoverCell), flags);
        answer = NotifyParent(record);
    } else {
        answer = SendMessageForCell(flags, unsigned(m_hoverCell.row), unsigned(m_hoverCell.col), point,
                                    TableNotify::CellClick);
    }
    m_mouseMode = answer < 0 ? mmNone : mmRowDragArmed;
}

void CTableCtrl::OnLButtonUp(unsigned flags, const QPoint& point)
{
    switch (m_mouseMode) {
    case mmNone: {
        const CellPos cell = GetCellInPt(point);
        if ((m_editOnFirstClick || cell == m_prevReleaseCell) && parentWidget() && IsValidCell(m_activeCell)
            && m_activeCell == cell)
            SendMessageForCell(releaseKeyFlags(flags), unsigned(cell.row), unsigned(cell.col), point,
                               TableNotify::CellClick);
        m_prevReleaseCell = cell;
        break;
    }
    case mmRowSizing:
        DoRowSizing(point);
        m_mouseMode = mmNone;
        break;
    case mmColSizing:
        DoColumnSizing(point);
        m_mouseMode = mmNone;
        break;
    case mmRowDragArmed:
        OnEndDrag();
        break;
    case mmRowDragging:
        if (m_rowDragging)
            OnEndDragRow(flags);
        OnEndDrag();
        break;
    case mmCellDragging:
        if (OnEndCellDragger(m_dragSourceCell, m_dragRange))
            CopyCellToCellRange(m_dragSourceCell, m_dragRange);
        OnEndDrag();
        break;
    default:
        break;
    }
    OnSetCursor();
}

void CTableCtrl::OnMouseMove(unsigned flags, const QPoint& point)
{
    const CellPos cell = GetCellInPt(point);
    if (m_floatingHeaderDrawn) {
        m_floatingHeaderDrawn = false;
        m_mouseOverScrollBars = false;
        viewport()->update();
    }
    if (m_mouseMode == mmRowDragging && m_rowDragging) {
        OnDragRowMove(point, flags);
    } else if (m_mouseMode == mmCellDragging) {
        if (cell.row >= 0) {
            // Keeps the row beyond the one under the pointer in view while the range grows.
            EnsureRowVisible(unsigned(m_dragSourceCell.row > cell.row ? std::max(cell.row - 1, 0) : cell.row));
            OnCellDragging(point);
        }
    } else if (IsValidCell(cell)) {
        if (m_trackingToolTip)
            TrackToolTip(point);
        if (cell != m_hoverCell) {
            if (base_cell_table* previous = GetCell(m_hoverCell))
                previous->OnMouseLeave(flags, point, this);
        } else if (base_cell_table* current = GetCell(cell)) {
            current->OnMouseEnter(flags, point, this);
        }
        if (!OnSizingCell()) {
            const QRect rect = RedrawCell(cell.row, cell.col);
            const bool onDragger = m_selCellDragging && !m_activeCellNotDraggable && IsActiveCell(cell.row, cell.col)
                                   && DraggerRect(rect).contains(point) && !(m_hasColHeaders && cell.row == 0);
            if (onDragger)
                m_mouseMode = mmOverCellDragger;
            else if (MouseOverRowResize(point, rect, unsigned(cell.row)))
                m_mouseMode = mmOverRowBorder;
            else if (MouseOverColResize(point, rect))
                m_mouseMode = mmOverColBorder;
            else if (m_mouseMode != mmRowDragArmed)
                m_mouseMode = mmNone;
            OnSetCursor();
        }
        if (flags & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) {
            if (m_mouseMode == mmRowSizing)
                DrawRowSizer(point, true);
            else if (m_mouseMode == mmColSizing)
                DrawColSizer(point, true);
            else if (m_mouseMode == mmRowDragArmed && m_rowDragging)
                OnBeginDrag(point);
        }
    }
    m_hoverCell = cell;
    m_lastMousePos = point;
}

void CTableCtrl::OnLButtonDblClk(unsigned flags, const QPoint& point)
{
    switch (m_mouseMode) {
    case mmOverRowBorder:
        ExpandRowInPoint(point);
        break;
    case mmOverColBorder:
        ExpandColInPoint(point);
        break;
    case mmNone:
        if (IsValidCell(m_activeCell) && IsPointOverEditableCells(point)) {
            NMTABLECELL record = MakeCellRecord(TableNotify::DblClick, m_activeCell.row, m_activeCell.col, point,
                                                GetCell(m_activeCell), flags);
            if (NotifyParent(record) != 0)
                InvalidateCellRect(m_activeCell.row, m_activeCell.col);
        }
        break;
    default:
        break;
    }
}

void CTableCtrl::OnMButtonUp(unsigned flags, const QPoint& point)
{
    if (m_mouseMode != mmNone)
        return;
    const CellPos cell = GetCellInPt(point);
    if (parentWidget() && IsValidCell(cell) && IsPointOverEditableCells(point))
        SendMessageForCell(releaseKeyFlags(flags), unsigned(cell.row), unsigned(cell.col), point,
                           TableNotify::MiddleButtonUp);
}

void CTableCtrl::OnRButtonUp(unsigned flags, const QPoint& point)
{
    if (m_mouseMode == mmRowDragging) {
        QCursor::setPos(viewport()->mapToGlobal(m_buttonDownPos));
        OnEndDrag();
        return;
    }
    if (IsPointOnFixedColHeaders(point)) {
        OnDoFixedColumHeadersRightClick(point);
        return;
    }
    if (!IsInPlaceEditActive() && m_mouseMode == mmNone)
        OnDoContextMenu(flags, point);
}

} // namespace CustomUICtrls
