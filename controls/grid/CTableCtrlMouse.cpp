#include "controls/grid/CTableCtrl.h"

#include "controls/grid/TableDrawing.h"
#include "controls/grid/base_cell_table.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace CustomUICtrls {

namespace {

constexpr int kDraggerSize = 8;
constexpr int kSizerWidth = 2;

// The index whose span holds the position, -1 beyond all of them.
int spanAt(const std::vector<long>& sizes, long position)
{
    long start = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        start += sizes[i];
        if (position < start)
            return int(i);
    }
    return -1;
}

// The new size of a span whose border moved by delta; never below 0.
unsigned sizedBy(long size, long delta) { return unsigned(std::max(0L, size + delta)); }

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
    const int x = std::max(m_buttonDownPos.x() - m_gripTolerance, 0) + GetScrollPosition().width();
    int col = spanAt(m_colWidths, x);
    if (col >= 0) {
        // A hidden column right of the border is the one the user can bring back.
        if (col + 1 < GetColCount() && m_colWidths[std::size_t(col) + 1] == 0)
            ++col;
        SetColWidth(unsigned(col), sizedBy(m_colWidths[std::size_t(col)], point.x() - m_buttonDownPos.x()), true);
    }
    viewport()->setCursor(Qt::ArrowCursor);
}

void CTableCtrl::DoRowSizing(const QPoint& point)
{
    DrawRowSizer(point, false);
    const int y = std::max(m_buttonDownPos.y() - m_gripTolerance, 0) + GetScrollPosition().height();
    int row = spanAt(m_rowHeights, y);
    if (row >= 0) {
        if (row + 1 < GetRowCount() && m_rowHeights[std::size_t(row) + 1] == 0)
            ++row;
        SetRowHeight(unsigned(row), sizedBy(m_rowHeights[std::size_t(row)], point.y() - m_buttonDownPos.y()), true);
    }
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

} // namespace CustomUICtrls
