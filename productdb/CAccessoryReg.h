#pragma once

#include "services/IAppInterface.h"

#include <QString>
#include <QtGlobal>

class CArchive;

namespace UniversalDb {

class CProductDataReg;

// One accessory (an ACCESSORIES row). Its documentation and picture are URLs or empty.
class CAccessoryReg
{
public:
    CAccessoryReg() = default;
    CAccessoryReg(qint64 familyId, elementDbTypes appliesTo);

    // An accessory made of a product's texts; local files of the product are not carried over.
    static CAccessoryReg FromProduct(const CProductDataReg& product);

    qint64 GetId() const { return m_id; }
    void SetId(qint64 id) { m_id = id; }
    qint64 GetFamilyId() const { return m_familyId; }
    void SetFamily(qint64 familyId) { m_familyId = familyId; }
    const QString& GetReference() const { return m_reference; }
    void SetReference(const QString& text) { m_reference = text; }
    const QString& GetManufacturer() const { return m_manufacturer; }
    void SetManufacturer(const QString& text) { m_manufacturer = text; }
    const QString& GetDescription() const { return m_description; }
    void SetDescription(const QString& text) { m_description = text; }
    const QString& GetDocumentationURL() const { return m_documentationURL; }
    bool SetDocumentationURL(const QString& url);
    const QString& GetImageURL() const { return m_imageURL; }
    bool SetImageURL(const QString& url);
    void DeleteImageURL() { m_imageURL.clear(); }
    elementDbTypes GetApplyToElementType() const { return m_appliesTo; }
    void SetApplyToElementType(elementDbTypes type) { m_appliesTo = type; }

    void Serialize(CArchive& ar);
    bool operator==(const CAccessoryReg& other) const;

private:
    qint64 m_id = 0;
    qint64 m_familyId = 0;
    QString m_reference;
    QString m_imageURL;
    QString m_manufacturer;
    QString m_description;
    QString m_documentationURL;
    elementDbTypes m_appliesTo = -1;
};

} // namespace UniversalDb
