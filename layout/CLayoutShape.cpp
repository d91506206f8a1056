#include "layout/CLayoutShape.h"

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CLayoutShape, CLayoutObject, 1)

CLayoutShape::CLayoutShape()
{
    ClearMemberList();
}

} // namespace LayoutMatrixSpace
