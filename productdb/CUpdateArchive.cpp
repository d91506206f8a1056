#include "productdb/CUpdateArchive.h"

#include <minizip/unzip.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <sys/stat.h>

#include <memory>
#include <vector>

namespace {

constexpr unsigned long ZipUtf8NameFlag = 0x800;
constexpr unsigned MadeOnUnix = 3;

struct ArchiveEntry
{
    unz64_file_pos position{};
    QString path; // relative to the folder, '/' separated
    bool isFolder = false;
    quint64 size = 0; // unpacked, as the entry declares it
};

struct UnzCloser
{
    void operator()(void* zip) const { unzClose(zip); }
};
using ZipHandle = std::unique_ptr<void, UnzCloser>;

QString zipErrorText(int code)
{
    switch (code) {
    case UNZ_ERRNO: return QStringLiteral("the archive could not be read");
    case UNZ_BADZIPFILE: return QStringLiteral("the archive is damaged");
    case UNZ_CRCERROR: return QStringLiteral("the entry's data do not match its checksum");
    case UNZ_PARAMERROR:
    case UNZ_INTERNALERROR: return QStringLiteral("the entry could not be unpacked (error %1)").arg(code);
    default: return QStringLiteral("error %1").arg(code);
    }
}

bool isLink(const unz_file_info64& info)
{
    return (info.version >> 8) == MadeOnUnix && S_ISLNK(mode_t(info.external_fa >> 16));
}

// The entry's path below the folder, or an empty text when it would lead out of it.
QString confinedPath(QString name)
{
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || (name.size() >= 2 && name.at(1) == QLatin1Char(':')))
        return {};
    const QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.contains(QStringLiteral("..")))
        return {};
    return parts.join(QLatin1Char('/'));
}

// Every entry's place, or false with the first entry that may not be written.
bool listEntries(void* zip, std::vector<ArchiveEntry>& entries, CUpdateArchive::Failure& failure)
{
    for (int at = unzGoToFirstFile(zip); at != UNZ_END_OF_LIST_OF_FILE; at = unzGoToNextFile(zip)) {
        if (entries.size() == std::size_t(CUpdateArchive::MaxEntries)) {
            failure.reason = QStringLiteral("the archive holds more than %1 entries, which no library package does")
                                 .arg(CUpdateArchive::MaxEntries);
            return false;
        }
        unz_file_info64 info{};
        char name[4096];
        if (at != UNZ_OK || unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK
            || info.size_filename >= sizeof name) {
            failure.reason = zipErrorText(at == UNZ_OK ? UNZ_BADZIPFILE : at);
            return false;
        }
        const QByteArray raw(name, int(info.size_filename));
        const QString text = (info.flag & ZipUtf8NameFlag) ? QString::fromUtf8(raw) : QString::fromLatin1(raw);
        if (text.contains(QChar(0))) {
            failure = {text, QStringLiteral("the entry's name holds a character no file name may hold")};
            return false;
        }
        ArchiveEntry entry;
        entry.path = confinedPath(text);
        entry.isFolder = text.endsWith(QLatin1Char('/')) || text.endsWith(QLatin1Char('\\'));
        if (entry.path.isEmpty() || isLink(info)) {
            failure = {text, entry.path.isEmpty() ? QStringLiteral("the entry's path leads out of the target folder")
                                                  : QStringLiteral("the entry is a link")};
            return false;
        }
        entry.size = info.uncompressed_size;
        unzGetFilePos64(zip, &entry.position);
        entries.push_back(entry);
    }
    if (entries.empty())
        failure.reason = QStringLiteral("the archive holds no entry");
    return !entries.empty();
}

QString sizeText(quint64 bytes)
{
    if (bytes < (quint64(1) << 20))
        return QStringLiteral("%1 bytes").arg(bytes);
    return QStringLiteral("%1 MB").arg(QString::number(double(bytes) / (1024.0 * 1024.0), 'f', 1));
}

// What the entries declare, stopped as soon as it passes the total bound so it cannot wrap.
quint64 declaredTotal(const std::vector<ArchiveEntry>& entries)
{
    quint64 total = 0;
    for (const ArchiveEntry& entry : entries) {
        if (entry.size > CUpdateArchive::MaxUnpackedBytes - total)
            return CUpdateArchive::MaxUnpackedBytes + 1;
        total += entry.size;
    }
    return total;
}

// Whether the archive may be unpacked at all; checked before anything is written. The ratio
// is taken over the archive's file, so entries that share their compressed data count too.
bool withinBounds(const std::vector<ArchiveEntry>& entries, quint64 archiveBytes, quint64 freeBytes,
                  CUpdateArchive::Failure& failure)
{
    const quint64 total = declaredTotal(entries);
    if (total > CUpdateArchive::MaxUnpackedBytes) {
        failure.reason = QStringLiteral("the archive would unpack to more than %1, which no library package does")
                             .arg(sizeText(CUpdateArchive::MaxUnpackedBytes));
        return false;
    }
    if (total > freeBytes) {
        failure.reason = QStringLiteral("the archive would unpack to %1, but the disk of the target folder has %2 free")
                             .arg(sizeText(total), sizeText(freeBytes));
        return false;
    }
    if (total > CUpdateArchive::RatioFreeBytes && total / CUpdateArchive::MaxCompressionRatio > archiveBytes) {
        failure.reason = QStringLiteral("the archive would unpack to %1 from %2, more than %3 times its size, "
                                        "which no library package does")
                             .arg(sizeText(total), sizeText(archiveBytes))
                             .arg(CUpdateArchive::MaxCompressionRatio);
        return false;
    }
    return true;
}

// The folder of the target, made when missing, must still be the target folder or below it
// once links are resolved.
bool prepareFolder(const QString& root, const QString& folder)
{
    if (!QDir().mkpath(folder))
        return false;
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return !canonicalRoot.isEmpty()
        && (canonical == canonicalRoot || canonical.startsWith(canonicalRoot + QLatin1Char('/')));
}

bool extractEntry(void* zip, const QByteArray& password, const QString& root, const ArchiveEntry& entry,
                  CUpdateArchive::Failure& failure)
{
    failure.path = entry.path;
    const QString target = QDir(root).filePath(entry.path);
    if (entry.isFolder) {
        if (prepareFolder(root, target))
            return true;
        failure.reason = QStringLiteral("the folder cannot be made");
        return false;
    }
    if (!prepareFolder(root, QFileInfo(target).absolutePath()) || QFileInfo(target).isSymLink()) {
        failure.reason = QStringLiteral("the file cannot be written there");
        return false;
    }
    int code = unzGoToFilePos64(zip, &entry.position);
    if (code == UNZ_OK)
        code = unzOpenCurrentFilePassword(zip, password.isEmpty() ? nullptr : password.constData());
    if (code != UNZ_OK) {
        failure.reason = zipErrorText(code);
        return false;
    }
    // Written beside the target and renamed over it, so a failed entry leaves the old file.
    QSaveFile file(target);
    bool written = file.open(QIODevice::WriteOnly);
    char chunk[65536];
    int read = 0;
    while (written && (read = unzReadCurrentFile(zip, chunk, sizeof chunk)) > 0)
        written = file.write(chunk, read) == read;
    const int closed = unzCloseCurrentFile(zip);
    if (read < 0 || closed != UNZ_OK) {
        failure.reason = zipErrorText(read < 0 ? read : closed);
        return false;
    }
    if (!written || !file.commit()) {
        failure.reason = file.errorString();
        return false;
    }
    return true;
}

} // namespace

quint64 CUpdateArchive::FreeBytesAt(const QString& folder)
{
    QString existing = QDir::cleanPath(QDir(folder).absolutePath());
    while (!QFileInfo(existing).isDir() && !QDir(existing).isRoot())
        existing = QFileInfo(existing).absolutePath();
    const qint64 free = QStorageInfo(existing).bytesAvailable();
    return free > 0 ? quint64(free) : 0;
}

bool CUpdateArchive::ExtractAll(const QString& archivePath, const QString& password, const QString& folder,
                                Failure& failure)
{
    return ExtractAll(archivePath, password, folder, FreeBytesAt(folder), failure);
}

bool CUpdateArchive::ExtractAll(const QString& archivePath, const QString& password, const QString& folder,
                                quint64 freeBytes, Failure& failure)
{
    failure = {archivePath, {}};
    const ZipHandle zip(unzOpen64(QFile::encodeName(archivePath).constData()));
    if (!zip) {
        failure.reason = QStringLiteral("the file is not a zip archive");
        return false;
    }
    std::vector<ArchiveEntry> entries;
    if (!listEntries(zip.get(), entries, failure))
        return false;
    if (!withinBounds(entries, quint64(QFileInfo(archivePath).size()), freeBytes, failure))
        return false;
    const QString root = QDir::cleanPath(QDir(folder).absolutePath());
    if (!QDir().mkpath(root)) {
        failure = {root, QStringLiteral("the folder cannot be made")};
        return false;
    }
    const QByteArray secret = password.toLocal8Bit();
    for (const ArchiveEntry& entry : entries) {
        if (!extractEntry(zip.get(), secret, root, entry, failure))
            return false;
    }
    return true;
}
