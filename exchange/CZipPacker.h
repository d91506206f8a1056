#pragma once

#include "platform/MfcCollections.h"

#include <QString>

// Packs files into a new zip archive for one packing: the folder entry for pictures first,
// then each file, pictures under that folder and every other file at the root. The archive
// is written into a temporary file beside the target and takes the target's place only when
// every file is in it, so a failed packing leaves an earlier file at the target as it was.
class CZipPacker
{
public:
    // Creates the archive for zipPath and adds the folder entry named pictureFolder; when
    // deleteAfterAdding is set, the source files are deleted once the archive is complete.
    CZipPacker(const QString& zipPath, const QString& pictureFolder, bool deleteAfterAdding);
    ~CZipPacker();
    CZipPacker(const CZipPacker&) = delete;
    CZipPacker& operator=(const CZipPacker&) = delete;

    // Adds the files in order and completes the archive at the target: the number of files
    // (0 for none); -1 when the archive or its folder entry could not be created or the
    // completed archive could not take the target's place; else the first file's failure
    // (-2 a file that cannot be read or added, -3 a path that names no file), which leaves
    // the target untouched. Sources to delete go only once the archive is in place, so a
    // failed packing loses none of them. Called once.
    int AddFiles(const CStringArray& files);

    // Whether the extension (without its dot) is one of a picture, in any case.
    static bool IsPictureExtension(const QString& extension);

private:
    int addFile(const QString& path);
    bool addFolderEntry();
    bool addEntry(const QString& name, const QString& source);
    bool complete();
    void discard();

    void* m_zip = nullptr;
    QString m_target;
    QString m_partPath;
    QString m_pictureFolder;
    bool m_failed = false;
    bool m_deleteAfterAdding = false;
};
