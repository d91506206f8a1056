#include "productdb/FirebirdAttachWatchdog.h"
#include "productdb/FirebirdException.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <optional>

namespace {

using namespace std::chrono_literals;

// Far beyond what starting a thread takes on a loaded machine.
constexpr auto Plenty = 60s;

// Sets its promise when it goes: held by an attach, it tells that the attach's thread ended.
struct Farewell
{
    std::shared_ptr<std::promise<void>> gone = std::make_shared<std::promise<void>>();
    ~Farewell() { gone->set_value(); }
};

std::optional<FirebirdException> failureOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const FirebirdException& error) {
        return error;
    }
    return std::nullopt;
}

TEST(FirebirdAttachWatchdogTest, AnAttachThatEndsInTimeGivesItsHandleOrItsFailure)
{
    int detaches = 0;
    const auto countDetach = [&detaches](FirebirdHandle&) { ++detaches; };
    EXPECT_EQ(FirebirdAttachWatchdog::Run(Plenty, [](FirebirdHandle& handle) { handle = 42; }, countDetach), 42u);

    const auto failure = failureOf([&] {
        FirebirdAttachWatchdog::Run(Plenty, [](FirebirdHandle&) { throw FirebirdException("I/O error for file"); },
                                    countDetach);
    });
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->message(), "I/O error for file");
    EXPECT_EQ(failure->cause(), FirebirdException::Cause::Client);
    EXPECT_EQ(detaches, 0);
}

// An attach held past the limit is given up at the limit; when it ends after all, an attachment
// it made is detached, and a failure leaves nothing to detach.
TEST(FirebirdAttachWatchdogTest, AnAttachThatOutlastsTheLimitIsGivenUpAndWhatItMakesLaterIsDetached)
{
    constexpr auto Limit = 200ms;
    const struct
    {
        const char* label;
        bool attaches;
        std::optional<FirebirdHandle> detached;
    } cases[] = {{"attaches late", true, 42u}, {"fails late", false, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::promise<void> release;
        const std::shared_future<void> released = release.get_future().share();
        auto farewell = std::make_shared<Farewell>();
        std::future<void> attachEnded = farewell->gone->get_future();
        auto detached = std::make_shared<std::optional<FirebirdHandle>>();
        const auto start = std::chrono::steady_clock::now();
        const auto failure = failureOf([&] {
            FirebirdAttachWatchdog::Run(
                Limit,
                [released, farewell = std::move(farewell), attaches = c.attaches](FirebirdHandle& handle) {
                    released.wait();
                    if (!attaches)
                        throw FirebirdException("connection rejected by remote interface");
                    handle = 42;
                },
                [detached](FirebirdHandle& handle) { *detached = handle; });
        });
        EXPECT_GE(std::chrono::steady_clock::now() - start, Limit);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->cause(), FirebirdException::Cause::TimeLimit);

        release.set_value();
        ASSERT_EQ(attachEnded.wait_for(Plenty), std::future_status::ready);
        EXPECT_EQ(*detached, c.detached);
    }
}

} // namespace
