#include "layout/CLayoutLink.h"

#include <algorithm>
#include <limits>

namespace LayoutMatrixSpace {

namespace {

double squaredDistance(const QPoint& a, const QPoint& b)
{
    const double dx = double(a.x()) - b.x(), dy = double(a.y()) - b.y();
    return dx * dx + dy * dy;
}

int inCircle(const QPoint& point, const std::optional<QPoint>& centre, int radius)
{
    if (!centre)
        return 0;
    const qint64 dx = point.x() - centre->x(), dy = point.y() - centre->y();
    return dx * dx + dy * dy <= qint64(radius) * radius ? 1 : 0;
}

} // namespace

double PolylineSqDistance(const QPoint* points, int count, const QPoint& q)
{
    if (!points || count < 1)
        return std::numeric_limits<double>::max();
    double nearest = squaredDistance(points[0], q);
    for (int i = 1; i < count; ++i) {
        const double sx = double(points[i - 1].x()) - points[i].x(), sy = double(points[i - 1].y()) - points[i].y();
        const double qx = double(points[i - 1].x()) - q.x(), qy = double(points[i - 1].y()) - q.y();
        const double length = sx * sx + sy * sy;
        // Repeated points of the flattened curve make segments of no length: their end counts.
        const double t = length > 0 ? (sx * qx + sy * qy) / length : 2.0;
        if (t < 0)
            continue;
        const double cross = sx * qy - sy * qx;
        nearest = std::min(nearest, t <= 1 ? cross * cross / length : squaredDistance(points[i], q));
    }
    return nearest;
}

double CLayoutLink::GetDistFromPoint(const QPoint& point) const
{
    const std::vector<QPoint>& points = m_curve.Points();
    return PolylineSqDistance(points.data(), int(points.size()), point);
}

int CLayoutLink::HitTest(const QPoint& point, float tolerance) const
{
    return tolerance > GetDistFromPoint(point) ? 1 : 0;
}

int CLayoutLink::HitTestValidationWidget(const QPoint& point) const
{
    return inCircle(point, m_valWidgetPoint, m_validationWidgetRadius);
}

int CLayoutLink::HitTestOSSDsWidget(const QPoint& point) const
{
    return inCircle(point, m_valWidgetPoint, m_ossdWidgetRadius);
}

} // namespace LayoutMatrixSpace
