#include "TrackerTestWindow.h"
#include "controls/CMultiRectTracker.h"
#include "controls/ILayoutTrackerView.h"
#include "layout/CLayoutObject.h"
#include "layout/CLayoutShape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

using LayoutMatrixSpace::CLayoutObject;

namespace {

using Hit = CMyRectTracker;

// A layout view whose client area shows the document 1:1 with y turned down from 300.
class FakeLayoutView : public ILayoutTrackerView
{
public:
    bool resizeAllowed = true, moveAllowed = true, rotationAllowed = false, leftShift = false;
    int tool = 0;
    std::set<const CLayoutObject*> refused;

    struct MoveCall
    {
        CLayoutObject* object;
        QRect clientRect;
        bool copy;
    };
    std::vector<MoveCall> moves;
    std::vector<std::pair<CLayoutObject*, QRect>> changing;
    std::vector<CLayoutObject*> changed;
    int endMoves = 0;

    QPoint DocToClient(const QPoint& point) const override { return {point.x(), 300 - point.y()}; }
    QRect DocToClient(const QRect& rect) const override
    {
        return CMyRectTracker::EdgeRect(rect.x(), 300 - rect.y(), CMyRectTracker::Right(rect),
                                        300 - CMyRectTracker::Bottom(rect));
    }
    QPoint ClientToDoc(const QPoint& point) const override { return DocToClient(point); }
    QRect ClientToDoc(const QRect& rect) const override { return DocToClient(rect); }
    bool IsElementResizeAllowed() const override { return resizeAllowed; }
    bool IsMovementAllowed() const override { return moveAllowed; }
    bool IsRotationAllowed() const override { return rotationAllowed; }
    bool IsLeftShiftPressed() const override { return leftShift; }
    int GetTool() const override { return tool; }
    void OnObjectRectChanging(CLayoutObject* object, const QRect& oldRect) override
    {
        changing.emplace_back(object, oldRect);
    }
    void OnObjectRectChanged(CLayoutObject* object) override { changed.push_back(object); }
    bool OnObjectMove(CLayoutObject* object, const QRect& clientRect, bool copy) override
    {
        moves.push_back({object, clientRect, copy});
        return !refused.count(object);
    }
    void MoveObjectBy(CLayoutObject* object, const QPoint& offset) override
    {
        object->SetRect(object->GetRect()->translated(offset));
    }
    int OnEndObjectsMoved() override { return ++endMoves; }
    QCursor GetDuplicateCursor() const override { return Qt::DragCopyCursor; }
    QCursor GetDragClosedCursor() const override { return Qt::ClosedHandCursor; }
};

struct FixedObject : CLayoutObject
{
    int AllowTrackerMove() const override { return 0; }
};

// Records the angle its drag frames are drawn with.
struct TurningObject : CLayoutObject
{
    std::vector<double> angles;

    int AllowTrackerRotation() const override { return 1; }
    void DrawDragObject(QPainter* painter, const QRect* newRect, double angle, QSize newFrameSize,
                        const QRect* oldRect, QSize oldFrameSize, QObject* view) override
    {
        angles.push_back(angle);
        CLayoutObject::DrawDragObject(painter, newRect, angle, newFrameSize, oldRect, oldFrameSize, view);
    }
};

CLayoutObject* place(CLayoutObject* object, const QRect& rect)
{
    object->SetRect(rect);
    return object;
}

struct MultiRectTrackerTest : ::testing::Test
{
    // On screen: a at (20, 70) 40x30, b at (100, 180) 50x20, c at (200, 220) 30x30.
    CLayoutObject a, b;
    FixedObject c;
    FakeLayoutView view;
    TrackerTestWindow window;
    CMultiRectTracker tracker;
    std::vector<bool> results;

    void SetUp() override
    {
        place(&a, QRect(20, 200, 40, 30));
        place(&b, QRect(100, 100, 50, 20));
        place(&c, QRect(200, 50, 30, 30));
        tracker.SetView(&view);
        tracker.SetCompletion([this](bool result) { results.push_back(result); });
        window.overlay = [this](QPainter* painter) { tracker.PaintFeedback(painter); };
        for (CLayoutObject* object : {&a, &b, static_cast<CLayoutObject*>(&c)})
            tracker.Add(object);
    }

    // Grabs a in its middle, at (30, 90) on screen, and drags by (20, 10).
    void DragA()
    {
        ASSERT_TRUE(tracker.Track(&window, QPoint(30, 210)));
        window.Move(QPoint(40, 95));
        window.Move(QPoint(50, 100));
    }
};

} // namespace

TEST(MultiRectTracker, StartsEmptyWithOutsideHandlesOfFive)
{
    CMultiRectTracker tracker;
    EXPECT_EQ(tracker.m_nStyle, 17u);
    EXPECT_EQ(tracker.GetHandleSize(), 5);
    EXPECT_EQ(CMultiRectTracker::m_Trackercolor, 0x0000FF00u);
    EXPECT_EQ(tracker.GetTrackObjCount(), 0u);
    EXPECT_EQ(tracker.GetCurrentObject(), nullptr);
}

TEST_F(MultiRectTrackerTest, AddKeepsOneEntryPerObjectAndTheListAnswersQueries)
{
    tracker.Add(nullptr);
    tracker.Add(&a);
    EXPECT_EQ(tracker.GetTrackObjCount(), 3u);
    EXPECT_EQ(tracker.GetCurrentObject(), &c);
    EXPECT_EQ(tracker.GetTrackObj(1), &b);
    EXPECT_EQ(tracker.GetTrackObj(3), nullptr);
    EXPECT_TRUE(tracker.Find(&b));
    EXPECT_EQ(tracker.GetTrackedObjects(), (std::vector<CLayoutObject*>{&a, &b, &c}));

    LayoutMatrixSpace::CLayoutShape shape;
    tracker.Add(&shape);
    EXPECT_EQ(tracker.GetTrackObjCountOfClass(LayoutMatrixSpace::CLayoutShape::staticClass()), 1u);
    EXPECT_EQ(tracker.GetTrackObjCountOfClass(CLayoutObject::staticClass()), 4u);

    EXPECT_EQ(tracker.Remove(&shape), 0);
    EXPECT_FALSE(tracker.Find(&shape));
    // The current object went with it.
    EXPECT_EQ(tracker.GetCurrentObject(), nullptr);
    tracker.RemoveAll();
    EXPECT_EQ(tracker.GetTrackObjCount(), 0u);
    EXPECT_TRUE(tracker.m_rect.isNull());
}

TEST_F(MultiRectTrackerTest, TheSelectionBoxHoldsTheMovableObjects)
{
    QRect bound;
    tracker.GetSelBoundBox(bound);
    EXPECT_EQ(bound, QRect(20, 100, 130, 130));
    tracker.RemoveAll();
    tracker.Add(&c);
    tracker.GetSelBoundBox(bound);
    EXPECT_TRUE(bound.isNull());
}

TEST_F(MultiRectTrackerTest, HitTestsMakeTheHitObjectCurrent)
{
    const struct
    {
        QPoint at;
        int hit;
        CLayoutObject* current;
    } cases[] = {
        {{17, 197}, Hit::hitBottomLeft, &a},
        {{152, 122}, Hit::hitTopRight, &b},
        {{120, 110}, Hit::hitMiddle, &b},
        {{5, 5}, Hit::hitNothing, nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tracker.HitTestHandles(c.at), c.hit) << c.at.x();
        EXPECT_EQ(tracker.GetCurrentObject(), c.current) << c.at.x();
        EXPECT_EQ(tracker.HitTest(c.at), c.hit) << c.at.x();
    }
}

TEST_F(MultiRectTrackerTest, DrawPaintsTheHandlesOfEveryObjectInGreen)
{
    QImage image(300, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setTransform(QTransform(1, 0, 0, -1, 0, 300));
    tracker.Draw(&painter);
    painter.end();
    // a's lower-left handle on screen, and b's upper-right one.
    EXPECT_EQ(image.pixel(17, 102), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(152, 177), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(40, 85), qRgb(255, 255, 255));
}

TEST_F(MultiRectTrackerTest, AMultipleMoveMovesWhatTheViewAcceptsAndShowsFramesMeanwhile)
{
    view.refused.insert(&b);
    DragA();
    const QImage during = window.Shot();
    // a's frame has moved to (40, 80), b's to (120, 190); the group's frame lags one step.
    EXPECT_TRUE(HasInk(during, QRect(40, 80, 40, 1)));
    EXPECT_TRUE(HasInk(during, QRect(120, 190, 50, 1)));
    EXPECT_FALSE(HasInk(during, QRect(50, 90, 20, 10)));
    // Nothing is left where they started.
    EXPECT_FALSE(HasInk(during, QRect(20, 70, 40, 1)));
    EXPECT_FALSE(HasInk(during, QRect(100, 180, 50, 1)));
    EXPECT_EQ(window.cursor().shape(), Qt::ClosedHandCursor);
    window.Release(QPoint(50, 100));

    EXPECT_EQ(results, std::vector<bool>{true});
    ASSERT_EQ(view.moves.size(), 2u);
    EXPECT_EQ(view.moves[0].object, &a);
    EXPECT_EQ(view.moves[0].clientRect, QRect(40, 80, 40, 30));
    EXPECT_FALSE(view.moves[0].copy);
    EXPECT_EQ(view.moves[1].object, &b);
    EXPECT_EQ(*a.GetRect(), QRect(40, 190, 40, 30));
    EXPECT_EQ(*b.GetRect(), QRect(100, 100, 50, 20));
    EXPECT_EQ(*c.GetRect(), QRect(200, 50, 30, 30));
    EXPECT_EQ(view.endMoves, 1);
    EXPECT_EQ(tracker.GetTrackObjCount(), 3u);
    EXPECT_FALSE(HasInk(window.Shot(), window.rect()));
    EXPECT_NE(window.cursor().shape(), Qt::ClosedHandCursor);
}

TEST_F(MultiRectTrackerTest, EscapeLeavesEveryObjectWhereItWas)
{
    DragA();
    window.Escape();
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(view.moves.empty());
    EXPECT_EQ(view.endMoves, 0);
    EXPECT_EQ(*a.GetRect(), QRect(20, 200, 40, 30));
    EXPECT_EQ(*b.GetRect(), QRect(100, 100, 50, 20));
    EXPECT_FALSE(HasInk(window.Shot(), window.rect()));
}

TEST_F(MultiRectTrackerTest, TheRightButtonEndsTheMoveAndAppliesIt)
{
    DragA();
    window.RightPress(QPoint(50, 100));
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(*a.GetRect(), QRect(40, 190, 40, 30));
    EXPECT_EQ(*b.GetRect(), QRect(120, 90, 50, 20));
    EXPECT_EQ(view.endMoves, 1);
}

TEST_F(MultiRectTrackerTest, ShiftAtTheEndAsksForCopiesOnlyWhenCopyingIsAllowed)
{
    const struct
    {
        bool bySelection, copyAllowed;
        Qt::KeyboardModifiers modifiers;
        bool copy;
    } cases[] = {
        {false, true, Qt::ShiftModifier, true},
        {false, true, Qt::NoModifier, false},
        {true, true, Qt::ShiftModifier, true},
        {true, false, Qt::ShiftModifier, false},
    };
    for (const auto& c : cases) {
        view.moves.clear();
        if (c.bySelection)
            ASSERT_TRUE(tracker.TrackSelection(&window, QPoint(30, 210), c.copyAllowed));
        else
            ASSERT_TRUE(tracker.Track(&window, QPoint(30, 210)));
        window.Move(QPoint(35, 90));
        window.Release(QPoint(35, 90), c.modifiers);
        ASSERT_EQ(view.moves.size(), 2u);
        EXPECT_EQ(view.moves[0].copy, c.copy) << c.bySelection << c.copyAllowed;
        EXPECT_EQ(view.moves[1].copy, c.copy);
    }
}

TEST_F(MultiRectTrackerTest, LeftShiftUnderTheSelectionToolShowsTheDuplicateCursor)
{
    view.leftShift = true;
    view.tool = 1;
    DragA();
    EXPECT_EQ(window.cursor().shape(), Qt::DragCopyCursor);
    window.Release(QPoint(50, 100));
}

TEST_F(MultiRectTrackerTest, AHandleResizesItsObjectAloneAfterwards)
{
    // a's lower-left handle on screen: (17, 103).
    ASSERT_TRUE(tracker.Track(&window, QPoint(17, 197), true));
    EXPECT_EQ(tracker.GetTrackedObjects(), std::vector<CLayoutObject*>{&a});
    window.Move(QPoint(7, 123));
    EXPECT_TRUE(HasInk(window.Shot(), QRect(10, 119, 50, 1)));
    window.Release(QPoint(7, 123));

    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(*a.GetRect(), QRect(10, 180, 50, 50));
    ASSERT_FALSE(view.changing.empty());
    EXPECT_EQ(view.changing.front(), std::make_pair(&a, QRect(20, 70, 40, 30)));
    EXPECT_EQ(view.changed, std::vector<CLayoutObject*>{&a});
    EXPECT_EQ(*b.GetRect(), QRect(100, 100, 50, 20));
}

TEST_F(MultiRectTrackerTest, ResizingNeedsTheViewsPermission)
{
    view.resizeAllowed = false;
    EXPECT_FALSE(tracker.Track(&window, QPoint(17, 197)));
    EXPECT_EQ(tracker.GetTrackObjCount(), 3u);
    EXPECT_TRUE(results.empty());
}

TEST_F(MultiRectTrackerTest, TurningTheRotationHandleChangesNothing)
{
    TurningObject turning;
    place(&turning, QRect(20, 200, 40, 30));
    tracker.RemoveAll();
    tracker.Add(&turning);
    // The knob sits above the box on screen, around (40, 59).
    ASSERT_EQ(tracker.HitTestHandles(QPoint(40, 241)), Hit::hitRotation);
    ASSERT_TRUE(tracker.Track(&window, QPoint(40, 241), true));
    // The box's centre is (40, 85) on screen; Shift turns in whole degrees (35.0 becomes 34).
    window.Move(QPoint(80, 40));
    window.Shot();
    ASSERT_FALSE(turning.angles.empty());
    EXPECT_DOUBLE_EQ(turning.angles.back(), std::atan2(-45.0, 40.0));
    window.Move(QPoint(90, 120), Qt::ShiftModifier);
    window.Shot();
    EXPECT_DOUBLE_EQ(turning.angles.back(), 34 * 0.017453299835324287);
    window.Release(QPoint(90, 120));
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(*turning.GetRect(), QRect(20, 200, 40, 30));
    EXPECT_TRUE(view.changed.empty());
}

TEST_F(MultiRectTrackerTest, TheCursorNeedsThePermissionOfTheHandleUnderTheMouse)
{
    const struct
    {
        bool resize, move;
        QPoint client;
        std::optional<Qt::CursorShape> shape;
    } cases[] = {
        {true, true, {17, 102}, Qt::SizeBDiagCursor},
        {true, true, {30, 90}, Qt::SizeAllCursor},
        {false, true, {30, 90}, Qt::SizeAllCursor},
        {false, true, {17, 102}, std::nullopt},
        {false, false, {30, 90}, std::nullopt},
        {true, true, {5, 295}, std::nullopt},
    };
    for (const auto& c : cases) {
        view.resizeAllowed = c.resize;
        view.moveAllowed = c.move;
        window.setCursor(Qt::ArrowCursor);
        QCursor::setPos(window.mapToGlobal(c.client));
        EXPECT_EQ(tracker.SetCursor(&window, CMyRectTracker::HTCLIENT), c.shape.has_value()) << c.client.x();
        EXPECT_EQ(window.cursor().shape(), c.shape.value_or(Qt::ArrowCursor)) << c.client.x();
    }
}

namespace {
// Takes every object out of the selection when asked about the first, as a view does that
// moves them into a container.
struct SelectionEmptyingView : FakeLayoutView
{
    CMultiRectTracker* tracker = nullptr;
    bool OnObjectMove(CLayoutObject* object, const QRect& clientRect, bool copy) override
    {
        FakeLayoutView::OnObjectMove(object, clientRect, copy);
        tracker->RemoveAll();
        return false;
    }
};
} // namespace

TEST_F(MultiRectTrackerTest, ObjectsTheViewTookOutOfTheSelectionAreNotMoved)
{
    SelectionEmptyingView emptying;
    emptying.tracker = &tracker;
    tracker.SetView(&emptying);
    DragA();
    window.Release(QPoint(50, 100));

    ASSERT_EQ(emptying.moves.size(), 1u);
    EXPECT_EQ(emptying.moves[0].object, &a);
    EXPECT_EQ(*a.GetRect(), QRect(20, 200, 40, 30));
    EXPECT_EQ(*b.GetRect(), QRect(100, 100, 50, 20));
    EXPECT_EQ(emptying.endMoves, 1);
    EXPECT_EQ(tracker.GetTrackObjCount(), 0u);
}
