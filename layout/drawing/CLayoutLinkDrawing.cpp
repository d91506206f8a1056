#include "layout/CLayoutLink.h"

#include "layout/CLayoutElement.h"
#include "layout/drawing/LayoutDrawing.h"
#include "layout/drawing/PenAndBrushKept.h"
#include "platform/ColorRef.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QRegion>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace LayoutMatrixSpace {

namespace {

const quint32 SwitchedLinkColor = RGBValue(255, 168, 0);
const quint32 IOLinkColor = RGBValue(15, 214, 255);
const quint32 FeedbackLinkColor = RGBValue(128, 128, 128);
const QColor PassedColor(102, 255, 102);
const QColor FailedColor(255, 102, 102);
const quint32 Black = RGBValue(0, 0, 0);
const quint32 White = RGBValue(255, 255, 255);
// A test's cell of the validation table: passed and failed shade from the first colour at
// its left to the second at its right.
constexpr int TestCellWidth = 5;
const QColor PassedCell[] = {QColor(0, 255, 0), QColor(48, 121, 48)};
const QColor FailedCell[] = {QColor(255, 0, 0), QColor(121, 48, 48)};
// The dialogs' stock font: its character height in layout units, as its record gives it.
constexpr int DialogFontHeight = 11;

// How much room the text takes in layout units, in the font as the layout draws it.
QSize textExtent(const QFont& font, const QString& text)
{
    const QFontMetricsF metrics(LayoutFont(font));
    return QSize(qCeil(metrics.horizontalAdvance(text)), qCeil(metrics.height()));
}

// How far the arrowhead reaches from its tip: its corners lie 5.6 units away, its outline half
// a unit further.
constexpr int ArrowReach = 7;

QString safetyFunctionText(long sfRef)
{
    return QStringLiteral("SF:%1").arg(sfRef);
}

// The safety function's box, centred on the point, two units larger than its text's extent.
QRect safetyFunctionBox(const QPoint& centre, const QSize& extent)
{
    const int halfWidth = (extent.width() + 2) / 2, halfHeight = (extent.height() + 2) / 2;
    return QRect(centre.x() - halfWidth, centre.y() - halfHeight, 2 * halfWidth, 2 * halfHeight);
}

// Leaves the source element out of what may be painted, within the caller's clip. The clip
// is held to what the link paints and 32 device pixels more all round: a clip spanning the
// whole device costs the raster engine a run of spans for each of its lines at every link,
// and nearer than that to a clip's edge it blends thin strokes a shade differently.
void clipOut(QPainter& painter, const QRect& box, const QRect& paintBounds)
{
    constexpr int Margin = 32;
    const QTransform toDevice = painter.combinedTransform();
    const QRectF pixels(
        toDevice.mapRect(QRectF(paintBounds)).toAlignedRect().adjusted(-Margin, -Margin, Margin, Margin));
    const QRect area = toDevice.inverted().mapRect(pixels).toAlignedRect();
    painter.setClipRegion(QRegion(area).subtracted(QRegion(box)), Qt::IntersectClip);
}

// Whether what is drawn within the bounds may set a pixel of the box: a shape sets pixels
// within a device pixel of its outline.
bool mayReach(const QPainter& painter, const QRect& bounds, const QRect& box)
{
    const QTransform toDevice = painter.combinedTransform();
    return toDevice.mapRect(QRectF(bounds)).adjusted(-1, -1, 1, 1).intersects(toDevice.mapRect(QRectF(box)));
}

void drawDisc(QPainter& painter, const QPoint& centre, int radius, const QColor& fill)
{
    painter.setBrush(fill);
    painter.drawEllipse(QPointF(centre), radius, radius);
}

// What a disc of the radius around the centre sets, outlined in the pen.
QRect discBox(const QPoint& centre, int radius, const QPen& pen)
{
    const int reach =
        radius + 1 + (pen.style() == Qt::NoPen || pen.isCosmetic() ? 0 : qCeil(pen.widthF() / 2));
    return QRect(centre.x() - reach, centre.y() - reach, 2 * reach, 2 * reach);
}

QFont dialogFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(DialogFontHeight);
    return font;
}

void drawTestCell(QPainter& painter, const QRect& cell, bool passed)
{
    const QColor* colours = passed ? PassedCell : FailedCell;
    QLinearGradient gradient(cell.x(), 0, BoxRight(cell), 0);
    gradient.setColorAt(0, colours[0]);
    gradient.setColorAt(1, colours[1]);
    painter.fillRect(cell, gradient);
    DrawOutlinedBox(&painter, cell, Black, std::nullopt);
}

QRect boxOf(const CLayoutElement& element)
{
    QRect box;
    element.GetRect(box);
    return box;
}

} // namespace

quint32 CLayoutLink::switchTypeColor() const
{
    switch (int(m_swType)) {
    case SwitchedOffLink:
        return m_colorSWOff;
    case LogicOnLink:
        return SwitchedLinkColor;
    case IOLink:
        return IOLinkColor;
    case FeedbackLink:
        return FeedbackLinkColor;
    default:
        return m_color;
    }
}

void CLayoutLink::Draw(QPainter* painter)
{
    DrawUsingColor(painter, switchTypeColor());
}

void CLayoutLink::DrawTracker(QPainter* painter, quint32 color, int)
{
    DrawUsingColor(painter, color);
}

void CLayoutLink::DrawValidation(QPainter* painter, quint32 validatedColor, quint32 notValidatedColor)
{
    DrawUsingColor(painter, m_validated ? validatedColor : notValidatedColor);
}

void CLayoutLink::DrawUsingColor(QPainter* painter, quint32 color)
{
    if (!painter || !m_inputElement || !m_outputElement)
        return;
    CalcRect();
    m_curve.Follow(m_rect, m_swType == FeedbackLink);
    const PenAndBrushKept kept(*painter);
    const Qt::BGMode background = painter->backgroundMode();
    const bool dashed = m_swType == FeedbackLink || (m_swType == IOLink && m_inputConsume == 1);
    painter->setPen(QPen(QBrush(toQColor(color)), 1, dashed ? Qt::DashLine : Qt::SolidLine, Qt::FlatCap));
    painter->setBrush(Qt::NoBrush);
    painter->setBackgroundMode(Qt::TransparentMode);
    // The curve leaves from the source's box and must not cover the source. A clip leaves the
    // source out where the curve cannot itself and where the arrow or a widget may reach it.
    const QRect source = boxOf(*m_inputElement);
    const bool sparing = m_curve.DrawLeavingOut(*painter, source);
    const bool widgets = m_curve.Points().size() >= 4;
    if (!sparing || (widgets && mayReach(*painter, arrowAndWidgetsBounds(), source))) {
        painter->save();
        clipOut(*painter, source, GetPaintBounds());
        if (!sparing)
            m_curve.Draw(*painter);
        if (widgets)
            drawArrowAndWidgets(painter, color);
        painter->restore();
    } else if (widgets) {
        drawArrowAndWidgets(painter, color);
    }
    painter->setBackgroundMode(background);
}

QRect CLayoutLink::arrowAndWidgetsBounds() const
{
    // They reach as far around their points as the paint bounds reach around the curve's hull.
    const std::vector<QPoint>& points = m_curve.Points();
    const QPoint tip = points.back(), middle = points[points.size() / 2];
    const QRect hull = LinkCurve::HullBox(curveEnds(), m_swType == FeedbackLink), bounds = GetPaintBounds();
    return QRect(QPoint(std::min(tip.x(), middle.x()), std::min(tip.y(), middle.y())),
                 QPoint(std::max(tip.x(), middle.x()), std::max(tip.y(), middle.y())))
        .adjusted(bounds.left() - hull.left(), bounds.top() - hull.top(), bounds.right() - hull.right(),
                  bounds.bottom() - hull.bottom());
}

void CLayoutLink::drawArrowAndWidgets(QPainter* painter, quint32 color)
{
    const std::vector<QPoint>& points = m_curve.Points();
    const std::size_t n = points.size();
    DrawLinkArrow(painter, points[n - 3], points[n - 1], color);
    const QPoint middle = points[n / 2];
    if (m_bEnableDrawValWidget)
        DrawValidationWidget(painter, &middle);
    if (m_bEnableDrawOSSDsWidget)
        DrawOSSDSWidget(painter, &middle);
    if (m_bEnableSFReference)
        DrawSafetyFunctionWidget(painter, &middle, color);
}

void CLayoutLink::DrawLinkArrow(QPainter* painter, const QPoint& from, const QPoint& to, quint32 color)
{
    if (!painter)
        return;
    // Single precision and truncation, so that the head keeps its shape unit for unit.
    const float a = std::atan2(float(from.y() - to.y()), float(from.x() - to.x()));
    const float c = std::cos(a), s = std::sin(a);
    const QPoint first(to.x() + int(5 * c - 2.5f * s), to.y() + int(5 * s + 2.5f * c));
    const QPoint second(to.x() + int(2.5f * s + 5 * c), to.y() - int(2.5f * c - 5 * s));
    const PenAndBrushKept kept(*painter);
    painter->setPen(QPen(toQColor(color), 1));
    painter->setBrush(toQColor(color));
    const QPolygon head{to, first, second};
    // The corners stand within 6 units of the tip: their offsets, a byte each, tell the head's turn.
    const auto offsets = [&](const QPoint& corner) {
        return qint64(quint8(corner.x() - to.x())) << 8 | quint8(corner.y() - to.y());
    };
    const DevicePixelCache::Key key{head.boundingRect().adjusted(-1, -1, 1, 1), {}, {}, color, 0, 0,
                                    offsets(first) << 16 | offsets(second), painter->pen()};
    m_arrowPixels.Draw(*painter, key, [&](QPainter& target) { target.drawPolygon(head); },
                       DevicePixelCache::Cover::Under);
}

void CLayoutLink::DrawValidationWidget(QPainter* painter, const QPoint* point)
{
    if (!point)
        return;
    const unsigned long total = GetCountOfTotalTests();
    m_valWidgetPoint = *point;
    m_validationWidgetRadius = validationWidgetRadius();
    if (!painter || total == 0)
        return;
    const int r = m_validationWidgetRadius;
    const float sweep = float(GetCountOfFailedTest()) * 360.0f / float(total);
    const PenAndBrushKept kept(*painter);
    quint32 sweepBits = 0;
    std::memcpy(&sweepBits, &sweep, sizeof sweepBits);
    const QPen& pen = painter->pen();
    const DevicePixelCache::Key key{discBox(*point, r, pen), {}, {}, 0, 0, 0, qint64(sweepBits), pen};
    m_validationPixels.Draw(*painter, key, [&](QPainter& target) {
        drawDisc(target, *point, r, PassedColor);
        if (sweep <= 0)
            return;
        if (!m_failedSlice || m_failedSlice->centre != *point || m_failedSlice->radius != r
            || m_failedSlice->sweep != sweep) {
            QPainterPath slice(*point);
            // Qt turns positive angles counter-clockwise for y down: under the layout's y up the
            // failed share starts at 3 o'clock and turns counter-clockwise with a negative sweep.
            slice.arcTo(QRectF(point->x() - r, point->y() - r, 2 * r, 2 * r), 0, -sweep);
            slice.closeSubpath();
            m_failedSlice = FailedSlice{*point, r, sweep, slice};
        }
        target.setPen(Qt::NoPen);
        target.setBrush(FailedColor);
        target.drawPath(m_failedSlice->path);
    }, DevicePixelCache::Cover::Under);
}

void CLayoutLink::DrawOSSDSWidget(QPainter* painter, const QPoint* point)
{
    if (!point)
        return;
    m_valWidgetPoint = *point;
    if (!painter || m_ossds.GetCount() == 0)
        return;
    const PenAndBrushKept kept(*painter);
    const int r = m_ossdWidgetRadius;
    const QPen& pen = painter->pen();
    m_ossdPixels.Draw(*painter, {discBox(*point, r, pen), {}, {}, 0, 0, 0, 0, pen}, [&](QPainter& target) {
        drawDisc(target, *point, r, Qt::white);
        target.setPen(Qt::NoPen);
        drawDisc(target, *point, std::max(r / 2, 1), Qt::black);
    }, DevicePixelCache::Cover::Under);
}

void CLayoutLink::DrawSafetyFunctionWidget(QPainter* painter, const QPoint* point, quint32 color)
{
    const QFont* font = safetyFunctionFont();
    if (!painter || !point || !font)
        return;
    const QPalette palette = QGuiApplication::palette();
    const QRect box = safetyFunctionBox(*point, safetyFunctionExtent(*font));
    const QString& text = m_sfExtent->text;
    const quint32 textColor = fromQColor(palette.color(QPalette::ToolTipText));
    const quint32 background = fromQColor(palette.color(QPalette::ToolTipBase));
    m_sfPixels.Draw(*painter, {box, text, *font, textColor, background, 0, color}, [&](QPainter& target) {
        DrawTextBox(&target, box, text, *font, textColor, background, color, &m_sfLayout);
    });
}

const QFont* CLayoutLink::safetyFunctionFont() const
{
    // The number is written as the target's label is: without a label font there is none.
    if (m_sfRef <= 0 || !m_outputElement || !m_outputElement->IsTypedElement())
        return nullptr;
    return m_outputElement->GetLabelFont();
}

QSize CLayoutLink::safetyFunctionExtent(const QFont& font) const
{
    if (!m_sfExtent || m_sfExtent->ref != m_sfRef || !(m_sfExtent->font == font)) {
        const QString text = safetyFunctionText(m_sfRef);
        m_sfExtent = SafetyFunctionExtent{font, m_sfRef, text, textExtent(font, text)};
    }
    return m_sfExtent->extent;
}

int CLayoutLink::validationWidgetRadius() const
{
    if (!m_inputElement)
        return m_validationWidgetRadius;
    const QRect box = boxOf(*m_inputElement);
    return std::max(m_validationWidgetRadius, (box.width() + box.height()) / 10);
}

QRect CLayoutLink::GetPaintBounds() const
{
    if (!m_inputElement || !m_outputElement)
        return QRect();
    const QFont* font = safetyFunctionFont();
    const PaintBoundsSource from{boxOf(*m_inputElement),    boxOf(*m_outputElement), m_swType == FeedbackLink,
                                 validationWidgetRadius(),  m_ossdWidgetRadius,
                                 font ? safetyFunctionExtent(*font) : QSize()};
    if (!m_paintBounds || !(m_paintBounds->from == from))
        m_paintBounds = PaintBounds{from, paintBoundsFrom(from)};
    return m_paintBounds->bounds;
}

QRect CLayoutLink::paintBoundsFrom(const PaintBoundsSource& from)
{
    const QRect hull = LinkCurve::HullBox(curveEnds(from.source, from.target), from.feedback);
    // The arrow's tip and the widgets' centre are points of the curve, so within the hull; the
    // discs' outlines take half a unit more.
    const int reach = std::max({ArrowReach, from.validationRadius + 1, from.ossdRadius + 1});
    QRect bounds = hull.adjusted(-reach, -reach, reach, reach);
    if (from.sfExtent.isValid()) {
        // The box's size as the drawing measures it, its frame inside, around any point of the hull.
        const QRect box = safetyFunctionBox(QPoint(0, 0), from.sfExtent);
        bounds |= hull.adjusted(box.x() - 1, box.y() - 1, BoxRight(box) + 1, BoxBottom(box) + 1);
    }
    return bounds;
}

void CLayoutLink::DrawValidationTable(QPainter* painter, const QPoint& p, QRect& out)
{
    if (!painter || m_stepByStep.empty() || !m_inputElement || !m_inputElement->IsInput())
        return;
    const QFont font = dialogFont();
    const QSize label = textExtent(font, QStringLiteral("00000"));
    const int rowHeight = label.height() + 2;
    int widest = 0;
    // Rows go down from p: a row's upper edge on screen is the lower edge of the row before.
    int rowTop = p.y();
    for (const auto& [outputId, tests] : m_stepByStep) {
        const int rowY = rowTop - rowHeight;
        DrawTextBox(painter, QRect(p.x(), rowY, label.width(), rowHeight),
                    QString::asprintf("%04ld", outputId), font, Black, White, Black);
        int x = p.x() + label.width();
        for (const auto& test : *tests) {
            drawTestCell(*painter, QRect(x, rowY, TestCellWidth, rowHeight), test->GetPassed());
            x += TestCellWidth;
        }
        widest = std::max(widest, TestCellWidth * int(tests->size()));
        rowTop = rowY;
    }
    out = QRect(p.x(), p.y(), label.width() + widest, rowTop - rowHeight - p.y());
}

} // namespace LayoutMatrixSpace
