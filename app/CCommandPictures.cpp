#include "app/CCommandPictures.h"
#include "app/CIconCacheFile.h"
#include "app/CSvgIconEngine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <map>

namespace {
const QString FallbackTheme = QStringLiteral("Adwaita");
// The theme every freedesktop icon theme falls back on.
const QString DefaultTheme = QStringLiteral("hicolor");

const std::map<int, const char*>& themeIcons()
{
    static const std::map<int, const char*> names = {
        {57600, "document-new"},   {57601, "document-open"},          {57603, "document-save"},
        {57604, "document-save-as"}, {57607, "document-print"},       {57609, "document-print-preview"},
        {57643, "edit-undo"},      {57635, "edit-cut"},               {57634, "edit-copy"},
        {57637, "edit-paste"},     {32772, "zoom-in"},                {32774, "zoom-out"},
        {32781, "zoom-fit-best"},
    };
    return names;
}
// Whether the default theme can give none of the standard actions' pictures, nor those of the
// shorter names the icon loader tries after a name: then the lookup may start at the fallback
// theme and find the same files without reading the default theme's long index. Only a valid
// cache index of each of its folders can tell; without one the folder's files would be looked at.
bool defaultThemeLacksEveryPicture(const QStringList& searchPaths)
{
    for (const QString& path : searchPaths) {
        const QString folder = QDir(path).filePath(DefaultTheme);
        if (!QFileInfo(folder).isDir())
            continue;
        const CIconCacheFile index(folder);
        if (!index.IsValid())
            return false;
        for (const auto& [command, icon] : themeIcons())
            for (QString name = QLatin1String(icon); !name.isEmpty(); name.truncate(qMax(0, name.lastIndexOf(QLatin1Char('-')))))
                if (index.Lists(name))
                    return false;
    }
    return true;
}
} // namespace

QString CCommandPictures::ThemeIconName(int command)
{
    const auto found = themeIcons().find(command);
    return found == themeIcons().end() ? QString() : QLatin1String(found->second);
}

QString CCommandPictures::ResourcePath(int command)
{
    const QString path = QStringLiteral(":/TOOLBAR/%1.svg").arg(command);
    return QFile::exists(path) ? path : QString();
}

QIcon CCommandPictures::Picture(int command)
{
    if (const QString name = ThemeIconName(command); !name.isEmpty()) {
        useInstalledThemes();
        return QIcon::fromTheme(name);
    }
    const QString path = ResourcePath(command);
    return path.isEmpty() ? QIcon() : QIcon(new CSvgIconEngine(path));
}

void CCommandPictures::Prepare(int command, const QSize& size)
{
    if (!ThemeIconName(command).isEmpty())
        return;
    if (const QString path = ResourcePath(command); !path.isEmpty())
        CSvgIconEngine::Prepare(path, size);
}

void CCommandPictures::useInstalledThemes()
{
    static const bool done = [] {
        QStringList searchPaths = QIcon::themeSearchPaths();
        for (const QString& folder :
             QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                       QStandardPaths::LocateDirectory))
            if (!searchPaths.contains(folder))
                searchPaths << folder;
        QIcon::setThemeSearchPaths(searchPaths);
        QIcon::setFallbackThemeName(FallbackTheme);
        if (QIcon::themeName().isEmpty())
            QIcon::setThemeName(defaultThemeLacksEveryPicture(searchPaths) ? FallbackTheme : DefaultTheme);
        return true;
    }();
    Q_UNUSED(done);
}
