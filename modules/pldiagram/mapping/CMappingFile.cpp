#include "modules/pldiagram/mapping/CMappingFile.h"

#include "modules/pldiagram/mapping/CLayoutElementToPLTemplate.h"
#include "platform/CArchive.h"
#include "platform/CFileException.h"
#include "platform/OpenRegularFile.h"
#include "platform/ReadFileUpTo.h"
#include "platform/WholeFileWriter.h"

#include <QFile>

bool CMappingFile::FromBytes(const QByteArray& bytes, CLayoutElementToPLTemplate& target)
{
    QByteArray source = bytes;
    CLayoutElementToPLTemplate read;
    try {
        CArchive ar(source, CArchive::load);
        quint32 magic = 0;
        ar >> magic;
        if (magic != Magic)
            return false;
        ar.ReadClass(CLayoutElementToPLTemplate::staticClass());
        read.Serialize(ar);
    } catch (const CArchiveException&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
    target.Name = read.Name;
    target.Comment = read.Comment;
    target.Mappings = std::move(read.Mappings);
    target.RefusedOnLoad = read.RefusedOnLoad;
    return true;
}

QByteArray CMappingFile::ToBytes(const CLayoutElementToPLTemplate& source)
{
    QByteArray bytes;
    {
        CArchive ar(bytes, CArchive::store);
        ar << Magic;
        ar.WriteClass(CLayoutElementToPLTemplate::staticClass());
        // Serialize only reads the template when storing.
        const_cast<CLayoutElementToPLTemplate&>(source).Serialize(ar);
    }
    return bytes;
}

bool CMappingFile::Load(const QString& path, CLayoutElementToPLTemplate& target)
{
    QFile file(path);
    QByteArray bytes;
    return OpenRegularFile(file, path) && ReadFileUpTo(file, MaxFileSize, bytes) == FileUpToRead::Read
           && FromBytes(bytes, target);
}

bool CMappingFile::Save(const QString& path, const CLayoutElementToPLTemplate& source)
{
    try {
        WholeFileWriter::Save(path, ToBytes(source));
    } catch (const CFileException&) {
        return false;
    } catch (const CArchiveException&) {
        return false;
    }
    return true;
}
