#include "riskui/hazards/CImageViewDlg.h"

#include "../media/LoopbackHttpServer.h"
#include "PipeWithoutWriter.h"
#include "controls/CStaticPicture.h"
#include "serialization/CPicture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>

using RiskAssessmentUI::CImageViewDlg;

namespace {

QByteArray PngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class ImageViewDialog : public ::testing::Test
{
protected:
    ImageViewDialog()
    {
        picture = QImage(20, 10, QImage::Format_RGB32);
        picture.fill(QColor(200, 40, 30));
        png = PngBytes(picture);
        path = folder.filePath(QStringLiteral("hazard.png"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(png);
    }

    // The dialog holds the test's picture, shown once it opens.
    void ExpectShowsThePicture(CImageViewDlg& dialog)
    {
        ASSERT_NE(dialog.GetPicture(), nullptr);
        EXPECT_EQ(dialog.GetPicture()->GetBitmap().size(), QSize(20, 10));
        EXPECT_EQ(dialog.GetPicture()->GetBitmap().pixelColor(3, 3), QColor(200, 40, 30));
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Image viewer"));
        EXPECT_FALSE(dialog.PictureControl()->IsEmpty());
    }

    void ExpectEmpty(CImageViewDlg& dialog)
    {
        EXPECT_EQ(dialog.GetPicture(), nullptr);
        EXPECT_FALSE(dialog.OwnsPicture());
        dialog.show();
        EXPECT_TRUE(dialog.PictureControl()->IsEmpty());
    }

    QTemporaryDir folder;
    QImage picture;
    QByteArray png;
    QString path;
};

TEST_F(ImageViewDialog, ShowsTheCallersPictureWithoutTakingIt)
{
    const CPicture callers(picture);
    {
        CImageViewDlg dialog(&callers, nullptr);
        EXPECT_FALSE(dialog.OwnsPicture());
        ExpectShowsThePicture(dialog);
        EXPECT_EQ(dialog.GetPicture(), &callers);
    }
    EXPECT_EQ(callers.GetBitmap().size(), QSize(20, 10));
}

TEST_F(ImageViewDialog, LoadsALocalFile)
{
    CImageViewDlg dialog(path, nullptr);
    EXPECT_TRUE(dialog.OwnsPicture());
    ExpectShowsThePicture(dialog);
}

TEST_F(ImageViewDialog, UnreadableSourcesLeaveItEmpty)
{
    QFile text(folder.filePath(QStringLiteral("notes.png")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    for (const QString& source : {QString(), folder.filePath(QStringLiteral("missing.png")), text.fileName(),
                                  QUrl::fromLocalFile(path).toString(), QStringLiteral("ftp://127.0.0.1/hazard.png")}) {
        SCOPED_TRACE(source.toStdString());
        CImageViewDlg dialog(source, nullptr);
        ExpectEmpty(dialog);
    }
}

// A product database may name a pipe as its picture: the viewer must not wait for a writer.
TEST_F(ImageViewDialog, APipeNamedAsThePictureLeavesItEmptyWithoutWaiting)
{
    EXPECT_FALSE(WaitedOnPipe(QStringLiteral("pipe.png"), [this](const QString& pipe) {
        CImageViewDlg dialog(pipe, nullptr);
        ExpectEmpty(dialog);
    }));
}

TEST_F(ImageViewDialog, DownloadsAWebPictureWithinTheLimit)
{
    LoopbackHttpServer server;
    server.Serve(QStringLiteral("/hazard.png"), {200, png, {}});
    // A PNG decoder stops at the picture's end record: trailing bytes only make it large.
    QByteArray large = png;
    large.append(QByteArray(CImageViewDlg::DownloadLimit - png.size(), '\0'));
    server.Serve(QStringLiteral("/large.png"), {200, large, {}});
    server.Serve(QStringLiteral("/gone.png"), {404, png, {}});

    CImageViewDlg downloaded(server.Url(QStringLiteral("/hazard.png")), nullptr);
    EXPECT_TRUE(downloaded.OwnsPicture());
    ExpectShowsThePicture(downloaded);

    CImageViewDlg tooLarge(server.Url(QStringLiteral("/large.png")), nullptr);
    ExpectEmpty(tooLarge);
    CImageViewDlg missing(server.Url(QStringLiteral("/gone.png")), nullptr);
    ExpectEmpty(missing);
    EXPECT_EQ(server.Hits(QStringLiteral("/large.png")), 1);
}

} // namespace
