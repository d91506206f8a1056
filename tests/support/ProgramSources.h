#pragma once

#include "SourceFolder.h"

#include <QDirIterator>
#include <QFile>

#include <vector>

struct SourceFile
{
    // Relative to the source folder.
    QString path;
    QString text;
};

// The program's sources: every header and source file outside the tests and the build.
inline std::vector<SourceFile> programSources()
{
    const QString root = sourceFolder();
    std::vector<SourceFile> files;
    QDirIterator it(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(root).relativeFilePath(path);
        if (relative.startsWith(QLatin1String("tests/")) || relative.startsWith(QLatin1String("build"))
            || relative.startsWith(QLatin1Char('.')))
            continue;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            files.push_back({relative, QString::fromUtf8(file.readAll())});
    }
    return files;
}
