#include "layout/drawing/LayoutTracker.h"

#include "layout/drawing/LayoutDrawing.h"
#include "platform/ColorRef.h"

#include <QPainter>
#include <QRegion>

namespace LayoutMatrixSpace {

namespace {

QRegion frame(const QRect* rect, const QSize& size)
{
    if (!rect)
        return QRegion();
    const QRect inner
        = rect->adjusted(size.width(), size.height(), -size.width(), -size.height()).intersected(*rect);
    return QRegion(*rect).xored(QRegion(inner));
}

} // namespace

LayoutTracker::LayoutTracker(const QRect& box, int handleSize, bool rotation)
    : m_box(box), m_size(handleSize), m_rotation(rotation)
{
}

int LayoutTracker::HitTest(const QPoint& point) const
{
    for (const int hit : {hitBottomLeft, hitTopLeft, hitBottomRight, hitTopRight}) {
        if (HandleRect(hit).contains(point))
            return hit;
    }
    if (m_box.contains(point))
        return hitInside;
    return HandleRect(hitRotation).contains(point) ? hitRotation : hitNothing;
}

QRect LayoutTracker::HandleRect(int hit) const
{
    const int left = m_box.x(), top = m_box.y(), right = BoxRight(m_box), bottom = BoxBottom(m_box), s = m_size;
    switch (hit) {
    case hitBottomLeft:
        return BoxEdges(left - s, top - s, left, top);
    case hitTopLeft:
        return BoxEdges(left - s, bottom, left, bottom + s);
    case hitBottomRight:
        return BoxEdges(right, top - s, right + s, top);
    case hitTopRight:
        return BoxEdges(right, bottom, right + s, bottom + s);
    case hitRotation:
        if (m_rotation) {
            const int x = knobX() - s / 2, y = boxTopFromCentre() + 2 * s + 1 - s / 2;
            return BoxEdges(x, y, x + s, y + s);
        }
        return QRect();
    default:
        return QRect();
    }
}

void LayoutTracker::Draw(QPainter& painter, quint32 color) const
{
    const QColor colour = toQColor(color);
    painter.save();
    // Width 0: one pixel wide at any scale.
    painter.setPen(QPen(colour, 0, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(m_box));
    for (const int hit : {hitBottomLeft, hitTopLeft, hitBottomRight, hitTopRight})
        painter.fillRect(HandleRect(hit), colour);
    if (m_rotation) {
        const int stemBottom = boxTopFromCentre() + 1;
        painter.drawLine(knobX(), stemBottom, knobX(), stemBottom + 2 * m_size);
        painter.fillRect(HandleRect(hitRotation), colour);
    }
    painter.restore();
}

void LayoutTracker::DrawDragFrame(QPainter& painter, const QRect* newRect, const QSize& newSize,
                                  const QRect* oldRect, const QSize& oldSize)
{
    const QRegion update = frame(newRect, newSize).xored(frame(oldRect, oldSize));
    if (update.isEmpty())
        return;
    painter.save();
    painter.setClipRegion(update, Qt::IntersectClip);
    // A white dot pattern XORed onto the picture: drawing the same frame again restores it.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.fillRect(update.boundingRect(), QBrush(Qt::white, Qt::Dense4Pattern));
    painter.restore();
}

int LayoutTracker::knobX() const
{
    return (m_box.x() + BoxRight(m_box)) / 2;
}

int LayoutTracker::boxTopFromCentre() const
{
    return (m_box.y() + BoxBottom(m_box)) / 2 + m_box.height() / 2;
}

} // namespace LayoutMatrixSpace
