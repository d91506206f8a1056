#include "app/StartupTasks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

namespace {
// Each task waits here until both have arrived, so the run only passes when they overlap.
struct Rendezvous
{
    std::mutex lock;
    std::condition_variable allArrived;
    int arrived = 0;
    std::set<std::thread::id> threads;
    int met = 0;

    void arrive()
    {
        std::unique_lock guard(lock);
        threads.insert(std::this_thread::get_id());
        ++arrived;
        allArrived.notify_all();
        // Long enough for any machine to start the threads; tasks run one after the other never meet.
        if (allArrived.wait_for(guard, std::chrono::seconds(30), [this] { return arrived == 2; }))
            ++met;
    }
};
} // namespace

TEST(StartupTasksTest, RunsBothAtOnceTheSecondOnTheCallingThread)
{
    for (const bool measureResOpens : {true, false}) {
        SCOPED_TRACE(measureResOpens);
        Rendezvous rendezvous;
        std::thread::id measureResThread;
        const StartupTasks tasks{
            [&] { rendezvous.arrive(); },
            [&] {
                measureResThread = std::this_thread::get_id();
                rendezvous.arrive();
                return measureResOpens;
            },
        };
        // Without the picture library start-up ends, although the grid task did its work.
        EXPECT_EQ(tasks.Run(), measureResOpens);
        EXPECT_EQ(rendezvous.met, 2);
        EXPECT_EQ(rendezvous.threads.size(), 2u);
        EXPECT_EQ(measureResThread, std::this_thread::get_id());
    }
}
