#pragma once

#include <locale.h>

// While alive, the Firebird client's calls on this thread see a neutral LC_CTYPE (C.UTF-8, or C
// where that is missing) and the user's locale for everything else. The client folds the case
// of its own configuration and names by LC_CTYPE: under a Turkish locale "i" and "I" are not
// each other's case and no database would open. Only this thread's locale changes, so the
// program's own texts keep the user's.
class FirebirdClientLocale
{
public:
    FirebirdClientLocale();
    ~FirebirdClientLocale();
    FirebirdClientLocale(const FirebirdClientLocale&) = delete;
    FirebirdClientLocale& operator=(const FirebirdClientLocale&) = delete;

private:
    locale_t m_previous;
};
