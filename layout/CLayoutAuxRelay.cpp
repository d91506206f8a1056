#include "layout/CLayoutAuxRelay.h"

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CLayoutAuxRelay, CLayoutTypedElement, 4)

CLayoutAuxRelay::CLayoutAuxRelay()
{
    ClearMemberList();
}

QENTAR_IMPLEMENT_LAYOUT_COPIES(CLayoutAuxRelay)

} // namespace LayoutMatrixSpace
