#pragma once

#include "complib/CManufacturer.h"

#include <memory>

namespace vdml {

// The header of a library; it owns the library's manufacturer tree.
class CVDMAData {
public:
    CVDMAData() = default;
    ~CVDMAData();
    CVDMAData(const CVDMAData&) = delete;
    CVDMAData& operator=(const CVDMAData&) = delete;

    const CManufacturer* GetRootNode() const { return m_root.get(); }
    CManufacturer* GetRootNode() { return m_root.get(); }
    QString GetCRC32AsString() const { return m_crc32; }
    QString GetVersion() const { return m_version; }
    QString GetName() const { return m_name; }
    QString GetManufacturerVersion() const { return m_manufacturerVersion; }
    QString GetFileName() const { return m_fileName; }

    // The library's own statement of its checksum ("0x" and up to eight hex digits); 0 if malformed.
    std::uint32_t GetCRC32() const;

    // a.b.c packed as a << 32 | b << 16 | c, so that versions compare as numbers.
    static std::uint64_t GetVersionAsNumber(const QString& version);
    std::uint64_t GetVersionAsNumber() const { return GetVersionAsNumber(m_version); }
    std::uint64_t GetManufacturerVersionAsNumber() const { return GetVersionAsNumber(m_manufacturerVersion); }

    void SetVDMABasicData(const QString& filePath, const QString& crc32, const QString& version);
    void SetName(const QString& name) { m_name = name; }
    void SetRootNode(std::unique_ptr<CManufacturer> root, const QString& manufacturerVersion);
    void CleanUp() { m_root.reset(); }

private:
    std::unique_ptr<CManufacturer> m_root;
    QString m_crc32;
    QString m_version;
    QString m_name;
    QString m_manufacturerVersion;
    QString m_fileName;
};

} // namespace vdml
