#include "TestData.h"

#include <QDir>
#include <QFile>
#include <QtGlobal>

// The folder is compiled into this file alone, so the tests' objects do not depend on where
// the sources were checked out.
QString testDataPath(const QString& name)
{
    const QString root = qEnvironmentVariable("QENTAR_TEST_DATA", QStringLiteral(QENTAR_TEST_DATA_DIR));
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
