#pragma once

#include "platform/IClock.h"
#include "platform/IGuidSource.h"

#include <QDateTime>
#include <QUuid>

// While it lives, whatever stamps a time without being handed a clock reads `now`, and new
// identifiers count up from 1, so what is made depends on nothing but the code that makes it.
// The clock and source that were current come back when it goes.
class ScopedClockAndGuids
{
public:
    explicit ScopedClockAndGuids(const QDateTime& now = QDateTime::fromSecsSinceEpoch(1700000000))
        : m_clock(now), m_previousClock(IClock::SetCurrent(&m_clock)), m_previousGuids(IGuidSource::SetCurrent(&m_guids))
    {
    }
    ~ScopedClockAndGuids()
    {
        IGuidSource::SetCurrent(m_previousGuids);
        IClock::SetCurrent(m_previousClock);
    }
    ScopedClockAndGuids(const ScopedClockAndGuids&) = delete;
    ScopedClockAndGuids& operator=(const ScopedClockAndGuids&) = delete;

    // The identifier the n-th NewGuid call answers, from 1.
    static QUuid Guid(uint n) { return QUuid(n, 0, 0x4000, 0x80, 0, 0, 0, 0, 0, 0, 0); }

private:
    struct StillClock : IClock
    {
        explicit StillClock(const QDateTime& time) : now(time) {}
        QDateTime Now() const override { return now; }
        QDateTime now;
    };
    struct CountingGuids : IGuidSource
    {
        QUuid NewGuid() override { return Guid(++made); }
        uint made = 0;
    };

    StillClock m_clock;
    CountingGuids m_guids;
    const IClock* m_previousClock;
    IGuidSource* m_previousGuids;
};
