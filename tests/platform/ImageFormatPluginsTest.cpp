#include "platform/BuiltInPngPlugin.h"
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

// PNG's checksum of a chunk's type and data.
quint32 pngCrc(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray bigEndian(quint32 value)
{
    const char bytes[] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    return QByteArray(bytes, 4);
}

QByteArray pngChunk(const char* type, const QByteArray& data)
{
    const QByteArray typed = QByteArray(type) + data;
    return bigEndian(quint32(data.size())) + typed + bigEndian(pngCrc(typed));
}

// A picture of 64 x 64 pixels of many colours and transparencies at 575 x 398 pixels a metre,
// encoded here: Qt's own writer would ask every plugin first.
QString writeShadedPng(const QTemporaryDir& folder)
{
    QByteArray rows;
    for (int y = 0; y < 64; ++y) {
        rows += char(0); // no filter
        for (int x = 0; x < 64; ++x)
            for (const int channel : {4 * x, 4 * y, 255 - 4 * x, (x * y) % 64})
                rows += char(channel);
    }
    const QByteArray header = bigEndian(64) + bigEndian(64) + QByteArray("\x08\x06\x00\x00\x00", 5);
    const QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header)
                           + pngChunk("pHYs", bigEndian(575) + bigEndian(398) + QByteArray(1, '\x01'))
                           + pngChunk("IDAT", qCompress(rows).mid(4)) + pngChunk("IEND", {});
    return writeFile(folder, QStringLiteral("shaded.png"), png);
}

// A scaled read by Qt's built-in reader, before the plugin is there to answer.
QImage builtInScaled(const QString& path, const QSize& size)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    reader.setScaledSize(size);
    return reader.read();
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
            const QString shaded = writeShadedPng(folder);
            const QImage expected = builtInScaled(shaded, QSize(13, 9));
            if (!mappedImageFormatPlugins().isEmpty() || expected.size() != QSize(13, 9))
                std::_Exit(2);
            BuiltInPngPlugin::Register();
            // By name, as the program and Qt's own icons read them, and by number.
            if (!isTwoByTwo(QImage(named)) || !isTwoByTwo(QIcon(named).pixmap(2, 2).toImage()))
                std::_Exit(3);
            QImageReader byNumber(numbered);
            if (!ImageFormatSniff::NameFormat(byNumber) || !isTwoByTwo(byNumber.read()))
                std::_Exit(4);
            // Scaled as it is read, the picture comes out as the built-in reader scales it.
            QImageReader scaled(shaded);
            scaled.setScaledSize(QSize(13, 9));
            const QImage read = scaled.read();
            if (read != expected || read.dotsPerMeterX() != expected.dotsPerMeterX())
                std::_Exit(8);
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

TEST(BuiltInPngPlugin, AReaderKeepsItsSizeTextsAndAnyFormatBehindAPngName)
{
    BuiltInPngPlugin::Register();
    const QTemporaryDir folder;
    QImageReader reader(writeFile(folder, QStringLiteral("picture.png"), TwoByTwoPng));
    EXPECT_EQ(reader.size(), QSize(2, 2));
    EXPECT_EQ(reader.text(QStringLiteral("Title")), QStringLiteral("Press line"));
    EXPECT_TRUE(isTwoByTwo(reader.read()));

    // PNG pictures are still written by Qt's own writer, by format and by file name.
    QBuffer written;
    written.open(QIODevice::WriteOnly);
    ASSERT_TRUE(QImageWriter(&written, "png").write(QImage(folder.filePath(QStringLiteral("picture.png")))));
    EXPECT_TRUE(isTwoByTwo(QImage::fromData(written.data(), "png")));
    const QString saved = folder.filePath(QStringLiteral("saved.png"));
    ASSERT_TRUE(QImage(folder.filePath(QStringLiteral("picture.png"))).save(saved));
    EXPECT_TRUE(isTwoByTwo(QImage(saved)));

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
