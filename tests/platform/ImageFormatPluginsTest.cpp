#include "platform/BuiltInPngPlugin.h"
#include "platform/ImageFormatPreload.h"
#include "platform/ImageFormatSniff.h"

#include <QBuffer>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// 2 x 2 pixels, red, green / blue, half-transparent white, with the text "Title: Press line".
const QByteArray TwoByTwoPng = QByteArray(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02\x08\x06\x00\x00"
    "\x00\x72\xb6\x0d\x24\x00\x00\x00\x10\x74\x45\x58\x74\x54\x69\x74\x6c\x65\x00\x50\x72\x65\x73\x73\x20\x6c\x69\x6e"
    "\x65\x08\x09\x81\xc9\x00\x00\x00\x13\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\xf0\x1f\x0c\x81\x34\x08\x34\x00\x00"
    "\x49\x49\x09\x78\x28\xa0\xdb\x77\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    104);

// The image format plugins this process has mapped, by file name, read from its own memory map.
QSet<QByteArray> mappedImageFormatPlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    QSet<QByteArray> files;
    if (maps.open(QIODevice::ReadOnly))
        for (const QByteArray& line : maps.readAll().split('\n'))
            if (const qsizetype at = line.indexOf("/imageformats/"); at >= 0)
                files.insert(line.mid(at + 14));
    return files;
}

QString writeFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

bool isTwoByTwo(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    return argb.size() == QSize(2, 2) && argb.pixel(0, 0) == qRgba(255, 0, 0, 255)
           && argb.pixel(1, 0) == qRgba(0, 255, 0, 255) && argb.pixel(0, 1) == qRgba(0, 0, 255, 255)
           && argb.pixel(1, 1) == qRgba(255, 255, 255, 128);
}

} // namespace

// In a process of its own, where no picture has been read yet.
TEST(BuiltInPngPluginDeathTest, PngPicturesAreReadWithoutOpeningThePlugins)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const QTemporaryDir folder;
            const QString named = writeFile(folder, QStringLiteral("picture.png"), TwoByTwoPng);
            const QString numbered = writeFile(folder, QStringLiteral("1818"), TwoByTwoPng);
            if (!mappedImageFormatPlugins().isEmpty())
                std::_Exit(2);
            BuiltInPngPlugin::Register();
            // By name, as the program and Qt's own icons read them, and by number.
            if (!isTwoByTwo(QImage(named)) || !isTwoByTwo(QIcon(named).pixmap(2, 2).toImage()))
                std::_Exit(3);
            QImageReader byNumber(numbered);
            if (!ImageFormatSniff::NameFormat(byNumber) || !isTwoByTwo(byNumber.read()))
                std::_Exit(4);
            if (!mappedImageFormatPlugins().isEmpty())
                std::_Exit(5);
            // Any other format still opens its plugin when first read.
            QBuffer jpeg;
            jpeg.open(QIODevice::WriteOnly);
            if (!QImageWriter(&jpeg, "jpeg").write(QImage(named)))
                std::_Exit(6);
            const QString photo = writeFile(folder, QStringLiteral("photo.jpg"), jpeg.data());
            std::_Exit(QImage(photo).size() == QSize(2, 2) && mappedImageFormatPlugins().contains("libqjpeg.so") ? 0 : 7);
        },
        testing::ExitedWithCode(0), "");
}

// In a process of its own, where no picture has been read yet.
TEST(ImageFormatPreloadDeathTest, OnlyTheSvgPluginIsOpenOnceItIsGone)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            if (!mappedImageFormatPlugins().isEmpty())
                std::_Exit(2);
            { const ImageFormatPreload preload; }
            std::_Exit(mappedImageFormatPlugins() == QSet<QByteArray>{"libqsvg.so"} ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(BuiltInPngPlugin, AReaderKeepsItsSizeTextsAndAnyFormatBehindAPngName)
{
    BuiltInPngPlugin::Register();
    const QTemporaryDir folder;
    QImageReader reader(writeFile(folder, QStringLiteral("picture.png"), TwoByTwoPng));
    EXPECT_EQ(reader.size(), QSize(2, 2));
    EXPECT_EQ(reader.text(QStringLiteral("Title")), QStringLiteral("Press line"));
    EXPECT_TRUE(isTwoByTwo(reader.read()));

    // A picture scaled as it is read.
    QImageReader scaled(folder.filePath(QStringLiteral("picture.png")));
    scaled.setScaledSize(QSize(4, 4));
    EXPECT_EQ(scaled.read().size(), QSize(4, 4));

    // A BMP picture saved under a PNG name is still read.
    QBuffer bmp;
    bmp.open(QIODevice::WriteOnly);
    ASSERT_TRUE(QImageWriter(&bmp, "bmp").write(QImage(folder.filePath(QStringLiteral("picture.png")))));
    const QImage misnamed(writeFile(folder, QStringLiteral("really-bmp.png"), bmp.data()));
    EXPECT_EQ(misnamed.size(), QSize(2, 2));
}

TEST(BuiltInPngPlugin, ANumberedPictureIsGivenTheFormatItsFirstBytesShow)
{
    const struct
    {
        QByteArray head;
        QByteArray format; // empty: none named
    } cases[] = {
        {TwoByTwoPng, "png"},
        {"BM\x36\x00\x00\x00", "bmp"},
        {"\xFF\xD8\xFF\xE0\x00\x10JFIF", "jpeg"},
        {"GIF89a\x02\x00", "gif"},
        {"  <svg xmlns=\"http://www.w3.org/2000/svg\"/>", "svg"},
        {"<?xml version=\"1.0\"?>\n<svg width=\"4\"/>", "svg"},
        {"<?xml version=\"1.0\"?>\n<project/>", ""},
        {"plain text", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.head.left(12).toStdString());
        QBuffer bytes;
        bytes.setData(c.head);
        QImageReader reader(&bytes);
        EXPECT_EQ(ImageFormatSniff::NameFormat(reader), !c.format.isEmpty());
        EXPECT_EQ(reader.format(), c.format.isEmpty() ? reader.format() : c.format);
        EXPECT_EQ(reader.autoDetectImageFormat(), c.format.isEmpty());
    }
}
