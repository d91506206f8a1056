#include "productdb/CAccessoryReg.h"

#include "platform/CArchive.h"
#include "productdb/CProductDataReg.h"
#include "productdb/UrlRules.h"

namespace UniversalDb {

CAccessoryReg::CAccessoryReg(qint64 familyId, elementDbTypes appliesTo) : m_familyId(familyId), m_appliesTo(appliesTo) {}

CAccessoryReg CAccessoryReg::FromProduct(const CProductDataReg& product)
{
    CAccessoryReg accessory;
    accessory.m_description = product.GetDescription();
    accessory.m_manufacturer = product.GetManufacturer();
    accessory.m_reference = product.GetReference();
    accessory.SetDocumentationURL(product.GetDocumentation());
    accessory.SetImageURL(product.GetImagePath());
    return accessory;
}

bool CAccessoryReg::SetDocumentationURL(const QString& url)
{
    if (!IsURLOrEmpty(url))
        return false;
    m_documentationURL = url;
    return true;
}

bool CAccessoryReg::SetImageURL(const QString& url)
{
    if (!IsURLOrEmpty(url))
        return false;
    m_imageURL = url;
    return true;
}

void CAccessoryReg::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_id << m_familyId << m_reference << m_manufacturer << m_description << m_documentationURL
           << qint32(m_appliesTo) << m_imageURL;
        return;
    }
    qint32 appliesTo = -1;
    ar >> m_id >> m_familyId >> m_reference >> m_manufacturer >> m_description >> m_documentationURL >> appliesTo
        >> m_imageURL;
    m_appliesTo = appliesTo;
}

bool CAccessoryReg::operator==(const CAccessoryReg& other) const
{
    return m_id == other.m_id && m_familyId == other.m_familyId && m_reference == other.m_reference
        && m_manufacturer == other.m_manufacturer && m_description == other.m_description;
}

} // namespace UniversalDb
