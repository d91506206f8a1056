#include "layout/CLayoutResetElement.h"

#include "platform/CArchive.h"

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CLayoutResetElement, CLayoutTypedElement, VERSIONABLE_SCHEMA | 4)

namespace {

constexpr quint32 ResetSchemaWithOlderAddInfo = 3;
constexpr quint32 ResetSchemaWithAddInfo = 4;
constexpr quint32 ResetSchema = ResetSchemaWithAddInfo;
constexpr elementDbTypes ResetType = 21;

} // namespace

CLayoutResetElement::CLayoutResetElement()
{
    ClearMemberList();
    SetType(ResetType, nullptr);
}

CLayoutResetElement::CLayoutResetElement(const CLayoutTypedElement& source, copyFlags flags) : CLayoutResetElement()
{
    CLayoutTypedElement::DeepCopy(source, flags);
}

QENTAR_IMPLEMENT_LAYOUT_COPIES(CLayoutResetElement)

void CLayoutResetElement::Serialize(CArchive& ar)
{
    CLayoutTypedElement::Serialize(ar);
    ar.SerializeClass(CLayoutResetElement::staticClass());
    const quint32 schema = ar.IsStoring() ? ResetSchema : ar.GetObjectSchema();
    if (schema >= ResetSchemaWithAddInfo)
        m_addInfo.Serialize(ar);
    else if (schema == ResetSchemaWithOlderAddInfo)
        m_addInfo.Serialize(ar, schema, 1);
}

int CLayoutResetElement::MapMembersOfClassToXML()
{
    if (!CLayoutTypedElement::MapMembersOfClassToXML())
        return 0;
    MapMemberToXMLNode(&m_addInfo, "AdditionalResetInfo");
    return 1;
}

void CLayoutResetElement::DeepCopy(const CLayoutResetElement& source, copyFlags flags)
{
    if (&source == this)
        return;
    CLayoutTypedElement::DeepCopy(source, flags);
    m_addInfo.DeepCopy(source.m_addInfo);
}

void CLayoutResetElement::CopyInfo(const CLayoutElement* source, copyFlags flags)
{
    CLayoutTypedElement::CopyInfo(source, flags);
    if (const auto* reset = dynamic_cast<const CLayoutResetElement*>(source))
        m_addInfo.DeepCopy(reset->m_addInfo);
}

void CLayoutResetElement::GetTagId(QString& tag) const
{
    tag = QString::asprintf("R%ld", GetId());
}

int CLayoutResetElement::CanBeLinkedTo(const CLayoutElement* target) const
{
    return target && IsLinkageAllowed()
        && (target->IsInput() || target->IsResetLogicBlock() || target->IsBridge() || target->IsIOModule()) ? 1 : 0;
}

} // namespace LayoutMatrixSpace
