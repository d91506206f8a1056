#pragma once

#include <QObject>
#include <atomic>

// Tells the first of a burst of calls from the rest: a burst ends when the event loop of the
// thread the object lives in next handles its posted events. A check that is costly and whose
// answer cannot change within the burst (another process's change is to be seen at the next turn,
// not in the middle of building a window) runs once per burst.
class CEventLoopTurn : public QObject
{
public:
    // True at the first call after the loop has turned, and at every call while no application
    // is there to turn a loop.
    bool FirstOfTurn();

private:
    std::atomic<bool> m_inTurn{false};
};
