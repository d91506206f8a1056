#pragma once

#include "platform/CSpellingError.h"

#include <memory>
#include <vector>

namespace SpellCheckerAPI {

// The misspelt words of one check, handed out one at a time; copies share the position.
class CEnumSpellingError
{
public:
    CEnumSpellingError() = default;
    explicit CEnumSpellingError(std::vector<HunspellChecker::Range> errors);

    bool IsValid() const { return m_state != nullptr; }
    void Release() { m_state.reset(); }

    // Empties the error, then true only when a next error was there to fill it.
    bool GetNext(CSpellingError& error);

private:
    struct State
    {
        std::vector<HunspellChecker::Range> errors;
        size_t next = 0;
    };
    std::shared_ptr<State> m_state;
};

} // namespace SpellCheckerAPI
