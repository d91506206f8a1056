#pragma once

#include "complib/vdmlTypes.h"

namespace vdml {

// The function bits of a use case: bit 0 logic, bit 1 input, bit 2 output.
class CFunction {
public:
    CFunction() = default;

    // Only ever adds bits: a use case may list its functions in several steps.
    void SetFunctionType(bool logic, bool input, bool output);

    bool IsLogic() const { return (m_word & eFuncLogic) != 0; }
    bool IsInput() const { return (m_word & eFuncInput) != 0; }
    bool IsOutput() const { return (m_word & eFuncOutput) != 0; }
    bool IsMatchingType(eFuncType mask) const { return (m_word & static_cast<std::uint32_t>(mask)) != 0; }

private:
    std::uint32_t m_word = 0;
};

} // namespace vdml
