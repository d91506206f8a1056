#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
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
        send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, at, modifiers);
    }
    void Release(const QPoint& at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, at, modifiers);
    }
    void RightPress(const QPoint& at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        send(QEvent::MouseButtonPress, Qt::RightButton, Qt::LeftButton | Qt::RightButton, at, modifiers);
    }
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

private:
    void send(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, const QPoint& at,
              Qt::KeyboardModifiers modifiers)
    {
        QMouseEvent event(type, QPointF(at), input->mapToGlobal(QPointF(at)), button, held, modifiers);
        QApplication::sendEvent(input, &event);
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
