#include "modules/pldiagram/CSSplitter.h"

#include "MouseInput.h"
#include "WaitUntil.h"
#include "platform/CSettingsStore.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int SplitterId = 1153;
constexpr int Width = 200;
constexpr int Height = 300;

// A splitter of the form's id over two panes in a window of its own, with the user's profile
// in a folder of the test.
struct SplitterTest : ::testing::Test
{
    SplitterTest()
    {
        window.resize(Width, Height);
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(WaitUntil([this] { return window.isActiveWindow(); }, 10000));
    }

    std::unique_ptr<CSSplitter> makeSplitter()
    {
        auto splitter = std::make_unique<CSSplitter>(SplitterId, &window, profile.path());
        splitter->setGeometry(0, 0, Width, Height);
        upper = new QWidget;
        lower = new QWidget;
        splitter->SetHorizontalPanes(upper, lower);
        splitter->show();
        return splitter;
    }

    quint32 stored() const
    {
        return CSettingsStore(QStringLiteral("Software\\Qentar\\Qentar"), profile.path()).GetInt(QStringLiteral("splt\\init_h1153"), QStringLiteral("HorizSplitPos"), 0);
    }

    QTemporaryDir profile;
    QWidget window;
    QWidget* upper = nullptr;
    QWidget* lower = nullptr;
};

TEST_F(SplitterTest, WithoutAStoredValueTheLowerPaneStartsTwoPixelsHighAndKeepsItsHeightOnResizing)
{
    auto splitter = makeSplitter();
    EXPECT_EQ(lower->height(), 2);
    EXPECT_EQ(lower->geometry().bottom(), Height - 1);
    EXPECT_EQ(splitter->GetBarPosition(), Height - 3);
    EXPECT_EQ(upper->geometry(), QRect(0, 0, Width, Height - 5));

    splitter->resize(Width, Height + 100);
    EXPECT_EQ(lower->height(), 2);
    EXPECT_EQ(upper->height(), Height + 95);
}

TEST_F(SplitterTest, ADraggedBarIsStoredWhenTheSplitterGoesAndRestoredByTheNext)
{
    auto splitter = makeSplitter();
    const int bar = splitter->GetBarPosition();
    DragMouse(splitter.get(), QPoint(50, bar - 1), QPoint(50, 150));
    EXPECT_FALSE(splitter->IsDragging());
    EXPECT_EQ(splitter->GetBarPosition(), 150);
    EXPECT_EQ(lower->geometry(), QRect(0, 151, Width, Height - 151));
    EXPECT_EQ(upper->geometry(), QRect(0, 0, Width, 148));
    EXPECT_EQ(stored(), 0u) << "written only when the splitter goes";

    splitter.reset();
    EXPECT_EQ(stored(), quint32(Height - 151));
    auto next = makeSplitter();
    EXPECT_EQ(lower->height(), Height - 151);
    EXPECT_EQ(next->GetBarPosition(), 150);
}

// Beyond either end, each pane keeps a pixel.
TEST_F(SplitterTest, DraggingBeyondTheEndsLeavesEachPaneAPixel)
{
    auto splitter = makeSplitter();
    DragMouse(splitter.get(), QPoint(10, splitter->GetBarPosition()), QPoint(10, -80));
    EXPECT_EQ(upper->height(), 1);
    EXPECT_GT(lower->height(), Height - 10);

    DragMouse(splitter.get(), QPoint(10, splitter->GetBarPosition()), QPoint(10, Height + 80));
    EXPECT_EQ(lower->height(), 1);
    EXPECT_EQ(lower->geometry().bottom(), Height - 1);
    EXPECT_GT(upper->height(), Height - 10);
}

// The band follows the mouse while the panes stay; Escape ends the drag, the panes as they
// were and the focus back where it was.
TEST_F(SplitterTest, EscapeDuringADragLeavesThePanesAsTheyWere)
{
    auto* editor = new QLineEdit(&window);
    editor->show();
    auto splitter = makeSplitter();
    DragMouse(splitter.get(), QPoint(10, splitter->GetBarPosition()), QPoint(10, 100));
    const QRect upperBefore = upper->geometry();
    const QRect lowerBefore = lower->geometry();
    editor->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), editor);
    const int bar = splitter->GetBarPosition();

    SendMouse(splitter.get(), QEvent::MouseButtonPress, Qt::LeftButton, QPoint(10, bar + 1));
    SendMouse(splitter.get(), QEvent::MouseMove, Qt::NoButton, QPoint(10, 220));
    ASSERT_TRUE(splitter->IsDragging());
    EXPECT_EQ(splitter->GetTrackerRect(), QRect(0, 219, Width, CSSplitter::BarThickness));
    EXPECT_EQ(upper->geometry(), upperBefore);
    EXPECT_EQ(QApplication::focusWidget(), splitter.get());

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(splitter.get(), &escape);
    EXPECT_FALSE(splitter->IsDragging());
    EXPECT_TRUE(splitter->GetTrackerRect().isEmpty());
    EXPECT_EQ(upper->geometry(), upperBefore);
    EXPECT_EQ(lower->geometry(), lowerBefore);
    EXPECT_EQ(QApplication::focusWidget(), editor);

    // The release that follows moves nothing.
    SendMouse(splitter.get(), QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(10, 220));
    EXPECT_EQ(lower->geometry(), lowerBefore);
}

TEST_F(SplitterTest, APressBesideTheBarStartsNoDrag)
{
    auto splitter = makeSplitter();
    DragMouse(splitter.get(), QPoint(10, splitter->GetBarPosition() - 20), QPoint(10, 40));
    EXPECT_EQ(lower->height(), 2);
}

} // namespace
