#include "platform/ThreadPriority.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace {

int ownNice()
{
    errno = 0;
    return ::getpriority(PRIO_PROCESS, id_t(::gettid()));
}

} // namespace

TEST(ThreadPriority, OnlyTheCallingThreadIsLowered)
{
    const int before = ownNice();
    int lowered = before;
    std::thread worker([&] {
        LowerCurrentThreadPriority();
        lowered = ownNice();
    });
    worker.join();
    EXPECT_EQ(lowered, 19);
    EXPECT_EQ(ownNice(), before);
}
