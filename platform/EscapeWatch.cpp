#include "platform/EscapeWatch.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <utility>

EscapeWatch::EscapeWatch() { QCoreApplication::instance()->installEventFilter(this); }

EscapeWatch::~EscapeWatch() { QCoreApplication::instance()->removeEventFilter(this); }

bool EscapeWatch::PressedSinceLastAsk()
{
    QCoreApplication::processEvents();
    return std::exchange(m_pressed, false);
}

bool EscapeWatch::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            m_pressed = true;
        return true;
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ShortcutOverride:
    case QEvent::Close: return true;
    default: return false;
    }
}
