#pragma once

#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"
#include "productdb/CFilesPackage.h"
#include "serialization/ISerializableObject.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

namespace UniversalDb {

// The package list the update server publishes ("Library_master.xml"): what it offers, as
// packages it owns. The program only reads it.
class CCollectionLibrary : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(CCollectionLibrary)

public:
    CCollectionLibrary();
    CCollectionLibrary(const CCollectionLibrary&) = delete;
    CCollectionLibrary& operator=(const CCollectionLibrary&) = delete;
    ~CCollectionLibrary() override = default;

    // Replaces what an earlier read left; 0, with no packages, when the file cannot be read
    // or does not have the list's form.
    int ReadXML(const QString& path) override;
    // The collection keeps them.
    std::vector<CFilesPackage*> GetPackages() const;
    void DeleteAll() { PackageLibrary.clear(); }

    int GetVersion() const { return Version; }
    int GetXMLFmtVersion() const { return XMLFmtVersion; }
    QDateTime GetUpdatedOn() const { return UpdatedOn; }

    int MapMembersOfClassToXML() override;

private:
    void resetToDefaults();

    int Version = 0;
    int XMLFmtVersion = 2;
    QDateTime UpdatedOn;
    std::vector<std::unique_ptr<CFilesPackage>> PackageLibrary;
};

} // namespace UniversalDb
