// Command pictures drawn from SVG files look as Qt's own SVG icons do, in every mode and size.
#include "TestData.h"
#include "app/CSvgIconEngine.h"

#include "PaintedIcon.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace {
// A shipped tool bar picture, with gradients and strokes of its own.
const QString Shipped = QStringLiteral(":/TOOLBAR/32895.svg");

} // namespace

TEST(SvgIconEngineTest, DrawsWhatQtsSvgIconDrawsInEveryModeAndSize)
{
    ASSERT_TRUE(QFile::exists(Shipped));
    const QIcon ours(new CSvgIconEngine(Shipped));
    const QIcon qts(Shipped);
    for (const QSize size : {QSize(16, 15), QSize(16, 16), QSize(24, 24), QSize(48, 40)})
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
            SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " mode " << int(mode));
            const QImage expected = qts.pixmap(size, mode).toImage();
            ASSERT_FALSE(expected.isNull());
            // Twice: the second comes from what the first kept.
            EXPECT_EQ(ours.pixmap(size, mode).toImage(), expected);
            EXPECT_EQ(ours.pixmap(size, mode).toImage(), expected);
            EXPECT_EQ(ours.actualSize(size, mode), qts.actualSize(size, mode));
            EXPECT_EQ(paintedIcon(ours, size, mode), paintedIcon(qts, size, mode));
        }
    // A copy of its own (the engine cloned) draws alike.
    QIcon copy = ours;
    copy.detach();
    EXPECT_EQ(copy.pixmap(QSize(20, 20), QIcon::Disabled).toImage(), qts.pixmap(QSize(20, 20), QIcon::Disabled).toImage());
}

TEST(SvgIconEngineTest, AFileThatIsNoPictureDrawsNothing)
{
    QTemporaryDir dir;
    const QString broken = writeFileBytes(dir.path(), QStringLiteral("broken.svg"), "<svg xmlns='http://www.w3.org/2000/svg'><g>");
    ASSERT_FALSE(broken.isEmpty());
    for (const QString& path : {broken, dir.filePath(QStringLiteral("missing.svg"))}) {
        SCOPED_TRACE(path.toStdString());
        const QIcon icon(new CSvgIconEngine(path));
        EXPECT_TRUE(icon.pixmap(QSize(16, 16)).isNull());
        EXPECT_TRUE(icon.pixmap(QSize(16, 16), QIcon::Disabled).isNull());
        EXPECT_TRUE(icon.actualSize(QSize(16, 16)).isEmpty());
        EXPECT_EQ(paintedIcon(icon, QSize(16, 16), QIcon::Normal), paintedIcon(QIcon(), QSize(16, 16), QIcon::Normal));
    }
}
