#include "layout/CLayoutInputElement.h"

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CLayoutInputElement, CLayoutTypedElement, 7)

CLayoutInputElement::CLayoutInputElement()
{
    ClearMemberList();
}

QENTAR_IMPLEMENT_LAYOUT_COPIES(CLayoutInputElement)

} // namespace LayoutMatrixSpace
