#pragma once

#include <QString>

#include <QtGlobal>

// A zip archive of the online update, unpacked below one folder. Nothing is written unless
// every entry stays inside that folder (an entry with "..", an absolute path or a link fails
// the whole archive) and the archive stays within what a library package can be: no more
// entries than a package holds, and what its entries declare must fit on the target's disk,
// stay below a total size and below a compression ratio that no real package reaches. The reader hands out no more bytes of an
// entry than the entry declares, so the declared sizes bound what is written.
class CUpdateArchive
{
public:
    // The largest library packages hold some hundred megabytes of XML and databases; ten times
    // that is still a package, beyond it an archive made to fill the disk.
    static constexpr quint64 MaxUnpackedBytes = quint64(2) << 30;
    // XML and database pages deflate to a tenth or a twentieth of their size; deflate itself
    // reaches about a thousand to one, on runs of one byte value that no library file holds.
    static constexpr quint64 MaxCompressionRatio = 200;
    // Below this, unpacking cannot harm whatever the ratio: small files of blanks or zeros
    // compress far better than 200:1 and stay allowed.
    static constexpr quint64 RatioFreeBytes = quint64(1) << 20;
    // A package holds its libraries, catalogs and their pictures: some hundreds of files. Each
    // entry is a file made, so an archive of far more small entries fills a folder, not a disk.
    static constexpr int MaxEntries = 10000;

    struct Failure
    {
        QString path;   // the entry (or the archive itself) that failed
        QString reason; // why, in the reader's words
    };

    // True when every entry was written; entries written before a failure of the disk stay.
    // Within the free space of the folder's disk.
    static bool ExtractAll(const QString& archivePath, const QString& password, const QString& folder,
                           Failure& failure);
    // Within that many bytes of free space.
    static bool ExtractAll(const QString& archivePath, const QString& password, const QString& folder,
                           quint64 freeBytes, Failure& failure);
    // The free space of the disk that holds the folder, or of its nearest folder that exists.
    static quint64 FreeBytesAt(const QString& folder);
};
