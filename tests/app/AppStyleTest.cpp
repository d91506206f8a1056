#include "PaintedIcon.h"
#include "app/CAppStyle.h"

#include <gtest/gtest.h>

#include <QDockWidget>
#include <QStyleFactory>
#include <QStyleOption>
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

} // namespace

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
