#include "TrackerTestWindow.h"
#include "controls/CMyRectTracker.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Hit = CMyRectTracker;

// Edges 10, 20, 110, 80: handles of 4 outside a one-pixel line.
const QRect box = CMyRectTracker::EdgeRect(10, 20, 110, 80);
constexpr unsigned outsideStyle = CMyRectTracker::solidLine | CMyRectTracker::resizeOutside;

// Records what the drag tells it; the mask may let the rotation handle in.
class RecordingTracker : public CMyRectTracker
{
public:
    RecordingTracker(const QRect& rect, unsigned style, unsigned mask = 0) : CMyRectTracker(rect, style), m_mask(mask)
    {
        SetCompletion([this](bool changed) { results.push_back(changed); });
    }

    std::vector<QRect> changing;
    std::vector<bool> results;

protected:
    void OnChangedRect(const QRect& oldRect) override { changing.push_back(oldRect); }
    unsigned GetHandleMask() const override { return m_mask ? m_mask : CMyRectTracker::GetHandleMask(); }

private:
    unsigned m_mask;
};

struct RectTrackerDrag : ::testing::Test
{
    TrackerTestWindow window;
    RecordingTracker tracker{box, outsideStyle};

    void SetUp() override
    {
        window.overlay = [this](QPainter* painter) { tracker.PaintFeedback(painter); };
    }
};

} // namespace

TEST(RectTracker, StartsWithTheDefaultHandleSizeAndTwiceItAsMinimum)
{
    const CMyRectTracker tracker;
    EXPECT_EQ(tracker.m_nStyle, 0u);
    EXPECT_EQ(tracker.m_nHandleSize, 4);
    EXPECT_EQ(tracker.m_sizeMin, QSize(8, 8));
    EXPECT_FALSE(tracker.m_bAllowInvert || tracker.m_bErase || tracker.m_bFinalErase || tracker.m_bAngleChanged);
    const CMyRectTracker styled(box, outsideStyle);
    EXPECT_EQ(styled.m_rect, box);
    EXPECT_EQ(styled.m_nStyle, outsideStyle);
}

TEST(RectTracker, HandlesSitAroundTheRectangleAndTheRotationHandleBelowItsCentre)
{
    const CMyRectTracker tracker(box, outsideStyle);
    const QPoint expected[] = {{6, 16},   {110, 16}, {110, 80}, {6, 80}, {58, 16},
                               {110, 48}, {58, 80},  {6, 48},   {62, 56}};
    for (int handle = 0; handle <= Hit::hitRotation; ++handle) {
        QRect rect;
        tracker.GetHandleRect(handle, &rect);
        EXPECT_EQ(rect, QRect(expected[handle], QSize(4, 4))) << "handle " << handle;
    }
    QRect trueRect;
    tracker.GetTrueRect(&trueRect);
    EXPECT_EQ(trueRect, QRect(6, 16, 108, 68));
}

TEST(RectTracker, SideHandlesNeedFivePixelsBeyondThreeHandleSizes)
{
    const struct
    {
        int width, height;
        unsigned mask;
    } cases[] = {{16, 16, 0x0F}, {17, 16, 0x5F}, {16, 17, 0xAF}, {17, 17, 0xFF}, {-17, -17, 0xFF}};
    for (const auto& c : cases) {
        struct MaskProbe : CMyRectTracker
        {
            using CMyRectTracker::CMyRectTracker;
            using CMyRectTracker::GetHandleMask;
        } tracker(QRect(0, 0, c.width, c.height), 0);
        EXPECT_EQ(tracker.GetHandleMask(), c.mask) << c.width << "x" << c.height;
    }
}

TEST(RectTracker, InsideHandlesShrinkToFitTheRectangle)
{
    EXPECT_EQ(CMyRectTracker(QRect(0, 0, 6, 20), 0).GetHandleSize(), 3);
    EXPECT_EQ(CMyRectTracker(QRect(0, 0, 6, 20), CMyRectTracker::resizeOutside).GetHandleSize(), 4);
    const QRect wide(0, 0, 40, 40);
    EXPECT_EQ(CMyRectTracker(QRect(0, 0, 6, 20), 0).GetHandleSize(&wide), 4);
}

TEST(RectTracker, HitTestFindsHandlesMiddleAndGaps)
{
    const struct
    {
        unsigned style;
        QPoint at;
        int hit;
    } cases[] = {
        {outsideStyle, {7, 17}, Hit::hitTopLeft},
        {outsideStyle, {112, 82}, Hit::hitBottomRight},
        {outsideStyle, {112, 17}, Hit::hitTopRight},
        {outsideStyle, {60, 17}, Hit::hitTop},
        {outsideStyle, {8, 50}, Hit::hitLeft},
        // The rotation handle is no part of the default mask: its square counts as the middle.
        {outsideStyle, {63, 57}, Hit::hitMiddle},
        // Between two outside handles, off the line.
        {outsideStyle, {40, 17}, Hit::hitNothing},
        {outsideStyle | CMyRectTracker::hatchedBorder, {40, 17}, Hit::hitMiddle},
        {outsideStyle, {200, 200}, Hit::hitNothing},
        // Without a resize style the whole rectangle moves and nothing lies outside it.
        {0, {40, 40}, Hit::hitMiddle},
        {0, {7, 17}, Hit::hitNothing},
    };
    for (const auto& c : cases) {
        const CMyRectTracker tracker(box, c.style);
        EXPECT_EQ(tracker.HitTest(c.at), c.hit) << "style " << c.style << " at " << c.at.x() << "," << c.at.y();
    }
}

TEST(RectTracker, NormalizeHitSwapsHandlesOfInvertedRectangles)
{
    const struct
    {
        QRect rect;
        int in, out;
    } cases[] = {
        {CMyRectTracker::EdgeRect(110, 20, 10, 80), 0, 1}, {CMyRectTracker::EdgeRect(110, 20, 10, 80), 2, 3},
        {CMyRectTracker::EdgeRect(110, 20, 10, 80), 4, 4}, {CMyRectTracker::EdgeRect(110, 20, 10, 80), 5, 7},
        {CMyRectTracker::EdgeRect(10, 80, 110, 20), 0, 3}, {CMyRectTracker::EdgeRect(10, 80, 110, 20), 4, 6},
        {CMyRectTracker::EdgeRect(10, 80, 110, 20), 5, 5}, {CMyRectTracker::EdgeRect(110, 80, 10, 20), 0, 2},
        {CMyRectTracker::EdgeRect(110, 80, 10, 20), 8, 8}, {CMyRectTracker::EdgeRect(110, 80, 10, 20), 9, 9},
        {CMyRectTracker::EdgeRect(110, 80, 10, 20), -1, -1}, {box, 1, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CMyRectTracker(c.rect, 0).NormalizeHit(c.in), c.out) << c.in;
}

TEST(RectTracker, ModifyPointersNameTheDraggedEdges)
{
    const CMyRectTracker tracker(box, outsideStyle);
    const struct
    {
        int hit, x, y;
        QPoint anchor;
    } cases[] = {
        {Hit::hitMiddle, CMyRectTracker::EdgeLeft, CMyRectTracker::EdgeTop, {10, 20}},
        {Hit::hitBottomRight, CMyRectTracker::EdgeRight, CMyRectTracker::EdgeBottom, {110, 80}},
        {Hit::hitTop, CMyRectTracker::EdgeNone, CMyRectTracker::EdgeTop, {60, 20}},
        {Hit::hitRight, CMyRectTracker::EdgeRight, CMyRectTracker::EdgeNone, {110, 50}},
        {Hit::hitRotation, CMyRectTracker::EdgeNone, CMyRectTracker::EdgeNone, {60, 50}},
    };
    for (const auto& c : cases) {
        const CMyRectTracker::ModifyPointers edges = tracker.GetModifyPointers(c.hit);
        EXPECT_EQ(edges.x, c.x) << c.hit;
        EXPECT_EQ(edges.y, c.y) << c.hit;
        EXPECT_EQ(edges.anchor, c.anchor) << c.hit;
    }
}

TEST_F(RectTrackerDrag, ResizingByACornerShowsTheFrameAndKeepsTheNewRectangle)
{
    ASSERT_TRUE(tracker.Track(&window, QPoint(112, 82)));
    EXPECT_TRUE(tracker.IsTracking());
    EXPECT_EQ(QWidget::mouseGrabber(), &window);
    window.Move(QPoint(132, 102));
    EXPECT_EQ(tracker.m_rect, CMyRectTracker::EdgeRect(10, 20, 130, 100));
    const QImage during = window.Shot();
    EXPECT_TRUE(HasInk(during, QRect(10, 20, 120, 1)));
    EXPECT_FALSE(HasInk(during, QRect(30, 40, 60, 40)));

    window.Release(QPoint(132, 102));
    EXPECT_EQ(tracker.results, std::vector<bool>{true});
    EXPECT_EQ(tracker.m_rect, CMyRectTracker::EdgeRect(10, 20, 130, 100));
    ASSERT_EQ(tracker.changing.size(), 2u);
    EXPECT_EQ(tracker.changing.front(), box);
    EXPECT_FALSE(tracker.IsTracking());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_FALSE(HasInk(window.Shot(), window.rect()));
}

TEST_F(RectTrackerDrag, EscapeOrTheRightButtonPutsTheRectangleBack)
{
    for (const bool escape : {true, false}) {
        tracker.results.clear();
        ASSERT_TRUE(tracker.Track(&window, QPoint(112, 82)));
        window.Move(QPoint(150, 150));
        if (escape)
            window.Escape();
        else
            window.RightPress(QPoint(150, 150));
        EXPECT_EQ(tracker.results, std::vector<bool>{false}) << escape;
        EXPECT_EQ(tracker.m_rect, box) << escape;
        EXPECT_FALSE(tracker.IsTracking());
        EXPECT_FALSE(HasInk(window.Shot(), window.rect())) << escape;
    }
}

TEST_F(RectTrackerDrag, TheMiddleMovesTheRectangleAtItsSize)
{
    ASSERT_TRUE(tracker.Track(&window, QPoint(50, 50)));
    window.Move(QPoint(70, 90));
    window.Release(QPoint(70, 90));
    EXPECT_EQ(tracker.results, std::vector<bool>{true});
    EXPECT_EQ(tracker.m_rect, QRect(30, 60, 100, 60));
}

TEST_F(RectTrackerDrag, AClickWithoutMovingChangesNothing)
{
    ASSERT_TRUE(tracker.Track(&window, QPoint(50, 50)));
    window.Release(QPoint(50, 50));
    EXPECT_EQ(tracker.results, std::vector<bool>{false});
    EXPECT_EQ(tracker.m_rect, box);
}

TEST_F(RectTrackerDrag, NoDragStartsOffTheTrackerOrWhileAnotherWindowHoldsTheMouse)
{
    EXPECT_FALSE(tracker.Track(&window, QPoint(200, 200)));
    TrackerTestWindow other;
    other.grabMouse();
    EXPECT_FALSE(tracker.Track(&window, QPoint(50, 50)));
    other.releaseMouse();
    EXPECT_TRUE(tracker.results.empty());
}

TEST_F(RectTrackerDrag, LosingTheMouseEndsTheDragWhereItStood)
{
    ASSERT_TRUE(tracker.Track(&window, QPoint(50, 50)));
    window.Move(QPoint(60, 50));
    TrackerTestWindow other;
    other.grabMouse();
    window.Move(QPoint(90, 50));
    other.releaseMouse();
    EXPECT_EQ(tracker.results, std::vector<bool>{true});
    EXPECT_EQ(tracker.m_rect, QRect(20, 20, 100, 60));
    EXPECT_FALSE(tracker.IsTracking());
}

TEST_F(RectTrackerDrag, MinimumSizeHoldsUnlessInvertingIsAllowed)
{
    // The right handle grabbed at (112, 50), two pixels right of the edge.
    const struct
    {
        bool allowInvert;
        int toX, right;
    } cases[] = {{false, 2, 18}, {true, 2, 0}, {true, 14, 18}, {true, 9, 2}};
    for (const auto& c : cases) {
        tracker.m_rect = box;
        tracker.results.clear();
        ASSERT_TRUE(tracker.Track(&window, QPoint(112, 50), c.allowInvert));
        window.Move(QPoint(c.toX, 50));
        window.Release(QPoint(c.toX, 50));
        EXPECT_EQ(tracker.m_rect, CMyRectTracker::EdgeRect(10, 20, c.right, 80)) << c.allowInvert << " " << c.toX;
        EXPECT_EQ(tracker.results, std::vector<bool>{true});
    }
}

TEST_F(RectTrackerDrag, AClipWindowShowsTheFeedbackInItsOwnCoordinates)
{
    QWidget* child = new QWidget(&window);
    child->setGeometry(50, 50, 200, 200);
    child->show();
    window.input = child;
    ASSERT_TRUE(tracker.Track(child, QPoint(112, 82), false, &window));
    window.Move(QPoint(132, 102));
    const QImage during = window.Shot();
    EXPECT_TRUE(HasInk(during, QRect(60, 70, 120, 1)));
    EXPECT_FALSE(HasInk(during, QRect(10, 20, 40, 1)));
    window.Release(QPoint(132, 102));
    EXPECT_EQ(tracker.results, std::vector<bool>{true});
    EXPECT_EQ(tracker.m_rect, CMyRectTracker::EdgeRect(10, 20, 130, 100));
    EXPECT_FALSE(HasInk(window.Shot(), window.rect()));
}

TEST_F(RectTrackerDrag, RubberBandDrawsANewRectangleFromThePoint)
{
    ASSERT_TRUE(tracker.TrackRubberBand(&window, QPoint(50, 50)));
    window.Move(QPoint(80, 90));
    window.Release(QPoint(80, 90));
    EXPECT_EQ(tracker.results, std::vector<bool>{true});
    EXPECT_EQ(tracker.m_rect, QRect(50, 50, 30, 40));
}

TEST(RectTrackerRotation, TheRotationHandleChangesNoCoordinate)
{
    TrackerTestWindow window;
    RecordingTracker tracker(box, outsideStyle, 0x1FF);
    EXPECT_EQ(tracker.HitTestHandles(QPoint(63, 57)), Hit::hitRotation);
    ASSERT_TRUE(tracker.Track(&window, QPoint(63, 57)));
    window.Move(QPoint(90, 90));
    window.Release(QPoint(90, 90));
    EXPECT_EQ(tracker.results, std::vector<bool>{false});
    EXPECT_EQ(tracker.m_rect, box);
}

TEST(RectTrackerCursor, TheCursorFollowsTheHandleUnderTheMouse)
{
    TrackerTestWindow window;
    const struct
    {
        unsigned style;
        QPoint at;
        std::optional<Qt::CursorShape> shape;
    } cases[] = {
        {outsideStyle, {112, 82}, Qt::SizeFDiagCursor},
        {outsideStyle, {112, 17}, Qt::SizeBDiagCursor},
        {outsideStyle, {60, 17}, Qt::SizeVerCursor},
        {outsideStyle, {8, 50}, Qt::SizeHorCursor},
        {outsideStyle, {50, 50}, Qt::SizeAllCursor},
        {outsideStyle | CMyRectTracker::hatchedBorder, {40, 17}, Qt::OpenHandCursor},
        {outsideStyle, {200, 200}, std::nullopt},
    };
    for (const auto& c : cases) {
        window.setCursor(Qt::ArrowCursor);
        QCursor::setPos(window.mapToGlobal(c.at));
        const CMyRectTracker tracker(box, c.style);
        EXPECT_EQ(tracker.SetCursor(&window, CMyRectTracker::HTCLIENT), c.shape.has_value()) << c.at.x();
        EXPECT_EQ(window.cursor().shape(), c.shape.value_or(Qt::ArrowCursor)) << c.at.x();
    }
    QCursor::setPos(window.mapToGlobal(QPoint(50, 50)));
    EXPECT_FALSE(CMyRectTracker(box, outsideStyle).SetCursor(&window, CMyRectTracker::HTCLIENT + 1));
    // The rotation handle has the project's own cursor.
    const QCursor rotation = CMyRectTracker::HitCursor(Hit::hitRotation);
    EXPECT_EQ(rotation.shape(), Qt::BitmapCursor);
    EXPECT_EQ(rotation.pixmap().size(), QSize(32, 32));
    EXPECT_EQ(rotation.hotSpot(), QPoint(16, 16));
}
