#include "layout/drawing/CElementImage.h"

#include "ArchiveLimitCases.h"
#include "ElementImageSamples.h"
#include "PictureSamples.h"

#include <gtest/gtest.h>

#include <QtEndian>

using namespace LayoutMatrixSpace;

namespace {

// The record of an own picture with a version word: version 1, has picture 1, 75 PNG bytes.
const QByteArray VersionedRecord = hexBytes("01000000 01000000 4b000000") + TinyPng;

QByteArray stored(const CElementImage& image, unsigned version)
{
    return storedBytes([&](CArchive& ar) { const_cast<CElementImage&>(image).Serialize(ar, version); });
}

void load(CElementImage& image, const QByteArray& bytes, unsigned version)
{
    loadBytes(bytes, [&](CArchive& ar) {
        image.Serialize(ar, version);
        return 0;
    });
}

QImage filled(int width, int height, QColor color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

TEST(ElementImageArchive, FixtureReadsBackAsAnOwnPicture)
{
    struct Case
    {
        const char* label;
        QByteArray bytes;
        unsigned version;
    };
    const Case cases[] = {
        {"with the version word", VersionedRecord, 1},
        {"a level's schema as version", hexBytes("05000000 01000000 4b000000") + TinyPng, 5},
        {"without the version word", hexBytes("01000000 4b000000") + TinyPng, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CElementImage image;
        load(image, c.bytes, c.version);
        expectTinyPngPixels(image.GetImage());
        EXPECT_EQ(image.IsBitmapGeneric(), 0);
        ASSERT_NE(image.GetGrayScaleImage(), nullptr);
        EXPECT_EQ(qRed(image.GetGrayScaleImage()->pixel(0, 0)), 3 * 255 / 10);
        ASSERT_NE(image.GetIcon(), nullptr);
        EXPECT_EQ(image.GetIcon()->size(), CElementImage::m_elIconSize);
    }
}

TEST(ElementImageArchive, OnlyOwnPicturesAreStored)
{
    const QImage red = filled(6, 4, Qt::red);
    CElementImage generic;
    generic.SetGenericBitmap(red, red);
    const CElementImage empty;
    struct Case
    {
        const char* label;
        const CElementImage& image;
        unsigned version;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"generic, version 1", generic, 1, hexBytes("01000000 00000000")},
        {"generic, version 0", generic, 0, hexBytes("00000000")},
        {"empty, version 3", empty, 3, hexBytes("03000000 00000000")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(stored(c.image, c.version), c.bytes);
    }
}

TEST(ElementImageArchive, OwnPictureRoundTripsByteForByte)
{
    CElementImage image;
    ASSERT_EQ(image.SetImage(testBitmap(5, 3)), 1);
    const QByteArray first = stored(image, 1);
    ASSERT_GT(first.size(), 12);
    EXPECT_EQ(first.left(8), hexBytes("01000000 01000000"));
    EXPECT_EQ(qFromLittleEndian<quint32>(first.constData() + 8), quint32(first.size() - 12));

    CElementImage read;
    load(read, first, 1);
    EXPECT_TRUE(read == image);
    EXPECT_TRUE(samePixels(*read.GetImage(), testBitmap(5, 3)));
    EXPECT_EQ(stored(read, 1), first);

    CElementImage fixture;
    load(fixture, VersionedRecord, 1);
    CElementImage again;
    load(again, stored(fixture, 1), 1);
    EXPECT_TRUE(again == fixture);
}

TEST(ElementImageArchive, LoadingReplacesThePicture)
{
    CElementImage image;
    image.SetImage(filled(8, 8, Qt::blue));
    load(image, hexBytes("01000000 00000000"), 1);
    EXPECT_EQ(image.GetImage(), nullptr);
    EXPECT_EQ(image.GetIcon(), nullptr);
    EXPECT_EQ(image.IsBitmapGeneric(), 1);
}

TEST(ElementImageArchive, BytesThatAreNoPictureLeaveNoneAndTheRecordWhole)
{
    QByteArray damaged = VersionedRecord;
    damaged[12 + 20] = char(damaged[12 + 20] ^ 0x5A); // inside the PNG header chunk: its checksum fails
    for (const QByteArray& bytes : {damaged, hexBytes("01000000 01000000 05000000 68656c6c6f")}) {
        CElementImage image;
        image.SetImage(filled(4, 4, Qt::red));
        load(image, bytes, 1); // loadBytes checks that the whole record was read
        EXPECT_EQ(image.GetImage(), nullptr);
        EXPECT_EQ(image.IsBitmapGeneric(), 1);
    }
}

TEST(ElementImageArchive, TruncatedRecordFailsWithTheArchiveError)
{
    for (qsizetype length = 0; length < VersionedRecord.size(); ++length) {
        SCOPED_TRACE(length);
        CElementImage image;
        const ReadFailure failure
            = readFailure(VersionedRecord.left(length), [&](CArchive& ar) { image.Serialize(ar, 1); });
        EXPECT_EQ(failure.cause, CArchiveException::endOfFile);
        EXPECT_EQ(image.GetImage(), nullptr);
    }
}

TEST(ElementImageArchive, PngSizeIsCheckedBeforeAllocating)
{
    CElementImage image;
    expectEndOfFileBeforeAllocating({
        {"size of 4 GB", hexBytes("01000000 01000000 ffffffff") + TinyPng,
         [&](CArchive& ar) { image.Serialize(ar, 1); }, 12},
        {"one byte more than left", hexBytes("01000000 4c000000") + TinyPng,
         [&](CArchive& ar) { image.Serialize(ar, 0); }, 8},
    });
    EXPECT_EQ(image.GetImage(), nullptr);
}

} // namespace
