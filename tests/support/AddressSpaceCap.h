#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

// Caps the address space of the process a little above what it uses, for its lifetime: an
// allocation of more than the headroom then fails at once instead of being granted lazily,
// so a test sees whether a reader asks for one.
class AddressSpaceCap
{
public:
    explicit AddressSpaceCap(rlim_t headroom)
    {
        getrlimit(RLIMIT_AS, &m_saved);
        rlimit capped = m_saved;
        capped.rlim_cur = std::min(m_saved.rlim_max, usedAddressSpace() + headroom);
        setrlimit(RLIMIT_AS, &capped);
    }
    AddressSpaceCap(const AddressSpaceCap&) = delete;
    AddressSpaceCap& operator=(const AddressSpaceCap&) = delete;
    ~AddressSpaceCap() { setrlimit(RLIMIT_AS, &m_saved); }

    static constexpr rlim_t MiB = rlim_t(1) << 20;

private:
    static rlim_t usedAddressSpace()
    {
        std::ifstream statm("/proc/self/statm");
        rlim_t pages = 0;
        statm >> pages;
        return pages * rlim_t(sysconf(_SC_PAGESIZE));
    }

    rlimit m_saved{};
};
