#include "controls/CKeyState.h"
#include "controls/QSelectTracker.h"
#include "controls/QTracker.h"

#include "MouseInput.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

namespace {

// Records what the steps saw; an answer for mouse messages can be scripted.
class ProbeTracker : public QTracker
{
public:
    using QTracker::QTracker;
    int beginAnswer = 0;
    int mouseAnswer = 0;
    int endSeen = 0;
    QList<QPoint> points;

protected:
    int OnBeginTrack(int, const QPoint&) override { return beginAnswer; }
    int OnEndTrack(int result) override
    {
        endSeen = result;
        return result;
    }
    int OnMouseMessage(QEvent::Type type, Qt::MouseButton button, int flags, const QPoint& point) override
    {
        points.append(point);
        if (mouseAnswer && type == QEvent::MouseButtonRelease)
            return mouseAnswer;
        return QTracker::OnMouseMessage(type, button, flags, point);
    }
};

class TrackerRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CKeyState::Clear();
        window.resize(300, 200);
        window.show();
    }
    void start(QTracker& tracker, const QTransform* toDevice = nullptr, QPoint at = {50, 50})
    {
        ASSERT_TRUE(tracker.Track(toDevice, 0, at, [this](int r) { results.append(r); }));
        ASSERT_TRUE(tracker.IsTracking());
    }
    QWidget window;
    QList<int> results;
};

TEST_F(TrackerRun, ResultsOfTheBaseSteps)
{
    struct Case
    {
        const char* name;
        std::function<void(QWidget*)> input;
        int expected;
    };
    const Case cases[] = {
        {"release without leaving the drag size is a click",
         [](QWidget* w) {
             SendMouse(w, QEvent::MouseMove, Qt::NoButton, {53, 52});
             SendMouse(w, QEvent::MouseButtonRelease, Qt::LeftButton, {53, 52});
         },
         QTracker::Click},
        {"release after a drag", [](QWidget* w) { DragMouse(w, {50, 50}, {120, 90}); }, QTracker::Released},
        {"release after a drag with Ctrl",
         [](QWidget* w) {
             SendMouse(w, QEvent::MouseMove, Qt::NoButton, {120, 90});
             SendMouse(w, QEvent::MouseButtonRelease, Qt::LeftButton, {120, 90}, Qt::ControlModifier);
         },
         QTracker::ReleasedWithCtrl},
        {"Escape", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }, QTracker::Cancelled},
        {"right button",
         [](QWidget* w) {
             SendMouse(w, QEvent::MouseMove, Qt::NoButton, {120, 90});
             SendMouse(w, QEvent::MouseButtonPress, Qt::RightButton, {120, 90});
         },
         QTracker::Cancelled},
        {"the window is hidden", [](QWidget* w) { w->hide(); }, QTracker::CaptureLost},
    };
    for (const Case& c : cases) {
        window.show();
        results.clear();
        QTracker tracker(&window);
        start(tracker);
        EXPECT_EQ(QWidget::mouseGrabber(), &window);
        c.input(&window);
        EXPECT_EQ(results, QList<int>{c.expected}) << c.name;
        EXPECT_FALSE(tracker.IsTracking()) << c.name;
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr) << c.name;
    }
}

TEST_F(TrackerRun, OtherKeysDoNotEndTheDrag)
{
    QTracker tracker(&window);
    start(tracker);
    QTest::keyClick(&window, Qt::Key_A);
    EXPECT_TRUE(tracker.IsTracking());
    EXPECT_TRUE(results.isEmpty());
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(results, QList<int>{QTracker::Cancelled});
}

TEST_F(TrackerRun, RefusedOrBlockedTracksNeverStart)
{
    ProbeTracker refusing(&window);
    refusing.beginAnswer = 7;
    EXPECT_FALSE(refusing.Track(nullptr, 0, {5, 5}, [this](int r) { results.append(r); }));
    EXPECT_EQ(results, QList<int>{7});
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);

    QWidget other;
    other.show();
    other.grabMouse();
    QTracker blocked(&window);
    EXPECT_FALSE(blocked.Track(nullptr, 0, {5, 5}, [this](int r) { results.append(r); }));
    other.releaseMouse();
    EXPECT_EQ(results, (QList<int>{7, QTracker::CaptureLost}));
    EXPECT_FALSE(blocked.IsTracking());
}

TEST_F(TrackerRun, AStepAnswerEndsTheTrackThroughOnEndTrack)
{
    ProbeTracker moved(&window);
    moved.mouseAnswer = 42;
    start(moved);
    DragMouse(&window, {50, 50}, {150, 150});
    EXPECT_EQ(results, QList<int>{42});
    EXPECT_EQ(moved.endSeen, 42);

    ProbeTracker still(&window);
    still.mouseAnswer = 42;
    results.clear();
    start(still);
    SendMouse(&window, QEvent::MouseButtonRelease, Qt::LeftButton, {51, 51});
    EXPECT_EQ(results, QList<int>{QTracker::Click}) << "a positive end without a move is a click";
}

TEST_F(TrackerRun, PointsAreInTheUnitsOfTheTransform)
{
    const QTransform doubled = QTransform::fromScale(2, 2);
    ProbeTracker tracker(&window);
    start(tracker, &doubled, {25, 25});
    EXPECT_EQ(tracker.GetDragSize(), QSize(QApplication::startDragDistance() / 2, QApplication::startDragDistance() / 2));
    SendMouse(&window, QEvent::MouseMove, Qt::NoButton, {52, 52});
    EXPECT_EQ(tracker.points.last(), QPoint(26, 26));
    EXPECT_FALSE(tracker.HasMoved());
    EXPECT_EQ(tracker.GetCurrentPoint(), QPoint(25, 25));
    SendMouse(&window, QEvent::MouseMove, Qt::NoButton, {140, 100});
    EXPECT_TRUE(tracker.HasMoved());
    EXPECT_EQ(tracker.GetCurrentPoint(), QPoint(70, 50));
    EXPECT_EQ(tracker.GetPreviousPoint(), QPoint(25, 25));
    EXPECT_EQ(tracker.GetStartPoint(), QPoint(25, 25));
    tracker.Cancel();
    EXPECT_EQ(results, QList<int>{QTracker::CaptureLost});
}

TEST(SelectTrackerRule, ConstrainsToAxesOrDiagonals)
{
    struct Case
    {
        QPoint p;
        bool axes;
        QPoint expected;
    };
    const Case cases[] = {
        {{30, 5}, true, {30, 0}},    {{5, 30}, true, {0, 30}},     {{20, 15}, true, {15, 15}},
        {{-10, 20}, false, {-10, 10}}, {{30, 5}, false, {5, 5}},   {{-30, -5}, false, {-5, -5}},
        {{10, -10}, true, {10, -10}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QSelectTracker::Constrain(c.p + QPoint(100, 100), {100, 100}, c.axes), c.expected + QPoint(100, 100))
            << c.p.x() << "," << c.p.y() << (c.axes ? " axes" : " diagonals");
}

QRect corners(int l, int t, int r, int b)
{
    QRect rect;
    rect.setCoords(l, t, r, b);
    return rect;
}

TEST_F(TrackerRun, RubberBandSizesSquaresGrowsAroundItsCentreAndMoves)
{
    struct Case
    {
        const char* name;
        QPoint to;
        Qt::KeyboardModifiers modifiers;
        QRect expected;
    };
    const Case cases[] = {
        {"plain", {90, 70}, Qt::NoModifier, corners(50, 50, 90, 70)},
        {"Shift keeps it square", {80, 70}, Qt::ShiftModifier, corners(50, 50, 70, 70)},
        {"Alt grows around the centre", {70, 60}, Qt::AltModifier, corners(30, 40, 70, 60)},
    };
    for (const Case& c : cases) {
        QSelectTracker band(&window);
        start(band);
        SendMouse(&window, QEvent::MouseMove, Qt::NoButton, c.to, c.modifiers);
        EXPECT_EQ(band.GetRect(), c.expected) << c.name;
        SendMouse(&window, QEvent::MouseButtonRelease, Qt::LeftButton, c.to, c.modifiers);
        EXPECT_EQ(band.GetRect(), c.expected) << c.name;
    }

    QSelectTracker moving(&window);
    start(moving);
    SendMouse(&window, QEvent::MouseMove, Qt::NoButton, {80, 70});
    QTest::keyPress(&window, Qt::Key_Space);
    SendMouse(&window, QEvent::MouseMove, Qt::NoButton, {90, 75});
    EXPECT_EQ(moving.GetRect(), corners(60, 55, 90, 75)) << "Space held moves the rectangle";
    QTest::keyRelease(&window, Qt::Key_Space);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(moving.GetRect().isNull()) << "a cancelled band is emptied";
    EXPECT_FALSE(CKeyState::IsDown(Qt::Key_Space));
}

} // namespace
