#include "layout/CLayoutBridgeParalel.h"

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CLayoutBridgeParalel, CLayoutBridge, 2)

CLayoutBridgeParalel::CLayoutBridgeParalel()
{
    ClearMemberList();
}

QENTAR_IMPLEMENT_LAYOUT_COPIES(CLayoutBridgeParalel)

} // namespace LayoutMatrixSpace
