// An icon made when first used draws what the icon it makes draws, and makes it once for every copy.
#include "app/CDeferredIconEngine.h"

#include "PaintedIcon.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace {
QIcon twoSizes()
{
    QIcon icon;
    for (const int side : {16, 32}) {
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(side == 16 ? Qt::darkRed : Qt::darkBlue);
        painter.drawEllipse(image.rect().adjusted(1, 1, -1, -1));
        painter.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace

TEST(DeferredIconEngineTest, MakesThePictureWhenFirstUsedOnceForEveryCopyAndDrawsAsIt)
{
    const QIcon made = twoSizes();
    int makings = 0;
    const QIcon deferred(new CDeferredIconEngine([&] {
        ++makings;
        return made;
    }));
    const QIcon shared = deferred;
    EXPECT_EQ(makings, 0) << "made before it was used";

    EXPECT_FALSE(deferred.isNull());
    // A copy of its own (the engine cloned) shares what was made.
    QIcon copy = deferred;
    copy.detach();
    EXPECT_EQ(deferred.availableSizes(), made.availableSizes());
    for (const QSize size : {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(40, 20)})
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
            SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " mode " << int(mode));
            EXPECT_EQ(deferred.actualSize(size, mode), made.actualSize(size, mode));
            EXPECT_EQ(deferred.pixmap(size, mode).toImage(), made.pixmap(size, mode).toImage());
            EXPECT_EQ(copy.pixmap(size, mode).toImage(), made.pixmap(size, mode).toImage());
            EXPECT_EQ(shared.pixmap(size, mode).toImage(), made.pixmap(size, mode).toImage());
            EXPECT_EQ(paintedIcon(deferred, size, mode), paintedIcon(made, size, mode));
        }
    EXPECT_EQ(makings, 1);
}

TEST(DeferredIconEngineTest, AMakerThatGivesNoPictureGivesANullIcon)
{
    const QIcon deferred(new CDeferredIconEngine([] { return QIcon(); }));
    EXPECT_TRUE(deferred.isNull());
    EXPECT_TRUE(deferred.pixmap(QSize(16, 16)).isNull());
    EXPECT_EQ(paintedIcon(deferred, QSize(16, 16), QIcon::Normal), paintedIcon(QIcon(), QSize(16, 16), QIcon::Normal));
}
