#pragma once

#include <clocale>
#include <locale.h>

// For its life, the calling thread formats and reads numbers with the C library in the C form
// ("2.5"), whatever the user's locale: a file written by a C library must not hold "2,5". Other
// threads and the rest of the locale are left alone.
class CNumericCLocale
{
public:
    CNumericCLocale();
    ~CNumericCLocale();
    CNumericCLocale(const CNumericCLocale&) = delete;
    CNumericCLocale& operator=(const CNumericCLocale&) = delete;

private:
    locale_t m_numbers = nullptr;
    locale_t m_previous = nullptr;
};
