#pragma once

#include <QDateTime>

// Where "now" comes from, so that what stamps a time can be tested against a fixed one.
class IClock
{
public:
    virtual ~IClock() = default;
    // The current time in whole seconds, as the project files keep times.
    virtual QDateTime Now() const = 0;

    // The system's clock.
    static const IClock& System();
};
