#pragma once

#include "platform/HunspellChecker.h"

#include <cstdint>
#include <memory>

namespace SpellCheckerAPI {

// One misspelt word of a checked text; empty until an enumeration hands one out.
class CSpellingError
{
public:
    CSpellingError() = default;
    explicit CSpellingError(const HunspellChecker::Range& range)
        : m_range(std::make_shared<const HunspellChecker::Range>(range))
    {
    }

    bool IsValid() const { return m_range != nullptr; }
    void Release() { m_range.reset(); }

    // In UTF-16 units of the text that was checked; 0 when empty.
    uint32_t GetStartIndex() const { return m_range ? m_range->start : 0; }
    uint32_t GetLength() const { return m_range ? m_range->length : 0; }

private:
    std::shared_ptr<const HunspellChecker::Range> m_range;
};

} // namespace SpellCheckerAPI
