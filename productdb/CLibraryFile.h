#pragma once

#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"
#include "serialization/ISerializableObject.h"

#include <QString>

namespace UniversalDb {

// One library inside an update archive: a component library or a safety-solution catalog.
class CLibraryFile : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(CLibraryFile)

public:
    enum FileType : int { UnknownFile = -1, ComponentLibraryFile = 0, CatalogFile = 1 };

    QString GetName() const { return Name; }
    // Dotted numbers, as the server writes them.
    QString GetVersion() const { return Version; }
    QString GetFile() const { return File; }
    int GetVisible() const { return Visible; }
    // The kind the file's extension names, whatever its case.
    FileType GetFileType() const;

    int MapMembersOfClassToXML() override;

private:
    QString Name;
    QString Version;
    QString File;
    int Visible = 0;
};

} // namespace UniversalDb
