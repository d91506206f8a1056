#include "serialization/XMLPicturePaths.h"

#include "serialization/ISerializableXMLConfig.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QUuid>
#include <QtEndian>

namespace {

bool leavesFolder(const QString& name)
{
    const bool driveLetter = name.size() >= 2 && name[1] == QLatin1Char(':');
    return QDir::isAbsolutePath(name) || driveLetter || name.split(QLatin1Char('/')).contains(QLatin1String(".."));
}

XMLPicturePaths::Lookup refuse(const QString& elementText)
{
    qDebug().noquote() << QStringLiteral("\nPicture file name refused, only names inside the picture folder are read: %1")
                              .arg(elementText);
    return XMLPicturePaths::Lookup::Refused;
}

} // namespace

std::optional<XMLPicturePaths::NewFile> XMLPicturePaths::newFile(const char* extension)
{
    const QString folder = ISerializableXMLConfig::GetDefPathForImages();
    if (folder.isEmpty())
        return std::nullopt;
    QString fileName;
    do {
        const QUuid id = QUuid::createUuid();
        if (id.isNull())
            return std::nullopt;
        fileName = QString::asprintf("%u%u%u%u", id.data1, unsigned(id.data2), unsigned(id.data3),
                                     qFromLittleEndian<quint32>(id.data4))
            + QLatin1String(extension);
    } while (QFileInfo::exists(QDir(folder).filePath(fileName)));
    const QString replacement = ISerializableXMLConfig::GetReplacePathForImages();
    return NewFile{QDir(folder).filePath(fileName),
                   replacement.isEmpty() ? fileName : replacement + QLatin1Char('/') + fileName};
}

XMLPicturePaths::Lookup XMLPicturePaths::resolve(const QString& elementText, QString& path)
{
    // Documents written on Windows separate folders with backslashes.
    QString name = QString(elementText).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (ISerializableXMLConfig::GetReadParentPathsInside()) {
        while (name.startsWith(QLatin1String("../")))
            name.remove(0, 3);
    }
    if (leavesFolder(name))
        return refuse(elementText);
    const QString folder = ISerializableXMLConfig::GetDefPathForImages();
    if (folder.isEmpty() || name.isEmpty())
        return Lookup::Missing;
    const QFileInfo file(QDir::cleanPath(QDir(folder).filePath(name)));
    if (!file.isFile())
        return Lookup::Missing;
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty() || !file.canonicalFilePath().startsWith(root + QLatin1Char('/')))
        return refuse(elementText);
    path = file.filePath();
    return Lookup::Found;
}
