#include "layout/CLayoutESSElement.h"

#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutResetElement.h"
#include "layout/drawing/LabelStrip.h"
#include "platform/CArchive.h"

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CLayoutESSElement, CLayoutContainer, VERSIONABLE_SCHEMA | 2)

namespace {

// Schema 1 stored the picture without its version word.
constexpr quint32 SolutionSchemaWithPictureVersion = 2;
constexpr quint32 SolutionSchema = SolutionSchemaWithPictureVersion;
constexpr unsigned PictureVersion = 1;

} // namespace

CLayoutESSElement::CLayoutESSElement()
{
    ClearMemberList();
}

QENTAR_IMPLEMENT_LAYOUT_COPIES(CLayoutESSElement)

void CLayoutESSElement::SetRect(const QRect& rect)
{
    CLayoutContainer::SetRect(rect);
    m_pictureRect = rect.adjusted(0, LabelStripHeight(GetLabelFont()), 0, 0);
}

void CLayoutESSElement::Serialize(CArchive& ar)
{
    CLayoutContainer::Serialize(ar);
    ar.SerializeClass(CLayoutESSElement::staticClass());
    const quint32 schema = ar.IsStoring() ? SolutionSchema : ar.GetObjectSchema();
    ar.Exchange(m_catalogGuid);
    ar.Exchange(m_sourceCatalogName);
    SerializeValidationMembers(ar);
    SerializeValidationParams(ar);
    CElementImage::Serialize(ar, schema >= SolutionSchemaWithPictureVersion ? PictureVersion : 0);
}

int CLayoutESSElement::MapMembersOfClassToXML()
{
    if (!CLayoutContainer::MapMembersOfClassToXML())
        return 0;
    MapTestValidationsToXML(*this);
    MapMemberToXMLNode(&m_catalogGuid, "CatalogGUID");
    MapMemberToXMLNode(&m_sourceCatalogName, "CatalogName");
    // Generic pictures are the application's: only an own one is written.
    m_xmlPicture = IsStoring() && !IsBitmapGeneric() && GetImage() ? *GetImage() : QImage();
    MapMemberToXMLNode(&m_xmlPicture, "ImagePath");
    MapMemberToXMLNode(&IdRefGetSetNonConst(), "SubsystemsRefIds");
    return 1;
}

int CLayoutESSElement::ReadMembersFromXML(XMLNode* element)
{
    const int read = CLayoutContainer::ReadMembersFromXML(element);
    if (read && !m_xmlPicture.isNull())
        SetImage(m_xmlPicture);
    m_xmlPicture = QImage();
    return read;
}

int CLayoutESSElement::ValidatePropertyID(int propertyId, const QVariant* value, int type,
                                          CIdGenerator* idGenerator) const
{
    if (CLayoutContainer::ValidatePropertyID(propertyId, value, type, idGenerator))
        return 1;
    return propertyId == 18 ? IsPropertyOfType(QMetaType::QString, value, type) : 0;
}

int CLayoutESSElement::ChangePropertyID(int propertyId, QVariant* value, int type, quint32& changeMask,
                                        CIdGenerator* idGenerator)
{
    if (CLayoutContainer::ChangePropertyID(propertyId, value, type, changeMask, idGenerator))
        return 1;
    if (propertyId != 18 || !IsPropertyOfType(QMetaType::QString, value, type))
        return 0;
    changeMask |= 1;
    return LoadPicture(value->toString());
}

void CLayoutESSElement::CopyInfo(const CLayoutElement* source, copyFlags flags)
{
    CLayoutContainer::CopyInfo(source, flags);
    if (const auto* solution = dynamic_cast<const CLayoutESSElement*>(source))
        CElementImage::DeepCopy(*solution);
}

int CLayoutESSElement::CanContainElementsOfClass(const CRuntimeClass* runtimeClass) const
{
    if (!runtimeClass)
        return 0;
    return runtimeClass->IsDerivedFrom(CLayoutInputElement::staticClass())
            || runtimeClass->IsDerivedFrom(CLayoutOutputElement::staticClass())
            || runtimeClass->IsDerivedFrom(CLayoutResetElement::staticClass())
        ? 1
        : 0;
}

void CLayoutESSElement::DeepCopy(const CLayoutESSElement& source, copyFlags flags)
{
    if (&source == this)
        return;
    CLayoutContainer::DeepCopy(source, flags);
    if (flags & CopyValidationConfig)
        CValidableElement::operator=(source);
    if (flags & CopyImage)
        CElementImage::DeepCopy(source);
    m_catalogGuid = source.m_catalogGuid;
    m_sourceCatalogName = source.m_sourceCatalogName;
    m_pictureRect = source.m_pictureRect;
}

} // namespace LayoutMatrixSpace
