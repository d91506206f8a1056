#include "controls/QSelectTracker.h"

#include "controls/CKeyState.h"

#include <QPainter>

#include <cstdlib>

namespace {

QPoint edgeCentre(const QRect& r)
{
    return {(r.left() + r.right()) / 2, (r.top() + r.bottom()) / 2};
}

int withSignOf(int magnitude, int sign)
{
    return sign < 0 ? -magnitude : magnitude;
}

} // namespace

QPoint QSelectTracker::Constrain(const QPoint& p, const QPoint& r, bool horizontalAndVertical)
{
    const int dx = p.x() - r.x();
    const int dy = p.y() - r.y();
    if (horizontalAndVertical) {
        if (std::abs(dx) > 2 * std::abs(dy))
            return {p.x(), r.y()};
        if (std::abs(dy) > 2 * std::abs(dx))
            return {r.x(), p.y()};
    }
    if (std::abs(dx) <= std::abs(dy))
        return {p.x(), r.y() + withSignOf(std::abs(dx), dy)};
    return {r.x() + withSignOf(std::abs(dy), dx), p.y()};
}

int QSelectTracker::OnBeginTrack(int flags, const QPoint& point)
{
    m_rect.setCoords(point.x(), point.y(), point.x(), point.y());
    m_lastMouse = point;
    return QTracker::OnBeginTrack(flags, point);
}

int QSelectTracker::OnMouseMessage(QEvent::Type type, Qt::MouseButton button, int flags, const QPoint& mouse)
{
    QPoint point = mouse;
    if (CKeyState::IsDown(Qt::Key_Space)) {
        if (flags & ShiftKey)
            point = Constrain(point, GetStartPoint(), true);
        m_rect.translate(point - m_lastMouse);
    } else {
        if (flags & ShiftKey)
            point = Constrain(point, edgeCentre(m_rect), false);
        if (flags & AltKey) {
            const QPoint centre = edgeCentre(m_rect);
            m_rect.setLeft(2 * centre.x() - point.x());
            m_rect.setTop(2 * centre.y() - point.y());
        }
        m_rect.setRight(point.x());
        m_rect.setBottom(point.y());
    }
    m_lastMouse = point;
    return QTracker::OnMouseMessage(type, button, flags, point);
}

int QSelectTracker::OnEndTrack(int result)
{
    if (result <= 0)
        m_rect = QRect();
    return result;
}

void QSelectTracker::DrawFeedback(QPainter* painter, int)
{
    QPen outline(Qt::black, 0, Qt::DotLine);
    outline.setCosmetic(true);
    painter->setPen(outline);
    painter->setBrush(Qt::NoBrush);
    const QPointF topLeft(m_rect.left(), m_rect.top());
    const QPointF bottomRight(m_rect.right(), m_rect.bottom());
    painter->drawRect(QRectF(topLeft, bottomRight));
    const int width = std::abs(m_rect.right() - m_rect.left());
    const int height = std::abs(m_rect.bottom() - m_rect.top());
    if (m_nCrossSize == 0 || width <= 2 * m_nCrossSize || height <= 2 * m_nCrossSize)
        return;
    QPen cross(m_crossColor, 0);
    cross.setCosmetic(true);
    painter->setPen(cross);
    const QPoint c = edgeCentre(m_rect);
    painter->drawLine(c.x() - m_nCrossSize, c.y(), c.x() + m_nCrossSize, c.y());
    painter->drawLine(c.x(), c.y() - m_nCrossSize, c.x(), c.y() + m_nCrossSize);
}
