#include "layout/CLayoutShape.h"

#include "layout/LayoutPageRange.h"
#include "platform/CArchive.h"
#include "platform/ColorRef.h"
#include "platform/MetafileObjectTable.h"
#include "serialization/PolygonGeometry.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <climits>

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CLayoutShape, CLayoutObject, 1)

namespace {

// A point's x and y in the file.
constexpr quint64 StoredPointSize = 8;
// QPen refuses widths from 2^15 on.
constexpr int MaxPenWidth = (1 << 15) - 1;

// Truncation toward zero, held in the coordinate range: a centroid of a self-crossing
// polygon may lie far outside its points.
int truncatedCoordinate(float value)
{
    if (value >= float(INT_MAX))
        return INT_MAX;
    if (value <= float(INT_MIN))
        return INT_MIN;
    return int(value);
}

// The square of half-side size around the point as a layout box; pens drawn on its
// outline's centre line, half a unit in, cover its outermost units.
QRectF unitSquareOutline(const QPoint& centre, int size)
{
    return QRectF(QPointF(centre.x() - size + 0.5, centre.y() - size + 0.5),
                  QPointF(centre.x() + size - 0.5, centre.y() + size - 0.5));
}

} // namespace

CLayoutShape::CLayoutShape()
{
    ClearMemberList();
}

CLayoutShape::CLayoutShape(const QPoint* points, int count) : CLayoutShape()
{
    SetGeometry(points, count);
}

CLayoutShape::CLayoutShape(const CLayoutShape& source)
    : CLayoutObject(source), m_borderWidth(source.m_borderWidth), m_borderColor(source.m_borderColor),
      m_borderStyle(source.m_borderStyle), m_centroidX(source.m_centroidX), m_centroidY(source.m_centroidY),
      m_points(source.m_points)
{
    ClearMemberList();
}

CLayoutShape& CLayoutShape::operator=(const CLayoutShape& source)
{
    if (&source == this)
        return *this;
    CLayoutObject::operator=(source);
    m_borderWidth = source.m_borderWidth;
    m_borderColor = source.m_borderColor;
    m_borderStyle = source.m_borderStyle;
    m_centroidX = source.m_centroidX;
    m_centroidY = source.m_centroidY;
    m_points = source.m_points;
    return *this;
}

void CLayoutShape::Serialize(CArchive& ar)
{
    CLayoutObject::Serialize(ar);
    // Stored files carry a reference to the object's class here, not the shape's own.
    ar.SerializeClass(CLayoutObject::staticClass());
    ar.Exchange(m_borderWidth);
    ar.Exchange(m_borderColor);
    ar.Exchange(m_borderStyle);
    SerializeGeometry(ar);
}

void CLayoutShape::SerializeGeometry(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << quint32(m_points.size());
        for (const QPoint& point : m_points)
            ar << point;
        return;
    }
    DeleteGeometry();
    quint32 count = 0;
    ar >> count;
    if (count == 0)
        return;
    ar.RequireRoomFor(count, StoredPointSize);
    std::vector<QPoint> points(count);
    for (QPoint& point : points) {
        ar >> point;
        LayoutPageRange::Require(ar, point, "a shape point");
    }
    m_points = std::move(points);
    RecalculateGeometryParameters(BoundsAndCentroid, nullptr);
}

int CLayoutShape::MapMembersOfClassToXML()
{
    CLayoutObject::MapMembersOfClassToXML();
    MapMemberToXMLNode(&m_borderStyle, "BorderStyle");
    MapMemberToXMLNode(&m_borderWidth, "BorderWidth");
    MapMemberToXMLNode(&m_borderColor, "BorderColor");
    MapMemberToXMLNodeByFunction(
        &m_points,
        [this](const char*, XMLNode* node, int storing, NodeWriter* writer) {
            return SerializePointList(m_points, node, storing, writer);
        },
        "Points");
    return 1;
}

int CLayoutShape::ReadMembersFromXML(XMLNode* element)
{
    const int read = CLayoutObject::ReadMembersFromXML(element);
    if (!LayoutPageRange::Contains(m_points)) {
        DeleteGeometry();
        return 0;
    }
    if (m_points.empty())
        DeleteGeometry();
    else
        RecalculateGeometryParameters(BoundsAndCentroid, nullptr);
    return read;
}

int CLayoutShape::HitTest(const QPoint& point, float) const
{
    if (m_points.empty())
        return 0;
    return PolygonHitTest(m_points.data(), m_points.size(), point, PolygonBounds::FromExclusiveRect(m_rect)) ? 1
                                                                                                              : 0;
}

void CLayoutShape::Draw(QPainter* painter)
{
    if (!painter || m_points.empty())
        return;
    const QPen pen = borderPen();
    painter->save();
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->setBackgroundMode(Qt::TransparentMode);
    painter->drawPolygon(m_points.data(), GetPointCount());
    painter->restore();
}

QPen CLayoutShape::borderPen() const
{
    QPen pen = MetafileObject::penObject(quint32(m_borderStyle), 1, toQColor(m_borderColor)).pen;
    // The pen is one unit wider than the border, in layout units at any scale; a damaged file's
    // width is held to what Qt draws.
    pen.setWidth(std::clamp(m_borderWidth, 0, MaxPenWidth - 1) + 1);
    return pen;
}

QRect CLayoutShape::GetPaintBounds() const
{
    const QPen pen = borderPen();
    // Half the pen lies outside the outline; a mitred corner reaches up to the miter limit
    // times the pen's width beyond its point.
    const qreal reach = pen.joinStyle() == Qt::MiterJoin ? pen.miterLimit() * pen.widthF() : pen.widthF() / 2;
    const int units = qCeil(reach);
    return CLayoutObject::GetPaintBounds().adjusted(-units, -units, units, units);
}

int CLayoutShape::MoveTo(const QPoint& point)
{
    if (m_points.empty())
        return 0;
    const QPoint centroid = centroidPoint();
    return moveBy(QPoint(WrappingSub32(point.x(), centroid.x()), WrappingSub32(point.y(), centroid.y())));
}

int CLayoutShape::moveBy(const QPoint& delta)
{
    for (QPoint& corner : m_points)
        corner = QPoint(WrappingAdd32(corner.x(), delta.x()), WrappingAdd32(corner.y(), delta.y()));
    return RecalculateGeometryParameters(MoveByDelta, &delta);
}

int CLayoutShape::SetXPos(int x)
{
    return m_points.empty() ? 0 : moveBy(QPoint(WrappingSub32(x, m_rect.left()), 0));
}

int CLayoutShape::SetYPos(int y)
{
    return m_points.empty() ? 0 : moveBy(QPoint(0, WrappingSub32(y, m_rect.top())));
}

int CLayoutShape::SetWidth(int width)
{
    return stretchTo(Qt::Horizontal, width);
}

int CLayoutShape::SetHeight(int height)
{
    return stretchTo(Qt::Vertical, height);
}

int CLayoutShape::stretchTo(Qt::Orientation axis, int size)
{
    const bool horizontal = axis == Qt::Horizontal;
    const qint64 extent = horizontal ? m_rect.width() : m_rect.height();
    if (m_points.empty() || size <= 0 || extent <= 0)
        return 0;
    const qint64 edge = horizontal ? m_rect.left() : m_rect.top();
    for (QPoint& point : m_points) {
        int& coordinate = horizontal ? point.rx() : point.ry();
        coordinate = int(edge + qRound64(double(coordinate - edge) * size / double(extent)));
    }
    // Changed even where the centroid cannot be worked out (fewer than three points).
    RecalculateGeometryParameters(BoundsAndCentroid, nullptr);
    return 1;
}

void CLayoutShape::SetPen(int width, quint32 color, int style)
{
    m_borderWidth = width;
    m_borderColor = color;
    m_borderStyle = style;
}

int CLayoutShape::DrawShapeRubberBandPoly(QPainter* painter)
{
    if (!painter || m_points.empty())
        return 0;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setCompositionMode(QPainter::RasterOp_NotDestination);
    painter->setPen(QPen(Qt::black, 0));
    painter->setBrush(Qt::NoBrush);
    painter->drawPolygon(m_points.data(), GetPointCount());
    painter->restore();
    return 1;
}

void CLayoutShape::DrawGripPoints(QPainter* painter, int withCentroid, int size)
{
    if (!painter || m_points.empty())
        return;
    painter->save();
    // Width 0: one pixel wide at any scale.
    painter->setPen(QPen(Qt::black, 0));
    painter->setBrush(QColor(0, 255, 0));
    for (const QPoint& point : m_points)
        painter->drawRect(unitSquareOutline(point, size));
    if (withCentroid) {
        painter->setBrush(QColor(255, 0, 0));
        painter->drawEllipse(unitSquareOutline(centroidPoint(), size));
    }
    painter->restore();
}

CLayoutShape* CLayoutShape::Duplicate() const
{
    return new (std::nothrow) CLayoutShape(*this);
}

int CLayoutShape::SetGeometry(const QPoint* points, int count)
{
    if (count < 1 || !points)
        return 0;
    DeleteGeometry();
    m_points.assign(points, points + count);
    return RecalculateGeometryParameters(BoundsAndCentroid, nullptr);
}

int CLayoutShape::PointInCentroid(const QPoint& point, int tolerance) const
{
    if (m_points.size() < 3)
        return 0;
    const QPoint centroid = centroidPoint();
    const PolygonBounds square{WrappingSub32(centroid.x(), tolerance), WrappingSub32(centroid.y(), tolerance),
                               WrappingAdd32(centroid.x(), tolerance), WrappingAdd32(centroid.y(), tolerance)};
    return square.Contains(point) ? 1 : 0;
}

int CLayoutShape::RecalculateGeometryParameters(modOp operation, const QPoint* delta)
{
    if (operation == MoveByDelta && delta) {
        m_centroidX += float(delta->x());
        m_centroidY += float(delta->y());
        m_rect.translate(*delta);
        return 1;
    }
    m_rect = m_points.empty() ? QRect()
                              : ComputePolygonBounds(m_points.data(), m_points.size()).ToExclusiveRect();
    if (operation == BoundsOnly)
        return 1;
    return CalculateCentroid(m_centroidX, m_centroidY);
}

void CLayoutShape::DeleteGeometry()
{
    m_points.clear();
    m_centroidX = m_centroidY = 0;
    m_rect = QRect();
}

int CLayoutShape::CalculateCentroid(float& x, float& y) const
{
    return PolygonCentroid(m_points.data(), m_points.size(), x, y) ? 1 : 0;
}

QPoint CLayoutShape::centroidPoint() const
{
    return QPoint(truncatedCoordinate(m_centroidX), truncatedCoordinate(m_centroidY));
}

} // namespace LayoutMatrixSpace
