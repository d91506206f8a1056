#pragma once

#include "platform/IIntervalTimer.h"

#include <QTimer>

// The interval timer of a running program: a QTimer of the starting thread's event loop.
class QtIntervalTimer : public IIntervalTimer
{
public:
    QtIntervalTimer();

    void Start(int intervalMs, Tick tick) override;
    void Stop() override { m_timer.stop(); }
    bool IsActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
    Tick m_tick;
};
