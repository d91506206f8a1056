#pragma once

#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"
#include "serialization/ISerializableObject.h"

#include <QString>
#include <QtGlobal>

namespace UniversalDb {
class CAccessoryEntry;
class CAccessoryReg;
} // namespace UniversalDb

namespace LayoutMatrixSpace {

// A product that an element stands for or that goes with it, with a quantity: a copy of a
// product database accessory, owned by one element, library entry or dialog.
class CProductGenericData : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(CProductGenericData)

public:
    CProductGenericData() = default;
    CProductGenericData(const CProductGenericData& source);
    explicit CProductGenericData(const UniversalDb::CAccessoryEntry& entry);
    // An accessory record has no quantity of its own: one of it.
    explicit CProductGenericData(const UniversalDb::CAccessoryReg& accessory);
    CProductGenericData& operator=(const CProductGenericData& source);
    ~CProductGenericData() override = default;

    void Copy(const CProductGenericData& source);
    void Clear();

    quint32 GetQuantity() const { return m_quantity; }
    void SetQuantity(quint32 quantity) { m_quantity = quantity; }
    int GetFamilyId() const { return m_familyId; }
    const QString& GetDescription() const { return m_description; }
    void SetDescription(const QString& text) { m_description = text; }
    const QString& GetReference() const { return m_reference; }
    void SetReference(const QString& text) { m_reference = text; }
    const QString& GetManufacturer() const { return m_manufacturer; }
    void SetManufacturer(const QString& text) { m_manufacturer = text; }
    const QString& GetDocumentationURL() const { return m_documentationURL; }
    void SetDocumentationURL(const QString& url) { m_documentationURL = url; }
    const QString& GetImageURLOrPath() const { return m_imageURLOrPath; }
    void SetImageURLorPath(const QString& location) { m_imageURLOrPath = location; }
    void ClearImageURLOrPath() { m_imageURLOrPath.clear(); }

    // Reading accepts the record under this class name or the one older files use; a record
    // of another class is left unread and this one unchanged.
    void Serialize(CArchive& ar) override;
    // The family id and the picture are not part of the XML form.
    int MapMembersOfClassToXML() override;

private:
    void readFields(CArchive& ar, quint32 schema);

    quint32 m_quantity = 1;
    int m_familyId = 0;
    QString m_description;
    QString m_reference;
    QString m_manufacturer;
    QString m_documentationURL;
    QString m_imageURLOrPath;
};

} // namespace LayoutMatrixSpace
