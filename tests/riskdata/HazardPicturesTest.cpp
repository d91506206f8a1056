#include "HazardTestSupport.h"
#include "MetafileBytes.h"
#include "PictureSamples.h"
#include "riskdata/GapInitialStatus.h"

#include <QFile>

using namespace HazardTest;

namespace {

class HazardPictures : public ::testing::Test
{
protected:
    QString pngFile(const QString& name, QImage image = testBitmap()) const
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }
    static CPicture* bitmapPicture(int width, int height) { return new CPicture(testBitmap(width, height)); }

    RecordingApp app;
    ScriptedServices services;
    QTemporaryDir dir;
};

QSize sizeOf(const CPicture* picture)
{
    return picture ? picture->GetBitmap().size() : QSize();
}

} // namespace

TEST_F(HazardPictures, LoadingCancelledOrFailedAndDone)
{
    RiskGenData entry;
    entry.SetInitialDetailPicture(bitmapPicture(4, 3));
    EXPECT_EQ(entry.LoadInitialDetailImg(), 0); // cancelled
    EXPECT_NE(entry.GetInitialImg(), nullptr);

    QFile text(dir.filePath(QStringLiteral("notes.png")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    services.openAnswers = {text.fileName()};
    EXPECT_EQ(entry.LoadInitialDetailImg(), 0);
    EXPECT_EQ(sizeOf(entry.GetInitialImg()), QSize(4, 3)); // the unreadable file leaves the picture
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt, QStringLiteral("ERROR: Could not load image file."));

    services.openAnswers = {pngFile(QStringLiteral("guard.png"))};
    EXPECT_EQ(entry.LoadFinalDetailImg(), 1);
    EXPECT_EQ(sizeOf(entry.GetFinalImg()), QSize(4, 3));
    EXPECT_EQ(entry.GetUseInitialImg(), 0);
    EXPECT_EQ(services.lastFolder, dir.filePath(QStringLiteral("guard.png")));
}

TEST_F(HazardPictures, SavingReportsAFailedWrite)
{
    RiskGenData entry;
    EXPECT_EQ(entry.SaveInitialDetailPicture(), 0); // no picture
    entry.SetInitialDetailPicture(bitmapPicture(4, 3));
    EXPECT_EQ(entry.SaveInitialDetailPicture(), 0); // cancelled
    services.saveAnswers = {dir.filePath(QStringLiteral("missing/folder/pic.png")), dir.filePath(QStringLiteral("pic.png"))};
    EXPECT_EQ(entry.SaveInitialDetailPicture(), 0);
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_TRUE(app.boxes[0].prompt.startsWith(QStringLiteral("ERROR: Could not open file for writing.")));
    EXPECT_EQ(entry.SaveInitialDetailPicture(), 1);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("pic.png"))));
}

TEST_F(HazardPictures, SettersAndTheUsesInitialFlags)
{
    RiskGenData entry;
    EXPECT_EQ(entry.SetFinalDetailPicture(nullptr), 0);
    EXPECT_EQ(entry.SetFinalDetailPicture(testBitmap(), 800, 600), 1);
    EXPECT_EQ(entry.GetUseInitialImg(), 1);
    EXPECT_EQ(entry.SetFinalDetailPicture(bitmapPicture(4, 3)), 1);
    EXPECT_EQ(entry.GetUseInitialImg(), 0);
    EXPECT_EQ(entry.SetGapDetailPicture(bitmapPicture(4, 3)), 1);
    EXPECT_EQ(entry.GetUseGapInitialImg(), 0);
    EXPECT_EQ(entry.SetInitialDetailPicture(QImage(), 800, 600), 0);

    RiskGenData copy;
    EXPECT_EQ(copy.CopyPicture(&entry, RiskGenData::InitialPicture), 0); // the source has none
    entry.SetVideoFileName(QStringLiteral("/videos/press.mp4"));
    EXPECT_EQ(copy.CopyPicture(&entry, RiskGenData::GapPicture), 1);
    EXPECT_EQ(copy.GetUseGapInitialImg(), 0);
    EXPECT_EQ(*copy.GetVideoFileName(), QStringLiteral("/videos/press.mp4"));
    EXPECT_NE(copy.GetGapImage(), entry.GetGapImage());
}

TEST_F(HazardPictures, BulkReduction)
{
    struct Case
    {
        int side, maxX, maxY;
        QSize expected;
    };
    for (const Case& c : {Case{1000, 800, 1200, {1000, 1000}}, Case{900, 800, 800, {800, 800}},
                          Case{830, 800, 800, {830, 830}}}) {
        RiskGenData entry;
        entry.SetFinalDetailPicture(testBitmap(c.side, c.side), 2000, 2000);
        entry.ResizeAllHazardPicturesToRes(c.maxX, c.maxY);
        EXPECT_EQ(sizeOf(entry.GetFinalImg()), c.expected) << c.side;
    }
}

TEST_F(HazardPictures, Rotation)
{
    RiskGenData entry;
    EXPECT_EQ(entry.RotateInitialImg(1), 0);
    entry.SetInitialDetailPicture(bitmapPicture(4, 3));
    EXPECT_EQ(entry.RotateInitialImg(1), 1);
    EXPECT_EQ(sizeOf(entry.GetInitialImg()), QSize(3, 4));
    EXPECT_EQ(entry.GetInitialImg()->GetBitmap().pixelColor(2, 0), QColor(Qt::red)); // top-left went top-right

    auto* metafile = new CPicture;
    ASSERT_TRUE(metafile->CreateFromEnhMetafile(enhancedMetafile(QRect(0, 0, 99, 99), QRect(0, 0, 2000, 2000))));
    entry.SetGapDetailPicture(metafile);
    const QByteArray before = entry.GetGapImage()->GetFileForm();
    EXPECT_EQ(entry.RotateGapImg(0), 0);
    EXPECT_EQ(entry.GetGapImage()->GetFileForm(), before);

    // A gap status picture turns the same way.
    GapInitialStatus status(QStringLiteral("fence"));
    EXPECT_EQ(status.RotatePic(1), 0);
    std::unique_ptr<CPicture> picture(bitmapPicture(4, 3));
    ASSERT_EQ(status.SetStatusPic(picture.get()), 1);
    EXPECT_EQ(status.RotatePic(0), 1);
    EXPECT_EQ(sizeOf(status.GetStatusPic()), QSize(3, 4));
    EXPECT_EQ(status.GetStatusPic()->GetBitmap().pixelColor(0, 3), QColor(Qt::red)); // top-left went bottom-left
}

TEST_F(HazardPictures, ArchiveForms)
{
    RiskGenData written;
    written.SetInitialDetailPicture(bitmapPicture(4, 3));
    written.SetFinalDetailPicture(bitmapPicture(5, 2));
    written.SetVideoFileName(QStringLiteral("clip.avi"));
    const QByteArray images = storedBytes([&](CArchive& ar) { written.SerializeImages(ar, RiskRecordTest::CurrentVersion); });
    RiskGenData read;
    loadBytes(images, [&](CArchive& ar) {
        read.SerializeImages(ar, RiskRecordTest::CurrentVersion);
        return 0;
    });
    EXPECT_EQ(sizeOf(read.GetFinalImg()), QSize(5, 2));
    EXPECT_EQ(read.GetUseInitialImg(), 0);
    EXPECT_EQ(read.GetGapImage(), nullptr);
    EXPECT_EQ(read.GetUseGapInitialImg(), 1);

    const QByteArray video = storedBytes([&](CArchive& ar) { written.SerializeVideoPaths(ar); });
    loadBytes(video, [&](CArchive& ar) {
        read.SerializeVideoPaths(ar);
        return 0;
    });
    EXPECT_EQ(*read.GetVideoFileName(), QStringLiteral("clip.avi"));
    loadBytes(QByteArray(4, '\0'), [&](CArchive& ar) {
        read.SerializeVideoPaths(ar);
        return 0;
    });
    EXPECT_EQ(read.HasVideoFileName(), 0);
}

TEST_F(HazardPictures, OldEntriesReadOnlyTheirPictures)
{
    RiskGenData source;
    source.SetInitialDetailPicture(bitmapPicture(4, 3));
    const QByteArray form =
        storedBytes([&](CArchive& ar) { source.SerializeImages(ar, RiskRecordTest::CurrentVersion); });
    // Files of 1.52 hold the initial picture alone: the form up to the final-uses-initial flag.
    const QByteArray initialRecord = form.left(form.size() - 16);
    RiskGenData read;
    read.SetUseInitialImg(0);
    read.SetFinalDetailPicture(bitmapPicture(2, 2));
    loadBytes(initialRecord, [&](CArchive& ar) {
        read.SerializeImages(ar, RiskRecordTest::Version(52));
        return 0;
    });
    EXPECT_EQ(sizeOf(read.GetInitialImg()), QSize(4, 3));
    EXPECT_EQ(read.GetFinalImg(), nullptr);
    EXPECT_EQ(read.GetUseInitialImg(), 1);
    EXPECT_EQ(read.GetUseGapInitialImg(), 1);

    // A damaged record leaves the entry as it was.
    EXPECT_EQ(loadFailure(initialRecord.left(20), [&](CArchive& ar) { read.SerializeImages(ar, RiskRecordTest::CurrentVersion); }),
              CArchiveException::endOfFile);
    EXPECT_EQ(sizeOf(read.GetInitialImg()), QSize(4, 3));
}
