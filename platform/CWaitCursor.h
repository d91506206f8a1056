#pragma once

// Shows the wait cursor for its lifetime, when the program has a screen to show it on
// (data code also runs in tests and tools without one).
class CWaitCursor
{
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    const bool m_shown;
};
