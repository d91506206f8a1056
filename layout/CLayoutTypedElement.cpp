#include "layout/CLayoutTypedElement.h"

#include <limits>

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CLayoutTypedElement, CLayoutElement, 5)

CLayoutTypedElement::CLayoutTypedElement()
{
    ClearMemberList();
    SetLabelBkColor(0x00FFFFFF);
    SetAllowLinkage(1);
}

QENTAR_IMPLEMENT_LAYOUT_COPIES(CLayoutTypedElement)

CLayoutTypedElement::~CLayoutTypedElement() = default;

void CLayoutTypedElement::CopyInfo(const CLayoutElement* source, copyFlags flags)
{
    CLayoutElementWithLabel::CopyInfo(source, flags);
    const auto* typed = dynamic_cast<const CLayoutTypedElement*>(source);
    if (!typed)
        return;
    SetUserCode(typed->GetUserCode());
    SetLabelOpt(typed->GetLabelOpt());
    if (flags & CopyPLCConfig) {
        SetPLC(typed->GetPLC(), 1);
        m_plcParams.Replace(typed->m_plcParams);
    }
    if (flags & CopyValidationConfig)
        CValidableElement::operator=(*typed);
    if (flags & CopyLabelColor)
        SetLabelBkColor(typed->GetLabelColor());
}

void CLayoutTypedElement::DeepCopy(const CLayoutTypedElement& source, copyFlags flags)
{
    if (&source == this)
        return;
    CLayoutElementWithLabel::DeepCopy(source, flags);
    if (flags & CopyValidationConfig)
        CValidableElement::operator=(source);
    if (flags & CopyPLCConfig) {
        m_plcConfig = source.m_plcConfig;
        m_plcId = source.m_plcId;
        m_plcParams.Replace(source.m_plcParams);
    }
}

quint32 CLayoutTypedElement::GetMaxInputs() const
{
    return std::numeric_limits<quint32>::max();
}

quint32 CLayoutTypedElement::GetmaxOutputs() const
{
    return std::numeric_limits<quint32>::max();
}

void CLayoutTypedElement::SetPLC(long plcId, int reset)
{
    if (plcId < 0) {
        m_plcConfig = 0;
        m_plcParams.Clear();
    } else {
        m_plcConfig = 1;
    }
    if (plcId != m_plcId && reset)
        m_plcParams.Clear();
    m_plcId = plcId;
}

void CLayoutTypedElement::GetTagId(QString& tag, int withUserCode) const
{
    tag = QString::asprintf("%04ld", GetId());
    if (withUserCode && !IsEmptyUserCode())
        tag += QLatin1Char(',') + GetUserCode();
}

} // namespace LayoutMatrixSpace
