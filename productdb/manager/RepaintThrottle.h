#pragma once

#include <QtGlobal>

namespace UniversalDbUI {

// Downloaded pictures are announced in bursts: a window repaints for the first notice of each
// interval and lets the others pass. Times come from one millisecond clock of the run.
class RepaintThrottle
{
public:
    explicit RepaintThrottle(qint64 intervalMs) : m_interval(intervalMs) {}

    // True, and the time kept, when the interval has passed since the last true.
    bool Allow();

private:
    qint64 m_interval;
    qint64 m_last = -1;
};

} // namespace UniversalDbUI
