#include "ArchiveReading.h"

#include "ArchiveBytes.h"
#include "FuzzHost.h"

#include <QFile>

bool ReadArchiveFile(const QString& path, const std::function<void(CArchive&)>& read)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    try {
        CArchive ar(&file, CArchive::load);
        read(ar);
    } catch (const CArchiveException&) {
        return false;
    }
    return true;
}

QByteArray ProjectRecordBytes(const VersionedExchange& write)
{
    return storedBytes([&](CArchive& ar) {
        const quint32 version = IAppInterface::CurrentDocVersion;
        ar << version;
        write(ar, version);
    });
}

bool ReadProjectRecord(FuzzHost& host, const QString& path, const VersionedExchange& read)
{
    return ReadArchiveFile(path, [&](CArchive& ar) {
        quint32 version = 0;
        ar >> version;
        host.SetFileVersionBeingRead(version);
        read(ar, version);
    });
}
