#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// The type of the file system a path lies on, as the system's mount table names it
// ("ext4", "nfs4", ...); empty when it cannot be told.
using FileSystemTypeOf = std::function<QByteArray(const QString& path)>;

// The file system type of the system's mount table.
QByteArray MountedFileSystemType(const QString& path);

// True for a UNC path (two leading slashes or backslashes) and for a path on a network
// file system, which a SISTEMA library may not be read from.
bool PathIsNetworkPath(const QString& path, const FileSystemTypeOf& typeOf = MountedFileSystemType);
