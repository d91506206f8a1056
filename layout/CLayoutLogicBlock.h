#pragma once

#include "layout/CLayoutTypedElement.h"

namespace LayoutMatrixSpace {

// A logic block: a logic expression over the inputs linked to it.
class CLayoutLogicBlock : public CLayoutTypedElement
{
    QENTAR_DECLARE_SERIAL(CLayoutLogicBlock)
    QENTAR_DECLARE_LAYOUT_COPIES(CLayoutLogicBlock)

public:
    CLayoutLogicBlock();
    CLayoutLogicBlock& operator=(const CLayoutLogicBlock&) = delete;

};

} // namespace LayoutMatrixSpace
