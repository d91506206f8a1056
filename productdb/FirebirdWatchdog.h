#pragma once

#include "productdb/FirebirdDatabase.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// Cancels the request an attachment runs once it has run longer than it was given: this
// version of the client bounds no statement by time. A cancelled call fails as the client
// fails it ("operation was cancelled"); the attachment and its transaction stay usable. One
// thread serves the attachment, started at its first watched call.
class FirebirdWatchdog
{
public:
    using Clock = std::chrono::steady_clock;

    // Not owned: the attachment's handle, valid while this watchdog is.
    explicit FirebirdWatchdog(FirebirdHandle* attachment);
    ~FirebirdWatchdog();
    FirebirdWatchdog(const FirebirdWatchdog&) = delete;
    FirebirdWatchdog& operator=(const FirebirdWatchdog&) = delete;

    // Runs the call into the engine on this attachment; true when it outlasted the limit
    // and was cancelled.
    bool Run(Clock::duration limit, const std::function<void()>& call);

private:
    void watch();

    FirebirdHandle* m_attachment;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<Clock::time_point> m_deadline;
    bool m_cancelled = false;
    bool m_stopping = false;
    std::thread m_thread;
};
