#include "layoutui/CLayoutBase.h"

#include "controls/CKeyState.h"
#include "controls/CMyRectTracker.h"

namespace LayoutMatrixUI {

QENTAR_IMPLEMENT_DYNAMIC(CLayoutBase, CObject)

CLayoutBase::CLayoutBase(QWidget* parent) : CDocumentDrawingView(parent) {}

int CLayoutBase::GetToolTipLabelText(const QPoint&, QString&, QString&) const
{
    return 0;
}

QTransform CLayoutBase::DocumentTransform() const
{
    // A view without its scroll sizes has no drawing to place yet: its pixels are the units.
    return GetMapMode() == MapNone ? QTransform() : DrawingTransform();
}

QPoint CLayoutBase::DocToClient(const QPoint& point) const
{
    return DocumentTransform().map(point);
}

QRect CLayoutBase::DocToClient(const QRect& rect) const
{
    const QPoint topLeft = DocToClient(rect.topLeft());
    const QPoint bottomRight = DocToClient(QPoint(CMyRectTracker::Right(rect), CMyRectTracker::Bottom(rect)));
    return CMyRectTracker::EdgeRect(topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y());
}

QPoint CLayoutBase::ClientToDoc(const QPoint& point) const
{
    return DocumentTransform().inverted().map(QPointF(point)).toPoint();
}

QRect CLayoutBase::ClientToDoc(const QRect& rect) const
{
    const QPoint topLeft = ClientToDoc(rect.topLeft());
    const QPoint bottomRight = ClientToDoc(QPoint(CMyRectTracker::Right(rect), CMyRectTracker::Bottom(rect)));
    return CMyRectTracker::EdgeRect(topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y());
}

bool CLayoutBase::IsLeftShiftPressed() const
{
    return CKeyState::IsDown(Qt::Key_Shift);
}

QCursor CLayoutBase::GetDuplicateCursor() const
{
    const QCursor* cursor = QZoomView::GetDuplicateCursor();
    return cursor ? *cursor : QCursor(Qt::DragCopyCursor);
}

QCursor CLayoutBase::GetDragClosedCursor() const
{
    const QCursor* cursor = QZoomView::GetDragClosedCursor();
    return cursor ? *cursor : QCursor(Qt::ClosedHandCursor);
}

} // namespace LayoutMatrixUI
