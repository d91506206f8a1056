#include "PrintingTestSupport.h"
#include "app/CViewPrinter.h"
#include "platform/MessageBoxStyles.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A window whose left half is red and right half blue.
class PrinterTestHalves : public QWidget
{
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(0, 0, width() / 2, height(), Qt::red);
        painter.fillRect(width() / 2, 0, width() - width() / 2, height(), Qt::blue);
    }
};

class ViewPrinterTest : public ::testing::Test
{
protected:
    ViewPrinterTest()
    {
        halves.resize(200, 100);
        dialogs.pdfPath = pdfPath;
    }

    bool printed() const { return QFileInfo::exists(pdfPath); }

    RecordingApp app;
    PrinterTestHalves halves;
    QWidget* source = &halves;
    CViewPrinter printer{[this] { return source; }};
    ScriptedPrintDialogs dialogs;
    QTemporaryDir folder;
    const QString pdfPath = folder.filePath(QStringLiteral("view.pdf"));
    QWidget parent;
};

} // namespace

TEST_F(ViewPrinterTest, TheViewFillsThePageAtItsOwnAspectAtTheTopCentredAcross)
{
    struct Sample
    {
        QPoint at;
        QColor colour;
    };
    struct Case
    {
        QSize image;
        QRect page;
        std::vector<Sample> samples;
    };
    const QColor white(Qt::white), red(Qt::red), blue(Qt::blue);
    const Case cases[] = {
        // A tall page: twice the size, what is left stays blank below.
        {{400, 400}, {0, 0, 400, 400}, {{{100, 100}, red}, {{300, 190}, blue}, {{200, 210}, white}, {{10, 390}, white}}},
        // A wide page: the height rules, the picture is centred across.
        {{400, 100}, {0, 0, 400, 100}, {{{50, 50}, white}, {{150, 50}, red}, {{250, 50}, blue}, {{350, 50}, white}}},
        // A page that is only part of the device, smaller than the window.
        {{300, 200}, {50, 20, 100, 100}, {{{40, 40}, white}, {{70, 30}, red}, {{130, 60}, blue}, {{100, 90}, white}}},
    };
    for (const Case& test : cases) {
        QImage image(test.image, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        EXPECT_TRUE(printer.PaintPage(painter, test.page));
        painter.end();
        for (const Sample& sample : test.samples)
            EXPECT_EQ(image.pixelColor(sample.at), sample.colour)
                << test.page.x() << "," << test.page.y() << " " << test.page.width() << "x" << test.page.height()
                << " at " << sample.at.x() << "," << sample.at.y();
    }
}

TEST_F(ViewPrinterTest, NothingIsDrawnWithoutAWindowOrForAnEmptyOne)
{
    QImage image(50, 50, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    halves.resize(0, 100);
    EXPECT_FALSE(printer.PaintPage(painter, image.rect()));
    source = nullptr;
    EXPECT_FALSE(printer.PaintPage(painter, image.rect()));
    painter.end();
    EXPECT_EQ(image.pixelColor(25, 25), QColor(Qt::white));
}

TEST_F(ViewPrinterTest, TheDialogsPrinterGetsOnePageHoldingTheView)
{
    EXPECT_TRUE(printer.Print(&parent, &dialogs));
    EXPECT_EQ(dialogs.printDialogs, 1);
    EXPECT_EQ(dialogs.parent, &parent);
    ASSERT_TRUE(printed());
    EXPECT_EQ(PdfPageCount(pdfPath), 1);
    EXPECT_TRUE(app.boxes.empty());

    // A page with nothing on it is smaller than one with the view.
    const QString blankPath = folder.filePath(QStringLiteral("blank.pdf"));
    QPrinter blank(QPrinter::HighResolution);
    PrintToPdfFile(blank, blankPath);
    QPainter(&blank).end();
    EXPECT_GT(QFileInfo(pdfPath).size(), QFileInfo(blankPath).size() + 200);
}

TEST_F(ViewPrinterTest, CancelOrNoDialogsPrintsNothing)
{
    dialogs.acceptPrint = false;
    EXPECT_FALSE(printer.Print(&parent, &dialogs));
    EXPECT_EQ(dialogs.printDialogs, 1);
    EXPECT_FALSE(printer.Print(&parent, nullptr));
    source = nullptr;
    dialogs.acceptPrint = true;
    EXPECT_FALSE(printer.Print(&parent, &dialogs));
    EXPECT_EQ(dialogs.printDialogs, 1) << "no dialog without a window to print";
    EXPECT_FALSE(printed());
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(ViewPrinterTest, DirectPrintingNeedsADefaultPrinter)
{
    printer.SetDefaultPrinter([](QPrinter&) { return false; });
    EXPECT_FALSE(printer.PrintDirect());
    EXPECT_FALSE(printed());
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt, QStringLiteral("No default printer is set up: nothing was printed."));
    EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION));

    printer.SetDefaultPrinter([this](QPrinter& chosen) {
        PrintToPdfFile(chosen, pdfPath);
        return true;
    });
    EXPECT_TRUE(printer.PrintDirect());
    EXPECT_EQ(dialogs.printDialogs, 0);
    EXPECT_EQ(PdfPageCount(pdfPath), 1);
    EXPECT_EQ(app.boxes.size(), 1u);
}

TEST_F(ViewPrinterTest, APrinterThatCannotStartIsReportedNotTakenForAPrint)
{
    dialogs.pdfPath = folder.filePath(QStringLiteral("missing/view.pdf"));
    EXPECT_FALSE(printer.Print(&parent, &dialogs));
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt, QStringLiteral("The printer could not print the view."));
    EXPECT_FALSE(QFileInfo::exists(dialogs.pdfPath));
}

TEST_F(ViewPrinterTest, ThePreviewDrawsTheSamePage)
{
    EXPECT_TRUE(printer.PrintPreview(&parent, &dialogs));
    EXPECT_EQ(dialogs.previews, 1);
    EXPECT_EQ(dialogs.parent, &parent);
    EXPECT_EQ(PdfPageCount(pdfPath), 1);
    EXPECT_FALSE(printer.PrintPreview(&parent, nullptr));
    source = nullptr;
    EXPECT_FALSE(printer.PrintPreview(&parent, &dialogs));
    EXPECT_EQ(dialogs.previews, 1);
}
