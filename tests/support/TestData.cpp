#include "TestData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

QString testProgramFolder()
{
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
}

QString builtProgramFolder()
{
    return QDir(testProgramFolder()).absoluteFilePath(QStringLiteral("../bin"));
}

// No source path is compiled in, so that a clone elsewhere hits the compiler cache: the build
// links the fixtures beside the test programs.
QString testDataPath(const QString& name)
{
    const QString root = qEnvironmentVariable("QENTAR_TEST_DATA", testProgramFolder() + QStringLiteral("/data"));
    return name.isEmpty() ? root : root + QLatin1Char('/') + name;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString writeFileBytes(const QString& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = QDir(folder).filePath(name);
    return overwriteFile(path, bytes) ? path : QString();
}

bool overwriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush();
}
