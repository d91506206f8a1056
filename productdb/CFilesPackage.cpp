#include "productdb/CFilesPackage.h"

#include "productdb/RawPointers.h"

namespace UniversalDb {

QENTAR_IMPLEMENT_SERIAL(CFilesPackage, CObject, VERSIONABLE_SCHEMA | 1)

CFilesPackage::CFilesPackage()
{
    RegisterObjectClass(*this);
}

std::vector<CFileContainer*> CFilesPackage::GetContainers() const
{
    return rawPointers(ContainerLibrary);
}

int CFilesPackage::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&Name, "Name");
    MapMemberToXMLNode(&Version, "Version");
    MapMemberToXMLNode(&File, "File");
    MapMemberToXMLNode(&FileSize, "FileSize");
    MapMemberToXMLNode(&Visible, "Visible");
    MapMemberToXMLNode(&Dummy, "Dummy");
    MapMemberToXMLNode(&ContainerLibrary, "ContainerLibrary");
    return 1;
}

} // namespace UniversalDb
