#include "productdb/CPLSourceLink.h"

#include "platform/CArchive.h"

#include <cstdio>

namespace UniversalDb {

namespace {
// Written ahead of the link and skipped on reading.
constexpr qint32 LinkFormatWord = 1;
} // namespace

CPLSourceLink::CPLSourceLink(const QString& fileName, const QString& libName, const QString& version,
                             const QString& device, quint32 crc32)
    : m_fileName(fileName), m_libName(libName), m_crc32(crc32), m_device(device)
{
    SetLibVersion(version);
}

void CPLSourceLink::SetLibVersion(qint32 major, qint32 minor, qint32 patch)
{
    m_major = major;
    m_minor = minor;
    m_patch = patch;
}

void CPLSourceLink::SetLibVersion(const QString& version)
{
    int parts[3] = {0, 0, 0};
    std::sscanf(version.toUtf8().constData(), "%d.%d.%d", &parts[0], &parts[1], &parts[2]);
    SetLibVersion(parts[0], parts[1], parts[2]);
}

QString CPLSourceLink::GetLibVersionAsString() const
{
    if (qint64(m_major) + m_minor + m_patch < 1)
        return {};
    return QStringLiteral("%1.%2.%3").arg(m_major).arg(m_minor).arg(m_patch);
}

bool CPLSourceLink::GetDeviceGUID(QUuid& guid) const
{
    guid = QUuid();
    QString text = m_device;
    text.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    unsigned int data1 = 0;
    unsigned short data2 = 0;
    unsigned short data3 = 0;
    unsigned char d[8] = {};
    const int read = std::sscanf(text.toUtf8().constData(),
        "%08x-%04hx-%04hx-%02hhx%02hhx-%02hhx%02hhx%02hhx%02hhx%02hhx%02hhx", &data1, &data2, &data3, &d[0], &d[1],
        &d[2], &d[3], &d[4], &d[5], &d[6], &d[7]);
    if (read != 11)
        return false;
    guid = QUuid(data1, data2, data3, d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7]);
    return true;
}

bool CPLSourceLink::IsSameDevice(const QString& device) const
{
    return HasDevice() && !device.isEmpty() && m_device.compare(device, Qt::CaseInsensitive) == 0;
}

bool CPLSourceLink::IsSameSourceLibrary(const CPLSourceLink& other) const
{
    return m_fileName == other.m_fileName && m_libName == other.m_libName && m_major == other.m_major
        && m_minor == other.m_minor && m_patch == other.m_patch && m_crc32 == other.m_crc32;
}

bool CPLSourceLink::operator==(const CPLSourceLink& other) const
{
    return IsSameSourceLibrary(other) && IsSameDevice(other.m_device);
}

void CPLSourceLink::Clear()
{
    m_fileName.clear();
    m_libName.clear();
    m_crc32 = 0;
    SetLibVersion(0, 0, 0);
    FreeLink();
}

void CPLSourceLink::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << LinkFormatWord << m_fileName << m_libName << m_major << m_minor << m_patch << m_crc32 << m_device;
        return;
    }
    qint32 format = 0;
    ar >> format >> m_fileName >> m_libName >> m_major >> m_minor >> m_patch >> m_crc32 >> m_device;
}

} // namespace UniversalDb
