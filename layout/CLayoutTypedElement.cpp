#include "layout/CLayoutTypedElement.h"

#include "layout/LayoutPageRange.h"
#include "platform/CArchive.h"

#include <limits>

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CLayoutTypedElement, CLayoutElement, VERSIONABLE_SCHEMA | 5)

namespace {

// What each schema of the typed element's level added; older levels end after the PLC id.
constexpr quint32 TypedSchemaWithValidation = 3;
constexpr quint32 TypedSchemaWithUserCode = 4;
constexpr quint32 TypedSchemaWithPicture = 5;
constexpr quint32 TypedSchema = TypedSchemaWithPicture;

} // namespace

CLayoutTypedElement::CLayoutTypedElement()
{
    ClearMemberList();
    SetLabelBkColor(0x00FFFFFF);
    SetAllowLinkage(1);
}

QENTAR_IMPLEMENT_LAYOUT_COPIES(CLayoutTypedElement)

CLayoutTypedElement::~CLayoutTypedElement() = default;

void CLayoutTypedElement::Serialize(CArchive& ar)
{
    CLayoutElementWithLabel::Serialize(ar);
    ar.SerializeClass(CLayoutTypedElement::staticClass());
    const quint32 schema = ar.IsStoring() ? TypedSchema : ar.GetObjectSchema();
    ar.Exchange(m_labelColor);
    LayoutPageRange::Exchange(ar, m_pictureRect, "a picture box");
    ar.Exchange(m_plcConfig);
    exchangeId(ar, m_plcId);
    if (schema < TypedSchemaWithValidation)
        return;
    SerializeValidationMembers(ar);
    if (schema >= TypedSchemaWithUserCode)
        ar.Exchange(m_userCode);
    SerializeValidationParams(ar);
    SerializePLCParams(ar);
    if (schema >= TypedSchemaWithPicture)
        SerializePicture(ar, schema);
}

int CLayoutTypedElement::MapMembersOfClassToXML()
{
    if (!CLayoutElement::MapMembersOfClassToXML())
        return 0;
    MapMemberToXMLNode(&m_userCode, "UserCode");
    MapMemberToXMLNode(&m_plcId, "PLCId");
    MapMemberToXMLNode(&m_labelColor, "LabelColor");
    MapMemberToXMLNode(&m_plcConfig, "PLCConfig");
    MapMemberToXMLNode(&m_plcParams.GetMap(), "PLCParameters");
    MapValidationFlagsToXML(*this);
    MapTestValidationsToXML(*this);
    return 1;
}

void CLayoutTypedElement::SerializePLCParams(CArchive& ar)
{
    m_plcParams.Serialize(ar);
}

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
    tag = numberedTag(withUserCode);
}

} // namespace LayoutMatrixSpace
