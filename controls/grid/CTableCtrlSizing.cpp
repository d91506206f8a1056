#include "controls/grid/CTableCtrl.h"

#include "controls/CScrollSupport.h"
#include "controls/grid/base_cell_table.h"
#include "platform/CImageList.h"
#include "platform/CWaitCursor.h"

#include <QScrollBar>
#include <algorithm>

namespace CustomUICtrls {

namespace {

// Rows and cells are invalidated a little deeper: the active cell's frame casts a shadow.
constexpr int kShadowReach = 7;

} // namespace

// ---- sizing to contents

unsigned CTableCtrl::GetMaxColHeight(unsigned row) const
{
    if (row >= m_rows.size() || !m_rows[row])
        return 0;
    long tallest = 0;
    const CellRow& cells = *m_rows[row];
    for (std::size_t col = 0; col < cells.size(); ++col)
        if (cells[col])
            tallest = std::max(tallest, cells[col]->MeasureContentsHeight(&m_font, QRect(0, 0, int(m_colWidths[col]), 0)));
    return unsigned(tallest);
}

unsigned CTableCtrl::GetMaxRowWidth(unsigned col) const
{
    if (col >= m_colWidths.size())
        return 0;
    long widest = 0;
    const QRect measure(0, 0, int(m_colWidths[col]), 0);
    for (const std::unique_ptr<CellRow>& cells : m_rows)
        if (cells && col < cells->size() && (*cells)[col])
            widest = std::max(widest, (*cells)[col]->MeasureCellWidth(&m_font, measure));
    return unsigned(widest);
}

bool CTableCtrl::AutoSizeColWidth(unsigned col, bool redraw)
{
    return SetColWidth(col, GetMaxRowWidth(col), redraw);
}

void CTableCtrl::AutoSizeAllColsWidth(bool redraw)
{
    for (unsigned col = 0; col < m_colWidths.size(); ++col)
        m_colWidths[col] = GetMaxRowWidth(col);
    ForgetVisiblePositions();
    SetDisplaySize(GetAllColumnsWidth(), GetDisplaySize().height());
    if (redraw)
        viewport()->update();
}

bool CTableCtrl::AutoSizeRowHeight(unsigned row)
{
    if (row >= m_rows.size())
        return false;
    if (m_hasRowHeaders && m_pImageList && m_pImageList->GetImageCount() > 1)
        if (base_cell_table* header = GetCell(row, 0))
            header->SetImgIndx(HeaderImageIndex);
    return SetRowHeight(row, GetMaxColHeight(row), true);
}

void CTableCtrl::AutoSizeAllRowsHeight(bool redraw, unsigned minHeight, bool resetHeaderImages)
{
    const CWaitCursor wait;
    const bool headerImages = resetHeaderImages && m_hasRowHeaders && m_pImageList && m_pImageList->GetImageCount() > 1;
    long change = 0;
    for (unsigned row = m_hasRowHeaders && !resetHeaderImages ? 1 : 0; row < m_rows.size(); ++row) {
        if (!m_rows[row])
            continue;
        if (headerImages && row != 0)
            if (base_cell_table* header = GetCell(row, 0))
                header->SetImgIndx(HeaderImageIndex);
        long height = long(GetMaxColHeight(row));
        if (minHeight != 0xFFFFFFFF)
            height = std::max(height, long(minHeight));
        change += height - m_rowHeights[row];
        m_rowHeights[row] = height;
    }
    ForgetVisiblePositions();
    GrowDisplayHeight(change);
    if (redraw)
        viewport()->update();
}

bool CTableCtrl::AutoFitColumnns(bool redraw, const std::vector<float>& percents, float divisor)
{
    if (percents.size() != m_colWidths.size() || divisor == 0)
        return false;
    const unsigned base = unsigned(std::max(0L, long(ClientRect().width() / divisor)));
    for (std::size_t col = 0; col < m_colWidths.size(); ++col)
        m_colWidths[col] = long(base * percents[col] / 100);
    ForgetVisiblePositions();
    SetDisplaySize(GetAllColumnsWidth(), GetDisplaySize().height());
    if (redraw)
        viewport()->update();
    return true;
}

void CTableCtrl::ExpandLastColumnToFit()
{
    if (m_colWidths.empty())
        return;
    const long spare = ClientRect().width() - GetAllColumnsWidth();
    if (spare > 0)
        SetColWidth(unsigned(m_colWidths.size() - 1), unsigned(m_colWidths.back() + spare), true);
}

namespace {

// The measuring rectangle of a cell: as wide as its column, no height.
QRect measureRect(long width) { return QRect(0, 0, int(width), 0); }

} // namespace

bool CTableCtrl::ExpandColInPoint(const QPoint& point)
{
    const CellPos cell = GetCellInPt(point);
    if (!IsValidCell(cell))
        return false;
    for (const int col : {cell.col, cell.col - 1}) {
        if (col < 0 || m_colWidths[std::size_t(col)] != 0)
            continue;
        base_cell_table* target = GetCell(unsigned(cell.row), unsigned(col));
        if (!target)
            return false;
        return SetColWidth(unsigned(col), unsigned(target->MeasureCellWidth(&m_font, measureRect(0))), true);
    }
    return false;
}

bool CTableCtrl::ExpandRowInPoint(const QPoint& point)
{
    const CellPos cell = GetCellInPt(point);
    if (!IsValidCell(cell))
        return false;
    for (const int row : {cell.row, cell.row - 1}) {
        if (row < 0 || m_rowHeights[std::size_t(row)] != 0)
            continue;
        base_cell_table* target = GetCell(unsigned(row), unsigned(cell.col));
        if (!target)
            return false;
        return SetRowHeight(unsigned(row),
                            unsigned(target->MeasureContentsHeight(&m_font, measureRect(m_colWidths[std::size_t(cell.col)]))), true);
    }
    return false;
}

// ---- scrolling and visibility

bool CTableCtrl::IsRowVisible(unsigned row) const
{
    if (row >= m_rows.size())
        return false;
    const long firstTop = GetRowYPos(m_firstVisibleRow);
    const long top = GetRowYPos(long(row));
    return top >= firstTop && top < firstTop + ClientRect().height();
}

bool CTableCtrl::EnsureRowVisible(unsigned row)
{
    if (row >= m_rows.size())
        return false;
    if (IsRowVisible(row))
        return true;
    long target = GetRowYPos(long(row));
    const long reference = m_activeCell.row >= 0 && m_activeCell.row < GetRowCount() ? m_activeCell.row : m_firstVisibleRow;
    if (long(row) > reference)
        target += m_rowHeights[row] - ClientRect().height();
    m_scroll->ScrollToVerticalPosition(int(std::max(0L, target)));
    viewport()->update();
    return true;
}

bool CTableCtrl::ScrollToTop()
{
    if (GetScrollPosition().height() == 0)
        return false;
    m_scroll->ScrollToVerticalPosition(0);
    return true;
}

bool CTableCtrl::ScrollToBottom()
{
    const long position = GetDisplaySize().height() - ClientRect().height();
    if (position < 1)
        return false;
    m_scroll->ScrollToVerticalPosition(int(position));
    return true;
}

bool CTableCtrl::ScrollVPosition(long delta)
{
    const long position = GetScrollPosition().height() + delta;
    if (position > GetDisplaySize().height())
        return false;
    m_scroll->ScrollToVerticalPosition(int(std::max(0L, position)));
    return true;
}

bool CTableCtrl::CanScrollUp() const { return GetScrollPosition().height() > 0; }

long CTableCtrl::GetYScrollPos() const
{
    const long position = GetScrollPosition().height();
    return m_hasColHeaders && !m_rows.empty() ? position + m_rowHeights[0] : position;
}

// ---- invalidation

QRect CTableCtrl::RedrawCell(long row, long col)
{
    const QRect rect = GetCellRect(row, col);
    if (rect.isEmpty())
        return rect;
    if (m_selMode == selSingleCell)
        viewport()->update(rect.adjusted(-kShadowReach, -kShadowReach, kShadowReach, kShadowReach));
    else
        viewport()->update(QRect(0, rect.y(), ClientRect().width(), rect.height() + kShadowReach));
    return rect;
}

void CTableCtrl::InvalidateCellRect(long row, long col)
{
    const QRect rect = GetCellRect(row, col);
    if (!rect.isEmpty())
        viewport()->update(rect);
}

bool CTableCtrl::InvalidateRow(long row)
{
    if (row < 0 || row >= GetRowCount() || m_colWidths.empty())
        return false;
    const QRect rect = GetCellRect(row, 0);
    viewport()->update(QRect(0, rect.y(), ClientRect().width(), rect.height() + kShadowReach));
    return true;
}

void CTableCtrl::RedrawColumn(long col)
{
    const QRect header = GetCellRect(0, col);
    if (header.isNull())
        return;
    viewport()->update(QRect(header.x(), header.y(), header.width(), ClientRect().height() - header.y()));
}

} // namespace CustomUICtrls
