#include "LayoutArchiveTestSupport.h"
#include "LayoutCanvas.h"
#include "LayoutGeometrySupport.h"
#include "QtPrinters.h"

#include "layout/CLayoutShape.h"
#include "platform/ColorRef.h"
#include "serialization/PolygonGeometry.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

using namespace LayoutArchiveTest;
using namespace CanvasColour;

namespace {

const std::vector<QPoint> Triangle{{0, 0}, {30, 0}, {0, 30}};
// An L lying on its back: the notch (30..60, 20..60) is inside the box but not the shape.
const std::vector<QPoint> LShape{{10, 0}, {60, 0}, {60, 20}, {30, 20}, {30, 60}, {10, 60}};
const std::vector<QPoint> Square{{20, 20}, {80, 20}, {80, 60}, {20, 60}};

CLayoutShape shapeOf(const std::vector<QPoint>& points, int penWidth = 0, int penStyle = 0)
{
    CLayoutShape shape(points.data(), int(points.size()));
    shape.SetPen(penWidth, RGBValue(255, 0, 0), penStyle);
    return shape;
}

std::vector<QPoint> pointsOf(const CLayoutShape& shape)
{
    return {shape.GetGeometry(), shape.GetGeometry() + shape.GetPointCount()};
}

// Everything a shape holds, one line each.
QStringList shapeFields(const CLayoutShape& shape)
{
    QStringList fields{QStringLiteral("box %1").arg(rectText(*shape.GetRect())),
                       QStringLiteral("visible %1").arg(shape.IsVisible()),
                       QStringLiteral("pen %1 %2 %3")
                           .arg(shape.GetBorderWidth())
                           .arg(shape.GetBorderColor(), 6, 16, QLatin1Char('0'))
                           .arg(shape.GetBorderStyle()),
                       QStringLiteral("centroid %1 %2").arg(shape.GetCentroidX()).arg(shape.GetCentroidY())};
    for (const QPoint& point : pointsOf(shape))
        fields << QStringLiteral("point %1 %2").arg(point.x()).arg(point.y());
    return fields;
}

// The unit squares of the column at x, from y 0 up to the canvas top, in that colour.
int columnCount(const LayoutCanvas& canvas, int x, QRgb colour)
{
    return canvas.count(QRect(x, 0, 1, canvas.height()), colour);
}

} // namespace

TEST(LayoutShape, TriangleCentroidAndMove)
{
    CLayoutShape shape = shapeOf(Triangle);
    EXPECT_FLOAT_EQ(shape.GetCentroidX(), 10.0f);
    EXPECT_FLOAT_EQ(shape.GetCentroidY(), 10.0f);
    EXPECT_EQ(*shape.GetRect(), edges(0, 0, 30, 30));

    EXPECT_EQ(shape.MoveTo(QPoint(100, 100)), 1);
    EXPECT_EQ(pointsOf(shape), (std::vector<QPoint>{{90, 90}, {120, 90}, {90, 120}}));
    EXPECT_FLOAT_EQ(shape.GetCentroidX(), 100.0f);
    EXPECT_FLOAT_EQ(shape.GetCentroidY(), 100.0f);
    EXPECT_EQ(*shape.GetRect(), edges(90, 90, 120, 120));

    CLayoutShape empty;
    EXPECT_EQ(empty.MoveTo(QPoint(100, 100)), 0);
}

TEST(LayoutShape, GeometryOfTooFewPointsHasABoxButNoCentroid)
{
    const std::vector<QPoint> two{{5, 40}, {35, 10}};
    CLayoutShape shape;
    EXPECT_EQ(shape.SetGeometry(two.data(), 2), 0);
    EXPECT_EQ(pointsOf(shape), two);
    EXPECT_EQ(*shape.GetRect(), edges(5, 10, 35, 40));
    EXPECT_EQ(shape.GetCentroidX(), 0.0f);
    EXPECT_EQ(shape.PointInCentroid(QPoint(0, 0), 5), 0);

    EXPECT_EQ(shape.SetGeometry(nullptr, 3), 0);
    EXPECT_EQ(shape.SetGeometry(two.data(), 0), 0);
    EXPECT_EQ(pointsOf(shape), two) << "a refused geometry leaves the shape as it was";
}

TEST(LayoutShape, FlatShapeTakesTheMeanOfItsCornersAsCentroid)
{
    for (const auto& points : {std::vector<QPoint>{{0, 0}, {10, 10}, {20, 20}}, std::vector<QPoint>{{4, 7}, {4, 7}, {4, 7}}}) {
        CLayoutShape shape;
        EXPECT_EQ(shape.SetGeometry(points.data(), int(points.size())), 1);
        ASSERT_TRUE(std::isfinite(shape.GetCentroidX()) && std::isfinite(shape.GetCentroidY()));
        float meanX = 0, meanY = 0;
        for (const QPoint& p : points) {
            meanX += float(p.x()) / float(points.size());
            meanY += float(p.y()) / float(points.size());
        }
        EXPECT_FLOAT_EQ(shape.GetCentroidX(), meanX);
        EXPECT_FLOAT_EQ(shape.GetCentroidY(), meanY);
    }
}

TEST(LayoutShape, HitTestFollowsTheOutlineNotTheBox)
{
    const CLayoutShape shape = shapeOf(LShape);
    struct Case
    {
        const char* name;
        QPoint point;
        int hit;
    } cases[] = {
        {"lower arm", {50, 10}, 1},   {"upright arm", {20, 50}, 1}, {"notch, inside the box", {45, 40}, 0},
        {"left of the box", {5, 10}, 0}, {"on the box's right edge", {60, 10}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shape.HitTest(c.point, 100.0f), c.hit);
    }
    EXPECT_EQ(CLayoutShape().HitTest(QPoint(0, 0), 0.0f), 0);
}

TEST(LayoutShape, EveryPointCountsBeyondSixteenBitCounts)
{
    // 70,000 points: a 16-bit count would see 4,464 of them, all on the lower edge.
    std::vector<QPoint> points;
    for (int x = 0; x < 69999; ++x)
        points.emplace_back(x, 0);
    points.emplace_back(0, 500);
    const CLayoutShape shape(points.data(), int(points.size()));
    EXPECT_EQ(*shape.GetRect(), edges(0, 0, 69998, 500));
    EXPECT_EQ(shape.HitTest(QPoint(100, 100), 0.0f), 1);
    EXPECT_EQ(shape.HitTest(QPoint(60000, 100), 0.0f), 0);
}

TEST(LayoutShape, PointInCentroidIsASquareAroundTheTruncatedCentroid)
{
    const CLayoutShape shape = shapeOf(Square); // centroid (50, 40)
    EXPECT_EQ(shape.PointInCentroid(QPoint(47, 37), 3), 1);
    EXPECT_EQ(shape.PointInCentroid(QPoint(52, 42), 3), 1);
    EXPECT_EQ(shape.PointInCentroid(QPoint(53, 40), 3), 0) << "right edge outside";
    EXPECT_EQ(shape.PointInCentroid(QPoint(50, 43), 3), 0) << "upper edge outside";
}

TEST(LayoutShape, DrawsTheOutlineOnlyWithAPenOneUnitWiderThanTheBorder)
{
    struct Case
    {
        int borderWidth;
        int lineUnits;
    } cases[] = {{0, 1}, {2, 3}, {5, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.borderWidth);
        CLayoutShape shape = shapeOf(Square, c.borderWidth);
        LayoutCanvas canvas;
        canvas.paint([&](QPainter& painter) { shape.Draw(&painter); });
        // The column through the middle crosses the lower and the upper edge.
        EXPECT_EQ(columnCount(canvas, 50, Red), 2 * c.lineUnits);
        EXPECT_EQ(canvas.at(50, 40), White) << "no fill";
        EXPECT_EQ(canvas.at(50, 20 + c.lineUnits), White);
        EXPECT_EQ(canvas.at(50, 10), White);
    }
    // A damaged file's width still draws the widest pen there is, over the whole canvas here.
    CLayoutShape wide = shapeOf(Square, INT_MAX);
    LayoutCanvas canvas;
    canvas.paint([&](QPainter& painter) { wide.Draw(&painter); });
    EXPECT_EQ(canvas.at(50, 40), Red);
}

TEST(LayoutShape, DashedPenLeavesGapsAndThePainterIsGivenBack)
{
    CLayoutShape solid = shapeOf(Square, 0, 0);
    CLayoutShape dashed = shapeOf(Square, 0, 1);
    LayoutCanvas solidCanvas, dashedCanvas;
    const QRect lowerEdge = edges(25, 15, 75, 25);
    solidCanvas.paint([&](QPainter& painter) { solid.Draw(&painter); });
    dashedCanvas.paint([&](QPainter& painter) {
        painter.setPen(QPen(Qt::blue, 3));
        painter.setClipRect(QRect(0, 0, 300, 200));
        dashed.Draw(&painter);
        EXPECT_EQ(painter.pen(), QPen(Qt::blue, 3));
        EXPECT_EQ(painter.brush(), QBrush());
        EXPECT_TRUE(painter.hasClipping());
    });
    EXPECT_EQ(solidCanvas.count(lowerEdge, Red), 50);
    const int dashes = dashedCanvas.count(lowerEdge, Red);
    EXPECT_GT(dashes, 10);
    EXPECT_LT(dashes, 45);
}

TEST(LayoutShape, GripPointsAndCentroid)
{
    CLayoutShape shape = shapeOf(Square);
    const int size = 4;
    for (const int withCentroid : {0, 1}) {
        SCOPED_TRACE(withCentroid);
        LayoutCanvas canvas;
        canvas.paint([&](QPainter& painter) { shape.DrawGripPoints(&painter, withCentroid, size); });
        for (const QPoint& point : Square) {
            EXPECT_EQ(canvas.at(point.x(), point.y()), Green);
            EXPECT_EQ(canvas.at(point.x() - size, point.y()), Black) << "frame on the square's outermost unit";
            EXPECT_EQ(canvas.at(point.x() + size - 1, point.y()), Black);
            EXPECT_EQ(canvas.at(point.x(), point.y() + size - 1), Black);
            EXPECT_EQ(canvas.at(point.x() + size, point.y()), White);
            EXPECT_EQ(canvas.at(point.x(), point.y() - size - 1), White);
        }
        EXPECT_EQ(canvas.at(50, 40), withCentroid ? Red : White);
        EXPECT_EQ(canvas.at(50, 40 + size + 1), White);
    }
    LayoutCanvas untouched;
    untouched.paint([](QPainter& painter) { CLayoutShape().DrawGripPoints(&painter, 1, 4); });
    EXPECT_EQ(untouched.count(QRect(0, 0, 300, 200), White), 300 * 200);
}

TEST(LayoutShape, RubberBandDrawnTwiceRestoresEveryPixel)
{
    CLayoutShape shape = shapeOf(LShape);
    LayoutCanvas canvas;
    // A picture under the band that is neither white nor uniform.
    canvas.paint([](QPainter& painter) {
        painter.fillRect(QRect(0, 0, 150, 200), QColor(30, 120, 200));
        painter.fillRect(QRect(40, 0, 20, 200), QColor(250, 200, 10));
    });
    const QImage before = canvas.image().copy();

    canvas.paint([&](QPainter& painter) { EXPECT_EQ(shape.DrawShapeRubberBandPoly(&painter), 1); });
    EXPECT_NE(canvas.image(), before);
    // The upright arm's left edge is inverted where it crosses the picture.
    EXPECT_EQ(canvas.count(edges(9, 30, 11, 31), qRgb(255 - 30, 255 - 120, 255 - 200)), 1);
    EXPECT_EQ(canvas.at(20, 30), qRgb(30, 120, 200)) << "inside untouched";

    canvas.paint([&](QPainter& painter) { shape.DrawShapeRubberBandPoly(&painter); });
    EXPECT_EQ(canvas.image(), before);

    LayoutCanvas blank;
    blank.paint([](QPainter& painter) { EXPECT_EQ(CLayoutShape().DrawShapeRubberBandPoly(&painter), 0); });
    EXPECT_EQ(shape.DrawShapeRubberBandPoly(nullptr), 0);
}

TEST(LayoutShape, CopiesTakeEverything)
{
    CLayoutShape source = shapeOf(LShape, 3, 2);
    source.SetVisible(0);
    const std::unique_ptr<CLayoutShape> duplicate(source.Duplicate());
    ASSERT_TRUE(duplicate);
    EXPECT_EQ(shapeFields(*duplicate), shapeFields(source));
    CLayoutShape assigned = shapeOf(Triangle);
    assigned = source;
    EXPECT_EQ(shapeFields(assigned), shapeFields(source));
    EXPECT_EQ(assigned.GetRuntimeClass(), CLayoutShape::staticClass());
}

TEST(LayoutShape, ArchiveRecordsTheObjectClassAgainAndThePoints)
{
    const QByteArray bytes = layoutFixture(QStringLiteral("shape.hex"));
    const std::vector<QPoint> triangle{{10, 20}, {110, 20}, {60, 100}};
    CLayoutShape expected(triangle.data(), int(triangle.size()));
    expected.SetPen(2, RGBValue(255, 0, 0), 1);
    expectFixture(bytes, expected, shapeFields, true);
    EXPECT_EQ(storedElement(expected), bytes);
}

TEST(LayoutShape, LoadingTakesTheBoxFromThePoints)
{
    QByteArray bytes = layoutFixture(QStringLiteral("shape.hex"));
    // The stored box's right edge, 110, made 500.
    const QByteArray storedRight = QByteArray::fromHex("6e000000 64000000");
    ASSERT_EQ(bytes.count(storedRight), 1);
    bytes.replace(storedRight, QByteArray::fromHex("f4010000 64000000"));
    const auto read = readElement<CLayoutShape>(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read->GetRect(), edges(10, 20, 110, 100));
}

TEST(LayoutShape, TruncatedOrOversizedRecordsFail)
{
    expectEveryTruncatedCopyFails({QStringLiteral("shape.hex")});

    // A point count that the bytes left cannot hold fails before anything is made for it.
    QByteArray bytes = layoutFixture(QStringLiteral("shape.hex"));
    const QByteArray count = QByteArray::fromHex("03000000 0a000000");
    ASSERT_EQ(bytes.count(count), 1);
    for (const char* huge : {"ffffffff", "04000000"}) {
        SCOPED_TRACE(huge);
        QByteArray corrupt = bytes;
        corrupt.replace(count, QByteArray::fromHex(huge) + count.mid(4));
        EXPECT_EQ(failureCause([&] { readElement<CLayoutObject>(corrupt); }), CArchiveException::endOfFile);
    }
}

TEST(LayoutShape, XmlTwinRoundTrip)
{
    auto shape = std::make_unique<CLayoutShape>(shapeOf(LShape, 2, 3));
    shape->SetVisible(0);
    const QStringList expected = shapeFields(*shape);

    LayoutOwner written;
    written.objects.AddTail(shape.release());
    expectGoldenXml(written, QStringLiteral("shape.xml"));

    LayoutOwner read;
    ASSERT_EQ(read.ReadXML(testDataPath(QStringLiteral("layout/shape.xml"))), 1);
    ASSERT_EQ(read.objects.size(), 1u);
    const auto* shapeRead = dynamic_cast<const CLayoutShape*>(read.objects.front().get());
    ASSERT_NE(shapeRead, nullptr);
    EXPECT_EQ(shapeFields(*shapeRead), expected);
}

TEST(LayoutShape, TheBoxPropertiesMoveAndStretchThePoints)
{
    struct Case
    {
        const char* name;
        int propertyId;
        int value;
        int changed;
        std::vector<QPoint> points;
    };
    const Case cases[] = {
        {"x", 2, 50, 1, {{50, 20}, {110, 20}, {110, 60}, {50, 60}}},
        {"y", 3, -5, 1, {{20, -5}, {80, -5}, {80, 35}, {20, 35}}},
        {"width", 4, 30, 1, {{20, 20}, {50, 20}, {50, 60}, {20, 60}}},
        {"height", 5, 120, 1, {{20, 20}, {80, 20}, {80, 140}, {20, 140}}},
        {"no width", 4, 0, 0, Square},
        {"negative height", 5, -3, 0, Square},
    };
    for (const Case& c : cases) {
        CLayoutShape shape = shapeOf(Square);
        QVariant value(c.value);
        quint32 mask = 0;
        EXPECT_EQ(shape.ChangePropertyID(c.propertyId, &value, QMetaType::Int, mask, nullptr), c.changed) << c.name;
        EXPECT_EQ(pointsOf(shape), c.points) << c.name;
        const QRect bounds = ComputePolygonBounds(shape.GetGeometry(), size_t(shape.GetPointCount())).ToExclusiveRect();
        EXPECT_EQ(*shape.GetRect(), bounds) << c.name << ": the box stays the bounds of the points";
        EXPECT_EQ(mask, c.changed ? 1u : 0u) << c.name;
    }
}

TEST(LayoutShape, TheCentroidFollowsAStretch)
{
    CLayoutShape shape = shapeOf(Square);
    EXPECT_EQ(shape.SetWidth(120), 1);
    EXPECT_FLOAT_EQ(shape.GetCentroidX(), 80);
    EXPECT_FLOAT_EQ(shape.GetCentroidY(), 40);
    CLayoutShape flat = shapeOf({{0, 5}, {40, 5}});
    EXPECT_EQ(flat.SetHeight(10), 0) << "no extent to stretch";
    CLayoutShape empty;
    EXPECT_EQ(empty.SetXPos(10), 0);
}
