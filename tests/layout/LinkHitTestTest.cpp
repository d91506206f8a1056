#include "LayoutCanvas.h"
#include "LinkDrawingSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace LayoutMatrixSpace;

namespace {

struct DistanceCase
{
    QPoint q;
    double squared;
};

// Along (0, 0) - (10, 0) - (10, 10).
const DistanceCase DistanceCases[] = {
    {{5, 3}, 9},     // over the first segment
    {{-3, 4}, 25},   // before the first point
    {{12, 5}, 4},    // beside the second segment
    {{13, 14}, 25},  // past the last point
    {{10, 0}, 0},    // on the corner
    {{14, -3}, 25},  // outside the corner
};

TEST(LinkHitTest, PolylineDistanceIsSquared)
{
    const std::vector<QPoint> points{{0, 0}, {10, 0}, {10, 10}};
    for (const DistanceCase& c : DistanceCases)
        EXPECT_DOUBLE_EQ(PolylineSqDistance(points.data(), int(points.size()), c.q), c.squared)
            << c.q.x() << ", " << c.q.y();

    const std::vector<QPoint> repeated{{0, 0}, {0, 0}, {10, 0}, {10, 0}};
    EXPECT_DOUBLE_EQ(PolylineSqDistance(repeated.data(), int(repeated.size()), {5, 2}), 4);
    EXPECT_DOUBLE_EQ(PolylineSqDistance(repeated.data(), int(repeated.size()), {13, 4}), 25);
    EXPECT_EQ(PolylineSqDistance(points.data(), 0, {1, 1}), std::numeric_limits<double>::max());
}

TEST(LinkHitTest, TheToleranceIsComparedWithTheSquaredDistance)
{
    StraightLinkScene scene;
    EXPECT_EQ(scene.link.GetDistFromPoint({150, 50}), std::numeric_limits<double>::max()) << "never drawn";
    EXPECT_EQ(scene.link.HitTest({150, 50}, 25.0f), 0);
    EXPECT_EQ(scene.link.TrackerHitTest({150, 50}, 10), -1);

    LayoutCanvas canvas;
    canvas.paint([&](QPainter& painter) { scene.link.Draw(&painter); });
    EXPECT_DOUBLE_EQ(scene.link.GetDistFromPoint({150, 54}), 16);
    EXPECT_EQ(scene.link.HitTest({150, 54}, 25.0f), 1);
    EXPECT_EQ(scene.link.HitTest({150, 46}, 25.0f), 1);
    EXPECT_EQ(scene.link.HitTest({150, 56}, 25.0f), 0);
    EXPECT_EQ(scene.link.HitTest({96, 50}, 25.0f), 1) << "four units before the start";
    EXPECT_EQ(scene.link.HitTest({94, 50}, 25.0f), 0);
    EXPECT_EQ(scene.link.HitTest({150, 55}, 25.0f), 0) << "the tolerance must exceed the distance";
}

} // namespace
