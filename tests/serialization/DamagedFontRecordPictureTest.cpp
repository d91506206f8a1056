#include "serialization/CMetaFile.h"
#include "serialization/CPicture.h"

#include "ArchiveBytes.h"
#include "TestData.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <functional>

namespace {

// Inputs the fuzz program made from the seeds in their names (tests/data/fuzz): Windows
// metafiles whose font record is shorter than the fixed fields of a font, once as a picture
// file and once in the archive form of a picture.
const QString MetafileInput = QStringLiteral("fuzz/metafile-90813.wmf");
const QString PictureInput = QStringLiteral("fuzz/picture-91295.bin");

int redPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == QColor(Qt::red);
    return count;
}

// What drawing gives on a white canvas of the fuzz program's size, and the canvas.
std::pair<int, QImage> drawn(const std::function<int(QPainter&, const QRect&)>& draw)
{
    QImage canvas(192, 96, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    const int result = draw(painter, canvas.rect());
    painter.end();
    return {result, canvas};
}

} // namespace

// The damaged record stops the drawing, which reports it; the shapes before it stay drawn.
TEST(DamagedFontRecordPicture, AMetafileFileDrawsUpToTheFontRecord)
{
    const QString path = testDataPath(MetafileInput);
    CPicture picture;
    ASSERT_EQ(picture.Load(path), 1);
    const auto [pictureDrawn, pictureCanvas] = drawn([&](QPainter& painter, const QRect& rect) { return picture.Render(&painter, rect); });
    EXPECT_EQ(pictureDrawn, 0);
    EXPECT_GT(redPixels(pictureCanvas), 100);

    CMetaFile metafile;
    ASSERT_EQ(metafile.Load(path), 1);
    const auto [metafileDrawn, metafileCanvas] = drawn([&](QPainter& painter, const QRect& rect) { return metafile.DrawAligned(&painter, rect, 11); });
    EXPECT_EQ(metafileDrawn, 0);
    EXPECT_GT(redPixels(metafileCanvas), 100);
}

TEST(DamagedFontRecordPicture, AStoredPictureReadsAndDrawsUpToTheFontRecord)
{
    const QByteArray bytes = fileBytes(testDataPath(PictureInput));
    ASSERT_FALSE(bytes.isEmpty());
    CPicture picture;
    EXPECT_EQ(failureCause([&] { loadBytes(bytes, [&](CArchive& ar) { picture.Serialize(ar); return 0; }); }),
              CArchiveException::none);
    ASSERT_TRUE(picture.IsMetafile());
    const auto [drawnResult, canvas] = drawn([&](QPainter& painter, const QRect& rect) { return picture.Render(&painter, rect); });
    EXPECT_EQ(drawnResult, 0);
    EXPECT_GT(redPixels(canvas), 100);
}
