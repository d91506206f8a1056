#include "controls/IResizeControl.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace {

// A control that floats over its parent and lets its borders be dragged.
class ResizableBox : public QWidget, public IResizeControl
{
public:
    ResizableBox(QWidget* parent, bool top, bool left, bool bottom, bool right, bool notify)
        : QWidget(parent)
        , IResizeControl(top, left, bottom, right, 100, 300, 40, 200, notify)
    {
        setMouseTracking(true);
    }

    int resizes = 0;

protected:
    bool event(QEvent* event) override { return ResizeEvent(*this, event) || QWidget::event(event); }
    void OnControlResized() override { ++resizes; }
};

// Mouse events as the window system delivers them to the box, at points of its own.
void sendMouse(QWidget& widget, QEvent::Type type, const QPoint& point, Qt::MouseButton button = Qt::NoButton)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress || (type == QEvent::MouseMove && button)
                                      ? Qt::MouseButtons(Qt::LeftButton)
                                      : Qt::MouseButtons(Qt::NoButton);
    QMouseEvent event(type, point, widget.mapToGlobal(point), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

const QRect Box(100, 100, 200, 100); // edges at x 100 and 300, y 100 and 200

struct HitCase
{
    QPoint point;
    int onlyRight;
    int allBorders;
};

} // namespace

TEST(ResizeControlTest, HitTestFindsTheGrippedBorder)
{
    const IResizeControl onlyRight(false, false, false, true, 0, 1000, 0, 1000, false);
    const IResizeControl all(true, true, true, true, 0, 1000, 0, 1000, false);
    const HitCase cases[] = {
        {{200, 150}, IResizeControl::HitNone, IResizeControl::HitNone},
        {{200, 101}, IResizeControl::HitNone, IResizeControl::HitTop},
        {{200, 97}, IResizeControl::HitNone, IResizeControl::HitTop},
        {{200, 96}, IResizeControl::HitNone, IResizeControl::HitNone},
        {{200, 203}, IResizeControl::HitNone, IResizeControl::HitBottom},
        {{102, 150}, IResizeControl::HitNone, IResizeControl::HitLeft},
        {{298, 150}, IResizeControl::HitRight, IResizeControl::HitRight},
        {{303, 150}, IResizeControl::HitRight, IResizeControl::HitRight},
        {{304, 150}, IResizeControl::HitNone, IResizeControl::HitNone},
        {{299, 101}, IResizeControl::HitNone, IResizeControl::HitTopRight},
        {{299, 199}, IResizeControl::HitNone, IResizeControl::HitBottomRight},
        {{101, 101}, IResizeControl::HitNone, IResizeControl::HitTopLeft},
        {{101, 199}, IResizeControl::HitNone, IResizeControl::HitBottomLeft},
        // Far above the top but level with the right edge: only one coordinate is compared.
        {{300, 20}, IResizeControl::HitRight, IResizeControl::HitRight},
    };
    for (const HitCase& c : cases) {
        EXPECT_EQ(onlyRight.HitTest(c.point, Box), c.onlyRight) << c.point.x() << ',' << c.point.y();
        EXPECT_EQ(all.HitTest(c.point, Box), c.allBorders) << c.point.x() << ',' << c.point.y();
    }
}

namespace {

struct ResizeCase
{
    QPoint grip; // where the border is gripped
    QPoint to;   // where it is dragged
    bool changed;
    QRect result;
};

} // namespace

TEST(ResizeControlTest, CalcResizeKeepsEachDimensionWithinItsLimits)
{
    // Width 100..300, height 40..200, from the box at 100,100 of 200 x 100.
    const ResizeCase cases[] = {
        {{300, 150}, {350, 10}, true, {100, 100, 250, 100}},    // right
        {{300, 150}, {150, 150}, false, Box},                   // right, narrower than the minimum
        {{100, 150}, {50, 150}, true, {50, 100, 250, 100}},     // left
        {{200, 100}, {200, 150}, true, {100, 150, 200, 50}},    // top
        {{200, 100}, {200, 180}, false, Box},                   // top, lower than the minimum
        {{200, 200}, {200, 300}, true, {100, 100, 200, 200}},   // bottom
        {{100, 100}, {60, 80}, true, {60, 80, 240, 120}},       // top-left
        {{100, 100}, {60, 180}, true, {60, 100, 240, 100}},     // top-left, height out of range
        {{100, 200}, {250, 260}, true, {100, 100, 200, 160}},   // bottom-left, width out of range
        {{300, 200}, {400, 300}, true, {100, 100, 300, 200}},   // bottom-right, both at their maximum
        {{300, 200}, {150, 120}, false, Box},                   // bottom-right, both out of range
        {{300, 100}, {320, 180}, true, {100, 100, 220, 100}},   // top-right, height out of range
        {{300, 100}, {320, 70}, true, {100, 70, 220, 130}},     // top-right
    };
    for (const ResizeCase& c : cases) {
        QWidget parent;
        parent.resize(600, 600);
        ResizableBox box(&parent, true, true, true, true, false);
        box.setGeometry(Box);
        sendMouse(box, QEvent::MouseButtonPress, c.grip - Box.topLeft(), Qt::LeftButton);
        ASSERT_TRUE(box.IsResizing()) << c.grip.x() << ',' << c.grip.y();
        int x = -1, y = -1, width = -1, height = -1;
        bool changed = !c.changed;
        box.CalcResize(c.to, Box, x, y, width, height, changed);
        EXPECT_EQ(changed, c.changed) << "to " << c.to.x() << ',' << c.to.y();
        if (c.changed) {
            EXPECT_EQ(QRect(x, y, width, height), c.result) << "to " << c.to.x() << ',' << c.to.y();
        }
    }
}

TEST(ResizeControlTest, AnUnknownHitChangesNothing)
{
    const IResizeControl control(true, true, true, true, 0, 1000, 0, 1000, false);
    int x = 0, y = 0, width = 0, height = 0;
    bool changed = true;
    control.CalcResize({500, 500}, Box, x, y, width, height, changed);
    EXPECT_FALSE(changed);
    EXPECT_EQ(QRect(x, y, width, height), Box);
}

TEST(ResizeControlTest, DraggingTheRightBorderResizesTheControlAndTellsTheParent)
{
    QWidget parent;
    parent.resize(600, 400);
    ResizableBox box(&parent, false, false, false, true, true);
    box.setGeometry(Box);
    parent.show();

    sendMouse(box, QEvent::MouseMove, {50, 50});
    EXPECT_EQ(box.cursor().shape(), Qt::ArrowCursor);
    sendMouse(box, QEvent::MouseMove, {198, 50});
    EXPECT_EQ(box.cursor().shape(), Qt::SizeHorCursor);
    sendMouse(box, QEvent::MouseMove, {198, 1});
    EXPECT_EQ(box.cursor().shape(), Qt::SizeHorCursor) << "a corner that cannot be dragged leaves the cursor";

    sendMouse(box, QEvent::MouseButtonPress, {2, 50}, Qt::LeftButton);
    EXPECT_FALSE(box.IsResizing()) << "the left border is fixed";
    sendMouse(box, QEvent::MouseButtonRelease, {2, 50}, Qt::LeftButton);

    sendMouse(box, QEvent::MouseButtonPress, {198, 50}, Qt::LeftButton);
    ASSERT_TRUE(box.IsResizing());
    sendMouse(box, QEvent::MouseMove, {250, 60}, Qt::LeftButton);
    EXPECT_EQ(box.geometry(), QRect(100, 100, 250, 100));
    sendMouse(box, QEvent::MouseMove, {50, 60}, Qt::LeftButton);
    EXPECT_EQ(box.geometry(), QRect(100, 100, 250, 100)) << "narrower than the minimum width";
    EXPECT_EQ(box.resizes, 1);
    sendMouse(box, QEvent::MouseButtonRelease, {50, 60}, Qt::LeftButton);
    EXPECT_FALSE(box.IsResizing());

    sendMouse(box, QEvent::MouseMove, {120, 60});
    EXPECT_EQ(box.geometry(), QRect(100, 100, 250, 100)) << "a move after the release drags nothing";
}
