#include "ZoneOutlines.h"
#include "riskdata/CRiskZone.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <functional>
#include <vector>

using namespace RisksAssessmentSpace;

namespace {

const QColor White(255, 255, 255);
const QColor Red(255, 0, 0);
const QColor Green(0, 255, 0);
const QColor Blue(0, 0, 255);
const QColor Yellow(255, 255, 0);

constexpr int HorizontalHatch = 0; // GDI's HS_HORIZONTAL
constexpr int CrossHatch = 4;      // HS_CROSS

QImage canvas()
{
    QImage image(120, 100, QImage::Format_ARGB32);
    image.fill(White);
    return image;
}

QImage paint(const std::function<void(QPainter&)>& draw)
{
    QImage image = canvas();
    QPainter painter(&image);
    draw(painter);
    painter.end();
    return image;
}

int count(const QImage& image, const QRect& area, const QColor& colour)
{
    int found = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            found += image.pixelColor(x, y) == colour ? 1 : 0;
    return found;
}

// The smallest rectangle holding every pixel of the colour; null when there is none.
QRect extent(const QImage& image, const QColor& colour)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                box |= QRect(x, y, 1, 1);
    return box;
}

// A rectangle (20, 20)-(80, 60) outlined in red, with access point tag "A07".
CRiskZone outlined()
{
    CRiskZone zone(CRiskZone::Rectangle, 20, 20, 80, 60);
    zone.SetID(7);
    zone.DefinePen(0, RGBValue(255, 0, 0), 0);
    zone.SetLabelColor(RGBValue(0, 0, 255));
    return zone;
}

const QRect Interior(25, 25, 50, 30);

QFont labelFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

} // namespace

TEST(CRiskZoneDrawing, OutlineInItsPenColourWithoutFill)
{
    const CRiskZone zone = outlined();
    const QImage image = paint([&](QPainter& p) { zone.Draw(&p, nullptr, 0, 3, -1, Design); });
    EXPECT_EQ(image.pixelColor(20, 40), Red);
    EXPECT_EQ(image.pixelColor(50, 20), Red);
    EXPECT_EQ(count(image, Interior, White), Interior.width() * Interior.height());
    EXPECT_EQ(count(image, image.rect(), Green), 0) << "no grips when not selected";

    const QImage unplaced = paint([&](QPainter& p) { zone.Draw(&p, nullptr, 0, 3, -1, Layout); });
    EXPECT_EQ(unplaced, canvas()) << "an empty layout outline draws nothing";
    const QImage invalid = paint([&](QPainter& p) { zone.Draw(&p, nullptr, 0, 3, -1, 5); });
    EXPECT_EQ(invalid, canvas());
}

TEST(CRiskZoneDrawing, PenWidthGrowsByOne)
{
    CRiskZone zone = outlined();
    zone.DefinePen(3, RGBValue(255, 0, 0), 0);
    const QImage image = paint([&](QPainter& p) { zone.Draw(&p, nullptr, 0, 0, -1, Design); });
    EXPECT_EQ(count(image, QRect(16, 40, 9, 1), Red), 4);
}

TEST(CRiskZoneDrawing, HatchOpaqueTransparentAndOff)
{
    struct Case
    {
        const char* name;
        int hatch;
        int transparent;
        bool blue, yellow;
    };
    const Case cases[] = {
        {"opaque hatch", 1, 0, true, true},
        {"transparent hatch", 1, 1, true, false},
        {"hatch prepared but off", 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRiskZone zone = outlined();
        zone.DefineHatch(RGBValue(0, 0, 255), CrossHatch, c.transparent, RGBValue(255, 255, 0));
        zone.SetHatch(c.hatch);
        const QImage image = paint([&](QPainter& p) { zone.Draw(&p, nullptr, 0, 0, -1, Design); });
        const int area = Interior.width() * Interior.height();
        const int blue = count(image, Interior, Blue);
        const int yellow = count(image, Interior, Yellow);
        EXPECT_EQ(blue > 0, c.blue);
        EXPECT_EQ(yellow > 0, c.yellow);
        EXPECT_EQ(blue + yellow + count(image, Interior, White), area) << "nothing else inside";
        if (c.blue) {
            EXPECT_LT(blue, area / 2) << "a pattern, not a solid fill";
        }
    }
}

TEST(CRiskZoneDrawing, HatchStyleGivesThePattern)
{
    CRiskZone zone = outlined();
    zone.DefineHatch(RGBValue(0, 0, 255), HorizontalHatch, 1, 0);
    zone.SetHatch(1);
    const QImage image = paint([&](QPainter& p) { zone.Draw(&p, nullptr, 0, 0, -1, Design); });
    // Horizontal lines: every interior row is either all hatch or all background.
    int hatchRows = 0;
    for (int y = Interior.top(); y <= Interior.bottom(); ++y) {
        const int blue = count(image, QRect(Interior.left(), y, Interior.width(), 1), Blue);
        EXPECT_TRUE(blue == 0 || blue == Interior.width()) << y;
        hatchRows += blue ? 1 : 0;
    }
    EXPECT_GT(hatchRows, 0);
}

TEST(CRiskZoneDrawing, SelectedIsGreenWithGrips)
{
    CRiskZone zone = outlined();
    zone.DefineHatch(RGBValue(0, 0, 255), CrossHatch, 1, 0);
    zone.SetHatch(1);
    const QImage image = paint([&](QPainter& p) { zone.Draw(&p, nullptr, 1, 4, 1, Design); });
    EXPECT_EQ(image.pixelColor(20, 40), Green) << "pen";
    EXPECT_EQ(count(image, Interior, Blue), 0) << "the hatch is green too";
    EXPECT_GT(count(image, Interior, Green), 0);
    EXPECT_EQ(image.pixelColor(17, 17), Green) << "grip of point 0";
    EXPECT_EQ(image.pixelColor(83, 63), Red) << "the selected grip, point 1";
    EXPECT_EQ(image.pixelColor(50, 40), Red) << "the centroid";
}

TEST(CRiskZoneDrawing, GripPoints)
{
    const CRiskZone triangle = [] {
        const QPoint points[] = {{10, 10}, {60, 10}, {10, 60}};
        return CRiskZone(points, 3);
    }();
    const QImage image = paint([&](QPainter& p) { triangle.DrawGripPoints(&p, 3, 2, Design); });
    for (const QPoint& grip : {QPoint(10, 10), QPoint(60, 10)}) {
        EXPECT_EQ(image.pixelColor(grip), Green);
        EXPECT_EQ(image.pixelColor(grip - QPoint(3, 3)), Qt::black) << "black border";
    }
    EXPECT_EQ(image.pixelColor(10, 60), Red);
    EXPECT_EQ(image.pixelColor(26, 26), Red) << "centroid (26.67, 26.67) truncated";
    EXPECT_EQ(count(image, QRect(30, 30, 20, 20), White), 400) << "only the grips";

    EXPECT_EQ(paint([&](QPainter& p) { triangle.DrawGripPoints(&p, 0, 0, Design); }), canvas());
    EXPECT_EQ(paint([&](QPainter& p) { triangle.DrawGripPoints(&p, 3, 0, 7); }), canvas());
    triangle.DrawGripPoints(nullptr, 3, 0, Design);
}

TEST(CRiskZoneDrawing, GreyPrintingUsesLighterLuminance)
{
    CRiskZone zone = outlined();
    // Luminance 0.59·150 + 0.3·100 + 0.11·200 = 140.5: grey 190.
    zone.DefinePen(5, RGBValue(100, 150, 200), 0);
    zone.DefineHatch(RGBValue(0, 0, 255), CrossHatch, 0, RGBValue(255, 255, 255));
    zone.SetHatch(1);
    zone.SetLabelColor(RGBValue(255, 255, 255));
    zone.SetLabelPos(0);
    const QFont font = labelFont();
    const QImage image = paint([&](QPainter& p) { zone.DrawGrayScale(&p, &font, Design); });

    const QColor pen(190, 190, 190);
    const int edge = count(image, QRect(20, 20, 1, 41), pen);
    EXPECT_GT(edge, 5);
    EXPECT_LT(edge, 35) << "dashed and one pixel wide";
    EXPECT_EQ(count(image, QRect(18, 20, 2, 41), pen), 0);

    const QColor hatch(78, 78, 78); // blue: luminance 28
    const QColor background(49, 49, 49); // white: 255 + 50 wraps to 49
    EXPECT_GT(count(image, Interior, hatch), 0);
    EXPECT_GT(count(image, Interior, background), 0);
    EXPECT_EQ(count(image, image.rect(), Red), 0);
    EXPECT_EQ(count(image, image.rect(), Green), 0) << "never grips";
}

TEST(CRiskZoneDrawing, GreyLabel)
{
    CRiskZone zone = outlined();
    zone.SetLabelColor(RGBValue(255, 255, 255));
    const QFont font = labelFont();
    const QImage image = paint([&](QPainter& p) { zone.DrawGrayScale(&p, &font, Design); });
    EXPECT_GT(count(image, Interior, QColor(49, 49, 49)), 10);
}

TEST(CRiskZoneDrawing, LabelPlacedByPosition)
{
    const QFont font = labelFont();
    const QFontMetrics metrics(font);
    const int h = metrics.height();
    // Box (20, 20)-(80, 60); the text box of each position, its edges as the placement
    // puts them (the glyphs lie inside).
    struct Case
    {
        quint8 position;
        QRect textBox; // left, top, right, bottom bounds of the text box
    };
    const int w = metrics.horizontalAdvance(QStringLiteral("A07"));
    const auto box = [](int left, int top, int right, int bottom) {
        QRect rect;
        rect.setCoords(left, top, right, bottom);
        return rect;
    };
    const Case cases[] = {
        {0, box(50 - w / 2, 40 + h / 2, 50 + w - w / 2, 40 + h / 2 + h)},
        {1, box(50 - w / 2, 60, 50 + w - w / 2, 60 + h)},
        {2, box(50 - w / 2, 20 - h, 50 + w - w / 2, 20)},
        {3, box(20, 40 + h / 2, 20 + w, 40 + h / 2 + h)},
        {4, box(80 - w, 40 + h / 2, 80, 40 + h / 2 + h)},
        {5, box(20, 60, 20 + w, 60 + h)},
        {6, box(80 - w, 60, 80, 60 + h)},
        {7, box(20, 20 + h, 20 + w, 20 + 2 * h)},
        {8, box(80 - w, 20 + h, 80, 20 + 2 * h)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.position));
        CRiskZone zone = outlined();
        zone.SetLabelPos(c.position);
        const QImage image = paint([&](QPainter& p) { zone.Draw(&p, &font, 0, 0, -1, Design); });
        const QRect glyphs = extent(image, Blue);
        ASSERT_FALSE(glyphs.isNull());
        EXPECT_TRUE(c.textBox.adjusted(-1, -1, 1, 1).contains(glyphs)) << glyphs.x() << "," << glyphs.y();
        EXPECT_GT(glyphs.width(), w / 2) << "the whole tag is written";
    }

    CRiskZone hidden = outlined();
    hidden.SetLabelPos(9);
    const QImage image = paint([&](QPainter& p) { hidden.Draw(&p, &font, 0, 0, -1, Design); });
    EXPECT_EQ(count(image, image.rect(), Blue), 0) << "positions above 8 write no label";
}

TEST(CRiskZoneDrawing, LabelReadsUprightOnADrawingWhoseYGoesUp)
{
    const QFont font = labelFont();
    // The same box on the page, once in units whose y goes up and once in pixels.
    CRiskZone up = outlined();
    const QImage upward = paint([&](QPainter& p) {
        p.setWorldTransform(QTransform(1, 0, 0, -1, 0, 100));
        up.Draw(&p, &font, 0, 0, -1, Design);
    });
    CRiskZone down(CRiskZone::Rectangle, 20, 40, 80, 80);
    down.SetID(7);
    down.DefinePen(0, RGBValue(255, 0, 0), 0);
    down.SetLabelColor(RGBValue(0, 0, 255));
    const QImage downward = paint([&](QPainter& p) { down.Draw(&p, &font, 0, 0, -1, Design); });
    const QRect glyphs = extent(downward, Blue);
    ASSERT_FALSE(glyphs.isNull());
    EXPECT_EQ(extent(upward, Blue), glyphs);
    EXPECT_EQ(upward.copy(glyphs), downward.copy(glyphs)) << "not mirrored";
}

TEST(CRiskZoneDrawing, RubberBandDrawnTwiceErases)
{
    const QPoint points[] = {{10, 10}, {90, 20}, {40, 80}};
    CRiskZone zone(points, 3);
    QImage image = canvas();
    image.setPixelColor(50, 30, Blue);
    const QImage before = image;
    {
        QPainter painter(&image);
        zone.DrawRubberBandPoly(&painter, Design);
    }
    EXPECT_NE(image, before);
    EXPECT_EQ(image.pixelColor(10, 10), QColor(0, 0, 0)) << "white inverted";
    EXPECT_EQ(image.pixelColor(50, 30), Blue) << "no fill";
    {
        QPainter painter(&image);
        zone.DrawRubberBandPoly(&painter, Design);
    }
    EXPECT_EQ(image, before);
}

TEST(CRiskZoneDrawing, RubberBandOfAMovedGrip)
{
    CRiskZone zone(CRiskZone::Rectangle, 10, 10, 40, 40);
    const std::vector<QPoint> original = zone.GetDesignPoints();
    const QPoint dragged(100, 80);
    QImage image = canvas();
    {
        QPainter painter(&image);
        zone.DrawRubberBandGrip(&painter, &dragged, 1, Design);
    }
    EXPECT_EQ(zone.GetDesignPoints(), original) << "the point is put back";
    EXPECT_EQ(image.pixelColor(100, 50), QColor(0, 0, 0)) << "the right edge follows the grip";
    EXPECT_EQ(image.pixelColor(40, 25), White);
    {
        QPainter painter(&image);
        zone.DrawRubberBandGrip(&painter, &dragged, 1, Design);
    }
    EXPECT_EQ(image, canvas());

    for (int grip : {-1, 2}) {
        QImage untouched = canvas();
        QPainter painter(&untouched);
        zone.DrawRubberBandGrip(&painter, &dragged, grip, Design);
        painter.end();
        EXPECT_EQ(untouched, canvas()) << grip;
    }
}
