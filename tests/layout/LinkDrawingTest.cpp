#include "LayoutCanvas.h"
#include "LinkDrawingSupport.h"

#include "layout/CLayoutAuxRelay.h"
#include "layout/drawing/LayoutDrawing.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPalette>
#include <QtMath>

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace LayoutMatrixSpace;

namespace {

using CanvasColour::Black;
using CanvasColour::White;

struct EndPointCase
{
    QRect source, target;
    QPoint start, end;
};

// Beside each other: side to side; above or below: edge to edge.
const EndPointCase EndPointCases[] = {
    {edges(0, 0, 100, 100), edges(200, 0, 300, 100), {100, 50}, {200, 50}},
    {edges(0, 0, 100, 100), edges(20, 300, 80, 400), {50, 100}, {50, 300}},
    {edges(0, 300, 100, 400), edges(0, 0, 100, 100), {50, 300}, {50, 100}},
    {edges(200, 0, 300, 100), edges(0, 50, 100, 150), {200, 50}, {100, 100}},
};

TEST(LinkDrawing, EndPointsJoinTheBoxesSideToSideOrEdgeToEdge)
{
    for (const EndPointCase& c : EndPointCases) {
        LinkScene scene(c.source, c.target);
        const QRect& stored = *scene.link.GetRect();
        EXPECT_EQ(stored.topLeft(), c.start) << "start, unnormalized";
        EXPECT_EQ(QPoint(stored.x() + stored.width(), stored.y() + stored.height()), c.end) << "end";
        QRect box;
        scene.link.GetRect(box);
        EXPECT_EQ(box, edges(std::min(c.start.x(), c.end.x()), std::min(c.start.y(), c.end.y()),
                             std::max(c.start.x(), c.end.x()), std::max(c.start.y(), c.end.y())));

        // The curve runs from the start to the end point.
        LayoutCanvas canvas(320, 420);
        canvas.paint([&](QPainter& painter) { scene.link.Draw(&painter); });
        const std::vector<QPoint>& points = scene.link.GetPathPoints();
        ASSERT_GE(points.size(), 5u);
        EXPECT_EQ(points.front(), c.start);
        EXPECT_EQ(points.back(), c.end);
    }
}

TEST(LinkDrawing, EndPointsFollowTheElementsWhenDrawn)
{
    StraightLinkScene scene;
    scene.target.SetRect(edges(200, 20, 300, 80));
    LayoutCanvas canvas;
    canvas.paint([&](QPainter& painter) { scene.link.Draw(&painter); });
    EXPECT_EQ(scene.link.GetPathPoints().back(), QPoint(200, 50));
    scene.source.SetRect(edges(0, 40, 100, 100));
    canvas.paint([&](QPainter& painter) { scene.link.Draw(&painter); });
    EXPECT_EQ(scene.link.GetPathPoints().front(), QPoint(100, 70));
}

// The curve is flattened once while its ends stay, and drawn from steps kept for the zoom of
// the last drawing: whatever was drawn before, a zoom gives the picture a link new to it gives.
TEST(LinkDrawing, AKeptCurveDrawsAsANewOneAtEveryZoom)
{
    const auto picture = [](CLayoutLink& link, double zoom) {
        LayoutCanvas canvas(320, 200);
        canvas.paint([&](QPainter& painter) {
            painter.scale(zoom, zoom);
            link.Draw(&painter);
        });
        return canvas.image();
    };
    LinkScene kept(edges(0, 0, 100, 100), edges(200, 60, 300, 160));
    const QImage first = picture(kept.link, 1);
    const QPoint* flattened = kept.link.GetPathPoints().data();
    for (const double zoom : {0.35, 0.5, 1.0, 0.35}) {
        LinkScene fresh(edges(0, 0, 100, 100), edges(200, 60, 300, 160));
        EXPECT_EQ(picture(kept.link, zoom), picture(fresh.link, zoom)) << zoom;
        EXPECT_EQ(kept.link.GetPathPoints(), fresh.link.GetPathPoints()) << zoom;
    }
    EXPECT_EQ(kept.link.GetPathPoints().data(), flattened) << "the ends stayed";
    EXPECT_EQ(picture(kept.link, 1), first);

    // An end moved: the curve follows it.
    kept.target.SetRect(edges(200, 10, 300, 110));
    LinkScene moved(edges(0, 0, 100, 100), edges(200, 10, 300, 110));
    EXPECT_EQ(picture(kept.link, 0.5), picture(moved.link, 0.5));
    EXPECT_EQ(kept.link.GetPathPoints(), moved.link.GetPathPoints());
    EXPECT_NE(picture(kept.link, 1), first);
}

struct ColourCase
{
    int type;
    quint32 inputConsumption;
    QRgb colour;
    bool dashed;
};

// The link's colours are made distinct from the fixed ones.
constexpr quint32 LinkColour = 0x00402010;   // RGB(16, 32, 64)
constexpr quint32 SwitchedOff = 0x00104020;  // RGB(32, 64, 16)

const ColourCase ColourCases[] = {
    {0, 0, qRgb(32, 64, 16), false},   {1, 0, qRgb(255, 168, 0), false}, {2, 0, qRgb(16, 32, 64), false},
    {7, 0, qRgb(16, 32, 64), false},   {3, 1, qRgb(15, 214, 255), true}, {3, 2, qRgb(15, 214, 255), false},
    {4, 1, qRgb(128, 128, 128), true},
};

TEST(LinkDrawing, SwitchTypeGivesColourAndDash)
{
    for (const ColourCase& c : ColourCases) {
        StraightLinkScene scene;
        scene.link.SetColor(LinkColour);
        scene.link.SetColorSWOff(SwitchedOff);
        scene.link.SetSWType(CLayoutLink::eSWType(c.type));
        scene.link.SetIOInConsume(c.inputConsumption);
        LayoutCanvas canvas;
        canvas.paint([&](QPainter& painter) { scene.link.Draw(&painter); });
        // Seventy unit columns of the curve, clear of the arrow and of the source.
        const int along = canvas.count(edges(110, 47, 180, 54), c.colour);
        if (c.dashed) {
            EXPECT_GT(along, 20) << "type " << c.type;
            EXPECT_LT(along, 62) << "type " << c.type;
        } else {
            EXPECT_GE(along, 70) << "type " << c.type;
        }
        EXPECT_EQ(canvas.count(edges(110, 47, 180, 54), White) + along, 70 * 7) << "one colour, type " << c.type;
        // A feedback link reaches four units further into the target, and as far into the
        // source, which is kept clear.
        const bool widened = c.type == CLayoutLink::FeedbackLink;
        EXPECT_EQ(canvas.count(edges(201, 45, 204, 56), c.colour) > 0, widened) << "type " << c.type;
        EXPECT_EQ(canvas.count(edges(90, 40, 100, 60), White), 200) << "type " << c.type;
    }
}

TEST(LinkDrawing, ArrowTipStandsOnTheTarget)
{
    const QRgb red = rgbOf(StraightLinkScene().link.GetColor());
    StraightLinkScene scene;
    LayoutCanvas canvas;
    canvas.paint([&](QPainter& painter) { scene.link.Draw(&painter); });
    // 5 long and 5 wide: three rows or more where the line alone has one.
    EXPECT_GE(canvas.count(edges(197, 44, 198, 57), red), 3);
    EXPECT_LE(canvas.count(edges(160, 44, 161, 57), red), 1);
    EXPECT_GT(canvas.count(edges(199, 48, 200, 52), red), 0) << "the tip";
    EXPECT_EQ(canvas.count(edges(201, 40, 220, 60), red), 0) << "nothing past the tip";
    EXPECT_EQ(canvas.count(edges(190, 40, 195, 47), red), 0) << "no wider than 5";

    // Upwards: from the source's upper edge to the target's lower edge.
    LinkScene up(edges(0, 0, 100, 100), edges(20, 300, 80, 400));
    LayoutCanvas tall(320, 420);
    tall.paint([&](QPainter& painter) { up.link.Draw(&painter); });
    EXPECT_GE(tall.count(edges(44, 296, 57, 297), red), 3);
    EXPECT_EQ(tall.count(edges(40, 301, 60, 320), red), 0);
}

TEST(LinkDrawing, OneFailedTestOfFourIsAQuarterSliceOnTheGreenDisc)
{
    StraightLinkScene scene;
    scene.addTests(4, 1);
    EXPECT_FALSE(scene.link.HitTestValidationWidget({0, 0})) << "no widget before the first drawing";
    EXPECT_FALSE(scene.link.HitTestOSSDsWidget({0, 0}));
    LayoutCanvas canvas;
    canvas.paint([&](QPainter& painter) { scene.link.Draw(&painter); });
    EXPECT_EQ(scene.link.GetValWidgetPoint(), QPoint(150, 50));
    // The source's width and height over ten.
    EXPECT_EQ(scene.link.GetValidationWidgetRadius(), 20);
    const QRgb green = qRgb(102, 255, 102), red = qRgb(255, 102, 102);
    // Between angle 0 and 90, counted counter-clockwise with y up: the upper right quarter.
    for (const QPoint& offset : {QPoint(7, 7), QPoint(15, 3), QPoint(3, 15)})
        EXPECT_EQ(canvas.at(150 + offset.x(), 50 + offset.y()), red) << offset.x() << ", " << offset.y();
    for (const QPoint& offset : {QPoint(-8, 7), QPoint(-8, -8), QPoint(7, -8), QPoint(-15, 3), QPoint(3, -15)})
        EXPECT_EQ(canvas.at(150 + offset.x(), 50 + offset.y()), green) << offset.x() << ", " << offset.y();
    EXPECT_EQ(canvas.at(150 + 17, 50 + 17), White) << "outside the disc";
    EXPECT_EQ(canvas.count(edges(130, 30, 170, 70), red), canvas.count(edges(150, 50, 170, 70), red))
        << "red only in the quarter";

    EXPECT_TRUE(scene.link.HitTestValidationWidget({170, 50}));
    EXPECT_FALSE(scene.link.HitTestValidationWidget({165, 64})) << "15² + 14² > 20²";
}

TEST(LinkDrawing, WidgetRadiusOnlyGrowsAndNoPieWithoutTests)
{
    StraightLinkScene scene;
    LayoutCanvas canvas;
    canvas.paint([&](QPainter& painter) { scene.link.Draw(&painter); });
    EXPECT_EQ(scene.link.GetValidationWidgetRadius(), 20);
    EXPECT_EQ(canvas.count(edges(130, 30, 170, 70), qRgb(102, 255, 102)), 0) << "no tests, no pie";

    scene.source.SetRect(edges(0, 30, 40, 70));
    canvas.paint([&](QPainter& painter) { scene.link.Draw(&painter); });
    EXPECT_EQ(scene.link.GetValidationWidgetRadius(), 20);
}

TEST(LinkDrawing, ALinkCarryingOSSDsShowsTheDot)
{
    StraightLinkScene scene;
    LayoutCanvas before;
    before.paint([&](QPainter& painter) { scene.link.Draw(&painter); });
    EXPECT_EQ(before.count(edges(140, 40, 160, 60), Black), 0);

    scene.link.ConnectOSDD(scene.source.GetId(), 1);
    LayoutCanvas canvas;
    canvas.paint([&](QPainter& painter) { scene.link.Draw(&painter); });
    // A Black dot of radius 2 on a white disc of radius 4 at (150, 50).
    EXPECT_EQ(canvas.count(edges(149, 49, 151, 51), Black), 4);
    for (const QPoint& ring : {QPoint(151, 52), QPoint(148, 47), QPoint(152, 49), QPoint(147, 50)})
        EXPECT_EQ(canvas.at(ring.x(), ring.y()), White) << ring.x() << ", " << ring.y();
    EXPECT_EQ(canvas.count(edges(140, 40, 160, 60), Black), canvas.count(edges(148, 48, 152, 52), Black));
    EXPECT_TRUE(scene.link.HitTestOSSDsWidget({154, 50}));
    EXPECT_FALSE(scene.link.HitTestOSSDsWidget({154, 51}));
}

// The arrowhead and the widgets' discs are put back from the pixels of their last drawing
// while the link, its tests, the zoom and the pixels under them stay. Over a shaded ground,
// and at every zoom, those where their outline is thinner than a pixel among them, they give
// the pixels that a link drawn anew gives; over another ground they are drawn anew.
TEST(LinkDrawing, KeptArrowAndDiscsDrawAsNewOnesOverAnyGroundAndZoom)
{
    const auto drawn = [](StraightLinkScene& scene, double zoom, const QColor& to, QImage::Format format) {
        LayoutCanvas canvas(320, 200, format);
        canvas.paint([&](QPainter& painter) {
            QLinearGradient ground(0, 0, 320, 200);
            ground.setColorAt(0, QColor(30, 90, 160));
            ground.setColorAt(1, to);
            painter.fillRect(QRect(0, 0, 320, 200), ground);
            painter.scale(zoom, zoom);
            scene.link.Draw(&painter);
        });
        return canvas.image().convertToFormat(QImage::Format_RGB32);
    };
    const QRect level = edges(0, 0, 100, 100), raised = edges(0, 30, 100, 130);
    const auto prepared = [](StraightLinkScene& scene, int failed, const QRect& source) {
        scene.source.SetRect(source);
        scene.link.ConnectOSDD(scene.source.GetId(), 1);
        scene.addTests(4, failed);
    };
    const QColor yellow(250, 220, 40), green(40, 200, 90);
    struct Step
    {
        int failed;
        double zoom;
        QRect source;
        QColor ground;
        QString what;
    };
    std::vector<Step> steps{{1, 1.0, level, yellow, "first drawing"},
                            {1, 1.0, level, yellow, "put back"},
                            {1, 1.0, level, green, "over another ground"},
                            {3, 1.0, level, green, "another share"},
                            {3, 1.5, level, green, "zoomed in"},
                            {3, 1.5, raised, green, "the source raised, the tip kept"},
                            {0, 1.5, raised, green, "all passed"}};
    // Each zoom drawn twice: kept, then put back.
    for (int hundredths = 20; hundredths <= 200; ++hundredths)
        for (const char* what : {"drawn at ", "put back at "})
            steps.push_back({1, hundredths / 100.0, level, yellow, what + QString::number(hundredths / 100.0)});
    StraightLinkScene kept;
    for (const Step& step : steps) {
        prepared(kept, step.failed, step.source);
        StraightLinkScene fresh;
        prepared(fresh, step.failed, step.source);
        // A picture without an alpha channel is always drawn, so it shows what drawing gives.
        EXPECT_EQ(drawn(kept, step.zoom, step.ground, QImage::Format_ARGB32_Premultiplied),
                  drawn(fresh, step.zoom, step.ground, QImage::Format_RGB32))
            << qPrintable(step.what);
    }
}

TEST(LinkDrawing, TheSafetyFunctionBoxIsFramedInTheLinkColour)
{
    QFont labelFont(QStringLiteral("DejaVu Sans"));
    labelFont.setPixelSize(20);
    const QRgb frame = rgbOf(LinkColour);
    const QRgb background = QGuiApplication::palette().color(QPalette::ToolTipBase).rgb();
    ASSERT_NE(background, White);
    for (const long reference : {0L, 5L}) {
        StraightLinkScene scene;
        scene.link.SetColor(LinkColour);
        scene.target.SetLabelFont(&labelFont);
        scene.target.SetRect(edges(200, 0, 300, 100));
        scene.link.SetSFRef(reference);
        LayoutCanvas canvas;
        canvas.paint([&](QPainter& painter) { scene.link.Draw(&painter); });
        if (reference == 0) {
            EXPECT_EQ(canvas.count(edges(120, 20, 180, 80), background), 0) << "no box";
            EXPECT_EQ(canvas.count(edges(120, 51, 180, 80), frame), 0) << "no frame";
            continue;
        }
        // The text's extent and a unit around it, centred on the curve's middle (150, 50).
        const QFontMetricsF metrics(LayoutFont(labelFont));
        const int halfWidth = (qCeil(metrics.horizontalAdvance(QStringLiteral("SF:5"))) + 2) / 2;
        const int halfHeight = (qCeil(metrics.height()) + 2) / 2;
            const QRect box = edges(150 - halfWidth, 50 - halfHeight, 150 + halfWidth, 50 + halfHeight);
        const int right = box.x() + box.width() - 1, top = box.y() + box.height() - 1;
        EXPECT_EQ(canvas.count(edges(box.x(), top, right + 1, top + 1), frame), box.width()) << "upper edge";
        EXPECT_EQ(canvas.count(edges(box.x(), box.y(), right + 1, box.y() + 1), frame), box.width()) << "lower edge";
        EXPECT_EQ(canvas.count(edges(box.x(), box.y(), box.x() + 1, top + 1), frame), box.height()) << "left edge";
        EXPECT_EQ(canvas.count(edges(right, box.y(), right + 1, top + 1), frame), box.height()) << "right edge";
        EXPECT_EQ(canvas.at(box.x() + 1, top - 1), background);
        EXPECT_EQ(canvas.at(right - 1, box.y() + 1), background);
        EXPECT_GT(canvas.count(box.adjusted(1, 1, -1, -1), background), box.width() * box.height() / 3);
        EXPECT_LT(canvas.count(box.adjusted(1, 1, -1, -1), background), (box.width() - 2) * (box.height() - 2))
            << "the text";
        EXPECT_EQ(canvas.count(edges(box.x() - 5, top + 1, right + 6, top + 6), White), (box.width() + 10) * 5)
            << "nothing above the box";
    }
}

// The box is put back from the pixels of its last drawing, in a picture of the layout view's
// format, while what it shows stays: a new colour or number draws it again.
TEST(LinkDrawing, AKeptSafetyFunctionBoxFollowsTheLinkColourAndNumber)
{
    QFont labelFont(QStringLiteral("DejaVu Sans"));
    labelFont.setPixelSize(20);
    const auto drawn = [&](long reference, quint32 colour, QImage::Format format, StraightLinkScene* kept) {
        StraightLinkScene fresh;
        StraightLinkScene& scene = kept ? *kept : fresh;
        scene.target.SetLabelFont(&labelFont);
        scene.link.SetColor(colour);
        scene.link.SetSFRef(reference);
        LayoutCanvas canvas(300, 200, format);
        canvas.paint([&](QPainter& painter) { scene.link.Draw(&painter); });
        return canvas.image().convertToFormat(QImage::Format_RGB32);
    };
    // A picture without an alpha channel is always drawn, so it shows what drawing gives.
    const auto direct = [&](long reference, quint32 colour) {
        return drawn(reference, colour, QImage::Format_RGB32, nullptr);
    };
    const quint32 other = RGBValue(200, 0, 120);
    StraightLinkScene kept;
    const struct
    {
        long reference;
        quint32 colour;
        const char* what;
    } steps[] = {{5, LinkColour, "first drawing"},
                 {5, LinkColour, "put back"},
                 {5, other, "another colour"},
                 {17, other, "another number"}};
    for (const auto& step : steps) {
        const QImage expected = direct(step.reference, step.colour);
        EXPECT_EQ(drawn(step.reference, step.colour, QImage::Format_ARGB32_Premultiplied, &kept), expected)
            << step.what;
    }
    EXPECT_NE(direct(5, LinkColour), direct(5, other)) << "the frame takes the colour";
}

TEST(LinkDrawing, NoSafetyFunctionBoxWithoutTheTargetsLabelFont)
{
    StraightLinkScene scene;
    scene.link.SetSFRef(5);
    LayoutCanvas canvas;
    canvas.paint([&](QPainter& painter) { scene.link.Draw(&painter); });
    EXPECT_EQ(canvas.count(edges(120, 20, 180, 80), QGuiApplication::palette().color(QPalette::ToolTipBase).rgb()), 0);
}

// Closer to the first colour than to the second, within what a gradient of five units allows.
bool nearer(QRgb colour, QRgb first, QRgb second)
{
    auto distance = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    };
    return distance(colour, first) < distance(colour, second);
}

TEST(LinkDrawing, ValidationTableRowsPerOutputCellsPerTest)
{
    StraightLinkScene scene;
    scene.addTests(4, 1);
    ValidationTest::ValidationParamList two;
    two.push_back(ValidationTest::makeTest(1, ValidationParam::Normal, "a", 1));
    two.push_back(ValidationTest::makeTest(2, ValidationParam::Normal, "b", 1));
    scene.link.ReplaceStepByStepValParams(3002, two);

    const QPoint p(20, 180);
    QRect out;
    LayoutCanvas canvas;
    canvas.paint([&](QPainter& painter) { scene.link.DrawValidationTable(&painter, p, out); });
    // "00000" in the dialogs' font, 11 units high, and two units more per row.
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(11);
    const QFontMetricsF metrics(font);
    const int labelWidth = qCeil(metrics.horizontalAdvance(QStringLiteral("00000")));
    const int rowHeight = qCeil(metrics.height()) + 2;
    EXPECT_EQ(out.topLeft(), p);
    EXPECT_EQ(out.width(), labelWidth + 4 * 5);
    EXPECT_EQ(out.height(), -3 * rowHeight) << "down to a row below the last";

    const QRgb passed[] = {qRgb(0, 255, 0), qRgb(48, 121, 48)}, failed[] = {qRgb(255, 0, 0), qRgb(121, 48, 48)};
    for (int row = 0; row < 2; ++row) {
        const int rowY = p.y() - (row + 1) * rowHeight, middle = rowY + rowHeight / 2;
        const QRect label = edges(p.x(), rowY, p.x() + labelWidth, rowY + rowHeight);
        EXPECT_EQ(canvas.count(edges(label.x(), rowY, label.x() + labelWidth, rowY + 1), Black), labelWidth)
            << "the label's frame, row " << row;
        int dark = 0;
        for (int y = label.y() + 1; y < label.y() + label.height() - 1; ++y)
            for (int x = label.x() + 1; x < label.x() + label.width() - 1; ++x)
                dark += qGray(canvas.at(x, y)) < 128;
        EXPECT_GT(dark, 10) << "the output's number, antialiased, row " << row;
        EXPECT_GT(canvas.count(label.adjusted(1, 1, -1, -1), White), labelWidth) << "on white, row " << row;
        const int tests = row == 0 ? 4 : 2;
        for (int i = 0; i < tests; ++i) {
            const int x = p.x() + labelWidth + 5 * i;
            const QRgb* colours = row == 0 && i == 0 ? failed : passed;
            EXPECT_TRUE(nearer(canvas.at(x + 1, middle), colours[0], colours[1])) << row << ", " << i;
            EXPECT_TRUE(nearer(canvas.at(x + 3, middle), colours[1], colours[0])) << row << ", " << i;
            EXPECT_TRUE(nearer(canvas.at(x + 2, middle), colours[0], qRgb(255, 255, 255))) << row << ", " << i;
            EXPECT_EQ(canvas.at(x, middle), Black) << "cell frame " << row << ", " << i;
        }
        EXPECT_EQ(canvas.count(edges(p.x() + labelWidth + 5 * tests + 1, rowY, 300, rowY + rowHeight), White),
                  (300 - p.x() - labelWidth - 5 * tests - 1) * rowHeight)
            << "nothing after the last test, row " << row;
    }
    EXPECT_EQ(canvas.count(edges(0, 0, 300, p.y() - 2 * rowHeight), White), 300 * (p.y() - 2 * rowHeight));
}

TEST(LinkDrawing, ValidationTableOnlyForLinksFromInputsWithTests)
{
    const QRect untouched = edges(1, 2, 3, 4);
    StraightLinkScene noTests;
    CLayoutAuxRelay relay;
    relay.SetRect(edges(0, 0, 100, 100));
    LinkScene fromRelay(edges(0, 0, 100, 100), edges(200, 0, 300, 100));
    fromRelay.link.SetInputElement(&relay);
    fromRelay.addTests(2, 0);
    for (CLayoutLink* link : {&noTests.link, &fromRelay.link}) {
        QRect out = untouched;
        LayoutCanvas canvas;
        canvas.paint([&](QPainter& painter) { link->DrawValidationTable(&painter, {20, 180}, out); });
        EXPECT_EQ(out, untouched);
        EXPECT_EQ(canvas.count(edges(0, 0, canvas.width(), canvas.height()), White), canvas.width() * canvas.height());
    }
}

TEST(LinkDrawing, DrawValidationAndTrackerChooseTheColour)
{
    constexpr quint32 Yes = 0x0000FF00, No = 0x00FF00FF, Selected = 0x00FFFF00;
    for (const int validated : {0, 1}) {
        StraightLinkScene scene;
        scene.link.SetValidation(validated);
        LayoutCanvas canvas;
        canvas.paint([&](QPainter& painter) { scene.link.DrawValidation(&painter, Yes, No); });
        EXPECT_GE(canvas.count(edges(110, 47, 180, 54), rgbOf(validated ? Yes : No)), 70);
    }
    StraightLinkScene scene;
    scene.link.SetSWType(CLayoutLink::FeedbackLink);
    LayoutCanvas canvas;
    canvas.paint([&](QPainter& painter) { scene.link.DrawTracker(&painter, Selected, 10); });
    const int along = canvas.count(edges(110, 47, 180, 54), rgbOf(Selected));
    EXPECT_GT(along, 20);
    EXPECT_LT(along, 62) << "still dashed";
    EXPECT_EQ(scene.link.HitTestHandles({100, 50}, 10), -1);
    EXPECT_EQ(scene.link.AllowTrackerMove(), 0);
}

TEST(LinkDrawing, TheCallersClipSurvivesAndTheSourceStaysClear)
{
    LinkScene scene(edges(0, 0, 100, 100), edges(20, 300, 80, 400));
    const QRgb red = rgbOf(scene.link.GetColor());
    LayoutCanvas canvas(320, 420);
    canvas.paint([&](QPainter& painter) {
        painter.setClipRect(edges(0, 0, 320, 250));
        const QRegion clip = painter.clipRegion();
        scene.link.Draw(&painter);
        EXPECT_TRUE(painter.hasClipping());
        EXPECT_EQ(painter.clipRegion(), clip);
        painter.fillRect(edges(0, 0, 320, 420), Qt::blue);
    });
    EXPECT_EQ(canvas.at(300, 300), White) << "the caller's clip holds after the drawing";
    EXPECT_EQ(canvas.at(10, 10), CanvasColour::Blue);

    LayoutCanvas open(320, 420);
    open.paint([&](QPainter& painter) {
        painter.setClipRect(edges(0, 0, 320, 250));
        scene.link.Draw(&painter);
    });
    EXPECT_GT(open.count(edges(40, 120, 60, 250), red), 100);
    EXPECT_EQ(open.count(edges(0, 250, 320, 420), red), 0) << "the caller's clip holds during the drawing";
    // The curve leaves downwards, into the source, before it turns up.
    EXPECT_EQ(open.count(edges(0, 0, 100, 100), red), 0);

    LayoutCanvas whole(320, 420);
    whole.paint([&](QPainter& painter) {
        scene.link.Draw(&painter);
        EXPECT_FALSE(painter.hasClipping()) << "no clip left behind";
    });
    EXPECT_EQ(whole.count(edges(0, 0, 100, 100), red), 0);
    EXPECT_GT(whole.count(edges(40, 250, 60, 300), red), 40);
}

// Zoomed out, a short link's curve leaves its source by strokes of its own and its disc, which
// reaches over the source, by the clip: with or without the caller's clip, the source stays
// clear and the disc shows beside it.
TEST(LinkDrawing, AWidgetReachingOverTheSourceLeavesItClearAtAnyZoom)
{
    LinkScene scene(edges(0, 0, 100, 100), edges(110, 0, 130, 100));
    scene.addTests(4, 1);
    const QRgb green = qRgb(102, 255, 102);
    for (const double zoom : {0.35, 0.5, 1.0}) {
        for (const bool callersClip : {false, true}) {
            LayoutCanvas canvas(320, 200);
            canvas.paint([&](QPainter& painter) {
                if (callersClip)
                    painter.setClipRect(edges(0, 0, 300, 150));
                painter.scale(zoom, zoom);
                scene.link.Draw(&painter);
            });
            // The source's pixels at this zoom, their edges left aside.
            const int inner = int(100 * zoom) - 1;
            int marked = 0;
            for (int y = 1; y < inner; ++y)
                for (int x = 1; x < inner; ++x)
                    marked += canvas.at(x, y) != White;
            EXPECT_EQ(marked, 0) << zoom << (callersClip ? " under the caller's clip" : "");
            EXPECT_GT(canvas.count(edges(int(101 * zoom) + 1, 0, 320, 200), green), 0) << zoom;
        }
    }
}

TEST(LinkDrawing, NothingIsDrawnWithoutAPainterOrAnEnd)
{
    CLayoutInputElement source;
    source.SetRect(edges(0, 0, 100, 100));
    CLayoutLink loose;
    loose.SetInputElement(&source);
    LayoutCanvas canvas;
    canvas.paint([&](QPainter& painter) { loose.Draw(&painter); });
    EXPECT_EQ(canvas.count(edges(0, 0, canvas.width(), canvas.height()), White), canvas.width() * canvas.height());
    EXPECT_TRUE(loose.GetPathPoints().empty());

    StraightLinkScene scene;
    canvas.paint([&](QPainter& painter) { scene.link.Draw(&painter); });
    const std::vector<QPoint> drawn = scene.link.GetPathPoints();
    scene.target.SetRect(edges(200, 200, 300, 300));
    scene.link.Draw(nullptr);
    EXPECT_EQ(scene.link.GetPathPoints(), drawn);
    EXPECT_EQ(scene.link.GetValWidgetPoint(), QPoint(150, 50));
}

TEST(LinkDrawing, CopiesKeepTheirOwnPoints)
{
    StraightLinkScene scene;
    LayoutCanvas canvas;
    canvas.paint([&](QPainter& painter) { scene.link.Draw(&painter); });
    const std::vector<QPoint> drawn = scene.link.GetPathPoints();
    CLayoutLink copy(scene.link);
    scene.link.FreePoints();
    EXPECT_TRUE(scene.link.GetPathPoints().empty());
    EXPECT_EQ(scene.link.HitTest({150, 50}, 25.0f), 0);
    EXPECT_EQ(copy.GetPathPoints(), drawn);
    EXPECT_EQ(copy.HitTest({150, 50}, 25.0f), 1);
    copy.Free();
    EXPECT_TRUE(copy.GetPathPoints().empty());
}

} // namespace
