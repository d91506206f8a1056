#pragma once

#include <sys/resource.h>

#include <csignal>

// Caps the size of any file the process writes, for its lifetime: a write past the cap fails
// as on a disk that fills up part way, instead of ending the process.
class FileSizeCap
{
public:
    explicit FileSizeCap(rlim_t bytes)
        : m_previousHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        const rlimit capped{bytes, m_saved.rlim_max};
        m_capped = setrlimit(RLIMIT_FSIZE, &capped) == 0;
    }
    FileSizeCap(const FileSizeCap&) = delete;
    FileSizeCap& operator=(const FileSizeCap&) = delete;
    ~FileSizeCap()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_previousHandler);
    }

    // Whether the cap took hold.
    bool capped() const { return m_capped; }

private:
    void (*m_previousHandler)(int);
    rlimit m_saved{};
    bool m_capped = false;
};
