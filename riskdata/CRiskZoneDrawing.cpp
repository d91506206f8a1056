#include "riskdata/CRiskZone.h"

#include "platform/MetafileObjectTable.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace RisksAssessmentSpace {

namespace {

// The drawing attributes are stored as GDI pen and hatch styles; the metafile player's
// pens and brushes already turn those into Qt's.
constexpr quint32 DashedPenStyle = 1;
constexpr quint32 HatchedBrushStyle = 2;
constexpr quint8 LastLabelPosition = 8;

const QColor SelectedColour(0, 255, 0);
const QColor SelectedGripColour(255, 0, 0);
const QColor GripColour(0, 255, 0);

struct OutlineStyle
{
    QPen pen;
    QBrush brush; // Qt::NoBrush without hatch
    bool opaque = false;
    QColor background;
    QColor label;
};

// Printing in grey: the luminance made 50 levels lighter, wrapping past white.
QColor greyOf(quint32 colour)
{
    const int luminance = int(0.59 * GetGValue(colour) + 0.3 * GetRValue(colour) + 0.11 * GetBValue(colour));
    const int grey = (luminance % 256 + 50) % 256;
    return QColor(grey, grey, grey);
}

// The design outline for any selector but the layout's, as rubber bands choose.
const std::vector<QPoint>& pointsOf(const CRiskZone& zone, int which)
{
    return which == CRiskZone::LayoutOutline ? zone.GetLayoutPoints() : zone.GetDesignPoints();
}

bool isDrawable(quint8 type, const std::vector<QPoint>& points)
{
    return type == CRiskZone::Polygon ? !points.empty() : points.size() >= 2;
}

// Rectangles and ellipses span their two points; polygons close from the last point to the
// first.
void drawShape(QPainter& painter, quint8 type, const std::vector<QPoint>& points)
{
    switch (type) {
    case CRiskZone::Rectangle:
        painter.drawRect(QRectF(points[0], points[1]).normalized());
        break;
    case CRiskZone::Ellipse:
        painter.drawEllipse(QRectF(points[0], points[1]).normalized());
        break;
    default:
        painter.drawPolygon(points.data(), int(points.size()));
        break;
    }
}

QRectF squareAround(const QPoint& centre, int size)
{
    return QRectF(QPointF(centre.x() - size, centre.y() - size), QPointF(centre.x() + size, centre.y() + size))
        .normalized();
}

// Where the label goes relative to its anchor, by label position: the text origin's offset
// (in text widths, and none, half or the whole text height down) and which point of the
// text box sits on that origin.
enum class Drop { None, Half, Whole };

struct LabelPlacement
{
    int widths;
    Drop drop;
    Qt::Alignment anchor;
};

constexpr LabelPlacement LabelPlacements[] = {
    {0, Drop::Half, Qt::AlignHCenter | Qt::AlignTop},  {0, Drop::None, Qt::AlignHCenter | Qt::AlignTop},
    {0, Drop::None, Qt::AlignHCenter | Qt::AlignBottom}, {1, Drop::Half, Qt::AlignRight | Qt::AlignTop},
    {-1, Drop::Half, Qt::AlignLeft | Qt::AlignTop},    {1, Drop::None, Qt::AlignRight | Qt::AlignTop},
    {-1, Drop::None, Qt::AlignLeft | Qt::AlignTop},    {1, Drop::Whole, Qt::AlignRight | Qt::AlignTop},
    {-1, Drop::Whole, Qt::AlignLeft | Qt::AlignTop},
};

void drawLabel(QPainter& painter, const CRiskZone& zone, const QFont& font, const QColor& colour, int which)
{
    const quint8 position = zone.GetLabelPos();
    if (position > LastLabelPosition)
        return;
    const QString& text = zone.GetAccessPointTag();
    const QFontMetrics metrics(font, painter.device());
    const int width = metrics.horizontalAdvance(text);
    const int height = metrics.height();
    QPoint anchor;
    zone.GetLabelPoint(anchor, which);
    const LabelPlacement& placement = LabelPlacements[position];
    const int originX = anchor.x() + placement.widths * width;
    const int originY = anchor.y() + (placement.drop == Drop::Half ? height / 2 : placement.drop == Drop::Whole ? height : 0);
    const int left = placement.anchor & Qt::AlignHCenter ? originX - width / 2
                     : placement.anchor & Qt::AlignRight ? originX - width
                                                         : originX;
    const int top = placement.anchor & Qt::AlignBottom ? originY - height : originY;

    painter.save();
    // On a drawing whose y goes up the label is mirrored about its anchor's line, so that it
    // reads upright and stands where it would on a page whose y goes down.
    if (painter.worldTransform().m22() < 0) {
        painter.translate(0, 2 * anchor.y());
        painter.scale(1, -1);
    }
    painter.setFont(font);
    painter.setPen(colour);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.drawText(QPoint(left, top + metrics.ascent()), text);
    painter.restore();
}

void drawOutline(QPainter& painter, const CRiskZone& zone, const OutlineStyle& style, const QFont* font, int which)
{
    painter.save();
    painter.setPen(style.pen);
    painter.setBrush(style.brush);
    painter.setBackgroundMode(style.opaque ? Qt::OpaqueMode : Qt::TransparentMode);
    if (style.opaque)
        painter.setBackground(style.background);
    drawShape(painter, zone.GetGeometryType(), pointsOf(zone, which));
    painter.restore();
    if (font)
        drawLabel(painter, zone, *font, style.label, which);
}

// Drawn twice at the same place, a NOT-drawn outline leaves the picture as it was.
void drawRubberBand(QPainter& painter, quint8 type, const std::vector<QPoint>& points)
{
    if (!isDrawable(type, points))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.setBrush(Qt::NoBrush);
    drawShape(painter, type, points);
    painter.restore();
}

} // namespace

void CRiskZone::Draw(QPainter* painter, const QFont* font, int selected, int gripSize, int selectedGrip,
                     int which) const
{
    const std::vector<QPoint>* points = outline(which);
    if (!painter || !points || !isDrawable(GeometryType, *points))
        return;
    if (selected)
        DrawGripPoints(painter, gripSize, selectedGrip, which);
    OutlineStyle style;
    style.pen = MetafileObject::penObject(quint32(BorderStyle), BorderWidth + 1,
                                          selected ? SelectedColour : toQColor(BorderColor))
                    .pen;
    if (HasHatchFlag) {
        style.brush = MetafileObject::brushObject(HatchedBrushStyle, selected ? SelectedColour : toQColor(HatchColor),
                                                  quint32(HatchStyle))
                          .brush;
        style.opaque = !Transparent;
        style.background = toQColor(BkgndColor);
    }
    style.label = toQColor(LabelColor);
    drawOutline(*painter, *this, style, font, which);
}

void CRiskZone::DrawGrayScale(QPainter* painter, const QFont* font, int which) const
{
    const std::vector<QPoint>* points = outline(which);
    if (!painter || !points || !isDrawable(GeometryType, *points))
        return;
    OutlineStyle style;
    style.pen = MetafileObject::penObject(DashedPenStyle, 1, greyOf(BorderColor)).pen;
    if (HasHatchFlag) {
        style.brush = MetafileObject::brushObject(HatchedBrushStyle, greyOf(HatchColor), quint32(HatchStyle)).brush;
        style.opaque = !Transparent;
        style.background = greyOf(BkgndColor);
    }
    style.label = greyOf(LabelColor);
    drawOutline(*painter, *this, style, font, which);
}

void CRiskZone::DrawGripPoints(QPainter* painter, int size, int selectedGrip, int which) const
{
    const std::vector<QPoint>* points = outline(which);
    if (!painter || size == 0 || !points)
        return;
    painter->save();
    painter->setPen(QPen(Qt::black, 0));
    const size_t grips = std::min<size_t>(GetGeometryPointCount(which), points->size());
    for (size_t i = 0; i < grips; ++i) {
        painter->setBrush(int(i) == selectedGrip ? SelectedGripColour : GripColour);
        painter->drawRect(squareAround((*points)[i], size));
    }
    painter->setBrush(SelectedGripColour);
    painter->drawEllipse(squareAround(GetCentroid(which), size));
    painter->restore();
}

void CRiskZone::DrawRubberBandGrip(QPainter* painter, const QPoint* point, int grip, int which)
{
    const std::vector<QPoint>& source = pointsOf(*this, which);
    if (!painter || !point || grip < 0 || size_t(grip) >= source.size())
        return;
    std::vector<QPoint> moved = source;
    moved[size_t(grip)] = *point;
    drawRubberBand(*painter, GeometryType, moved);
}

void CRiskZone::DrawRubberBandPoly(QPainter* painter, int which) const
{
    const std::vector<QPoint>* points = outline(which);
    if (painter && points)
        drawRubberBand(*painter, GeometryType, *points);
}

} // namespace RisksAssessmentSpace
