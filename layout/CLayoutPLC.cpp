#include "layout/CLayoutPLC.h"

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CLayoutPLC, CLayoutElement, 6)

CLayoutPLC::CLayoutPLC()
{
    ClearMemberList();
    SetLabelBkColor(0x00FFFFFF);
}

QENTAR_IMPLEMENT_LAYOUT_COPIES(CLayoutPLC)

void CLayoutPLC::DeepCopy(const CLayoutPLC& source, copyFlags flags)
{
    if (&source == this)
        return;
    CLayoutElementWithLabel::DeepCopy(source, flags);
    if (flags & CopyValidationConfig)
        CValidableElement::operator=(source);
    CParamData::DeepCopy(source);
    if (flags & CopyAccessories)
        CAccesoryList::DeepCopy(source);
    m_callTime = source.m_callTime;
    m_maxScanCycleTime = source.m_maxScanCycleTime;
}

void CLayoutPLC::CopyInfo(const CLayoutElement* source, copyFlags flags)
{
    CLayoutElementWithLabel::CopyInfo(source, flags);
    if (flags & CopyAccessories)
        CopyAccessoriesOf<CLayoutPLC>(source);
    if (const auto* plc = dynamic_cast<const CLayoutPLC*>(source))
        CParamData::DeepCopy(*plc);
}

} // namespace LayoutMatrixSpace
