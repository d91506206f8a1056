#include "platform/CEventLoopTurn.h"

#include <QCoreApplication>

bool CEventLoopTurn::FirstOfTurn()
{
    if (!QCoreApplication::instance())
        return true;
    if (m_inTurn.exchange(true))
        return false;
    // Queued on this object: a call still waiting when the object goes is dropped with it.
    QMetaObject::invokeMethod(this, [this] { m_inTurn = false; }, Qt::QueuedConnection);
    return true;
}
