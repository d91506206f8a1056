#include "RecordingApp.h"
#include "TraceRecorder.h"
#include "NextModalDialog.h"
#include "app/CDocumentDialogs.h"
#include "media/dialogs/CImgGoogleSearchDlg.h"

#include <QApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

TEST(DocumentDialogsTest, EachMissingDialogAnswersCancelWithATraceLineNamingIt)
{
    RecordingApp app;
    CDocumentDialogs dialogs{[] { return nullptr; }};
    QString videoFile = QStringLiteral("clip.avi");
    QImage picture;
    const std::vector<std::pair<QString, std::function<bool()>>> dialogCalls = {
        {"video capture", [&] { return dialogs.CaptureVideoFrame(nullptr, videoFile, picture); }},
        {"webcam capture", [&] { return dialogs.CaptureWebcamImage(nullptr, 71, picture); }},
    };
    for (const auto& [name, call] : dialogCalls) {
        TraceRecorder traces;
        EXPECT_FALSE(call()) << name.toStdString();
        ASSERT_EQ(TraceRecorder::lines().size(), 1) << name.toStdString();
        EXPECT_EQ(TraceRecorder::lines()[0], QStringLiteral("\nDialog %1 is not available: answered Cancel").arg(name));
    }
    // Cancel leaves everything the caller handed in as it was.
    EXPECT_EQ(videoFile, QStringLiteral("clip.avi"));
    EXPECT_TRUE(picture.isNull());
}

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

namespace {
// Closes the next modal dialog of the type as soon as it runs: accepted or rejected.
template <typename Dialog>
void DocumentDialogsCloseNext(bool accept)
{
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, accept] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        accept ? dialog->accept() : dialog->reject();
        timer->deleteLater();
    });
    timer->start(10);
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

    DocumentDialogsCloseNext<QPrintDialog>(false);
    EXPECT_FALSE(dialogs.ChoosePrinter(nullptr, printer));
    DocumentDialogsCloseNext<QPrintDialog>(true);
    EXPECT_TRUE(dialogs.ChoosePrinter(nullptr, printer));

    int paints = 0;
    QPrinter* painted = nullptr;
    DocumentDialogsCloseNext<QPrintPreviewDialog>(false);
    EXPECT_TRUE(dialogs.ShowPrintPreview(nullptr, printer, [&](QPrinter* pages) {
        ++paints;
        painted = pages;
        QPainter painter(pages);
        painter.fillRect(QRect(0, 0, 100, 100), Qt::red);
    }));
    EXPECT_GE(paints, 1);
    EXPECT_NE(painted, nullptr);
}
