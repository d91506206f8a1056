#include "media/CImageDownloadCache.h"

#include "media/ImageCacheNotifyEvent.h"
#include "media/ImageCachePlaceholders.h"
#include "platform/OpenRegularFile.h"
#include "serialization/PathUtils.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <chrono>

namespace {

constexpr qint64 ConnectionCheckIntervalMs = 10000;
constexpr auto PassInterval = std::chrono::milliseconds(125);

} // namespace

QImage ImageCacheEnvironment::ReadPicture(QIODevice& device)
{
    QImageReader reader(&device);
    return reader.read();
}

CImageDownloadCache::CImageDownloadCache()
    : CImageDownloadCache(DefaultMaxEntries, WM_USER, 0, 0, 0)
{
}

CImageDownloadCache::CImageDownloadCache(unsigned maxEntries, unsigned message, int shrink, int thumbWidth,
                                         int thumbHeight, ImageCacheEnvironment environment)
    : m_maxEntries(maxEntries)
    , m_environment(std::move(environment))
    , m_message(message)
    , m_download(DownloadLimit)
{
    if (!m_environment.clock)
        m_environment.clock = &IClock::SystemMilliseconds();
    if (thumbWidth + thumbHeight >= 1) {
        m_shrink = shrink;
        m_thumbWidth = thumbWidth;
        m_thumbHeight = thumbHeight;
    }
    // Every setting the worker reads is in place before it starts.
    m_worker = std::thread(&CImageDownloadCache::RunWorker, this);
}

CImageDownloadCache::~CImageDownloadCache()
{
    {
        const std::lock_guard lock(m_sleepMutex);
        m_stop = true;
    }
    m_download.Abort();
    m_wake.notify_all();
    m_worker.join();
    m_windows.clear();
    const std::lock_guard lock(m_mapMutex);
    m_entries.clear();
}

void CImageDownloadCache::SetNotifyMessage(unsigned message)
{
    if (m_windows.empty())
        m_message = message;
}

bool CImageDownloadCache::RegisterNotifyWindow(QObject* window)
{
    if (!window || std::find(m_windows.begin(), m_windows.end(), window) != m_windows.end())
        return false;
    m_windows.emplace_back(window);
    return true;
}

QImage CImageDownloadCache::GetImage(const QString& key, bool nullUnlessReady)
{
    // Other schemes would let a stored address read local files or reach servers through
    // protocols nobody meant to use.
    const bool isUrl = IsWebURL(key);
    if (key.isEmpty() || (!isUrl && !QFileInfo::exists(key)))
        return nullUnlessReady ? QImage() : ImageCachePlaceholders::Missing();

    if (const EntryPtr entry = FindEntry(key)) {
        entry->lastAccess = NextAccessStamp();
        return AnswerFor(*entry, nullUnlessReady);
    }
    {
        const std::lock_guard lock(m_mapMutex);
        const auto kind = isUrl ? ImageCacheEntry::Url : ImageCacheEntry::LocalFile;
        m_entries.try_emplace(key, std::make_shared<ImageCacheEntry>(kind, NextAccessStamp()));
    }
    return nullUnlessReady ? QImage() : ImageCachePlaceholders::Loading();
}

QImage CImageDownloadCache::AnswerFor(const ImageCacheEntry& entry, bool nullUnlessReady) const
{
    const std::shared_lock lock(entry.lock);
    if (entry.ready)
        return entry.picture;
    if (nullUnlessReady)
        return QImage();
    if (entry.kind != ImageCacheEntry::Url)
        return ImageCachePlaceholders::Missing();
    return m_connected ? ImageCachePlaceholders::Loading() : ImageCachePlaceholders::Offline();
}

CImageDownloadCache::EntryPtr CImageDownloadCache::FindEntry(const QString& key) const
{
    const std::lock_guard lock(m_mapMutex);
    const auto found = m_entries.find(key);
    return found == m_entries.end() ? nullptr : found->second;
}

std::size_t CImageDownloadCache::EntryCount() const
{
    const std::lock_guard lock(m_mapMutex);
    return m_entries.size();
}

void CImageDownloadCache::RunWorker()
{
    while (!m_stop) {
        RunPass();
        std::unique_lock lock(m_sleepMutex);
        m_wake.wait_for(lock, PassInterval, [this] { return m_stop.load(); });
    }
}

void CImageDownloadCache::RunPass()
{
    m_download.ClearAbort();
    CheckConnection();
    if (EntryCount() >= m_maxEntries)
        // A small maximum still drops one, or the cache would never shrink.
        DropEntries(std::max(1u, m_maxEntries / 4));

    for (const auto& [key, entry] : PendingEntries()) {
        if (m_stop)
            return;
        try {
            if (LoadEntry(key, *entry))
                PostNotification();
        } catch (...) {
            // Out of memory for this picture: the next ones may well fit, and a worker that
            // stopped would leave every later picture loading for the rest of the run.
            MarkMissing(*entry);
        }
    }
}

void CImageDownloadCache::CheckConnection()
{
    const QDateTime now = m_environment.clock->Now();
    if (m_lastConnectionCheck) {
        const qint64 elapsed = m_lastConnectionCheck->msecsTo(now);
        // A clock set back counts as time passed, or the checks would stop until it caught up.
        if (elapsed >= 0 && elapsed <= ConnectionCheckIntervalMs)
            return;
    }
    m_connected = m_environment.isConnected();
    m_lastConnectionCheck = now;
}

void CImageDownloadCache::DropEntries(std::size_t count)
{
    const std::lock_guard lock(m_mapMutex);
    if (count >= m_entries.size())
        return;
    std::vector<std::pair<std::uint64_t, QString>> byAccess;
    byAccess.reserve(m_entries.size());
    for (const auto& [key, entry] : m_entries)
        byAccess.emplace_back(entry->lastAccess.load(), key);
    std::partial_sort(byAccess.begin(), byAccess.begin() + count, byAccess.end());
    for (std::size_t i = 0; i < count; ++i)
        m_entries.erase(byAccess[i].second);
}

std::vector<CImageDownloadCache::KeyedEntry> CImageDownloadCache::PendingEntries() const
{
    const std::lock_guard lock(m_mapMutex);
    std::vector<KeyedEntry> pending;
    for (const auto& [key, entry] : m_entries) {
        const std::shared_lock entryLock(entry->lock);
        if (!entry->ready && entry->kind != ImageCacheEntry::Missing)
            pending.emplace_back(key, entry);
    }
    return pending;
}

bool CImageDownloadCache::LoadEntry(const QString& key, ImageCacheEntry& entry)
{
    qint16 kind;
    {
        const std::shared_lock lock(entry.lock);
        kind = entry.kind;
    }
    if (kind == ImageCacheEntry::LocalFile)
        return LoadFile(key, entry);
    // A URL waits for the network to come back.
    return m_connected && DownloadUrl(key, entry);
}

bool CImageDownloadCache::LoadFile(const QString& path, ImageCacheEntry& entry)
{
    // Decoded outside every lock, so that painting never waits for a disk. The path comes from
    // a product database: a pipe there would hold the worker, and every picture after it, until
    // some writer came.
    QFile file;
    if (!OpenRegularFile(file, path))
        return MarkMissing(entry);
    return StorePicture(m_environment.decode(file), entry);
}

bool CImageDownloadCache::DownloadUrl(const QString& url, ImageCacheEntry& entry)
{
    QByteArray bytes;
    const UrlDownload::Result result = m_download.Fetch(url, bytes);
    if (result == UrlDownload::Result::Aborted)
        return false;
    // A failed or cut transfer is not tried again: the same server would most likely fail the
    // same way, and the worker would keep at it until the cache goes.
    if (result != UrlDownload::Result::Complete)
        return MarkMissing(entry);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return StorePicture(m_environment.decode(buffer), entry);
}

bool CImageDownloadCache::StorePicture(QImage picture, ImageCacheEntry& entry)
{
    if (picture.isNull() || !ShrinkToThumbnail(picture))
        return MarkMissing(entry);
    const std::unique_lock lock(entry.lock);
    entry.picture = std::move(picture);
    entry.ready = true;
    return true;
}

bool CImageDownloadCache::MarkMissing(ImageCacheEntry& entry)
{
    const std::unique_lock lock(entry.lock);
    entry.picture = QImage();
    entry.kind = ImageCacheEntry::Missing;
    return false;
}

bool CImageDownloadCache::ShrinkToThumbnail(QImage& picture) const
{
    const qint64 area = qint64(picture.width()) * picture.height();
    if (!m_shrink || area <= 2 * qint64(m_thumbWidth) * m_thumbHeight)
        return true;
    picture = picture.scaled(m_thumbWidth, m_thumbHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return !picture.isNull();
}

void CImageDownloadCache::PostNotification()
{
    const quintptr entryCount = EntryCount();
    QMetaObject::invokeMethod(&m_notifier, [this, entryCount] { NotifyWindows(entryCount); }, Qt::QueuedConnection);
}

void CImageDownloadCache::NotifyWindows(quintptr entryCount)
{
    for (const QPointer<QObject>& window : m_windows)
        if (window)
            QCoreApplication::postEvent(window, new ImageCacheNotifyEvent(m_message, entryCount));
}
