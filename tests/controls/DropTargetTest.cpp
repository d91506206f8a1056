#include "ManualIntervalTimer.h"
#include "controls/dragdrop/COleDataSourceEx.h"
#include "controls/dragdrop/COleDropSourceEx.h"
#include "controls/dragdrop/COleDropTargetEx.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace {

using E = COleDataSourceEx::DropEffect;

TEST(DropTarget, EffectChoiceTable)
{
    const struct
    {
        unsigned answer;
        unsigned allowed;
        unsigned preferred;
        unsigned chosen;
    } cases[] = {
        {E::EffectMove, E::EffectCopy, 0, E::EffectCopy},                                    // copy-only source
        {E::EffectCopy | E::EffectMove, E::EffectCopy | E::EffectMove, E::EffectCopy, E::EffectCopy}, // preferred wins
        {E::EffectCopy, E::EffectCopy | E::EffectMove, E::EffectCopy, E::EffectCopy},
        {E::EffectCopy | E::EffectMove, E::EffectCopy | E::EffectMove, 0, E::EffectMove},   // move before copy
        {E::EffectCopy | E::EffectLink, 7, 0, E::EffectCopy},                                // copy before link
        {E::EffectLink, E::EffectCopy | E::EffectMove, E::EffectMove, E::EffectMove},         // preferred of the allowed
        {E::EffectLink, E::EffectCopy, E::EffectMove, E::EffectCopy},                         // else any allowed
        {E::EffectNone, 7, E::EffectCopy, E::EffectNone},                                     // no effect stays so
        {COleDropTargetEx::EffectScroll | E::EffectMove, E::EffectCopy, 0, COleDropTargetEx::EffectScroll | E::EffectCopy},
        {COleDropTargetEx::EffectScroll, 7, 0, COleDropTargetEx::EffectScroll},
    };
    for (const auto& test : cases)
        EXPECT_EQ(COleDropTargetEx::ChooseEffect(test.answer, test.allowed, test.preferred), test.chosen)
            << test.answer << ' ' << test.allowed << ' ' << test.preferred;
}

TEST(DropTarget, DropImageTypes)
{
    EXPECT_EQ(COleDropTargetEx::DropImageType(0), 0);
    EXPECT_EQ(COleDropTargetEx::DropImageType(E::EffectMove | E::EffectCopy), 2);
    EXPECT_EQ(COleDropTargetEx::DropImageType(E::EffectCopy | E::EffectLink), 1);
    EXPECT_EQ(COleDropTargetEx::DropImageType(E::EffectLink), 4);
    EXPECT_EQ(COleDropTargetEx::DropImageType(0x10), -1);
}

TEST(DropSource, ResultFlags)
{
    COleDropSourceEx released;
    EXPECT_FALSE(released.OnBeginDrag(Qt::NoButton));
    EXPECT_EQ(released.GetDragResult(), 4u);

    COleDropSourceEx dropped;
    EXPECT_TRUE(dropped.OnBeginDrag(Qt::LeftButton));
    EXPECT_EQ(dropped.QueryContinueDrag(false, Qt::LeftButton), COleDropSourceEx::Continue);
    EXPECT_EQ(dropped.GetDragResult(), 1u);
    EXPECT_EQ(dropped.QueryContinueDrag(false, Qt::NoButton), COleDropSourceEx::Drop);
    EXPECT_EQ(dropped.GetDragResult(), 1u | 4u);

    COleDropSourceEx cancelled;
    cancelled.OnBeginDrag(Qt::LeftButton);
    EXPECT_EQ(cancelled.QueryContinueDrag(true, Qt::LeftButton), COleDropSourceEx::Cancel);
    EXPECT_EQ(cancelled.GetDragResult(), 1u | 2u);
}

TEST(DropSource, DragReleasedBeforeItStartedEndsWithFlagFour)
{
    QWidget widget;
    // The drag must begin with the button up, whatever mouse input an earlier test of the
    // process left pressed.
    widget.show();
    if (QGuiApplication::mouseButtons() & Qt::LeftButton)
        QTest::mouseRelease(&widget, Qt::LeftButton);
    COleDataSourceEx source;
    source.CacheText(QStringLiteral("x"));
    ASSERT_FALSE(QGuiApplication::mouseButtons() & Qt::LeftButton);
    EXPECT_EQ(source.DoDragDropEx(&widget, E::EffectCopy), 0u);
    EXPECT_EQ(source.GetDragResult(), 4u);
    EXPECT_FALSE(source.WasDragStarted());
}

// A view that answers a fixed effect and records its drops.
struct RecordingView : IDropTargetView
{
    unsigned answer = E::EffectMove;
    bool accept = true;
    std::vector<unsigned> drops;
    int leaves = 0;
    unsigned OnDragEnter(const QMimeData*, Qt::KeyboardModifiers, QPoint) override { return answer; }
    unsigned OnDragOver(const QMimeData*, Qt::KeyboardModifiers, QPoint) override { return answer; }
    bool OnDrop(const QMimeData*, unsigned effect, QPoint) override
    {
        drops.push_back(effect);
        return accept;
    }
    void OnDragLeave() override { ++leaves; }
};

struct DropResult
{
    Qt::DropAction moveAction;
    bool moveAccepted;
    bool dropAccepted;
};

DropResult dragOnto(QWidget& view, const QMimeData& data, Qt::DropActions allowed)
{
    const QPointF point(5, 5);
    QDragEnterEvent enter(point.toPoint(), allowed, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &enter);
    QDragMoveEvent move(point.toPoint(), allowed, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &move);
    QDropEvent drop(point, allowed, &data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &drop);
    return {move.dropAction(), move.isAccepted(), drop.isAccepted()};
}

QByteArray effectBytes(quint32 effect)
{
    return QByteArray(reinterpret_cast<const char*>(&effect), 4);
}

TEST(DropTarget, AnswerIsLimitedToTheSourceAndThePerformedEffectIsReported)
{
    QWidget view;
    RecordingView handlers;
    handlers.answer = E::EffectCopy | E::EffectMove;
    COleDropTargetEx target;
    ASSERT_TRUE(target.Register(&view, &handlers));
    EXPECT_FALSE(target.Register(&view, &handlers));
    EXPECT_TRUE(view.acceptDrops());

    COleDataSourceEx source;
    source.CacheText(QStringLiteral("x"));
    source.setData(COleDataSourceEx::FormatMime(QStringLiteral("Preferred DropEffect")), effectBytes(E::EffectCopy));
    const DropResult copied = dragOnto(view, source, Qt::CopyAction | Qt::MoveAction);
    EXPECT_EQ(copied.moveAction, Qt::CopyAction);
    EXPECT_TRUE(copied.moveAccepted);
    EXPECT_TRUE(copied.dropAccepted);
    EXPECT_EQ(handlers.drops, std::vector<unsigned>{E::EffectCopy});
    EXPECT_EQ(COleDropTargetEx::ReadFormatValue(&source, QStringLiteral("Performed DropEffect")), E::EffectCopy);

    // A second drop finds the performed effect already there and leaves it.
    handlers.accept = false;
    dragOnto(view, source, Qt::CopyAction | Qt::MoveAction);
    EXPECT_EQ(COleDropTargetEx::ReadFormatValue(&source, QStringLiteral("Performed DropEffect")), E::EffectCopy);
}

TEST(DropTarget, FailedDropReportsNoEffectAndSourcesWithoutPreferenceGetNothingWritten)
{
    QWidget view;
    RecordingView handlers;
    handlers.accept = false;
    COleDropTargetEx target;
    target.Register(&view, &handlers);

    COleDataSourceEx preferring;
    preferring.setData(COleDataSourceEx::FormatMime(QStringLiteral("Preferred DropEffect")), effectBytes(E::EffectMove));
    const DropResult failed = dragOnto(view, preferring, Qt::MoveAction);
    EXPECT_FALSE(failed.dropAccepted);
    const QString performed = COleDataSourceEx::FormatMime(QStringLiteral("Performed DropEffect"));
    EXPECT_EQ(preferring.data(performed), effectBytes(0));

    COleDataSourceEx plain;
    plain.CacheText(QStringLiteral("y"));
    handlers.accept = true;
    const DropResult moved = dragOnto(view, plain, Qt::CopyAction | Qt::MoveAction);
    EXPECT_EQ(moved.moveAction, Qt::MoveAction);
    EXPECT_TRUE(moved.dropAccepted);
    EXPECT_FALSE(plain.hasFormat(performed));
}

TEST(DropTarget, NoAllowedAnswerRefusesTheMoveAndLeaveIsPassedOn)
{
    QWidget view;
    RecordingView handlers;
    handlers.answer = E::EffectNone;
    COleDropTargetEx target;
    target.Register(&view, &handlers);
    COleDataSourceEx source;
    source.CacheText(QStringLiteral("z"));
    const DropResult refused = dragOnto(view, source, Qt::CopyAction);
    EXPECT_FALSE(refused.moveAccepted);
    EXPECT_FALSE(refused.dropAccepted);
    EXPECT_TRUE(handlers.drops.empty());
    QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &source, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &enter);
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(&view, &leave);
    EXPECT_EQ(handlers.leaves, 1);
}
} // namespace

namespace {

// A window with a drag source on the left and a drop target on the right, the drop button
// held on the source. The offscreen platform has no drag loop, so the test's loop carries the
// drag to the target as the desktop's would, and then releases or keeps the button.
class DragRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(300, 200);
        from = new QWidget(&window);
        from->setGeometry(0, 0, 100, 200);
        onto = new QWidget(&window);
        onto->setGeometry(150, 0, 150, 200);
        target.Register(onto, &view);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, QPoint(20, 20));
        source.CacheText(QStringLiteral("x"));
    }
    void TearDown() override
    {
        if (QGuiApplication::mouseButtons() & Qt::LeftButton)
            QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, QPoint(20, 20));
    }

    COleDataSourceEx::DragLoop deliverTo(bool escape)
    {
        return [this, escape](QDrag& drag, Qt::DropActions allowed) {
            if (escape)
                return Qt::IgnoreAction;
            const DropResult result = dragOnto(*onto, *drag.mimeData(), allowed);
            QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, QPoint(200, 20));
            return result.dropAccepted ? result.moveAction : Qt::IgnoreAction;
        };
    }

    QWidget window;
    QWidget* from = nullptr;
    QWidget* onto = nullptr;
    RecordingView view;
    COleDropTargetEx target;
    COleDataSourceEx source;
};

TEST_F(DragRun, StartedAndDroppedWithCopyEndsWithStartedReleasedDropped)
{
    view.answer = E::EffectCopy;
    source.setData(COleDataSourceEx::FormatMime(QStringLiteral("Preferred DropEffect")), effectBytes(E::EffectCopy));
    source.SetDragLoop(deliverTo(false));
    EXPECT_EQ(source.DoDragDropEx(from, E::EffectCopy | E::EffectMove), unsigned(E::EffectCopy));
    EXPECT_EQ(source.GetDragResult(), 1u | 4u | 8u);
    EXPECT_TRUE(source.WasDragStarted());
    EXPECT_EQ(view.drops, std::vector<unsigned>{E::EffectCopy});
    // The target wrote into this source through the drag's stand-in.
    EXPECT_EQ(COleDropTargetEx::ReadFormatValue(&source, QStringLiteral("Performed DropEffect")), E::EffectCopy);
}

TEST_F(DragRun, EscapeWithTheButtonHeldIsACancelledDrag)
{
    source.SetDragLoop(deliverTo(true));
    EXPECT_EQ(source.DoDragDropEx(from), 0u);
    EXPECT_EQ(source.GetDragResult(), 1u | 2u);
    EXPECT_TRUE(view.drops.empty());
}
} // namespace

namespace {

// A list taller than its window, with a target that scrolls within the inset.
class AutoScroll : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 100; ++i)
            list.addItem(QStringLiteral("row %1").arg(i));
        list.resize(200, 120);
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
        target.Register(&list, &view);
        auto owned = std::make_unique<ManualIntervalTimer>();
        timer = owned.get();
        target.SetAutoScroll(COleDropTargetEx::ScrollVerticalInset | COleDropTargetEx::ScrollOnlyVisibleBars,
                             std::move(owned));
        source.CacheText(QStringLiteral("x"));
        QDragEnterEvent enter(middle(), Qt::CopyAction | Qt::MoveAction, &source, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list.viewport(), &enter);
    }
    // The action the target answers to a move there.
    Qt::DropAction moveTo(QPoint point, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QDragMoveEvent move(point, Qt::CopyAction | Qt::MoveAction, &source, Qt::LeftButton, keys);
        QCoreApplication::sendEvent(list.viewport(), &move);
        return move.isAccepted() ? move.dropAction() : Qt::IgnoreAction;
    }
    QPoint middle() const { return list.viewport()->rect().center(); }
    QPoint bottomInset() const { return QPoint(20, list.viewport()->height() - 3); }
    int value() const { return list.verticalScrollBar()->value(); }

    QListWidget list;
    RecordingView view;
    COleDropTargetEx target;
    ManualIntervalTimer* timer = nullptr;
    COleDataSourceEx source;
};

TEST_F(AutoScroll, RestingInTheInsetScrollsAfterTheDelayThenEachInterval)
{
    // At the top the bar cannot move up: the view answers as usual.
    EXPECT_EQ(moveTo(QPoint(20, 2)), Qt::MoveAction);
    EXPECT_FALSE(timer->IsActive());
    EXPECT_EQ(view.leaves, 0);

    EXPECT_EQ(moveTo(bottomInset()), Qt::MoveAction);
    EXPECT_EQ(view.leaves, 1); // the scroll zone is outside the view's handling
    ASSERT_TRUE(timer->IsActive());
    EXPECT_EQ(timer->IntervalMs(), COleDropTargetEx::ScrollDelayMs);
    EXPECT_EQ(value(), 0);
    timer->Elapse();
    EXPECT_EQ(value(), 1);
    EXPECT_EQ(timer->IntervalMs(), COleDropTargetEx::ScrollIntervalMs);
    timer->Elapse();
    EXPECT_EQ(value(), 2);

    EXPECT_EQ(moveTo(bottomInset(), Qt::ControlModifier), Qt::CopyAction);
    EXPECT_EQ(moveTo(bottomInset(), Qt::ShiftModifier), Qt::MoveAction);

    // Back in the middle the view is entered again and the scrolling stops.
    moveTo(middle());
    EXPECT_FALSE(timer->IsActive());
    timer->Elapse();
    EXPECT_EQ(value(), 2);
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(list.viewport(), &leave);
    EXPECT_EQ(view.leaves, 2);
}

TEST_F(AutoScroll, TheUpperInsetScrollsBackAndADropEndsTheScrolling)
{
    list.verticalScrollBar()->setValue(5);
    moveTo(QPoint(20, 2));
    timer->Elapse();
    timer->Elapse();
    EXPECT_EQ(value(), 3);
    QDropEvent drop(QPointF(20, 2), Qt::CopyAction | Qt::MoveAction, &source, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &drop);
    EXPECT_EQ(view.drops, std::vector<unsigned>{E::EffectMove});
    EXPECT_FALSE(timer->IsActive());
}
} // namespace
