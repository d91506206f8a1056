#include "platform/QtIntervalTimer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <gtest/gtest.h>

// Ticks come from the event loop until the timer is stopped; a new start replaces the tick.
TEST(QtIntervalTimerTest, TicksOnTheEventLoopUntilStopped)
{
    QtIntervalTimer timer;
    EXPECT_FALSE(timer.IsActive());
    int first = 0, second = 0;
    timer.Start(0, [&] { ++first; });
    EXPECT_TRUE(timer.IsActive());
    EXPECT_EQ(first, 0) << "no tick before the event loop runs";
    timer.Start(0, [&] {
        if (++second == 3)
            timer.Stop();
    });
    // The bound only ends a test that would hang.
    const QDeadlineTimer deadline(std::chrono::minutes(1));
    while (timer.IsActive() && !deadline.hasExpired())
        QCoreApplication::processEvents();
    EXPECT_FALSE(timer.IsActive());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 3);
    QCoreApplication::processEvents();
    EXPECT_EQ(second, 3);
}
