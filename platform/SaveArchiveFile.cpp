#include "platform/SaveArchiveFile.h"

#include "platform/CArchive.h"

#include <QSaveFile>

int SaveArchiveFile(const QString& path, const std::function<int(CArchive&)>& write)
{
    if (path.isEmpty())
        return 0;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return 0;
    try {
        CArchive ar(&file, CArchive::store);
        if (!write(ar))
            return 0;
    } catch (const CArchiveException&) {
        return 0;
    }
    return file.commit() ? 1 : 0;
}
