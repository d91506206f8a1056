#include "layout/CLayoutOutputElement.h"

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CLayoutOutputElement, CLayoutTypedElement, 7)

CLayoutOutputElement::CLayoutOutputElement()
{
    ClearMemberList();
}

QENTAR_IMPLEMENT_LAYOUT_COPIES(CLayoutOutputElement)

} // namespace LayoutMatrixSpace
