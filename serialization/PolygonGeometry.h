#pragma once

#include "serialization/NodeWriter.h"

#include <QPoint>
#include <QRect>
#include <QtGlobal>

#include <cstddef>
#include <vector>

// The polygon services that the access points and the layout's shapes share: bounds, hit
// test, centroid and the XML form of a point list. A polygon's closing edge is implied.

// Stored coordinates are whole 32-bit values and their arithmetic wraps as stored files
// were made with; going through unsigned keeps it free of signed overflow.
inline qint32 WrappingSub32(qint32 a, qint32 b)
{
    return qint32(quint32(a) - quint32(b));
}

inline qint32 WrappingAdd32(qint32 a, qint32 b)
{
    return qint32(quint32(a) + quint32(b));
}

inline qint32 WrappingMul32(qint32 a, qint32 b)
{
    return qint32(quint32(a) * quint32(b));
}

// The smallest and largest x and y of a polygon's points. The bounds hold a point when
// left <= x < right and top <= y < bottom, so the largest x and y themselves lie outside.
struct PolygonBounds
{
    qint32 left = 0;
    qint32 top = 0;
    qint32 right = 0;
    qint32 bottom = 0;

    bool Contains(const QPoint& point) const
    {
        return point.x() >= left && point.x() < right && point.y() >= top && point.y() < bottom;
    }
    // A box whose QRect::right() and bottom() are the largest x and y.
    QRect ToCoords() const;
    static PolygonBounds FromCoords(const QRect& box);
    // A layout box: x() + width() is the largest x, y() + height() the largest y.
    QRect ToExclusiveRect() const;
    static PolygonBounds FromExclusiveRect(const QRect& box);
};

// Without points the bounds are inverted on purpose, so that any point widens them.
PolygonBounds ComputePolygonBounds(const QPoint* points, size_t count);
// Inside the bounds, a point hits when the segment from it to (right + 50, its y) crosses an
// odd number of edges; the crossing test works in wrapping 32-bit arithmetic.
bool PolygonHitTest(const QPoint* points, size_t count, const QPoint& point, const PolygonBounds& bounds);
// The area centroid of a polygon of 3 points or more (false with fewer, x and y untouched);
// a polygon of no area has none, and takes the mean of its corners, which still lies on it.
bool PolygonCentroid(const QPoint* points, size_t count, float& x, float& y);

// A point list as the XML form holds it: one "Point" element with "X" and "Y" per point.
// Storing appends them under the writer's current node and returns null; loading replaces
// the list with the points under node and returns node.
XMLNode* SerializePointList(std::vector<QPoint>& points, XMLNode* node, int storing, NodeWriter* writer);
