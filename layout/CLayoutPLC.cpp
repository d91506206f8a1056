#include "layout/CLayoutPLC.h"

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CLayoutPLC, CLayoutElement, 6)

CLayoutPLC::CLayoutPLC()
{
    ClearMemberList();
    SetLabelBkColor(0x00FFFFFF);
}

QENTAR_IMPLEMENT_LAYOUT_COPIES(CLayoutPLC)

CLayoutPLC& CLayoutPLC::operator=(const CLayoutPLC& source)
{
    DeepCopy(source, CopyAll);
    return *this;
}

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
    const auto* plc = dynamic_cast<const CLayoutPLC*>(source);
    if (!plc)
        return;
    SetLabelOpt(plc->GetLabelOpt());
    if (flags & CopyAccessories)
        CAccesoryList::DeepCopy(*plc);
    if (flags & CopyLabelColor)
        SetLabelBkColor(plc->GetLabelColor());
    m_callTime = plc->m_callTime;
    m_maxScanCycleTime = plc->m_maxScanCycleTime;
    CParamData::DeepCopy(*plc);
}

} // namespace LayoutMatrixSpace
