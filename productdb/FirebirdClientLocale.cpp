#include "productdb/FirebirdClientLocale.h"

namespace {
locale_t neutralCharacterLocale()
{
    // Made once and kept for the run: the client may be called at any time until the end.
    static const locale_t neutral = [] {
        const locale_t base = duplocale(LC_GLOBAL_LOCALE);
        locale_t made = newlocale(LC_CTYPE_MASK, "C.UTF-8", base);
        if (!made)
            made = newlocale(LC_CTYPE_MASK, "C", base);
        return made ? made : base;
    }();
    return neutral;
}
} // namespace

FirebirdClientLocale::FirebirdClientLocale() : m_previous(uselocale(neutralCharacterLocale())) {}

FirebirdClientLocale::~FirebirdClientLocale()
{
    uselocale(m_previous);
}
