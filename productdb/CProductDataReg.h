#pragma once

#include "services/IAppInterface.h"
#include "productdb/CPLSourceLink.h"

#include <QString>
#include <QUuid>
#include <QtGlobal>

class CArchive;

namespace UniversalDb {

enum PLSourceFrom : qint32 {
    PLSourceNone = 0,
    PLSourceVDMA = 1, // a VDMA 66413 library
    PLSourceESD = 2,  // a safety-solution catalog
};

// One product (a PRODUCTS row). The image and documentation are kept relative to a base
// folder that depends on the element type, so set the type before them.
class CProductDataReg
{
public:
    static constexpr elementDbTypes MinElementType = -1;
    static constexpr elementDbTypes MaxElementType = 57;
    static constexpr elementDbTypes ESDDeviceType = 47;
    static constexpr elementDbTypes EMSDeviceType = 55;

    CProductDataReg() = default;
    explicit CProductDataReg(elementDbTypes type);
    CProductDataReg(elementDbTypes type, const QString& manufacturer);

    elementDbTypes GetElementType() const { return m_elementType; }
    bool SetElementType(elementDbTypes type);
    qint64 GetId() const { return m_id; }
    void SetId(qint64 id) { m_id = id; }
    qint64 GetAccListId() const { return m_accListId; }
    void SetAccListId(qint64 id) { m_accListId = id; }
    qint64 GetValidationId() const { return m_validationId; }
    void SetValidationId(qint64 id) { m_validationId = id; }
    const QString& GetReference() const { return m_reference; }
    void SetReference(const QString& text) { m_reference = text; }
    const QString& GetManufacturer() const { return m_manufacturer; }
    void SetManufacturer(const QString& text) { m_manufacturer = text; }
    const QString& GetDescription() const { return m_description; }
    void SetDescription(const QString& text) { m_description = text; }
    const QString& GetValidationFile() const { return m_validationFile; }
    void SetValidationFile(const QString& text) { m_validationFile = text; }
    const QString& GetCertificate() const { return m_certificate; }
    // Only a URL or an empty text.
    bool SetCertificate(const QString& text);

    // The real path or URL; the stored forms are what the database and archive hold.
    QString GetImagePath() const;
    QString GetDocumentation() const;
    const QString& GetStoredImagePath() const { return m_imagePath; }
    const QString& GetStoredDocumentation() const { return m_documentation; }
    // Store the path relative to the base folder when it is an existing local file.
    bool SetImage(const QString& path);
    bool SetDocumentation(const QString& path);
    void DeleteImagePath() { m_imagePath.clear(); }
    // The stored forms as read from a row or an archive, unchanged.
    void SetStoredImagePath(const QString& text) { m_imagePath = text; }
    void SetStoredDocumentation(const QString& text) { m_documentation = text; }
    void SetStoredCertificate(const QString& text) { m_certificate = text; }

    // PL data.
    PLSourceFrom GetPLDataSource() const { return m_plSource; }
    void SetPLSource(PLSourceFrom origin) { m_plSource = origin; }
    CPLSourceLink GetPLSourceLink() const { return m_link; }
    const CPLSourceLink& PLSourceLink() const { return m_link; }
    CPLSourceLink& PLSourceLink() { return m_link; }
    const QString& GetPLSourceFileName() const { return m_link.GetFileName(); }
    const QString& GetLibNameVDMA() const { return m_link.GetLibName(); }
    quint32 GetCRC32() const { return m_link.GetCRC32(); }
    const QString& GetDeviceVDMA() const { return m_link.GetDeviceVDMA(); }
    const QString& GetDeviceGUIDAsStr() const { return m_link.GetDeviceVDMA(); }
    QUuid GetDeviceGUID() const;
    void SetVDMAVersion(qint32 major, qint32 minor, qint32 patch) { m_link.SetLibVersion(major, minor, patch); }
    bool HasPLSource() const { return m_plSource > PLSourceNone; }
    bool HasVDMADevice() const { return m_plSource == PLSourceVDMA && m_link.HasDevice(); }
    bool HasESDDevice() const { return m_plSource == PLSourceESD && m_link.HasDevice(); }
    bool IsESDorEMSType() const { return m_elementType == ESDDeviceType || m_elementType == EMSDeviceType; }
    void SetPLSourceData(PLSourceFrom origin, const CPLSourceLink& link);
    void RemovePLSourceData();
    void DeletePLSource();

    // Takes the parts of source that options (UDMCopyOptionsFlags) ask for; gives the flags taken.
    unsigned Copy(const CProductDataReg& source, unsigned options);

    void Serialize(CArchive& ar);

protected:
    void ResetPLSourceData() { m_link.Clear(); }

private:
    QString BaseFolder() const;
    bool CanTakePLDataOf(const CProductDataReg& source) const;
    QString GetRealPathOrURL(const QString& stored) const;
    bool GetRelativePathOrURL(const QString& path, QString& stored) const;

    elementDbTypes m_elementType = -1;
    qint64 m_id = 0;
    qint64 m_accListId = 0;
    qint64 m_validationId = -1;
    PLSourceFrom m_plSource = PLSourceNone;
    QString m_manufacturer;
    QString m_reference;
    QString m_description;
    QString m_validationFile;
    QString m_imagePath;
    QString m_documentation;
    QString m_certificate;
    CPLSourceLink m_link;
};

} // namespace UniversalDb
