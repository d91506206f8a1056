#include "layout/CProductGenericData.h"

#include "platform/CArchive.h"
#include "productdb/CAccessoryEntry.h"
#include "productdb/CAccessoryReg.h"

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CProductGenericData, CObject, VERSIONABLE_SCHEMA | 3)

namespace {

// Product records of older files carry the name the class had then. The class is known by
// that name only so that its records can be read; nothing is created under it.
const CRuntimeClass olderProductRecordClass("CXMLGenericData", VERSIONABLE_SCHEMA | 1, CObject::staticClass(),
                                            nullptr);

constexpr quint32 SchemaWithManufacturer = 2;
constexpr quint32 SchemaWithPictureAndFamily = 3;

} // namespace

CProductGenericData::CProductGenericData(const CProductGenericData& source) : CObject(), ISerializableObject()
{
    Copy(source);
}

CProductGenericData::CProductGenericData(const UniversalDb::CAccessoryEntry& entry)
    : CProductGenericData(entry.GetAccessory())
{
    m_quantity = quint32(entry.GetQuantity());
}

CProductGenericData::CProductGenericData(const UniversalDb::CAccessoryReg& accessory)
    : m_familyId(int(accessory.GetFamilyId())), m_description(accessory.GetDescription()),
      m_reference(accessory.GetReference()), m_manufacturer(accessory.GetManufacturer()),
      m_documentationURL(accessory.GetDocumentationURL()), m_imageURLOrPath(accessory.GetImageURL())
{
}

CProductGenericData& CProductGenericData::operator=(const CProductGenericData& source)
{
    Copy(source);
    return *this;
}

void CProductGenericData::Copy(const CProductGenericData& source)
{
    if (&source == this)
        return;
    m_quantity = source.m_quantity;
    m_familyId = source.m_familyId;
    m_description = source.m_description;
    m_reference = source.m_reference;
    m_manufacturer = source.m_manufacturer;
    m_documentationURL = source.m_documentationURL;
    m_imageURLOrPath = source.m_imageURLOrPath;
}

void CProductGenericData::Clear()
{
    Copy(CProductGenericData());
}

void CProductGenericData::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.SerializeClass(staticClass());
        ar << m_quantity << m_description << m_reference << m_documentationURL << m_manufacturer
           << m_imageURLOrPath << qint32(m_familyId);
        return;
    }
    quint32 schema = 0;
    const CRuntimeClass* stored = ar.ReadClass(nullptr, &schema);
    if (stored != staticClass() && stored != &olderProductRecordClass)
        return;
    // Fields an older record does not have take a new record's values.
    Clear();
    readFields(ar, schema);
}

void CProductGenericData::readFields(CArchive& ar, quint32 schema)
{
    ar >> m_quantity >> m_description >> m_reference >> m_documentationURL;
    if (schema >= SchemaWithManufacturer)
        ar >> m_manufacturer;
    if (schema >= SchemaWithPictureAndFamily)
        ar >> m_imageURLOrPath >> m_familyId;
}

int CProductGenericData::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&m_reference, "ProductRef");
    MapMemberToXMLNode(&m_manufacturer, "Manufacturer");
    MapMemberToXMLNode(&m_description, "Description");
    MapMemberToXMLNode(&m_quantity, "Quantity");
    MapMemberToXMLNode(&m_documentationURL, "Documentation");
    return 1;
}

} // namespace LayoutMatrixSpace
