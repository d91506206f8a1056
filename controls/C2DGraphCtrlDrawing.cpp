#include "controls/C2DGraphCtrl.h"

#include "serialization/SafeFormat.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <climits>
#include <cmath>

namespace CustomUICtrls {

namespace {

const QColor kLimitColour(255, 0, 0);
const QColor kGridColour(200, 200, 200);
constexpr int kCurvePenWidth = 8;
constexpr int kGridPenWidth = 4;

enum Anchor
{
    LeftTop,
    CentreTop,
    CentreBottom,
    RightBottom,
};

// A rectangle in logical units with y up: top lies above bottom.
struct LogicalRect
{
    int left, top, right, bottom;
};

// Logical units between two grid lines; 0 when the axis cannot be divided (an upper value of
// 0, or a step under one unit), so that the grid of that direction is left out.
int gridDistance(double step, double extent, double upper)
{
    if (upper == 0)
        return 0;
    const double d = std::fabs(step * extent / upper);
    return std::isfinite(d) && d < INT_MAX ? int(d) : 0;
}

QFont fontOfHeight(const QString& family, double pixels, int weight = QFont::Normal)
{
    QFont font(family);
    font.setPixelSize(std::max(1, qRound(pixels)));
    font.setWeight(QFont::Weight(weight));
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// Text drawn upright at a logical point, placed by the anchor in the text's own direction;
// rotation turns it clockwise on the device.
void drawTextAt(QPainter& painter, const QTransform& logical, const QTransform& device, const QPointF& at,
                const QString& text, Anchor anchor, const QFont& font, double rotation = 0)
{
    painter.save();
    painter.setTransform(device);
    painter.translate(logical.map(at));
    painter.rotate(rotation);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const double w = metrics.horizontalAdvance(text);
    const double h = metrics.height();
    const double x = anchor == LeftTop ? 0 : anchor == RightBottom ? -w : -w / 2;
    const double y = anchor == LeftTop || anchor == CentreTop ? 0 : -h;
    painter.setPen(Qt::black);
    painter.drawText(QRectF(x, y, w, h), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    painter.restore();
}

} // namespace

QPoint C2DGraphCtrl::map(double x, double y) const
{
    return {int((x - m_xLower) * m_plotWidth / m_xUpper), int((y - m_yLower) * m_plotHeight / m_yUpper)};
}

C2DGraphCtrl::Frame C2DGraphCtrl::frameFor(const QPainter& painter) const
{
    Frame frame;
    frame.device = painter.transform();
    frame.dpiX = logicalDpiX();
    frame.dpiY = logicalDpiY();
    frame.logical = QTransform::fromScale(frame.dpiX / 254, -frame.dpiY / 254)
                    * QTransform::fromTranslate(m_hMargin, m_clientRect.height() - m_vMargin);
    return frame;
}

void C2DGraphCtrl::computeMargins(double dpiX, double dpiY)
{
    m_vMargin = int(m_clientRect.height() * 0.125f);
    m_hMargin = int(m_clientRect.width() * 0.1f);
    m_labelGap = int(m_hMargin * 0.1f);
    const int hMargin = qRound(m_hMargin * 254 / dpiX);
    const int vMargin = qRound(m_vMargin * 254 / dpiY);
    m_plotWidth = qRound(m_clientRect.width() * 254 / dpiX) - 2 * hMargin;
    m_plotHeight = qRound(m_clientRect.height() * 254 / dpiY) - 2 * vMargin;
}

QFont C2DGraphCtrl::pointFont(const Frame& frame) const
{
    return fontOfHeight(QStringLiteral("Arial"), m_labelFontSize / 10.0 * frame.dpiY / 72);
}

void C2DGraphCtrl::Draw(QPainter& painter)
{
    m_clientRect = rect();
    if (m_clientRect.width() <= 10 || m_clientRect.height() <= 10)
        return;
    painter.save();
    if (m_doubleBuffer)
        painter.fillRect(m_clientRect, Qt::white);
    computeMargins(logicalDpiX(), logicalDpiY());
    const Frame frame = frameFor(painter);
    painter.setTransform(frame.logical * frame.device);
    painter.setRenderHint(QPainter::Antialiasing, false);
    drawFrame(painter, frame, true);
    drawCurve(painter, frame);
    if (m_marked)
        drawMarkedPoint(painter);
    if (m_bFill)
        drawFrame(painter, frame, false);
    drawCaptions(painter, frame);
    painter.restore();
}

void C2DGraphCtrl::drawFrame(QPainter& painter, const Frame& frame, bool background)
{
    if (background) {
        painter.fillRect(QRect(0, 0, m_plotWidth, m_plotHeight), Qt::white);
        drawGrid(painter, frame);
    }
    painter.setPen(QPen(Qt::black, kCurvePenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(0, 0, m_plotWidth, 0);
    painter.drawLine(m_plotWidth, 0, m_plotWidth, m_plotHeight);
    painter.drawLine(m_plotWidth, m_plotHeight, 0, m_plotHeight);
    painter.drawLine(0, m_plotHeight, 0, 0);
}

void C2DGraphCtrl::drawGrid(QPainter& painter, const Frame& frame)
{
    m_labelFontSize = std::min(int(m_clientRect.height() * 0.25f), 150);
    const int labelHeight = qRound(m_labelFontSize * frame.dpiY / 254);
    const int dx = gridDistance(m_xStep, m_plotWidth, m_xUpper);
    const int dy = gridDistance(m_yStep, m_plotHeight, m_yUpper);
    const QFont font = pointFont(frame);
    painter.save();
    painter.setPen(QPen(kGridColour, kGridPenWidth));
    if (dy > 0) {
        int i = 0;
        for (double p = 0; p <= m_plotHeight; p += dy, ++i) {
            drawTextAt(painter, frame.logical, frame.device, QPointF(-m_labelGap, int(p - labelHeight / 2)),
                       SafeFormat(m_yFormat, {i * m_yStep + m_yLower}), RightBottom, font);
            painter.drawLine(QPointF(0, p), QPointF(m_plotWidth, p));
        }
        for (int k = 0; k * dy < m_plotHeight - dy; ++k)
            painter.drawLine(0, dy / 2 + k * dy, m_plotWidth, dy / 2 + k * dy);
    }
    if (dx > 0) {
        int i = 0;
        for (double q = 0; q <= m_plotWidth; q += dx, ++i) {
            drawTextAt(painter, frame.logical, frame.device, QPointF(q, -m_labelGap),
                       SafeFormat(m_xFormat, {i * m_xStep + m_xLower}), CentreTop, font);
            painter.drawLine(QPointF(q, 0), QPointF(q, m_plotHeight));
        }
        for (int k = 0; k * dx < m_plotWidth - dx; ++k)
            painter.drawLine(dx / 2 + k * dx, 0, dx / 2 + k * dx, m_plotHeight);
    }
    painter.restore();
}

void C2DGraphCtrl::drawCurve(QPainter& painter, const Frame& frame)
{
    // Without extents the mapping is undefined: no curve.
    if (m_points.empty() || m_xUpper == 0 || m_yUpper == 0)
        return;
    const QColor pen = m_allBeyondLimit ? kLimitColour : m_curveColour;
    const int n = int(m_points.size());
    const int k = m_crossingIndex;
    const auto base = [this](int i) { return QPoint(map(m_points[i].first, 0).x(), 0); };
    const auto point = [this](int i) { return map(m_points[i].first, m_points[i].second); };
    const auto polygonOf = [&](int first, int last) {
        QPolygon polygon;
        polygon << base(first);
        for (int i = first; i <= last; ++i)
            polygon << point(i);
        return polygon << base(last);
    };
    // A curve without a limit has no part beyond it.
    const bool split = !m_allBeyondLimit && m_bFill && m_limit != DBL_MAX && k >= 0 && k + 1 < n;
    if (split) {
        const bool falling = m_points.front().second > m_points.back().second;
        drawPolygon(painter, polygonOf(0, k), falling ? kLimitColour : m_curveColour,
                    falling ? m_beyondColour : m_lightColour);
        drawPolygon(painter, polygonOf(k, n - 1), falling ? m_curveColour : kLimitColour,
                    falling ? m_lightColour : m_beyondColour);
    } else if (!m_bFill) {
        QPolygon line;
        for (int i = 0; i < n; ++i)
            line << point(i);
        painter.save();
        painter.setPen(QPen(pen, kCurvePenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(line);
        painter.restore();
    } else {
        drawPolygon(painter, polygonOf(0, n - 1), pen, m_allBeyondLimit ? m_beyondColour : m_lightColour);
    }
    if (k >= 1 && k + 1 < n)
        drawCallout(painter, frame);
}

void C2DGraphCtrl::drawPolygon(QPainter& painter, const QPolygon& polygon, const QColor& pen, const QColor& fill) const
{
    QPainterPath path;
    path.addPolygon(QPolygonF(polygon));
    painter.save();
    // Merged with the inverted background, the fill stays exact on white and lightens the grid.
    if (painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes))
        painter.setCompositionMode(QPainter::RasterOp_SourceOrNotDestination);
    painter.fillPath(path, fill);
    painter.strokePath(path, QPen(pen, kCurvePenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.restore();
}

void C2DGraphCtrl::drawCallout(QPainter& painter, const Frame& frame)
{
    const Point& crossing = m_points[m_crossingIndex];
    const QString text = SafeFormat(QStringLiteral("%.1f\u00B1%g"), {crossing.first, m_referenceValue});
    const QPoint p = map(crossing.first, crossing.second);
    const QFont font = pointFont(frame);
    const QFontMetricsF metrics(font);
    const int w = qRound(metrics.horizontalAdvance(text) * 254 / frame.dpiX);
    const int h = qRound(metrics.height() * 254 / frame.dpiY);
    const int w2 = m_plotWidth / 2;
    const int h2 = m_plotHeight / 2;
    const int kase = p.x() < w2 ? (p.y() > h2 ? 1 : p.y() < h2 ? 2 : 0) : p.x() > w2 ? (p.y() > h2 ? 3 : p.y() < h2 ? 4 : 0) : 0;
    LogicalRect r = kase == 0 ? LogicalRect{0, 0, w, -h} : LogicalRect{p.x(), p.y(), p.x() + w, p.y() - h};
    const int fs = m_labelFontSize;
    const auto move = [&r](int dx, int dy) {
        r.left += dx;
        r.right += dx;
        r.top += dy;
        r.bottom += dy;
    };
    if (kase == 1)
        move(fs / 2, fs / 2);
    else if (kase == 2 || kase == 4)
        move(-(w + fs / 2), 0);
    else if (kase == 3)
        move(fs / 2, -fs / 2);
    const int d = fs / 24;
    painter.save();
    painter.setPen(QPen(Qt::black, kCurvePenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    painter.drawRect(QRect(QPoint(r.left - d, r.bottom - d), QPoint(r.right + d, r.top + d)));
    drawTextAt(painter, frame.logical, frame.device, QPointF(r.left, r.top), text, LeftTop, font);
    QPolygon pointer;
    if (kase == 1 || kase == 3)
        pointer << QPoint(r.left - d, r.bottom - d) << p << QPoint(r.left - d, r.top + d);
    else if (kase == 2)
        pointer << QPoint(r.right + d, r.top + d) << p << QPoint(r.right + d, r.bottom - d);
    else
        pointer << QPoint(r.right + d, r.bottom - d) << p << QPoint(r.right + d, r.top + d);
    painter.drawPolygon(pointer);
    painter.restore();
}

void C2DGraphCtrl::drawMarkedPoint(QPainter& painter)
{
    const QColor blue(0, 0, 255);
    const QPoint at = map(m_markedX, m_markedY);
    painter.save();
    // One logical unit is less than a pixel; the lines keep at least one.
    QPen pen(blue, 1);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(blue);
    painter.drawLine(at.x(), 0, at.x(), m_plotHeight);
    painter.drawLine(0, at.y(), m_plotWidth, at.y());
    painter.drawEllipse(at, 8, 8);
    painter.restore();
}

void C2DGraphCtrl::drawCaptions(QPainter& painter, const Frame& frame)
{
    const int height = int(m_labelFontSize * 0.55f);
    const QFont font = fontOfHeight(QStringLiteral("Arial"), height * frame.dpiY / 254, QFont::Bold);
    drawTextAt(painter, frame.logical, frame.device, QPointF(m_plotWidth / 2, -(m_labelGap + m_labelFontSize)),
               m_xCaption, CentreBottom, font);
    drawTextAt(painter, frame.logical, frame.device, QPointF(m_plotWidth + 2 * m_labelGap, m_plotHeight / 2),
               m_yCaption, CentreBottom, font, 90);
    drawTextAt(painter, frame.logical, frame.device,
               QPointF(m_plotWidth / 2, m_plotHeight - m_vMargin / 2 + height + m_labelGap), m_title, CentreBottom,
               font);
}

} // namespace CustomUICtrls
