#pragma once

#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"
#include "productdb/CFileContainer.h"
#include "serialization/ISerializableObject.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace UniversalDb {

// One package of the update server: a product database of its own, unless it is a dummy,
// and the archives it carries, which it owns.
class CFilesPackage : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(CFilesPackage)

public:
    CFilesPackage();
    CFilesPackage(const CFilesPackage&) = delete;
    CFilesPackage& operator=(const CFilesPackage&) = delete;
    ~CFilesPackage() override = default;

    // Also the key by which a package's download is counted once.
    QString GetName() const { return Name; }
    // Compared with the control version of the installed database.
    int GetVersion() const { return Version; }
    QString GetFile() const { return File; }
    quint64 GetFileSize() const { return FileSize; }
    int GetVisible() const { return Visible; }
    // Non-zero: no product database of its own, only archives.
    int GetDummy() const { return Dummy; }
    // The package keeps them.
    std::vector<CFileContainer*> GetContainers() const;

    int MapMembersOfClassToXML() override;

private:
    QString Name;
    int Version = 1;
    QString File;
    quint64 FileSize = 0;
    int Visible = 0;
    int Dummy = 0;
    std::vector<std::unique_ptr<CFileContainer>> ContainerLibrary;
};

} // namespace UniversalDb
