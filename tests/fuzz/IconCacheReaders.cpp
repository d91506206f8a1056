// The icon cache index of a theme folder (icon-theme.cache), which the tool bar's picture lookup
// reads from the system: trusted as the program trusts it, then asked for names.
#include "FuzzReader.h"

#include "IconCacheIndex.h"

#include "app/CIconCacheFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>

namespace {
const QStringList SeedNames = {QStringLiteral("document-new"), QStringLiteral("edit-copy"), QStringLiteral("zoom-in")};

bool stamp(const QString& path, qint64 seconds)
{
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}
} // namespace

void AddIconCacheReaders(std::vector<FuzzReader>& readers)
{
    readers.push_back({QStringLiteral("icon-theme-cache"), false,
                       [] {
                           return std::vector<QByteArray>{iconCacheIndexOf(SeedNames),
                                                          iconCacheIndexOf({QStringLiteral("go-up")})};
                       },
                       [](const QString& path) {
                           // The index stands in a theme folder of its own, written after the folder,
                           // so that what it says is read.
                           const QTemporaryDir theme;
                           const QString index = QDir(theme.path()).filePath(QStringLiteral("icon-theme.cache"));
                           if (!theme.isValid() || !QFile::copy(path, index) || !stamp(theme.path(), 1700000000)
                               || !stamp(index, 1700000060))
                               return false;
                           const CIconCacheFile cache(theme.path());
                           if (!cache.IsValid())
                               return false;
                           for (const QString& name : SeedNames + QStringList{QStringLiteral("go-up"), QStringLiteral("x")})
                               cache.Lists(name);
                           return true;
                       }});
}
