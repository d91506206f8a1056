#include "layout/CLayoutOutputElement.h"

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CLayoutOutputElement, CLayoutTypedElement, 7)

CLayoutOutputElement::CLayoutOutputElement()
{
    ClearMemberList();
}

QENTAR_IMPLEMENT_LAYOUT_COPIES(CLayoutOutputElement)

void CLayoutOutputElement::DeepCopy(const CLayoutOutputElement& source, copyFlags flags)
{
    if (&source == this)
        return;
    CLayoutTypedElement::DeepCopy(source, flags);
    if (flags & CopyAccessories)
        CAccesoryList::DeepCopy(source);
}

void CLayoutOutputElement::CopyInfo(const CLayoutElement* source, copyFlags flags)
{
    CLayoutTypedElement::CopyInfo(source, flags);
    if (flags & CopyAccessories)
        CopyAccessoriesOf<CLayoutOutputElement>(source);
}

} // namespace LayoutMatrixSpace
