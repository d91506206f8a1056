#include "layout/CLayoutLink.h"

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CLayoutLink, CLayoutObject, 7)

CLayoutLink::CLayoutLink()
{
    ClearMemberList();
}

} // namespace LayoutMatrixSpace
