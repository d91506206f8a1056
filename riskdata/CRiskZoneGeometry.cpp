#include "riskdata/CRiskZone.h"

#include "serialization/PolygonGeometry.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace RisksAssessmentSpace {

namespace {

bool isValidOutline(int which)
{
    return which == CRiskZone::DesignOutline || which == CRiskZone::LayoutOutline;
}

QRect boundingBoxOf(const std::vector<QPoint>& points)
{
    return ComputePolygonBounds(points.data(), points.size()).ToCoords();
}

// QRect::normalized() works on widths and would move right and bottom by one.
QRect normalizedCoords(const QRect& box)
{
    QRect result;
    result.setCoords(std::min(box.left(), box.right()), std::min(box.top(), box.bottom()),
                     std::max(box.left(), box.right()), std::max(box.top(), box.bottom()));
    return result;
}

// Measures and labels of an access point not yet placed on the layout use its design outline.
const std::vector<QPoint>& measuredOutline(const CRiskZone& zone, int which)
{
    return which == CRiskZone::LayoutOutline && !zone.GetLayoutPoints().empty() ? zone.GetLayoutPoints()
                                                                                : zone.GetDesignPoints();
}

QRect cornersOf(const std::vector<QPoint>& points)
{
    QRect box;
    box.setCoords(points[0].x(), points[0].y(), points[1].x(), points[1].y());
    return box;
}

// Where a label's anchor lies along each side of the box, for label positions 1 to 8.
enum class Along { Low, Middle, High };

constexpr std::pair<Along, Along> LabelAnchors[] = {
    {Along::Middle, Along::High}, {Along::Middle, Along::Low}, {Along::Low, Along::Middle},
    {Along::High, Along::Middle}, {Along::Low, Along::High},    {Along::High, Along::High},
    {Along::Low, Along::Low},     {Along::High, Along::Low},
};

int along(int low, int high, Along where)
{
    return where == Along::Low ? low : where == Along::High ? high : low + (high - low) / 2;
}

bool inGripSquare(const QPoint& point, int x, int y, int tolerance)
{
    return point.x() >= x - tolerance && point.x() < x + tolerance && point.y() >= y - tolerance &&
           point.y() < y + tolerance;
}

// Truncation toward zero, except that a value within rounding noise of a whole number is
// that number: cos 90° is not exactly 0 in doubles and would otherwise pull a rotated
// coordinate like 4 down to 3.
int truncateCoordinate(double value)
{
    const double nearest = std::round(value);
    return int(std::abs(value - nearest) < 1e-9 ? nearest : std::trunc(value));
}

std::vector<QPoint> rectangleAsPolygon(const QRect& box)
{
    return {QPoint(box.left(), box.bottom()), QPoint(box.left(), box.top()), QPoint(box.right(), box.top()),
            QPoint(box.right(), box.bottom())};
}

// The vertex count grows with the root of the mean half-axis; the angle step is slightly
// above 2π/n, and the first vertex lies one step past angle 0.
std::vector<QPoint> ellipseAsPolygon(const QPoint& centre, int a, int b)
{
    const double meanHalfAxis = double((qint64(a) + qint64(b)) / 2);
    const int count = std::max(8, int(std::floor(std::sqrt(std::max(0.0, meanHalfAxis * 20.0)))));
    const float step = 6.285714f / float(count);
    std::vector<QPoint> points;
    points.reserve(size_t(count));
    for (int k = 1; k <= count; ++k) {
        const float angle = float(k) * step;
        points.emplace_back(int(float(centre.x()) + float(a) * std::cos(angle)),
                            int(float(centre.y()) + float(b) * std::sin(angle)));
    }
    return points;
}

} // namespace

std::vector<QPoint>* CRiskZone::outline(int which)
{
    return const_cast<std::vector<QPoint>*>(std::as_const(*this).outline(which));
}

const std::vector<QPoint>* CRiskZone::outline(int which) const
{
    switch (which) {
    case DesignOutline:
        return &DesignPointList;
    case LayoutOutline:
        return &LayoutPointList;
    default:
        return nullptr;
    }
}

QRect* CRiskZone::boundBox(int which)
{
    return which == DesignOutline ? &DesignBoundBox : which == LayoutOutline ? &LayoutBoundBox : nullptr;
}

std::pair<float, float>* CRiskZone::centroid(int which)
{
    return which == DesignOutline ? &DesignCentroid : which == LayoutOutline ? &LayoutCentroid : nullptr;
}

void CRiskZone::polygonEdited(int which)
{
    const QRect before = *boundBox(which);
    UpdateBoundBox(which);
    ReCalculateCentroid(which);
    if (*boundBox(which) != before)
        RequiresBackgroundUpdate = 1;
}

void CRiskZone::DefinePen(int width, quint32 colour, int style)
{
    BorderWidth = width;
    BorderColor = colour;
    BorderStyle = style;
}

void CRiskZone::DefineHatch(quint32 colour, int style, int transparent, quint32 background)
{
    HatchColor = colour;
    HatchStyle = style;
    Transparent = transparent;
    BkgndColor = background;
    HasHatchFlag = 0;
}

int CRiskZone::CalculateCentroid(float& x, float& y, int which) const
{
    const std::vector<QPoint>* points = outline(which);
    if (!points || points->empty())
        return 0;
    const size_t count = points->size();
    if (count < 3) {
        const QPoint& first = points->front();
        const QPoint& last = points->back();
        x = (float(first.x()) + float(last.x())) / 2.0f;
        y = (float(first.y()) + float(last.y())) / 2.0f;
        return 1;
    }
    PolygonCentroid(points->data(), count, x, y);
    return 1;
}

void CRiskZone::ReCalculateCentroid(int which)
{
    if (std::pair<float, float>* member = centroid(which))
        CalculateCentroid(member->first, member->second, which);
}

QPoint CRiskZone::GetCentroid(int which) const
{
    if (!isValidOutline(which))
        return QPoint(0, 0);
    const std::pair<float, float>& member = which == DesignOutline ? DesignCentroid : LayoutCentroid;
    return QPoint(int(member.first), int(member.second));
}

void CRiskZone::GetBoundBox(QRect& box, int which) const
{
    const std::vector<QPoint>* points = outline(which);
    if (!points || points->empty())
        return;
    box = normalizedCoords(GeometryType != Polygon && points->size() >= 2 ? cornersOf(*points)
                                                                           : boundingBoxOf(*points));
}

void CRiskZone::GetBoundBox(QRect* box, int which) const
{
    if (!box)
        return;
    const std::vector<QPoint>& points = measuredOutline(*this, which);
    if (GeometryType != Polygon && points.size() >= 2)
        *box = cornersOf(points);
    else
        *box = &points == &LayoutPointList ? LayoutBoundBox : DesignBoundBox;
}

void CRiskZone::UpdateBoundBox(int which)
{
    std::vector<QPoint>* points = outline(which);
    if (!points)
        return;
    if (GeometryType == Polygon) {
        *boundBox(which) = boundingBoxOf(*points);
        return;
    }
    if (points->size() < 2)
        return;
    QPoint& first = (*points)[0];
    QPoint& second = (*points)[1];
    if (first.x() > second.x())
        std::swap(first.rx(), second.rx());
    if (first.y() > second.y())
        std::swap(first.ry(), second.ry());
}

double CRiskZone::GetArea(int which) const
{
    if (!isValidOutline(which))
        return 0;
    const std::vector<QPoint>& points = measuredOutline(*this, which);
    if (GeometryType != Polygon) {
        if (points.size() < 2)
            return 0;
        return double(points[1].y() - points[0].y()) * double(points[1].x() - points[0].x());
    }
    double sum = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const QPoint& current = points[i];
        const QPoint& previous = points[i == 0 ? points.size() - 1 : i - 1];
        sum += WrappingMul32(WrappingSub32(previous.y(), current.y()), WrappingAdd32(current.x(), previous.x()));
    }
    return std::abs(sum) / 2;
}

unsigned CRiskZone::GetGeometryPointCount(int which) const
{
    if (GeometryType != Polygon)
        return 2;
    const std::vector<QPoint>* points = outline(which);
    return points ? unsigned(points->size()) : 0;
}

void CRiskZone::GetLabelPoint(QPoint& point, int which) const
{
    QRect box;
    GetBoundBox(&box, which);
    if (LabelPosition == 0 || LabelPosition > std::size(LabelAnchors)) {
        point = QPoint((box.left() + box.right()) / 2, (box.top() + box.bottom()) / 2);
        return;
    }
    const auto [x, y] = LabelAnchors[LabelPosition - 1];
    point = QPoint(along(box.left(), box.right(), x), along(box.top(), box.bottom(), y));
}

int CRiskZone::HitTest(const QPoint* point, int which) const
{
    const std::vector<QPoint>* points = outline(which);
    if (!point || !points)
        return 0;
    const int x = point->x(), y = point->y();
    if (GeometryType == Rectangle || GeometryType == Ellipse) {
        if (points->size() < 2)
            return 0;
        const QPoint& p0 = (*points)[0];
        const QPoint& p1 = (*points)[1];
        if (GeometryType == Rectangle)
            return x >= p0.x() && x < p1.x() && y >= p0.y() && y < p1.y() ? 1 : 0;
        const float a = float(p1.x() - p0.x()) / 2.0f;
        const float b = float(p1.y() - p0.y()) / 2.0f;
        const float dx = (float(x) - (float(p0.x()) + a)) / a;
        const float dy = (float(y) - (float(p0.y()) + b)) / b;
        return dx * dx + dy * dy < 1.0f ? 1 : 0;
    }
    const QRect& box = which == DesignOutline ? DesignBoundBox : LayoutBoundBox;
    return PolygonHitTest(points->data(), points->size(), *point, PolygonBounds::FromCoords(box)) ? 1 : 0;
}

int CRiskZone::GripHitTest(const QPoint* point, QPoint** vertex, int tolerance, int which)
{
    if (!point)
        return 0;
    std::vector<QPoint>* points = outline(which);
    if (!points)
        return -1;
    const size_t grips = std::min<size_t>(GetGeometryPointCount(which), points->size());
    for (size_t i = 0; i < grips; ++i) {
        QPoint& candidate = (*points)[i];
        if (inGripSquare(*point, candidate.x(), candidate.y(), tolerance)) {
            if (vertex)
                *vertex = &candidate;
            return int(i);
        }
    }
    return -1;
}

int CRiskZone::IsCentroidHit(const QPoint* point, int tolerance, int which) const
{
    if (!point || !isValidOutline(which))
        return 0;
    const QPoint centre = GetCentroid(which);
    return inGripSquare(*point, centre.x(), centre.y(), tolerance) ? 1 : 0;
}

std::pair<unsigned, unsigned> CRiskZone::GetHittedSegment(QPoint point, float tolerance, int which) const
{
    const std::vector<QPoint>* points = outline(which);
    if (!points || GeometryType != Polygon || points->size() < 3)
        return {NoIndex, NoIndex};
    const auto distance = [](const QPoint& a, const QPoint& b) { return std::hypot(double(a.x() - b.x()), double(a.y() - b.y())); };
    const size_t count = points->size();
    for (size_t i = 0; i < count; ++i) {
        const size_t j = (i + 1) % count;
        const QPoint& from = (*points)[i];
        const QPoint& to = (*points)[j];
        const float ends = float(distance(point, from)) + float(distance(point, to));
        if (float(distance(from, to)) + tolerance >= ends)
            return {unsigned(i), unsigned(j)};
    }
    return {NoIndex, NoIndex};
}

int CRiskZone::GetBoundBoxForCorvane(QRect& box, const int* referenceY) const
{
    if (!referenceY)
        return 0;
    // An outline without points is the empty box at the origin.
    QRect design(0, 0, 1, 1);
    GetBoundBox(design, DesignOutline);
    design.setTop(std::abs(design.top() - *referenceY));
    design.setBottom(std::abs(design.bottom() - *referenceY));
    design.translate(100, 100);
    box = normalizedCoords(design);
    return 1;
}

int CRiskZone::AddPointToPolygonGeometry(QPoint point, long index, int which)
{
    std::vector<QPoint>* points = outline(which);
    if (GeometryType != Polygon || !points || index < 0 || size_t(index) >= points->size())
        return 0;
    points->insert(points->begin() + index, point);
    polygonEdited(which);
    return 1;
}

int CRiskZone::AddPointToPolygonGeometry(QPoint point, long index)
{
    return AddPointToPolygonGeometry(point, index, DesignOutline) &&
                   AddPointToPolygonGeometry(point, index, LayoutOutline)
               ? 1
               : 0;
}

int CRiskZone::RemovePoint(long index, int which)
{
    std::vector<QPoint>* points = outline(which);
    if (GeometryType != Polygon || !points || points->size() < 4 || index < 0 || size_t(index) >= points->size())
        return 0;
    points->erase(points->begin() + index);
    polygonEdited(which);
    return 1;
}

int CRiskZone::RemovePoint(long index)
{
    return RemovePoint(index, DesignOutline) && RemovePoint(index, LayoutOutline) ? 1 : 0;
}

QSize CRiskZone::MoveTo(const QPoint* target, int which)
{
    RequiresBackgroundUpdate = 1;
    std::vector<QPoint>* points = outline(which);
    if (!points || !target)
        return QSize(0, 0);
    const QPoint origin = GetCentroid(which);
    const QPoint shift = *target - origin;
    for (QPoint& point : *points)
        point += shift;
    UpdateBoundBox(which);
    ReCalculateCentroid(which);
    return QSize(origin.x(), origin.y());
}

int CRiskZone::RotateAroundPoint(double degrees, QPoint centre, int which)
{
    std::vector<QPoint>* points = outline(which);
    if (!points || DesignPointList.empty())
        return 0;
    const double theta = degrees * std::numbers::pi / 180.0;
    const double cosT = std::cos(theta), sinT = std::sin(theta);
    const double cx = centre.x(), cy = centre.y();
    for (QPoint& point : *points) {
        const double x = point.x(), y = point.y();
        point = QPoint(truncateCoordinate(x * cosT - y * sinT + cx - cx * cosT + cy * sinT),
                       truncateCoordinate(x * sinT + y * cosT + cy - cx * sinT - cy * cosT));
    }
    if (GeometryType != Polygon && points->size() >= 2)
        std::swap((*points)[0].ry(), (*points)[1].ry());
    ReCalculateCentroid(which);
    UpdateBoundBox(which);
    return 1;
}

int CRiskZone::ConvertAllGeometryToPolygon()
{
    if (GeometryType == Polygon)
        return 1;
    if (DesignPointList.size() < 2)
        return 0;
    // A layout outline too short to bound (not yet placed) is emptied: a polygon is placed by
    // copying the design outline.
    for (int which : {DesignOutline, LayoutOutline}) {
        std::vector<QPoint>& points = *outline(which);
        if (points.size() < 2) {
            points.clear();
            continue;
        }
        if (GeometryType == Rectangle) {
            QRect box;
            GetBoundBox(box, which);
            points = rectangleAsPolygon(box);
        } else {
            const QPoint& p0 = points[0];
            const QPoint& p1 = points[1];
            points = ellipseAsPolygon(GetCentroid(which), (p1.x() - p0.x()) / 2, (p1.y() - p0.y()) / 2);
        }
    }
    GeometryType = Polygon;
    for (int which : {DesignOutline, LayoutOutline}) {
        if (!outline(which)->empty()) {
            UpdateBoundBox(which);
            ReCalculateCentroid(which);
        }
    }
    return 1;
}

int CRiskZone::ConvertGeometryToBoundingRect()
{
    if (GeometryType != Ellipse && GeometryType != Polygon)
        return 0;
    for (int which : {DesignOutline, LayoutOutline}) {
        std::vector<QPoint>& points = *outline(which);
        if (points.empty())
            continue;
        QRect box;
        GetBoundBox(box, which);
        points = {box.topLeft(), box.bottomRight()};
        *boundBox(which) = box;
        ReCalculateCentroid(which);
    }
    GeometryType = Rectangle;
    return 1;
}

int CRiskZone::CopyDesignPointsToLayoutPoints()
{
    LayoutPointList = DesignPointList;
    LayoutCentroid = DesignCentroid;
    LayoutBoundBox = boundingBoxOf(LayoutPointList);
    return int(LayoutPointList.size());
}

} // namespace RisksAssessmentSpace
