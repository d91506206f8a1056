#include "PaintedIcon.h"
#include "app/CAppStyle.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QImage>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace {

void expectSameIcon(const QIcon& icon, const QIcon& expected, const char* what)
{
    ASSERT_FALSE(expected.isNull()) << what;
    for (const int side : {10, 16, 32, 48})
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
            EXPECT_EQ(paintedIcon(icon, QSize(side, side), mode), paintedIcon(expected, QSize(side, side), mode))
                << what << " at " << side;
}

// The icon themes of the process for the length of one test, given back afterwards.
class ScopedIconThemes
{
public:
    ScopedIconThemes() = default;
    ~ScopedIconThemes()
    {
        QIcon::setThemeSearchPaths(m_paths);
        QIcon::setFallbackThemeName(m_fallback);
        QIcon::setThemeName(m_theme);
    }
    ScopedIconThemes(const ScopedIconThemes&) = delete;
    ScopedIconThemes& operator=(const ScopedIconThemes&) = delete;

private:
    const QStringList m_paths = QIcon::themeSearchPaths();
    const QString m_fallback = QIcon::fallbackThemeName();
    const QString m_theme = QIcon::themeName();
};

// A theme of one picture, the warning sign as a square of one colour.
bool writeWarningTheme(const QString& folder, const QString& name, QColor colour)
{
    const QDir theme(QDir(folder).filePath(name));
    if (!QDir().mkpath(theme.filePath(QStringLiteral("32x32"))))
        return false;
    QFile index(theme.filePath(QStringLiteral("index.theme")));
    if (!index.open(QIODevice::WriteOnly))
        return false;
    index.write("[Icon Theme]\nName=" + name.toUtf8() + "\nDirectories=32x32\n\n[32x32]\nSize=32\nType=Fixed\n");
    index.close();
    QImage sign(32, 32, QImage::Format_ARGB32);
    sign.fill(colour);
    return sign.save(theme.filePath(QStringLiteral("32x32/dialog-warning.png")));
}

} // namespace

// A standard icon first asked for before the icon theme was set up, as a box's at the log-on,
// is what the base style gives under the theme afterwards.
TEST(AppStyleTest, AnIconFirstMadeWithoutTheThemesPictureFollowsTheThemeSetLater)
{
    const ScopedIconThemes themes;
    const QTemporaryDir folder;
    ASSERT_TRUE(writeWarningTheme(folder.path(), QStringLiteral("magenta"), Qt::magenta));
    QIcon::setThemeSearchPaths({folder.path()});
    QIcon::setFallbackThemeName(QString());
    // A theme that is not there: the base style draws its own sign.
    QIcon::setThemeName(QStringLiteral("missing"));
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_TRUE(fusion);
    CAppStyle style;
    style.setBaseStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QIcon ownSign = style.standardIcon(QStyle::SP_MessageBoxWarning);
    expectSameIcon(ownSign, fusion->standardIcon(QStyle::SP_MessageBoxWarning), "without the theme");

    QIcon::setThemeName(QStringLiteral("magenta"));
    const QIcon themed = style.standardIcon(QStyle::SP_MessageBoxWarning);
    EXPECT_EQ(themed.pixmap(32, 32).toImage().pixelColor(16, 16).name(), QColor(Qt::magenta).name());
    expectSameIcon(themed, fusion->standardIcon(QStyle::SP_MessageBoxWarning), "under the theme");
    EXPECT_EQ(style.standardIcon(QStyle::SP_MessageBoxWarning).cacheKey(), themed.cacheKey())
        << "made once under the theme";
    QIcon::setThemeName(QStringLiteral("missing"));
    EXPECT_EQ(style.standardIcon(QStyle::SP_MessageBoxWarning).cacheKey(), ownSign.cacheKey());
}

// The style answers with the icons of the style it is over, each made once for a direction.
TEST(AppStyleTest, GivesTheBaseStylesIconsMadeOncePerDirection)
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_TRUE(fusion);
    CAppStyle style;
    style.setBaseStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyleOption leftToRight, rightToLeft;
    rightToLeft.direction = Qt::RightToLeft;

    for (const QStyle::StandardPixmap icon : {QStyle::SP_TitleBarCloseButton, QStyle::SP_TitleBarNormalButton,
                                              QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ArrowBack}) {
        const QIcon first = style.standardIcon(icon, &leftToRight);
        EXPECT_EQ(style.standardIcon(icon, &leftToRight).cacheKey(), first.cacheKey()) << icon;
        expectSameIcon(first, fusion->standardIcon(icon, &leftToRight), "left to right");
        expectSameIcon(style.standardIcon(icon, &rightToLeft), fusion->standardIcon(icon, &rightToLeft),
                       "right to left");
    }
    EXPECT_NE(paintedIcon(style.standardIcon(QStyle::SP_ArrowBack, &rightToLeft), QSize(16, 16), QIcon::Normal),
              paintedIcon(style.standardIcon(QStyle::SP_ArrowBack, &leftToRight), QSize(16, 16), QIcon::Normal))
        << "the back arrow points the other way from right to left";
}

// A dock made under the style shows the base style's close button.
TEST(AppStyleTest, DocksShowTheirButtonsWithTheStylesIcons)
{
    CAppStyle style;
    style.setBaseStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QDockWidget dock(QStringLiteral("Pane"));
    dock.setStyle(&style);
    dock.resize(200, 100);
    dock.show();
    const auto buttons = dock.findChildren<QAbstractButton*>();
    ASSERT_FALSE(buttons.isEmpty());
    const QIcon close = style.standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, &dock);
    EXPECT_TRUE(std::any_of(buttons.begin(), buttons.end(),
                            [&](const QAbstractButton* button) { return button->icon().cacheKey() == close.cacheKey(); }));
}
