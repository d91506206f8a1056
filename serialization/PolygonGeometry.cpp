#include "serialization/PolygonGeometry.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string_view>

namespace {

int side(const QPoint& q, const QPoint& a, const QPoint& b)
{
    return WrappingMul32(WrappingSub32(q.y(), a.y()), WrappingSub32(b.x(), a.x()))
            > WrappingMul32(WrappingSub32(q.x(), a.x()), WrappingSub32(b.y(), a.y()))
        ? 1
        : -1;
}

bool segmentsCross(const QPoint& p1, const QPoint& p2, const QPoint& p3, const QPoint& p4)
{
    if (side(p4, p1, p2) * side(p3, p1, p2) > 0)
        return false;
    return side(p1, p3, p4) * side(p2, p3, p4) < 1;
}

} // namespace

QRect PolygonBounds::ToCoords() const
{
    QRect box;
    box.setCoords(left, top, right, bottom);
    return box;
}

PolygonBounds PolygonBounds::FromCoords(const QRect& box)
{
    return {box.left(), box.top(), box.right(), box.bottom()};
}

QRect PolygonBounds::ToExclusiveRect() const
{
    QRect box;
    box.setCoords(left, top, WrappingSub32(right, 1), WrappingSub32(bottom, 1));
    return box;
}

PolygonBounds PolygonBounds::FromExclusiveRect(const QRect& box)
{
    return {box.left(), box.top(), WrappingAdd32(box.right(), 1), WrappingAdd32(box.bottom(), 1)};
}

PolygonBounds ComputePolygonBounds(const QPoint* points, size_t count)
{
    PolygonBounds bounds{INT_MAX, INT_MAX, -INT_MAX, -INT_MAX};
    for (size_t i = 0; i < count; ++i) {
        bounds.left = std::min(bounds.left, points[i].x());
        bounds.top = std::min(bounds.top, points[i].y());
        bounds.right = std::max(bounds.right, points[i].x());
        bounds.bottom = std::max(bounds.bottom, points[i].y());
    }
    return bounds;
}

bool PolygonHitTest(const QPoint* points, size_t count, const QPoint& point, const PolygonBounds& bounds)
{
    if (!bounds.Contains(point))
        return false;
    const QPoint farEnd(WrappingAdd32(bounds.right, 50), point.y());
    size_t crossings = 0;
    for (size_t i = 0; i < count; ++i) {
        if (segmentsCross(point, farEnd, points[i], points[(i + 1) % count]))
            ++crossings;
    }
    return crossings % 2 == 1;
}

bool PolygonCentroid(const QPoint* points, size_t count, float& x, float& y)
{
    if (count < 3)
        return false;
    float sumC = 0, sumX = 0, sumY = 0, meanX = 0, meanY = 0;
    for (size_t i = 0; i < count; ++i) {
        const QPoint& pi = points[i];
        const QPoint& pj = points[(i + 1) % count];
        const float c = float(pi.x()) * float(pj.y()) - float(pj.x()) * float(pi.y());
        sumC += c;
        sumX += (float(pi.x()) + float(pj.x())) * c;
        sumY += (float(pi.y()) + float(pj.y())) * c;
        meanX += float(pi.x());
        meanY += float(pi.y());
    }
    const float areaX = sumX / (3.0f * sumC);
    const float areaY = sumY / (3.0f * sumC);
    // Also when the sums of a polygon far out leave the float range.
    if (sumC == 0.0f || !std::isfinite(areaX) || !std::isfinite(areaY)) {
        x = meanX / float(count);
        y = meanY / float(count);
    } else {
        x = areaX;
        y = areaY;
    }
    return true;
}

XMLNode* SerializePointList(std::vector<QPoint>& points, XMLNode* node, int storing, NodeWriter* writer)
{
    if (!writer)
        return nullptr;
    if (storing) {
        for (const QPoint& point : points) {
            writer->AddNode(1, "Point");
            writer->AddNode(1, "X", long(point.x()));
            writer->AddNode(1, "Y", long(point.y()));
            writer->PopNode();
        }
        return nullptr;
    }
    std::vector<QPoint> read;
    // From the first "Point" on every element counts, whatever its name, as the
    // framework reads its sequences.
    for (XMLNode* item = firstElement(node, "Point"); item; item = nextElement(item)) {
        XMLNode* x = firstElement(item);
        if (!x || std::string_view(x->name(), x->name_size()) != "X")
            continue;
        long xValue = 0, yValue = 0;
        if (writer->LoadNode(x, xValue) && writer->LoadNode(nextElement(x), yValue))
            read.emplace_back(int(xValue), int(yValue));
    }
    points = std::move(read);
    return node;
}
