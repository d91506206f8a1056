#include "layout/CLayoutResetLogicBlock.h"

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CLayoutResetLogicBlock, CLayoutLogicBlock, 2)

CLayoutResetLogicBlock::CLayoutResetLogicBlock()
{
    ClearMemberList();
}

QENTAR_IMPLEMENT_LAYOUT_COPIES(CLayoutResetLogicBlock)

CLayoutResetLogicBlock& CLayoutResetLogicBlock::operator=(const CLayoutResetLogicBlock& source)
{
    DeepCopy(source, CopyAll);
    return *this;
}

CLayoutResetLogicBlock::~CLayoutResetLogicBlock() = default;

void CLayoutResetLogicBlock::GetTagId(QString& tag) const
{
    tag = QString::asprintf("RL%ld", GetId());
}

int CLayoutResetLogicBlock::CanBeLinkedTo(const CLayoutElement* target) const
{
    return target && IsLinkageAllowed() && target->IsInput() ? 1 : 0;
}

} // namespace LayoutMatrixSpace
