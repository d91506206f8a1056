#include "platform/QtIntervalTimer.h"

QtIntervalTimer::QtIntervalTimer()
{
    QObject::connect(&m_timer, &QTimer::timeout, [this] { m_tick(); });
}

void QtIntervalTimer::Start(int intervalMs, Tick tick)
{
    m_tick = std::move(tick);
    m_timer.start(intervalMs);
}
