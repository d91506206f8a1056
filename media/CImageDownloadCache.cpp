#include "media/CImageDownloadCache.h"

#include "media/ImageCacheNotifyEvent.h"
#include "media/ImageCachePlaceholders.h"
#include "serialization/ImageUtils.h"
#include "serialization/PathUtils.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <chrono>

namespace {

constexpr qint64 ConnectionCheckIntervalMs = 10000;
constexpr auto PassInterval = std::chrono::milliseconds(125);

qint64 MillisecondsSinceStart()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

CImageDownloadCache::CImageDownloadCache()
    : CImageDownloadCache(DefaultMaxEntries, WM_USER, 0, 0, 0)
{
}

CImageDownloadCache::CImageDownloadCache(unsigned maxEntries, unsigned message, int shrink, int thumbWidth,
                                         int thumbHeight, ConnectionCheck isConnected)
    : m_maxEntries(maxEntries)
    , m_isConnected(std::move(isConnected))
    , m_missing(ImageCachePlaceholders::Missing())
    , m_loading(ImageCachePlaceholders::Loading())
    , m_offline(ImageCachePlaceholders::Offline())
    , m_message(message)
    , m_download(DownloadLimit)
{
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
    const bool isUrl = IsURL(key);
    if (key.isEmpty() || (!isUrl && !QFileInfo::exists(key)))
        return nullUnlessReady ? QImage() : m_missing;

    if (const EntryPtr entry = FindEntry(key)) {
        entry->lastAccess = NextAccessStamp();
        return AnswerFor(*entry, nullUnlessReady);
    }
    {
        const std::lock_guard lock(m_mapMutex);
        const auto kind = isUrl ? ImageCacheEntry::Url : ImageCacheEntry::LocalFile;
        m_entries.try_emplace(key, std::make_shared<ImageCacheEntry>(kind, NextAccessStamp()));
    }
    return nullUnlessReady ? QImage() : m_loading;
}

QImage CImageDownloadCache::AnswerFor(const ImageCacheEntry& entry, bool nullUnlessReady) const
{
    const std::shared_lock lock(entry.lock);
    if (entry.ready)
        return entry.picture;
    if (nullUnlessReady)
        return QImage();
    if (entry.kind != ImageCacheEntry::Url)
        return m_missing;
    return m_connected ? m_loading : m_offline;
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
        } catch (const std::exception&) {
            // Out of memory: give up this entry and stop working rather than fail again and again.
            const std::unique_lock lock(entry->lock);
            entry->picture = QImage();
            entry->kind = ImageCacheEntry::Missing;
            m_stop = true;
        }
    }
}

void CImageDownloadCache::CheckConnection()
{
    const qint64 now = MillisecondsSinceStart();
    if (m_lastConnectionCheck != 0 && now - m_lastConnectionCheck <= ConnectionCheckIntervalMs)
        return;
    m_connected = m_isConnected();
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
    // Decoded outside every lock, so that painting never waits for a disk.
    return StorePicture(QImage(path), entry);
}

bool CImageDownloadCache::DownloadUrl(const QString& url, ImageCacheEntry& entry)
{
    QByteArray bytes;
    const UrlDownload::Result result = m_download.Fetch(url, bytes);
    if (result == UrlDownload::Result::Aborted)
        return false;
    QImage picture;
    if (result == UrlDownload::Result::Complete)
        LoadImageFromBytes(bytes, picture);
    return StorePicture(std::move(picture), entry);
}

bool CImageDownloadCache::StorePicture(QImage picture, ImageCacheEntry& entry)
{
    const bool loaded = !picture.isNull() && ShrinkToThumbnail(picture);
    const std::unique_lock lock(entry.lock);
    if (loaded) {
        entry.picture = std::move(picture);
        entry.ready = true;
    } else {
        entry.picture = QImage();
        entry.kind = ImageCacheEntry::Missing;
    }
    return entry.ready;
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
