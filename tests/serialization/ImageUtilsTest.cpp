#include "serialization/ImageUtils.h"

#include "RecordingApp.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPixmap>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {
QImage filled(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// A picture whose every pixel differs, so a flipped or shifted copy shows.
QImage pattern(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(40 * x, 60 * y, 10 * x + 20 * y));
    return image;
}

// Colours only: the alpha channel does not count.
bool sameRgbPixels(const QImage& a, const QImage& b)
{
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// An .ico file holding the pictures, put together from one-picture files Qt writes.
QByteArray icoOf(const QList<QImage>& images)
{
    QByteArray directory(6, '\0');
    qToLittleEndian<quint16>(1, directory.data() + 2);
    qToLittleEndian<quint16>(images.size(), directory.data() + 4);
    QByteArray pictures;
    const int dataStart = 6 + 16 * images.size();
    for (const QImage& image : images) {
        QByteArray single;
        QBuffer buffer(&single);
        buffer.open(QIODevice::WriteOnly);
        // A picture the writer refuses makes no icon at all: the test then fails on it.
        if (!QImageWriter(&buffer, "ico").write(image) || single.size() < 22)
            return {};
        QByteArray entry = single.mid(6, 16);
        const quint32 size = qFromLittleEndian<quint32>(entry.constData() + 8);
        const quint32 offset = qFromLittleEndian<quint32>(entry.constData() + 12);
        qToLittleEndian<quint32>(dataStart + pictures.size(), entry.data() + 12);
        directory += entry;
        pictures += single.mid(offset, size);
    }
    return directory + pictures;
}

QByteArray infoHeader(quint32 size, quint16 bits, quint32 usedColours)
{
    QByteArray header(size, '\0');
    qToLittleEndian<quint32>(size, header.data());
    if (size == 12) {
        qToLittleEndian<quint16>(bits, header.data() + 10);
    } else {
        qToLittleEndian<quint16>(bits, header.data() + 14);
        qToLittleEndian<quint32>(usedColours, header.data() + 32);
    }
    return header;
}

// Reads a packed bitmap back through Qt's BMP reader by putting the file header in front.
QImage readDib(const QByteArray& dib)
{
    QByteArray file(14, '\0');
    file[0] = 'B';
    file[1] = 'M';
    qToLittleEndian<quint32>(14 + dib.size(), file.data() + 2);
    qToLittleEndian<quint32>(14 + 40 + GetDIBColorTableSize(dib), file.data() + 10);
    return QImage::fromData(file + dib, "BMP");
}
} // namespace

TEST(ImageUtilsDib, ColourTableSize)
{
    struct Case
    {
        quint32 headerSize;
        quint16 bits;
        quint32 usedColours;
        int tableBytes;
    };
    const Case cases[] = {
        {40, 1, 0, 8},   {40, 4, 0, 64}, {40, 8, 0, 1024}, {40, 24, 0, 0}, {40, 8, 16, 64}, {40, 24, 3, 12},
        {124, 8, 0, 1024}, {12, 1, 0, 6}, {12, 4, 0, 48},  {12, 8, 0, 768}, {12, 24, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetDIBColorTableSize(infoHeader(c.headerSize, c.bits, c.usedColours)), c.tableBytes)
            << c.headerSize << " " << c.bits << " " << c.usedColours;
    EXPECT_EQ(GetDIBColorTableSize(QByteArray("\x28\0", 2)), 0) << "cut-off header";
    EXPECT_EQ(GetDIBColorTableSize(infoHeader(40, 8, 0).left(20)), 0) << "cut-off header";
}

TEST(ImageUtilsDib, PackedBitmapsReadBackUnchanged)
{
    QImage mono(13, 3, QImage::Format_Mono);
    mono.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    mono.fill(0);
    mono.setPixel(0, 0, 1);
    mono.setPixel(12, 2, 1);
    QImage indexed(5, 4, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(255, 0, 0), qRgb(0, 128, 0), qRgb(1, 2, 3)});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            indexed.setPixel(x, y, (x + y) % 3);

    struct Case
    {
        QImage image;
        int bits;
        int stride;
    };
    const Case cases[] = {
        {pattern(5, 3), 24, 16},           // 15 bytes padded to 16
        {pattern(5, 3).convertToFormat(QImage::Format_ARGB32), 24, 16},
        {mono, 1, 4},
        {indexed, 8, 8},
    };
    for (const Case& c : cases) {
        const QByteArray dib = BitmapToDIB(c.image);
        ASSERT_EQ(dib.size(), 40 + GetDIBColorTableSize(dib) + c.stride * c.image.height()) << c.bits;
        EXPECT_EQ(qFromLittleEndian<quint16>(dib.constData() + 14), c.bits);
        EXPECT_EQ(qFromLittleEndian<qint32>(dib.constData() + 8), c.image.height()) << "bottom-up rows";
        EXPECT_TRUE(sameRgbPixels(readDib(dib), c.image)) << c.bits;
    }
    EXPECT_TRUE(BitmapToDIB(QImage()).isEmpty());
}

TEST(ImageUtilsIcon, BestFittingPictureAtTheAskedSize)
{
    const QByteArray ico = icoOf({filled(16, 16, qRgb(255, 0, 0)), filled(48, 48, qRgb(0, 0, 255))});
    const std::tuple<int, QRgb> cases[] = {
        {16, qRgb(255, 0, 0)}, {32, qRgb(0, 0, 255)}, {64, qRgb(0, 0, 255)}, {8, qRgb(255, 0, 0)}};
    for (const auto& [size, colour] : cases) {
        const QImage picture = IconToBitmap(CreateIconFromResourceData(ico, size));
        ASSERT_EQ(picture.size(), QSize(size, size));
        EXPECT_EQ(picture.pixel(size / 2, size / 2), colour) << size;
    }
    EXPECT_TRUE(CreateIconFromResourceData(QByteArray("not an icon"), 32).isNull());
    EXPECT_TRUE(CreateIconFromResourceData(ico, 0).isNull());
}

TEST(ImageUtilsIcon, IconToBitmapTakesTheLargestPicture)
{
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(filled(16, 16, qRgb(1, 2, 3))));
    icon.addPixmap(QPixmap::fromImage(filled(32, 32, qRgb(4, 5, 6))));
    const QImage picture = IconToBitmap(icon);
    EXPECT_EQ(picture.size(), QSize(32, 32));
    EXPECT_EQ(picture.pixel(0, 0), qRgb(4, 5, 6));
    EXPECT_TRUE(IconToBitmap(QIcon()).isNull());
}

TEST(ImageUtilsClipboard, BitmapRoundTrip)
{
    const QImage image = pattern(7, 4);
    RecordingApp app;
    ASSERT_TRUE(SetClipboardBitmap(image, nullptr));
    EXPECT_TRUE(sameRgbPixels(GetClipboardBitmap(), image));
    EXPECT_FALSE(SetClipboardBitmap(QImage(), nullptr));
    EXPECT_TRUE(app.boxes.empty());

    QGuiApplication::clipboard()->setText(QStringLiteral("no picture"));
    EXPECT_TRUE(GetClipboardBitmap().isNull());
}

TEST(ImageUtilsBytes, SaveAndLoad)
{
    const QImage image = pattern(6, 5);
    QByteArray png;
    ASSERT_TRUE(SaveImageToBytes(image, png, "PNG"));
    QImage loaded;
    ASSERT_TRUE(LoadImageFromBytes(png, loaded));
    EXPECT_TRUE(sameRgbPixels(loaded, image));
    QImage fromMemory;
    EXPECT_TRUE(LoadImageFromMemory(png.constData(), png.size(), fromMemory));
    EXPECT_TRUE(sameRgbPixels(fromMemory, image));

    QByteArray jpeg;
    ASSERT_TRUE(SaveImageToBytes(image, jpeg));
    EXPECT_TRUE(jpeg.startsWith("\xFF\xD8")) << "JPEG when no format is named";

    QByteArray untouched("kept");
    EXPECT_FALSE(SaveImageToBytes(QImage(), untouched, "PNG"));
    EXPECT_FALSE(SaveImageToBytes(image, untouched, "no-such-format"));
    EXPECT_EQ(untouched, QByteArray("kept"));

    QImage target;
    EXPECT_FALSE(LoadImageFromBytes(QByteArray(), target));
    EXPECT_FALSE(LoadImageFromBytes(QByteArray("garbage"), target));
    EXPECT_FALSE(LoadImageFromMemory(nullptr, 10, target));
    EXPECT_FALSE(LoadImageFromMemory(png.constData(), 0, target));
}

TEST(ImageUtilsColour, LightenColor)
{
    struct Case
    {
        quint32 colour;
        double factor;
        quint32 lighter;
    };
    const Case cases[] = {
        {0x000000, 0.5, 0x7F7F7F},   {0x0000FF, 0.5, 0x7F7FFF}, {0x123456, 0.0, 0x123456},
        {0x123456, 1.0, 0xFFFFFF},   {0x808080, 2.0, 0xFFFFFF}, {0x808080, -1.0, 0x010101},
        {0xFF000010, 0.0, 0x000010}, {0x00FF00, 0.25, 0x3FFF3F},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LightenColor(c.colour, c.factor), c.lighter) << std::hex << c.colour << " " << c.factor;
}

TEST(ImageUtilsColour, ContrastingTextColor)
{
    const std::pair<quint32, quint32> cases[] = {
        {0xFFFFFF, 0x000000}, {0x000000, 0xFFFFFF}, {0x00FF00, 0x000000}, // green weighs 0.587
        {0x0000FF, 0xFFFFFF},                                              // red weighs 0.299
        {0x808080, 0x000000}, {0x7F7F7F, 0xFFFFFF},
    };
    for (const auto& [background, text] : cases)
        EXPECT_EQ(GetContrastingTextColor(background), text) << std::hex << background;
}
