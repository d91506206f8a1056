#include "MouseInput.h"
#include "PopupMenuAnswer.h"
#include "RoadHost.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMultiLineListBox.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/CAssessmentByTasksFrm.h"
#include "riskui/hazards/CHazardsGrid.h"

#include <QTabWidget>
#include <QTest>
#include <QToolBar>

using RiskAssessmentUI::CAssessmentByTasksFrm;
using RiskAssessmentUI::CAssessmentFormView;

namespace {

// How the project is kept from changes; an open project shows that the input reaches it.
enum class RoadLock { Open, ReadOnly, Certified };

class RoadReadOnly : public RoadHost, public ::testing::WithParamInterface<RoadLock>
{
protected:
    // One task with one step holding both hazards, entered while the project may change.
    void FillRoadProject()
    {
        RisksAssessmentSpace::CRiskZone& point = RoadAccessPoint();
        ASSERT_EQ(document.AddTaskToAccessPoint(&point, RisksAssessmentSpace::CAnalisysTask(0, "Cleaning", {}, {}), 0,
                                                0, 0, 0),
                  1);
        ASSERT_EQ(document.AddModeToAccessPoint(&point, 1, 1), 1);
        RisksAssessmentSpace::ModeData* step = point.GetModesLst().front().get();
        for (int code : {RoadFirstHazard, RoadSecondHazard}) {
            dialogs.hazardCodes = std::vector<int>{code};
            ASSERT_GE(document.AddNewHazardToAccessPoint(&point, step), 0);
        }
        document.SetWorkingAccessPoint(&point);
        document.SetWorkingTask(1);
        document.SetWorkStep(0);
        document.SetModifiedFlag(false);
    }

    void Lock(RoadLock lock)
    {
        if (lock == RoadLock::ReadOnly)
            LogOn(ReaderProfile);
        else if (lock == RoadLock::Certified)
            document.GetCertificate().fingerprint[0] = 0x5A;
    }

    // Every button of the view clicked, every toolbar button and command of the view run,
    // every cell of the table clicked, double-clicked and typed into.
    void TryEverything(CAssessmentByTasksFrm& tasks)
    {
        for (auto* button : tasks.findChildren<CustomUICtrls::CMFCButtonEx*>())
            QTest::mouseClick(button, Qt::LeftButton);
        for (QAction* action : tasks.GetToolBar().actions())
            action->trigger();
        for (int command : CAssessmentFormView::ToolBarButtons)
            if (command != 0)
                tasks.OnCommand(command);
        for (int command : {101, 102, 104, 105, 106, 107, 108, 32862, 57634, 57637})
            tasks.OnCommand(command);
        QTest::mouseDClick(tasks.GetStepList().viewport(), Qt::LeftButton, {},
                           tasks.GetStepList().visualItemRect(tasks.GetStepList().item(0)).center());
        RiskAssessmentUI::CHazardsGrid& grid = tasks.GetGrid();
        for (int row = 1; row < grid.GetRowCount(); ++row)
            for (int column = 0; column < grid.GetColCount(); ++column) {
                const QPoint centre = grid.GetCellRect(row, column).center();
                QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centre);
                QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, centre);
                for (Qt::Key key : {Qt::Key_Return, Qt::Key_Down, Qt::Key_Space, Qt::Key_A, Qt::Key_Delete})
                    QTest::keyClick(grid.viewport(), key);
            }
        for (Qt::Key key : {Qt::Key_F2, Qt::Key_F3, Qt::Key_F1})
            QTest::keyClick(&grid, key);
        // Every choice of the hazard menu on a row and of the column menu on the header row.
        for (int row : {1, 0})
            for (const QString& command : RoadMenuItems(grid, row))
                // A disabled item would keep the menu open: the menu is dismissed instead.
                RoadChooseFromMenu(grid, row, [&command](const QAction& item) {
                    return item.isEnabled() && item.data().toString() == command;
                });
        // Rows dragged by their headers onto others, moving and (with Ctrl) swapping.
        for (Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ControlModifier}) {
            const QPoint from = grid.GetCellRect(2, 0).center();
            const QPoint to = grid.GetCellRect(1, 0).center();
            SendMouse(grid.viewport(), QEvent::MouseButtonPress, Qt::LeftButton, from);
            SendMouse(grid.viewport(), QEvent::MouseMove, Qt::NoButton, to, modifiers);
            SendMouse(grid.viewport(), QEvent::MouseMove, Qt::NoButton, to + QPoint(0, 2), modifiers);
            SendMouse(grid.viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, to + QPoint(0, 2), modifiers);
        }
    }

    // The menu a right click on the row's second cell opens, answered by the chooser.
    static void RoadChooseFromMenu(RiskAssessmentUI::CHazardsGrid& grid, int row, PopupMenuAnswer::Chooser choose,
                                   QStringList* items = nullptr)
    {
        PopupMenuAnswer answer(std::move(choose));
        const QPoint point = grid.GetCellRect(row, 1).center();
        SendMouse(grid.viewport(), QEvent::MouseMove, Qt::NoButton, point);
        SendMouse(grid.viewport(), QEvent::MouseButtonPress, Qt::RightButton, point);
        SendMouse(grid.viewport(), QEvent::MouseButtonRelease, Qt::RightButton, point);
        if (items)
            *items = answer.items;
    }
    static QStringList RoadMenuItems(RiskAssessmentUI::CHazardsGrid& grid, int row)
    {
        QStringList items;
        RoadChooseFromMenu(grid, row, [](const QAction&) { return false; }, &items);
        items.removeAll(QStringLiteral("|"));
        EXPECT_FALSE(items.isEmpty()) << "row " << row << " has a menu";
        return items;
    }
};

} // namespace

TEST_P(RoadReadOnly, NoClickKeyOrMenuChangesALockedProject)
{
    FillRoadProject();
    Lock(GetParam());
    const QByteArray before = RoadProjectBytes();
    // Every question is answered Yes and every editor with OK, so that a path left open shows.
    host.boxAnswers.assign(200, MsgBox::IDYES);
    dialogs.hazardCodes = std::vector<int>{RoadSecondHazard};
    dialogs.text = QStringLiteral("Changed");
    std::map<int, int> firstValues;
    for (const auto& [factorId, factor] : document.GetHRNFactorsObj().GetFactorsMap())
        firstValues[factorId] = document.GetHRNFactorsObj().GetMapByType(factorId)->GetMap().begin()->first;
    dialogs.hrn = std::make_pair(firstValues, 1);
    dialogs.statuses = QStringList{QStringLiteral("Guard")};
    dialogs.listOk = dialogs.wizardOk = true;
    dialogs.measureChoice.created = true;

    RiskAssessmentUI::CAnalisysView view;
    view.SetDocument(&document);
    view.resize(1200, 700);
    view.show();
    auto* tasks = qobject_cast<CAssessmentByTasksFrm*>(view.GetTasksTabView());
    ASSERT_NE(tasks, nullptr);
    ASSERT_TRUE(view.GetTabs()->isTabVisible(view.GetTasksTabIndex()));
    tasks->OnActivateView(true, tasks, nullptr);
    ASSERT_EQ(tasks->GetCurrentMode(), RoadAccessPoint().GetModesLst().front().get());
    ASSERT_EQ(tasks->GetGrid().GetRowCount(), 3) << "the header row and the two hazards";

    TryEverything(*tasks);

    EXPECT_FALSE(host.workbooks.isEmpty()) << "the assessment workbook, which changes nothing";
    if (GetParam() == RoadLock::Open) {
        EXPECT_NE(RoadProjectBytes(), before);
        EXPECT_TRUE(document.IsModified());
        return;
    }
    EXPECT_EQ(RoadProjectBytes(), before);
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(dialogs.tasksEdited, 0);
    EXPECT_EQ(dialogs.modesAsked, 1) << "only the step entered before the lock";
}

INSTANTIATE_TEST_SUITE_P(Locks, RoadReadOnly,
                         ::testing::Values(RoadLock::Open, RoadLock::ReadOnly, RoadLock::Certified),
                         [](const ::testing::TestParamInfo<RoadLock>& lock) {
                             return lock.param == RoadLock::Open       ? std::string("Open")
                                    : lock.param == RoadLock::ReadOnly ? std::string("ReadOnly")
                                                                       : std::string("Certified");
                         });
