#include "controls/C2DGraphCtrl.h"

#include "services/IAppInterface.h"
#include "app/WindowUtils.h"
#include "platform/MessageBoxStyles.h"
#include "serialization/CPicture.h"
#include "serialization/ImageUtils.h"
#include "serialization/SafeFormat.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QPaintEngine>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace CustomUICtrls {

namespace {

struct AxisScale
{
    double step;
    QString format;
};

// The span in whole units, as an unsigned count would hold it.
double wholeSpan(double lower, double upper)
{
    return std::trunc(std::fabs(upper - lower));
}

// Decades of a span of at least 10; 0 below.
int decades(double span)
{
    return span >= 1 ? int(std::log10(span)) : 0;
}

AxisScale xScale(double lower, double upper)
{
    const int e = decades(wholeSpan(lower, upper));
    if (e >= 1) {
        const double step = std::pow(10.0, e);
        return {upper <= 2 * step ? step / 10 : step, QStringLiteral("%.0f")};
    }
    if (upper >= 1 && upper < 10)
        return {0.5, QStringLiteral("%.1f")};
    return {double(0.1f), QStringLiteral("%.2f")};
}

AxisScale yScale(double lower, double upper)
{
    const int e = decades(wholeSpan(lower, upper));
    if (e >= 1) {
        const double step = std::pow(10.0, e);
        return {upper < 2 * step ? step / 10 : step, QStringLiteral("%.0f")};
    }
    if (upper < 5)
        return {double(0.1f), QStringLiteral("%.2f")};
    return {1.0, QStringLiteral("%.f")};
}

// The lower bound moved down onto a multiple of the step.
double snapDown(double lower, double step)
{
    double m = std::round(lower / step) * step;
    if (m > lower)
        m -= step;
    return m;
}

int channelTowardWhite(int c)
{
    return int((255 - c) * 0.8f + c) & 0xFF;
}

} // namespace

C2DGraphCtrl::C2DGraphCtrl(QWidget* parent) : QWidget(parent)
{
    SetCurveColor(m_curveColour);
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    // Every pixel is painted by the drawing itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

C2DGraphCtrl::~C2DGraphCtrl() = default;

void C2DGraphCtrl::SetPoints(std::vector<Point> points, bool autoScale, double limit, bool redraw)
{
    m_points.clear();
    m_limit = limit;
    m_allBeyondLimit = 0;
    m_crossingIndex = 0;
    if (points.empty())
        return;
    for (const Point& p : points) {
        if (!autoScale && (p.first < m_xLower || p.first > m_xUpper || p.second < m_yLower || p.second > m_yUpper))
            continue;
        m_points.push_back(p);
        if (limit != DBL_MAX && p.second <= limit)
            ++m_crossingIndex;
    }
    if (!m_points.empty()) {
        if (m_crossingIndex == 0 && limit < m_points.front().second)
            m_allBeyondLimit = 1;
        if (m_points.front().second > m_points.back().second)
            m_crossingIndex = int(m_points.size()) - m_crossingIndex;
    }
    if (autoScale && m_points.size() >= 2)
        scaleAxes();
    if (redraw)
        update();
}

void C2DGraphCtrl::scaleAxes()
{
    const auto [low, high] = std::minmax_element(m_points.begin(), m_points.end(),
                                                 [](const Point& a, const Point& b) { return a.second < b.second; });
    m_xLower = m_points.front().first;
    m_xUpper = m_points.back().first;
    m_yLower = std::min(low->second, 0.0);
    m_yUpper = high->second;
    const AxisScale x = xScale(m_xLower, m_xUpper);
    const AxisScale y = yScale(m_yLower, m_yUpper);
    m_xStep = x.step;
    m_xFormat = x.format;
    m_yStep = y.step;
    m_yFormat = y.format;
    m_xLower = snapDown(m_xLower, m_xStep);
    m_yLower = snapDown(m_yLower, m_yStep);
}

void C2DGraphCtrl::SetCaptions(const QString& title, const QString& xCaption, const QString& yCaption)
{
    m_title = title;
    m_xCaption = xCaption;
    m_yCaption = yCaption;
}

void C2DGraphCtrl::SetMenuTexts(const QString& copyText, const QString& saveText)
{
    m_copyText = copyText;
    m_saveText = saveText;
}

bool C2DGraphCtrl::SetCoordinatesWnd(QWidget* window, const QString& format)
{
    if (!window)
        return false;
    m_coordinatesWnd = window;
    m_coordinatesFormat = format;
    return true;
}

void C2DGraphCtrl::SetCurveColor(const QColor& colour)
{
    m_curveColour = colour.toRgb();
    m_lightColour = QColor(channelTowardWhite(m_curveColour.red()), channelTowardWhite(m_curveColour.green()),
                           channelTowardWhite(m_curveColour.blue()));
}

bool C2DGraphCtrl::SetMarkedPoint(double x, double y)
{
    m_marked = 0;
    if (m_points.empty() || x < m_points.front().first || x > m_points.back().first)
        return false;
    m_markedX = x;
    m_markedY = y;
    m_marked = 1;
    return true;
}

QImage C2DGraphCtrl::renderImage(const QSize& size, double scale)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(scale, scale);
    Draw(painter);
    return image;
}

std::unique_ptr<CPicture> C2DGraphCtrl::RenderToEnhMetaFile()
{
    const double scale = 254.0 / logicalDpiX();
    const QSize size(qRound(width() * scale), qRound(height() * 254.0 / logicalDpiY()));
    if (size.isEmpty())
        return nullptr;
    m_doubleBuffer = 0;
    const QImage image = renderImage(size, scale);
    m_doubleBuffer = 1;
    return std::make_unique<CPicture>(image);
}

QImage C2DGraphCtrl::RenderToImage(const QSize& pixels)
{
    if (pixels.isEmpty() || width() <= 10 || height() <= 10)
        return {};
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(double(pixels.width()) / width(), double(pixels.height()) / height());
    Draw(painter);
    return image;
}

bool C2DGraphCtrl::SaveAsImage()
{
    const QImage image = renderImage(size(), 1.0);
    const QString path = AskSaveFileName(this, m_title, QStringLiteral("PNG (*.png)"), QStringLiteral("png"));
    if (path.isEmpty())
        return false;
    if (SaveImageFile(image, path, "PNG"))
        return true;
    // Without a word the user would take an old picture, or none, for the graph.
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(app->Text(QStringLiteral("MOVREK_UI"), QStringLiteral("MSG_ERR_FILESAVE"),
                                    QStringLiteral("ERROR: Could not open file for writing. Verify you've "
                                                   "permissions to open the file.")),
                          MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    return false;
}

void C2DGraphCtrl::CopyToClipboard()
{
    QByteArray svg;
    QBuffer buffer(&svg);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size());
    generator.setViewBox(QRect(QPoint(), size()));
    generator.setResolution(logicalDpiX());
    generator.setTitle(m_title);
    m_doubleBuffer = 0;
    {
        QPainter painter(&generator);
        Draw(painter);
    }
    m_doubleBuffer = 1;
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/svg+xml"), svg);
    data->setImageData(renderImage(size(), 1.0));
    QApplication::clipboard()->setMimeData(data);
}

void C2DGraphCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Draw(painter);
    drawCrosshair(painter);
}

void C2DGraphCtrl::resizeEvent(QResizeEvent* event)
{
    m_lastX = m_lastY = -1;
    m_clientRect = rect();
    update();
    QWidget::resizeEvent(event);
}

void C2DGraphCtrl::focusOutEvent(QFocusEvent* event)
{
    m_lastX = m_lastY = -1;
    QWidget::focusOutEvent(event);
}

void C2DGraphCtrl::mouseMoveEvent(QMouseEvent* event)
{
    if (parentWidget() && parentWidget()->window()->isActiveWindow()) {
        setFocus(Qt::MouseFocusReason);
        moveCrosshair(event->position().toPoint());
    }
    QWidget::mouseMoveEvent(event);
}

void C2DGraphCtrl::moveCrosshair(const QPoint& point)
{
    if (m_lastX >= 0 && m_plotWidth > 0 && m_plotHeight > 0 && m_coordinatesWnd) {
        const double px = (point.x() - m_hMargin) * 254.0 / logicalDpiX();
        const double py = (m_clientRect.bottom() + 1 - m_vMargin - m_clientRect.top() - point.y()) * 254.0
                          / logicalDpiY();
        const double x = px * m_xUpper / m_plotWidth + m_xLower;
        const double y = py * m_yUpper / m_plotHeight + m_yLower;
        m_coordinatesWnd->setProperty("text", SafeFormat(m_coordinatesFormat, {x, y}));
    }
    m_lastX = point.x();
    m_lastY = point.y();
    update();
}

void C2DGraphCtrl::drawCrosshair(QPainter& painter)
{
    if (m_lastX < 0 || !painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes))
        return;
    painter.save();
    painter.resetTransform();
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(0, m_lastY, width(), m_lastY);
    painter.drawLine(m_lastX, 0, m_lastX, height());
    painter.restore();
}

void C2DGraphCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    menu.addAction(m_copyText)->setData(ID_EDIT_COPY);
    menu.addAction(m_saveText)->setData(ID_FILE_SAVE);
    const QAction* chosen = menu.exec(event->globalPos());
    if (!chosen)
        return;
    if (chosen->data().toInt() == ID_FILE_SAVE)
        SaveAsImage();
    else
        CopyToClipboard();
}

} // namespace CustomUICtrls
