#pragma once

#include "layout/CLayoutLogicBlock.h"

namespace LayoutMatrixSpace {

// A logic block that combines reset devices; it is linked to inputs instead of outputs.
class CLayoutResetLogicBlock : public CLayoutLogicBlock
{
    QENTAR_DECLARE_SERIAL(CLayoutResetLogicBlock)
    QENTAR_DECLARE_LAYOUT_COPIES(CLayoutResetLogicBlock)

public:
    CLayoutResetLogicBlock();
    CLayoutResetLogicBlock& operator=(const CLayoutResetLogicBlock& source);
    ~CLayoutResetLogicBlock() override;

    using CLayoutLogicBlock::GetTagId;
    // "RL" and the id.
    void GetTagId(QString& tag) const override;
    // Inputs, while linkage is allowed.
    int CanBeLinkedTo(const CLayoutElement* target) const override;
};

} // namespace LayoutMatrixSpace
