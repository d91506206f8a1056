#pragma once

#include <QtGlobal>

class CArchive;
class QIODevice;

// The start of a project file: the magic "ZUB" with its terminating zero, then the version word.
constexpr char ProjectFileMagic[4] = {'Z', 'U', 'B', '\0'};

// A project holds its texts, its layout and the pictures of its hazards; the largest real ones
// stay under a few tens of megabytes. A file past this size is damaged or not a project of
// ours, and is refused before it is read into memory.
constexpr qint64 MaxProjectFileBytes = qint64(512) << 20;

// Reads the magic; false when it differs. A file too short throws CArchiveException.
bool ReadProjectFileMagic(CArchive& ar);
// 1 with the version when the device starts with the magic and a version word; 0 when the
// magic differs or the device ends first.
int ReadProjectFileVersion(QIODevice& device, quint32& version);

// A field that older files carried and later ones replaced: in files whose major version is
// at most 1 and whose minor version is at most minor.
constexpr bool IsVersionUpTo(quint32 version, quint16 minor)
{
    return (version >> 16) <= 1 && (version & 0xFFFFu) <= minor;
}
