#include "platform/IClock.h"

#include <atomic>

namespace {

class SystemClock : public IClock
{
public:
    QDateTime Now() const override { return QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch()); }
};

class SystemMillisecondsClock : public IClock
{
public:
    QDateTime Now() const override { return QDateTime::currentDateTimeUtc(); }
};

std::atomic<const IClock*> currentClock{nullptr};

} // namespace

const IClock& IClock::System()
{
    static const SystemClock clock;
    return clock;
}

const IClock& IClock::SystemMilliseconds()
{
    static const SystemMillisecondsClock clock;
    return clock;
}

const IClock& IClock::Current()
{
    const IClock* clock = currentClock.load();
    return clock ? *clock : System();
}

const IClock* IClock::SetCurrent(const IClock* clock)
{
    return currentClock.exchange(clock);
}
