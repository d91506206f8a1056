#include "layout/CLayoutSafetyRelay.h"

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CLayoutSafetyRelay, CLayoutElement, 8)

CLayoutSafetyRelay::CLayoutSafetyRelay()
{
    ClearMemberList();
    SetLabelBkColor(0x00FFFFFF);
}

QENTAR_IMPLEMENT_LAYOUT_COPIES(CLayoutSafetyRelay)

void CLayoutSafetyRelay::DeepCopy(const CLayoutSafetyRelay& source, copyFlags flags)
{
    if (&source == this)
        return;
    CLayoutElementWithLabel::DeepCopy(source, flags);
    CParamData::DeepCopy(source);
    if (flags & CopyAccessories)
        CAccesoryList::DeepCopy(source);
    if (flags & CopyValidationConfig)
        CValidableElement::operator=(source);
}

// Accessories come from any element that has them.
void CLayoutSafetyRelay::CopyInfo(const CLayoutElement* source, copyFlags flags)
{
    CLayoutElementWithLabel::CopyInfo(source, flags);
    if (flags & CopyAccessories)
        CopyAccessoriesOf<CAccesoryList>(source);
    if (const auto* relay = dynamic_cast<const CLayoutSafetyRelay*>(source))
        CParamData::DeepCopy(*relay);
}

} // namespace LayoutMatrixSpace
