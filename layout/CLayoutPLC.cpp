#include "layout/CLayoutPLC.h"

#include "layout/LayoutPageRange.h"
#include "platform/CArchive.h"

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CLayoutPLC, CLayoutElement, VERSIONABLE_SCHEMA | 6)

namespace {

// What each schema of the PLC's level added.
constexpr quint32 PLCSchemaWithUserCode = 3;
constexpr quint32 PLCSchemaWithValidation = 4;
constexpr quint32 PLCSchemaWithAccessories = 5;
constexpr quint32 PLCSchemaWithPicture = 6;
constexpr quint32 PLCSchema = PLCSchemaWithPicture;

} // namespace

CLayoutPLC::CLayoutPLC()
{
    ClearMemberList();
    SetLabelBkColor(0x00FFFFFF);
}

QENTAR_IMPLEMENT_LAYOUT_COPIES(CLayoutPLC)

void CLayoutPLC::Serialize(CArchive& ar)
{
    CLayoutElementWithLabel::Serialize(ar);
    ar.SerializeClass(CLayoutPLC::staticClass());
    const quint32 schema = ar.IsStoring() ? PLCSchema : ar.GetObjectSchema();
    ar.Exchange(m_labelColor);
    LayoutPageRange::Exchange(ar, m_pictureRect, "a picture box");
    ar.Exchange(m_callTime);
    ar.Exchange(m_maxScanCycleTime);
    if (schema >= PLCSchemaWithUserCode)
        ar.Exchange(m_userCode);
    // The stored maps replace the PLC's, not merge into them.
    if (ar.IsLoading())
        CParamData::Clear();
    CParamData::Serialize(ar);
    if (schema >= PLCSchemaWithValidation) {
        SerializeValidationMembers(ar);
        SerializeValidationParams(ar);
    }
    if (schema >= PLCSchemaWithAccessories)
        CAccesoryList::Serialize(ar);
    if (schema >= PLCSchemaWithPicture)
        SerializePicture(ar, schema);
}

int CLayoutPLC::MapMembersOfClassToXML()
{
    if (!CLayoutElement::MapMembersOfClassToXML())
        return 0;
    MapMemberToXMLNode(&m_userCode, "UserCode");
    MapMemberToXMLNode(&m_labelColor, "LabelColor");
    MapMemberToXMLNode(&m_callTime, "CallTime");
    MapMemberToXMLNode(&m_maxScanCycleTime, "MaxCycleScan");
    MapParamMapsToXML(*this);
    MapTestValidationsToXML(*this);
    MapAccesoryListToXML(*this);
    MapMemberToXMLNode(&IdRefGetSetNonConst(), "SubsystemsRefIds");
    return 1;
}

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
