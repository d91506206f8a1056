#include "controls/grid/CTableCtrl.h"

#include "controls/grid/TableNotify.h"
#include "controls/grid/base_cell_table.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>

namespace CustomUICtrls {

namespace {

constexpr int kDragMarkSize = 32;
constexpr double kRowDragOpacity = 128 / 255.0;
// The hint is written right of the mark, only when a picture is high enough to hold it.
constexpr int kDragHintLeft = 34;
constexpr int kDragHintMinHeight = 32;

QImage blankMark()
{
    QImage mark(kDragMarkSize, kDragMarkSize, QImage::Format_ARGB32_Premultiplied);
    mark.fill(Qt::transparent);
    return mark;
}

// An arrow pointing at the row the drop goes to.
void drawDropArrow(QPainter& painter, const QColor& colour)
{
    QPainterPath arrow;
    arrow.moveTo(2, 10);
    arrow.lineTo(14, 10);
    arrow.lineTo(14, 4);
    arrow.lineTo(26, 16);
    arrow.lineTo(14, 28);
    arrow.lineTo(14, 22);
    arrow.lineTo(2, 22);
    arrow.closeSubpath();
    painter.fillPath(arrow, colour);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawPath(arrow);
}

QImage moveMark()
{
    QImage mark = blankMark();
    QPainter painter(&mark);
    painter.setRenderHint(QPainter::Antialiasing);
    drawDropArrow(painter, QColor(0, 120, 215));
    return mark;
}

// The arrow with a plus: the row goes between the others instead of replacing one.
QImage insertMark()
{
    QImage mark = blankMark();
    QPainter painter(&mark);
    painter.setRenderHint(QPainter::Antialiasing);
    drawDropArrow(painter, QColor(16, 160, 64));
    painter.fillRect(QRect(24, 1, 7, 3), Qt::black);
    painter.fillRect(QRect(26, -1, 3, 7), Qt::black);
    return mark;
}

// A pointer with a row under it.
QCursor dragCursor()
{
    QPixmap picture(kDragMarkSize, kDragMarkSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath pointer;
    pointer.moveTo(1, 1);
    pointer.lineTo(1, 17);
    pointer.lineTo(5, 13);
    pointer.lineTo(9, 20);
    pointer.lineTo(11, 19);
    pointer.lineTo(8, 12);
    pointer.lineTo(13, 12);
    pointer.closeSubpath();
    painter.fillPath(pointer, Qt::white);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawPath(pointer);
    painter.setBrush(QColor(255, 255, 255, 200));
    painter.drawRect(QRect(8, 22, 22, 8));
    painter.end();
    return QCursor(picture, 1, 1);
}

} // namespace

void CTableCtrl::CreateDragPictures()
{
    m_hDragCursor = dragCursor();
    m_insertMark = insertMark();
    m_moveMark = moveMark();
}

// ---- row dragging

void CTableCtrl::OnBeginDrag(const QPoint& point)
{
    if (!m_rowDragging || (m_hasColHeaders && m_activeCell.row == 0)) {
        OnEndDrag();
        return;
    }
    NMTABLECELL record =
        MakeCellRecord(TableNotify::BeginRowDrag, m_activeCell.row, m_activeCell.col, point, GetCell(m_activeCell), 0);
    if (NotifyParent(record) < 0) {
        OnEndDrag();
        return;
    }
    viewport()->setCursor(m_hDragCursor);
    if (OnBeginDragRow())
        m_mouseMode = mmRowDragging;
    else
        OnEndDrag();
}

bool CTableCtrl::OnBeginDragRow()
{
    const QRect cell = GetCellRect(m_activeCell.row, m_activeCell.col);
    if (cell.isEmpty())
        return false;
    const QRect client = ClientRect();
    const QRect strip(client.left(), cell.top(), client.width(), cell.height() + 1);
    if (!CaptureRect(strip, m_rowDragImage))
        return false;
    viewport()->grabMouse();
    return true;
}

bool CTableCtrl::CaptureRect(const QRect& rect, QImage& image)
{
    if (rect.isEmpty())
        return false;
    image = viewport()->grab(rect).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return false;
    // The row header would only repeat the mark drawn over it.
    if (m_hasRowHeaders)
        QPainter(&image).fillRect(QRect(0, 0, int(GetFixedRowHeaderWidth()), image.height()), Qt::white);
    return true;
}

void CTableCtrl::OnDragRowMove(const QPoint&, unsigned flags)
{
    if (m_rowDragImage.isNull() || !DrawRowDragImage((flags & MK_CONTROL) != 0)) {
        OnEndDrag();
        return;
    }
    const bool overHeader = m_hasColHeaders && m_hoverCell.row == 0;
    viewport()->setCursor(overHeader ? QCursor(Qt::ForbiddenCursor) : m_hDragCursor);
}

bool CTableCtrl::DrawRowDragImage(bool insertMode)
{
    if (m_rowDragImage.isNull())
        return false;
    // The table is painted again where the picture was; the paint then draws it at its new place.
    if (m_rowDragImageRect.height() > 0)
        viewport()->update(m_rowDragImageRect);
    QRect rect(0, m_lastMousePos.y(), m_rowDragImage.width(), m_rowDragImage.height());
    const QImage& mark = insertMode ? m_insertMark : m_moveMark;
    if (rect.height() < mark.height())
        rect.setHeight(mark.height() + 1);
    m_rowDragImageRect = rect;
    m_rowDragInsertMode = insertMode;
    viewport()->update(rect);
    return true;
}

void CTableCtrl::PaintRowDragImage(QPainter& painter)
{
    if (m_mouseMode != mmRowDragging || m_rowDragImageRect.isEmpty() || m_rowDragImage.isNull())
        return;
    const QPoint topLeft = m_rowDragImageRect.topLeft();
    painter.save();
    painter.setOpacity(kRowDragOpacity);
    painter.drawImage(topLeft, m_rowDragImage);
    painter.setOpacity(1.0);
    painter.drawImage(topLeft, m_rowDragInsertMode ? m_insertMark : m_moveMark);
    if (m_hasRowHeaders && m_rowDragImageRect.height() > kDragHintMinHeight) {
        painter.setFont(m_font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(kDragHintLeft, m_rowDragImageRect.top() + 2, ClientRect().width(),
                               m_rowDragImageRect.height()),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_dragHintTxt);
    }
    painter.restore();
}

bool CTableCtrl::UpdateRowDraggingModeWithKeys(const QEvent& event)
{
    if (event.type() != QEvent::KeyPress && event.type() != QEvent::KeyRelease)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    if (key.key() == Qt::Key_Control && !key.isAutoRepeat())
        return DrawRowDragImage(event.type() == QEvent::KeyPress);
    if (key.key() == Qt::Key_Escape && event.type() == QEvent::KeyPress) {
        OnEndDrag();
        return true;
    }
    return false;
}

bool CTableCtrl::OnEndDragRow(unsigned flags)
{
    const int target = m_hoverCell.row;
    const int source = m_activeCell.row;
    if (!m_rowDragging || target < 0 || target == source || (m_hasColHeaders && target == 0))
        return false;
    const bool insert = (flags & MK_CONTROL) != 0;
    NMTABLECELL record = MakeCellRecord(TableNotify::EndRowDrag, source, m_activeCell.col, {-1, -1}, nullptr, 0);
    record.targetRow = target;
    record.targetCol = m_hoverCell.col;
    record.insertMode = insert ? 1 : 0;
    if (NotifyParent(record) == 0)
        return false;
    if (insert)
        return SwapRows(source, target, true);
    if (!MoveRowFromTo(source, target, true, true))
        return false;
    m_activeCell.row = target;
    return true;
}

bool CTableCtrl::SwapRows(long a, long b, bool select)
{
    if (a < 0 || b < 0 || a >= GetRowCount() || b >= GetRowCount())
        return false;
    std::swap(m_rows[std::size_t(a)], m_rows[std::size_t(b)]);
    std::swap(m_rowHeights[std::size_t(a)], m_rowHeights[std::size_t(b)]);
    ForgetVisiblePositions();
    if (select)
        SelectCell({int(b), 0});
    return true;
}

bool CTableCtrl::MoveRowFromTo(long from, long to, bool select, bool redraw)
{
    if (from < 0 || to < 0 || from >= GetRowCount() || to >= GetRowCount())
        return false;
    if (from == to)
        return true;
    const auto rotate = [from, to](auto& values) {
        const auto first = values.begin();
        if (from < to)
            std::rotate(first + from, first + from + 1, first + to + 1);
        else
            std::rotate(first + to, first + from, first + from + 1);
    };
    rotate(m_rows);
    rotate(m_rowHeights);
    ForgetVisiblePositions();
    if (select)
        SelectCell({int(to), 0});
    if (redraw)
        viewport()->update();
    return true;
}

void CTableCtrl::OnEndDrag()
{
    if (QWidget::mouseGrabber() == viewport())
        viewport()->releaseMouse();
    if (m_mouseMode == mmRowDragging) {
        m_rowDragImageRect = {};
        viewport()->update();
    } else if (m_mouseMode == mmCellDragging) {
        m_dragRange.Clear();
        viewport()->update(m_dragRect);
        m_dragRect = {};
    }
    viewport()->unsetCursor();
    m_mouseMode = mmNone;
}

// ---- cell-content dragging

bool CTableCtrl::OnStartCellSelDragging(const CellPos& cell, const QPoint&)
{
    m_dragSourceCell = cell;
    return true;
}

void CTableCtrl::OnCellDragging(const QPoint& point)
{
    if (!ClientRect().contains(point))
        return;
    const CellPos pointer = GetCellInPt(point);
    viewport()->update(m_dragRect);
    CellPos far = pointer;
    if (m_dragDirection == dragVertical)
        far.col = m_dragSourceCell.col;
    else if (m_dragDirection == dragHorizontal)
        far.row = m_dragSourceCell.row;
    m_dragRange.Set(m_dragSourceCell, far);
    m_dragRange.Normalize();
    if (m_dragRange.IsValid())
        m_dragRect = GetCellRect(m_dragSourceCell.row, m_dragSourceCell.col).united(GetCellRect(far.row, far.col));
    else
        m_dragRect = {};
    viewport()->update(m_dragRect);
}

bool CTableCtrl::OnEndCellDragger(const CellPos&, const base_cell_range&) { return true; }

unsigned CTableCtrl::CopyCellToCellRange(const CellPos& source, base_cell_range& range)
{
    unsigned copied = 0;
    if (!range.IsValid())
        return copied;
    for (int row = range.GetMinRow(); row <= range.GetMaxRow(); ++row)
        for (int col = range.GetMinCol(); col <= range.GetMaxCol(); ++col)
            copied += CopyCellToCell(source, {row, col}) ? 1 : 0;
    return copied;
}

bool CTableCtrl::CopyCellToCell(const CellPos& source, const CellPos& target)
{
    base_cell_table* from = GetCell(source);
    base_cell_table* to = GetCell(target);
    if (source == target || !from || !to)
        return false;
    if (to->IsTxtEditable())
        to->SetText(from->GetText());
    return true;
}

void CTableCtrl::DrawCellDragging(QPainter& painter)
{
    if (m_mouseMode != mmCellDragging || !m_selCellDragging || m_activeCellNotDraggable || m_dragRect.isEmpty())
        return;
    // A dotted frame that inverts what lies under it stays visible on every cell colour.
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(m_dragRect.adjusted(0, 0, -1, -1));
    painter.restore();
}

} // namespace CustomUICtrls
