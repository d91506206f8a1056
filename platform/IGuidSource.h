#pragma once

#include <QUuid>

// Where new identifiers come from, so that what makes one can be tested against known ones.
class IGuidSource
{
public:
    virtual ~IGuidSource() = default;
    virtual QUuid NewGuid() = 0;

    // Random identifiers from the system.
    static IGuidSource& System();
    // The source that whatever makes a new identifier asks: the system's unless SetCurrent
    // chose another. nullptr gives back the system's; the source must outlive its use.
    // SetCurrent answers the source it replaced, nullptr for the system's.
    static IGuidSource& Current();
    static IGuidSource* SetCurrent(IGuidSource* source);
};
