#include "controls/QZoomView.h"

#include "controls/CKeyState.h"
#include "controls/QBufferDC.h"
#include "controls/QSelectTracker.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QStyle>

#include <array>
#include <cmath>
#include <optional>

namespace {

struct CursorEntry
{
    std::optional<QCursor> cursor;
    // A picture named but not read yet: read when the cursor is first asked for.
    QString pendingPath;
    QPoint pendingHotSpot;
};

std::array<CursorEntry, QZoomView::CursorCount>& cursorTable()
{
    static std::array<CursorEntry, QZoomView::CursorCount> cursors;
    return cursors;
}

std::optional<QCursor> cursorFrom(const QString& path, const QPoint& hotSpot)
{
    const QPixmap picture = path.isEmpty() ? QPixmap() : QPixmap(path);
    if (picture.isNull())
        return std::nullopt;
    return QCursor(picture, hotSpot.x(), hotSpot.y());
}

int ctrlSwapped(int mode, bool ctrl)
{
    if (!ctrl)
        return mode;
    if (mode == QZoomView::ModeZoomIn)
        return QZoomView::ModeZoomOut;
    if (mode == QZoomView::ModeZoomOut)
        return QZoomView::ModeZoomIn;
    return mode;
}

} // namespace

const QList<float>& QZoomView::DefaultPresets()
{
    static const QList<float> presets{0.125f, 0.16666667f, 0.25f, 0.33333334f, 0.5f, 0.6666667f, 1.0f,
                                      1.5f,   2.0f,        3.0f,  4.0f,        6.0f, 8.0f};
    return presets;
}

QZoomView::QZoomView(QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_presets(DefaultPresets())
{
    m_nCurPreset = int(m_presets.indexOf(1.0f));
    CKeyState::Install();
    viewport()->setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

QZoomView::~QZoomView() = default;

// ---- coordinates

QPointF QZoomView::UnitPixels() const
{
    if (m_mapMode == MapLoMetric)
        return {logicalDpiX() / 254.0, -logicalDpiY() / 254.0};
    return {1.0, 1.0};
}

double QZoomView::ZoomScale() const
{
    // The mapping carries the factor in thousandths.
    return std::trunc(double(m_fZoom) * 1000.0) / 1000.0;
}

QPoint QZoomView::GetScrollPosition() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

QTransform QZoomView::ViewTransform() const
{
    if (m_mapMode == MapNone)
        return {};
    const QPointF unit = UnitPixels() * ZoomScale();
    const QSize client = viewport()->size();
    const QPoint scroll = GetScrollPosition();
    // A drawing smaller than the viewport is centred in it.
    const int x = m_totalDev.width() < client.width() ? (client.width() - m_totalDev.width()) / 2 : -scroll.x();
    const int y = m_totalDev.height() < client.height() ? (client.height() - m_totalDev.height()) / 2 : -scroll.y();
    return QTransform(unit.x(), 0, 0, unit.y(), x, y);
}

QTransform QZoomView::DrawingTransform() const
{
    return QTransform::fromTranslate(0, -m_totalLog.height()) * ViewTransform();
}

QPoint QZoomView::ClientToView(const QPoint& pixel) const
{
    return ViewTransform().inverted().map(QPointF(pixel)).toPoint();
}

void QZoomView::OnPrepareDC(QPainter* dc)
{
    if (m_mapMode == MapNone || QBufferDC::IsPrinting(dc))
        return;
    dc->setWorldTransform(ViewTransform());
}

// ---- scrolling

void QZoomView::SetScrollSizes(MapMode mode, const QSize& total)
{
    m_mapMode = mode;
    m_totalLog = total;
    // At the factor the view draws with: a later zoom to that same factor changes nothing and
    // would leave a drawing measured at another size, placed off its page.
    ComputeDeviceSizes(ZoomScale());
}

void QZoomView::ComputeDeviceSizes(double scale)
{
    const QPointF unit = UnitPixels() * scale;
    m_totalDev = QSize(int(std::abs(m_totalLog.width() * unit.x())), int(std::abs(m_totalLog.height() * unit.y())));
    m_pageDev = m_totalDev / 10;
    m_lineDev = m_pageDev / 10;
    UpdateBars();
}

void QZoomView::UpdateBars()
{
    const QSize client = viewport()->size();
    auto setBar = [](QScrollBar* bar, int total, int clientSize, int page, int line) {
        bar->setRange(0, qMax(0, total - clientSize));
        bar->setPageStep(qMax(1, page));
        bar->setSingleStep(qMax(1, line));
    };
    setBar(horizontalScrollBar(), m_totalDev.width(), client.width(), m_pageDev.width(), m_lineDev.width());
    setBar(verticalScrollBar(), m_totalDev.height(), client.height(), m_pageDev.height(), m_lineDev.height());
}

bool QZoomView::OnScrollBy(const QSize& delta, bool doScroll)
{
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    const int x = qBound(h->minimum(), h->value() + delta.width(), h->maximum());
    const int y = qBound(v->minimum(), v->value() + delta.height(), v->maximum());
    if (x == h->value() && y == v->value())
        return false;
    if (doScroll) {
        h->setValue(x);
        v->setValue(y);
    }
    return true;
}

bool QZoomView::ScrollToCenter(const QPoint& point)
{
    const QPoint device = ViewTransform().map(QPointF(point)).toPoint();
    const QSize client = viewport()->size();
    return OnScrollBy(QSize(device.x() - client.width() / 2, device.y() - client.height() / 2));
}

void QZoomView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateBars();
    if (m_fitPending)
        FitWhenShown();
}

void QZoomView::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    if (m_fitPending)
        FitWhenShown();
}

void QZoomView::FitWhenShown()
{
    m_fitPending = !isVisible() || viewport()->width() <= 1 || viewport()->height() <= 1 || m_totalLog.isEmpty();
    if (!m_fitPending)
        FitToPage();
}

// ---- zoom

float QZoomView::ZoomTo(float factor)
{
    const float clamped = qBound(MinZoom, factor, MaxZoom);
    const float old = m_fZoom;
    if (clamped == old)
        return old;
    m_fZoom = clamped;
    ComputeDeviceSizes(ZoomScale());
    OnZoom(clamped, old);
    viewport()->update();
    return old;
}

void QZoomView::OnZoom(float, float)
{
}

void QZoomView::Beep() const
{
    if (m_nBeepType == NoBeep)
        return;
    if (m_beep)
        m_beep(m_nBeepType);
    else
        QApplication::beep();
}

bool QZoomView::ZoomToPresetAt(int index, const QPoint* centre)
{
    if (index < 0 || index >= m_presets.size()) {
        Beep();
        return false;
    }
    const QSize client = viewport()->size();
    const QPoint point = centre ? *centre : ClientToView(QPoint(client.width() / 2, client.height() / 2));
    m_nCurPreset = index;
    ZoomTo(m_presets[index]);
    ScrollToCenter(point);
    return true;
}

bool QZoomView::ZoomIn(const QPoint* centre)
{
    int index = -1;
    for (int i = 0; i < m_presets.size() && index < 0; ++i)
        if (m_presets[i] > m_fZoom)
            index = i;
    return ZoomToPresetAt(index, centre);
}

bool QZoomView::ZoomOut(const QPoint* centre)
{
    int index = -1;
    for (int i = int(m_presets.size()) - 1; i >= 0 && index < 0; --i)
        if (m_presets[i] < m_fZoom)
            index = i;
    return ZoomToPresetAt(index, centre);
}

void QZoomView::ZoomToPreset(int index, const QPoint* centre)
{
    if (index >= 0 && index < m_presets.size())
        ZoomToPresetAt(index, centre);
}

void QZoomView::ZoomToRectangle(const QRect& rect)
{
    // The viewport as if both bars showed; a bar the fitted drawing will not need is given back.
    const int barWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
    const int barHeight = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, horizontalScrollBar());
    QSize client = viewport()->size();
    if (verticalScrollBar()->maximum() <= verticalScrollBar()->minimum())
        client.rwidth() -= barWidth;
    if (horizontalScrollBar()->maximum() <= horizontalScrollBar()->minimum())
        client.rheight() -= barHeight;
    const QPointF unit = UnitPixels();
    const qint64 w = qRound(std::abs((rect.right() - rect.left()) * unit.x()));
    const qint64 h = qRound(std::abs((rect.bottom() - rect.top()) * unit.y()));
    float factor = MaxZoom;
    if (w * client.height() >= h * client.width()) {
        if (h < client.height())
            client.rwidth() += barWidth;
        if (w > 0)
            factor = float(double(client.width() - 1) / double(w));
    } else {
        if (w < client.width())
            client.rheight() += barHeight;
        if (h > 0)
            factor = float(double(client.height() - 1) / double(h));
    }
    ZoomTo(factor);
    m_nCurPreset = -1;
    ScrollToCenter(QPoint((rect.left() + rect.right()) / 2, (rect.top() + rect.bottom()) / 2));
}

void QZoomView::ZoomToWindow()
{
    QRect all;
    all.setCoords(0, 0, m_totalLog.width(), m_totalLog.height());
    ZoomToRectangle(all);
}

QRect QZoomView::VisibleRect() const
{
    const QRectF client(QPointF(0, 0), QSizeF(viewport()->size()));
    const QRectF visible = DrawingTransform().inverted().mapRect(client);
    const QRectF drawing = QRectF(0, 0, m_totalLog.width(), m_totalLog.height()).normalized();
    const QRectF both = visible.intersected(drawing);
    const QPoint topLeft = both.topLeft().toPoint();
    return QRect(topLeft, QSize(qRound(both.right()) - topLeft.x(), qRound(both.bottom()) - topLeft.y()));
}

bool QZoomView::SetPresets(const QList<float>& factors)
{
    if (factors.isEmpty() || factors.first() < MinZoom || factors.last() > MaxZoom)
        return false;
    for (int i = 1; i < factors.size(); ++i)
        if (!(factors[i] > factors[i - 1]))
            return false;
    m_presets = factors;
    m_nCurPreset = int(m_presets.indexOf(1.0f));
    return true;
}

bool QZoomView::CanZoomIn() const
{
    return !m_presets.isEmpty() && m_presets.last() > m_fZoom;
}

bool QZoomView::CanZoomOut() const
{
    return !m_presets.isEmpty() && m_fZoom > m_presets.first();
}

QZoomView::ZoomViewMode QZoomView::SetZoomMode(ZoomViewMode mode)
{
    const ZoomViewMode old = m_zoomMode;
    m_zoomMode = mode;
    SetCursor();
    return old;
}

// ---- cursors

bool QZoomView::LoadCursor(CursorType type, const QString& path, const QPoint& hotSpot)
{
    auto& entry = cursorTable().at(type);
    entry.pendingPath.clear();
    entry.cursor = cursorFrom(path, hotSpot);
    return entry.cursor.has_value();
}

void QZoomView::LoadProjectCursors()
{
    struct Drawn
    {
        CursorType type;
        const char* name;
        QPoint hotSpot;
    };
    static const Drawn drawn[] = {
        {SelectCursor, "select", {16, 16}},   {ZoomInCursor, "zoomin", {13, 13}},
        {ZoomOutCursor, "zoomout", {13, 13}}, {DragOpenCursor, "dragopen", {16, 16}},
        {DragClosedCursor, "dragclosed", {16, 16}}, {BeamCursor, "beam", {16, 16}},
        {DuplicateCursor, "duplicate", {1, 1}}, {AddVertexCursor, "addvertex", {1, 1}},
    };
    // Every view loads them when it is made; most are only shown once a tool is picked.
    for (const Drawn& cursor : drawn) {
        auto& entry = cursorTable().at(cursor.type);
        entry.cursor.reset();
        entry.pendingPath = QStringLiteral(":/CURSOR/") + QLatin1String(cursor.name);
        entry.pendingHotSpot = cursor.hotSpot;
    }
}

const QCursor* QZoomView::GetCursor(CursorType type)
{
    auto& entry = cursorTable().at(type);
    if (!entry.pendingPath.isEmpty()) {
        entry.cursor = cursorFrom(entry.pendingPath, entry.pendingHotSpot);
        entry.pendingPath.clear();
    }
    return entry.cursor ? &*entry.cursor : nullptr;
}

void QZoomView::SetCursor()
{
    const QCursor* cursor = nullptr;
    if (CKeyState::IsDown(Qt::Key_Space)) {
        cursor = GetDragOpenCursor();
    } else {
        switch (ctrlSwapped(m_zoomMode, CKeyState::IsDown(Qt::Key_Control))) {
        case ModeZoomIn: cursor = GetCursor(ZoomInCursor); break;
        case ModeZoomOut: cursor = GetCursor(ZoomOutCursor); break;
        case ModePan: cursor = GetDragOpenCursor(); break;
        case ModeDraw: cursor = GetBeamCursor(); break;
        default: break;
        }
    }
    if (cursor)
        viewport()->setCursor(*cursor);
}

// ---- grid

bool QZoomView::EnableGrid(bool enable)
{
    return std::exchange(m_bGrid, enable);
}

void QZoomView::DrawGrid(QPainter* dc)
{
    if (!m_bGrid || QBufferDC::IsPrinting(dc))
        return;
    const int cx = m_totalLog.width();
    const int cy = m_totalLog.height();
    auto lines = [&](int step) {
        for (int x = 0; x < cx; x += step)
            dc->drawLine(x, 0, x, cy);
        for (int y = 0; y < cy; y += step)
            dc->drawLine(0, y, cx, y);
    };
    dc->save();
    dc->setRenderHint(QPainter::Antialiasing, false);
    QPen fine(QColor(255, 209, 149), 0);
    fine.setCosmetic(true);
    dc->setPen(fine);
    lines(10);
    const QColor coarseColour(255, 144, 0);
    // Two units wide, but never thinner than a pixel: a thinner pen is only blended in.
    dc->setPen(QPen(coarseColour, 2 * std::abs(dc->worldTransform().m11()) < 1.0 ? 0 : 2));
    dc->setBrush(coarseColour);
    lines(100);
    dc->drawPolygon(QPolygon({QPoint(0, cy), QPoint(-5, cy - 5), QPoint(5, cy - 5)}));
    dc->drawPolygon(QPolygon({QPoint(cx, 0), QPoint(cx - 5, 5), QPoint(cx - 5, -5)}));

    // Labels stand upright whatever the mapping: placed by it, drawn in pixels.
    const QTransform toDevice = dc->worldTransform();
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(10.0 * std::abs(toDevice.m11()) / std::abs(UnitPixels().x()));
    dc->setWorldTransform(QTransform());
    dc->setFont(font);
    const QFontMetrics metrics(font);
    auto label = [&](int value, const QPoint& topRight) {
        const QString text = QString::number(value);
        const QPoint at = toDevice.map(topRight);
        dc->drawText(at.x() - metrics.horizontalAdvance(text), at.y() + metrics.ascent(), text);
    };
    for (int x = 0; x < cx; x += 100)
        label(x, QPoint(x + 5, -5));
    for (int y = 100; y < cy; y += 100)
        label(y, QPoint(-5, y + 5));
    dc->restore();
}

// ---- painting and input

void QZoomView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    OnPrepareDC(&painter);
    OnDraw(&painter);
    if (m_tracker) {
        painter.resetTransform();
        m_tracker->PaintFeedback(painter);
    }
}

bool QZoomView::StartTracker(std::unique_ptr<QTracker> tracker, const QTransform* toDevice, int flags,
                             const QPoint& point, std::function<void(QTracker&, int)> done)
{
    if (m_tracker && m_tracker->IsTracking())
        return false;
    QTracker* running = tracker.get();
    m_tracker = std::move(tracker);
    return running->Track(toDevice, flags, point, [this, running, done = std::move(done)](int result) {
        // The tracker is still on the call stack: it leaves the view now and goes later.
        std::unique_ptr<QTracker> finished;
        if (m_tracker.get() == running)
            finished = std::move(m_tracker);
        if (done)
            done(*running, result);
        if (finished)
            finished.release()->deleteLater();
    });
}

void QZoomView::StartZoomRectangle(int flags, const QPoint& pixel)
{
    const QPoint point = ClientToView(pixel);
    if (const QCursor* select = GetCursor(SelectCursor))
        viewport()->setCursor(*select);
    const QTransform toDevice = ViewTransform();
    const bool ctrl = flags & QTracker::ControlKey;
    StartTracker(std::make_unique<QSelectTracker>(viewport()), &toDevice, flags, point,
                 [this, ctrl, point](QTracker& tracker, int result) {
                     SetCursor();
                     if (result == QTracker::Click) {
                         if (ctrlSwapped(m_zoomMode, ctrl) == ModeZoomIn)
                             ZoomIn(&point);
                         else
                             ZoomOut(&point);
                     } else if (result > 0) {
                         ZoomToRectangle(static_cast<QSelectTracker&>(tracker).GetRect());
                     }
                 });
}

void QZoomView::StartPan(const QPoint& pixel)
{
    if (const QCursor* closed = GetDragClosedCursor())
        viewport()->setCursor(*closed);
    StartTracker(std::make_unique<Dragger>(this), nullptr, 0, pixel, [this](QTracker&, int) { SetCursor(); });
}

void QZoomView::OnLButtonDown(int flags, const QPoint& point)
{
    if (CKeyState::IsDown(Qt::Key_Space) || m_zoomMode == ModePan)
        StartPan(point);
    else if (m_zoomMode == ModeZoomIn || m_zoomMode == ModeZoomOut)
        StartZoomRectangle(flags, point);
}

void QZoomView::OnRButtonDown(int flags, const QPoint& point)
{
    if (m_zoomMode != ModeZoomIn && m_zoomMode != ModeZoomOut)
        return;
    const QPoint at = ClientToView(point);
    if (ctrlSwapped(m_zoomMode, flags & QTracker::ControlKey) == ModeZoomIn)
        ZoomOut(&at);
    else
        ZoomIn(&at);
}

void QZoomView::mousePressEvent(QMouseEvent* event)
{
    const int flags = QTracker::KeyFlags(event->buttons(), event->modifiers());
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(flags, point);
    else if (event->button() == Qt::RightButton)
        OnRButtonDown(flags, point);
    QAbstractScrollArea::mousePressEvent(event);
    if (m_tracker)
        event->accept(); // the drag has begun here: the press goes no further

}

void QZoomView::mouseMoveEvent(QMouseEvent* event)
{
    m_bMouseInside = true;
    QAbstractScrollArea::mouseMoveEvent(event);
}

void QZoomView::enterEvent(QEnterEvent* event)
{
    if (m_zoomMode != ModeNone)
        SetCursor();
    QAbstractScrollArea::enterEvent(event);
}

void QZoomView::leaveEvent(QEvent* event)
{
    m_bMouseInside = false;
    QAbstractScrollArea::leaveEvent(event);
}

void QZoomView::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    ZoomTo(event->angleDelta().y() >= 120 ? m_fZoom + 0.1f : m_fZoom - 0.1f);
    event->accept();
}

void QZoomView::OnKeyDown(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Control || event->key() == Qt::Key_Space)
        SetCursor();
}

void QZoomView::keyPressEvent(QKeyEvent* event)
{
    OnKeyDown(event);
    QAbstractScrollArea::keyPressEvent(event);
}

void QZoomView::keyReleaseEvent(QKeyEvent* event)
{
    OnKeyDown(event);
    QAbstractScrollArea::keyReleaseEvent(event);
}

// ---- panning

QZoomView::Dragger::Dragger(QZoomView* view)
    : QTracker(view->viewport())
    , m_view(view)
{
}

int QZoomView::Dragger::OnBeginTrack(int flags, const QPoint& point)
{
    m_lastMouse = point;
    return QTracker::OnBeginTrack(flags, point);
}

int QZoomView::Dragger::OnMouseMessage(QEvent::Type type, Qt::MouseButton button, int flags, const QPoint& point)
{
    // Scrolling the other way from the mouse keeps the grabbed spot of the drawing under it.
    const QPoint moved = m_lastMouse - point;
    m_view->OnScrollBy(QSize(moved.x(), moved.y()));
    m_lastMouse = point;
    return QTracker::OnMouseMessage(type, button, flags, point);
}
