#pragma once

#include "complib/CLanguage.h"
#include "complib/CVDMAData.h"

#include <functional>

namespace vdml {

// One component library read from a VDMA 66413 file in one language.
class CVDMALib {
public:
    enum ErrorCode { ErrSuccess = 0, ErrParse = 101, ErrLanguage = 102, ErrNotVDMA = 103 };

    CVDMALib() = default;
    CVDMALib(const CVDMALib&) = delete;
    CVDMALib& operator=(const CVDMALib&) = delete;

    const CVDMAData* GetVDMAData() const { return &m_data; }
    QString GetLanguageCode() const { return m_languageCode; }
    QString GetLanguageKey() const { return m_languageKey; }
    const CLanguage& GetLanguage() const { return m_language; }
    void CleanUp();

    // Shared by every library of the module: the text of the last read or query.
    static QString GetLastError();

    // Reading. A file that cannot be opened throws std::runtime_error.
    bool ParseVDMAFile(const QString& path, const QString& requestedLanguage, const QString& fallbackLanguage);
    static bool GetSupportedLanguages(const QString& path, std::vector<QString>& out);
    // Makes the devices' relative icon and document paths absolute and marks them as ours.
    void BuildDevicesDocsPaths(const QString& libraryPath);
    // The folder of the library file, with its trailing separator; empty until the paths are built.
    QString GetFolder() const { return m_folder; }
    QString GetNodesStatsForThisXMLFile() const;

    // Device queries: append the matching devices in library order, emptying out first when clear is set.
    unsigned QueryByCategory(eFuncType func, eDeviceType type, eDeviceCategory category, DeviceList& out,
                             bool clear) const;
    unsigned QueryTypes(eFuncType func, eDeviceType type, DeviceList& out, bool clear) const;
    unsigned QueryByDeviceType(eFuncType func, eDeviceType type, DeviceList& out, bool clear) const;
    unsigned QueryByDeviceTypeAndFunction(eDeviceType type, eFuncType func, DeviceList& out, bool clear) const;
    unsigned QueryByPartNumber(eFuncType func, eDeviceType type, const QString& text, DeviceList& out,
                               bool clear) const;
    unsigned QueryByName(eFuncType func, eDeviceType type, const QString& text, DeviceList& out, bool clear) const;
    unsigned QueryByDescription(eFuncType func, eDeviceType type, const QString& text, DeviceList& out,
                                bool clear) const;
    unsigned QueryByPartNumberAndFunction(eFuncType func, const QString& text, DeviceList& out, bool clear) const;
    unsigned QueryByDescriptionAndFunction(eFuncType func, const QString& text, DeviceList& out, bool clear) const;
    const CDevice* QueryByIdentifier(const QString& identifier) const;
    unsigned QueryGroups(GroupList& out, bool clear) const;

    // Part numbers that only one device of the library gives, sorted by reference.
    PartNumberList GetAllUniqueDevicePartNumbers(const QString& separators) const;

private:
    friend class CVDMAFileReader;

    static void SetLastError(ErrorCode code);
    static void SetLastErrorText(const QString& text);

    unsigned Collect(DeviceList& out, bool clear, const std::function<bool(const CDevice&)>& matches) const;
    std::vector<QString> DeviceSplitReferences(const CDevice& device, const QString& separators) const;
    std::vector<QString> ExtractMultipleRefsFromSingleRef(const QString& reference) const;

    QString m_languageCode;
    QString m_languageKey;
    QString m_folder;
    CLanguage m_language;
    CVDMAData m_data;
};

} // namespace vdml
