#include "VdmaTestFiles.h"

#include "TestData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace VdmaTestFiles {

QString Fixture(const QString& name)
{
    return testDataPath(QStringLiteral("vdma/") + name);
}

QString ReadFixture(const QString& name)
{
    QFile file(Fixture(name));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing fixture " + name.toStdString());
    return QString::fromUtf8(file.readAll());
}

QString Write(const QTemporaryDir& dir, const QString& relativePath, const QString& text)
{
    const QString path = dir.filePath(relativePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        throw std::runtime_error("cannot write " + path.toStdString());
    return path;
}

QString LibraryVariant(const QString& crc32, const QString& manufacturerVersion)
{
    return ReadFixture(QStringLiteral("library.xml"))
        .replace(QStringLiteral("Crc32=\"0x1A2b3C4d\""), QStringLiteral("Crc32=\"%1\"").arg(crc32))
        .replace(QStringLiteral("<Version>1.2.0</Version>"),
                 QStringLiteral("<Version>%1</Version>").arg(manufacturerVersion));
}

QString LibraryWithPartNumbers(const QString& crc32, const std::vector<QString>& partNumbers)
{
    QString devices;
    for (const QString& partNumber : partNumbers)
        devices += QStringLiteral("<Device><PartNumber>%1</PartNumber></Device>").arg(partNumber);
    return QStringLiteral("<VDMA66413 Version=\"1.0\" Crc32=\"%1\"><Manufacturer><Name>Parts</Name>"
                          "<Version>1.0.0</Version><Devices>%2</Devices></Manufacturer></VDMA66413>")
        .arg(crc32, devices);
}

} // namespace VdmaTestFiles
