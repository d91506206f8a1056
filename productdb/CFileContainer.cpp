#include "productdb/CFileContainer.h"

#include "productdb/RawPointers.h"

namespace UniversalDb {

QENTAR_IMPLEMENT_SERIAL(CFileContainer, CObject, VERSIONABLE_SCHEMA | 1)

std::vector<CLibraryFile*> CFileContainer::GetFiles() const
{
    return rawPointers(FilesLibrary);
}

int CFileContainer::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&ZipFile, "ZipFile");
    MapMemberToXMLNode(&ZipSize, "ZipSize");
    MapMemberToXMLNode(&PathFolder, "PathFolder");
    MapMemberToXMLNode(&FilesLibrary, "FilesLibrary");
    return 1;
}

} // namespace UniversalDb
