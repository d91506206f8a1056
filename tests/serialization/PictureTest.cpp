#include "platform/MetafileHeader.h"
#include "serialization/CMetaFile.h"
#include "serialization/CPicture.h"
#include "serialization/ImageUtils.h"

#include "ArchiveLimitCases.h"
#include "MetafileBytes.h"
#include "PictureSamples.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

namespace {

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    SaveImageToBytes(image, bytes, format);
    return bytes;
}

QByteArray archiveForm(CPicture& picture)
{
    return storedBytes([&](CArchive& ar) { picture.Serialize(ar); });
}

void loadArchiveForm(CPicture& picture, const QByteArray& bytes)
{
    loadBytes(bytes, [&](CArchive& ar) {
        picture.Serialize(ar);
        return 0;
    });
}

QByteArray counted(const QByteArray& file)
{
    return metafileWords({qint32(file.size())}) + file;
}

const QRect EmfBounds = corners(0, 0, 96, 48);
const QRect EmfFrame = corners(0, 0, 5000, 2500);

} // namespace

TEST(CPictureArchive, BitmapIsStoredAsPngAndReadBack)
{
    CPicture picture(testBitmap());
    const QByteArray bytes = archiveForm(picture);
    EXPECT_EQ(bytes.left(4), metafileWords({qint32(bytes.size() - 4)}));
    EXPECT_EQ(bytes.mid(4, 8), hexBytes("89504E470D0A1A0A"));

    CPicture read;
    loadArchiveForm(read, bytes);
    EXPECT_EQ(read.GetType(), CPicture::Bitmap);
    EXPECT_TRUE(samePixels(read.GetBitmap(), testBitmap()));
}

TEST(CPictureArchive, MetafilesAndIconsKeepTheirFileForm)
{
    const QByteArray emf = enhancedMetafile(EmfBounds, EmfFrame);
    const QByteArray wmf = placeableMetafile(corners(0, 0, 1440, 720), 1440);
    const QByteArray ico = encoded(testBitmap(16, 16), "ICO");
    struct Case
    {
        const char* label;
        QByteArray file;
        short loadedKind;
        short readBackKind;
    };
    const Case cases[] = {
        {"enhanced metafile", emf, CPicture::EnhMetafile, CPicture::EnhMetafile},
        {"placeable metafile", wmf, CPicture::Metafile, CPicture::Metafile},
        {"icon, back as a bitmap", ico, CPicture::Icon, CPicture::Bitmap},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CPicture picture;
        ASSERT_EQ(picture.Load(reinterpret_cast<const unsigned char*>(c.file.constData()), unsigned(c.file.size())), 1);
        EXPECT_EQ(picture.GetType(), c.loadedKind);
        const QByteArray bytes = archiveForm(picture);
        EXPECT_EQ(bytes, counted(c.file));

        CPicture read(testBitmap(2, 2));
        loadArchiveForm(read, bytes);
        EXPECT_EQ(read.GetType(), c.readBackKind);
        if (c.readBackKind == CPicture::Bitmap) {
            EXPECT_EQ(read.GetBitmap().size(), QSize(16, 16));
        } else {
            EXPECT_EQ(read.GetFileForm(), c.file);
        }
    }
}

TEST(CPictureArchive, EmptyOrUnreadableFormsKeepThePicture)
{
    CPicture empty;
    EXPECT_EQ(archiveForm(empty), hexBytes("00000000"));

    CPicture picture(testBitmap());
    loadArchiveForm(picture, hexBytes("00000000"));
    EXPECT_TRUE(samePixels(picture.GetBitmap(), testBitmap()));

    loadArchiveForm(picture, counted("not a picture"));
    EXPECT_TRUE(samePixels(picture.GetBitmap(), testBitmap()));

    // Fewer bytes than counted: the archive's end-of-file error, the picture untouched.
    const QByteArray truncated = hexBytes("64000000") + QByteArray(10, 'x');
    EXPECT_EQ(loadFailure(truncated, [&](CArchive& ar) { picture.Serialize(ar); }), CArchiveException::endOfFile);
    EXPECT_TRUE(samePixels(picture.GetBitmap(), testBitmap()));
}

// A picture record of a 20-byte template that claims 4 GB, or more than its file holds, fails
// where its size stands, before anything is allocated.
TEST(CPictureArchive, SizesBeyondTheBytesLeftFailBeforeAnythingIsAllocated)
{
    const qint64 placeable = MetafileHeader::PlaceableHeaderSize;
    expectEndOfFileBeforeAllocating({
        {"picture of 4 GB", twentyByteFile("ffffffff"), [](CArchive& ar) { CPicture().Serialize(ar); }, 4},
        {"picture one byte short", hexBytes("05000000 01020304"), [](CArchive& ar) { CPicture().Serialize(ar); }, 4},
        {"metafile of 4 GB", twentyByteFile("01000000 ffffffff"), [](CArchive& ar) { CMetaFile().Serialize(ar); }, 8},
        {"older metafile of 4 GB", QByteArray(placeable, '\0') + twentyByteFile("ffffffff"),
         [](CArchive& ar) { CMetaFile().SerializeBits(ar); }, placeable + 4},
    });
}

// PNG, TIFF and .tmp names go to the raster reader, which leaves the picture as it was on
// failure; other names to the picture-file loader, which empties it.
TEST(CPictureLoad, FileNamesChooseTheLoader)
{
    QTemporaryDir dir;
    const auto file = [&](const QString& name, const QByteArray& bytes) {
        QFile out(dir.filePath(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return out.fileName();
    };
    const QByteArray wmf = placeableMetafile(corners(0, 0, 1440, 720), 1440);
    struct Case
    {
        const char* name;
        QByteArray bytes;
        int result;
        short kind; // after loading into a holder of a 2 x 2 bitmap
    };
    const Case cases[] = {
        {"photo.PNG", encoded(testBitmap(), "PNG"), 1, CPicture::Bitmap},
        {"jpeg-inside.tmp", encoded(testBitmap(), "JPEG"), 1, CPicture::Bitmap},
        {"plan.Tiff", wmf, 0, CPicture::Bitmap},
        {"plan.tmp", wmf, 0, CPicture::Bitmap},
        {"plan.wmf", wmf, 1, CPicture::Metafile},
        {"plan.tif", wmf, 1, CPicture::Metafile},
        {"photo.jpg", encoded(testBitmap(), "JPEG"), 1, CPicture::Bitmap},
        {"broken.jpg", "broken", 0, CPicture::None},
        {"icon.ico", encoded(testBitmap(16, 16), "ICO"), 1, CPicture::Icon},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPicture picture(testBitmap(2, 2));
        EXPECT_EQ(picture.Load(file(QString::fromLatin1(c.name), c.bytes)), c.result);
        EXPECT_EQ(picture.GetType(), c.kind);
        if (c.result && c.kind == CPicture::Bitmap) {
            EXPECT_EQ(picture.GetBitmap().size(), testBitmap().size());
        }
    }
    CPicture picture(testBitmap(2, 2));
    EXPECT_EQ(picture.Load(dir.filePath(QStringLiteral("none.jpg"))), 0);
    EXPECT_EQ(picture.Load(QString()), 0);
    EXPECT_TRUE(picture.IsBitmap());
}

TEST(CPictureStreamForm, RoundTripAndCopy)
{
    CPicture picture(testBitmap());
    CByteArray stream;
    ASSERT_EQ(picture.SaveToCByteArray(stream), 1);
    const QByteArray bytes(reinterpret_cast<const char*>(stream.data()), qsizetype(stream.size()));
    EXPECT_EQ(bytes.left(2), hexBytes("0300"));
    EXPECT_EQ(bytes.mid(2, 4), metafileWords({qint32(bytes.size() - 6)}));
    EXPECT_EQ(bytes.mid(6, 2), QByteArray("BM"));

    CPicture read;
    ASSERT_EQ(read.Load(stream), 1);
    EXPECT_TRUE(samePixels(read.GetBitmap(), testBitmap()));
    stream.resize(stream.size() - 1);
    EXPECT_EQ(read.Load(stream), 0);
    EXPECT_EQ(read.Load(CByteArray()), 0);
    CPicture empty;
    EXPECT_EQ(empty.SaveToCByteArray(stream), 0);

    CPicture copy;
    EXPECT_EQ(copy.Copy(nullptr), 0);
    EXPECT_EQ(copy.Copy(&empty), 0);
    EXPECT_EQ(copy.Copy(&copy), 0);
    ASSERT_EQ(copy.Copy(&picture), 1);
    picture.Free();
    EXPECT_TRUE(samePixels(copy.GetBitmap(), testBitmap()));
}

TEST(CPictureSize, ExtentsAndDeviceSizes)
{
    qint32 cx = -1, cy = -1;
    CPicture().GetHIMETRICSize(cx, cy);
    EXPECT_EQ(QSize(cx, cy), QSize(0, 0));
    EXPECT_EQ(CPicture().GetImageSize(), QSize(0, 0));

    CPicture metafile;
    ASSERT_EQ(metafile.CreateFromEnhMetafile(enhancedMetafile(EmfBounds, EmfFrame)), 1);
    metafile.GetHIMETRICSize(cx, cy);
    EXPECT_EQ(QSize(cx, cy), QSize(5000, 2500));

    // A bitmap is as large on the screen as it has pixels.
    CPicture bitmap(testBitmap(300, 200));
    EXPECT_EQ(bitmap.GetImageSize(), QSize(300, 200));
}

TEST(CPictureRender, DrawsUprightAtNaturalSizeOrIntoTheRectangle)
{
    QImage canvas(20, 20, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    CPicture picture(testBitmap(4, 3));
    {
        QPainter painter(&canvas);
        EXPECT_EQ(picture.Render(&painter, QRect()), 1);
        EXPECT_EQ(picture.Render(&painter, QRect(10, 10, 8, 6)), 1);
        EXPECT_EQ(CPicture().Render(&painter, QRect()), 0);
    }
    EXPECT_EQ(picture.Render(nullptr, QRect()), 0);
    EXPECT_EQ(canvas.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(canvas.pixelColor(3, 2), QColor(Qt::blue));
    EXPECT_EQ(canvas.pixelColor(4, 3), QColor(Qt::white));
    EXPECT_EQ(canvas.pixelColor(11, 11), QColor(Qt::red));
    EXPECT_EQ(canvas.pixelColor(17, 15), QColor(Qt::blue));
}

// Metafiles are drawn stretched into the rectangle, or at their size on the device.
TEST(CPictureRender, DrawsMetafiles)
{
    const QByteArray files[] = {leftHalfRedEmf(), leftHalfRedWmf()};
    for (const QByteArray& file : files) {
        CPicture picture(reinterpret_cast<const unsigned char*>(file.constData()), unsigned(file.size()));
        ASSERT_TRUE(picture.IsMetafile() || picture.IsEnhMetafile());
        QImage canvas(192, 48, QImage::Format_ARGB32);
        canvas.fill(Qt::white);
        {
            QPainter painter(&canvas);
            EXPECT_EQ(picture.Render(&painter, QRect()), 1);
            EXPECT_EQ(picture.Render(&painter, QRect(96, 0, 96, 24)), 1);
        }
        EXPECT_EQ(canvas.pixelColor(20, 40), QColor(Qt::red));
        EXPECT_EQ(canvas.pixelColor(70, 20), QColor(Qt::white));
        EXPECT_EQ(canvas.pixelColor(120, 12), QColor(Qt::red));
        EXPECT_EQ(canvas.pixelColor(120, 30), QColor(Qt::white));
    }

    // A damaged metafile is drawn as far as it goes and reported.
    CPicture damaged;
    ASSERT_EQ(damaged.CreateFromEnhMetafile(leftHalfRedEmf().chopped(20)), 1);
    QImage canvas(96, 48, QImage::Format_ARGB32);
    QPainter painter(&canvas);
    EXPECT_EQ(damaged.Render(&painter, QRect(0, 0, 96, 48)), 0);
}

TEST(CPictureResize, ScalesOnlyWhenBothSidesExceedTheTolerance)
{
    struct Case
    {
        QSize size;
        QSize expected;
    };
    const Case cases[] = {
        {{880, 700}, {880, 700}},   // width within 10 % of the limit
        {{1000, 700}, {800, 560}},  // scaled by 0.8
        {{900, 1200}, {450, 600}},  // the taller side sets the scale
        {{700, 500}, {700, 500}},   // smaller than the limits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width() << "x" << c.size.height());
        auto* picture = new CPicture(testBitmap(c.size.width(), c.size.height()));
        ASSERT_EQ(CPicture::ResizePicture(&picture, 800, 600, 0.1f), 1);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->GetBitmap().size(), c.expected);
        delete picture;
    }
    CPicture* none = nullptr;
    EXPECT_EQ(CPicture::ResizePicture(&none, 800, 600, 0.1f), 0);
}

TEST(CPictureSaveToFile, WritesPngOfBitmapsAndMetafiles)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.png"));
    CPicture bitmap(testBitmap());
    ASSERT_EQ(bitmap.SaveToFile(path), 1);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(8), hexBytes("89504E470D0A1A0A"));
    EXPECT_TRUE(samePixels(QImage(path), testBitmap()));

    // Metafiles are drawn at their size on the screen.
    for (const QByteArray& file : {leftHalfRedEmf(), leftHalfRedWmf()}) {
        CPicture metafile(reinterpret_cast<const unsigned char*>(file.constData()), unsigned(file.size()));
        const QString drawn = dir.filePath(QStringLiteral("metafile.png"));
        ASSERT_EQ(metafile.SaveToFile(drawn), 1);
        const QImage image(drawn);
        EXPECT_EQ(image.size(), metafile.GetImageSize());
        EXPECT_EQ(image.pixelColor(image.width() / 4, image.height() / 2), QColor(Qt::red));
        EXPECT_EQ(image.pixelColor(image.width() * 3 / 4, image.height() / 2), QColor(Qt::white));
    }

    const QByteArray ico = encoded(testBitmap(16, 16), "ICO");
    CPicture icon(reinterpret_cast<const unsigned char*>(ico.constData()), unsigned(ico.size()));
    ASSERT_TRUE(icon.GetHandle());
    const QString other = dir.filePath(QStringLiteral("other.png"));
    EXPECT_EQ(icon.SaveToFile(other), 0);
    CPicture damaged;
    ASSERT_EQ(damaged.CreateFromEnhMetafile(leftHalfRedEmf().chopped(20)), 1);
    EXPECT_EQ(damaged.SaveToFile(other), 0);
    EXPECT_FALSE(QFile::exists(other));
    EXPECT_EQ(CPicture().SaveToFile(other), 0);
    EXPECT_EQ(bitmap.SaveToFile(dir.filePath(QStringLiteral("missing/out.png"))), 0);
}
