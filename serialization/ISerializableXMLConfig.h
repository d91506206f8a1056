#pragma once

#include "platform/MfcCollections.h"

#include <QString>

// Process-wide settings for the pictures of framework XML files: the folder picture
// files are written into and relative picture paths are resolved against, the folder
// name written into element texts in its place, and the files written since the
// folder was last set. One document with pictures is written or read at a time.
class ISerializableXMLConfig
{
public:
    // Sets the folder (a null text unsets it), clears the replacement folder, the list of
    // files and the count of unwritten pictures; returns whether the folder exists. The folder is kept either way.
    static bool SetDefaultPathForImages(const QString& folder);
    // Kept only while a default folder is set; otherwise the replacement is cleared.
    static void SetReplaceImagePathsWith(const QString& folder);
    // Null when unset.
    // Element texts read while this is set climb out of the folder ("../x/1.png") only
    // through leading ".." segments, which are dropped: documents that name their pictures
    // from a sibling folder are read from their own. Cleared with the folder.
    static void SetReadParentPathsInside(bool inside);
    static bool GetReadParentPathsInside();
    static QString GetDefPathForImages();
    static QString GetReplacePathForImages();

    // The index of the path in the list, or -1 (nothing added) without a default folder.
    static int AddPathToArray(const QString& path);
    // Deletes every listed file that can be deleted, empties the list and returns how many went.
    static int DeleteFilesOnArray();
    static const CStringArray& GetArrayOfFiles();
    // Pictures that were due as files but could not be written since the folder was last
    // set: a document missing them must not pass for complete.
    static void CountUnwrittenPicture();
    static int GetUnwrittenPictureCount();

private:
    static QString m_defPathForXMLImages;
    static QString m_newPath;
    static CStringArray m_vImagePaths;
    static int m_unwrittenPictures;
    static bool m_parentPathsInside;
};
