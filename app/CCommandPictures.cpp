#include "app/CCommandPictures.h"

#include <QFile>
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
    return path.isEmpty() ? QIcon() : QIcon(path);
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
            QIcon::setThemeName(DefaultTheme);
        return true;
    }();
    Q_UNUSED(done);
}
