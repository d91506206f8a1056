// Command pictures drawn from SVG files look as Qt's own SVG icons do, in every mode and size.
#include "TestData.h"
#include "app/CSvgIconEngine.h"

#include "PaintedIcon.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTemporaryDir>

#include <thread>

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

// Start-up draws the tool bar's pictures on a thread of its own; the icons made later draw what
// was drawn there and read their file only for other sizes.
TEST(SvgIconEngineTest, APicturePreparedOnAnotherThreadIsTheOneDrawnAtItsSize)
{
    QTemporaryDir dir;
    const auto square = [](const char* colour) {
        return QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'><rect width='16' height='16' fill='")
               + colour + "'/></svg>";
    };
    const QString path = writeFileBytes(dir.path(), QStringLiteral("square.svg"), square("red"));
    ASSERT_FALSE(path.isEmpty());
    std::thread preparing([&] { CSvgIconEngine::Prepare(path, QSize(16, 16)); });
    preparing.join();
    const QImage red = QIcon(path).pixmap(QSize(16, 16)).toImage();
    ASSERT_FALSE(red.isNull());

    ASSERT_FALSE(writeFileBytes(dir.path(), QStringLiteral("square.svg"), square("blue")).isEmpty());
    const QIcon icon(new CSvgIconEngine(path));
    EXPECT_EQ(icon.pixmap(QSize(16, 16)).toImage(), red) << "the prepared picture, not the file again";
    QStyleOption option;
    option.palette = QGuiApplication::palette();
    EXPECT_EQ(icon.pixmap(QSize(16, 16), QIcon::Disabled).toImage(),
              QApplication::style()->generatedIconPixmap(QIcon::Disabled, QPixmap::fromImage(red), &option).toImage());
    const QImage blue = QIcon(path).pixmap(QSize(24, 24)).toImage();
    EXPECT_EQ(icon.pixmap(QSize(24, 24)).toImage(), blue) << "another size is read from the file";
    EXPECT_NE(blue.pixel(8, 8), red.pixel(8, 8));

    // A file that is no picture prepares nothing.
    const QString broken = writeFileBytes(dir.path(), QStringLiteral("broken.svg"), "<svg");
    CSvgIconEngine::Prepare(broken, QSize(16, 16));
    EXPECT_TRUE(QIcon(new CSvgIconEngine(broken)).pixmap(QSize(16, 16)).isNull());
}
