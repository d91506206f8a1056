#include "exchange/sistema_library/PathIsNetworkPath.h"

#include <QStorageInfo>

QByteArray MountedFileSystemType(const QString& path)
{
    const QStorageInfo storage(path);
    return storage.isValid() ? storage.fileSystemType() : QByteArray();
}

bool PathIsNetworkPath(const QString& path, const FileSystemTypeOf& typeOf)
{
    if (path.startsWith(QLatin1String("\\\\")) || path.startsWith(QLatin1String("//")))
        return true;
    static const QByteArray networkTypes[] = {"nfs", "nfs4", "cifs", "smb3", "fuse.sshfs"};
    const QByteArray type = typeOf ? typeOf(path) : QByteArray();
    for (const QByteArray& network : networkTypes)
        if (type == network)
            return true;
    return false;
}
