// The zip archives of the online update of the libraries, unpacked the way the installation
// unpacks them: below a folder of their own, within the bounds of a library package.
#include "FuzzReader.h"

#include "productdb/CUpdateArchive.h"

#include <QTemporaryDir>

void AddUpdateArchiveReaders(std::vector<FuzzReader>& readers)
{
    readers.push_back({QStringLiteral("update-archive"), false,
                       [] { return std::vector<QByteArray>{FixtureBytes(QStringLiteral("fuzz/update-archive.zip"))}; },
                       [](const QString& path) {
                           const QTemporaryDir target;
                           CUpdateArchive::Failure failure;
                           return target.isValid()
                               && CUpdateArchive::ExtractAll(path, {}, target.filePath(QStringLiteral("libraries")),
                                                             failure);
                       }});
}
