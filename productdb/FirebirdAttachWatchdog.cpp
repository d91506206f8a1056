#include "productdb/FirebirdAttachWatchdog.h"

#include "productdb/FirebirdException.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace {
// What the caller and the attaching thread share: it lasts as long as the longer of the two.
struct Outcome
{
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    bool givenUp = false;
    FirebirdHandle handle = 0;
    std::optional<FirebirdException> failure;
};
} // namespace

FirebirdHandle FirebirdAttachWatchdog::Run(std::chrono::milliseconds limit, Attach attach, Detach detach)
{
    const auto outcome = std::make_shared<Outcome>();
    std::thread([outcome, attach = std::move(attach), detach = std::move(detach)] {
        FirebirdHandle handle = 0;
        std::optional<FirebirdException> failure;
        try {
            attach(handle);
        } catch (const FirebirdException& error) {
            failure = error;
        }
        std::unique_lock lock(outcome->mutex);
        if (outcome->givenUp) {
            lock.unlock();
            if (handle != 0)
                detach(handle);
            return;
        }
        outcome->handle = handle;
        outcome->failure = std::move(failure);
        outcome->done = true;
        outcome->ended.notify_one();
    }).detach();

    std::unique_lock lock(outcome->mutex);
    if (!outcome->ended.wait_for(lock, limit, [&outcome] { return outcome->done; })) {
        outcome->givenUp = true;
        throw FirebirdException(QByteArrayLiteral("Attach given up after ") + QByteArray::number(qint64(limit.count()))
                                    + " ms",
                                FirebirdException::Cause::TimeLimit);
    }
    if (outcome->failure)
        throw *outcome->failure;
    return outcome->handle;
}
