#include "LayoutBaseScene.h"
#include "ShownLayoutView.h"

#include "DocumentLayoutBuilder.h"
#include "tests/document/DocumentTestHost.h"
#include "tests/support/PrintingTestSupport.h"
#include "tests/support/ScopedDefaultLocale.h"

#include "layout/CLayoutContainer.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layoutui/CLayoutViewBasic.h"
#include "platform/ColorRef.h"
#include "riskdata/CRiskZone.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using LayoutMatrixUI::CLayoutBase;
using LayoutMatrixUI::CLayoutViewBasic;
using RisksAssessmentSpace::CRiskZone;

namespace {

// The program's layout view, counting how often it paints the page.
class PaintCountingView : public CLayoutViewBasic
{
public:
    int pagePaints = 0;

protected:
    void OnDraw(QPainter* dc) override
    {
        ++pagePaints;
        CLayoutViewBasic::OnDraw(dc);
    }
};

// A shown layout view of a document without background: a page of 1900 x 2970 units, two
// access points drawn in red with thick pens, the document's option to grey them on.
struct PageScene
{
    PageScene()
    {
        document.SetDialogs(&dialogs);
        document.LayoutEnableDrawAPGrayScale(1);
        ShowWholeLayoutPage(view, document, QSize(600, 700));
    }

    CRiskZone& accessPoint(int id, const QRect& rect)
    {
        const QPoint corners[] = {rect.topLeft(), QPoint(rect.right() + 1, rect.top()),
                                  QPoint(rect.right() + 1, rect.bottom() + 1), QPoint(rect.left(), rect.bottom() + 1)};
        auto owned = std::make_unique<CRiskZone>(corners, 4);
        CRiskZone* zone = owned.get();
        zone->SetID(id);
        zone->DefinePen(40, RGBValue(255, 0, 0), 0);
        zone->CopyDesignPointsToLayoutPoints();
        document.GetAccessPointsArray().Add(std::move(owned));
        return *zone;
    }
    QColor pixelAt(const QImage& picture, const QPoint& docPoint) const
    {
        return picture.pixelColor(view.DocToClient(docPoint));
    }
    // Paints what is pending, as the event loop would.
    void paintPending() { QApplication::processEvents(); }

    DocumentTestHost::DocumentApp app;
    ScriptedPrintDialogs dialogs;
    CMovrekDoc document;
    DocumentLayoutBuilder layout{document};
    PaintCountingView view;
};

bool isGrey(const QColor& colour)
{
    return std::abs(colour.red() - colour.green()) < 12 && std::abs(colour.green() - colour.blue()) < 12;
}

int redPixels(const QImage& picture, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor colour = picture.pixelColor(x, y);
            count += colour.red() > 200 && colour.green() < 80 && colour.blue() < 80;
        }
    return count;
}

} // namespace

TEST(LayoutBaseDrawing, ThePageIsDrawnWhiteOnTheDeskWithTheSelectedAccessPointInItsColours)
{
    PageScene s;
    CRiskZone& chosen = s.accessPoint(1, QRect(200, 200, 600, 600));
    s.accessPoint(2, QRect(1000, 1500, 600, 600));
    s.view.ChangeSelAccessPoint(&chosen);
    const QImage grey = s.view.viewport()->grab().toImage();

    EXPECT_EQ(s.view.GetTotalSize(), QSize(1900, 2970));
    EXPECT_EQ(s.pixelAt(grey, QPoint(950, 1000)), QColor(Qt::white));
    const QPoint beside = s.view.DocToClient(QPoint(-60, 1485));
    ASSERT_GE(beside.x(), 0);
    EXPECT_EQ(grey.pixel(beside), QApplication::palette().color(QPalette::Dark).rgb());

    s.document.LayoutEnableDrawAPGrayScale(0);
    const QImage coloured = s.view.viewport()->grab().toImage();
    const QRect selectedArea = s.view.DocToClient(QRect(150, 150, 700, 700)).normalized();
    const QRect otherArea = s.view.DocToClient(QRect(950, 1450, 700, 700)).normalized();
    EXPECT_EQ(grey.copy(selectedArea), coloured.copy(selectedArea)) << "the selected one keeps its colours";
    EXPECT_GT(redPixels(coloured, otherArea), 0);
    int colouredInGrey = 0, drawnInGrey = 0;
    for (int y = otherArea.top(); y <= otherArea.bottom(); ++y)
        for (int x = otherArea.left(); x <= otherArea.right(); ++x) {
            const QColor colour = grey.pixelColor(x, y);
            colouredInGrey += !isGrey(colour);
            drawnInGrey += colour != QColor(Qt::white);
        }
    EXPECT_EQ(colouredInGrey, 0);
    EXPECT_GT(drawnInGrey, 0);
}

TEST(LayoutBaseDrawing, AnElementIsDrawnAndItsSelectionHandlesWithIt)
{
    PageScene s;
    auto& input = s.layout.place<LayoutMatrixSpace::CLayoutInputElement>(1, FixtureTypes::Input);
    input.SetRect(QRect(400, 400, 600, 400));
    s.view.viewport()->update();
    s.paintPending();
    const QImage plain = s.view.viewport()->grab().toImage();
    static_cast<CLayoutBase&>(s.view).SelectElement(&input, 1);
    s.paintPending();
    const QImage selected = s.view.viewport()->grab().toImage();
    const QRect box = s.view.DocToClient(QRect(300, 300, 800, 600)).normalized();
    EXPECT_NE(plain.copy(box), selected.copy(box));
    s.view.EnableDisplayElements(0);
    s.view.viewport()->update();
    s.paintPending();
    const QImage hidden = s.view.viewport()->grab().toImage();
    EXPECT_EQ(s.pixelAt(hidden, QPoint(700, 600)), QColor(Qt::white));
}

TEST(LayoutBaseDrawing, TheLinkLineIsDrawnOverThePageWithoutPaintingThePageAgain)
{
    PageScene s;
    s.paintPending();
    ASSERT_GT(s.view.pagePaints, 0);
    const QPoint from(300, 300), to(1200, 1600);
    const QRect head = s.view.DocToClient(QRect(to - QPoint(30, 30), QSize(60, 60))).normalized();
    // A grab paints the whole window: the counts are taken before it.
    for (const int redExpected : {1, 0}) {
        const int paintsBefore = s.view.pagePaints;
        s.view.DrawLinkTool(from, to); // the second time it goes again
        s.paintPending();
        EXPECT_EQ(s.view.pagePaints, paintsBefore);
        EXPECT_EQ(redPixels(s.view.viewport()->grab().toImage(), head) > 0, redExpected == 1);
    }

    const int paintsBefore = s.view.pagePaints;
    LayoutMatrixSpace::CLayoutObject moved;
    moved.SetRect(QRect(100, 100, 50, 50));
    s.view.CLayoutBase::InvalidateElementRect(&moved);
    s.paintPending();
    EXPECT_EQ(s.view.pagePaints, paintsBefore + 1);
}

// The angle is a single-precision float and the corners are truncated towards zero.
TEST(LayoutBaseDrawing, TheArrowHeadIsTenUnitsLongAndWide)
{
    struct Case
    {
        QPoint from, to;
        std::array<QPoint, 3> head;
    };
    const Case cases[] = {
        {{0, 0}, {100, 0}, {QPoint(100, 0), QPoint(90, -5), QPoint(90, 4)}},
        {{0, 0}, {0, 100}, {QPoint(0, 100), QPoint(4, 90), QPoint(-5, 90)}},
        {{0, 0}, {100, 100}, {QPoint(100, 100), QPoint(96, 89), QPoint(89, 96)}},
        {{100, 0}, {0, 0}, {QPoint(0, 0), QPoint(10, 5), QPoint(10, -5)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to.x());
        EXPECT_EQ(CLayoutBase::LinkArrowHead(c.from, c.to), c.head);
    }
}

TEST(LayoutBaseDrawing, ThePrintScaleFitsTheWholePageOnTheSheet)
{
    struct Case
    {
        QSize page;
        QRect sheet;
        double scale;
    };
    const Case cases[] = {
        {{1900, 2970}, {0, 0, 3800, 5940}, 2.0},
        {{1900, 2970}, {0, 0, 4000, 5940}, 2.0},             // the height decides
        {{1900, 2970}, {0, 0, 5940, 3800}, 3800.0 / 2970.0}, // landscape sheet: the page stays whole
        {{2100, 2970}, {0, 0, 4725, 6818}, 4725.0 / 2100.0}, // no whole-number factor
        {{0, 0}, {0, 0, 4000, 6000}, 0.0},
        {{1900, 2970}, {0, 0, 0, 0}, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(CLayoutBase::PrintScale(c.page, c.sheet), c.scale);
}

TEST(LayoutBaseDrawing, PrintingAndItsPreviewMakeOnePage)
{
    PageScene s;
    s.accessPoint(1, QRect(200, 200, 600, 600));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    s.dialogs.pdfPath = folder.filePath(QStringLiteral("page.pdf"));
    s.view.OnViewCommand(CLayoutBase::PrintCommand);
    EXPECT_EQ(s.dialogs.printDialogs, 1);
    EXPECT_EQ(s.dialogs.parent, &s.view);
    EXPECT_EQ(PdfPageCount(s.dialogs.pdfPath), 1);

    QFile::remove(s.dialogs.pdfPath);
    s.view.OnViewCommand(CLayoutBase::PrintPreviewCommand);
    EXPECT_EQ(s.dialogs.previews, 1);
    EXPECT_EQ(PdfPageCount(s.dialogs.pdfPath), 1);

    QFile::remove(s.dialogs.pdfPath);
    s.dialogs.acceptPrint = false;
    s.view.OnFilePrint();
    EXPECT_FALSE(QFile::exists(s.dialogs.pdfPath));
}

TEST(LayoutBaseDrawing, CopyPutsThePageOnTheClipboardAsSvgAndPicture)
{
    PageScene s;
    QApplication::clipboard()->clear();
    s.view.OnViewCommand(CLayoutBase::CopyCommand);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    const QByteArray svg = data->data(QStringLiteral("image/svg+xml"));
    EXPECT_TRUE(svg.contains("<svg"));
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 1900 2970\""));
    ASSERT_TRUE(data->hasImage());
    const QImage picture = qvariant_cast<QImage>(data->imageData());
    EXPECT_NEAR(double(picture.width()) / picture.height(), 1900.0 / 2970.0, 0.01);
    // The export leaves the view's switches as they were before it.
    EXPECT_EQ(s.view.IsDoubleBufferEnabled(), 1);
    EXPECT_EQ(s.view.GetEnableDrawShadow(), 1);
}

TEST(LayoutBaseDrawing, ThePageTakesA4WhenItHasNoSizeYet)
{
    for (const QSize size : {QSize(0, 0), QSize(1900, 2970)}) {
        CLayoutViewBasic view;
        view.SetScrollSizes(QZoomView::MapLoMetric, size);
        view.OnInitialUpdate();
        EXPECT_EQ(view.GetTotalSize(), size.isEmpty() ? QSize(2100, 2970) : size);
    }
}

TEST(LayoutBaseDrawing, TheStatusBarShowsTheZoomAndTheCursorWithoutTheUsersLocale)
{
    const ScopedDefaultLocale german(QLocale(QLocale::German, QLocale::Germany));
    PageScene s;
    struct Case
    {
        float zoom;
        const char* text;
    };
    for (const Case c : {Case{0.5f, "50.00%"}, Case{1.0f, "100.00%"}, Case{1.4f, "140.00%"}}) {
        s.view.ZoomTo(c.zoom);
        EXPECT_EQ(s.view.ZoomIndicatorText(), QString::fromLatin1(c.text));
    }
    s.view.ZoomTo(1.0f);
    const QPoint at = s.view.DocToClient(QPoint(1234, 1500));
    const QStringList coords = s.view.CoordsIndicatorText(s.view.viewport()->mapToGlobal(at)).split(',');
    ASSERT_EQ(coords.size(), 2);
    EXPECT_NEAR(coords[0].toInt(), 1234, 2);
    EXPECT_NEAR(coords[1].toInt(), 1500, 2);
}

TEST(LayoutBaseDrawing, TheZoomToolsToggleBackToTheSelectTool)
{
    PageScene s;
    s.view.OnViewCommand(CLayoutBase::ZoomInCommand);
    EXPECT_EQ(s.view.GetTool(), CLayoutBase::ToolNone);
    EXPECT_EQ(s.view.GetZoomMode(), QZoomView::ModeZoomIn);
    s.view.OnViewCommand(CLayoutBase::ZoomInCommand);
    EXPECT_EQ(s.view.GetTool(), CLayoutBase::ToolSelect);
    s.view.OnViewCommand(CLayoutBase::PanCommand);
    EXPECT_EQ(s.view.GetTool(), CLayoutBase::ToolNone);
    EXPECT_EQ(s.view.GetZoomMode(), QZoomView::ModePan);
}

// Option 1 draws only the links of the selected element, or of the elements a selected
// container holds; option 0 every link; any other none.
TEST(LayoutBaseDrawing, TheLinkOptionChoosesTheLinksDrawn)
{
    LayoutBaseScene s;
    auto& container = s.place<LayoutMatrixSpace::CLayoutContainer>(9, FixtureTypes::Container, QRect(0, 0, 120, 120));
    auto& input = s.layout.place<LayoutMatrixSpace::CLayoutInputElement>(1, FixtureTypes::Input, &container);
    input.SetRect(QRect(0, 0, 100, 100));
    auto& output = s.place<LayoutMatrixSpace::CLayoutOutputElement>(2, FixtureTypes::Output, QRect(200, 0, 100, 100));
    auto& apart = s.place<LayoutMatrixSpace::CLayoutOutputElement>(3, FixtureTypes::Output, QRect(0, 500, 100, 100));
    s.layout.link(input, output); // on y = 50 from x 100 to 200

    struct Case
    {
        int option;
        LayoutMatrixSpace::CLayoutObject* selected;
        bool drawn;
    };
    const Case cases[] = {
        {1, nullptr, false}, {1, &input, true},   {1, &output, true}, {1, &apart, false},
        {1, &container, true}, {0, nullptr, true}, {2, &input, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        s.view.UnSelectAll();
        s.view.SelectElement(c.selected, 1);
        QImage canvas(400, 300, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        {
            QPainter painter(&canvas);
            s.view.DrawLinks(&painter, &s.document.GetLayoutLinkLst(), c.option);
        }
        int marked = 0;
        for (int x = 120; x < 180; ++x)
            for (int y = 40; y < 60; ++y)
                marked += canvas.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_EQ(marked > 0, c.drawn);
    }
}
