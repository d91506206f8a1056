#pragma once

#include <functional>

// Calls its tick at a fixed interval on the thread that started it, until stopped. What animates
// or polls takes one, so a test can step it without waiting on the clock.
class IIntervalTimer
{
public:
    using Tick = std::function<void()>;

    virtual ~IIntervalTimer() = default;

    // Starts again from now when already running, with the new tick.
    virtual void Start(int intervalMs, Tick tick) = 0;
    virtual void Stop() = 0;
    virtual bool IsActive() const = 0;
};
