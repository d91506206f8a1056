#pragma once

#include "layout/CLayoutBridge.h"

namespace LayoutMatrixSpace {

// A bridge that joins two links in parallel into one.
class CLayoutBridgeParalel : public CLayoutBridge
{
    QENTAR_DECLARE_SERIAL(CLayoutBridgeParalel)
    QENTAR_DECLARE_LAYOUT_COPIES(CLayoutBridgeParalel)

public:
    CLayoutBridgeParalel();
    CLayoutBridgeParalel& operator=(const CLayoutBridgeParalel&) = delete;

    quint32 GetMaxInputs() const override { return 2; }
};

} // namespace LayoutMatrixSpace
