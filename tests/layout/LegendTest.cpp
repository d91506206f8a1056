#include "layout/CLayoutLegend.h"
#include "layout/drawing/LabelStrip.h"

#include "LayoutArchiveTestSupport.h"
#include "LayoutCanvas.h"
#include "LayoutDrawingSupport.h"
#include "LayoutGeometrySupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace LayoutMatrixSpace;
using LayoutArchiveTest::layoutFixture;
using LayoutArchiveTest::readElement;
using LayoutArchiveTest::storedElement;

namespace {

constexpr QRgb CanvasGrey = qRgb(128, 128, 128);

// Counts the elements the legend destroys.
class CountedElement : public CLayoutTypedElement
{
public:
    explicit CountedElement(int& destroyed) : m_destroyed(destroyed) {}
    ~CountedElement() override { ++m_destroyed; }

private:
    int& m_destroyed;
};

// A picture red in its upper half and blue in its lower half, to see it upright.
QImage twoColourPicture()
{
    QImage picture = filledPicture(20, 20, CanvasColour::Blue);
    QPainter(&picture).fillRect(0, 0, 20, 10, CanvasColour::Red);
    return picture;
}

CLayoutTypedElement* elementWithPicture()
{
    auto* element = new CLayoutTypedElement;
    element->SetGenericBitmap(twoColourPicture(), QImage());
    return element;
}

void addItems(CLayoutLegend& legend, int count)
{
    for (int i = 0; i < count; ++i)
        legend.AddItem(elementWithPicture(), QStringLiteral("Item %1").arg(i));
}

// The character height in layout units of the legend's font; 0 without a font.
int characterHeight(const CLayoutLegend& legend)
{
    return legend.GetFont() ? LayoutFontHeight(*legend.GetFont()) : 0;
}

// The legend drawn over a grey canvas, so that its white box shows.
LayoutCanvas drawn(CLayoutLegend& legend, int width = 300, int height = 260)
{
    LayoutCanvas canvas(width, height);
    canvas.paint([&](QPainter& painter) {
        painter.fillRect(QRect(0, 0, width, height), CanvasGrey);
        legend.Draw(&painter);
    });
    return canvas;
}

// Ink: neither the box's white nor the canvas grey.
bool inkPixel(QRgb pixel)
{
    return pixel != CanvasColour::White && pixel != CanvasGrey;
}

TEST(Legend, RowsShareTheBoxHeightAndTheFontFitsARow)
{
    const struct
    {
        int boxHeight;
        int items;
        int rowHeight;
        int fontHeight; // 0: no font
    } cases[] = {
        {200, 3, 50, 40},
        {200, 0, 200, 190}, // the header alone takes the whole box
        {10, 0, 10, 0},     // nothing is left between the margins
        {8, 0, 8, 2},       // less than the margins: the height's size
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.boxHeight << " high, " << c.items << " items");
        CLayoutLegend legend;
        legend.SetRect(QRect(100, 200, 200, c.boxHeight));
        addItems(legend, c.items);
        EXPECT_EQ(legend.GetItemCount(), c.items);
        EXPECT_EQ(legend.GetItemRect(), QRect(0, 0, 190, c.rowHeight));
        EXPECT_EQ(characterHeight(legend), c.fontHeight);
        if (legend.GetFont()) {
            EXPECT_EQ(legend.GetFont()->family(), QStringLiteral("Arial"));
            EXPECT_EQ(legend.GetFont()->weight(), QFont::Bold);
        }
    }
}

TEST(Legend, NullItemChangesNothingAndTheLegendOwnsItsElements)
{
    int destroyed = 0;
    CLayoutLegend legend;
    legend.SetRect(QRect(0, 0, 200, 200));
    legend.AddItem(new CountedElement(destroyed), QStringLiteral("A"));
    legend.AddItem(nullptr, QStringLiteral("nothing"));
    EXPECT_EQ(legend.GetItemCount(), 1);
    EXPECT_EQ(legend.GetItemRect(), QRect(0, 0, 190, 100));
    EXPECT_EQ(characterHeight(legend), 90);

    legend.SetHeaderTxt(QStringLiteral("ELEMENTS LEGEND"));
    legend.Clear();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(legend.GetItemCount(), 0);
    EXPECT_TRUE(legend.GetHeaderTxt().isEmpty());

    {
        CLayoutLegend owner;
        owner.AddItem(new CountedElement(destroyed), QStringLiteral("B"));
    }
    EXPECT_EQ(destroyed, 2);
}

// A box (20, 20)-(220, 220) with three items: rows 50 high from the upper edge less the
// margin, 215, downwards; item k's picture is 46 square from 2 below its row's upper edge.
TEST(LegendDrawing, WhiteBoxBlackFrameAndUprightPictures)
{
    CLayoutLegend legend;
    legend.SetRect(QRect(20, 20, 200, 200));
    addItems(legend, 3);
    const LayoutCanvas canvas = drawn(legend);

    for (const QPoint& frame : {QPoint(20, 100), QPoint(219, 100), QPoint(100, 20), QPoint(100, 219)})
        EXPECT_EQ(canvas.at(frame.x(), frame.y()), CanvasColour::Black) << frame.x() << ", " << frame.y();
    for (const QPoint& outside : {QPoint(19, 100), QPoint(220, 100), QPoint(100, 220)})
        EXPECT_EQ(canvas.at(outside.x(), outside.y()), CanvasGrey) << outside.x() << ", " << outside.y();
    EXPECT_EQ(canvas.at(21, 100), CanvasColour::White);
    const QRect headerRow = edges(25, 166, 215, 214);
    EXPECT_EQ(canvas.count(headerRow, CanvasColour::Red) + canvas.count(headerRow, CanvasColour::Blue), 0) << "header: no picture";

    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const int pictureUpper = 215 - (k + 1) * 50 - 2;
        EXPECT_EQ(canvas.at(48, pictureUpper - 5), CanvasColour::Red) << "the upper half";
        EXPECT_EQ(canvas.at(48, pictureUpper - 40), CanvasColour::Blue) << "the lower half";
        EXPECT_EQ(canvas.at(73, pictureUpper - 20), CanvasColour::White) << "right of the picture";
    }
    // The last row reaches below the box: its picture is cut inside the frame.
    EXPECT_EQ(canvas.at(48, 21), CanvasColour::Blue);
    EXPECT_EQ(canvas.at(48, 20), CanvasColour::Black);
    EXPECT_EQ(canvas.at(48, 19), CanvasGrey);
}

TEST(LegendDrawing, PictureOnlyWhenItIsNarrowerThanTheBoxLessTheMargin)
{
    // Rows 50 high: the picture side is 50 - 2 * (5 / 2) = 46.
    const struct
    {
        int boxWidth;
        bool picture;
    } cases[] = {{52, true}, {51, false}, {40, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boxWidth);
        CLayoutLegend legend;
        legend.SetRect(QRect(20, 20, c.boxWidth, 200));
        addItems(legend, 3);
        const LayoutCanvas canvas = drawn(legend);
        EXPECT_EQ(canvas.count(edges(21, 118, 20 + c.boxWidth - 1, 163), CanvasColour::Red) > 0, c.picture);
    }
}

// Text hangs from its row's upper edge, upright: a "T" has its bar above its stem.
TEST(LegendDrawing, TextIsUprightSmoothAndInItsRow)
{
    CLayoutLegend legend;
    legend.SetRect(QRect(20, 20, 200, 200));
    legend.SetHeaderTxt(QStringLiteral("T"));
    for (int i = 0; i < 3; ++i)
        legend.AddItem(elementWithPicture(), QStringLiteral("T"));
    const LayoutCanvas canvas = drawn(legend);

    // Ink rows of the header row, from its upper edge down.
    std::vector<int> inkRows;
    for (int y = 214; y >= 165; --y)
        if (countDrawn(canvas, QRect(25, y, 190, 1), inkPixel) > 0)
            inkRows.push_back(y);
    ASSERT_GT(inkRows.size(), 4u);
    const auto widthAt = [&](int y) { return countDrawn(canvas, QRect(25, y, 190, 1), inkPixel); };
    const int bar = inkRows[1], stem = inkRows[inkRows.size() - 2];
    EXPECT_GT(widthAt(bar), 2 * widthAt(stem)) << "bar at " << bar << ", stem at " << stem;
    EXPECT_GT(inkRows.front(), 200) << "the text starts at the row's upper edge";
    EXPECT_GT(countDrawn(canvas, edges(25, 165, 215, 215),
                         [](QRgb pixel) { return inkPixel(pixel) && pixel != CanvasColour::Black; }),
              0)
        << "smoothed edges";

    // Item text starts one row height right of the row's left edge, past the picture, and
    // hangs from the margin below the row's upper edge: it tops out 50 + 5 below the header.
    int itemTop = 164;
    while (itemTop > 115 && countDrawn(canvas, QRect(75, itemTop, 140, 1), inkPixel) == 0)
        --itemTop;
    EXPECT_EQ(inkRows.front() - itemTop, 55);
    EXPECT_EQ(canvas.count(edges(71, 115, 75, 160), CanvasColour::Black), 0);
}

TEST(LegendDrawing, TextIsCutAtItsRowAndThePainterComesBackAsItWas)
{
    CLayoutLegend legend;
    legend.SetRect(QRect(20, 20, 200, 200));
    legend.SetHeaderTxt(QString(40, QLatin1Char('W')));
    LayoutCanvas canvas(300, 260);
    const QRect clip(0, 0, 250, 240);
    canvas.paint([&](QPainter& painter) {
        painter.fillRect(QRect(0, 0, 300, 260), CanvasGrey);
        painter.setClipRect(clip);
        const QPen pen(Qt::green);
        painter.setPen(pen);
        const QTransform transform = painter.transform();
        legend.Draw(&painter);
        EXPECT_EQ(painter.pen(), pen);
        EXPECT_EQ(painter.transform(), transform);
        EXPECT_EQ(painter.clipBoundingRect(), QRectF(clip));
    });
    EXPECT_GT(countDrawn(canvas, edges(25, 20, 215, 219), inkPixel), 0);
    EXPECT_EQ(countDrawn(canvas, edges(215, 21, 219, 219), inkPixel), 0) << "right of the row";
}

TEST(LegendArchive, StoredAsTheDocumentWritesIt)
{
    CLayoutLegend withFont;
    withFont.SetRect(edges(100, 200, 300, 400));
    addItems(withFont, 3);
    withFont.SetHeaderTxt(QStringLiteral("ELEMENTS LEGEND"));
    EXPECT_EQ(storedElement(withFont), layoutFixture(QStringLiteral("legend-font.hex")));

    CLayoutLegend withoutFont;
    withoutFont.SetRect(edges(100, 200, 300, 210));
    withoutFont.SetHeaderTxt(QStringLiteral("Key"));
    ASSERT_EQ(withoutFont.GetFont(), nullptr);
    const QByteArray bytes = layoutFixture(QStringLiteral("legend-no-font.hex"));
    EXPECT_EQ(storedElement(withoutFont), bytes);
    const auto read = readElement<CLayoutLegend>(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetFont(), nullptr);
    EXPECT_EQ(storedElement(*read), bytes);
}

// The legend was written with three items and their font; read back it has no items, so
// one row takes the whole box and the font is made for that row.
TEST(LegendArchive, ReadingDropsTheItemsAndDerivesTheFontFromTheRows)
{
    const QByteArray bytes = layoutFixture(QStringLiteral("legend-font.hex"));
    const auto read = readElement<CLayoutLegend>(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read->GetRect(), edges(100, 200, 300, 400));
    EXPECT_EQ(read->GetHeaderTxt(), QStringLiteral("ELEMENTS LEGEND"));
    EXPECT_EQ(read->GetMargin(), 5);
    EXPECT_EQ(read->GetLayoutFlag(), 1);
    EXPECT_EQ(read->GetItemCount(), 0);
    EXPECT_EQ(read->GetItemRect(), QRect(0, 0, 190, 200));
    EXPECT_EQ(characterHeight(*read), 190);

    // Read into a legend that has items: they go, as the document adds them again.
    int destroyed = 0;
    CLayoutLegend legend;
    legend.AddItem(new CountedElement(destroyed), QStringLiteral("A"));
    const qsizetype legendClassRecord = 19;
    loadBytes(bytes.mid(legendClassRecord), [&](CArchive& ar) {
        legend.Serialize(ar);
        return 0;
    });
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(legend.GetItemCount(), 0);
    EXPECT_EQ(characterHeight(legend), 190);
}

TEST(LegendArchive, ShortRecordsFailWithTheArchiveError)
{
    LayoutArchiveTest::expectEveryTruncatedCopyFails(
        {QStringLiteral("legend-font.hex"), QStringLiteral("legend-no-font.hex")});
}

} // namespace
