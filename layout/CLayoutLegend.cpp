#include "layout/CLayoutLegend.h"

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CLayoutLegend, CLayoutObject, 2)

CLayoutLegend::CLayoutLegend()
{
    ClearMemberList();
}

} // namespace LayoutMatrixSpace
