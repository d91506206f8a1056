#include "FuzzReader.h"

#include "TestData.h"

#include <QTemporaryDir>

std::vector<FuzzReader> FuzzReaders(FuzzHost& host)
{
    std::vector<FuzzReader> readers;
    AddArchiveReaders(readers, host);
    AddTemplateReaders(readers, host);
    AddXmlReaders(readers, host);
    AddMetafileReaders(readers);
    AddLayoutRecordReaders(readers);
    AddGraphicModelReaders(readers);
    AddUpdateArchiveReaders(readers);
    AddProductDatabaseReaders(readers);
    AddIconCacheReaders(readers);
    return readers;
}

QByteArray FixtureBytes(const QString& name)
{
    return fileBytes(testDataPath(name));
}

QByteArray BytesWrittenBy(const std::function<int(const QString& path)>& write)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("seed"));
    return dir.isValid() && write(path) == 1 ? fileBytes(path) : QByteArray();
}
