#pragma once

#include "layout/CLayoutLogicBlock.h"

namespace LayoutMatrixSpace {

// A logic block that combines reset devices.
class CLayoutResetLogicBlock : public CLayoutLogicBlock
{
    QENTAR_DECLARE_SERIAL(CLayoutResetLogicBlock)
    QENTAR_DECLARE_LAYOUT_COPIES(CLayoutResetLogicBlock)

public:
    CLayoutResetLogicBlock();
    CLayoutResetLogicBlock& operator=(const CLayoutResetLogicBlock&) = delete;

};

} // namespace LayoutMatrixSpace
