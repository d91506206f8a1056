#include "controls/IResizeControl.h"

#include <QMouseEvent>
#include <QWidget>
#include <cstdlib>

namespace {

// Rectangles here end past their last pixel, as the edges the mouse grips lie.
struct ResizeEdges
{
    explicit ResizeEdges(const QRect& rect)
        : left(rect.x())
        , top(rect.y())
        , right(rect.x() + rect.width())
        , bottom(rect.y() + rect.height())
    {
    }
    int left, top, right, bottom;
};

bool isNearEdge(int a, int b)
{
    return std::abs(a - b) < IResizeControl::BorderThickness;
}

// Which edges of one dimension a drag moves.
struct ResizeAxisDrag
{
    bool nearEdgeMoves; // the left or top one
    bool farEdgeMoves;  // the right or bottom one
    bool otherAxisMoves;
};

// Sizes one dimension for the mouse at point; false when it is not dragged or its new size
// is out of range. A corner keeps the old size of a dimension out of range, while a lone
// edge reports its size all the same, to be ignored by the caller.
bool dragResizeAxis(const ResizeAxisDrag& drag, int point, int nearEdge, int farEdge, int minimum, int maximum, int& position,
              int& size)
{
    if (!drag.nearEdgeMoves && !drag.farEdgeMoves)
        return false;
    const int newSize = drag.nearEdgeMoves ? farEdge - point : point - nearEdge;
    const bool fits = minimum <= newSize && newSize <= maximum;
    if (fits || !drag.otherAxisMoves)
        size = newSize;
    if (fits && drag.nearEdgeMoves)
        position = point;
    return fits;
}

} // namespace

IResizeControl::IResizeControl(bool topResizable, bool leftResizable, bool bottomResizable, bool rightResizable,
                               int minWidth, int maxWidth, int minHeight, int maxHeight, bool notifyParent)
    : m_topResizable(topResizable)
    , m_leftResizable(leftResizable)
    , m_bottomResizable(bottomResizable)
    , m_rightResizable(rightResizable)
    , m_notifyParent(notifyParent)
    , m_minWidth(minWidth)
    , m_maxWidth(maxWidth)
    , m_minHeight(minHeight)
    , m_maxHeight(maxHeight)
{
}

int IResizeControl::HitTest(const QPoint& point, const QRect& rect) const
{
    const ResizeEdges edges(rect);
    const bool nearLeft = isNearEdge(point.x(), edges.left);
    const bool nearRight = isNearEdge(point.x(), edges.right);
    const bool nearTop = isNearEdge(point.y(), edges.top);
    const bool nearBottom = isNearEdge(point.y(), edges.bottom);
    if (!nearLeft && !nearRight) {
        if (nearTop)
            return m_topResizable ? HitTop : HitNone;
        return nearBottom && m_bottomResizable ? HitBottom : HitNone;
    }
    if (nearRight && !nearLeft) {
        if (nearTop)
            return m_topResizable && m_rightResizable ? HitTopRight : HitNone;
        if (nearBottom)
            return m_bottomResizable && m_rightResizable ? HitBottomRight : HitNone;
        return m_rightResizable ? HitRight : HitNone;
    }
    if (nearTop)
        return m_topResizable && m_leftResizable ? HitTopLeft : HitNone;
    if (nearBottom)
        return m_bottomResizable && m_leftResizable ? HitBottomLeft : HitNone;
    return m_leftResizable ? HitLeft : HitNone;
}

void IResizeControl::CalcResize(const QPoint& point, const QRect& rect, int& x, int& y, int& width, int& height,
                                bool& changed) const
{
    const ResizeEdges edges(rect);
    const bool topMoves = m_hitCode == HitTop || m_hitCode == HitTopLeft || m_hitCode == HitTopRight;
    const bool bottomMoves = m_hitCode == HitBottom || m_hitCode == HitBottomLeft || m_hitCode == HitBottomRight;
    const bool leftMoves = m_hitCode == HitLeft || m_hitCode == HitTopLeft || m_hitCode == HitBottomLeft;
    const bool rightMoves = m_hitCode == HitRight || m_hitCode == HitTopRight || m_hitCode == HitBottomRight;
    x = rect.x();
    y = rect.y();
    width = rect.width();
    height = rect.height();
    const bool widthFits = dragResizeAxis({leftMoves, rightMoves, topMoves || bottomMoves}, point.x(), edges.left,
                                    edges.right, m_minWidth, m_maxWidth, x, width);
    const bool heightFits = dragResizeAxis({topMoves, bottomMoves, leftMoves || rightMoves}, point.y(), edges.top,
                                     edges.bottom, m_minHeight, m_maxHeight, y, height);
    changed = widthFits || heightFits;
}

Qt::CursorShape IResizeControl::CursorForHit(int hitCode)
{
    switch (hitCode) {
    case HitTop:
    case HitBottom:
        return Qt::SizeVerCursor;
    case HitTopLeft:
    case HitBottomRight:
        return Qt::SizeFDiagCursor;
    case HitLeft:
    case HitRight:
        return Qt::SizeHorCursor;
    case HitBottomLeft:
    case HitTopRight:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::ArrowCursor;
    }
}

bool IResizeControl::isOverBorder(const QPoint& point, const QRect& rect) const
{
    const ResizeEdges edges(rect);
    return isNearEdge(point.x(), edges.left) || isNearEdge(point.x(), edges.right) || isNearEdge(point.y(), edges.top)
        || isNearEdge(point.y(), edges.bottom);
}

void IResizeControl::showCursor(QWidget& control, const QPoint& point)
{
    if (!isOverBorder(point, control.rect())) {
        control.setCursor(Qt::ArrowCursor);
        return;
    }
    // A border that cannot be dragged leaves the cursor as it is.
    m_hitCode = HitTest(point, control.rect());
    if (m_hitCode != HitNone)
        control.setCursor(CursorForHit(m_hitCode));
}

bool IResizeControl::dragTo(QWidget& control, const QPoint& point)
{
    int x = 0, y = 0, width = 0, height = 0;
    bool changed = false;
    CalcResize(control.mapToParent(point), control.geometry(), x, y, width, height, changed);
    if (changed) {
        control.setGeometry(x, y, width, height);
        if (m_notifyParent)
            OnControlResized();
    }
    return true;
}

bool IResizeControl::ResizeEvent(QWidget& control, QEvent* event)
{
    const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
    if (!mouse)
        return false;
    const QPoint point = mouse->position().toPoint();
    switch (event->type()) {
    case QEvent::MouseMove:
        if (m_resizing)
            return dragTo(control, point);
        showCursor(control, point);
        return false;
    case QEvent::MouseButtonPress:
        // Inside a Qt widget the border zone is also the content, so only a grip starts a drag.
        if (mouse->button() != Qt::LeftButton || !isOverBorder(point, control.rect()))
            return false;
        m_hitCode = HitTest(point, control.rect());
        m_resizing = m_hitCode != HitNone;
        return m_resizing;
    case QEvent::MouseButtonRelease:
        if (!m_resizing || mouse->button() != Qt::LeftButton)
            return false;
        m_resizing = false;
        return true;
    default:
        return false;
    }
}
