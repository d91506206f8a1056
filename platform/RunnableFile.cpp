#include "platform/RunnableFile.h"

#include <QFileInfo>
#include <QStringList>

bool IsRunnableFile(const QFileInfo& file)
{
    static const QStringList programSuffixes = {
        QStringLiteral("exe"), QStringLiteral("com"), QStringLiteral("bat"), QStringLiteral("cmd"),
        QStringLiteral("msi"), QStringLiteral("scr"), QStringLiteral("pif"), QStringLiteral("vbs"),
        QStringLiteral("js"),  QStringLiteral("jse"), QStringLiteral("wsf"), QStringLiteral("ps1"),
        QStringLiteral("sh"),  QStringLiteral("bash"), QStringLiteral("desktop"), QStringLiteral("jar"),
        QStringLiteral("lnk"), QStringLiteral("appimage"), QStringLiteral("run"), QStringLiteral("py"),
        QStringLiteral("pl"),  QStringLiteral("rb"), QStringLiteral("hta"), QStringLiteral("reg")};
    return file.isExecutable() || programSuffixes.contains(file.suffix().toLower());
}
