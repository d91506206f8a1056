#include "layout/CLayoutInputElement.h"

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CLayoutInputElement, CLayoutTypedElement, 7)

CLayoutInputElement::CLayoutInputElement()
{
    ClearMemberList();
}

QENTAR_IMPLEMENT_LAYOUT_COPIES(CLayoutInputElement)

void CLayoutInputElement::DeepCopy(const CLayoutInputElement& source, copyFlags flags)
{
    if (&source == this)
        return;
    CLayoutTypedElement::DeepCopy(source, flags);
    if (flags & CopyAccessories)
        CAccesoryList::DeepCopy(source);
}

int CLayoutInputElement::IsOSSDDevice() const
{
    return IsType(2) || IsType(5) || IsType(36) ? 1 : 0;
}

void CLayoutInputElement::CopyInfo(const CLayoutElement* source, copyFlags flags)
{
    CLayoutTypedElement::CopyInfo(source, flags);
    if (flags & CopyAccessories)
        CopyAccessoriesOf<CLayoutInputElement>(source);
}

} // namespace LayoutMatrixSpace
