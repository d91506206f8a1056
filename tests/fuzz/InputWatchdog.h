#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <pthread.h>
#include <time.h>

// Ends the program when one input takes too long, naming the input: the thread that made the
// watchdog reads the inputs, and its processor time over the limit is a hang whatever the
// load of the machine. A read that waits instead of working ends after six times the limit on
// the clock. The reading thread gets SIGABRT, so a sanitizer reports where it was.
class InputWatchdog
{
public:
    explicit InputWatchdog(std::chrono::seconds limit);
    ~InputWatchdog();
    InputWatchdog(const InputWatchdog&) = delete;
    InputWatchdog& operator=(const InputWatchdog&) = delete;

    void Arm(const QString& input);
    void Disarm();

private:
    static constexpr int ClockLimitFactor = 6;

    std::chrono::nanoseconds readerTime() const;
    bool overdue() const;
    void watch();

    const std::chrono::seconds m_limit;
    const pthread_t m_reader;
    clockid_t m_readerClock{};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    bool m_armed = false;
    QByteArray m_input;
    std::chrono::nanoseconds m_readerTimeAtArm{};
    std::chrono::steady_clock::time_point m_armedAt;
    std::thread m_thread;
};
