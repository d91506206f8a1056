#pragma once

#include "MouseInput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

#include <functional>

// A white window that paints a tracker's feedback over its picture, as a view does, and the
// mouse input a drag over it gets.
class TrackerTestWindow : public QWidget
{
public:
    std::function<void(QPainter*)> overlay;
    // The widget the mouse input goes to: the window or one of its children.
    QWidget* input = this;

    TrackerTestWindow()
    {
        resize(300, 300);
        show();
    }

    QImage Shot() { return grab().toImage().convertToFormat(QImage::Format_RGB32); }

    void Move(const QPoint& at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        SendMouse(input, QEvent::MouseMove, Qt::NoButton, at, modifiers);
    }
    void Release(const QPoint& at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        SendMouse(input, QEvent::MouseButtonRelease, Qt::LeftButton, at, modifiers);
    }
    void RightPress(const QPoint& at) { SendMouse(input, QEvent::MouseButtonPress, Qt::RightButton, at); }
    void Escape()
    {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(input, &key);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (overlay)
            overlay(&painter);
    }
};

// Whether any pixel of the image inside the box is not white.
inline bool HasInk(const QImage& image, const QRect& box)
{
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (image.valid(x, y) && image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}
