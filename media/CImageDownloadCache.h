#pragma once

#include "media/ImageCacheEntry.h"
#include "media/InternetConnection.h"
#include "media/UrlDownload.h"
#include "platform/IClock.h"

#include <QIODevice>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

// What an image download cache asks of the machine, replaceable so that the network state, the
// time between its checks and the decoding can be set from outside.
struct ImageCacheEnvironment
{
    // Asked by the worker at most every 10 seconds.
    std::function<bool()> isConnected = IsInternetConnected;
    // Times those checks; null: the system's clock to the millisecond.
    const IClock* clock = nullptr;
    // The picture in a file or a download, a null picture when it holds none.
    std::function<QImage(QIODevice&)> decode = ReadPicture;

    static QImage ReadPicture(QIODevice& device);
};

// Pictures named by a local path or a URL, handed to windows without making them wait: the
// cache answers at once with the picture or a placeholder while its own worker thread loads
// files and downloads URLs, and posts an ImageCacheNotifyEvent to every registered receiver
// when a picture becomes ready, so that it repaints and asks again.
class CImageDownloadCache
{
public:
    static constexpr unsigned WM_USER = 1024;
    static constexpr unsigned DefaultMaxEntries = 64;
    static constexpr qsizetype DownloadLimit = 4096000;

    CImageDownloadCache();
    // Shrinking is kept only when thumbWidth + thumbHeight is at least 1.
    CImageDownloadCache(unsigned maxEntries, unsigned message, int shrink, int thumbWidth, int thumbHeight,
                        ImageCacheEnvironment environment = {});
    ~CImageDownloadCache();

    CImageDownloadCache(const CImageDownloadCache&) = delete;
    CImageDownloadCache& operator=(const CImageDownloadCache&) = delete;

    // Ignored once a receiver is registered: they all expect the same message.
    void SetNotifyMessage(unsigned message);
    // False for null or for a receiver registered already. Receivers stay until the cache goes;
    // one that is destroyed before is skipped.
    bool RegisterNotifyWindow(QObject* window);
    // Never loads: the picture, a placeholder, or a null picture with nullUnlessReady where no
    // loaded picture can be given. The picture is a shared copy, safe to keep after the entry
    // is dropped. Only http and https keys go to the network; any other key is a local path.
    QImage GetImage(const QString& key, bool nullUnlessReady = false);

private:
    using EntryPtr = std::shared_ptr<ImageCacheEntry>;
    using KeyedEntry = std::pair<QString, EntryPtr>;

    QImage AnswerFor(const ImageCacheEntry& entry, bool nullUnlessReady) const;
    EntryPtr FindEntry(const QString& key) const;
    std::size_t EntryCount() const;
    std::uint64_t NextAccessStamp() { return ++m_accessClock; }

    void RunWorker();
    void RunPass();
    void CheckConnection();
    void DropEntries(std::size_t count);
    std::vector<KeyedEntry> PendingEntries() const;
    bool LoadEntry(const QString& key, ImageCacheEntry& entry);
    bool LoadFile(const QString& path, ImageCacheEntry& entry);
    bool DownloadUrl(const QString& url, ImageCacheEntry& entry);
    bool StorePicture(QImage picture, ImageCacheEntry& entry);
    // Always false, the answer of a load that failed.
    static bool MarkMissing(ImageCacheEntry& entry);
    bool ShrinkToThumbnail(QImage& picture) const;
    void PostNotification();
    void NotifyWindows(quintptr entryCount);

    std::unordered_map<QString, EntryPtr> m_entries;
    std::atomic<bool> m_stop = false;
    int m_shrink = 0;
    mutable std::mutex m_mapMutex;
    unsigned m_maxEntries;
    std::atomic<bool> m_connected = false;
    ImageCacheEnvironment m_environment;
    std::optional<QDateTime> m_lastConnectionCheck;
    int m_thumbWidth = 0;
    int m_thumbHeight = 0;
    unsigned m_message = WM_USER;
    UrlDownload m_download;
    std::vector<QPointer<QObject>> m_windows;
    std::atomic<std::uint64_t> m_accessClock = 0;
    // Lives in the owner's thread: the worker queues notifications through it, so receivers are
    // only looked at where they live.
    QObject m_notifier;
    std::mutex m_sleepMutex;
    std::condition_variable m_wake;
    std::thread m_worker;
};
