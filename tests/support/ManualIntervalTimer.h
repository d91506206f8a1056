#pragma once

#include "platform/IIntervalTimer.h"

// An interval timer whose intervals pass only when the test says so.
class ManualIntervalTimer : public IIntervalTimer
{
public:
    void Start(int intervalMs, Tick tick) override
    {
        m_intervalMs = intervalMs;
        m_tick = std::move(tick);
        m_active = true;
    }
    void Stop() override { m_active = false; }
    bool IsActive() const override { return m_active; }

    // The interval of the last start.
    int IntervalMs() const { return m_intervalMs; }
    // One interval passes; false, and no tick, while the timer is stopped.
    bool Elapse()
    {
        if (!m_active)
            return false;
        m_tick();
        return true;
    }

private:
    Tick m_tick;
    int m_intervalMs = 0;
    bool m_active = false;
};
