#include "controls/dragdrop/CDragDropMgr.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

CDragDropMgr::CDragDropMgr(QObject* parent)
    : QObject(parent)
{
}

CDragDropMgr::~CDragDropMgr()
{
    if (m_state != None)
        endDrag();
}

bool CDragDropMgr::AddWindow(QWidget* dialog, const DRAGDROPWND* table)
{
    m_dialog = dialog;
    for (; table && table->type != 0; ++table) {
        QWidget* control = dialog->findChild<QWidget*>(QString::number(table->id));
        if (!control)
            continue;
        m_windows[control] = table->type;
        control->installEventFilter(this);
        if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) {
            m_viewports[area->viewport()] = control;
            area->viewport()->installEventFilter(this);
        }
    }
    return true;
}

bool CDragDropMgr::IsTarget(const QWidget* window) const
{
    const auto found = m_windows.find(window);
    return found != m_windows.end() && (found->second & DRAGDROPWND::DDW_TARGET);
}

QWidget* CDragDropMgr::sourceOf(QObject* receiver) const
{
    const auto viewport = m_viewports.find(receiver);
    auto* control = viewport != m_viewports.end() ? viewport->second : qobject_cast<QWidget*>(receiver);
    const auto found = m_windows.find(control);
    return found != m_windows.end() && (found->second & DRAGDROPWND::DDW_SOURCE) ? control : nullptr;
}

const QWidget* CDragDropMgr::DragImageWindow() const
{
    return m_dragImage.get();
}

bool CDragDropMgr::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && m_state != None &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        emit DragAbort();
        endDrag();
        return true;
    }
    QWidget* source = m_forwarding ? nullptr : sourceOf(watched);
    if (!source)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() != Qt::LeftButton)
            return false;
        m_receiver = static_cast<QWidget*>(watched);
        return HandleButtonDown(source, mouse);
    case QEvent::MouseMove:
        return HandleMouseMove(source, mouse);
    case QEvent::MouseButtonRelease:
        return mouse->button() == Qt::LeftButton && HandleButtonUp(source, mouse);
    default:
        return false;
    }
}

bool CDragDropMgr::HandleButtonDown(QWidget* source, QMouseEvent* event)
{
    // The control reacts first, as to any click (it selects the item under the mouse).
    m_forwarding = true;
    const std::unique_ptr<QMouseEvent> copy(event->clone());
    QCoreApplication::sendEvent(m_receiver, copy.get());
    m_forwarding = false;

    m_info.hwndSource = source;
    m_downPoint = source->mapFromGlobal(event->globalPosition().toPoint());
    if (m_state == None) {
        m_capture = m_receiver;
        m_receiver->grabMouse();
        // Escape reaches whichever control has the focus.
        qApp->installEventFilter(this);
        m_state = Captured;
    }
    return true;
}

bool CDragDropMgr::HandleMouseMove(QWidget* source, QMouseEvent* event)
{
    if (m_state == None)
        return false;
    const QPoint global = event->globalPosition().toPoint();
    if (m_state == Captured) {
        const QPoint moved = source->mapFromGlobal(global) - m_downPoint;
        const int distance = QApplication::startDragDistance();
        if ((std::abs(moved.x()) >= distance || std::abs(moved.y()) > distance) && !startDrag(source))
            endDrag();
        else if (m_state == Dragging)
            showDragImage(global);
        return true;
    }
    m_dragImage->move(global - m_hotSpot);
    m_info.pt = m_dialog->mapFromGlobal(global);
    m_info.hwndTarget = controlAt(global);
    emit DragOver(&m_info);
    QGuiApplication::changeOverrideCursor(IsTarget(m_info.hwndTarget) ? Qt::ArrowCursor : Qt::ForbiddenCursor);
    return true;
}

bool CDragDropMgr::HandleButtonUp(QWidget*, QMouseEvent* event)
{
    if (m_state == None)
        return false;
    if (m_state == Captured) {
        endDrag();
        return false; // the control sees a plain click
    }
    const QPoint global = event->globalPosition().toPoint();
    QWidget* target = controlAt(global);
    if (IsTarget(target)) {
        m_info.hwndTarget = target;
        m_info.pt = target->mapFromGlobal(global);
        emit DragDrop(target->objectName().toUInt(), &m_info);
    } else {
        emit DragAbort();
    }
    endDrag();
    return true;
}

bool CDragDropMgr::startDrag(QWidget* source)
{
    m_info = DRAGDROPINFO{source, nullptr, nullptr, m_downPoint};
    emit DragEnter(source->objectName().toUInt(), &m_info);
    if (!m_info.data)
        return false;
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    m_cursorSet = true;
    m_state = Dragging;
    QRect rect;
    const QPixmap image = m_info.data->MakeDragImage(m_dialog, rect);
    m_dragImage = std::make_unique<QLabel>(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
    m_dragImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_dragImage->setPixmap(image);
    m_dragImage->resize(rect.size());
    m_hotSpot = rect.bottomRight() + QPoint(1, 1);
    return true;
}

void CDragDropMgr::showDragImage(const QPoint& globalPoint)
{
    m_dragImage->move(globalPoint - m_hotSpot);
    m_dragImage->show();
}

// The control of the dialog under the point: the registered control that holds the child
// there, else the dialog's direct child.
QWidget* CDragDropMgr::controlAt(const QPoint& globalPoint) const
{
    if (!m_dialog)
        return nullptr;
    QWidget* child = m_dialog->childAt(m_dialog->mapFromGlobal(globalPoint));
    while (child && child->parentWidget() != m_dialog && !m_windows.count(child))
        child = child->parentWidget();
    return child;
}

void CDragDropMgr::endDrag()
{
    qApp->removeEventFilter(this);
    if (m_capture)
        m_capture->releaseMouse();
    m_capture = nullptr;
    m_dragImage.reset();
    if (m_cursorSet)
        QGuiApplication::restoreOverrideCursor();
    m_cursorSet = false;
    delete m_info.data;
    m_info = DRAGDROPINFO{};
    m_state = None;
}
