#include "PrintingTestSupport.h"
#include "app/CViewPrinter.h"
#include "riskui/CAnalisysView.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using RiskAssessmentUI::CAnalisysView;

namespace {

// The share of pixels two pictures of one size have alike; 0 for pictures of different sizes.
double AnalysisPrintSameShare(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return 0;
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    qint64 same = 0;
    for (int y = 0; y < left.height(); ++y)
        for (int x = 0; x < left.width(); ++x)
            same += left.pixel(x, y) == right.pixel(x, y);
    return double(same) / (qint64(left.width()) * left.height());
}

class AnalisysViewPrinting : public ::testing::Test
{
protected:
    AnalisysViewPrinting()
    {
        document.SetFrame(&frame);
        document.SetDialogs(&dialogs);
        document.DeleteContents();
        document.SetAssessmentType(1);
        dialogs.pdfPath = pdfPath;
        view.SetDocument(&document);
        view.resize(640, 480);
        view.show();
        QApplication::sendPostedEvents();
    }
    ~AnalisysViewPrinting() override
    {
        view.SetDocument(nullptr);
        document.SetDialogs(nullptr);
        document.SetFrame(nullptr);
    }

    // The page every print and preview draws, on a device the size of the active tab.
    QImage printedPage() const
    {
        QImage page(view.GetTabs()->currentWidget()->size(), QImage::Format_RGB32);
        page.fill(Qt::magenta);
        QPainter painter(&page);
        EXPECT_TRUE(view.GetPrinter().PaintPage(painter, page.rect()));
        return page;
    }

    RecordingApp app;
    DocumentTestHost::RecordingFrame frame;
    ScriptedPrintDialogs dialogs;
    CMovrekDoc document;
    CAnalisysView view;
    QTemporaryDir folder;
    const QString pdfPath = folder.filePath(QStringLiteral("analysis.pdf"));
};

} // namespace

TEST_F(AnalisysViewPrinting, ThePageIsTheActiveTabsViewAsItShows)
{
    QWidget* byTasks = view.GetTasksTabView();
    ASSERT_EQ(view.GetTabs()->currentWidget(), byTasks);
    const QImage tasksPage = printedPage();
    EXPECT_GT(AnalysisPrintSameShare(tasksPage, byTasks->grab().toImage()), 0.99);

    view.ShowTabsForAssessmentType(0, true);
    QApplication::sendPostedEvents();
    QWidget* byHazards = view.GetHazardsTabView();
    ASSERT_EQ(view.GetTabs()->currentWidget(), byHazards);
    const QImage hazardsPage = printedPage();
    EXPECT_GT(AnalysisPrintSameShare(hazardsPage, byHazards->grab().toImage()), 0.99);
    EXPECT_LT(AnalysisPrintSameShare(hazardsPage, tasksPage), 0.99);
}

TEST_F(AnalisysViewPrinting, ThePrintingCommandsPrintThroughTheirDialogs)
{
    struct Case
    {
        int command;
        bool handled;
        int printDialogs;
        int previews;
        size_t boxes;
        bool printed;
    };
    const Case cases[] = {
        // command -> handled, print dialogs, previews, message boxes, a page printed
        {CAnalisysView::cmdFilePrint, true, 1, 0, 0, true},
        {CAnalisysView::cmdFilePrintPreview, true, 0, 1, 0, true},
        // The test's system has no default printer.
        {CAnalisysView::cmdFilePrintDirect, true, 0, 0, 1, false},
        {57606, false, 0, 0, 0, false},
    };
    view.GetPrinter().SetDefaultPrinter([](QPrinter&) { return false; });
    for (const Case& test : cases) {
        SCOPED_TRACE(test.command);
        QFile::remove(pdfPath);
        dialogs.printDialogs = dialogs.previews = 0;
        app.boxes.clear();
        EXPECT_EQ(view.OnCommand(test.command), test.handled);
        EXPECT_EQ(dialogs.printDialogs, test.printDialogs);
        EXPECT_EQ(dialogs.previews, test.previews);
        EXPECT_EQ(app.boxes.size(), test.boxes);
        EXPECT_EQ(QFileInfo::exists(pdfPath), test.printed);
        if (test.printed) {
            EXPECT_EQ(PdfPageCount(pdfPath), 1);
            EXPECT_EQ(dialogs.parent, &view);
        }
    }
}

TEST_F(AnalisysViewPrinting, CancelInThePrintDialogPrintsNothing)
{
    dialogs.acceptPrint = false;
    EXPECT_TRUE(view.OnCommand(CAnalisysView::cmdFilePrint));
    EXPECT_EQ(dialogs.printDialogs, 1);
    EXPECT_FALSE(QFileInfo::exists(pdfPath));
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(AnalisysViewPrinting, DirectPrintingGoesToTheDefaultPrinterWithoutADialog)
{
    view.GetPrinter().SetDefaultPrinter([this](QPrinter& printer) {
        PrintToPdfFile(printer, pdfPath);
        return true;
    });
    EXPECT_TRUE(view.OnCommand(CAnalisysView::cmdFilePrintDirect));
    EXPECT_EQ(dialogs.printDialogs, 0);
    EXPECT_EQ(PdfPageCount(pdfPath), 1);
    EXPECT_TRUE(app.boxes.empty());
}
