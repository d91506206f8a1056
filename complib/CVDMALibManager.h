#pragma once

#include "complib/CVDMALib.h"

#include <QImage>
#include <QSize>

#include <memory>
#include <mutex>

class QObject;

namespace vdml {

// Owns the loaded component libraries, loads folders of them and runs queries over them.
class CVDMALibManager {
public:
    struct libraryInformation {
        QString name;
        QString crc32;
        QString version;
        const CVDMALib* library = nullptr;
    };

    CVDMALibManager() = default;
    ~CVDMALibManager();
    CVDMALibManager(const CVDMALibManager&) = delete;
    CVDMALibManager& operator=(const CVDMALibManager&) = delete;

    // Replaces the loaded libraries by those of the folder and its subfolders, read in parallel;
    // progress goes to receiver as CProgressEvent when it is not null.
    unsigned OpenLibrariesOnFolder(const QSize& thumbnailSize, std::uint32_t colour, const QString& folder,
                                   const QString& languageCode, QObject* receiver, unsigned progressBase);
    bool LoadFile(const QSize& thumbnailSize, std::uint32_t colour, const QString& path, const QString& languageCode);
    void Close();
    bool Unload(const CVDMALib* library);
    bool IsLibraryLoaded(const QString& name, const QString& version, const QString& manufacturerVersion,
                         const QString& crc32) const;

    unsigned GetCount() const { return static_cast<unsigned>(m_libraries.size()); }
    const CVDMALib* GetLastLibrary() const;
    QString GetBaseFolder() const { return m_baseFolder; }
    QSize GetThumnailsize() const { return m_thumbnailSize; }
    const QImage& GetDeviceEmptyBitmap() const { return m_emptyDevice; }

    const CVDMALib* GetLibrary(const QString& fileName, const QString& name, const QString& manufacturerVersion) const;
    const CVDMALib* GetLibrary(const QString& fileName, const QString& name) const;
    const CVDMALib* GetLibrary(const QString& fileName, const QString& name, std::uint32_t crc32) const;
    unsigned GetInformation(std::vector<libraryInformation>& out, const QString& manufacturer) const;
    std::vector<QString> GetAllManufacturers() const;
    PartNumberList GetAllUniqueDevicePartNumbers(const QString& manufacturer, const QString& separators) const;

    // Queries over the libraries of the set (all of them when it is empty), in load order.
    unsigned QueryByCategory(eFuncType func, eDeviceType type, eDeviceCategory category, DeviceList& out,
                             LibrarySet libraries) const;
    unsigned QueryTypes(eFuncType func, eDeviceType type, DeviceList& out, LibrarySet libraries) const;
    unsigned QueryByDeviceType(eFuncType func, eDeviceType type, DeviceList& out, LibrarySet libraries) const;
    unsigned QueryByDeviceTypeAndFunction(eDeviceType type, eFuncType func, DeviceList& out,
                                          LibrarySet libraries) const;
    unsigned QueryByPartNumber(eFuncType func, eDeviceType type, const QString& text, DeviceList& out,
                               LibrarySet libraries) const;
    unsigned QueryByName(eFuncType func, eDeviceType type, const QString& text, DeviceList& out,
                         LibrarySet libraries) const;
    unsigned QueryByDescription(eFuncType func, eDeviceType type, const QString& text, DeviceList& out,
                                LibrarySet libraries) const;
    unsigned QueryByPartNumberAndFunction(eFuncType func, const QString& text, DeviceList& out,
                                          LibrarySet libraries) const;
    unsigned QueryByDescriptionAndFunction(eFuncType func, const QString& text, DeviceList& out,
                                           LibrarySet libraries) const;
    unsigned QueryGroups(GroupList& out, LibrarySet libraries) const;

private:
    struct LibraryEntry {
        std::unique_ptr<CVDMALib> library;
        QString path;
    };

    bool Unload(unsigned index);
    bool FindLoadedLocked(const QString& name, const QString& version, const QString& manufacturerVersion,
                          const QString& crc32) const;
    unsigned GetXMLFilesOnFolder(const QString& folder, std::vector<QString>& out);
    bool CreateEmptyDeviceBitmap(const QSize& size);
    static void SetProgress(QObject* receiver, unsigned position, const QString& text);
    const CVDMALib* FindLibrary(const std::function<bool(const CVDMAData&)>& matches) const;
    template <class List, class Query>
    unsigned RunQuery(List& out, const LibrarySet& libraries, Query query) const;

    QSize m_thumbnailSize{32, 32};
    QImage m_emptyDevice;
    mutable std::mutex m_lock;
    QString m_baseFolder;
    std::vector<LibraryEntry> m_libraries;
};

} // namespace vdml
