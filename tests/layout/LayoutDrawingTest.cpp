#include "layout/drawing/LayoutDrawing.h"
#include "layout/drawing/CElementImage.h"
#include "platform/ColorRef.h"

#include "LayoutCanvas.h"
#include "LayoutDrawingSupport.h"
#include "LayoutGeometrySupport.h"

#include <gtest/gtest.h>

using namespace LayoutMatrixSpace;

// Named, so that its names do not meet those of the other tests built in the same unit.
namespace layout_drawing_test {

const QRgb Yellow = qRgb(254, 218, 0);

struct FitCase {
    QRect target;
    int imageWidth, imageHeight;
    QRect fitted;
};

TEST(LayoutDrawing, FitRectKeepingAspect)
{
    const FitCase cases[] = {
        {QRect(50, 70, 200, 100), 400, 100, QRect(0, 25, 200, 50)}, // wider: full width, centred
        {QRect(0, 0, 200, 100), 100, 100, QRect(50, 0, 100, 100)}, // narrower: full height
        {QRect(5, 5, 200, 100), 20, 10, QRect(0, 0, 200, 100)}, // same proportions
        {QRect(0, 0, 100, 101), 300, 100, QRect(0, 34, 100, 33)}, // 33.33 truncated, (101 - 33) / 2
        {QRect(0, 0, 100, 50), 0, 10, QRect(0, 0, 100, 50)}, // no picture: the whole target
        {QRect(0, 0, 100, 0), 10, 10, QRect(0, 0, 100, 0)}, // no target
    };
    for (const FitCase& c : cases)
        EXPECT_EQ(FitRectKeepingAspect(c.target, c.imageWidth, c.imageHeight), c.fitted)
            << c.imageWidth << " x " << c.imageHeight << " into " << c.target.width() << " x " << c.target.height();
}

QRgb grey(int level)
{
    return qRgb(level, level, level);
}

TEST(LayoutDrawing, BeamBarrierAlongTheLongerSide)
{
    for (const bool greyed : {false, true}) {
        const QRgb post = greyed ? grey(181) : Yellow, beam = greyed ? grey(129) : DrawnRed;
        LayoutCanvas canvas;
        canvas.paint([&](QPainter& painter) {
            // 10 x 4: posts of 3 (10 / 15 is below 3), beams at y 20 to 23 from x 23 to 25.
            DrawBeamBarrierSymbol(&painter, edges(20, 20, 30, 24), 15, 2, greyed);
            // 4 x 10 upright: posts at the lower and upper ends, beams at x 20 to 23 from y 24
            // to 26.
            DrawBeamBarrierSymbol(&painter, edges(100, 20, 104, 30), 15, 2, greyed);
            EXPECT_EQ(painter.pen(), QPen()) << "the painter's pen is given back";
            EXPECT_EQ(painter.brush(), QBrush());
        });
        for (const QPoint p : {QPoint(21, 21), QPoint(21, 22), QPoint(28, 21), QPoint(28, 22), QPoint(101, 21),
                               QPoint(102, 21), QPoint(101, 28), QPoint(102, 28)})
            EXPECT_EQ(canvas.at(p.x(), p.y()), post) << "post at " << p.x() << ", " << p.y();
        for (const QPoint p : {QPoint(20, 22), QPoint(22, 21), QPoint(29, 22), QPoint(100, 21), QPoint(103, 22)})
            EXPECT_EQ(canvas.at(p.x(), p.y()), qRgb(0, 0, 0)) << "post outline at " << p.x() << ", " << p.y();
        for (const QPoint p : {QPoint(24, 21), QPoint(25, 22), QPoint(23, 20), QPoint(101, 25), QPoint(102, 26)})
            EXPECT_EQ(canvas.at(p.x(), p.y()), beam) << "beam at " << p.x() << ", " << p.y();
        EXPECT_EQ(canvas.at(26, 21), DrawnWhite) << "the beam ends a unit before the post";
        EXPECT_EQ(canvas.at(101, 26), beam) << "the upright beams reach the upper post";
    }
}

TEST(LayoutDrawing, BeamBarrierNeedsAThickBox)
{
    LayoutCanvas canvas;
    canvas.paint([&](QPainter& painter) {
        DrawBeamBarrierSymbol(&painter, edges(20, 20, 30, 22), 15, 2, false);
        DrawBeamBarrierSymbol(&painter, edges(100, 20, 102, 30), 15, 2, false);
    });
    EXPECT_EQ(canvas.count(QRect(0, 0, canvas.width(), canvas.height()), DrawnWhite), canvas.width() * canvas.height());
}

// DrawnRed above, blue below a white middle row, as the picture is seen.
QImage stripedPicture()
{
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 4; ++y)
            image.setPixel(x, y, qRgb(255, 0, 0));
        image.setPixel(x, 5, qRgb(255, 255, 255));
    }
    return image;
}

TEST(LayoutDrawing, TransparentBitmapUprightAndSeeThrough)
{
    LayoutCanvas canvas;
    canvas.paint([&](QPainter& painter) {
        painter.fillRect(QRect(0, 0, 300, 200), Qt::green);
        const QImage see = CElementImage::CreateTransparentCopy(stripedPicture(), CElementImage::TransparentColor);
        DrawTransparentBitmap(&painter, edges(50, 50, 60, 60), see);
        // Stretched to twice its size.
        DrawTransparentBitmap(&painter, edges(100, 100, 120, 120), see);
    });
    EXPECT_EQ(canvas.at(55, 58), DrawnRed) << "the picture's first rows on top";
    EXPECT_EQ(canvas.at(55, 51), qRgb(0, 0, 255));
    EXPECT_EQ(canvas.at(55, 54), qRgb(0, 255, 0)) << "white lets the background through";
    EXPECT_EQ(canvas.at(110, 117), DrawnRed);
    EXPECT_EQ(canvas.at(110, 102), qRgb(0, 0, 255));
    EXPECT_EQ(canvas.at(49, 55), qRgb(0, 255, 0)) << "nothing outside the box";
}

// Dark unit squares inside and outside the box.
std::pair<int, int> darkInAndOut(const LayoutCanvas& canvas, const QRect& box)
{
    const int in = countDark(canvas, box);
    return {in, countDark(canvas, wholeCanvas(canvas)) - in};
}

TEST(LayoutDrawing, LabelTextOnItsBackgroundWithTheRaisedFrame)
{
    const QFont font = testLabelFont();
    const QRect box = edges(40, 40, 120, 53);
    LayoutCanvas canvas;
    canvas.paint([&](QPainter& painter) {
        painter.setClipRect(QRect(0, 0, 200, 200));
        DrawLabelText(&painter, box, "0042", &font, RGBValue(0, 0, 0), RGBValue(255, 255, 0), 1);
        EXPECT_EQ(painter.clipBoundingRect(), QRectF(0, 0, 200, 200)) << "the caller's clip stays";
        DrawLabelText(&painter, edges(40, 100, 120, 113), "0042", nullptr, 0, RGBValue(255, 255, 0), 1);
    });
    const auto [in, out] = darkInAndOut(canvas, box);
    EXPECT_GT(in, 10) << "the text";
    EXPECT_EQ(out, 0) << "nothing outside the label box";
    EXPECT_EQ(canvas.at(42, 42), qRgb(255, 255, 0)) << "the fill";
    EXPECT_EQ(canvas.at(80, 40), grey(225)) << "light edge at the box's y";
    EXPECT_EQ(canvas.at(40, 46), grey(225)) << "light left edge";
    EXPECT_EQ(canvas.at(119, 46), grey(128)) << "dark right edge";
    EXPECT_EQ(canvas.at(80, 52), grey(128)) << "dark upper edge";
    EXPECT_EQ(canvas.at(80, 106), DrawnWhite) << "no font, no label";
}

TEST(LayoutDrawing, LabelTextIsUpright)
{
    // The lower half block lies at the foot of the text: in the lower half of the box on
    // screen.
    QFont font = testLabelFont();
    font.setPixelSize(30);
    const QRect box = edges(20, 20, 120, 51);
    LayoutCanvas canvas;
    canvas.paint([&](QPainter& painter) {
        DrawLabelText(&painter, box, QString(2, QChar(0x2584)), &font, 0, RGBValue(255, 255, 255), 0);
    });
    EXPECT_GT(darkInAndOut(canvas, edges(20, 20, 120, 35)).first, 0);
    EXPECT_EQ(darkInAndOut(canvas, edges(20, 36, 120, 51)).first, 0);
}

TEST(LayoutDrawing, TextBoxFramedInOneColour)
{
    const QRect box = edges(40, 40, 120, 53);
    LayoutCanvas canvas;
    canvas.paint([&](QPainter& painter) {
        DrawTextBox(&painter, box, "SF 3", testLabelFont(), RGBValue(0, 0, 0), RGBValue(255, 255, 225),
                    RGBValue(0, 0, 255));
    });
    for (const QPoint p : {QPoint(80, 40), QPoint(40, 46), QPoint(119, 46), QPoint(80, 52)})
        EXPECT_EQ(canvas.at(p.x(), p.y()), qRgb(0, 0, 255)) << p.x() << ", " << p.y();
    EXPECT_EQ(canvas.at(42, 42), qRgb(255, 255, 225));
    const auto [in, out] = darkInAndOut(canvas, box);
    EXPECT_GT(in, 10);
    EXPECT_EQ(out, 0);
}

TEST(LayoutDrawing, FontsInLayoutUnits)
{
    QFont points("DejaVu Sans");
    points.setPointSize(9); // 12 pixels at 96 dpi
    EXPECT_EQ(LayoutFont(points).pixelSize(), 12);
    EXPECT_EQ(LayoutFont(testLabelFont()).pixelSize(), 12);
    EXPECT_EQ(PointsInLayoutUnits(8), 28);
    EXPECT_EQ(PointsInLayoutUnits(72), 254);
}

TEST(ElementImage, TransparentCopiesOfBothPictures)
{
    CElementImage image;
    EXPECT_EQ(image.GetTransparentImage(), nullptr);
    EXPECT_EQ(image.GetTransparentGrayImage(), nullptr);
    ASSERT_EQ(image.SetImage(stripedPicture()), 1);
    for (const QImage* copy : {image.GetTransparentImage(), image.GetTransparentGrayImage()}) {
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(qAlpha(copy->pixel(3, 5)), 0) << "white is see-through";
        EXPECT_EQ(qAlpha(copy->pixel(3, 1)), 255);
    }
    EXPECT_EQ(image.GetTransparentImage()->pixel(3, 1), qRgb(255, 0, 0));
    EXPECT_EQ(image.GetTransparentGrayImage()->pixel(3, 1), grey(3 * 255 / 10));

    EXPECT_EQ(image.ResizePicture(QSize(5, 5)), 1);
    EXPECT_EQ(image.GetTransparentImage()->size(), QSize(5, 5)) << "made again for the resized picture";

    const QImage colour = stripedPicture();
    QImage grayPicture = colour.convertToFormat(QImage::Format_Grayscale8);
    CElementImage first, second;
    first.SetGenericBitmap(colour, grayPicture);
    second.SetGenericBitmap(colour, grayPicture);
    ASSERT_NE(first.GetTransparentGrayImage(), nullptr);
    EXPECT_EQ(qAlpha(first.GetTransparentGrayImage()->pixel(3, 5)), 0);
    EXPECT_EQ(first.GetTransparentImage()->constBits(), second.GetTransparentImage()->constBits())
        << "elements of one generic picture share its see-through copy";
    EXPECT_EQ(CElementImage(first).GetTransparentImage()->constBits(), first.GetTransparentImage()->constBits());

    image.Destroy();
    EXPECT_EQ(image.GetTransparentImage(), nullptr);
}

} // namespace layout_drawing_test
