#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

// Calls its function once, when the widget has painted itself for the first time and the
// painting has reached the screen: on the event-loop turn after the widget's first paint
// event, since the widget's children are painted and the window flushed in the same turn.
// It goes with the widget.
class FirstPaintNotice : public QObject
{
    Q_OBJECT
public:
    static void Watch(QWidget* widget, std::function<void()> painted);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FirstPaintNotice(QWidget* widget, std::function<void()> painted);

    std::function<void()> m_painted;
};
