#include "productdb/FirebirdWatchdog.h"

#include "platform/LazyFirebird.h"

FirebirdWatchdog::FirebirdWatchdog(FirebirdHandle* attachment)
    : m_attachment(attachment)
{
}

FirebirdWatchdog::~FirebirdWatchdog()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

bool FirebirdWatchdog::Run(Clock::duration limit, const std::function<void()>& call)
{
    {
        const std::lock_guard lock(m_mutex);
        if (!m_thread.joinable())
            m_thread = std::thread([this] { watch(); });
        m_deadline = Clock::now() + limit;
        m_cancelled = false;
    }
    m_changed.notify_one();
    call();
    const std::lock_guard lock(m_mutex);
    // Disarmed before the next call can begin: a cancel never reaches a later call.
    m_deadline.reset();
    return m_cancelled;
}

void FirebirdWatchdog::watch()
{
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        if (!m_deadline) {
            m_changed.wait(lock);
            continue;
        }
        const Clock::time_point deadline = *m_deadline;
        m_changed.wait_until(lock, deadline);
        // Only a call still running at its own deadline is cancelled: the call may have ended,
        // or another begun, while this thread waited.
        if (m_stopping || !m_deadline || *m_deadline != deadline || Clock::now() < deadline)
            continue;
        // Under the lock, so that the call cannot end and the next begin before the cancel is
        // delivered. A cancel that finds the call just ended finds nothing to cancel.
        ISC_STATUS_ARRAY status;
        LazyFirebird::fb_cancel_operation(status, m_attachment, fb_cancel_raise);
        m_cancelled = true;
        m_deadline.reset();
    }
}
