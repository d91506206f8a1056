#include "layout/CLayoutElement.h"

#include "services/IAppInterface.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutLink.h"
#include "platform/ArchiveDomain.h"
#include "platform/CArchive.h"
#include "serialization/CIdGenerator.h"

#include <algorithm>
#include <initializer_list>
#include <numbers>

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CLayoutElement, CLayoutObject, VERSIONABLE_SCHEMA | 5)

namespace {

// What each schema of the element's level added.
constexpr quint32 ElementSchemaWithAngle = 3;
constexpr quint32 ElementSchemaWithLinkage = 4;
constexpr quint32 ElementSchemaWithCertificate = 5;
constexpr quint32 ElementSchema = ElementSchemaWithCertificate;
// The XML form of the state flags is a signed int.
constexpr int XMLIntCode = 8;

bool isOneOf(elementDbTypes type, std::initializer_list<elementDbTypes> types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

// The variant type each property of this level takes; 8 and 13 read no value.
int elementPropertyType(int propertyId)
{
    switch (propertyId) {
    case 6:
        return QMetaType::UInt;
    case 7:
        return QMetaType::Int;
    case 9:
    case 10:
    case 11:
    case 12:
        return QMetaType::QString;
    case 14:
        return QMetaType::Bool;
    }
    return QMetaType::UnknownType;
}

} // namespace

CLayoutElement::CLayoutElement()
{
    ClearMemberList();
}

QENTAR_IMPLEMENT_LAYOUT_COPIES(CLayoutElement)

CLayoutElement::CLayoutElement(long id, int accessPointId, qint16 type, const QString& description,
                               const QString& location, const QString& productRef)
    : CLayoutElement()
{
    m_id = id;
    m_accessPointId = accessPointId;
    m_type = type;
    m_description = description;
    m_location = location;
    m_productRef = productRef;
}

CLayoutElement& CLayoutElement::operator=(const CLayoutElement& source)
{
    CLayoutElement::DeepCopy(source, CopyAll);
    return *this;
}

CLayoutElement::~CLayoutElement() = default;

void CLayoutElement::Serialize(CArchive& ar)
{
    CLayoutObject::Serialize(ar);
    ar.SerializeClass(CLayoutElement::staticClass());
    const quint32 schema = ar.IsStoring() ? ElementSchema : ar.GetObjectSchema();
    exchangeId(ar, m_id);
    ar.Exchange(m_accessPointId);
    ar.Exchange(m_description);
    if (schema >= ElementSchemaWithLinkage) {
        ar.Exchange(m_manufacturerDescription);
        ar.Exchange(m_documentation);
    } else {
        m_manufacturerDescription.clear();
        m_documentation.clear();
    }
    ar.Exchange(m_location);
    ar.Exchange(m_productRef);
    ar.Exchange(m_manufacturer);
    ar.Exchange(m_type);
    if (ar.IsLoading())
        requireKnownKind();
    ar.Exchange(m_stateFlags);
    if (ar.IsLoading())
        RequireInDomain((m_stateFlags & ~(ExcludedFromMatrixFlag | LinkageNotAllowedFlag)) == 0, [this] {
            return QStringLiteral("element state flags %1 hold bits of no state").arg(m_stateFlags);
        });
    if (schema < ElementSchemaWithLinkage)
        SetLinkageStateForVersionsBelow4();
    if (schema >= ElementSchemaWithAngle)
        ar.Exchange(m_angle);
    if (schema >= ElementSchemaWithCertificate)
        ar.Exchange(m_certificate);
}

// The kind is an id of the element types the program knows, up to the largest it lists, so
// that a project with a type of a newer database still opens.
void CLayoutElement::requireKnownKind() const
{
    const IAppInterface* app = IAppInterface::instance();
    const bool listed = app && !app->GetLayoutElementsMap().empty();
    RequireInDomain(m_type, 0, listed ? app->GetLayoutElementsMap().rbegin()->first : INT16_MAX, "element type");
}

void CLayoutElement::exchangeId(CArchive& ar, long& id)
{
    qint32 stored = qint32(id);
    ar.Exchange(stored);
    id = stored;
}

int CLayoutElement::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&m_rect, "BoundingBox");
    MapMemberToXMLNode(&m_visible, "Visible");
    MapMemberToXMLNode(&m_type, "Type");
    MapMemberToXMLNode(&m_id, "MatrixCode");
    MapMemberToXMLNode(&m_accessPointId, "ZoneId");
    MapMemberToXMLNodeByType(&m_stateFlags, XMLIntCode, "StateFlags");
    MapMemberToXMLNode(&m_description, "Description");
    MapMemberToXMLNode(&m_location, "Location");
    MapMemberToXMLNode(&m_productRef, "ProductReference");
    MapMemberToXMLNode(&m_manufacturer, "Manufacturer");
    return 1;
}

void CLayoutElement::SetLinkageStateForVersionsBelow4()
{
    SetAllowLinkage(IsTypedElement() || IsIOModule() || IsSafetyRelay() ? 1 : 0);
}

int CLayoutElement::ValidatePropertyID(int propertyId, const QVariant* value, int type,
                                       CIdGenerator* idGenerator) const
{
    if (CLayoutObject::ValidatePropertyID(propertyId, value, type, idGenerator))
        return 1;
    if (propertyId == 8 || propertyId == 13)
        return IsPropertyTypeValid(value, type);
    if (!IsPropertyOfType(elementPropertyType(propertyId), value, type))
        return 0;
    return propertyId != 7 || (value->toInt() != m_id && isFreeIdOfType(value->toInt(), idGenerator)) ? 1 : 0;
}

bool CLayoutElement::isFreeIdOfType(long id, const CIdGenerator* idGenerator) const
{
    long first = 0;
    long last = 0;
    return idGenerator && idGenerator->GetRangeForId(m_type, first, last) && id >= first && id <= last
        && !idGenerator->FindId(id);
}

int CLayoutElement::changeId(QVariant& value, quint32& changeMask, CIdGenerator* idGenerator)
{
    const long id = value.toInt();
    if (!idGenerator || id == m_id)
        return 0;
    if (!isFreeIdOfType(id, idGenerator)) {
        // The pane shows the id the element keeps.
        value = QVariant(int(m_id));
        return 0;
    }
    idGenerator->FreeId(m_type, m_id);
    idGenerator->MarkID(m_type, id);
    m_id = id;
    changeMask |= 0x11;
    return 1;
}

int CLayoutElement::ChangePropertyID(int propertyId, QVariant* value, int type, quint32& changeMask,
                                     CIdGenerator* idGenerator)
{
    if (CLayoutObject::ChangePropertyID(propertyId, value, type, changeMask, idGenerator))
        return 1;
    if (!IsPropertyOfType(elementPropertyType(propertyId), value, type))
        return 0;
    switch (propertyId) {
    case 7:
        return changeId(*value, changeMask, idGenerator);
    case 6:
        SetLabelBkColor(value->toUInt());
        changeMask |= 0x11;
        break;
    case 9:
        m_description = value->toString();
        // PLCs are listed by description; a logic block shows it in its drawing.
        changeMask |= IsPLC() ? 0x18 : IsLogicBlock() ? 0x11 : 0x10;
        break;
    case 10:
        m_location = value->toString();
        changeMask |= 0x10;
        break;
    case 11:
        m_productRef = value->toString();
        changeMask |= 0x10;
        break;
    case 12:
        m_manufacturer = value->toString();
        break;
    case 14:
        SetExcludeFromMatrix(value->toBool());
        break;
    }
    return 1;
}

void CLayoutElement::Free()
{
    m_linkPositions.clear();
}

// The angle is kept in radians, converted with pi taken in single precision and held within
// one full turn either way, as stored projects hold it.
int CLayoutElement::SetAngle(double degrees)
{
    const double radians = degrees * double(float(std::numbers::pi / 180));
    if (radians == m_angle)
        return 0;
    const double fullTurn = double(float(2 * std::numbers::pi));
    m_angle = std::clamp(radians, -fullTurn, fullTurn);
    return 1;
}

double CLayoutElement::GetAngle() const
{
    return m_angle * (180 / double(float(std::numbers::pi)));
}

int CLayoutElement::MoveTo(const QPoint& offset)
{
    // The offset's y is in screen sense, opposite to the layout's.
    SetRect(m_rect.translated(offset.x(), -offset.y()));
    return 1;
}

int CLayoutElement::MoveCenterTo(const QPoint& center)
{
    const int halfWidth = m_rect.width() / 2;
    const int halfHeight = m_rect.height() / 2;
    SetRect(QRect(center.x() - halfWidth, center.y() - halfHeight, 2 * halfWidth, 2 * halfHeight));
    return 1;
}

int CLayoutElement::CouldBeSubsystem() const
{
    return GetSBRefs() ? 1 : 0;
}

void CLayoutElement::DeepCopy(const CLayoutElement& source, copyFlags flags)
{
    if (&source == this)
        return;
    CLayoutObject::DeepCopy(source);
    m_type = source.m_type;
    m_angle = source.m_angle;
    m_stateFlags = source.m_stateFlags;
    m_certificate = source.m_certificate;
    if (flags & CopyFunctionalDescription)
        m_description = source.m_description;
    if (flags & CopyManufacturerAndReference) {
        m_productRef = source.m_productRef;
        m_manufacturer = source.m_manufacturer;
    }
    if (flags & CopyLocation)
        m_location = source.m_location;
    if (flags & CopyAccessPoint)
        m_accessPointId = source.m_accessPointId;
    if (flags & CopyDocumentation)
        m_documentation = source.m_documentation;
    if (flags & CopyManufacturerDescription)
        m_manufacturerDescription = source.m_manufacturerDescription;
    m_container = nullptr;
    m_id = -1;
}

void CLayoutElement::SetLabelBkColor(quint32) {}

quint32 CLayoutElement::GetLabelColor() const
{
    return 0x00FFFFFF;
}

void CLayoutElement::SetLabelFont(const QFont*) {}

const QFont* CLayoutElement::GetLabelFont() const
{
    return nullptr;
}

void CLayoutElement::SetLabelOpt(int) {}

int CLayoutElement::RemoveAllSBRefs()
{
    CIdRefList* refs = GetSBRefs();
    if (!refs)
        return 0;
    const int count = int(refs->IdRefGetcount());
    refs->IdRefClear();
    return count;
}

long CLayoutElement::GetId() const
{
    return m_id;
}

void CLayoutElement::SetId(long id)
{
    m_id = id;
}

void CLayoutElement::GetTagId(QString& tag) const
{
    tag = QString::number(m_id);
}

QString CLayoutElement::numberedTag(int withUserCode) const
{
    const QString userCode = withUserCode ? GetUserCode() : QString();
    const QString id = QString::asprintf("%04ld", GetId());
    return userCode.isEmpty() ? id : id + QLatin1Char(',') + userCode;
}

const QString& CLayoutElement::GetLocationName() const { return m_location; }
const QString& CLayoutElement::GetProductRef() const { return m_productRef; }
const QString& CLayoutElement::GetDescription() const { return m_description; }
const QString& CLayoutElement::GetManufacturerDescription() const { return m_manufacturerDescription; }
const QString& CLayoutElement::GetManufacturer() const { return m_manufacturer; }
const QString& CLayoutElement::GetDocumentation() const { return m_documentation; }
const QString& CLayoutElement::GetCertificate() const { return m_certificate; }

int CLayoutElement::HasSBRefs() const
{
    const CIdRefList* refs = GetSBRefs();
    return refs && refs->IdRefGetcount() ? 1 : 0;
}

QString CLayoutElement::ComposeTag(int preferUserCode, const CLayoutContainer* container) const
{
    if (preferUserCode) {
        const QString userCode = GetUserCode();
        if (!userCode.isEmpty())
            return userCode;
    }
    if (container)
        return QString::asprintf("%04ld.%ld", container->GetId(), GetId());
    QString tag;
    GetTagId(tag);
    return tag;
}

int CLayoutElement::GetAccessPointId() const
{
    return m_accessPointId;
}

QPoint CLayoutElement::GetCenterPoint() const
{
    return QPoint(m_rect.x() + m_rect.width() / 2, m_rect.y() + m_rect.height() / 2);
}

void CLayoutElement::CopyInfo(const CLayoutElement* source, copyFlags flags)
{
    if (source)
        copyElementInfo(*source, flags);
}

void CLayoutElement::copyElementInfo(const CLayoutElement& source, copyFlags flags)
{
    m_certificate = source.GetCertificate();
    SetExcludeFromMatrix(source.IsExcludedFromMatrix());
    if (flags & CopyManufacturerAndReference) {
        m_productRef = source.GetProductRef();
        m_manufacturer = source.GetManufacturer();
    }
    if (flags & CopyFunctionalDescription)
        m_description = source.GetDescription();
    if (flags & CopyLocation)
        m_location = source.GetLocationName();
    if (flags & CopyAccessPoint)
        m_accessPointId = source.GetAccessPointId();
    if (flags & CopyDocumentation)
        m_documentation = source.GetDocumentation();
    if (flags & CopyManufacturerDescription)
        m_manufacturerDescription = source.GetManufacturerDescription();
}

int CLayoutElement::SetType(elementDbTypes type, CLayoutObjectList*)
{
    m_type = qint16(type);
    return 1;
}

int CLayoutElement::CanBeLinkedTo(const CLayoutElement*) const
{
    return 0;
}

void CLayoutElement::SetAccessPointId(int accessPointId, int)
{
    m_accessPointId = accessPointId;
}

int CLayoutElement::IsFullyConnected(const CLayoutObjectList*) const
{
    return 0;
}

int CLayoutElement::CanBeLinked() const
{
    return 0;
}

void CLayoutElement::SetContainer(CLayoutContainer* container)
{
    m_container = container;
}

CLayoutContainer* CLayoutElement::GetContainer() const
{
    return m_container;
}

QString CLayoutElement::GetUserCode() const
{
    return QString();
}

void CLayoutElement::SetUserCode(const QString&) {}

int CLayoutElement::IsSourceForSafetyFunctionLink(const CLayoutObjectList*) const
{
    return 0;
}

// The positions are those of links in the document's link list.
CIdRefList* CLayoutElement::GetSBRefs()
{
    return nullptr;
}

const CIdRefList* CLayoutElement::GetSBRefs() const
{
    return nullptr;
}

bool CLayoutElement::FilterMatch(const CRuntimeClass* runtimeClass, elementDbTypes type, long accessPointId) const
{
    return runtimeClass && IsKindOf(runtimeClass) && (type <= -1 || type == m_type)
        && (accessPointId < -1 || accessPointId == GetAccessPointId());
}

int CLayoutElement::AddLink(CLayoutObjectList::iterator linkPosition)
{
    m_linkPositions.push_back(linkPosition);
    return int(m_linkPositions.size()) - 1;
}

void CLayoutElement::DeleteLink(CLayoutObjectList::iterator linkPosition)
{
    std::erase(m_linkPositions, linkPosition);
}

void CLayoutElement::DeleteLinkByLinkPos(int entry)
{
    if (entry >= 0 && entry < GetLinkCount())
        m_linkPositions.erase(m_linkPositions.begin() + entry);
}

int CLayoutElement::LinkPosExists(CLayoutObjectList::iterator linkPosition) const
{
    return std::ranges::find(m_linkPositions, linkPosition) != m_linkPositions.end() ? 1 : 0;
}

int CLayoutElement::GetLinks(const CLayoutObjectList* links, std::vector<CLayoutLink*>& out, int withContents) const
{
    if (!links)
        return int(out.size());
    const std::vector<CLayoutLink*> own = ownLinks();
    out.insert(out.end(), own.begin(), own.end());
    if (const auto* container = dynamic_cast<const CLayoutContainer*>(this); container && withContents) {
        for (const CLayoutElement* element : container->GetContainedElements())
            element->GetLinks(links, out, withContents);
    }
    return int(out.size());
}

int CLayoutElement::CouldBeSubsystem(elementDbTypes type)
{
    return isOneOf(type, {7, 15, 16, 21, 24, 26, 27, 28, 29, 34}) ? 0 : 1;
}

int CLayoutElement::CouldHaveAccesoryList(elementDbTypes type)
{
    return CouldBeSubsystem(type);
}

int CLayoutElement::CouldBeValidated(elementDbTypes type)
{
    return isOneOf(type, {7, 15, 16, 24, 26, 27, 28, 29, 34}) ? 0 : 1;
}

} // namespace LayoutMatrixSpace
