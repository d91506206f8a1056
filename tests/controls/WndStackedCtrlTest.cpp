#include "controls/CWndStackedCtrl.h"

#include "TextDrop.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

using namespace CustomUICtrls;

namespace {

// A panel whose viewport is exactly width x height pixels while no scroll bar shows.
void framelessPanel(CWndStackedCtrl& panel, int width, int height)
{
    panel.setFrameShape(QFrame::NoFrame);
    panel.resize(width, height);
    panel.show();
    QCoreApplication::processEvents();
}

// An edit that records the context menus it is asked for and the mouse buttons pressed and
// released on its page, where they fell.
class MenuRecordingEdit : public QPlainTextEdit
{
public:
    int menus = 0;
    QStringList clicks;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        ++menus;
        event->accept();
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        record(QStringLiteral("press"), *event);
        QPlainTextEdit::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        record(QStringLiteral("release"), *event);
        QPlainTextEdit::mouseReleaseEvent(event);
    }

private:
    void record(const QString& what, const QMouseEvent& event)
    {
        const QPoint at = event.position().toPoint();
        clicks << QStringLiteral("%1 %2 at %3,%4").arg(what).arg(int(event.button())).arg(at.x()).arg(at.y());
    }
};

// A dialog with a panel of a line edit (110) over four deferred edits (111-114), active for
// the focus.
struct DeferredRows
{
    QWidget dialog;
    CWndStackedCtrl* panel = new CWndStackedCtrl;
    QWidget* line = nullptr;
    int builds = 0;

    DeferredRows()
    {
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(panel);
        line = panel->AddEdit(QStringLiteral("line"));
        for (const char* label : {"a", "b", "c", "d"})
            panel->AddDeferredEdit(QString::fromLatin1(label), [this] {
                ++builds;
                return new MenuRecordingEdit;
            }, 40);
        dialog.resize(400, 400);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
    }
    // The row's control as the user finds it: the stand-in while its edit waits.
    QWidget* shown(int id) const { return panel->viewport()->findChild<QWidget*>(QString::number(id)); }
};

} // namespace

TEST(WndStackedCtrl, ADeferredEditIsDrawnAsTheEmptyEditItStandsFor)
{
    CWndStackedCtrl deferred, built;
    for (CWndStackedCtrl* panel : {&deferred, &built})
        framelessPanel(*panel, 400, 120);
    QWidget* standIn = deferred.AddDeferredEdit(QStringLiteral("Notes"), [] { return new QPlainTextEdit; }, 60);
    QWidget* edit = built.AddRuntimeCtrl(QStringLiteral("Notes"), [] { return new QPlainTextEdit; }, 60);
    QCoreApplication::processEvents();
    EXPECT_EQ(deferred.GetBuiltCtrl(110), nullptr);
    ASSERT_EQ(standIn->geometry(), edit->geometry());
    EXPECT_EQ(standIn->grab().toImage(), edit->grab().toImage());
    EXPECT_EQ(deferred.grab().toImage(), built.grab().toImage());
}

TEST(WndStackedCtrl, TheUserReachingADeferredEditBuildsItInTheRowsPlace)
{
    DeferredRows rows;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&rows.dialog));
    QSignalSpy built(rows.panel, &CWndStackedCtrl::CtrlBuilt);
    QSignalSpy commands(rows.panel, &CWndStackedCtrl::CtrlCommand);
    const QRect place = rows.shown(111)->geometry();

    // Tab from the row before.
    rows.line->setFocus();
    QTest::keyClick(rows.line, Qt::Key_Tab);
    QWidget* first = rows.panel->GetBuiltCtrl(111);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->hasFocus());
    EXPECT_EQ(first->geometry(), place);
    EXPECT_EQ(rows.shown(111), first);
    EXPECT_EQ(rows.panel->GetBuiltCtrl(112), nullptr);
    QTest::keyClicks(first, QStringLiteral("x"));
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(first)->toPlainText(), QStringLiteral("x"));
    ASSERT_FALSE(commands.isEmpty());
    EXPECT_EQ(commands.last().at(0).toInt(), 111);

    // A click.
    QTest::mouseClick(rows.shown(112), Qt::LeftButton);
    ASSERT_NE(rows.panel->GetBuiltCtrl(112), nullptr);
    EXPECT_TRUE(rows.panel->GetBuiltCtrl(112)->hasFocus());

    // A right click opens the edit's own menu.
    QWidget* standIn = rows.shown(113);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), standIn->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(standIn, &menu);
    auto* third = static_cast<MenuRecordingEdit*>(rows.panel->GetBuiltCtrl(113));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->menus, 1);

    EXPECT_EQ(rows.builds, 3);
    ASSERT_EQ(built.size(), 3);
    EXPECT_EQ(built.at(0).at(0).toInt(), 111);
    EXPECT_EQ(built.at(2).at(0).toInt(), 113);
    EXPECT_EQ(rows.panel->GetBuiltCtrl(114), nullptr);
}

// Text dragged onto an empty field is the edit's: the drag builds it, and it takes the text as if
// it had stood there from the start.
TEST(WndStackedCtrl, TextDroppedOnADeferredEditLandsInTheEditBuiltForIt)
{
    DeferredRows rows;
    QSignalSpy commands(rows.panel, &CWndStackedCtrl::CtrlCommand);
    QWidget* standIn = rows.shown(112);
    ASSERT_NE(standIn, nullptr);
    ASSERT_EQ(rows.panel->GetBuiltCtrl(112), nullptr);
    TextDrop drag(rows.dialog, standIn->mapTo(&rows.dialog, standIn->rect().center()), QStringLiteral("Guard door"));
    EXPECT_TRUE(drag.Drop());
    auto* edit = qobject_cast<QPlainTextEdit*>(rows.panel->GetBuiltCtrl(112));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("Guard door"));
    ASSERT_FALSE(commands.isEmpty());
    EXPECT_EQ(commands.last().at(0).toInt(), 112);
    EXPECT_EQ(rows.builds, 1);
}

// A middle click pastes the selection into an edit on desktops that have one; on an empty field
// the edit built for it takes the click, press and release where it fell.
TEST(WndStackedCtrl, AMiddleClickOnADeferredEditIsTheClickOfTheEditBuiltForIt)
{
    DeferredRows rows;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&rows.dialog));
    QWidget* standIn = rows.shown(111);
    ASSERT_NE(standIn, nullptr);
    const QPoint point(30, 7);
    const QPoint inRow = standIn->mapToParent(point);
    // Through the window, which gives a release to the widget its press went to, with the
    // window's next turn between the two.
    const QPoint inWindow = standIn->mapTo(&rows.dialog, point);
    QTest::mousePress(rows.dialog.windowHandle(), Qt::MiddleButton, {}, inWindow);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::mouseRelease(rows.dialog.windowHandle(), Qt::MiddleButton, {}, inWindow);
    auto* edit = static_cast<MenuRecordingEdit*>(rows.panel->GetBuiltCtrl(111));
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->hasFocus());
    const QPoint onPage = edit->viewport()->mapFrom(edit, edit->mapFromParent(inRow));
    const QString at = QStringLiteral("%1 at %2,%3").arg(int(Qt::MiddleButton)).arg(onPage.x()).arg(onPage.y());
    EXPECT_EQ(edit->clicks.join(QStringLiteral("; ")), QStringLiteral("press %1; release %1").arg(at));
}

TEST(WndStackedCtrl, AskedForADeferredEditThePanelBuildsItOnceKeepingItsState)
{
    DeferredRows rows;
    rows.panel->EnableAll(false);
    QWidget* edit = rows.panel->GetCtrl(112);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(rows.panel->GetCtrl(112), edit);
    EXPECT_EQ(rows.builds, 1);
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_TRUE(edit->isVisible());
    EXPECT_EQ(rows.panel->GetBuiltCtrl(111), nullptr);
    // A deferred edit is an edit, cleared with the others.
    EXPECT_EQ(rows.panel->ClearAllEdits(), 5);
    EXPECT_EQ(rows.builds, 1);
    rows.panel->EnableAll(true);
    EXPECT_TRUE(edit->isEnabled());
}

TEST(WndStackedCtrl, LabelsTakeTheirShareOfTheWidth)
{
    CWndStackedCtrl panel;
    framelessPanel(panel, 400, 300);
    QWidget* edit = panel.AddEdit(QStringLiteral("Length"));
    ASSERT_NE(edit, nullptr);
    panel.SetSplitPercent(15.0f);
    QLabel* label = panel.GetLabelOfCtrl(110);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->geometry(), QRect(0, 0, 59, panel.GetRowHeight(0)));
    EXPECT_EQ(edit->x(), 61);
    EXPECT_EQ(edit->width(), 400 - 61);
    for (float refused : {-1.0f, 101.0f}) {
        panel.SetSplitPercent(refused);
        EXPECT_EQ(panel.GetSplitPercent(), 15.0f);
        EXPECT_EQ(label->width(), 59);
    }
    panel.SetSplitPercent(50.0f);
    EXPECT_EQ(label->width(), 199);
}

TEST(WndStackedCtrl, RowsAreNumberedFromTheFirstIdAndStackedWithAGap)
{
    CWndStackedCtrl panel;
    framelessPanel(panel, 400, 300);
    QWidget* first = panel.AddEdit(QStringLiteral("Width"));
    QWidget* second = panel.AddComboBox(QStringLiteral("Material"));
    EXPECT_EQ(panel.AddCtrl(QStringLiteral("Unknown"), QStringLiteral("NoSuchClass")), nullptr);
    EXPECT_EQ(panel.AddCtrl(QStringLiteral("None"), QString()), nullptr);
    EXPECT_EQ(panel.GetCtrlCount(), 3);
    EXPECT_EQ(panel.GetCtrl(110), first);
    EXPECT_EQ(panel.GetCtrl(111), second);
    EXPECT_EQ(panel.GetCtrl(112), nullptr);
    EXPECT_EQ(first->objectName(), QStringLiteral("110"));
    EXPECT_NE(qobject_cast<QComboBox*>(second), nullptr);
    EXPECT_EQ(panel.GetLabelOfCtrl(111)->text(), QStringLiteral("Material"));
    EXPECT_EQ(panel.GetLabelOfCtrl(112), nullptr);
    EXPECT_FALSE(panel.SetFirstCtrlID(200));

    panel.SetSplitPercent(30.0f);
    EXPECT_EQ(second->y(), first->y() + panel.GetRowHeight(0) + CWndStackedCtrl::GetBorderWidth());
    EXPECT_EQ(panel.GetScrollSupport()->GetDisplaySize().height(),
              panel.GetRowHeight(0) + panel.GetRowHeight(1) + panel.GetRowHeight(2) + 3 * CWndStackedCtrl::GetBorderWidth());

    CWndStackedCtrl other;
    EXPECT_TRUE(other.SetFirstCtrlID(200));
    EXPECT_EQ(other.AddEdit(QStringLiteral("x"))->objectName(), QStringLiteral("200"));
    EXPECT_NE(other.GetCtrl(200), nullptr);
}

TEST(WndStackedCtrl, TheFactoryKnowsTheDesktopClasses)
{
    struct Made { const char* windowClass; const char* qtClass; };
    const Made cases[] = {{"Edit", "QLineEdit"}, {"ComboBox", "QComboBox"}, {"msctls_trackbar32", "QSlider"},
                          {"ListBox", "QListWidget"}, {"Button", "QPushButton"}, {"SysDateTimePick32", "QDateTimeEdit"},
                          {"Static", "QLabel"}, {"SysIPAddress32", "QLineEdit"}};
    for (const Made& c : cases) {
        std::unique_ptr<QWidget> made(CWndStackedCtrl::CreateControl(QLatin1String(c.windowClass)));
        ASSERT_NE(made, nullptr) << c.windowClass;
        EXPECT_STREQ(made->metaObject()->className(), c.qtClass);
    }
    EXPECT_EQ(CWndStackedCtrl::CreateControl(QStringLiteral("edit")), nullptr);
}

TEST(WndStackedCtrl, ALabelNeedingMoreLinesMakesItsRowTallerAndRowsNeverShrink)
{
    CWndStackedCtrl panel;
    framelessPanel(panel, 400, 300);
    panel.AddEdit(QStringLiteral("Distance to the hazard zone"));
    panel.SetSplitPercent(80.0f);
    const int oneLine = panel.GetRowHeight(0);
    EXPECT_EQ(oneLine, panel.MinimumRowHeight());
    panel.SetSplitPercent(10.0f);
    const int wrapped = panel.GetRowHeight(0);
    EXPECT_GT(wrapped, oneLine);
    EXPECT_EQ(panel.GetLabelOfCtrl(110)->height(), wrapped);
    panel.SetSplitPercent(80.0f);
    EXPECT_EQ(panel.GetRowHeight(0), wrapped);
}

// A label is measured again at a width it was measured at before when its text or font changed.
TEST(WndStackedCtrl, ALabelChangedSinceItsLastLayoutGetsTheRoomItNeedsAtTheSameWidth)
{
    CWndStackedCtrl panel;
    framelessPanel(panel, 400, 300);
    panel.AddEdit(QStringLiteral("Distance"));
    panel.SetSplitPercent(30.0f);
    const int oneLine = panel.GetRowHeight(0);
    QLabel* label = panel.GetLabelOfCtrl(110);
    label->setText(QStringLiteral("Distance to the hazard zone from the nearest opening of the guard"));
    panel.SetSplitPercent(30.0f);
    const int wrapped = panel.GetRowHeight(0);
    EXPECT_GT(wrapped, oneLine);
    EXPECT_GE(label->height(), label->heightForWidth(label->width()));

    QFont large = label->font();
    large.setPointSizeF(large.pointSizeF() * 2);
    label->setFont(large);
    panel.SetSplitPercent(30.0f);
    EXPECT_GT(panel.GetRowHeight(0), wrapped);
    EXPECT_GE(label->height(), label->heightForWidth(label->width()));
}

// Dialogs give the labels the application's font after adding the rows; a larger or bold font
// wraps into more lines, and each row must still hold its label without running into the next.
TEST(WndStackedCtrl, ARowHoldsItsLabelInTheFontTheLabelWasGivenAfterwards)
{
    CWndStackedCtrl panel;
    framelessPanel(panel, 240, 400);
    const QString texts[] = {QStringLiteral("FE - Frequency of Exposure:"), QStringLiteral("LO - Likelihood of Occurrence:"),
                             QStringLiteral("DPH - Degree of Possible Harm:")};
    for (const QString& text : texts)
        panel.AddEdit(text);
    QFont large = panel.font();
    large.setPointSizeF(large.pointSizeF() * 1.6);
    large.setBold(true);
    for (int id = 110; id < 113; ++id)
        panel.GetLabelOfCtrl(id)->setFont(large);
    panel.SetSplitPercent(40.0f);
    for (int id = 110; id < 113; ++id) {
        const QLabel* label = panel.GetLabelOfCtrl(id);
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->text().toStdString();
        if (id < 112) {
            EXPECT_GE(panel.GetLabelOfCtrl(id + 1)->y(), label->geometry().bottom()) << label->text().toStdString();
        }
    }
}

TEST(WndStackedCtrl, HeadingRowsSpanTheWidthInBold)
{
    CWndStackedCtrl panel;
    framelessPanel(panel, 400, 300);
    QWidget* heading = panel.AddRuntimeCtrl(QStringLiteral("Limits of use"), {});
    auto* label = qobject_cast<QLabel*>(heading);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->font().bold());
    QWidget* made = panel.AddRuntimeCtrl(QStringLiteral("Speed"), [] { return new QLineEdit; });
    EXPECT_EQ(made->objectName(), QStringLiteral("111"));
    panel.SetSplitPercent(25.0f);
    EXPECT_EQ(label->geometry(), QRect(0, 0, 400, panel.GetRowHeight(0)));
    EXPECT_EQ(panel.GetCtrl(110), nullptr);
    EXPECT_FALSE(panel.GetLabelOfCtrl(111)->font().bold());
}

TEST(WndStackedCtrl, ClearAllEditsSkipsCombos)
{
    CWndStackedCtrl panel;
    auto* a = qobject_cast<QLineEdit*>(panel.AddEdit(QStringLiteral("a")));
    auto* combo = qobject_cast<QComboBox*>(panel.AddComboBox(QStringLiteral("b")));
    auto* runtime = qobject_cast<QLineEdit*>(panel.AddRuntimeCtrl(QStringLiteral("c"), [] { return new QLineEdit; }));
    auto* address = qobject_cast<QLineEdit*>(panel.AddCtrl(QStringLiteral("d"), QStringLiteral("SysIPAddress32")));
    ASSERT_TRUE(a && combo && runtime && address);
    a->setText(QStringLiteral("12"));
    combo->setEditable(true);
    combo->setEditText(QStringLiteral("steel"));
    runtime->setText(QStringLiteral("3"));
    address->setText(QStringLiteral("127.0.0.1"));
    EXPECT_EQ(panel.ClearAllEdits(), 2);
    EXPECT_TRUE(a->text().isEmpty());
    EXPECT_TRUE(runtime->text().isEmpty());
    EXPECT_EQ(combo->currentText(), QStringLiteral("steel"));
    EXPECT_EQ(address->text(), QStringLiteral("127.0.0.1"));
}

TEST(WndStackedCtrl, ForwardsTheCommandsOfItsControlsWithTheirIds)
{
    CWndStackedCtrl panel;
    auto* edit = qobject_cast<QLineEdit*>(panel.AddEdit(QStringLiteral("a")));
    auto* slider = qobject_cast<QSlider*>(panel.AddCtrl(QStringLiteral("b"), QStringLiteral("msctls_trackbar32")));
    auto* date = qobject_cast<QDateTimeEdit*>(panel.AddCtrl(QStringLiteral("c"), QStringLiteral("SysDateTimePick32")));
    auto* button = qobject_cast<QAbstractButton*>(panel.AddCtrl(QStringLiteral("d"), QStringLiteral("Button")));
    ASSERT_TRUE(edit && slider && date && button);
    QSignalSpy commands(&panel, &CWndStackedCtrl::CtrlCommand);
    QSignalSpy scrolls(&panel, &CWndStackedCtrl::CtrlHScroll);
    QSignalSpy dates(&panel, &CWndStackedCtrl::CtrlDateTimeChanged);
    edit->setText(QStringLiteral("5"));
    button->click();
    slider->setRange(0, 10);
    slider->setValue(7);
    date->setDateTime(QDateTime(QDate(2024, 5, 1), QTime(8, 0)));
    ASSERT_EQ(commands.count(), 2);
    EXPECT_EQ(commands.at(0).at(0).toInt(), 110);
    EXPECT_EQ(commands.at(1).at(0).toInt(), 113);
    ASSERT_EQ(scrolls.count(), 1);
    EXPECT_EQ(scrolls.at(0), (QList<QVariant>{111, 7}));
    ASSERT_EQ(dates.count(), 1);
    EXPECT_EQ(dates.at(0).at(0).toInt(), 112);
}

TEST(WndStackedCtrl, EnableAllReachesEveryLabelAndControl)
{
    CWndStackedCtrl panel;
    QWidget* edit = panel.AddEdit(QStringLiteral("a"));
    panel.EnableAll(false);
    EXPECT_FALSE(panel.isEnabled());
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_FALSE(panel.GetLabelOfCtrl(110)->isEnabled());
    panel.EnableAll(true);
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_TRUE(panel.GetLabelOfCtrl(110)->isEnabled());
}

TEST(WndStackedCtrl, RemoveAllDeletesTheRows)
{
    CWndStackedCtrl panel;
    QPointer<QWidget> edit = panel.AddEdit(QStringLiteral("a"));
    QPointer<QLabel> label = panel.GetLabelOfCtrl(110);
    panel.RemoveAll();
    EXPECT_EQ(panel.GetCtrlCount(), 0);
    EXPECT_TRUE(edit.isNull());
    EXPECT_TRUE(label.isNull());
    EXPECT_TRUE(panel.SetFirstCtrlID(300));
}

TEST(WndStackedCtrl, TabMovesAlongTheRowsThatTakeTheFocus)
{
    QWidget dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* panel = new CWndStackedCtrl;
    layout->addWidget(panel);
    auto* after = new QLineEdit;
    layout->addWidget(after);
    QWidget* row0 = panel->AddEdit(QStringLiteral("a"));
    QWidget* row1 = panel->AddEdit(QStringLiteral("b"));
    panel->AddRuntimeCtrl(QStringLiteral("heading"), {});
    QWidget* row3 = panel->AddEdit(QStringLiteral("c"));
    panel->AddStatic(QStringLiteral("d"));
    dialog.resize(400, 400);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));

    row0->setFocus();
    ASSERT_TRUE(row0->hasFocus());
    QTest::keyClick(row0, Qt::Key_Tab);
    EXPECT_TRUE(row1->hasFocus());
    QTest::keyClick(row1, Qt::Key_Tab);
    EXPECT_TRUE(row3->hasFocus());
    QTest::keyClick(row3, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(row1->hasFocus());
    // The last control that takes the focus leaves Tab to the dialog.
    row3->setFocus();
    QTest::keyClick(row3, Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());
}

TEST(WndStackedCtrl, ManyRowsScrollVertically)
{
    CWndStackedCtrl panel;
    framelessPanel(panel, 300, 100);
    for (int i = 0; i < 12; ++i)
        panel.AddEdit(QStringLiteral("row %1").arg(i));
    panel.SetSplitPercent(40.0f);
    EXPECT_TRUE(panel.HasVerticalScrollBar());
    EXPECT_GT(panel.GetScrollSupport()->GetDisplaySize().height(), 100);

    // Laying the rows out again while scrolled keeps them where the scroll bar says.
    QWidget* first = panel.GetCtrl(110);
    panel.GetScrollSupport()->OnVScroll(QAbstractSlider::SliderSingleStepAdd);
    ASSERT_EQ(panel.GetScrollSupport()->GetScrollPosition().height(), CScrollSupport::LineStep);
    EXPECT_EQ(first->y(), -CScrollSupport::LineStep);
    panel.SetSplitPercent(30.0f);
    EXPECT_EQ(first->y(), -CScrollSupport::LineStep);
    EXPECT_EQ(panel.GetCtrl(111)->y(), -CScrollSupport::LineStep + panel.GetRowHeight(0) + CWndStackedCtrl::GetBorderWidth());
    CWndStackedCtrl empty;
    framelessPanel(empty, 300, 100);
    EXPECT_FALSE(empty.HasVerticalScrollBar());
}
