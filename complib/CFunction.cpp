#include "complib/CFunction.h"

namespace vdml {

void CFunction::SetFunctionType(bool logic, bool input, bool output)
{
    if (logic)
        m_word |= eFuncLogic;
    if (input)
        m_word |= eFuncInput;
    if (output)
        m_word |= eFuncOutput;
}

} // namespace vdml
