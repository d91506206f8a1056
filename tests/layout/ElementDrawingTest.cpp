#include "layout/CLayoutBridge.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/drawing/LayoutDrawing.h"
#include "platform/ColorRef.h"

#include "LayoutCanvas.h"
#include "LayoutDrawingSupport.h"
#include "LayoutGeometrySupport.h"

#include <gtest/gtest.h>

using namespace LayoutMatrixSpace;

// Named, so that its names do not meet those of the other tests built in the same unit.
namespace element_drawing_test {

const QRgb Green = qRgb(0, 200, 0);
const QRgb Cyan = qRgb(0, 255, 255);
const quint32 NavyLabel = RGBValue(0, 0, 128);

// DrawnRed in its upper half, cyan in its lower half and a white block in the middle, as seen.
QImage twoColourPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Cyan);
    for (int y = 0; y < height / 2; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, DrawnRed);
    for (int y = height / 2 - 3; y < height / 2 + 3; ++y)
        for (int x = width / 2 - 3; x < width / 2 + 3; ++x)
            image.setPixel(x, y, qRgb(255, 255, 255));
    return image;
}

// Exposes the label texts.
struct ProbeInput : CLayoutInputElement {
    using CLayoutElementWithLabel::LabelText;
};
struct ProbeLogic : CLayoutLogicBlock {
    using CLayoutLogicBlock::LogicLabelText;
};

// An element of id 42 with the label font, placed so that its picture is the picture box and
// its label strip the 13 units under it.
template <class Element>
void place(Element& element, const QFont& font, const QRect& picture, quint32 labelColour = YellowLabel)
{
    element.SetId(42);
    element.SetLabelFont(&font);
    element.SetLabelBkColor(labelColour);
    element.SetPictureRect(picture);
}

LayoutCanvas greenCanvas()
{
    LayoutCanvas canvas;
    canvas.paint([](QPainter& painter) { painter.fillRect(QRect(0, 0, 300, 200), Green); });
    return canvas;
}

TEST(ElementDrawing, UprightPictureSeeThroughWithItsLabel)
{
    const QFont font = testLabelFont();
    ProbeInput input;
    input.SetImage(twoColourPicture(40, 30));
    place(input, font, edges(50, 63, 90, 93));
    ASSERT_EQ(input.GetLabelSize(), QSize(40, 13));
    LayoutCanvas canvas = greenCanvas();
    canvas.paint([&](QPainter& painter) { input.Draw(&painter); });
    EXPECT_EQ(canvas.at(55, 90), DrawnRed) << "the picture's upper half on top";
    EXPECT_EQ(canvas.at(55, 66), Cyan);
    EXPECT_EQ(canvas.at(70, 78), Green) << "white is see-through";
    EXPECT_EQ(canvas.at(52, 52), qRgb(255, 255, 0)) << "the label strip under the picture";
    EXPECT_GT(countDrawn(canvas, edges(51, 51, 89, 62), darkPixel), 10) << "black text on the yellow label";
    EXPECT_EQ(countDark(canvas, wholeCanvas(canvas)) - countDark(canvas, edges(50, 50, 90, 93)), 0)
        << "nothing outside the element";
}

TEST(ElementDrawing, LabelTextByOption)
{
    ProbeInput input;
    input.SetId(42);
    input.SetUserCode("K1");
    QString tag;
    input.GetTagId(tag);
    ASSERT_FALSE(tag.isEmpty());
    for (const auto& [option, text] : {std::pair(0, tag), std::pair(1, QString("K1")), std::pair(2, tag)}) {
        input.SetLabelOpt(option);
        EXPECT_EQ(input.LabelText(), text) << option;
    }
    ProbeLogic logic;
    logic.SetId(7);
    logic.SetDescription("Two-hand");
    logic.SetUserCode("never shown");
    for (const auto& [option, text] :
         {std::pair(0, QString("7")), std::pair(1, QString("Two-hand")), std::pair(2, QString())}) {
        logic.SetLabelOpt(option);
        EXPECT_EQ(logic.LogicLabelText(), text) << option;
    }
}

// The strip as DrawLabelText draws that text on the element's label.
LayoutCanvas expectedStrip(const QRect& strip, const QString& text, const QFont& font, quint32 textColour,
                           quint32 labelColour)
{
    LayoutCanvas canvas = greenCanvas();
    canvas.paint([&](QPainter& painter) { DrawLabelText(&painter, strip, text, &font, textColour, labelColour, 1); });
    return canvas;
}

int differences(const LayoutCanvas& a, const LayoutCanvas& b, const QRect& box)
{
    int n = 0;
    for (int y = box.y(); y < BoxBottom(box); ++y)
        for (int x = box.x(); x < BoxRight(box); ++x)
            n += a.at(x, y) != b.at(x, y);
    return n;
}

TEST(ElementDrawing, LabelsShowTheirTexts)
{
    const QFont font = testLabelFont();
    const QRect strip = edges(50, 50, 130, 63);
    ProbeInput input;
    place(input, font, edges(50, 63, 130, 93));
    input.SetUserCode("K1");
    input.SetLabelOpt(1);
    CLayoutBridge bridge;
    place(bridge, font, edges(50, 63, 130, 93));
    bridge.SetLabelOpt(1);
    bridge.SetUserCode("B7");
    const auto drawn = [&](auto draw) {
        LayoutCanvas canvas = greenCanvas();
        canvas.paint(draw);
        return canvas;
    };
    const quint32 black = RGBValue(0, 0, 0);
    EXPECT_EQ(differences(drawn([&](QPainter& p) { input.DrawLabel(&p, black, 0); }),
                          expectedStrip(strip, "K1", font, black, YellowLabel), QRect(0, 0, 300, 200)),
              0);
    EXPECT_EQ(differences(drawn([&](QPainter& p) { bridge.DrawLabel(&p, black); }),
                          expectedStrip(strip, "0042", font, black, YellowLabel), QRect(0, 0, 300, 200)),
              0)
        << "a bridge's own label shows its id whatever the option";
    EXPECT_EQ(differences(drawn([&](QPainter& p) { bridge.DrawLabel(&p, black, 0); }),
                          expectedStrip(strip, "B7", font, black, YellowLabel), QRect(0, 0, 300, 200)),
              0);
    // Centred: the strip under a picture of 80 x 30 centred on the origin.
    EXPECT_EQ(differences(drawn([&](QPainter& p) {
                              p.translate(150, 100);
                              input.DrawLabel(&p, black, 1);
                          }),
                          expectedStrip(edges(110, 72, 190, 85), "K1", font, black, YellowLabel),
                          QRect(0, 0, 300, 200)),
              0);
    input.SetLabelFont(nullptr);
    EXPECT_EQ(drawn([&](QPainter& p) { input.DrawLabel(&p, black, 0); }).count(QRect(0, 0, 300, 200), Green), 300 * 200)
        << "no label font, no label";
}

TEST(ElementDrawing, LabelTextContrastsWithTheLabelColour)
{
    const QFont font = testLabelFont();
    ProbeInput input;
    input.SetImage(filledPicture(40, 30, DrawnRed));
    place(input, font, edges(50, 63, 90, 93), NavyLabel);
    const QRect inside = edges(51, 51, 89, 62);
    LayoutCanvas colour = greenCanvas(), grey = greenCanvas();
    colour.paint([&](QPainter& painter) { input.Draw(&painter); });
    grey.paint([&](QPainter& painter) { input.DrawGrayscale(&painter); });
    EXPECT_GT(countDrawn(colour, inside, lightPixel), 10) << "white text on navy";
    EXPECT_EQ(countDrawn(grey, inside, lightPixel), 0) << "the grey drawing writes black";
}

TEST(ElementDrawing, TurnedPictureCutAtItsRectangle)
{
    const QFont font = testLabelFont();
    ProbeInput square, wide;
    square.SetImage(twoColourPicture(40, 40));
    place(square, font, edges(50, 63, 90, 103));
    square.SetAngle(90);
    wide.SetImage(twoColourPicture(60, 20));
    place(wide, font, edges(150, 63, 210, 83));
    wide.SetAngle(90);
    LayoutCanvas canvas = greenCanvas();
    canvas.paint([&](QPainter& painter) {
        painter.setClipRect(QRect(0, 0, 280, 190));
        const QTransform transform = painter.transform();
        square.Draw(&painter);
        wide.Draw(&painter);
        EXPECT_EQ(painter.clipBoundingRect(), QRectF(0, 0, 280, 190)) << "the caller's clip stays";
        EXPECT_EQ(painter.transform(), transform);
    });
    // A quarter turn to the left: the picture's top comes to the left.
    EXPECT_EQ(canvas.at(55, 83), DrawnRed);
    EXPECT_EQ(canvas.at(85, 83), Cyan);
    // Turned upright, the wide picture covers only the middle of its rectangle, cut at it.
    EXPECT_EQ(canvas.at(155, 73), Green);
    EXPECT_EQ(canvas.at(205, 73), Green);
    EXPECT_EQ(canvas.at(172, 73), DrawnRed);
    EXPECT_EQ(canvas.at(188, 73), Cyan);
    EXPECT_EQ(canvas.at(180, 86), Green) << "nothing above the rectangle";
    EXPECT_EQ(canvas.at(152, 52), qRgb(255, 255, 0)) << "the label stays upright under it";
}

TEST(ElementDrawing, LightCurtainsShowTheBeamBarrierUnlessTurned)
{
    const QFont font = testLabelFont();
    ProbeInput curtain;
    curtain.SetType(CLayoutElementWithLabel::BeamBarrierType, nullptr);
    curtain.SetImage(filledPicture(60, 20, DrawnRed));
    place(curtain, font, edges(50, 63, 110, 83));
    LayoutCanvas upright = greenCanvas(), grey = greenCanvas(), turned = greenCanvas();
    upright.paint([&](QPainter& painter) { curtain.Draw(&painter); });
    grey.paint([&](QPainter& painter) { curtain.DrawGrayscale(&painter); });
    curtain.SetAngle(180);
    turned.paint([&](QPainter& painter) { curtain.Draw(&painter); });
    // Posts of 60 / 15 = 4 units at both ends; beams every 5 units from y 65.
    EXPECT_EQ(upright.at(51, 70), qRgb(254, 218, 0));
    EXPECT_EQ(upright.at(108, 70), qRgb(254, 218, 0));
    EXPECT_EQ(upright.at(80, 70), DrawnRed);
    EXPECT_EQ(upright.at(80, 72), Green) << "between the beams";
    EXPECT_EQ(grey.at(51, 70), qRgb(181, 181, 181));
    EXPECT_EQ(grey.at(80, 70), qRgb(129, 129, 129));
    EXPECT_EQ(turned.at(51, 70), DrawnRed) << "the turned picture instead of the symbol";
    EXPECT_EQ(turned.at(80, 72), DrawnRed);
}

TEST(ElementDrawing, WithoutPictureABlackBox)
{
    const QFont font = testLabelFont();
    ProbeInput input;
    place(input, font, edges(50, 63, 90, 93));
    LayoutCanvas canvas = greenCanvas(), grey = greenCanvas();
    canvas.paint([&](QPainter& painter) { input.Draw(&painter); });
    grey.paint([&](QPainter& painter) { input.DrawGrayscale(&painter); });
    for (const LayoutCanvas* drawn : {&canvas, &grey}) {
        EXPECT_EQ(drawn->at(52, 65), qRgb(0, 0, 0));
        EXPECT_EQ(drawn->at(89, 92), qRgb(0, 0, 0));
        EXPECT_EQ(drawn->at(90, 92), Green);
        EXPECT_EQ(drawn->at(52, 52), qRgb(255, 255, 0)) << "the label over the box";
    }
}

TEST(ElementDrawing, InvalidLogicBlockDrawnGrey)
{
    const QFont font = testLabelFont();
    CLayoutLogicBlock logic;
    logic.SetImage(filledPicture(40, 30, qRgb(100, 150, 200)));
    place(logic, font, edges(50, 63, 90, 93), NavyLabel);
    const int level = (3 * 100 + 6 * 150 + 200) / 10;
    const QRect inside = edges(51, 51, 89, 62);
    LayoutCanvas invalid = greenCanvas();
    invalid.paint([&](QPainter& painter) { logic.Draw(&painter); });
    EXPECT_EQ(invalid.at(70, 80), qRgb(level, level, level));
    EXPECT_EQ(countDrawn(invalid, inside, lightPixel), 0) << "black label text";
    EXPECT_GT(countDrawn(invalid, inside, darkPixel), 10);

    logic.SetValidStatus(1);
    LayoutCanvas valid = greenCanvas();
    valid.paint([&](QPainter& painter) { logic.Draw(&painter); });
    EXPECT_EQ(valid.at(70, 80), qRgb(100, 150, 200));
    EXPECT_GT(countDrawn(valid, inside, lightPixel), 10) << "white on navy";

    logic.SetValidStatus(0);
    logic.SetLabelBkColor(YellowLabel);
    logic.SetLabelOpt(2);
    LayoutCanvas empty = greenCanvas();
    empty.paint([&](QPainter& painter) { logic.Draw(&painter); });
    EXPECT_EQ(empty.count(inside, qRgb(255, 255, 0)), inside.width() * inside.height()) << "an empty label box";
}

TEST(ElementDrawing, OnRectFillsAnAreaOfTheSameProportions)
{
    const QFont font = testLabelFont();
    ProbeInput input;
    QImage picture = filledPicture(40, 20, qRgb(255, 0, 255));
    for (int y = 4; y < 8; ++y)
        for (int x = 10; x < 20; ++x)
            picture.setPixel(x, y, qRgb(255, 255, 255));
    input.SetImage(picture);
    place(input, font, edges(10, 23, 50, 53));
    QRect box;
    input.GetRect(box);
    const QRect pictureRect = input.GetPictureRect();
    // Strip 100 to 114 (the label's 13 units and one), the picture area 80 x 40 above it.
    LayoutCanvas canvas = greenCanvas();
    canvas.paint([&](QPainter& painter) { input.DrawOnRect(&painter, edges(100, 100, 180, 154)); });
    for (const QPoint p : {QPoint(100, 114), QPoint(179, 114), QPoint(100, 153), QPoint(179, 153)})
        EXPECT_EQ(canvas.at(p.x(), p.y()), qRgb(255, 0, 255)) << p.x() << ", " << p.y();
    EXPECT_EQ(canvas.at(130, 142), qRgb(255, 255, 255)) << "opaque: white stays white";
    EXPECT_EQ(canvas.at(180, 130), Green);
    EXPECT_EQ(canvas.at(100, 154), Green);
    EXPECT_EQ(canvas.at(140, 105), qRgb(255, 255, 0)) << "the label strip";
    EXPECT_GT(countDrawn(canvas, edges(100, 100, 180, 114), darkPixel), 10);
    QRect after;
    input.GetRect(after);
    EXPECT_EQ(after, box) << "the element keeps its geometry";
    EXPECT_EQ(input.GetPictureRect(), pictureRect);

    LayoutCanvas tooLow = greenCanvas();
    tooLow.paint([&](QPainter& painter) { input.DrawOnRect(&painter, edges(100, 100, 180, 120)); });
    EXPECT_EQ(tooLow.count(edges(100, 115, 180, 120), Green), 80 * 5) << "no room for the picture";
}

// The fills met going down the column at x from y, each run of one colour once; the outlines
// (black) and the canvas (green) between the rows are passed over.
std::vector<QRgb> rowFills(const LayoutCanvas& canvas, int x, int y)
{
    std::vector<QRgb> fills;
    QRgb previous = Green;
    for (; y >= 0; --y) {
        const QRgb pixel = canvas.at(x, y);
        if (pixel != previous && pixel != Green && pixel != qRgb(0, 0, 0))
            fills.push_back(pixel);
        previous = pixel;
    }
    return fills;
}

LayoutCanvas greenTableCanvas()
{
    LayoutCanvas canvas(400, 400);
    canvas.paint([](QPainter& painter) { painter.fillRect(QRect(0, 0, 400, 400), Green); });
    return canvas;
}

TEST(ElementDrawing, DataTableRowsWithValues)
{
    CLayoutInputElement input;
    input.SetId(7);
    input.SetDescription("Door switch");
    input.SetManufacturer("Maker");
    input.SetLocation("Hall 2");
    input.SetReference("DS-100");
    const QRgb id = qRgb(255, 252, 0), desc = qRgb(234, 253, 255), white = qRgb(255, 255, 255),
               ref = qRgb(255, 239, 239);
    LayoutCanvas canvas = greenTableCanvas();
    QRect unused(1, 2, 3, 4);
    canvas.paint([&](QPainter& painter) {
        const QFont font = painter.font();
        input.DrawTableData(&painter, QPoint(20, 380), unused);
        EXPECT_EQ(painter.font(), font) << "the painter's font is given back";
    });
    EXPECT_EQ(rowFills(canvas, 19, 379), (std::vector<QRgb>{id, desc, white, white, ref}));
    EXPECT_EQ(unused, QRect(1, 2, 3, 4));
    EXPECT_EQ(canvas.at(19, 380), Green) << "the table hangs from the point";
    EXPECT_EQ(canvas.at(18, 370), qRgb(0, 0, 0)) << "the rows' outline";
    EXPECT_GT(countDark(canvas, edges(20, 200, 300, 378)), 50) << "the texts";

    input.SetDescription(QString());
    LayoutCanvas noDescription = greenTableCanvas();
    noDescription.paint([&](QPainter& painter) { input.DrawTableData(&painter, QPoint(20, 380), unused); });
    EXPECT_EQ(rowFills(noDescription, 19, 379), (std::vector<QRgb>{id, white, white, ref}))
        << "a row without value is left out";
}

TEST(ElementDrawing, EachDataTableHasItsOwnColumnWidth)
{
    CLayoutInputElement wide, narrow;
    wide.SetId(1);
    wide.SetManufacturer("A manufacturer with a very long name indeed");
    narrow.SetId(2);
    narrow.SetDescription("D");
    LayoutCanvas alone = greenTableCanvas(), after = greenTableCanvas();
    alone.paint([&](QPainter& painter) {
        QRect rect;
        narrow.DrawTableData(&painter, QPoint(20, 150), rect);
    });
    after.paint([&](QPainter& painter) {
        QRect rect;
        wide.DrawTableData(&painter, QPoint(20, 380), rect);
        narrow.DrawTableData(&painter, QPoint(20, 150), rect);
    });
    const QRect narrowTable = edges(0, 0, 400, 151);
    EXPECT_EQ(countDrawn(alone, narrowTable, [](QRgb p) { return p != Green; }),
              countDrawn(after, narrowTable, [](QRgb p) { return p != Green; }));
    for (int y = 0; y < 151; ++y)
        for (int x = 0; x < 400; ++x)
            ASSERT_EQ(alone.at(x, y), after.at(x, y)) << x << ", " << y;
}

TEST(ElementDrawing, DataTableEntryAlone)
{
    CLayoutInputElement input;
    const QFont font = testLabelFont();
    const quint32 background = RGBValue(255, 239, 239);
    LayoutCanvas canvas = greenTableCanvas();
    // The table's form of a row rectangle: its y is the upper edge, the text below.
    QRect row(20, 300, 60, -300);
    canvas.paint([&](QPainter& painter) {
        painter.setFont(font);
        input.DrawTableEntry(&painter, &font, 0, background, "A:", QString(), row, 1);
        EXPECT_EQ(row, QRect(20, 300, 60, -300)) << "no value, no row";
        EXPECT_EQ(countDrawn(canvas, wholeCanvas(canvas), [](QRgb p) { return p != Green; }), 0);
        input.DrawTableEntry(&painter, &font, 0, background, "A:", "b", row, 1);
    });
    // The column is 100 wide for a rectangle narrower than that; the row's box reaches 2
    // beyond.
    EXPECT_EQ(canvas.at(119, 297), qRgb(255, 239, 239));
    EXPECT_EQ(canvas.at(121, 297), qRgb(0, 0, 0));
    EXPECT_EQ(canvas.at(122, 297), Green);
    EXPECT_EQ(canvas.at(18, 297), qRgb(0, 0, 0)) << "2 units left of the row";
    EXPECT_EQ(row.x(), 20);
    EXPECT_LT(row.y(), 300 - 12) << "the next row below the value";
    EXPECT_EQ(canvas.at(50, row.y()), Green) << "a gap between the rows";
}

} // namespace element_drawing_test
