#include "layout/CLayoutObject.h"

#include "LayoutCanvas.h"
#include "LayoutGeometrySupport.h"

#include <gtest/gtest.h>

using namespace LayoutMatrixSpace;

namespace {

constexpr int Width = 300;
constexpr int Height = 200;
constexpr quint32 RedColorRef = 0x000000FF; // 0x00BBGGRR

TEST(LayoutTrackerDrawing, HandlesFilledBoxDashedInsideUntouched)
{
    CLayoutObject object;
    object.SetRect(edges(100, 60, 200, 120));
    LayoutCanvas canvas;
    canvas.paint([&](QPainter& painter) {
        const QPen pen(Qt::green);
        painter.setPen(pen);
        object.DrawTracker(&painter, RedColorRef, 10);
        EXPECT_EQ(painter.pen(), pen) << "the painter's pen is given back";
    });
    const QRgb red = qRgb(255, 0, 0);
    for (const QRect& handle :
         {edges(90, 50, 100, 60), edges(90, 120, 100, 130), edges(200, 50, 210, 60), edges(200, 120, 210, 130)})
        EXPECT_EQ(canvas.count(handle, red), 100) << "handle at " << handle.x() << ", " << handle.y();
    EXPECT_EQ(canvas.at(89, 55), qRgb(255, 255, 255));
    EXPECT_EQ(canvas.at(95, 49), qRgb(255, 255, 255));
    EXPECT_EQ(canvas.count(edges(102, 62, 198, 118), red), 0) << "no brush inside";
    EXPECT_EQ(canvas.count(edges(140, 130, 160, 200), red), 0) << "no knob";

    // The lower edge, one pixel high where the line at y = 60 falls, is dashed.
    const int lowerEdge = std::max(canvas.count(edges(110, 60, 190, 61), red), canvas.count(edges(110, 59, 190, 60), red));
    EXPECT_GT(lowerEdge, 20);
    EXPECT_LT(lowerEdge, 70);

    CLayoutObject().DrawTracker(nullptr, RedColorRef, 10); // nothing without a painter
}

TEST(LayoutTrackerDrawing, TurnableObjectsShowTheKnobOnItsStem)
{
    TurnableObject object;
    object.SetRect(edges(100, 60, 200, 120));
    LayoutCanvas canvas;
    canvas.paint([&](QPainter& painter) { object.DrawTracker(&painter, RedColorRef, 10); });
    const QRgb red = qRgb(255, 0, 0);
    // Knob: centre x 150, lower edge 90 + 30 + 20 - 5 + 1 = 136, where the hit test finds it.
    EXPECT_EQ(canvas.count(edges(145, 136, 155, 146), red), 100);
    EXPECT_EQ(object.HitTestHandles({145, 136}, 10), 8);
    EXPECT_EQ(canvas.count(edges(144, 146, 156, 147), red), 0);
    EXPECT_GT(canvas.count(edges(149, 122, 152, 135), red), 0) << "the stem";
    EXPECT_EQ(canvas.count(edges(120, 122, 140, 135), red), 0);
}

// Unit squares of the frame of a rectangle: in it, but not in it shrunk by the size.
bool inFrame(const QRect& rect, const QSize& size, int x, int y)
{
    return rect.contains(x, y)
        && !rect.adjusted(size.width(), size.height(), -size.width(), -size.height()).contains(x, y);
}

TEST(LayoutTrackerDrawing, DragFrameInvertsEveryOtherPixelOfTheFrame)
{
    const QRect first = edges(20, 20, 120, 100);
    const QSize size(6, 4);
    LayoutCanvas canvas;
    CLayoutObject object;
    canvas.paint([&](QPainter& painter) {
        object.DrawDragObject(&painter, &first, 1.0, size, nullptr, QSize(), nullptr);
    });
    int inverted = 0, framePixels = 0;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x + 1 < Width; ++x) {
            if (!inFrame(first, size, x, y)) {
                EXPECT_FALSE(canvas.inverted(x, y)) << x << ", " << y;
                continue;
            }
            ++framePixels;
            inverted += canvas.inverted(x, y);
            if (inFrame(first, size, x + 1, y)) {
                EXPECT_NE(canvas.inverted(x, y), canvas.inverted(x + 1, y)) << "a dot pattern at " << x << ", " << y;
            }
        }
    }
    EXPECT_EQ(framePixels, 100 * 80 - 88 * 72);
    EXPECT_EQ(inverted, framePixels / 2);
}

TEST(LayoutTrackerDrawing, DragFrameMovesInOnePass)
{
    const QRect first = edges(20, 20, 120, 100);
    const QRect moved = first.translated(30, 10);
    const QSize size(6, 4);
    CLayoutObject object;

    LayoutCanvas direct;
    direct.paint([&](QPainter& painter) { object.DrawDragObject(&painter, &moved, 1.0, size, nullptr, size, nullptr); });

    LayoutCanvas dragged;
    dragged.paint([&](QPainter& painter) {
        object.DrawDragObject(&painter, &first, 1.0, size, nullptr, size, nullptr);
        object.DrawDragObject(&painter, &moved, 1.0, size, &first, size, nullptr);
    });
    EXPECT_EQ(dragged.image(), direct.image()) << "the old frame erased, the new one drawn";

    const QImage before = dragged.image();
    dragged.paint([&](QPainter& painter) {
        object.DrawDragObject(&painter, &moved, 1.0, size, &moved, size, nullptr);
        EXPECT_EQ(painter.compositionMode(), QPainter::CompositionMode_SourceOver);
        EXPECT_FALSE(painter.hasClipping());
    });
    EXPECT_EQ(dragged.image(), before) << "the same rectangle twice changes nothing";

    dragged.paint([&](QPainter& painter) { object.DrawDragObject(&painter, nullptr, 1.0, size, &moved, size, nullptr); });
    EXPECT_EQ(dragged.count(edges(0, 0, Width, Height), qRgb(255, 255, 255)), Width * Height) << "erased";
}

} // namespace
