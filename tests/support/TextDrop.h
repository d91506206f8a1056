#pragma once

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QWidget>

// Text dragged in from another program and dropped at a point of a window, delivered step by
// step as a window hands a drag to its widgets: each step goes to the widget under the point
// that takes drops (or its nearest parent that does), which is entered first and left when
// another takes its place. The drag moves twice over the point before the drop, as a hand does.
// True when the drop was taken.
class TextDrop
{
public:
    TextDrop(QWidget& window, const QPoint& point, const QString& text) : m_window(window), m_point(point)
    {
        m_data.setText(text);
    }

    bool Drop()
    {
        for (int step = 0; step < 2; ++step)
            if (!move())
                return false;
        // A drag the target refused ends without a drop.
        if (!m_target || !m_accepted)
            return false;
        QDropEvent drop(at(m_target), Qt::CopyAction, &m_data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_target, &drop);
        return drop.isAccepted();
    }

private:
    QWidget* targetUnderPoint() const
    {
        QWidget* widget = m_window.childAt(m_point);
        if (!widget)
            widget = &m_window;
        while (widget && !widget->isWindow() && !widget->acceptDrops())
            widget = widget->parentWidget();
        return widget && widget->acceptDrops() ? widget : nullptr;
    }

    QPoint at(QWidget* widget) const { return widget->mapFrom(&m_window, m_point); }

    // One move of the drag; false when nothing under the point takes it.
    bool move()
    {
        QWidget* under = targetUnderPoint();
        if (under != m_target) {
            if (m_target) {
                QDragLeaveEvent leave;
                QApplication::sendEvent(m_target, &leave);
            }
            m_target = under;
            if (!m_target)
                return false;
            QDragEnterEvent enter(at(m_target), Qt::CopyAction, &m_data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(m_target, &enter);
            m_accepted = enter.isAccepted();
        }
        if (!m_target)
            return false;
        QDragMoveEvent moved(at(m_target), Qt::CopyAction, &m_data, Qt::LeftButton, Qt::NoModifier);
        moved.setAccepted(m_accepted);
        QApplication::sendEvent(m_target, &moved);
        m_accepted = moved.isAccepted();
        return true;
    }

    QWidget& m_window;
    QPoint m_point;
    QMimeData m_data;
    QPointer<QWidget> m_target;
    bool m_accepted = false;
};
