#include "platform/MetafileHeader.h"
#include "serialization/CMetaFile.h"
#include "serialization/CPicture.h"
#include "serialization/ImageUtils.h"

#include "ArchiveLimitCases.h"
#include "MetafileBytes.h"
#include "PaddedFile.h"
#include "PictureSamples.h"
#include "PipeWithoutWriter.h"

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

QByteArray counted(const QByteArray& file)
{
    return metafileWords({qint32(file.size())}) + file;
}

CPicture fromFile(const QByteArray& file)
{
    return CPicture(reinterpret_cast<const unsigned char*>(file.constData()), unsigned(file.size()));
}

const QRect EmfBounds = corners(0, 0, 96, 48);
const QRect EmfFrame = corners(0, 0, 5000, 2500);

// What an operation left: its result (for archive reads the archive's failure cause), the
// holder's kind and size on the screen, and of the archive form it stored the count and the
// picture file's first four bytes.
struct Outcome
{
    int result = 1;
    short kind = CPicture::None;
    QSize size;
    QByteArray stored;
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& outcome, std::ostream* os)
{
    *os << "result " << outcome.result << ", kind " << outcome.kind << ", " << outcome.size.width() << " x "
        << outcome.size.height() << ", stored " << outcome.stored.toHex(' ').toStdString();
}

// Every load goes into a holder of a 2 x 2 bitmap, so that what is kept shows.
const QSize Previous(2, 2);
constexpr int ArchiveRead = CArchiveException::none;

Outcome outcomeOf(const CPicture* picture, int result, const QByteArray& stored = {})
{
    if (!picture)
        return {result, CPicture::None, QSize(0, 0), stored};
    return {result, picture->GetType(), picture->GetImageSize(), stored.left(8)};
}

Outcome readIntoPrevious(const QByteArray& bytes)
{
    CPicture read(testBitmap(Previous.width(), Previous.height()));
    const int cause = loadFailure(bytes, [&](CArchive& ar) { read.Serialize(ar); });
    return outcomeOf(&read, cause);
}

Outcome storedAndReadBack(CPicture source)
{
    const QByteArray bytes = archiveForm(source);
    CPicture read(testBitmap(Previous.width(), Previous.height()));
    const int cause = loadFailure(bytes, [&](CArchive& ar) { read.Serialize(ar); });
    if (!read.IsBitmap()) {
        EXPECT_EQ(read.GetFileForm(), source.GetFileForm());
    }
    return outcomeOf(&read, cause, bytes);
}

// Loads a file of that name, or a missing one without bytes; grown with zeros to paddedTo bytes
// when that is more than the bytes.
Outcome loadedFile(const char* name, const QByteArray& bytes, qint64 paddedTo = 0)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    if (!bytes.isNull()) {
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
    }
    if (paddedTo > bytes.size()) {
        EXPECT_TRUE(padFileTo(path, paddedTo));
    }
    CPicture picture(testBitmap(Previous.width(), Previous.height()));
    const int result = picture.Load(path);
    return outcomeOf(&picture, result);
}

// Fitted into 800 x 600 with a tolerance of 10 %.
Outcome resized(CPicture* picture)
{
    const int result = CPicture::ResizePicture(&picture, 800, 600, 0.1f);
    const Outcome outcome = outcomeOf(picture, result);
    delete picture;
    return outcome;
}

Outcome resizedBitmap(int width, int height)
{
    return resized(new CPicture(testBitmap(width, height)));
}

} // namespace

TEST(CPicture, EdgeCases)
{
    const QByteArray png = encoded(testBitmap(), "PNG");
    const QByteArray jpeg = encoded(testBitmap(), "JPEG");
    const QByteArray ico = encoded(testBitmap(16, 16), "ICO");
    const QByteArray emf = leftHalfRedEmf();
    const QByteArray wmf = placeableMetafile(corners(0, 0, 1440, 720), 1440);
    const QByteArray notAnEmf = QByteArray(emf).replace(40, 4, QByteArray(4, '\0'));
    const QByteArray largeEmf = enhancedMetafile(EmfBounds, corners(0, 0, 50000, 40000));
    const auto head = [](const QByteArray& file, const char* signature) {
        return metafileWords({qint32(file.size())}) + hexBytes(signature);
    };
    const QSize Natural(96, 48); // both metafiles are an inch by half an inch

    struct Case
    {
        const char* label;
        std::function<Outcome()> run;
        Outcome expected;
    };
    const Case cases[] = {
        // The archive form: a count, then the picture file.
        {"bitmap: stored as PNG, back as a bitmap of its size", [&] { return storedAndReadBack(CPicture(testBitmap())); },
         {ArchiveRead, CPicture::Bitmap, {4, 3}, head(png, "89504E47")}},
        {"enhanced metafile: stored as it is, back as one", [&] { return storedAndReadBack(fromFile(emf)); },
         {ArchiveRead, CPicture::EnhMetafile, Natural, head(emf, "01000000")}},
        {"placeable metafile: stored as it is, back as one", [&] { return storedAndReadBack(fromFile(wmf)); },
         {ArchiveRead, CPicture::Metafile, Natural, head(wmf, "D7CDC69A")}},
        {"icon: stored as it is, back as a bitmap", [&] { return storedAndReadBack(fromFile(ico)); },
         {ArchiveRead, CPicture::Bitmap, {16, 16}, head(ico, "00000100")}},
        {"empty: exactly four zero bytes, which leave the holder as it was", [&] { return storedAndReadBack(CPicture()); },
         {ArchiveRead, CPicture::Bitmap, Previous, hexBytes("00000000")}},
        {"fewer bytes than counted: end of file, the picture kept",
         [&] { return readIntoPrevious(hexBytes("64000000") + QByteArray(10, 'x')); },
         {CArchiveException::endOfFile, CPicture::Bitmap, Previous, {}}},
        {"no picture in the bytes: the picture kept", [&] { return readIntoPrevious(counted("not a picture")); },
         {ArchiveRead, CPicture::Bitmap, Previous, {}}},
        {"an enhanced metafile's first record without its signature: the picture kept",
         [&] { return readIntoPrevious(counted(notAnEmf)); }, {ArchiveRead, CPicture::Bitmap, Previous, {}}},

        // Files: PNG, TIFF and .tmp names go to the raster reader, which keeps the picture on
        // failure; any other name to the picture-file loader, which empties it.
        {"photo.PNG: raster reader", [&] { return loadedFile("photo.PNG", png); }, {1, CPicture::Bitmap, {4, 3}, {}}},
        {"jpeg-inside.tmp: raster reader, whatever the format", [&] { return loadedFile("jpeg-inside.tmp", jpeg); },
         {1, CPicture::Bitmap, {4, 3}, {}}},
        {"plan.Tiff holding a metafile: raster reader, the picture kept", [&] { return loadedFile("plan.Tiff", wmf); },
         {0, CPicture::Bitmap, Previous, {}}},
        {"plan.tmp holding a metafile: raster reader, the picture kept", [&] { return loadedFile("plan.tmp", wmf); },
         {0, CPicture::Bitmap, Previous, {}}},
        {"plan.tif: picture loader", [&] { return loadedFile("plan.tif", wmf); }, {1, CPicture::Metafile, Natural, {}}},
        {"plan.emf: picture loader", [&] { return loadedFile("plan.emf", emf); }, {1, CPicture::EnhMetafile, Natural, {}}},
        {"photo.jpg: picture loader", [&] { return loadedFile("photo.jpg", jpeg); }, {1, CPicture::Bitmap, {4, 3}, {}}},
        {"icon.ico: an icon", [&] { return loadedFile("icon.ico", ico); }, {1, CPicture::Icon, {16, 16}, {}}},
        {"broken.jpg: picture loader, empty", [&] { return loadedFile("broken.jpg", "broken"); },
         {0, CPicture::None, {0, 0}, {}}},
        {"missing.jpg: the picture kept", [&] { return loadedFile("missing.jpg", QByteArray()); },
         {0, CPicture::Bitmap, Previous, {}}},
        {"photo.jpg larger than any picture file: refused unread, the picture kept",
         [&] { return loadedFile("photo.jpg", jpeg, CPicture::MaxFileBytes + 1); }, {0, CPicture::Bitmap, Previous, {}}},
        {"photo.jpg grown by a byte: picture loader", [&] { return loadedFile("photo.jpg", jpeg, jpeg.size() + 1); },
         {1, CPicture::Bitmap, {4, 3}, {}}},

        // Scaling down to 800 x 600: only when both sides exceed their limit by more than 10 %.
        {"880 x 700: width within the tolerance, kept", [] { return resizedBitmap(880, 700); },
         {1, CPicture::Bitmap, {880, 700}, {}}},
        {"1000 x 700: scaled by 0.8", [] { return resizedBitmap(1000, 700); }, {1, CPicture::Bitmap, {800, 560}, {}}},
        {"900 x 1200: the taller side sets the scale", [] { return resizedBitmap(900, 1200); },
         {1, CPicture::Bitmap, {450, 600}, {}}},
        {"700 x 500: within the limits", [] { return resizedBitmap(700, 500); }, {1, CPicture::Bitmap, {700, 500}, {}}},
        {"a large metafile: no bitmap, kept", [&] { return resized(new CPicture(fromFile(largeEmf))); },
         {1, CPicture::EnhMetafile, {1890, 1512}, {}}},
        {"no holder", [] { return resized(nullptr); }, {0, CPicture::None, {0, 0}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.run(), c.expected);
    }
}

// A scaled copy loses its transparency to white, as pictures taken into the project print.
TEST(CPictureResize, ScaledCopyIsOnWhite)
{
    QImage clear(1000, 700, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    auto* picture = new CPicture(clear);
    ASSERT_EQ(CPicture::ResizePicture(&picture, 800, 600, 0.1f), 1);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetBitmap().pixelColor(400, 280), QColor(Qt::white));
    delete picture;
}

// Bitmap resources of the program and of a module, and the rest of an archive.
TEST(CPictureLoad, ResourcesAndTheRestOfAnArchive)
{
    const QString module = QStringLiteral("3f6d2a1c-8b7e-4c55-9a0e-2d4b6c8e1f07");
    CPicture picture(testBitmap(2, 2));
    EXPECT_EQ(picture.Load(64998u), 0);
    EXPECT_EQ(picture.Load(64999u, module), 0);
    EXPECT_TRUE(samePixels(picture.GetBitmap(), testBitmap(2, 2)));
    ASSERT_EQ(picture.Load(64999u), 1);
    EXPECT_TRUE(samePixels(picture.GetBitmap(), testBitmap()));
    CPicture fromModule;
    ASSERT_EQ(fromModule.Load(7u, module), 1);
    EXPECT_TRUE(samePixels(fromModule.GetBitmap(), testBitmap()));

    const QByteArray png = encoded(testBitmap(), "PNG");
    CPicture rest;
    loadBytes(hexBytes("2A000000") + png, [&](CArchive& ar) {
        quint32 before = 0;
        ar >> before;
        EXPECT_EQ(rest.Load(ar), 1);
        EXPECT_TRUE(samePixels(rest.GetBitmap(), testBitmap()));
        // Nothing left: the picture loader leaves the holder empty.
        EXPECT_EQ(rest.Load(ar), 0);
        EXPECT_EQ(rest.GetType(), CPicture::None);
        return 0;
    });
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

TEST(CPictureToPng, HoldsInMemoryWhatSaveToFileWrites)
{
    const QByteArray png = CPicture(testBitmap()).ToPng();
    EXPECT_EQ(png.left(8), hexBytes("89504E470D0A1A0A"));
    EXPECT_TRUE(samePixels(QImage::fromData(png, "PNG"), testBitmap()));

    const QByteArray emf = leftHalfRedEmf();
    const CPicture metafile(reinterpret_cast<const unsigned char*>(emf.constData()), unsigned(emf.size()));
    EXPECT_EQ(QImage::fromData(metafile.ToPng(), "PNG").size(), metafile.GetImageSize());

    const QByteArray ico = encoded(testBitmap(16, 16), "ICO");
    const CPicture icon(reinterpret_cast<const unsigned char*>(ico.constData()), unsigned(ico.size()));
    EXPECT_TRUE(icon.ToPng().isEmpty());
    EXPECT_TRUE(CPicture().ToPng().isEmpty());
}

// A pipe named like a picture would block the reading until some writer came: it is refused
// as no picture, and the picture held stays, whichever reader its name would pick.
TEST(CPicture, APipeNamedLikeAPictureIsRefusedWithoutWaitingForAWriter)
{
    for (const char* name : {"pipe.png", "pipe.bmp"}) {
        SCOPED_TRACE(name);
        CPicture picture(testBitmap());
        int result = -1;
        EXPECT_FALSE(WaitedOnPipe(QString::fromLatin1(name), [&](const QString& path) { result = picture.Load(path); }));
        EXPECT_EQ(result, 0);
        EXPECT_EQ(picture.GetImageSize(), testBitmap().size());
    }
}
