#include "FakeMedia.h"
#include "NextModalDialog.h"
#include "RecordingApp.h"
#include "ScopedHome.h"
#include "TraceRecorder.h"
#include "app/CDocumentDialogs.h"
#include "media/dialogs/CCameraCaptureDlg.h"
#include "media/dialogs/CDirectShowPlayer.h"
#include "media/dialogs/CImgGoogleSearchDlg.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(DocumentDialogsTest, TheWebImageSearchOpensOverTheParentWithTheQueryAndCancelChoosesNothing)
{
    RecordingApp app;
    QWidget mainWindow;
    CDocumentDialogs dialogs{[&] { return &mainWindow; }};
    QImage picture;
    {
        NextModalDialog<CImgGoogleSearchDlg> search([&](CImgGoogleSearchDlg& dialog) {
            EXPECT_EQ(dialog.parentWidget(), &mainWindow);
            dialog.reject();
        });
        EXPECT_FALSE(dialogs.SearchWebImage(nullptr, QString(), picture));
    }
    EXPECT_TRUE(picture.isNull());
    EXPECT_TRUE(app.boxes.empty()) << "nothing was searched";
}

TEST(DocumentDialogsTest, TheWebcamTakesAPhotoWithTheButtonsOfTheOption)
{
    RecordingApp app;
    QTemporaryDir home;
    ScopedHome scopedHome(home.path());
    ScopedFakeMedia media;
    media.camera.photo = QImage(4, 4, QImage::Format_ARGB32);
    media.camera.photo.fill(Qt::blue);
    CDocumentDialogs dialogs{[] { return nullptr; }};
    QImage picture;
    {
        NextModalDialog<CCameraCaptureDlg> cancel([](CCameraCaptureDlg& dialog) { dialog.reject(); });
        EXPECT_FALSE(dialogs.CaptureWebcamImage(nullptr, 71, picture));
    }
    EXPECT_TRUE(picture.isNull());
    NextModalDialog<CCameraCaptureDlg> photo([](CCameraCaptureDlg& dialog) {
        EXPECT_FALSE(dialog.findChild<QWidget*>(QStringLiteral("1004"))->isVisible());
        dialog.findChild<QPushButton*>(QStringLiteral("1006"))->click();
    });
    EXPECT_TRUE(dialogs.CaptureWebcamImage(nullptr, 71, picture));
    EXPECT_EQ(picture.pixel(1, 1), QColor(Qt::blue).rgb());
    EXPECT_EQ(media.camera.photoPaths.size(), 1u);
}

TEST(DocumentDialogsTest, TheVideoPlayerOpensOnTheFilmAndGivesTheFrameCaptured)
{
    RecordingApp app;
    QTemporaryDir folder;
    app.programFolder = folder.path();
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("imagenes")));
    ScopedFakeMedia media;
    media.film.frame = QImage(5, 3, QImage::Format_ARGB32);
    media.film.frame.fill(Qt::green);
    QString videoFile = folder.filePath(QStringLiteral("clip.avi"));
    QFile(videoFile).open(QIODevice::WriteOnly);
    CDocumentDialogs dialogs{[] { return nullptr; }};
    QImage frame;
    {
        NextModalDialog<CDirectShowPlayer> cancel([](CDirectShowPlayer& player) { player.reject(); });
        EXPECT_FALSE(dialogs.CaptureVideoFrame(nullptr, videoFile, frame));
    }
    EXPECT_TRUE(frame.isNull());
    NextModalDialog<CDirectShowPlayer> capture(
        [](CDirectShowPlayer& player) { player.findChild<QPushButton*>(QStringLiteral("1545"))->click(); });
    EXPECT_TRUE(dialogs.CaptureVideoFrame(nullptr, videoFile, frame));
    EXPECT_EQ(media.film.opened, videoFile);
    EXPECT_EQ(videoFile, folder.filePath(QStringLiteral("clip.avi")));
    ASSERT_EQ(frame.size(), QSize(5, 3));
    EXPECT_EQ(frame.pixel(4, 2), QColor(Qt::green).rgb());
}

namespace {
// Closes the next modal dialog of the type as soon as it runs: accepted or rejected.
template <typename Dialog>
NextModalDialog<Dialog> DocumentDialogsCloseNext(bool accept)
{
    return NextModalDialog<Dialog>([accept](Dialog& dialog) { accept ? dialog.accept() : dialog.reject(); });
}
} // namespace

TEST(DocumentDialogsTest, ThePrintDialogAnswersItsButtonsAndThePreviewDrawsItsPages)
{
    RecordingApp app;
    QWidget mainWindow;
    CDocumentDialogs dialogs{[&] { return &mainWindow; }};
    QTemporaryDir folder;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("dialog.pdf")));

    {
        const auto cancel = DocumentDialogsCloseNext<QPrintDialog>(false);
        EXPECT_FALSE(dialogs.ChoosePrinter(nullptr, printer));
    }
    {
        const auto print = DocumentDialogsCloseNext<QPrintDialog>(true);
        EXPECT_TRUE(dialogs.ChoosePrinter(nullptr, printer));
    }

    int paints = 0;
    QPrinter* painted = nullptr;
    const auto closePreview = DocumentDialogsCloseNext<QPrintPreviewDialog>(false);
    EXPECT_TRUE(dialogs.ShowPrintPreview(nullptr, printer, [&](QPrinter* pages) {
        ++paints;
        painted = pages;
        QPainter painter(pages);
        painter.fillRect(QRect(0, 0, 100, 100), Qt::red);
    }));
    EXPECT_GE(paints, 1);
    EXPECT_NE(painted, nullptr);
}
