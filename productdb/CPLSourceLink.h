#pragma once

#include <QString>
#include <QUuid>
#include <QtGlobal>

class CArchive;

namespace UniversalDb {

// Where a product's Performance Level data came from: a library or catalog file, its
// version and checksum, and the device inside it. An empty device identifier means none.
class CPLSourceLink
{
public:
    CPLSourceLink() = default;
    CPLSourceLink(const QString& fileName, const QString& libName, const QString& version, const QString& device,
                  quint32 crc32);

    const QString& GetFileName() const { return m_fileName; }
    void SetFilename(const QString& fileName) { m_fileName = fileName; }
    const QString& GetLibName() const { return m_libName; }
    void SetLibName(const QString& libName) { m_libName = libName; }
    quint32 GetCRC32() const { return m_crc32; }
    void SetCRC32(quint32 crc32) { m_crc32 = crc32; }
    // The device identifier; empty when the link names no device.
    const QString& GetDeviceVDMA() const { return m_device; }
    bool HasDevice() const { return !m_device.isEmpty(); }
    void SetDevice(const QString& device) { m_device = device; }
    void SetLink(const QString& device) { m_device = device; }

    void SetLibVersion(qint32 major, qint32 minor, qint32 patch);
    // Reads "major.minor.patch"; parts that cannot be read stay 0.
    void SetLibVersion(const QString& version);
    qint32 GetMajor() const { return m_major; }
    qint32 GetMinor() const { return m_minor; }
    qint32 GetPatch() const { return m_patch; }
    // "major.minor.patch", empty for version 0.0.0.
    QString GetLibVersionAsString() const;

    // The identifier read as a GUID, braces ignored; false (and a null GUID) unless all of it parses.
    bool GetDeviceGUID(QUuid& guid) const;
    bool IsSameDevice(const QString& device) const;
    bool IsSameSourceLibrary(const CPLSourceLink& other) const;

    void Clear();
    void FreeLink() { m_device.clear(); }
    void FreeMemory() { FreeLink(); }

    void Serialize(CArchive& ar);

    // Same library and same device; links without a device never compare equal.
    bool operator==(const CPLSourceLink& other) const;
    bool operator!=(const CPLSourceLink& other) const { return !(*this == other); }

private:
    QString m_fileName;
    QString m_libName;
    quint32 m_crc32 = 0;
    QString m_device;
    qint32 m_major = 0;
    qint32 m_minor = 0;
    qint32 m_patch = 0;
};

} // namespace UniversalDb
