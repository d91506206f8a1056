#include "controls/CDeferWindowPosBatch.h"

#include <QEvent>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Counts the geometry changes a window sees and whether its parent held its repaints then.
class WatchedChild : public QWidget
{
public:
    using QWidget::QWidget;
    int moves = 0;
    bool parentUpdatesHeld = true;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
            ++moves;
            parentUpdatesHeld = parentUpdatesHeld && !parentWidget()->updatesEnabled();
        }
        return QWidget::event(event);
    }
};

struct DeferredPane
{
    DeferredPane()
    {
        pane.resize(300, 200);
        for (auto& child : children)
            child = new WatchedChild(&pane);
        // A hidden window only notes its moves until it is shown.
        pane.show();
    }
    QWidget pane;
    WatchedChild* children[3] = {};
};

} // namespace

TEST(CDeferWindowPosBatch, MovesApplyTogetherAtTheEnd)
{
    DeferredPane p;
    p.children[0]->setGeometry(1, 1, 5, 5);
    CDeferWindowPosBatch batch(3, nullptr);
    EXPECT_TRUE(batch.Move(p.children[0], 0, 0, 100, 20, CDeferWindowPosBatch::NoZOrder));
    EXPECT_TRUE(batch.Move(p.children[1], 100, 0, 20, 24, CDeferWindowPosBatch::NoZOrder));
    EXPECT_TRUE(batch.Move(p.children[2], 50, 60, 9, 9, CDeferWindowPosBatch::NoSize | CDeferWindowPosBatch::NoZOrder));
    EXPECT_EQ(p.children[0]->geometry(), QRect(1, 1, 5, 5)); // nothing moved yet
    for (WatchedChild* child : p.children) {
        child->moves = 0;
        child->parentUpdatesHeld = true;
    }

    EXPECT_TRUE(batch.End());
    EXPECT_EQ(p.children[0]->geometry(), QRect(0, 0, 100, 20));
    EXPECT_EQ(p.children[1]->geometry(), QRect(100, 0, 20, 24));
    EXPECT_EQ(p.children[2]->pos(), QPoint(50, 60));
    EXPECT_NE(p.children[2]->size(), QSize(9, 9));
    for (WatchedChild* child : p.children) {
        EXPECT_GT(child->moves, 0);
        EXPECT_TRUE(child->parentUpdatesHeld);
    }
    EXPECT_TRUE(p.pane.updatesEnabled());
    EXPECT_FALSE(batch.End()); // closed
    EXPECT_FALSE(batch.Move(p.children[0], 0, 0, 1, 1, 0));
}

TEST(CDeferWindowPosBatch, AFailedBatchMovesNothing)
{
    const struct
    {
        const char* name;
        int windows;
        bool firstMove;
    } cases[] = {{"no batch opened", -1, false}, {"a move of no window", 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DeferredPane p;
        p.children[0]->setGeometry(1, 2, 3, 4);
        CDeferWindowPosBatch batch(c.windows, nullptr);
        EXPECT_EQ(batch.Move(nullptr, 0, 0, 10, 10, 0), c.firstMove);
        EXPECT_FALSE(batch.Move(p.children[0], 0, 0, 50, 50, 0));
        EXPECT_FALSE(batch.End());
        EXPECT_EQ(p.children[0]->geometry(), QRect(1, 2, 3, 4));
    }
}

TEST(CDeferWindowPosBatch, ZOrderGoesBelowTheInsertAfterWindowUnlessKept)
{
    DeferredPane p;
    // Children stack in creation order: 2 is on top.
    CDeferWindowPosBatch below(1, p.children[0]);
    below.Move(p.children[2], 0, 0, 10, 10, 0);
    EXPECT_TRUE(below.End());
    const QObjectList order = p.pane.children();
    EXPECT_LT(order.indexOf(p.children[2]), order.indexOf(p.children[0]));

    CDeferWindowPosBatch kept(1, p.children[1]);
    kept.Move(p.children[0], 0, 0, 10, 10, CDeferWindowPosBatch::NoZOrder);
    EXPECT_TRUE(kept.End());
    EXPECT_EQ(p.pane.children(), order);

    CDeferWindowPosBatch vanished(2, nullptr);
    auto* gone = new QWidget(&p.pane);
    vanished.Move(gone, 0, 0, 10, 10, 0);
    vanished.Move(p.children[1], 5, 5, 10, 10, CDeferWindowPosBatch::NoZOrder);
    delete gone;
    EXPECT_FALSE(vanished.End());
    EXPECT_EQ(p.children[1]->pos(), QPoint(5, 5)); // the others still move
}
