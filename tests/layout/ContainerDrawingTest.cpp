#include "layout/CLayoutEMSElement.h"
#include "layout/CLayoutInputElement.h"
#include "platform/ColorRef.h"

#include "LayoutCanvas.h"
#include "LayoutDrawingSupport.h"
#include "LayoutGeometrySupport.h"

#include <gtest/gtest.h>

using namespace LayoutMatrixSpace;

// Named, so that its names do not meet those of the other tests built in the same unit.
namespace container_drawing_test {

const QRgb Canvas = qRgb(0, 200, 0);
const QRgb Fill = qRgb(164, 164, 164);
const QRgb Cross = qRgb(128, 128, 128);
const QRgb Black = qRgb(0, 0, 0);

// Exposes the label text and sizes.
struct ProbeCabinet : CLayoutContainer {
    using CLayoutContainer::GetLabelSize;
    using CLayoutContainer::LabelText;
};

void fill(CLayoutContainer& container, int count)
{
    for (int i = 0; i < count; ++i) {
        auto* element = new CLayoutInputElement;
        container.Add(element);
        element->SetContainer(&container);
    }
}

LayoutCanvas drawn(CLayoutElement& element, bool grey = false)
{
    LayoutCanvas canvas;
    canvas.paint([&](QPainter& painter) {
        painter.fillRect(QRect(0, 0, 300, 200), Canvas);
        if (grey)
            element.DrawGrayscale(&painter);
        else
            element.Draw(&painter);
    });
    return canvas;
}

// A cabinet of id 7, 200 x 100 at (50, 50), with the label font: its label strip is 50 to 63.
template <class Container>
void place(Container& container, const QFont& font)
{
    container.SetId(7);
    container.SetLabelBkColor(YellowLabel);
    container.SetRect(edges(50, 50, 250, 150));
    container.SetLabelFont(&font);
}

// The colour is found at the column within a unit of the height.
bool nearby(const LayoutCanvas& canvas, int x, double y, QRgb colour)
{
    for (int dy = -1; dy <= 1; ++dy)
        if (canvas.at(x, int(y) + dy) == colour)
            return true;
    return false;
}

TEST(ContainerDrawing, FilledBoxCrossedOverItsLabel)
{
    const QFont font = testLabelFont();
    ProbeCabinet cabinet;
    place(cabinet, font);
    const LayoutCanvas canvas = drawn(cabinet);
    for (const QPoint p : {QPoint(150, 140), QPoint(150, 70), QPoint(60, 106), QPoint(240, 106)})
        EXPECT_EQ(canvas.at(p.x(), p.y()), Fill) << "off the diagonals at " << p.x() << ", " << p.y();
    for (const QPoint p : {QPoint(50, 100), QPoint(249, 100), QPoint(150, 149), QPoint(100, 63)})
        EXPECT_EQ(canvas.at(p.x(), p.y()), Black) << "outline at " << p.x() << ", " << p.y();
    EXPECT_EQ(canvas.at(150, 150), Canvas);
    // The diagonals run between the body's corner units (50, 63) and (249, 149).
    for (const int x : {80, 120, 180, 220}) {
        const double climb = (x - 50) * 86.0 / 199.0;
        EXPECT_TRUE(nearby(canvas, x, 63.5 + climb, Cross)) << "rising diagonal at x " << x;
        EXPECT_TRUE(nearby(canvas, x, 149.5 - climb, Cross)) << "falling diagonal at x " << x;
    }
    EXPECT_EQ(canvas.at(52, 52), qRgb(255, 255, 0)) << "the label strip";
    EXPECT_GT(countDark(canvas, edges(51, 51, 249, 62)), 10);
    EXPECT_EQ(cabinet.GetTopLabelHeight(), 0) << "no location, no top strip";
    EXPECT_EQ(cabinet.GetLabelSize(nullptr), QSize(200, 13));
}

TEST(ContainerDrawing, LabelTextWithTheNumberOfElements)
{
    ProbeCabinet cabinet;
    cabinet.SetId(7);
    cabinet.SetUserCode("=A1");
    EXPECT_EQ(cabinet.LabelText(), "0007");
    fill(cabinet, 3);
    EXPECT_EQ(cabinet.LabelText(), "0007 (3)");
    cabinet.SetLabelOpt(1);
    EXPECT_EQ(cabinet.LabelText(), "=A1 (3)");
    cabinet.SetLabelOpt(2);
    EXPECT_EQ(cabinet.LabelText(), "0007 (3)");
}

TEST(ContainerDrawing, LabelOptionPassedToTheContents)
{
    CLayoutContainer cabinet;
    fill(cabinet, 2);
    cabinet.SetLabelOpt(1);
    for (CLayoutElement* element : cabinet.GetContainedElements())
        EXPECT_EQ(static_cast<CLayoutElementWithLabel*>(element)->GetLabelOpt(), 1);
}

TEST(ContainerDrawing, TopStripOnlyWithALocationThatFits)
{
    const QFont font = testLabelFont();
    ProbeCabinet cabinet;
    place(cabinet, font);
    cabinet.SetLocation("Hall 2");
    const LayoutCanvas located = drawn(cabinet);
    EXPECT_EQ(cabinet.GetTopLabelHeight(), 13);
    EXPECT_EQ(located.at(52, 139), qRgb(255, 255, 0)) << "the location's strip, 137 to 150";
    EXPECT_GT(countDark(located, edges(51, 138, 249, 149)), 10) << "the location";
    EXPECT_EQ(located.at(150, 136), Black) << "the body ends under the strip";

    ProbeCabinet low;
    place(low, font);
    low.SetRect(edges(50, 50, 250, 75)); // a body of 12, lower than the strip
    low.SetLocation("Hall 2");
    const LayoutCanvas lowCanvas = drawn(low);
    EXPECT_EQ(low.GetTopLabelHeight(), 0);
    EXPECT_EQ(lowCanvas.at(150, 74), Black) << "the body reaches the upper edge";
    EXPECT_EQ(lowCanvas.at(52, 70), Fill);

    cabinet.SetLabelFont(nullptr);
    const LayoutCanvas noFont = drawn(cabinet);
    EXPECT_EQ(cabinet.GetTopLabelHeight(), 0);
    EXPECT_EQ(noFont.at(150, 149), Black) << "no font, no strips: the body is the whole box";
    EXPECT_EQ(noFont.at(150, 50), Black);
}

TEST(ContainerDrawing, DescriptionDarkensTheBox)
{
    const QFont font = testLabelFont();
    ProbeCabinet cabinet;
    place(cabinet, font);
    const QRect inside = edges(60, 66, 240, 146);
    EXPECT_EQ(countDark(drawn(cabinet), inside), 0);
    cabinet.SetDescription("SAFETY DOOR");
    const LayoutCanvas described = drawn(cabinet);
    EXPECT_GT(described.count(inside, Black), 10) << "the text";
    EXPECT_EQ(described.at(62, 140), Fill) << "the box unchanged away from it";
    // Written across the middle of the body, between 63 and 150.
    EXPECT_EQ(countDark(described, edges(60, 66, 240, 96)), 0);
    EXPECT_EQ(countDark(described, edges(60, 120, 240, 146)), 0);
}

TEST(ContainerDrawing, SolutionWithoutPictureIsARoundedOutline)
{
    const QFont font = testLabelFont();
    CLayoutESSElement solution;
    place(solution, font);
    const LayoutCanvas canvas = drawn(solution);
    EXPECT_EQ(canvas.at(50, 106), Black) << "the left side";
    EXPECT_EQ(canvas.at(150, 149), Black) << "the upper side";
    EXPECT_EQ(canvas.at(50, 63), Canvas) << "a curved corner";
    EXPECT_EQ(canvas.at(150, 106), Canvas) << "no fill, no cross";
    EXPECT_EQ(canvas.at(52, 52), qRgb(255, 255, 0));
    EXPECT_GT(countDark(canvas, edges(51, 51, 249, 62)), 10) << "black label text";
}

TEST(ContainerDrawing, SolutionPictureInItsPictureRectangle)
{
    const QFont font = testLabelFont();
    CLayoutEMSElement solution;
    solution.SetRect(edges(50, 50, 250, 150));
    EXPECT_EQ(solution.GetPictureRect(), edges(50, 50, 250, 150));
    place(solution, font);
    EXPECT_EQ(solution.GetPictureRect(), edges(50, 63, 250, 150)) << "above the label strip";
    QImage picture = filledPicture(20, 10, DrawnRed);
    for (const QPoint white : {QPoint(0, 8), QPoint(1, 8), QPoint(0, 9), QPoint(1, 9)})
        picture.setPixel(white, DrawnWhite);
    solution.SetGenericBitmap(picture, QImage());
    const LayoutCanvas canvas = drawn(solution);
    for (const QPoint p : {QPoint(90, 64), QPoint(248, 148), QPoint(150, 106)})
        EXPECT_EQ(canvas.at(p.x(), p.y()), DrawnRed) << p.x() << ", " << p.y();
    EXPECT_EQ(canvas.at(60, 71), Canvas) << "white is see-through";
    EXPECT_EQ(canvas.at(150, 150), Canvas);
    EXPECT_EQ(canvas.at(52, 52), qRgb(255, 255, 0)) << "the label strip under it";

    const LayoutCanvas grey = drawn(solution, true);
    EXPECT_EQ(grey.at(50, 106), Black) << "without a grey picture, the outline";
    EXPECT_EQ(grey.at(150, 106), Canvas);

    solution.SetImage(filledPicture(20, 10, qRgb(100, 150, 200)));
    const int level = (3 * 100 + 6 * 150 + 200) / 10;
    EXPECT_EQ(drawn(solution, true).at(150, 106), qRgb(level, level, level));
}

} // namespace container_drawing_test
