#include "layout/CLayoutPictogram.h"

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CLayoutPictogram, CLayoutElement, 2)

CLayoutPictogram::CLayoutPictogram()
{
    ClearMemberList();
}

QENTAR_IMPLEMENT_LAYOUT_COPIES(CLayoutPictogram)

} // namespace LayoutMatrixSpace
