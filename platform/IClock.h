#pragma once

#include <QDateTime>

// Where "now" comes from, so that what stamps a time can be tested against a fixed one.
class IClock
{
public:
    virtual ~IClock() = default;
    // The current time in whole seconds, as the project files keep times.
    virtual QDateTime Now() const = 0;

    // The system's clock, in the system's time zone as it was when first asked.
    static const IClock& System();
    // The system's clock to the millisecond, for pauses and intervals shorter than a second.
    static const IClock& SystemMilliseconds();
    // The clock that stamps what is made without being handed one: the system's unless
    // SetCurrent chose another, so a test or a run that must write the same bytes again
    // can fix the time. nullptr gives back the system's; the clock must outlive its use.
    // SetCurrent answers the clock it replaced, nullptr for the system's.
    static const IClock& Current();
    static const IClock* SetCurrent(const IClock* clock);
};
