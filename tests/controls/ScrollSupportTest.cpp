#include "controls/CScrollSupport.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

using CustomUICtrls::CScrollSupport;

namespace {

// A custom window the way the table uses its scroll support: wheel and size are forwarded.
class ScrolledWindow : public QAbstractScrollArea
{
public:
    ScrolledWindow()
    {
        setFrameShape(QFrame::NoFrame);
        marker = new QWidget(viewport());
        marker->setGeometry(0, 0, 10, 10);
        resize(300, 200);
    }
    CScrollSupport scroll{this};
    QWidget* marker = nullptr;

protected:
    void wheelEvent(QWheelEvent* event) override
    {
        event->setAccepted(scroll.OnMouseWheel(event->modifiers(), event->angleDelta().y(), event->position().toPoint()));
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QAbstractScrollArea::resizeEvent(event);
        scroll.OnSize(event->size().width(), event->size().height());
    }
};

class ScrollSupport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.show();
        window.scroll.SetDisplaySize(1000, 800);
    }
    void wheel(int delta)
    {
        QWheelEvent event(QPointF(50, 50), window.mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(window.viewport(), &event);
    }
    int vpos() const { return window.scroll.GetScrollPosition().height(); }
    ScrolledWindow window;
};

TEST_F(ScrollSupport, PagesFollowTheWindowAndTheBarsTheDisplay)
{
    EXPECT_EQ(window.scroll.GetPageSize(), QSize(300, 200));
    EXPECT_EQ(window.horizontalScrollBar()->maximum(), 700);
    EXPECT_EQ(window.verticalScrollBar()->maximum(), 600);
    EXPECT_EQ(window.verticalScrollBar()->pageStep(), 200);
}

TEST_F(ScrollSupport, BarActionsScrollByLinePageAndThumbWithinTheDisplay)
{
    struct Case { int action; int sliderTo; int expected; };
    const Case cases[] = {
        {QAbstractSlider::SliderSingleStepSub, -1, 0}, // at the top a line up does nothing
        {QAbstractSlider::SliderSingleStepAdd, -1, 60},
        {QAbstractSlider::SliderPageStepAdd, -1, 260},
        {QAbstractSlider::SliderMove, 500, 500},
        {QAbstractSlider::SliderPageStepAdd, -1, 600}, // clamped to display - page
        {QAbstractSlider::SliderSingleStepAdd, -1, 600},
        {QAbstractSlider::SliderPageStepSub, -1, 400},
        {QAbstractSlider::SliderToMinimum, -1, 400}, // other actions do nothing
    };
    QScrollBar* bar = window.verticalScrollBar();
    for (const Case& c : cases) {
        if (c.sliderTo >= 0)
            bar->setSliderPosition(c.sliderTo); // a thumb drag with tracking sends SliderMove
        else
            bar->triggerAction(QAbstractSlider::SliderAction(c.action));
        EXPECT_EQ(vpos(), c.expected) << "action " << c.action;
        EXPECT_EQ(bar->value(), c.expected);
        EXPECT_EQ(window.marker->pos(), QPoint(0, -c.expected)) << "the content moves with the position";
    }
    window.horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(window.scroll.GetScrollPosition(), QSize(60, 400));
    EXPECT_EQ(window.marker->pos(), QPoint(-60, -400));
}

TEST_F(ScrollSupport, ASmallDisplayNeedsNoScrollingAndPutsTheContentBack)
{
    window.scroll.OnVScroll(QAbstractSlider::SliderPageStepAdd);
    window.scroll.OnHScroll(QAbstractSlider::SliderSingleStepAdd);
    ASSERT_EQ(window.marker->pos(), QPoint(-60, -200));
    window.scroll.SetDisplaySize(250, 150);
    EXPECT_EQ(window.scroll.GetPageSize(), QSize(0, 0));
    EXPECT_EQ(window.scroll.GetScrollPosition(), QSize(0, 0));
    EXPECT_EQ(window.marker->pos(), QPoint(0, 0));
    EXPECT_EQ(window.verticalScrollBar()->maximum(), 0);
    // Without a page nothing may move the content, whoever asks.
    window.scroll.OnVScroll(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(vpos(), 0);
    EXPECT_EQ(window.marker->pos(), QPoint(0, 0));
}

TEST_F(ScrollSupport, ResizingKeepsTheRelativePositionBelowTheLimit)
{
    struct Case { int position; int newHeight; int expected; };
    const Case cases[] = {
        {100, 250, 125}, // 100 x 250 / 200
        {300, 400, 399}, // 600 would pass 800 - 400 - 1
        {0, 300, 0},
    };
    for (const Case& c : cases) {
        window.resize(300, 200);
        window.verticalScrollBar()->setSliderPosition(0);
        window.verticalScrollBar()->setSliderPosition(c.position);
        ASSERT_EQ(vpos(), c.position);
        window.resize(300, c.newHeight);
        EXPECT_EQ(vpos(), c.expected) << c.position << " at " << c.newHeight;
        EXPECT_EQ(window.scroll.GetPageSize().height(), c.newHeight);
        EXPECT_EQ(window.marker->pos().y(), -c.expected);
    }
}

TEST_F(ScrollSupport, WheelNotchesScrollLineSteps)
{
    const int savedLines = QApplication::wheelScrollLines();
    struct Case { int lines; int start; int delta; int expected; };
    const Case cases[] = {
        {3, 0, -120, 60},    // one notch, one step
        {3, 0, -60, 60},     // a part of a notch still scrolls one step
        {3, 0, -240, 120},   // six lines make two steps
        {3, 240, 120, 180},
        {3, 0, 120, 0},
        {12, 0, -120, 240},
        {12, 300, 360, 0},   // twelve steps up stop at the top
        {3, 0, 0, 0},        // a sideways turn has no vertical delta
    };
    for (const Case& c : cases) {
        QApplication::setWheelScrollLines(c.lines);
        window.verticalScrollBar()->setSliderPosition(c.start);
        ASSERT_EQ(vpos(), c.start);
        wheel(c.delta);
        EXPECT_EQ(vpos(), c.expected) << c.lines << " lines from " << c.start << ", delta " << c.delta;
        EXPECT_EQ(window.marker->pos().y(), -c.expected);
    }
    QApplication::setWheelScrollLines(savedLines);
}

TEST_F(ScrollSupport, DirectVerticalPositionIsTakenFromALayoutAtTheTop)
{
    window.scroll.ScrollToVerticalPosition(120);
    EXPECT_EQ(vpos(), 120);
    EXPECT_EQ(window.verticalScrollBar()->value(), 120);
    EXPECT_EQ(window.marker->pos(), QPoint(0, -120));
    window.scroll.SetDisplaySize(1000, 150); // no vertical page any more
    window.marker->move(0, 0);
    window.scroll.ScrollToVerticalPosition(60);
    EXPECT_EQ(vpos(), 0);
    EXPECT_EQ(window.marker->pos(), QPoint(0, 0));
}

TEST_F(ScrollSupport, WheelAndSizeReportNothingWithoutAVerticalRange)
{
    window.scroll.SetDisplaySize(1000, 100);
    EXPECT_FALSE(window.scroll.OnMouseWheel(Qt::NoModifier, -120, {}));
    EXPECT_FALSE(window.scroll.OnMouseWheel(Qt::NoModifier, 0, {}));
    window.scroll.SetDisplaySize(1000, 800);
    EXPECT_TRUE(window.scroll.OnMouseWheel(Qt::NoModifier, -120, {}));
}

TEST(ScrollSupportDetached, DoesNothingWithoutAWindowAndMovesHiddenChildren)
{
    CScrollSupport alone;
    alone.SetDisplaySize(500, 500);
    alone.OnVScroll(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_FALSE(alone.OnMouseWheel(Qt::NoModifier, -120, {}));
    EXPECT_EQ(alone.GetDisplaySize(), QSize(500, 500));
    EXPECT_EQ(alone.GetScrollPosition(), QSize(0, 0));
    EXPECT_EQ(alone.GetPageSize(), QSize(0, 0));

    ScrolledWindow hidden; // never shown: Qt's own scrolling would leave the children behind
    hidden.scroll.SetDisplaySize(1000, 800);
    hidden.scroll.OnVScroll(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(hidden.marker->pos(), QPoint(0, -60));
    hidden.scroll.Detach();
    hidden.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(hidden.scroll.GetScrollPosition().height(), 60);
}

} // namespace
