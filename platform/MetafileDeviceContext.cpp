#include "platform/MetafileDeviceContext.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>

#include <cmath>

namespace {

enum TextAlign : quint32 { UpdateCurrentPosition = 1, Right = 2, Centre = 6, HorizontalMask = 6, Bottom = 8, Baseline = 24, VerticalMask = 24 };
enum TextOption : quint32 { Opaque = 2, Clipped = 4 };
enum RasterOperation : quint32 {
    SourceCopy = 0xCC0020, SourceAnd = 0x8800C6, SourcePaint = 0xEE0086, SourceInvert = 0x660046,
    NotSourceCopy = 0x330008, PatternCopy = 0xF00021, Blackness = 0x000042, Whiteness = 0xFF0062
};

// The length of a unit along each axis after the transform.
qreal xScale(const QTransform& t)
{
    return std::hypot(t.m11(), t.m12());
}

qreal yScale(const QTransform& t)
{
    return std::hypot(t.m21(), t.m22());
}

// Millimetres per logical unit of the fixed mapping modes.
qreal millimetresPerUnit(int mode)
{
    switch (mode) {
    case MetafileDeviceContext::LoMetric:
        return 0.1;
    case MetafileDeviceContext::HiMetric:
        return 0.01;
    case MetafileDeviceContext::LoEnglish:
        return 0.254;
    case MetafileDeviceContext::HiEnglish:
        return 0.0254;
    default:
        return 25.4 / 1440;
    }
}

qreal ratio(qreal numerator, qreal denominator)
{
    return denominator == 0 ? 1 : numerator / denominator;
}

} // namespace

MetafileDeviceContext::MetafileDeviceContext(QPainter& painter, const QTransform& deviceToPainter,
                                             const QSizeF& devicePixelsPerMm)
    : m_painter(painter), m_deviceToPainter(deviceToPainter), m_devicePixelsPerMm(devicePixelsPerMm)
{
    m_painter.save();
    // The caller's clip (the target, say) bounds every clip the metafile sets.
    if (m_painter.hasClipping())
        m_callerClip = m_painter.transform().map(m_painter.clipPath());
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_state.pen = MetafileObject::stockObject(MetafileObject::BlackPen).pen;
    m_state.brush = MetafileObject::stockObject(MetafileObject::WhiteBrush).brush;
    m_state.font = MetafileObject::stockObject(MetafileObject::SystemFont);
}

MetafileDeviceContext::~MetafileDeviceContext()
{
    m_painter.restore();
}

void MetafileDeviceContext::setMapMode(int mode)
{
    if (mode >= Text && mode <= Anisotropic)
        m_state.mapMode = mode;
}

void MetafileDeviceContext::modifyWorldTransform(const QTransform& transform, quint32 mode)
{
    switch (mode) {
    case 1:
        m_state.world.reset();
        break;
    case 2:
        m_state.world = transform * m_state.world;
        break;
    case 3:
        m_state.world = m_state.world * transform;
        break;
    case 4:
        m_state.world = transform;
        break;
    default:
        break;
    }
}

bool MetafileDeviceContext::save()
{
    if (m_saved.size() >= MaxSavedStates)
        return false;
    m_saved.push_back(m_state);
    return true;
}

void MetafileDeviceContext::restore(int which)
{
    const qint64 count = qint64(m_saved.size());
    const qint64 keep = which < 0 ? count + which : qint64(which) - 1;
    if (keep < 0 || keep >= count)
        return;
    m_state = m_saved[size_t(keep)];
    m_saved.resize(size_t(keep));
    applyClip();
}

void MetafileDeviceContext::selectObject(quint32 index, quint32 stockBase)
{
    if (index >= stockBase)
        select(MetafileObject::stockObject(index - stockBase));
    else if (const MetafileObject* object = m_objects.find(index))
        select(*object);
}

void MetafileDeviceContext::select(const MetafileObject& object)
{
    switch (object.kind) {
    case MetafileObject::Kind::Pen:
        m_state.pen = object.pen;
        break;
    case MetafileObject::Kind::Brush:
        m_state.brush = object.brush;
        break;
    case MetafileObject::Kind::Font:
        m_state.font = object;
        break;
    case MetafileObject::Kind::Other:
        break;
    }
}

void MetafileDeviceContext::moveTo(const QPointF& point)
{
    m_state.position = point;
    if (m_state.pathOpen)
        m_state.path.moveTo(point);
}

void MetafileDeviceContext::lineTo(const QPointF& point)
{
    extendFigure([&](QPainterPath& figure) { figure.lineTo(point); });
}

void MetafileDeviceContext::polyline(const QPolygonF& points, bool fromCurrentPosition)
{
    if (points.isEmpty())
        return;
    if (fromCurrentPosition) {
        extendFigure([&](QPainterPath& figure) {
            for (const QPointF& point : points)
                figure.lineTo(point);
        });
        return;
    }
    QPainterPath line;
    line.addPolygon(points);
    draw(line, false);
}

void MetafileDeviceContext::polyBezier(const QPolygonF& points, bool fromCurrentPosition)
{
    // Each curve takes three points after its start; a plain curve brings its own start.
    const qsizetype first = fromCurrentPosition ? 0 : 1;
    if (points.size() < first + 3)
        return;
    const auto addCurves = [&](QPainterPath& figure) {
        for (qsizetype i = first; i + 2 < points.size(); i += 3)
            figure.cubicTo(points[i], points[i + 1], points[i + 2]);
    };
    if (fromCurrentPosition) {
        extendFigure(addCurves);
        return;
    }
    QPainterPath curve(points.first());
    addCurves(curve);
    draw(curve, false);
}

void MetafileDeviceContext::polyPolygon(const QList<QPolygonF>& polygons, bool closed)
{
    QPainterPath figure;
    for (const QPolygonF& polygon : polygons) {
        figure.addPolygon(polygon);
        if (closed)
            figure.closeSubpath();
    }
    draw(figure, closed);
}

void MetafileDeviceContext::rectangle(const QRectF& box)
{
    draw(rectPath(box), true);
}

void MetafileDeviceContext::roundRect(const QRectF& box, const QSizeF& corner)
{
    QPainterPath figure;
    figure.addRoundedRect(box.normalized(), corner.width() / 2, corner.height() / 2);
    draw(figure, true);
}

void MetafileDeviceContext::ellipse(const QRectF& box)
{
    QPainterPath figure;
    figure.addEllipse(box.normalized());
    draw(figure, true);
}

void MetafileDeviceContext::arc(ArcKind kind, const QRectF& box, const QPointF& start, const QPointF& end)
{
    const ArcSpan span = arcSpan(box, start, end);
    QPainterPath figure;
    if (kind == ArcKind::Pie)
        figure.moveTo(span.ellipse.center());
    else
        figure.arcMoveTo(span.ellipse, span.from);
    if (kind == ArcKind::ArcTo) {
        const QPointF arcStart = figure.currentPosition();
        extendFigure([&](QPainterPath& continued) {
            continued.lineTo(arcStart);
            continued.arcTo(span.ellipse, span.from, span.sweep);
        });
        return;
    }
    figure.arcTo(span.ellipse, span.from, span.sweep);
    if (kind != ArcKind::Arc)
        figure.closeSubpath();
    draw(figure, kind != ArcKind::Arc);
}

void MetafileDeviceContext::text(const QPointF& reference, const QString& text, quint32 options, const QRectF& box)
{
    if (m_state.pathOpen)
        return;
    const QTransform toPainter = logicalToPainter();
    const QPointF origin = m_state.textAlign & UpdateCurrentPosition ? m_state.position : reference;
    QFont font = m_state.font.font;
    // Glyphs are drawn upright at the mapped reference point; only their height follows the
    // mapping, so a mapping with the y axis up does not mirror them. The bound keeps a
    // damaged height from asking for glyphs larger than any device.
    const qreal pixels = m_state.font.fontHeight * yScale(toPainter);
    if (!(pixels >= 0.5) || pixels > 16384)
        return;
    font.setPixelSize(qMax(1, qRound(pixels)));
    const QFontMetricsF metrics(font, m_painter.device());
    const qreal width = metrics.horizontalAdvance(text);
    const quint32 horizontal = m_state.textAlign & HorizontalMask;
    const quint32 vertical = m_state.textAlign & VerticalMask;
    const QPointF offset(horizontal == Centre ? -width / 2 : horizontal == Right ? -width : 0,
                         vertical == Baseline ? 0 : vertical == Bottom ? -metrics.descent() : metrics.ascent());

    if (options & (Opaque | Clipped)) {
        m_painter.setTransform(toPainter);
        if (options & Opaque)
            m_painter.fillRect(box.normalized(), m_state.backgroundColour);
        if (options & Clipped)
            m_painter.setClipRect(box.normalized(), Qt::IntersectClip);
    }
    const qreal angle = std::atan2(toPainter.m12(), toPainter.m11()) * 180 / M_PI - m_state.font.escapement / 10;
    QTransform glyphs;
    glyphs.rotate(angle);
    m_painter.setTransform(glyphs * QTransform::fromTranslate(toPainter.map(origin).x(), toPainter.map(origin).y()));
    if (m_state.opaqueBackground)
        m_painter.fillRect(QRectF(offset.x(), offset.y() - metrics.ascent(), width, metrics.height()),
                           m_state.backgroundColour);
    m_painter.setFont(font);
    m_painter.setPen(m_state.textColour);
    m_painter.drawText(offset, text);
    if (options & Clipped)
        applyClip();
    if (m_state.textAlign & UpdateCurrentPosition)
        m_state.position = origin + QPointF(ratio(width, xScale(toPainter)), 0);
}

void MetafileDeviceContext::bitmap(const QRectF& target, const QImage& picture, const QRectF& source,
                                   quint32 rasterOperation)
{
    if (picture.isNull() || source.width() == 0 || source.height() == 0 || m_state.pathOpen)
        return;
    const QTransform sourceToTarget = QTransform::fromTranslate(-source.x(), -source.y())
        * QTransform::fromScale(target.width() / source.width(), target.height() / source.height())
        * QTransform::fromTranslate(target.x(), target.y());
    m_painter.setTransform(sourceToTarget * logicalToPainter());
    // Masks are combined with what lies below; devices that cannot do that get a plain copy.
    if (m_painter.paintEngine() && m_painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes)) {
        switch (rasterOperation) {
        case SourceAnd:
            m_painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
            break;
        case SourcePaint:
            m_painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
            break;
        case SourceInvert:
            m_painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            break;
        case NotSourceCopy:
            m_painter.setCompositionMode(QPainter::RasterOp_NotSource);
            break;
        default:
            break;
        }
    }
    m_painter.drawImage(source, picture, source);
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void MetafileDeviceContext::patternBlt(const QRectF& target, quint32 rasterOperation)
{
    QBrush fill = m_state.brush;
    if (rasterOperation == Blackness)
        fill = QBrush(Qt::black);
    else if (rasterOperation == Whiteness)
        fill = QBrush(Qt::white);
    else if (rasterOperation != PatternCopy)
        return;
    m_painter.setTransform(logicalToPainter());
    m_painter.fillRect(target.normalized(), fill);
}

void MetafileDeviceContext::beginPath()
{
    m_state.path = QPainterPath();
    m_state.path.moveTo(m_state.position);
    m_state.pathOpen = true;
}

void MetafileDeviceContext::abortPath()
{
    m_state.path = QPainterPath();
    m_state.pathOpen = false;
}

void MetafileDeviceContext::closeFigure()
{
    if (m_state.pathOpen)
        m_state.path.closeSubpath();
}

void MetafileDeviceContext::selectClipPath(int mode)
{
    QPainterPath area = m_state.path;
    area.setFillRule(m_state.fillRule);
    combineClip(logicalToPainter().map(area), mode);
    abortPath();
}

void MetafileDeviceContext::selectClipRegion(const QList<QRectF>& rectangles, int mode)
{
    if (rectangles.isEmpty() && mode == Copy) {
        m_state.clip.reset();
        applyClip();
        return;
    }
    QPainterPath area;
    for (const QRectF& box : rectangles)
        area.addRect(box.normalized());
    combineClip(m_deviceToPainter.map(area), mode);
}

QTransform MetafileDeviceContext::pageTransform() const
{
    const State& s = m_state;
    qreal sx = 1, sy = 1;
    if (s.mapMode == Isotropic || s.mapMode == Anisotropic) {
        sx = ratio(s.viewportExt.width(), s.windowExt.width());
        sy = ratio(s.viewportExt.height(), s.windowExt.height());
        if (s.mapMode == Isotropic) {
            const qreal both = std::min(std::abs(sx), std::abs(sy));
            sx = std::copysign(both, sx);
            sy = std::copysign(both, sy);
        }
    } else if (s.mapMode != Text) {
        // The fixed modes have the y axis up.
        const qreal millimetres = millimetresPerUnit(s.mapMode);
        sx = millimetres * m_devicePixelsPerMm.width();
        sy = -millimetres * m_devicePixelsPerMm.height();
    }
    return QTransform(sx, 0, 0, sy, s.viewportOrg.x() - s.windowOrg.x() * sx, s.viewportOrg.y() - s.windowOrg.y() * sy);
}

QPainterPath MetafileDeviceContext::rectPath(const QRectF& box)
{
    QPainterPath figure;
    figure.addRect(box.normalized());
    return figure;
}

MetafileDeviceContext::ArcSpan MetafileDeviceContext::arcSpan(const QRectF& box, const QPointF& start,
                                                              const QPointF& end) const
{
    const QRectF ellipse = box.normalized();
    const QPointF centre = ellipse.center();
    const qreal a = ellipse.width() / 2, b = ellipse.height() / 2;
    // The radial points name angles on the circle the ellipse is stretched from.
    const auto angle = [&](const QPointF& p) {
        return std::atan2(-(p.y() - centre.y()) * ratio(1, b), (p.x() - centre.x()) * ratio(1, a)) * 180 / M_PI;
    };
    const qreal from = angle(start);
    qreal sweep = angle(end) - from;
    if (m_state.clockwise && sweep >= 0)
        sweep -= 360;
    else if (!m_state.clockwise && sweep <= 0)
        sweep += 360;
    return ArcSpan{ellipse, from, sweep};
}

void MetafileDeviceContext::draw(const QPainterPath& figure, bool fill)
{
    if (m_state.pathOpen)
        m_state.path.addPath(figure);
    else
        paint(figure, fill, true);
}

template <class Add>
void MetafileDeviceContext::extendFigure(Add add)
{
    QPainterPath line(m_state.position);
    QPainterPath& figure = m_state.pathOpen ? m_state.path : line;
    if (figure.currentPosition() != m_state.position)
        figure.moveTo(m_state.position);
    add(figure);
    m_state.position = figure.currentPosition();
    if (!m_state.pathOpen)
        paint(line, false, true);
}

void MetafileDeviceContext::drawPath(bool fill, bool stroke)
{
    const QPainterPath path = m_state.path;
    abortPath();
    paint(path, fill, stroke);
}

void MetafileDeviceContext::paint(QPainterPath figure, bool fill, bool stroke)
{
    const QTransform toPainter = logicalToPainter();
    m_painter.setTransform(toPainter);
    QPen pen = stroke ? m_state.pen : QPen(Qt::NoPen);
    // Windows draws no line thinner than a pixel.
    if (pen.widthF() * xScale(toPainter) < 1)
        pen.setWidth(0);
    m_painter.setPen(pen);
    m_painter.setBrush(fill ? m_state.brush : QBrush());
    m_painter.setBackgroundMode(m_state.opaqueBackground ? Qt::OpaqueMode : Qt::TransparentMode);
    m_painter.setBackground(m_state.backgroundColour);
    figure.setFillRule(m_state.fillRule);
    m_painter.drawPath(figure);
}

void MetafileDeviceContext::combineClip(const QPainterPath& area, int mode)
{
    std::optional<QPainterPath>& clip = m_state.clip;
    QPainterPath everything;
    everything.addRect(QRectF(QPointF(-1e7, -1e7), QPointF(1e7, 1e7)));
    const QPainterPath present = clip ? *clip : everything;
    switch (mode) {
    case And:
        clip = present.intersected(area);
        break;
    case Or:
        if (clip)
            clip = clip->united(area);
        break;
    case Xor:
        clip = present.united(area).subtracted(present.intersected(area));
        break;
    case Diff:
        clip = present.subtracted(area);
        break;
    case Copy:
        clip = area;
        break;
    default:
        return;
    }
    applyClip();
}

void MetafileDeviceContext::applyClip()
{
    m_painter.setTransform(QTransform());
    const std::optional<QPainterPath>& clip = m_state.clip;
    if (clip && m_callerClip)
        m_painter.setClipPath(clip->intersected(*m_callerClip));
    else if (clip || m_callerClip)
        m_painter.setClipPath(clip ? *clip : *m_callerClip);
    else
        m_painter.setClipping(false);
}
