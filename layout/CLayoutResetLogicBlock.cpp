#include "layout/CLayoutResetLogicBlock.h"

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CLayoutResetLogicBlock, CLayoutLogicBlock, 2)

CLayoutResetLogicBlock::CLayoutResetLogicBlock()
{
    ClearMemberList();
}

QENTAR_IMPLEMENT_LAYOUT_COPIES(CLayoutResetLogicBlock)

} // namespace LayoutMatrixSpace
