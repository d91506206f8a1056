#include "layout/drawing/LinkCurve.h"

#include "layout/drawing/LayoutDrawing.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <array>

namespace LayoutMatrixSpace {

namespace {

// How far a feedback link's ends reach past its end points.
constexpr int FeedbackWidening = 4;

using Cubic = std::array<QPointF, 4>;

// The curve between the ends (start as left and top, end as right and bottom): its inner
// control points a quarter of the way in and a quarter lower; a feedback link's ends reach out
// sideways and its first control point rises.
Cubic curveBetween(const QRect& ends, bool feedback)
{
    const int l = ends.x(), t = ends.y(), r = BoxRight(ends), b = BoxBottom(ends);
    const int qx = (r - l) / 4, qy = (b - t) / 4;
    if (feedback) {
        const int w = FeedbackWidening;
        return {QPointF(l - w, t), QPointF(l - w - qx, t + qy), QPointF(r + w - qx, b - qy), QPointF(r + w, b)};
    }
    return {QPointF(l, t), QPointF(l + qx, t - qy), QPointF(r - qx, b - qy), QPointF(r, b)};
}

// The two halves of the curve (de Casteljau at t = 1/2).
std::array<Cubic, 2> halves(const Cubic& c)
{
    const QPointF a = (c[0] + c[1]) / 2, b = (c[1] + c[2]) / 2, d = (c[2] + c[3]) / 2;
    const QPointF ab = (a + b) / 2, bd = (b + d) / 2, middle = (ab + bd) / 2;
    return {Cubic{c[0], a, ab, middle}, Cubic{middle, bd, d, c[3]}};
}

// The curve as four quarters: Qt flattens a straight curve to its two ends, and the arrow
// needs a direction and the widgets a middle even then.
QPainterPath curvePath(const Cubic& curve)
{
    QPainterPath path(curve[0]);
    for (const Cubic& half : halves(curve)) {
        for (const Cubic& quarter : halves(half))
            path.cubicTo(quarter[1], quarter[2], quarter[3]);
    }
    return path;
}

// The raster engine's thin-pen stroker cuts a cubic in device coordinates in halves, at most six
// times over, until both inner control points lie near the chord, and strokes each piece as a
// line. The same cuts, in its order (end point first) and arithmetic, give the same pixels.
struct StepPoint
{
    qreal x, y;
};
constexpr int MostCuts = 6;

void cutInHalves(StepPoint* points)
{
    const qreal half = .5;
    points[6].x = points[3].x;
    qreal c = points[1].x, d = points[2].x;
    qreal a = points[1].x = (points[0].x + c) * half;
    qreal b = points[5].x = (points[3].x + d) * half;
    c = (c + d) * half;
    a = points[2].x = (a + c) * half;
    b = points[4].x = (b + c) * half;
    points[3].x = (a + b) * half;

    points[6].y = points[3].y;
    c = points[1].y;
    d = points[2].y;
    a = points[1].y = (points[0].y + c) * half;
    b = points[5].y = (points[3].y + d) * half;
    c = (c + d) * half;
    a = points[2].y = (a + c) * half;
    b = points[4].y = (b + c) * half;
    points[3].y = (a + b) * half;
}

void appendSteps(StepPoint* points, int cuts, QPainterPath& steps)
{
    if (cuts) {
        const qreal dx = points[3].x - points[0].x, dy = points[3].y - points[0].y;
        const qreal near = qreal(.25) * (qAbs(dx) + qAbs(dy));
        if (qAbs(dx * (points[0].y - points[2].y) - dy * (points[0].x - points[2].x)) >= near
            || qAbs(dx * (points[0].y - points[1].y) - dy * (points[0].x - points[1].x)) >= near) {
            cutInHalves(points);
            appendSteps(points + 3, cuts - 1, steps);
            appendSteps(points, cuts - 1, steps);
            return;
        }
    }
    steps.lineTo(points[0].x, points[0].y);
}

// The pen's width on the device when the raster engine strokes it as thin lines under the
// transform (uniform scale, no turn, at most one pixel), else 0.
qreal thinWidth(const QPainter& painter, const QTransform& transform)
{
    const QPen& pen = painter.pen();
    if (pen.isCosmetic() || pen.widthF() <= 0 || painter.viewTransformEnabled()
        || transform.type() > QTransform::TxScale || qAbs(transform.m11()) != qAbs(transform.m22()))
        return 0;
    const qreal width = pen.widthF() * qAbs(transform.m11());
    return width <= 1 ? width : 0;
}

} // namespace

void LinkCurve::Follow(const QRect& ends, bool feedback)
{
    if (m_followed && ends == m_ends && feedback == m_feedback)
        return;
    m_ends = ends;
    m_feedback = feedback;
    m_followed = true;
    m_hasSteps = false;
    m_path = curvePath(curveBetween(ends, feedback));
    const QList<QPolygonF> flattened = m_path.toSubpathPolygons();
    m_points.clear();
    if (!flattened.isEmpty()) {
        m_points.reserve(size_t(flattened.front().size()));
        for (const QPointF& point : flattened.front())
            m_points.push_back(point.toPoint());
    }
}

void LinkCurve::Clear()
{
    m_followed = false;
    m_hasSteps = false;
    m_path = QPainterPath();
    m_points.clear();
    m_points.shrink_to_fit();
    m_steps = QPainterPath();
}

QRect LinkCurve::HullBox(const QRect& ends, bool feedback)
{
    const Cubic curve = curveBetween(ends, feedback);
    const auto [minX, maxX] = std::minmax({curve[0].x(), curve[1].x(), curve[2].x(), curve[3].x()});
    const auto [minY, maxY] = std::minmax({curve[0].y(), curve[1].y(), curve[2].y(), curve[3].y()});
    return BoxEdges(qFloor(minX), qFloor(minY), qCeil(maxX), qCeil(maxY));
}

void LinkCurve::Draw(QPainter& painter) const
{
    const QTransform transform = painter.combinedTransform();
    const qreal width = thinWidth(painter, transform);
    if (width <= 0) {
        painter.drawPath(m_path);
        return;
    }
    // The steps are in device coordinates: drawn without the transform, in the pen as wide
    // as it stands there.
    const QPainterPath& steps = deviceSteps(transform);
    const QPen pen = painter.pen();
    QPen devicePen(pen);
    devicePen.setWidthF(width);
    painter.setWorldTransform(QTransform());
    painter.setPen(devicePen);
    painter.drawPath(steps);
    painter.setPen(pen);
    painter.setWorldTransform(transform);
}

const QPainterPath& LinkCurve::deviceSteps(const QTransform& transform) const
{
    if (m_hasSteps && transform == m_stepsTransform)
        return m_steps;
    m_steps = QPainterPath();
    if (!m_path.isEmpty()) {
        QPointF from = transform.map(QPointF(m_path.elementAt(0)));
        m_steps.moveTo(from);
        for (int i = 1; i + 2 < m_path.elementCount(); i += 3) {
            const QPointF to = transform.map(QPointF(m_path.elementAt(i + 2)));
            StepPoint points[3 * MostCuts + 4];
            points[3] = {from.x(), from.y()};
            const QPointF first = transform.map(QPointF(m_path.elementAt(i)));
            const QPointF second = transform.map(QPointF(m_path.elementAt(i + 1)));
            points[2] = {first.x(), first.y()};
            points[1] = {second.x(), second.y()};
            points[0] = {to.x(), to.y()};
            appendSteps(points, MostCuts, m_steps);
            from = to;
        }
    }
    m_stepsTransform = transform;
    m_hasSteps = true;
    return m_steps;
}

} // namespace LayoutMatrixSpace
