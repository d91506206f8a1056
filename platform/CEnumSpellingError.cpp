#include "platform/CEnumSpellingError.h"

namespace SpellCheckerAPI {

CEnumSpellingError::CEnumSpellingError(std::vector<HunspellChecker::Range> errors)
    : m_state(std::make_shared<State>(State{std::move(errors), 0}))
{
}

bool CEnumSpellingError::GetNext(CSpellingError& error)
{
    error.Release();
    if (!m_state || m_state->next >= m_state->errors.size())
        return false;
    error = CSpellingError(m_state->errors[m_state->next++]);
    return true;
}

} // namespace SpellCheckerAPI
