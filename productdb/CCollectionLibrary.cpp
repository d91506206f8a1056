#include "productdb/CCollectionLibrary.h"

#include "productdb/RawPointers.h"

namespace UniversalDb {

QENTAR_IMPLEMENT_SERIAL(CCollectionLibrary, CObject, VERSIONABLE_SCHEMA | 1)

CCollectionLibrary::CCollectionLibrary()
{
    resetToDefaults();
    RegisterObjectClass(*this);
}

int CCollectionLibrary::ReadXML(const QString& path)
{
    // A list that leaves out an element must not show the value of the list read before.
    resetToDefaults();
    if (ISerializableObject::ReadXML(path))
        return 1;
    // A list that failed half-way holds the packages read up to there.
    resetToDefaults();
    return 0;
}

std::vector<CFilesPackage*> CCollectionLibrary::GetPackages() const
{
    return rawPointers(PackageLibrary);
}

void CCollectionLibrary::resetToDefaults()
{
    Version = 0;
    XMLFmtVersion = 2;
    UpdatedOn = QDateTime::fromSecsSinceEpoch(0);
    DeleteAll();
}

int CCollectionLibrary::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&Version, "Version");
    MapMemberToXMLNode(&XMLFmtVersion, "XMLFmtVersion");
    MapMemberToXMLNode(&UpdatedOn, "UpdatedOn");
    MapMemberToXMLNode(&PackageLibrary, "PackageLibrary");
    return 1;
}

} // namespace UniversalDb
