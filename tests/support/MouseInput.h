#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// Mouse events sent through the application, so its event filters (drags in progress) see them
// as they would see the user's. A move holds the left button unless it names another.
inline void SendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, const QPoint& pos,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    Qt::MouseButtons held = Qt::NoButton;
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove)
        held = button == Qt::NoButton ? Qt::MouseButtons(Qt::LeftButton) : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(pos), widget->mapToGlobal(QPointF(pos)), button, held, modifiers);
    QApplication::sendEvent(widget, &event);
}

// A left-button drag from one point to another, released at the end.
inline void DragMouse(QWidget* widget, const QPoint& from, const QPoint& to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    SendMouse(widget, QEvent::MouseButtonPress, Qt::LeftButton, from, modifiers);
    SendMouse(widget, QEvent::MouseMove, Qt::NoButton, to, modifiers);
    SendMouse(widget, QEvent::MouseButtonRelease, Qt::LeftButton, to, modifiers);
}
