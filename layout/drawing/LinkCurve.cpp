#include "layout/drawing/LinkCurve.h"

#include "layout/drawing/LayoutDrawing.h"

#include <QPaintEngine>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <array>
#include <optional>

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

// The device pixels the thin stroker may set for a line step. It steps a pixel at a time along
// the step's longer side, from half a pixel before its start (a pixel more where the way turns)
// to its end, and takes the pixel the line crosses there on the other side: within a pixel and
// a half's slope of the step's ends, and 1/32 of a pixel for its fixed-point rounding.
QRect stepReach(const QPointF& a, const QPointF& b)
{
    const qreal dx = qAbs(b.x() - a.x()), dy = qAbs(b.y() - a.y());
    const qreal minX = std::min(a.x(), b.x()), maxX = std::max(a.x(), b.x());
    const qreal minY = std::min(a.y(), b.y()), maxY = std::max(a.y(), b.y());
    constexpr qreal Rounding = qreal(1) / 32;
    if (dx >= dy) {
        const qreal margin = 2 * (dx > 0 ? dy / dx : 0) + Rounding;
        return QRect(QPoint(qFloor(minX) - 2, qFloor(minY - margin)), QPoint(qFloor(maxX) + 2, qFloor(maxY + margin)));
    }
    const qreal margin = 2 * dx / dy + Rounding;
    return QRect(QPoint(qFloor(minX - margin), qFloor(minY) - 2), QPoint(qFloor(maxX + margin), qFloor(maxY) + 2));
}

std::vector<QRect> stepReaches(const QPainterPath& steps)
{
    std::vector<QRect> reaches;
    reaches.reserve(size_t(std::max(steps.elementCount() - 1, 0)));
    for (int i = 1; i < steps.elementCount(); ++i)
        reaches.push_back(stepReach(steps.elementAt(i - 1), steps.elementAt(i)));
    return reaches;
}

// The rest of the rectangle around the spared pixels in four pieces that do not overlap: the
// two beside them, across the whole rectangle, and those above and below them between; or the
// two above and below across it and those beside them between.
std::array<QRect, 4> piecesAround(const QRect& all, const QRect& spared, bool besideAcross)
{
    const int left = spared.left(), right = spared.right(), top = spared.top(), bottom = spared.bottom();
    if (besideAcross) {
        return {QRect(QPoint(all.left(), all.top()), QPoint(left - 1, all.bottom())),
                QRect(QPoint(right + 1, all.top()), QPoint(all.right(), all.bottom())),
                QRect(QPoint(left, all.top()), QPoint(right, top - 1)),
                QRect(QPoint(left, bottom + 1), QPoint(right, all.bottom()))};
    }
    return {QRect(QPoint(all.left(), all.top()), QPoint(all.right(), top - 1)),
            QRect(QPoint(all.left(), bottom + 1), QPoint(all.right(), all.bottom())),
            QRect(QPoint(all.left(), top), QPoint(left - 1, bottom)),
            QRect(QPoint(right + 1, top), QPoint(all.right(), bottom))};
}

// The path of the first count steps.
QPainterPath firstSteps(const QPainterPath& steps, int count)
{
    if (count + 1 >= steps.elementCount())
        return steps;
    QPainterPath path(steps.elementAt(0));
    for (int i = 1; i <= count; ++i)
        path.lineTo(steps.elementAt(i));
    return path;
}

// Whether the painter draws its pen's colour, opaque, over what is there.
bool opaqueOver(const QPainter& painter)
{
    const QBrush& brush = painter.pen().brush();
    return painter.compositionMode() == QPainter::CompositionMode_SourceOver && brush.style() == Qt::SolidPattern
        && brush.color().alpha() == 255 && painter.opacity() == 1;
}

// A byte's share of a colour channel as the raster engine takes it.
int byteShare(int channel, int share)
{
    const int product = channel * share;
    return (product + (product >> 8) + 0x80) >> 8;
}

// The translucent colour in which a pen of one pixel sets what the opaque colour in a pen of
// the width (below a pixel) sets: the engine covers each pixel of such a pen by the width's
// share of 255, truncated to 1/256, and blends the colour over by that share. None where no
// colour of 16-bit channels comes to that share of each channel.
std::optional<QColor> onePixelShade(const QColor& opaque, qreal width)
{
    const int opacity = std::clamp(int(256 * width), 0, 256);
    const int coverage = 255 * opacity >> 8;
    const QRgb rgb = opaque.rgba();
    const int alpha = byteShare(255, coverage);
    if (alpha == 0)
        return std::nullopt;
    const quint16 alpha16 = quint16(alpha * 257);
    // The unpremultiplied channel whose premultiplied byte is the share of the opaque one.
    const auto channel = [&](int value) -> std::optional<quint16> {
        const int wanted = byteShare(value, coverage);
        const int estimate = qRound(wanted * 65535.0 / alpha);
        for (int u = std::max(estimate - 4, 0); u <= std::min(estimate + 4, 65535); ++u) {
            if (qRed(QRgba64::fromRgba64(quint16(u), 0, 0, alpha16).premultiplied().toArgb32()) == wanted)
                return quint16(u);
        }
        return std::nullopt;
    };
    const std::optional<quint16> red = channel(qRed(rgb)), green = channel(qGreen(rgb)), blue = channel(qBlue(rgb));
    if (!red || !green || !blue)
        return std::nullopt;
    return QColor::fromRgba64(*red, *green, *blue, alpha16);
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
    m_hasStrokes = false;
    m_strokes.clear();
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
    QPen devicePen(painter.pen());
    devicePen.setWidthF(width);
    strokeSteps(painter, devicePen, {Stroke{QRect(), deviceSteps(transform)}});
}

bool LinkCurve::DrawLeavingOut(QPainter& painter, const QRect& box) const
{
    const QPaintEngine* engine = painter.paintEngine();
    const QTransform transform = painter.combinedTransform();
    const qreal width = thinWidth(painter, transform);
    if (width <= 0 || !engine || engine->type() != QPaintEngine::Raster || !opaqueOver(painter))
        return false;
    // Under a clip of one rectangle the thin stroker takes a shortcut that blends a pen thinner
    // than a pixel a shade differently from its way under other clips; a pen of one pixel in
    // the shade the thin one gives blends alike on both ways.
    const std::optional<QColor> shade = onePixelShade(painter.pen().color(), width);
    if (!shade)
        return false;
    QPen onePixel(painter.pen());
    onePixel.setColor(*shade);
    onePixel.setWidthF(1);
    strokeSteps(painter, onePixel, strokesSparing(transform, SparedPixels(transform, box)));
    return true;
}

QRect LinkCurve::SparedPixels(const QTransform& toDevice, const QRect& box)
{
    // As the raster engine fills the box: its corners mapped one by one and held to 1/65536 of a
    // pixel, a pixel taken where its centre is not before the edge.
    const auto edge = [](qreal at) { return int((qRound64(at * 65536) + 32768) >> 16); };
    const QPointF a = toDevice.map(QPointF(box.x(), box.y()));
    const QPointF b = toDevice.map(QPointF(BoxRight(box), BoxBottom(box)));
    const int left = edge(std::min(a.x(), b.x())), top = edge(std::min(a.y(), b.y()));
    return QRect(left, top, edge(std::max(a.x(), b.x())) - left, edge(std::max(a.y(), b.y())) - top);
}

void LinkCurve::strokeSteps(QPainter& painter, const QPen& devicePen, const std::vector<Stroke>& strokes) const
{
    // The steps are in device coordinates: drawn without the transform.
    const QTransform transform = painter.worldTransform();
    const QPen pen = painter.pen();
    painter.setWorldTransform(QTransform());
    painter.setPen(devicePen);
    // Under the caller's clip each rectangle is a clip of its own; without one, a rectangle
    // replaces the one before, and the state saved once gives the painter back unclipped.
    const bool clipped = painter.hasClipping();
    bool saved = false;
    for (const Stroke& stroke : strokes) {
        if (stroke.clip.isNull()) {
            painter.drawPath(stroke.steps);
        } else if (clipped) {
            painter.save();
            painter.setClipRect(stroke.clip, Qt::IntersectClip);
            painter.drawPath(stroke.steps);
            painter.restore();
        } else {
            if (!saved)
                painter.save();
            saved = true;
            painter.setClipRect(stroke.clip, Qt::ReplaceClip);
            painter.drawPath(stroke.steps);
        }
    }
    if (saved)
        painter.restore();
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
    m_hasStrokes = false;
    return m_steps;
}

// A stroke for each piece the steps reach. The stroker's way along the steps depends only on
// the steps before: the first steps up to the last that reaches a piece draw there what all of
// them do. A closed path is stroked whole, as its end decides how it starts.
std::vector<LinkCurve::Stroke> LinkCurve::piecesStrokes(const QPainterPath& steps, const std::vector<QRect>& reaches,
                                                        const std::array<QRect, 4>& pieces)
{
    std::vector<Stroke> strokes;
    const bool closed = steps.elementAt(0) == steps.elementAt(steps.elementCount() - 1);
    for (const QRect& piece : pieces) {
        const auto reaching =
            std::find_if(reaches.rbegin(), reaches.rend(), [&](const QRect& reach) { return reach.intersects(piece); });
        if (reaching != reaches.rend())
            strokes.push_back({piece, closed ? steps : firstSteps(steps, int(reaches.rend() - reaching))});
    }
    return strokes;
}

const std::vector<LinkCurve::Stroke>& LinkCurve::strokesSparing(const QTransform& transform,
                                                                const QRect& spared) const
{
    const QPainterPath& steps = deviceSteps(transform);
    if (m_hasStrokes && spared == m_spared)
        return m_strokes;
    m_strokes.clear();
    const std::vector<QRect> reaches = stepReaches(steps);
    QRect all;
    for (const QRect& reach : reaches)
        all |= reach;
    if (!all.intersects(spared)) {
        // Kept to a rectangle all the same: the shortcut is the faster way.
        m_strokes.push_back({all, steps});
    } else {
        // Of the two ways to cut the rest, the one with fewer and shorter strokes.
        std::vector<Stroke> beside = piecesStrokes(steps, reaches, piecesAround(all, spared, true));
        std::vector<Stroke> across = piecesStrokes(steps, reaches, piecesAround(all, spared, false));
        const auto cost = [](const std::vector<Stroke>& strokes) {
            int steps = 0;
            for (const Stroke& stroke : strokes)
                steps += stroke.steps.elementCount();
            return std::make_pair(strokes.size(), steps);
        };
        m_strokes = std::move(cost(beside) <= cost(across) ? beside : across);
    }
    m_spared = spared;
    m_hasStrokes = true;
    return m_strokes;
}

} // namespace LayoutMatrixSpace
