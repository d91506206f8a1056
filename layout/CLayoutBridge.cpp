#include "layout/CLayoutBridge.h"

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CLayoutBridge, CLayoutTypedElement, 2)

CLayoutBridge::CLayoutBridge()
{
    ClearMemberList();
}

QENTAR_IMPLEMENT_LAYOUT_COPIES(CLayoutBridge)

} // namespace LayoutMatrixSpace
