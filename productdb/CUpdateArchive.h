#pragma once

#include <QString>

// A zip archive of the online update, unpacked below one folder. Nothing is written unless
// every entry stays inside that folder: an entry with "..", an absolute path or a link
// fails the whole archive.
class CUpdateArchive
{
public:
    struct Failure
    {
        QString path;   // the entry (or the archive itself) that failed
        QString reason; // why, in the reader's words
    };

    // True when every entry was written; entries written before a failure of the disk stay.
    static bool ExtractAll(const QString& archivePath, const QString& password, const QString& folder,
                           Failure& failure);
};
