#include "app/FirstPaintNotice.h"

#include <QEvent>

FirstPaintNotice::FirstPaintNotice(QWidget* widget, std::function<void()> painted)
    : QObject(widget)
    , m_painted(std::move(painted))
{
    widget->installEventFilter(this);
}

void FirstPaintNotice::Watch(QWidget* widget, std::function<void()> painted)
{
    new FirstPaintNotice(widget, std::move(painted));
}

bool FirstPaintNotice::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched == parent()) {
        watched->removeEventFilter(this);
        // Queued behind the rest of this paint; deleted with the widget, it is never called.
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_painted();
                deleteLater();
            },
            Qt::QueuedConnection);
    }
    return false;
}
