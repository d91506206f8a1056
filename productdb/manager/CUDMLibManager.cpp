#include "productdb/manager/CUDMLibManager.h"

#include "productdb/CProductDatabase.h"
#include "complib/CProgressEvent.h"
#include "serialization/PathUtils.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>

namespace UniversalDbUI {

namespace {
bool samePath(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// No folder separator and no drive: old settings may still hold Windows paths.
bool isBareFileName(const QString& name)
{
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !(name.size() >= 2 && name.at(1) == QLatin1Char(':'));
}

QString folderForListing(const QString& folder)
{
    return QDir::cleanPath(QDir::fromNativeSeparators(folder));
}
} // namespace

CUDMLibManager::CUDMLibManager() = default;

CUDMLibManager::~CUDMLibManager()
{
    CloseAll();
}

int CUDMLibManager::OpenLibrariesOnFolder(const QString& folder, QObject* progressReceiver, int progressPosition,
                                          int showErrors)
{
    CloseAll();
    if (folder.isEmpty())
        return 0;
    if (const QPointer<QObject> receiver = progressReceiver)
        QCoreApplication::postEvent(receiver,
                                    new vdml::CProgressEvent(unsigned(progressPosition), QStringLiteral("Loading UDM Libraries...")));
    m_baseFolder = folder;

    QStringList files;
    if (QFileInfo(folderForListing(folder)).isDir())
        ListFilesRecursive(files, folderForListing(folder), QStringLiteral("db"), false, false, false);
    OpenAll(files, showErrors);
    if (!files.isEmpty() && m_libraries.empty())
        qDebug().noquote() << "\nERROR: All UDM databases failed to load, probably due to folder access rights issues.";
    return GetCount();
}

void CUDMLibManager::OpenAll(const QStringList& files, int showErrors)
{
    if (files.size() == 1) {
        OpenLibrary(files.front(), showErrors);
        return;
    }
    // Error boxes belong to this thread: workers open silently, and a file that failed is
    // tried once more here to show why.
    QStringList failed;
    std::mutex failedGuard;
    QtConcurrent::blockingMap(files, [&](const QString& file) {
        if (OpenLibrary(file, 0) < 0 && showErrors) {
            const std::lock_guard lock(failedGuard);
            failed.append(file);
        }
    });
    for (const QString& file : failed)
        OpenLibrary(file, showErrors);
}

int CUDMLibManager::OpenLibrary(const QString& path, int showErrors)
{
    if (path.isEmpty() || IsLibraryOpen(path))
        return -1;
    try {
        auto library = std::make_unique<UniversalDb::CProductDatabase>();
        if (!library->Open(path, UniversalDb::CProductDatabase::DefaultOpenFlags, showErrors))
            return -1;
        const std::lock_guard lock(m_guard);
        // Another thread may have opened the same file meanwhile.
        if (IndexOf(path) >= 0)
            return -1;
        m_libraries.push_back(std::move(library));
        return GetCount() - 1;
    } catch (...) {
        return -1;
    }
}

void CUDMLibManager::CloseAll()
{
    const std::lock_guard lock(m_guard);
    for (const auto& library : m_libraries)
        library->Close();
    m_libraries.clear();
    m_activeIndex = -1;
}

bool CUDMLibManager::CloseAndDeleteLibrary(const QString& path)
{
    const std::lock_guard lock(m_guard);
    const int index = IndexOf(path);
    if (index < 0 || index == m_activeIndex)
        return false;
    const QString fileName = m_libraries[index]->GetFileName();
    m_libraries[index]->Close();
    m_libraries.erase(m_libraries.begin() + index);
    if (index < m_activeIndex)
        --m_activeIndex;
    QFile::remove(fileName);
    return !QFileInfo::exists(fileName);
}

bool CUDMLibManager::IsLibraryOpen(const QString& path)
{
    const std::lock_guard lock(m_guard);
    return IndexOf(path) >= 0;
}

UniversalDb::CProductDatabase* CUDMLibManager::FindLibrary(const QString& name)
{
    const int index = name.isNull() ? -1 : IndexOf(ResolveName(name));
    if (index < 0)
        return nullptr;
    m_activeIndex = index;
    return m_libraries[index].get();
}

UniversalDb::CProductDatabase* CUDMLibManager::GetOpenLibrary(const QString& name) const
{
    const int index = name.isNull() ? -1 : IndexOf(ResolveName(name));
    return index < 0 ? nullptr : m_libraries[index].get();
}

bool CUDMLibManager::SetActiveLibrary(const QString& name)
{
    if (name.isNull()) {
        m_activeIndex = -1;
        return false;
    }
    const QString path = ResolveName(name);
    if (const int index = IndexOf(path); index >= 0) {
        m_activeIndex = index;
        return true;
    }
    if (!QFileInfo(path).isFile() || !LiesInBaseFolder(path))
        return false;
    m_activeIndex = OpenLibrary(path, 1);
    return m_activeIndex >= 0;
}

UniversalDb::CProductDatabase* CUDMLibManager::GetActiveLibrary() const
{
    if (m_activeIndex < 0 || m_activeIndex >= GetCount())
        return nullptr;
    return m_libraries[m_activeIndex].get();
}

QString CUDMLibManager::GetActiveLibraryName(bool fullPath) const
{
    const UniversalDb::CProductDatabase* library = GetActiveLibrary();
    if (!library)
        return QString();
    return fullPath ? library->GetFileName() : GetFileNameFromPath(library->GetFileName(), false);
}

int CUDMLibManager::GetLibraryNames(QStringList& names, bool fullPath) const
{
    names.clear();
    for (const auto& library : m_libraries)
        names.append(fullPath ? library->GetFileName() : GetFileNameFromPath(library->GetFileName(), false));
    std::sort(names.begin(), names.end());
    return GetCount();
}

std::vector<QString> CUDMLibManager::GetAllManufacturers() const
{
    std::vector<QString> manufacturers;
    for (const auto& library : m_libraries) {
        const auto names = library->GetAllManufacturers();
        manufacturers.insert(manufacturers.end(), names.begin(), names.end());
    }
    std::sort(manufacturers.begin(), manufacturers.end());
    manufacturers.erase(std::unique(manufacturers.begin(), manufacturers.end()), manufacturers.end());
    return manufacturers;
}

std::vector<UniversalDb::CProductDatabase*> CUDMLibManager::GetLibraries() const
{
    std::vector<UniversalDb::CProductDatabase*> libraries;
    for (const auto& library : m_libraries)
        libraries.push_back(library.get());
    return libraries;
}

QString CUDMLibManager::ResolveName(const QString& name) const
{
    return isBareFileName(name) ? QDir(folderForListing(m_baseFolder)).filePath(name) : name;
}

int CUDMLibManager::IndexOf(const QString& path) const
{
    for (size_t i = 0; i < m_libraries.size(); ++i) {
        if (samePath(m_libraries[i]->GetFileName(), path))
            return static_cast<int>(i);
    }
    return -1;
}

bool CUDMLibManager::LiesInBaseFolder(const QString& path) const
{
    return !m_baseFolder.isEmpty() &&
           samePath(QFileInfo(path).absolutePath(), QFileInfo(folderForListing(m_baseFolder)).absoluteFilePath());
}

} // namespace UniversalDbUI
