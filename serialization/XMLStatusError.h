#pragma once

#include <stdexcept>

// A value that has no XML form, or an XML text that names an impossible value (a date
// out of range): it ends the write or read of the whole document.
class XMLStatusError : public std::runtime_error
{
public:
    static constexpr unsigned long Fail = 0x80004005ul;       // E_FAIL
    static constexpr unsigned long InvalidArg = 0x80070057ul; // E_INVALIDARG

    XMLStatusError(unsigned long status, const char* what) : std::runtime_error(what), m_status(status) {}
    unsigned long status() const { return m_status; }

private:
    unsigned long m_status;
};
