#include "InputWatchdog.h"

#include <csignal>
#include <cstdio>

namespace {

constexpr std::chrono::milliseconds WatchdogPollInterval(100);

} // namespace

InputWatchdog::InputWatchdog(std::chrono::seconds limit) : m_limit(limit), m_reader(pthread_self())
{
    pthread_getcpuclockid(m_reader, &m_readerClock);
    m_thread = std::thread([this] { watch(); });
}

InputWatchdog::~InputWatchdog()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void InputWatchdog::Arm(const QString& input)
{
    const std::lock_guard lock(m_mutex);
    m_input = input.toLocal8Bit();
    m_readerTimeAtArm = readerTime();
    m_armedAt = std::chrono::steady_clock::now();
    m_armed = true;
}

void InputWatchdog::Disarm()
{
    const std::lock_guard lock(m_mutex);
    m_armed = false;
}

std::chrono::nanoseconds InputWatchdog::readerTime() const
{
    timespec time{};
    clock_gettime(m_readerClock, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

bool InputWatchdog::overdue() const
{
    return readerTime() - m_readerTimeAtArm > m_limit
        || std::chrono::steady_clock::now() - m_armedAt > m_limit * ClockLimitFactor;
}

void InputWatchdog::watch()
{
    std::unique_lock lock(m_mutex);
    while (!m_stop) {
        m_wake.wait_for(lock, WatchdogPollInterval);
        if (m_armed && overdue()) {
            std::fprintf(stderr, "HANG: %s: not read within %lld s of processor time or %lld s on the clock\n",
                         m_input.constData(), static_cast<long long>(m_limit.count()),
                         static_cast<long long>(m_limit.count() * ClockLimitFactor));
            std::fflush(stderr);
            pthread_kill(m_reader, SIGABRT);
            return;
        }
    }
}
