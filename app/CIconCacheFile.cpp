#include "app/CIconCacheFile.h"

#include "platform/OpenRegularFile.h"
#include "platform/ReadFileUpTo.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <cstring>

namespace {
const QString IndexName = QStringLiteral("/icon-theme.cache");
constexpr quint32 MajorVersion = 1;
constexpr quint32 HashOffsetAt = 4;
constexpr quint32 FolderListOffsetAt = 8;
constexpr quint32 EntrySize = 12;
// The index of the largest themes holds a few megabytes; Qt's loader maps it, this reader takes
// it into memory, so a damaged one of any size must not take as much.
constexpr qint64 MaxIndexBytes = qint64(64) << 20;

// The hash the cache tool buckets names with.
quint32 nameHash(const QByteArray& name)
{
    const char* p = name.constData();
    quint32 hash = quint32(qint32(static_cast<signed char>(*p)));
    if (hash != 0)
        for (++p; *p != '\0'; ++p)
            hash = (hash << 5) - hash + quint32(static_cast<signed char>(*p));
    return hash;
}
} // namespace

CIconCacheFile::CIconCacheFile(const QString& themeFolder)
{
    const QFileInfo index(themeFolder + IndexName);
    const QDateTime written = index.lastModified();
    if (!index.exists() || written < QFileInfo(themeFolder).lastModified())
        return;
    QFile file;
    if (!OpenRegularFile(file, index.filePath()) || ReadFileUpTo(file, MaxIndexBytes, m_data) != FileUpToRead::Read)
        return;
    if (!readable(0, EntrySize) || read16(0) != MajorVersion)
        return;
    const quint32 folders = read32(FolderListOffsetAt);
    if (!readable(folders, 4))
        return;
    const quint32 count = read32(folders);
    for (quint32 i = 0; i < count; ++i) {
        if (!readable(folders + 4 + 4 * i, 4))
            return;
        const quint32 name = read32(folders + 4 + 4 * i);
        if (!readable(name, 1) || !std::memchr(m_data.constData() + name, '\0', size_t(m_data.size()) - name))
            return;
        const QString folder = themeFolder + QLatin1Char('/') + QString::fromUtf8(m_data.constData() + name);
        if (written < QFileInfo(folder).lastModified())
            return;
    }
    m_valid = true;
}

bool CIconCacheFile::Lists(const QString& iconName) const
{
    if (!m_valid || iconName.isEmpty())
        return false;
    const QByteArray name = iconName.toUtf8();
    const quint32 hashTable = read32(HashOffsetAt);
    if (!readable(hashTable, 4) || read32(hashTable) == 0)
        return false;
    const quint32 buckets = read32(hashTable);
    const quint32 bucket = hashTable + 4 + (nameHash(name) % buckets) * 4;
    if (!readable(bucket, 4))
        return false;
    // A chain ends at an offset that leads out of the file (the tool writes all ones there);
    // a chain that loops is cut at the number of entries the file could hold.
    quint32 entry = read32(bucket);
    for (quint32 steps = 0; entry > 0 && readable(entry, EntrySize) && steps < quint32(m_data.size()) / EntrySize;
         ++steps) {
        const quint32 entryName = read32(entry + 4);
        if (readable(entryName, quint32(name.size()) + 1)
            && std::memcmp(m_data.constData() + entryName, name.constData(), size_t(name.size()) + 1) == 0)
            return true;
        entry = read32(entry);
    }
    return false;
}

quint32 CIconCacheFile::read16(quint32 offset) const
{
    const auto* bytes = reinterpret_cast<const uchar*>(m_data.constData()) + offset;
    return quint32(bytes[0]) << 8 | bytes[1];
}

quint32 CIconCacheFile::read32(quint32 offset) const
{
    return read16(offset) << 16 | read16(offset + 2);
}

bool CIconCacheFile::readable(quint32 offset, quint32 length) const
{
    return quint64(offset) + length <= quint64(m_data.size());
}
