#include "serialization/CMetaFile.h"

#include "ArchiveBytes.h"
#include "MetafileBytes.h"
#include "PaddedFile.h"
#include "PipeWithoutWriter.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// Bounds 96 device units wide on a reference device of 1920 units and 508 mm: 96 dpi.
const QByteArray Emf = sampleEnhancedMetafile();

QByteArray storedForm(CMetaFile& metafile)
{
    return storedBytes([&](CArchive& ar) { metafile.Serialize(ar); });
}

void load(const QByteArray& bytes, const std::function<void(CArchive&)>& read)
{
    loadBytes(bytes, [&](CArchive& ar) {
        read(ar);
        return 0;
    });
}

} // namespace

TEST(CMetaFile, SetBitsTakesKnownMetafilesAndComputesTheSize)
{
    struct Case
    {
        const char* label;
        QByteArray bits;
        int result;
        QSize size; // 0.1 mm
    };
    const Case cases[] = {
        {"enhanced", Emf, 1, {254, 127}},
        {"placeable, 1440 units per inch", placeableMetafile(corners(0, 0, 1440, 720), 1440), 1, {254, 127}},
        {"placeable, 576 units per inch", placeableMetafile(corners(-100, 50, 476, 338), 576), 1, {254, 127}},
        {"placeable, Windows metafile cut short", placeableMetafile(corners(0, 0, 1440, 720), 1440).chopped(2), 0,
         {0, 0}},
        {"placeable header alone", placeableHeader(corners(0, 0, 1440, 720), 1440), 0, {0, 0}},
        {"placeable header over no Windows metafile",
         placeableHeader(corners(0, 0, 1440, 720), 1440) + QByteArray(40, 'x'), 0, {0, 0}},
        {"too short", Emf.left(17), 0, {0, 0}},
        {"enhanced header cut at 100 bytes", Emf.left(100), 0, {0, 0}},
        {"not a metafile", QByteArray(200, 'x'), 0, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CMetaFile metafile;
        metafile.SetBits(Emf);
        EXPECT_EQ(metafile.SetBits(c.bits), c.result);
        EXPECT_EQ(metafile.IsEmpty(), c.result == 0);
        EXPECT_EQ(QSize(metafile.GetWidth(), metafile.GetHeight()), c.size);
    }
}

TEST(CMetaFile, ArchiveFormHoldsVersionCountAndBits)
{
    CMetaFile metafile;
    ASSERT_EQ(metafile.SetBits(Emf), 1);
    const QByteArray bytes = storedForm(metafile);
    EXPECT_EQ(bytes, hexBytes("01000000") + metafileWords({qint32(Emf.size())}) + Emf);

    CMetaFile read;
    load(bytes, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(read.GetBits(), Emf);
    EXPECT_EQ(read.GetWidth(), 254);

    CMetaFile empty;
    EXPECT_EQ(storedForm(empty), hexBytes("01000000 00000000"));
    load(hexBytes("01000000 00000000"), [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_TRUE(read.IsEmpty());

    const QByteArray placeable = placeableMetafile(corners(0, 0, 2880, 1440), 1440);
    ASSERT_EQ(metafile.SetBits(placeable), 1);
    const QByteArray placeableRecord = storedForm(metafile);
    EXPECT_EQ(placeableRecord, hexBytes("01000000") + metafileWords({qint32(placeable.size())}) + placeable);
    load(placeableRecord, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(read.GetBits(), placeable) << "kept as its bytes";
    EXPECT_EQ(QSize(read.GetWidth(), read.GetHeight()), QSize(508, 254));

    read.SetBits(Emf);
    load(hexBytes("01000000 03000000 616263"), [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_TRUE(read.IsEmpty());
    EXPECT_EQ(read.GetWidth(), 0);
}

TEST(CMetaFile, APipeChosenAsAPictureIsRefusedWithoutWaiting)
{
    EXPECT_FALSE(WaitedOnPipe(QStringLiteral("plan.wmf"), [](const QString& pipe) {
        CMetaFile metafile;
        EXPECT_EQ(metafile.Load(pipe), 0);
        EXPECT_TRUE(metafile.IsEmpty());
    }));
}

TEST(CMetaFile, TruncatedRecordFailsWithTheArchiveErrorAndLeavesNoPicture)
{
    CMetaFile metafile;
    metafile.SetBits(Emf);
    const QByteArray record = storedForm(metafile);
    for (const qsizetype length : {qsizetype(0), qsizetype(3), qsizetype(7), qsizetype(8), record.size() - 1}) {
        SCOPED_TRACE(length);
        CMetaFile read;
        read.SetBits(Emf);
        EXPECT_EQ(readFailure(record.left(length), [&](CArchive& ar) { read.Serialize(ar); }).cause,
                  CArchiveException::endOfFile);
        EXPECT_TRUE(read.IsEmpty());
    }
}

TEST(CMetaFile, OlderFormTakesTheSizeFromThePlaceableHeader)
{
    const QByteArray header = placeableHeader(corners(0, 0, 2880, 1440), 1440);
    CMetaFile metafile;
    load(header + metafileWords({qint32(Emf.size())}) + Emf, [&](CArchive& ar) { metafile.SerializeBits(ar); });
    EXPECT_EQ(metafile.GetBits(), Emf);
    EXPECT_EQ(QSize(metafile.GetWidth(), metafile.GetHeight()), QSize(508, 254));

    load(header + hexBytes("00000000"), [&](CArchive& ar) { metafile.SerializeBits(ar); });
    EXPECT_EQ(metafile.GetBits(), Emf);
    EXPECT_TRUE(storedBytes([&](CArchive& ar) { metafile.SerializeBits(ar); }).isEmpty());
}

TEST(CMetaFile, FilesKeepTheBytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plan.wmf"));
    CMetaFile metafile;
    EXPECT_EQ(metafile.Save(path), 0);
    EXPECT_EQ(metafile.Load(path), 0);
    metafile.SetBits(Emf);
    ASSERT_EQ(metafile.Save(path), 1);

    CMetaFile read;
    ASSERT_EQ(read.Load(path), 1);
    EXPECT_EQ(read.GetBits(), Emf);
    EXPECT_EQ(read.Save(dir.filePath(QStringLiteral("missing/plan.wmf"))), 0);
    read.Clear();
    EXPECT_TRUE(read.IsEmpty());
    EXPECT_EQ(read.GetWidth(), 0);
}

// A metafile larger than any drawing is refused unread, whatever it holds; grown by a byte it
// still reads.
TEST(CMetaFile, AFileLargerThanTheBoundIsRefusedUnread)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plan.emf"));
    for (const qint64 size : {CMetaFile::MaxFileBytes + 1, qint64(Emf.size()) + 1}) {
        SCOPED_TRACE(size);
        CMetaFile source;
        source.SetBits(Emf);
        ASSERT_EQ(source.Save(path), 1);
        ASSERT_TRUE(padFileTo(path, size));
        const bool withinBound = size <= CMetaFile::MaxFileBytes;
        CMetaFile read;
        EXPECT_EQ(read.Load(path), withinBound ? 1 : 0);
        EXPECT_EQ(read.GetBits().startsWith(Emf), withinBound);
    }
}

// The picture's left half is red: each code places it, and nothing shows outside the target.
TEST(CMetaFile, DrawAlignedPlacesThePictureInTheTarget)
{
    CMetaFile metafile;
    QImage canvas(600, 400, QImage::Format_ARGB32);
    QPainter painter(&canvas);
    EXPECT_EQ(metafile.DrawAligned(&painter, QRect(0, 0, 600, 400), 1), 0);
    ASSERT_EQ(metafile.SetBits(leftHalfRedEmf()), 1);
    const int w = metafile.GetWidth(), h = metafile.GetHeight();
    struct Case
    {
        int alignment;
        QPoint red;   // the middle of the picture's red half
        QPoint white; // where a misplaced picture would show red
    };
    const Case cases[] = {
        {1, {w / 4, h / 2}, {600 - w + w / 4, 400 - h / 2}},
        {5, {300 - w / 4, 200}, {w / 4, h / 2}},
        {9, {600 - w + w / 4, 400 - h / 2}, {w / 4, h / 2}},
        {3, {600 - w + w / 4, h / 2}, {w / 4, h / 2}},
        {10, {150, 200}, {450, 200}},
        {11, {150, 200}, {150, 30}}, // 600 x 300, centred from the top
        {0, {150, 200}, {450, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alignment);
        canvas.fill(Qt::white);
        EXPECT_EQ(metafile.DrawAligned(&painter, QRect(0, 0, 600, 400), c.alignment), 1);
        EXPECT_EQ(canvas.pixelColor(c.red), QColor(Qt::red));
        EXPECT_EQ(canvas.pixelColor(c.white), QColor(Qt::white));
    }

    canvas.fill(Qt::white);
    EXPECT_EQ(metafile.DrawAligned(&painter, QRect(0, 0, w / 4, h), 1), 1);
    EXPECT_EQ(canvas.pixelColor(w / 8, h / 2), QColor(Qt::red));
    EXPECT_EQ(canvas.pixelColor(w / 4 + 4, h / 2), QColor(Qt::white));
}
