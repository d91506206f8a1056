#pragma once

#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"
#include "productdb/CLibraryFile.h"
#include "serialization/ISerializableObject.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace UniversalDb {

// One zip archive of an update package and the libraries inside it, which it owns.
class CFileContainer : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(CFileContainer)

public:
    CFileContainer() = default;
    CFileContainer(const CFileContainer&) = delete;
    CFileContainer& operator=(const CFileContainer&) = delete;
    ~CFileContainer() override = default;

    QString GetZipFile() const { return ZipFile; }
    quint64 GetZipSize() const { return ZipSize; }
    QString GetPathFolder() const { return PathFolder; }
    // The container keeps them.
    std::vector<CLibraryFile*> GetFiles() const;

    int MapMembersOfClassToXML() override;

private:
    QString ZipFile;
    quint64 ZipSize = 0;
    QString PathFolder;
    std::vector<std::unique_ptr<CLibraryFile>> FilesLibrary;
};

} // namespace UniversalDb
