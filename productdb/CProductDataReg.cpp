#include "productdb/CProductDataReg.h"

#include "platform/CArchive.h"
#include "productdb/UDMCopyOptionsFlags.h"
#include "productdb/UrlRules.h"
#include "serialization/PathUtils.h"

namespace UniversalDb {

CProductDataReg::CProductDataReg(elementDbTypes type)
{
    SetElementType(type);
}

CProductDataReg::CProductDataReg(elementDbTypes type, const QString& manufacturer) : CProductDataReg(type)
{
    m_manufacturer = manufacturer;
}

bool CProductDataReg::SetElementType(elementDbTypes type)
{
    if (type < MinElementType || type > MaxElementType)
        return false;
    m_elementType = type;
    return true;
}

bool CProductDataReg::SetCertificate(const QString& text)
{
    if (!IsURLOrEmpty(text))
        return false;
    m_certificate = text;
    return true;
}

QString CProductDataReg::BaseFolder() const
{
    const IAppInterface* app = IAppInterface::instance();
    if (!app)
        return {};
    // Catalog devices keep their files beside the catalogs, everything else beside the libraries.
    return IsESDorEMSType() ? app->GetESSCatalogPath() : app->GetUserVDMAFolder();
}

QString CProductDataReg::GetRealPathOrURL(const QString& stored) const
{
    return MakeAbsolutePathOrURL(stored, BaseFolder());
}

bool CProductDataReg::GetRelativePathOrURL(const QString& path, QString& stored) const
{
    return MakeRelativePathOrURL(path, stored, BaseFolder());
}

QString CProductDataReg::GetImagePath() const
{
    return GetRealPathOrURL(m_imagePath);
}

QString CProductDataReg::GetDocumentation() const
{
    return GetRealPathOrURL(m_documentation);
}

bool CProductDataReg::SetImage(const QString& path)
{
    QString stored;
    if (path.isNull() || !GetRelativePathOrURL(path, stored))
        return false;
    m_imagePath = stored;
    return true;
}

bool CProductDataReg::SetDocumentation(const QString& path)
{
    QString stored;
    if (!GetRelativePathOrURL(path, stored))
        return false;
    m_documentation = stored;
    return true;
}

QUuid CProductDataReg::GetDeviceGUID() const
{
    QUuid guid;
    m_link.GetDeviceGUID(guid);
    return guid;
}

void CProductDataReg::SetPLSourceData(PLSourceFrom origin, const CPLSourceLink& link)
{
    m_plSource = origin;
    m_link = link;
}

void CProductDataReg::RemovePLSourceData()
{
    m_plSource = PLSourceNone;
    ResetPLSourceData();
}

void CProductDataReg::DeletePLSource()
{
    if (m_plSource == PLSourceVDMA)
        ResetPLSourceData();
    m_plSource = PLSourceNone;
}

unsigned CProductDataReg::Copy(const CProductDataReg& source, unsigned options)
{
    unsigned taken = 0;
    if ((options & CopyElementType) && m_elementType < 1) {
        SetElementType(source.m_elementType);
        taken |= CopyElementType;
    }
    if (options & CopyReference) {
        m_reference = source.m_reference;
        taken |= CopyReference;
    }
    if (options & CopyManufacturer) {
        m_manufacturer = source.m_manufacturer;
        taken |= CopyManufacturer;
    }
    if (options & CopyDescription) {
        m_description = source.m_description;
        taken |= CopyDescription;
    }
    if (options & CopyDocumentation) {
        // Through the real path: the two records may have different base folders.
        SetDocumentation(source.GetDocumentation());
        taken |= CopyDocumentation;
    }
    if (options & CopyCertificate) {
        SetCertificate(source.m_certificate);
        taken |= CopyCertificate;
    }
    if (options & CopyValidation) {
        m_validationId = source.m_validationId;
        m_validationFile = source.m_validationFile;
        taken |= CopyValidation;
    }
    if (options & CopyAccessoryList) {
        m_accListId = source.m_accListId;
        taken |= CopyAccessoryList;
    }
    if ((options & CopyPLData) && CanTakePLDataOf(source)) {
        SetPLSourceData(source.m_plSource, source.m_link);
        taken |= CopyPLData;
    }
    return taken;
}

bool CProductDataReg::CanTakePLDataOf(const CProductDataReg& source) const
{
    if (m_elementType == source.m_elementType)
        return true;
    const IAppInterface* app = IAppInterface::instance();
    if (!app || !app->ElementTypeCouldHavePLSource(m_elementType))
        return false;
    const PLSourceFrom fitting = m_elementType == ESDDeviceType ? PLSourceESD : PLSourceVDMA;
    return source.m_plSource == fitting;
}

void CProductDataReg::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << qint32(m_elementType) << m_id << m_accListId << m_validationId << m_manufacturer << m_reference
           << m_description << m_validationFile << m_imagePath << m_documentation << m_certificate
           << qint32(m_plSource);
    } else {
        qint32 type = 0;
        qint32 origin = 0;
        ar >> type >> m_id >> m_accListId >> m_validationId >> m_manufacturer >> m_reference >> m_description
            >> m_validationFile >> m_imagePath >> m_documentation >> m_certificate >> origin;
        m_elementType = type;
        m_plSource = PLSourceFrom(origin);
    }
    m_link.Serialize(ar);
}

} // namespace UniversalDb
