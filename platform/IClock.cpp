#include "platform/IClock.h"

#include <QTimeZone>

#include <atomic>

namespace {

// The time zone is looked up once: local time from the C library reads the zone's rules
// again, and stats /etc/localtime, at every call, which a project's many stamps add up. A
// zone Qt does not know leaves local time to the C library.
class SystemClock : public IClock
{
public:
    SystemClock() : m_zone(QTimeZone::systemTimeZone()) {}
    QDateTime Now() const override
    {
        const qint64 seconds = QDateTime::currentSecsSinceEpoch();
        return m_zone.isValid() ? QDateTime::fromSecsSinceEpoch(seconds, m_zone) : QDateTime::fromSecsSinceEpoch(seconds);
    }

private:
    const QTimeZone m_zone;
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
