#include "controls/CKeyState.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QSet>

namespace {

QSet<int>& heldKeys()
{
    static QSet<int> keys;
    return keys;
}

} // namespace

void CKeyState::Install()
{
    static CKeyState* watch = nullptr;
    if (watch || !QCoreApplication::instance())
        return;
    watch = new CKeyState;
    watch->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watch);
}

bool CKeyState::IsDown(int key)
{
    return heldKeys().contains(key);
}

void CKeyState::Record(const QKeyEvent& event)
{
    if (event.isAutoRepeat())
        return;
    if (event.type() == QEvent::KeyPress)
        heldKeys().insert(event.key());
    else if (event.type() == QEvent::KeyRelease)
        heldKeys().remove(event.key());
}

void CKeyState::Clear()
{
    heldKeys().clear();
}

bool CKeyState::eventFilter(QObject* watched, QEvent* event)
{
    // One key event may pass here once per receiver on its way; each pass makes the same change.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        Record(*static_cast<QKeyEvent*>(event));
        break;
    case QEvent::ApplicationDeactivate:
        Clear();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
