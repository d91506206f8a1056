#include "controls/QTracker.h"

#include "controls/CKeyState.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <cmath>
#include <utility>

int QTracker::KeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    int flags = 0;
    for (const auto& [button, flag] : {std::pair{Qt::LeftButton, LeftButton}, std::pair{Qt::RightButton, RightButton},
                                       std::pair{Qt::MiddleButton, MiddleButton}})
        flags |= buttons.testFlag(button) ? flag : 0;
    for (const auto& [modifier, flag] : {std::pair{Qt::ShiftModifier, ShiftKey}, std::pair{Qt::ControlModifier, ControlKey},
                                         std::pair{Qt::AltModifier, AltKey}})
        flags |= modifiers.testFlag(modifier) ? flag : 0;
    return flags;
}

QTracker::QTracker(QWidget* window)
    : m_pWnd(window)
{
}

QTracker::~QTracker()
{
    if (!m_bTracking)
        return;
    qApp->removeEventFilter(this);
    if (m_pWnd && QWidget::mouseGrabber() == m_pWnd)
        m_pWnd->releaseMouse();
}

bool QTracker::Track(const QTransform* toDevice, int flags, const QPoint& point, Completion done)
{
    if (m_bTracking || !m_pWnd || QWidget::mouseGrabber()) {
        if (done)
            done(CaptureLost);
        return false;
    }
    if (const int refused = OnBeginTrack(flags, point)) {
        if (done)
            done(refused);
        return false;
    }
    m_done = std::move(done);
    m_bMoved = false;
    m_toDevice.reset();
    const int distance = QApplication::startDragDistance();
    m_sizeDrag = QSize(distance, distance);
    if (toDevice && toDevice->isInvertible()) {
        m_toDevice = *toDevice;
        const QTransform toLogical = toDevice->inverted();
        const QPointF span = toLogical.map(QPointF(distance, distance)) - toLogical.map(QPointF(0, 0));
        m_sizeDrag = QSize(int(std::abs(span.x())), int(std::abs(span.y())));
    }
    m_ptCurrent = m_ptPrevious = m_ptStart = point;
    m_nFlags = flags & 0x7F;
    m_bTracking = true;
    CKeyState::Install();
    m_pWnd->grabMouse();
    qApp->installEventFilter(this);
    m_pWnd->update();
    return true;
}

void QTracker::Cancel()
{
    if (m_bTracking)
        Finish(CaptureLost);
}

QPoint QTracker::ToLogical(const QPoint& windowPoint) const
{
    return m_toDevice ? m_toDevice->inverted().map(QPointF(windowPoint)).toPoint() : windowPoint;
}

bool QTracker::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_bTracking)
        return false;
    if (!m_pWnd || QWidget::mouseGrabber() != m_pWnd) {
        Finish(CaptureLost);
        return false;
    }
    const QEvent::Type type = event->type();
    const bool windowGoesAway = (type == QEvent::Hide && watched == m_pWnd) ||
                                (type == QEvent::WindowDeactivate && watched == m_pWnd->window()) ||
                                type == QEvent::ApplicationDeactivate;
    if (windowGoesAway) {
        Finish(CaptureLost);
        return false;
    }
    if (!watched->isWidgetType())
        return false;
    switch (type) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel: {
        const auto* mouse = static_cast<QSinglePointEvent*>(event);
        const QPoint windowPoint = m_pWnd->mapFromGlobal(mouse->globalPosition()).toPoint();
        const Qt::MouseButton button = type == QEvent::Wheel ? Qt::NoButton : mouse->button();
        if (const int result = MouseMessage(type, button, KeyFlags(mouse->buttons(), mouse->modifiers()), windowPoint))
            Finish(result);
        return true;
    }
    case QEvent::ShortcutOverride:
        // Keys belong to the drag: no shortcut fires while it runs.
        event->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        CKeyState::Record(*key);
        if (const int result = OnKeyMessage(type, key->key(), key->count(), key->modifiers()))
            Finish(result);
        return true;
    }
    default:
        if (const int result = OnMessage(event))
            Finish(result);
        return false;
    }
}

int QTracker::MouseMessage(QEvent::Type type, Qt::MouseButton button, int flags, const QPoint& windowPoint)
{
    const QPoint point = ToLogical(windowPoint);
    if (std::abs(point.x() - m_ptCurrent.x()) > m_sizeDrag.width() ||
        std::abs(point.y() - m_ptCurrent.y()) > m_sizeDrag.height()) {
        m_ptPrevious = m_ptCurrent;
        m_ptCurrent = point;
        m_bMoved = true;
    }
    m_nFlags = flags & 0x7F;
    const int result = OnMouseMessage(type, button, m_nFlags, point);
    if (m_toDevice && m_pWnd)
        m_pWnd->update();
    return result;
}

void QTracker::Finish(int result)
{
    qApp->removeEventFilter(this);
    if (m_pWnd) {
        if (QWidget::mouseGrabber() == m_pWnd)
            m_pWnd->releaseMouse();
        m_pWnd->update(); // the repaint without feedback erases it
    }
    m_bTracking = false;
    if (result > 0 && !m_bMoved)
        result = Click;
    result = OnEndTrack(result);
    if (Completion done = std::exchange(m_done, nullptr))
        done(result);
}

void QTracker::PaintFeedback(QPainter& painter)
{
    if (!m_bTracking || !m_toDevice)
        return;
    painter.save();
    painter.setWorldTransform(*m_toDevice);
    DrawFeedback(&painter, m_nFlags | TrackDraw | (m_bMoved ? TrackMove : TrackStart));
    painter.restore();
}

int QTracker::OnBeginTrack(int, const QPoint&)
{
    return 0;
}

int QTracker::OnEndTrack(int result)
{
    return result;
}

int QTracker::OnMouseMessage(QEvent::Type type, Qt::MouseButton button, int flags, const QPoint&)
{
    if (type == QEvent::MouseButtonRelease && button == Qt::LeftButton)
        return (flags & ControlKey) ? ReleasedWithCtrl : Released;
    if (type == QEvent::MouseButtonPress && button == Qt::RightButton)
        return Cancelled;
    return 0;
}

int QTracker::OnKeyMessage(QEvent::Type type, int key, int, Qt::KeyboardModifiers)
{
    return type == QEvent::KeyPress && key == Qt::Key_Escape ? Cancelled : 0;
}

int QTracker::OnMessage(QEvent*)
{
    return 0;
}

void QTracker::DrawFeedback(QPainter*, int)
{
}
