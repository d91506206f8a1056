#include "layout/CLayoutAuxRelay.h"

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CLayoutAuxRelay, CLayoutTypedElement, 4)

CLayoutAuxRelay::CLayoutAuxRelay()
{
    ClearMemberList();
}

QENTAR_IMPLEMENT_LAYOUT_COPIES(CLayoutAuxRelay)

void CLayoutAuxRelay::DeepCopy(const CLayoutAuxRelay& source, copyFlags flags)
{
    if (&source == this)
        return;
    CLayoutTypedElement::DeepCopy(source, flags);
    CAccesoryList::DeepCopy(source);
}

void CLayoutAuxRelay::CopyInfo(const CLayoutElement* source, copyFlags flags)
{
    CLayoutTypedElement::CopyInfo(source, flags);
    if (flags & CopyAccessories)
        CopyAccessoriesOf<CLayoutAuxRelay>(source);
}

} // namespace LayoutMatrixSpace
