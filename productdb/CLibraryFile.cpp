#include "productdb/CLibraryFile.h"

#include "serialization/PathUtils.h"

namespace UniversalDb {

QENTAR_IMPLEMENT_SERIAL(CLibraryFile, CObject, VERSIONABLE_SCHEMA | 1)

CLibraryFile::FileType CLibraryFile::GetFileType() const
{
    const QString name = GetFileNameFromPath(File, false);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot < 0 ? QString() : name.mid(dot).toLower();
    if (extension == QLatin1String(".xml"))
        return ComponentLibraryFile;
    if (extension == QLatin1String(".esc"))
        return CatalogFile;
    return UnknownFile;
}

int CLibraryFile::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&Name, "Name");
    MapMemberToXMLNode(&Version, "Version");
    MapMemberToXMLNode(&File, "File");
    MapMemberToXMLNode(&Visible, "Visible");
    return 1;
}

} // namespace UniversalDb
