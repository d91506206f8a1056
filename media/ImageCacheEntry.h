#pragma once

#include <QImage>

#include <atomic>
#include <cstdint>
#include <shared_mutex>

// One key of the image download cache. The worker writes picture, ready and kind under the
// exclusive lock; readers take it shared. The access stamp is bumped by readers too, so it is atomic.
struct ImageCacheEntry
{
    enum Kind : qint16 { Missing = -1, LocalFile = 0, Url = 1 };

    explicit ImageCacheEntry(Kind entryKind, std::uint64_t stamp) : kind(entryKind), lastAccess(stamp) {}

    mutable std::shared_mutex lock;
    QImage picture;
    bool ready = false;
    qint16 kind;
    // The order of the last request, from a counter that never repeats, so dropping the least
    // recently asked-for entries never has to break ties.
    std::atomic<std::uint64_t> lastAccess;
};
