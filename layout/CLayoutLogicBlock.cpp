#include "layout/CLayoutLogicBlock.h"

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CLayoutLogicBlock, CLayoutTypedElement, 2)

CLayoutLogicBlock::CLayoutLogicBlock()
{
    ClearMemberList();
}

QENTAR_IMPLEMENT_LAYOUT_COPIES(CLayoutLogicBlock)

} // namespace LayoutMatrixSpace
