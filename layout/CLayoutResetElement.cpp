#include "layout/CLayoutResetElement.h"

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CLayoutResetElement, CLayoutTypedElement, 4)

CLayoutResetElement::CLayoutResetElement()
{
    ClearMemberList();
}

QENTAR_IMPLEMENT_LAYOUT_COPIES(CLayoutResetElement)

} // namespace LayoutMatrixSpace
