#include "ZoneOutlines.h"
#include "riskdata/CRiskZone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace RisksAssessmentSpace;

namespace {

constexpr int Invalid = 2;
constexpr unsigned None = CRiskZone::NoIndex;

CRiskZone polygon(const std::vector<QPoint>& points)
{
    return CRiskZone(points.data(), int(points.size()));
}

CRiskZone shape(quint8 type, int x1, int y1, int x2, int y2)
{
    return CRiskZone(type, x1, y1, x2, y2);
}

QRect coords(int left, int top, int right, int bottom)
{
    QRect box;
    box.setCoords(left, top, right, bottom);
    return box;
}

const std::vector<QPoint> Triangle{{0, 0}, {6, 0}, {0, 6}};
const std::vector<QPoint> Square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
// Concave: the square (0,0)-(4,4) without its quarter (2,2)-(4,4).
const std::vector<QPoint> LShape{{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}};

} // namespace

TEST(CRiskZoneGeometry, DefineHatchPreparesTheHatchSwitchedOff)
{
    CRiskZone zone;
    zone.SetHatch(1);
    zone.DefineHatch(RGBValue(1, 2, 3), 4, 1, RGBValue(7, 8, 9));
    EXPECT_EQ(zone.HasHatch(), 0);
    EXPECT_EQ(zone.GetHatchColor(), RGBValue(1, 2, 3));
    EXPECT_EQ(zone.GetHatchStyle(), 4);
    EXPECT_EQ(zone.IsTransparent(), 1);
    EXPECT_EQ(zone.GetHatchBkColor(), RGBValue(7, 8, 9));

    zone.DefinePen(3, RGBValue(10, 20, 30), 2);
    EXPECT_EQ(zone.GetPenWidth(), 3);
    EXPECT_EQ(zone.GetPenColor(), RGBValue(10, 20, 30));
    EXPECT_EQ(zone.GetPenStyle(), 2);
}

TEST(CRiskZoneGeometry, CentroidOfOutlines)
{
    struct Case
    {
        const char* name;
        std::vector<QPoint> points;
        float x, y;
    };
    const Case cases[] = {
        {"triangle", Triangle, 2.0f, 2.0f},
        {"clockwise triangle", {{0, 0}, {0, 6}, {6, 0}}, 2.0f, 2.0f},
        {"one point", {{7, -3}}, 7.0f, -3.0f},
        {"two points", {{1, 2}, {4, 7}}, 2.5f, 4.5f},
        {"concave", LShape, 5.0f / 3.0f, 5.0f / 3.0f},
        {"flat polygon keeps the mean of its vertices", {{0, 0}, {4, 0}, {11, 0}}, 5.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CRiskZone zone = polygon(c.points);
        float x = -1, y = -1;
        EXPECT_EQ(zone.CalculateCentroid(x, y, Design), 1);
        EXPECT_NEAR(x, c.x, 1e-5);
        EXPECT_NEAR(y, c.y, 1e-5);
    }

    float x = 0, y = 0;
    EXPECT_EQ(shape(CRiskZone::Rectangle, 0, 0, 10, 4).CalculateCentroid(x, y, Design), 1);
    EXPECT_EQ(QPointF(x, y), QPointF(5, 2));
}

TEST(CRiskZoneGeometry, CentroidWithoutPointsLeavesOutputs)
{
    const CRiskZone zone = polygon(Triangle);
    float x = 9, y = 9;
    EXPECT_EQ(zone.CalculateCentroid(x, y, Layout), 0);
    EXPECT_EQ(zone.CalculateCentroid(x, y, Invalid), 0);
    EXPECT_EQ(QPointF(x, y), QPointF(9, 9));
    EXPECT_EQ(zone.GetCentroid(Invalid), QPoint(0, 0));
}

TEST(CRiskZoneGeometry, CentroidTruncatesTowardZero)
{
    // Centroids (11/3, 25/3) and their negatives.
    EXPECT_EQ(polygon({{0, 0}, {11, 0}, {0, 25}}).GetCentroid(Design), QPoint(3, 8));
    EXPECT_EQ(polygon({{0, 0}, {-11, 0}, {0, -25}}).GetCentroid(Design), QPoint(-3, -8));
}

TEST(CRiskZoneGeometry, Area)
{
    EXPECT_EQ(shape(CRiskZone::Rectangle, 10, 10, 0, 0).GetArea(Design), 100.0);
    EXPECT_EQ(shape(CRiskZone::Ellipse, 0, 0, 100, 60).GetArea(Design), 6000.0);
    EXPECT_EQ(polygon({{0, 0}, {4, 0}, {4, 3}}).GetArea(Design), 6.0);
    EXPECT_EQ(polygon({{4, 3}, {4, 0}, {0, 0}}).GetArea(Design), 6.0);
    EXPECT_EQ(polygon(LShape).GetArea(Design), 12.0);

    CRiskZone zone = polygon(Square);
    EXPECT_EQ(zone.GetArea(Layout), 100.0) << "an empty layout outline measures the design outline";
    EXPECT_EQ(zone.GetArea(Invalid), 0.0);
    zone.CopyDesignPointsToLayoutPoints();
    zone.RemovePoint(3, Layout);
    EXPECT_EQ(zone.GetArea(Layout), 50.0);
}

TEST(CRiskZoneGeometry, PointCount)
{
    const CRiskZone rectangle = shape(CRiskZone::Rectangle, 0, 0, 5, 5);
    for (int which : {Design, Layout, Invalid})
        EXPECT_EQ(rectangle.GetGeometryPointCount(which), 2u);
    const CRiskZone square = polygon(Square);
    EXPECT_EQ(square.GetGeometryPointCount(Design), 4u);
    EXPECT_EQ(square.GetGeometryPointCount(Layout), 0u);
    EXPECT_EQ(square.GetGeometryPointCount(Invalid), 0u);
}

TEST(CRiskZoneGeometry, BoundingBoxes)
{
    const CRiskZone triangle = polygon({{5, 9}, {-2, 4}, {3, 1}});
    QRect box;
    triangle.GetBoundBox(box, Design);
    EXPECT_EQ(box, coords(-2, 1, 5, 9));
    triangle.GetBoundBox(&box, Layout);
    EXPECT_EQ(box, coords(-2, 1, 5, 9)) << "an unplaced access point answers with its design box";

    const CRiskZone rectangle = shape(CRiskZone::Rectangle, 8, 7, 2, 3);
    rectangle.GetBoundBox(box, Design);
    EXPECT_EQ(box, coords(2, 3, 8, 7));
    rectangle.GetBoundBox(&box, Design);
    EXPECT_EQ(box, coords(2, 3, 8, 7));

    box = coords(1, 1, 1, 1);
    rectangle.GetBoundBox(box, Invalid);
    rectangle.GetBoundBox(nullptr, Design);
    EXPECT_EQ(box, coords(1, 1, 1, 1));
}

TEST(CRiskZoneGeometry, LabelPointByPosition)
{
    // Odd negative spans tell the edge midpoint a + (b - a)/2 from the centre (a + b)/2.
    CRiskZone zone = shape(CRiskZone::Rectangle, -5, -3, 0, 0);
    const QPoint expected[] = {{-2, -1}, {-3, 0}, {-3, -3}, {-5, -2}, {0, -2},
                               {-5, 0},  {0, 0},  {-5, -3}, {0, -3},  {-2, -1}};
    for (quint8 position = 0; position < std::size(expected); ++position) {
        SCOPED_TRACE(int(position));
        zone.SetLabelPos(position);
        QPoint point;
        zone.GetLabelPoint(point, Design);
        EXPECT_EQ(point, expected[position]);
    }
}

TEST(CRiskZoneGeometry, HitTests)
{
    struct Case
    {
        const char* name;
        CRiskZone zone;
        QPoint point;
        int hit;
    };
    const Case cases[] = {
        {"rectangle left-top corner", shape(CRiskZone::Rectangle, 0, 0, 10, 4), {0, 0}, 1},
        {"rectangle inside", shape(CRiskZone::Rectangle, 0, 0, 10, 4), {9, 3}, 1},
        {"rectangle right edge", shape(CRiskZone::Rectangle, 0, 0, 10, 4), {10, 2}, 0},
        {"rectangle bottom edge", shape(CRiskZone::Rectangle, 0, 0, 10, 4), {5, 4}, 0},
        {"ellipse centre", shape(CRiskZone::Ellipse, 0, 0, 100, 60), {50, 30}, 1},
        {"ellipse on its outline", shape(CRiskZone::Ellipse, 0, 0, 100, 60), {0, 30}, 0},
        {"ellipse just inside", shape(CRiskZone::Ellipse, 0, 0, 100, 60), {1, 30}, 1},
        {"ellipse box corner", shape(CRiskZone::Ellipse, 0, 0, 100, 60), {5, 5}, 0},
        {"flat ellipse", shape(CRiskZone::Ellipse, 0, 0, 100, 0), {50, 0}, 0},
        {"square inside", polygon(Square), {5, 5}, 1},
        {"square left edge", polygon(Square), {0, 5}, 0},
        {"square right edge (box exclusive)", polygon(Square), {10, 5}, 0},
        {"concave arm", polygon(LShape), {1, 3}, 1},
        {"concave other arm", polygon(LShape), {3, 1}, 1},
        {"concave notch", polygon(LShape), {3, 3}, 0},
        {"triangle beyond hypotenuse", polygon({{0, 0}, {10, 0}, {0, 10}}), {6, 6}, 0},
        {"outside the box", polygon(Square), {-1, 5}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.zone.HitTest(&c.point, Design), c.hit);
    }

    const CRiskZone square = polygon(Square);
    const QPoint inside(5, 5);
    EXPECT_EQ(square.HitTest(nullptr, Design), 0);
    EXPECT_EQ(square.HitTest(&inside, Invalid), 0);
    EXPECT_EQ(square.HitTest(&inside, Layout), 0) << "unplaced";
}

TEST(CRiskZoneGeometry, PolygonHitTestWrapsIn32Bits)
{
    // Both points lie inside this wide triangle. Products of coordinate differences beyond
    // 46340 leave 32 bits: the crossing test then answers as the wrapped values say.
    const CRiskZone zone = polygon({{0, 0}, {200000, 0}, {0, 100000}});
    const QPoint wrapped(50000, 10);
    EXPECT_EQ(zone.HitTest(&wrapped, Design), 0);
    const QPoint nearTheRayEnd(199000, 10);
    EXPECT_EQ(zone.HitTest(&nearTheRayEnd, Design), 1);
}

TEST(CRiskZoneGeometry, GripHitTest)
{
    CRiskZone zone = polygon(Square);
    QPoint* vertex = nullptr;
    const QPoint nearSecond(12, -3); // low edges of the grip square are inclusive
    EXPECT_EQ(zone.GripHitTest(&nearSecond, &vertex, 3, Design), 1);
    ASSERT_NE(vertex, nullptr);
    *vertex = QPoint(11, 1);
    EXPECT_EQ(zone.GetDesignPoints()[1], QPoint(11, 1)) << "the address is that of the stored vertex";

    const QPoint highEdge(14, 1); // 11 + 3 is outside
    EXPECT_EQ(zone.GripHitTest(&highEdge, nullptr, 3, Design), -1);
    EXPECT_EQ(zone.GripHitTest(nullptr, nullptr, 3, Design), 0);
    EXPECT_EQ(zone.GripHitTest(&nearSecond, nullptr, 3, Invalid), -1);

    CRiskZone rectangle = shape(CRiskZone::Rectangle, 0, 0, 10, 4);
    const QPoint corner(9, 3);
    EXPECT_EQ(rectangle.GripHitTest(&corner, nullptr, 2, Design), 1);
}

TEST(CRiskZoneGeometry, CentroidHit)
{
    const CRiskZone zone = polygon(Square); // centroid (5, 5)
    const QPoint cases[] = {{3, 3}, {6, 6}, {7, 5}, {5, 2}};
    const int expected[] = {1, 1, 0, 0};
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(zone.IsCentroidHit(&cases[i], 2, Design), expected[i]) << i;
    EXPECT_EQ(zone.IsCentroidHit(&cases[0], 2, Invalid), 0);
}

TEST(CRiskZoneGeometry, HitSegment)
{
    using Segment = std::pair<unsigned, unsigned>;
    const CRiskZone triangle = polygon(Triangle);
    EXPECT_EQ(triangle.GetHittedSegment({0, 3}, 0, Design), Segment(2, 0));
    EXPECT_EQ(triangle.GetHittedSegment({3, 0}, 0, Design), Segment(0, 1));
    EXPECT_EQ(triangle.GetHittedSegment({3, 3}, 0, Design), Segment(1, 2));
    EXPECT_EQ(triangle.GetHittedSegment({3, 1}, 0, Design), Segment(None, None));
    EXPECT_EQ(triangle.GetHittedSegment({3, 1}, 0.5f, Design), Segment(0, 1));
    EXPECT_EQ(triangle.GetHittedSegment({0, 3}, 0, Layout), Segment(None, None));
    EXPECT_EQ(polygon({{0, 0}, {6, 0}}).GetHittedSegment({3, 0}, 0, Design), Segment(None, None));
    EXPECT_EQ(shape(CRiskZone::Rectangle, 0, 0, 6, 6).GetHittedSegment({3, 0}, 0, Design), Segment(None, None));
}

TEST(CRiskZoneGeometry, BoundBoxForCorvaneMeasuresFromTheViewReference)
{
    const CRiskZone zone = shape(CRiskZone::Rectangle, 10, 20, 50, 80);
    QRect box;
    EXPECT_EQ(zone.GetBoundBoxForCorvane(box, nullptr), 0);
    const int reference = 100;
    EXPECT_EQ(zone.GetBoundBoxForCorvane(box, &reference), 1);
    EXPECT_EQ(box, coords(110, 120, 150, 180));
    const int middle = 50;
    zone.GetBoundBoxForCorvane(box, &middle);
    EXPECT_EQ(box, coords(110, 130, 150, 130));
}

TEST(CRiskZoneGeometry, AddingPoints)
{
    CRiskZone zone = polygon(Square);
    zone.SetRequiresBackgroundUpdate(0);
    EXPECT_EQ(zone.AddPointToPolygonGeometry({5, 5}, 0, Design), 1);
    EXPECT_EQ(zone.GetDesignPoints().front(), QPoint(5, 5));
    EXPECT_EQ(zone.IsBackgroundUpdateRequired(), 0) << "the box did not change";

    EXPECT_EQ(zone.AddPointToPolygonGeometry({20, 5}, 2, Design), 1);
    EXPECT_EQ(zone.GetDesignPoints()[2], QPoint(20, 5));
    EXPECT_EQ(zone.IsBackgroundUpdateRequired(), 1);
    QRect box;
    zone.GetBoundBox(&box, Design);
    EXPECT_EQ(box, coords(0, 0, 20, 10));

    for (long index : {-1L, 6L})
        EXPECT_EQ(zone.AddPointToPolygonGeometry({1, 1}, index, Design), 0) << index;
    EXPECT_EQ(zone.AddPointToPolygonGeometry({1, 1}, 0, Invalid), 0);
    EXPECT_EQ(shape(CRiskZone::Rectangle, 0, 0, 4, 4).AddPointToPolygonGeometry({1, 1}, 0, Design), 0);
}

TEST(CRiskZoneGeometry, AddingToBothOutlines)
{
    CRiskZone placed = polygon(Square);
    placed.CopyDesignPointsToLayoutPoints();
    EXPECT_EQ(placed.AddPointToPolygonGeometry({5, -5}, 1), 1);
    EXPECT_EQ(placed.GetDesignPoints(), placed.GetLayoutPoints());
    EXPECT_EQ(placed.GetDesignPoints().size(), 5u);

    // Reported as not done, as the layout outline could not take it.
    CRiskZone unplaced = polygon(Square);
    EXPECT_EQ(unplaced.AddPointToPolygonGeometry({5, -5}, 1), 0);
    EXPECT_EQ(unplaced.GetDesignPoints().size(), 5u);
}

TEST(CRiskZoneGeometry, RemovingPointsKeepsATriangle)
{
    CRiskZone zone = polygon(Square);
    zone.CopyDesignPointsToLayoutPoints();
    zone.SetRequiresBackgroundUpdate(0);
    EXPECT_EQ(zone.RemovePoint(4), 0);
    EXPECT_EQ(zone.RemovePoint(-1), 0);
    EXPECT_EQ(zone.RemovePoint(2), 1);
    EXPECT_EQ(zone.GetDesignPoints(), (std::vector<QPoint>{{0, 0}, {10, 0}, {0, 10}}));
    EXPECT_EQ(zone.GetLayoutPoints(), zone.GetDesignPoints());
    EXPECT_EQ(zone.IsBackgroundUpdateRequired(), 0) << "the box is still (0, 0, 10, 10)";
    EXPECT_EQ(zone.GetCentroid(Layout), QPoint(3, 3));

    EXPECT_EQ(zone.RemovePoint(0, Design), 0);
    EXPECT_EQ(zone.RemovePoint(0), 0);
    EXPECT_EQ(shape(CRiskZone::Ellipse, 0, 0, 4, 4).RemovePoint(0, Design), 0);
}

TEST(CRiskZoneGeometry, MoveToShiftsByTheTruncatedCentroid)
{
    CRiskZone moved = polygon({{0, 0}, {11, 0}, {0, 25}});
    moved.CopyDesignPointsToLayoutPoints(); // layout centroid (3.67, 8.33)
    moved.SetRequiresBackgroundUpdate(0);
    const QPoint target(103, 208);
    EXPECT_EQ(moved.MoveTo(&target, Layout), QSize(3, 8));
    EXPECT_EQ(moved.GetLayoutPoints(), (std::vector<QPoint>{{100, 200}, {111, 200}, {100, 225}}));
    EXPECT_EQ(moved.GetCentroid(Layout), QPoint(103, 208));
    QRect box;
    moved.GetBoundBox(&box, Layout);
    EXPECT_EQ(box, coords(100, 200, 111, 225));
    EXPECT_EQ(moved.IsBackgroundUpdateRequired(), 1);
    EXPECT_EQ(moved.GetDesignPoints(), (std::vector<QPoint>{{0, 0}, {11, 0}, {0, 25}}));

    moved.SetRequiresBackgroundUpdate(0);
    EXPECT_EQ(moved.MoveTo(&target, Invalid), QSize(0, 0));
    EXPECT_EQ(moved.IsBackgroundUpdateRequired(), 1);

    CRiskZone rectangle = shape(CRiskZone::Rectangle, 0, 0, 10, 4);
    const QPoint origin(0, 0);
    EXPECT_EQ(rectangle.MoveTo(&origin, Design), QSize(5, 2));
    EXPECT_EQ(rectangle.GetDesignPoints(), (std::vector<QPoint>{{-5, -2}, {5, 2}}));
}

TEST(CRiskZoneGeometry, RotationByQuarterTurns)
{
    CRiskZone rectangle = shape(CRiskZone::Rectangle, 0, 0, 10, 4);
    EXPECT_EQ(rectangle.RotateAroundPoint(90, {0, 0}, Design), 1);
    EXPECT_EQ(rectangle.GetDesignPoints(), (std::vector<QPoint>{{-4, 0}, {0, 10}}));
    EXPECT_EQ(rectangle.GetCentroid(Design), QPoint(-2, 5));

    CRiskZone triangle = polygon({{5, 5}, {9, 5}, {5, 7}});
    EXPECT_EQ(triangle.RotateAroundPoint(90, {5, 5}, Design), 1);
    EXPECT_EQ(triangle.GetDesignPoints(), (std::vector<QPoint>{{5, 5}, {5, 9}, {3, 5}}));
    QRect box;
    triangle.GetBoundBox(&box, Design);
    EXPECT_EQ(box, coords(3, 5, 5, 9));
    EXPECT_EQ(triangle.RotateAroundPoint(-90, {5, 5}, Design), 1);
    EXPECT_EQ(triangle.GetDesignPoints(), (std::vector<QPoint>{{5, 5}, {9, 5}, {5, 7}}));

    // A fractional result is truncated toward zero.
    CRiskZone diagonal = polygon({{0, 0}, {10, 0}, {0, 10}});
    diagonal.RotateAroundPoint(45, {0, 0}, Design);
    EXPECT_EQ(diagonal.GetDesignPoints(), (std::vector<QPoint>{{0, 0}, {7, 7}, {-7, 7}}));

    EXPECT_EQ(triangle.RotateAroundPoint(90, {0, 0}, Invalid), 0);
    CRiskZone empty = polygon({});
    EXPECT_EQ(empty.RotateAroundPoint(90, {0, 0}, Design), 0);
}

TEST(CRiskZoneGeometry, RectangleBecomesFourPointPolygon)
{
    CRiskZone zone = shape(CRiskZone::Rectangle, 0, 0, 10, 4);
    zone.CopyDesignPointsToLayoutPoints();
    const QPoint target(105, 102);
    zone.MoveTo(&target, Layout);
    EXPECT_EQ(zone.ConvertAllGeometryToPolygon(), 1);
    EXPECT_EQ(zone.GetGeometryType(), CRiskZone::Polygon);
    EXPECT_EQ(zone.GetDesignPoints(), (std::vector<QPoint>{{0, 4}, {0, 0}, {10, 0}, {10, 4}}));
    EXPECT_EQ(zone.GetLayoutPoints(), (std::vector<QPoint>{{100, 104}, {100, 100}, {110, 100}, {110, 104}}));
    const QPoint inside(105, 102);
    EXPECT_EQ(zone.HitTest(&inside, Layout), 1) << "the layout box follows the new polygon";
    EXPECT_EQ(zone.ConvertAllGeometryToPolygon(), 1);
    EXPECT_EQ(zone.GetDesignPoints().size(), 4u);
}

TEST(CRiskZoneGeometry, EllipseBecomesPolygon)
{
    CRiskZone zone = shape(CRiskZone::Ellipse, 0, 0, 100, 60);
    EXPECT_EQ(zone.ConvertAllGeometryToPolygon(), 1);
    EXPECT_EQ(zone.GetGeometryType(), CRiskZone::Polygon);
    const std::vector<QPoint>& points = zone.GetDesignPoints();
    ASSERT_EQ(points.size(), 28u);
    const float step = 6.285714f / 28;
    EXPECT_EQ(points.front(), QPoint(int(50 + 50 * std::cos(step)), int(30 + 30 * std::sin(step))));
    EXPECT_EQ(points.back(), QPoint(99, 30)) << "the last step overshoots 2π a little";
    EXPECT_TRUE(zone.GetLayoutPoints().empty()) << "not placed yet: stays unplaced";
    QRect box;
    zone.GetBoundBox(&box, Design);
    EXPECT_EQ(box, coords(0, 0, 99, 59)) << "truncated toward the centre";
    EXPECT_NEAR(zone.GetArea(Design), 3.14159 * 50 * 30, 120);

    CRiskZone small = shape(CRiskZone::Ellipse, 0, 0, 4, 4);
    small.CopyDesignPointsToLayoutPoints();
    EXPECT_EQ(small.ConvertAllGeometryToPolygon(), 1);
    EXPECT_EQ(small.GetDesignPoints().size(), 8u) << "never fewer than eight";
    EXPECT_EQ(small.GetLayoutPoints(), small.GetDesignPoints());
}

TEST(CRiskZoneGeometry, ConversionNeedsADesignOutline)
{
    CRiskZone zone = shape(CRiskZone::Rectangle, 0, 0, 10, 4);
    zone.DeleteDesignGeometry();
    EXPECT_EQ(zone.ConvertAllGeometryToPolygon(), 0);
    EXPECT_EQ(zone.GetGeometryType(), CRiskZone::Rectangle);
}

TEST(CRiskZoneGeometry, ConvertingToTheBoundingRectangle)
{
    CRiskZone zone = polygon({{5, 9}, {-2, 4}, {3, 1}});
    zone.CopyDesignPointsToLayoutPoints();
    EXPECT_EQ(zone.ConvertGeometryToBoundingRect(), 1);
    EXPECT_EQ(zone.GetGeometryType(), CRiskZone::Rectangle);
    EXPECT_EQ(zone.GetDesignPoints(), (std::vector<QPoint>{{-2, 1}, {5, 9}}));
    EXPECT_EQ(zone.GetLayoutPoints(), zone.GetDesignPoints());
    EXPECT_EQ(zone.GetCentroid(Design), QPoint(1, 5));
    EXPECT_EQ(zone.ConvertGeometryToBoundingRect(), 0) << "already a rectangle";

    CRiskZone unplaced = shape(CRiskZone::Ellipse, 0, 0, 10, 4);
    EXPECT_EQ(unplaced.ConvertGeometryToBoundingRect(), 1);
    EXPECT_TRUE(unplaced.GetLayoutPoints().empty());
}

TEST(CRiskZoneGeometry, CopyDesignToLayout)
{
    CRiskZone zone = polygon(LShape);
    EXPECT_EQ(zone.CopyDesignPointsToLayoutPoints(), 6);
    EXPECT_EQ(zone.GetLayoutPoints(), LShape);
    EXPECT_EQ(zone.GetCentroid(Layout), zone.GetCentroid(Design));
    QRect box;
    zone.GetBoundBox(&box, Layout);
    EXPECT_EQ(box, coords(0, 0, 4, 4));
    const QPoint notch(3, 3), arm(1, 3);
    EXPECT_EQ(zone.HitTest(&notch, Layout), 0);
    EXPECT_EQ(zone.HitTest(&arm, Layout), 1);
}
