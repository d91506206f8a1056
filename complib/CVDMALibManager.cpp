#include "complib/CVDMALibManager.h"

#include "complib/CProgressEvent.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <set>

namespace vdml {

namespace {

// The workspace grey of a default desktop palette, fixed so the picture does not depend on a style.
const QColor EmptyDeviceBackground(171, 171, 171);

void Trace(const QString& text)
{
#ifndef NDEBUG
    qDebug().noquote() << text;
#else
    Q_UNUSED(text)
#endif
}

bool IsLibraryFileName(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > 0 && name.size() - dot - 1 == 3 && name.mid(dot + 1).toLower() == QLatin1String("xml");
}

namespace fs = std::filesystem;

// Depth first, in the file system's order; false when an enumeration breaks off.
bool CollectLibraryFiles(const QString& folder, std::vector<QString>& out, std::set<fs::path>& visited)
{
    std::error_code error;
    const fs::path native(QFile::encodeName(folder).toStdString());
    // Linked folders may lead back up the tree.
    const fs::path canonical = fs::canonical(native, error);
    if (error || !visited.insert(canonical).second)
        return true;
    fs::directory_iterator entries(native, error);
    if (error)
        return true;
    for (; entries != fs::directory_iterator(); entries.increment(error)) {
        if (error)
            return false;
        const QString name = QFile::decodeName(entries->path().filename().string().c_str());
        if (name.startsWith(u'.'))
            continue;
        const QString path = folder + u'/' + name;
        std::error_code typeError;
        if (entries->is_directory(typeError)) {
            if (!CollectLibraryFiles(path, out, visited))
                return false;
        } else if (IsLibraryFileName(name)) {
            out.push_back(path);
        }
    }
    return !error;
}

} // namespace

CVDMALibManager::~CVDMALibManager()
{
    Close();
}

unsigned CVDMALibManager::OpenLibrariesOnFolder(const QSize& thumbnailSize, std::uint32_t colour,
                                                const QString& folder, const QString& languageCode,
                                                QObject* receiver, unsigned progressBase)
{
    Close();
    if (folder.isEmpty())
        return 0;
    if (m_emptyDevice.isNull())
        CreateEmptyDeviceBitmap(thumbnailSize);
    m_thumbnailSize = thumbnailSize;
    SetProgress(receiver, progressBase, QStringLiteral("Loading VDMA Libraries..."));

    std::vector<QString> files;
    GetXMLFilesOnFolder(folder, files);
    const int total = static_cast<int>(files.size());
    std::atomic<int> loaded{0};
    const auto load = [&](const QString& path) {
        if (receiver) {
            const int done = loaded.load();
            const auto percentage = static_cast<unsigned>(100.0 / total * done);
            SetProgress(receiver, progressBase + percentage,
                        QStringLiteral("Loading %1 (%2 of %3)").arg(path).arg(done).arg(total));
        }
        if (LoadFile(thumbnailSize, colour, path, languageCode))
            ++loaded;
    };
    if (files.size() == 1)
        load(files.front());
    else
        QtConcurrent::blockingMap(files, load);
    return GetCount();
}

bool CVDMALibManager::LoadFile(const QSize&, std::uint32_t, const QString& path, const QString& languageCode)
{
    if (path.isEmpty() || languageCode.isEmpty())
        return false;
    try {
        auto library = std::make_unique<CVDMALib>();
        if (!library->ParseVDMAFile(path, languageCode, QStringLiteral("en"))) {
            Trace(QStringLiteral("\nERROR loading vdma file: %1\nError: %2").arg(path, CVDMALib::GetLastError()));
            return false;
        }
        library->BuildDevicesDocsPaths(path);
        const CVDMAData& header = *library->GetVDMAData();
        // The test and the append in one hold: of two copies loaded at once only one is kept.
        std::lock_guard guard(m_lock);
        if (FindLoadedLocked(header.GetName(), header.GetVersion(), header.GetManufacturerVersion(),
                             header.GetCRC32AsString())) {
            Trace(QStringLiteral("\nWARNING loading vdma file: %1\nWarning: %2")
                      .arg(path, QStringLiteral("Library already loaded, check your vdma folder for duplicates!")));
            return false;
        }
        m_libraries.push_back({std::move(library), path});
        return true;
    } catch (const std::exception&) {
        Trace(QStringLiteral("\nException loading vdma file: %1").arg(path));
        return false;
    }
}

void CVDMALibManager::Close()
{
    std::lock_guard guard(m_lock);
    m_libraries.clear();
}

bool CVDMALibManager::Unload(const CVDMALib* library)
{
    const auto found = std::find_if(m_libraries.begin(), m_libraries.end(),
                                    [library](const LibraryEntry& e) { return e.library.get() == library; });
    return found != m_libraries.end() && Unload(static_cast<unsigned>(found - m_libraries.begin()));
}

bool CVDMALibManager::Unload(unsigned index)
{
    std::lock_guard guard(m_lock);
    if (index >= m_libraries.size())
        return false;
    m_libraries.erase(m_libraries.begin() + index);
    return true;
}

bool CVDMALibManager::IsLibraryLoaded(const QString& name, const QString& version,
                                      const QString& manufacturerVersion, const QString& crc32) const
{
    std::lock_guard guard(m_lock);
    return FindLoadedLocked(name, version, manufacturerVersion, crc32);
}

bool CVDMALibManager::FindLoadedLocked(const QString& name, const QString& version,
                                       const QString& manufacturerVersion, const QString& crc32) const
{
    return std::any_of(m_libraries.begin(), m_libraries.end(), [&](const LibraryEntry& entry) {
        const CVDMAData& header = *entry.library->GetVDMAData();
        return header.GetName() == name && header.GetVersion() == version
            && header.GetManufacturerVersion() == manufacturerVersion && header.GetCRC32AsString() == crc32;
    });
}

const CVDMALib* CVDMALibManager::GetLastLibrary() const
{
    return m_libraries.empty() ? nullptr : m_libraries.back().library.get();
}

unsigned CVDMALibManager::GetXMLFilesOnFolder(const QString& folder, std::vector<QString>& out)
{
    m_baseFolder = folder;
    std::vector<QString> found;
    std::set<fs::path> visited;
    if (folder.isEmpty() || !CollectLibraryFiles(folder, found, visited))
        return 0;
    out.insert(out.end(), found.begin(), found.end());
    return static_cast<unsigned>(found.size());
}

bool CVDMALibManager::CreateEmptyDeviceBitmap(const QSize& size)
{
    // Text needs the font database, which only a GUI application has.
    if (size.isEmpty() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(EmptyDeviceBackground);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    const QRect frame(QPoint(0, 0), size - QSize(1, 1));
    painter.drawRect(frame);
    painter.drawLine(frame.topLeft(), frame.bottomRight());
    painter.drawLine(frame.bottomLeft(), frame.topRight());
    painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("?"));
    painter.end();
    m_emptyDevice = picture;
    return true;
}

void CVDMALibManager::SetProgress(QObject* receiver, unsigned position, const QString& text)
{
    if (receiver)
        QCoreApplication::postEvent(receiver, new CProgressEvent(position, text));
}

} // namespace vdml
