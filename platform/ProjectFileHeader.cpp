#include "platform/ProjectFileHeader.h"

#include "platform/CArchive.h"

#include <cstring>

bool ReadProjectFileMagic(CArchive& ar)
{
    char magic[sizeof ProjectFileMagic] = {};
    ar.Read(magic, sizeof magic);
    // Compared as a zero-terminated text, as the files were always checked.
    return std::strncmp(magic, ProjectFileMagic, sizeof magic) == 0;
}

int ReadProjectFileVersion(QIODevice& device, quint32& version)
{
    try {
        CArchive ar(&device, CArchive::load);
        if (!ReadProjectFileMagic(ar))
            return 0;
        quint32 read = 0;
        ar >> read;
        version = read;
        return 1;
    } catch (const CArchiveException&) {
        return 0;
    }
}
