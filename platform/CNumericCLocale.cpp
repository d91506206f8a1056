#include "platform/CNumericCLocale.h"

CNumericCLocale::CNumericCLocale()
{
    const locale_t current = duplocale(uselocale(nullptr));
    if (!current)
        return;
    m_numbers = newlocale(LC_NUMERIC_MASK, "C", current);
    if (!m_numbers) {
        freelocale(current);
        return;
    }
    m_previous = uselocale(m_numbers);
}

CNumericCLocale::~CNumericCLocale()
{
    if (!m_numbers)
        return;
    uselocale(m_previous);
    freelocale(m_numbers);
}
