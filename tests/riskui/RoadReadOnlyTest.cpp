#include "RoadHost.h"
#include "RoadInput.h"
#include "controls/CMultiLineListBox.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/CAssessmentByHazardsFrm.h"
#include "riskui/CAssessmentByTasksFrm.h"

#include <QTabWidget>

using RiskAssessmentUI::CAssessmentByHazardsFrm;
using RiskAssessmentUI::CAssessmentByTasksFrm;
using RiskAssessmentUI::CAssessmentFormView;

namespace {

// How the project is kept from changes; an open project shows that the input reaches it.
enum class RoadLock { Open, ReadOnly, Certified };
// The assessment view driven: the project is assessed as it shows.
enum class RoadView { ByTasks, ByHazards };

class RoadReadOnly : public RoadHost, public ::testing::WithParamInterface<std::tuple<RoadView, RoadLock>>
{
protected:
    RoadView View() const { return std::get<0>(GetParam()); }
    RoadLock LockKind() const { return std::get<1>(GetParam()); }

    // By tasks one task with one step, by hazards one mode, holding both hazards, entered
    // while the project may change.
    void FillRoadProject()
    {
        if (View() == RoadView::ByHazards)
            RoadProject::Fill(document, 0);
        RisksAssessmentSpace::CRiskZone& point = RoadAccessPoint();
        if (View() == RoadView::ByTasks) {
            ASSERT_EQ(document.AddTaskToAccessPoint(&point, RisksAssessmentSpace::CAnalisysTask(0, "Cleaning", {}, {}),
                                                    0, 0, 0, 0),
                      1);
            ASSERT_EQ(document.AddModeToAccessPoint(&point, 1, 1), 1);
        } else {
            ASSERT_EQ(document.AddModeToAccessPoint(&point, 0, -1), 1);
        }
        RisksAssessmentSpace::ModeData* mode = point.GetModesLst().front().get();
        for (int code : {RoadFirstHazard, RoadSecondHazard}) {
            dialogs.hazardCodes = std::vector<int>{code};
            ASSERT_GE(document.AddNewHazardToAccessPoint(&point, mode), 0);
        }
        document.SetWorkingAccessPoint(&point);
        document.SetWorkingTask(1);
        document.SetWorkStep(0);
        document.SetWorkingMode(0);
        document.SetModifiedFlag(false);
    }

    void Lock()
    {
        if (LockKind() == RoadLock::ReadOnly)
            LogOn(ReaderProfile);
        else if (LockKind() == RoadLock::Certified)
            document.GetCertificate().fingerprint[0] = 0x5A;
    }

    // The view of the project's tab, showing the filled mode or step; its list of modes or steps.
    std::pair<CAssessmentFormView*, QListWidget*> ShownView(RiskAssessmentUI::CAnalisysView& view) const
    {
        if (View() == RoadView::ByTasks) {
            auto* tasks = qobject_cast<CAssessmentByTasksFrm*>(view.GetTasksTabView());
            EXPECT_TRUE(view.GetTabs()->isTabVisible(view.GetTasksTabIndex()));
            tasks->OnActivateView(true, tasks, nullptr);
            return {tasks, &tasks->GetStepList()};
        }
        auto* hazards = qobject_cast<CAssessmentByHazardsFrm*>(view.GetHazardsTabView());
        EXPECT_TRUE(view.GetTabs()->isTabVisible(view.GetHazardsTabIndex()));
        hazards->OnActivateView(true, hazards, nullptr);
        return {hazards, &hazards->GetModeList()};
    }
};

} // namespace

TEST_P(RoadReadOnly, NoClickKeyOrMenuChangesALockedProject)
{
    FillRoadProject();
    Lock();
    const QByteArray before = RoadProjectBytes();
    // Every question is answered Yes and every editor with OK, so that a path left open shows.
    host.boxAnswers.assign(200, MsgBox::IDYES);
    // Option questions take the detailed workbook, the hazard menu's Excel command among them.
    host.taskAnswers.assign(20, {MsgBox::IDOK, 1025});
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
    const auto [shown, list] = ShownView(view);
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->GetCurrentMode(), RoadAccessPoint().GetModesLst().front().get());
    ASSERT_EQ(shown->GetGrid().GetRowCount(), 3) << "the header row and the two hazards";

    RoadTryEverything(*shown, *list);

    if (LockKind() == RoadLock::Open) {
        EXPECT_NE(RoadProjectBytes(), before);
        EXPECT_TRUE(document.IsModified());
        return;
    }
    // The table's menus were reached: an open project may have lost its rows to the buttons.
    EXPECT_FALSE(host.workbooks.isEmpty()) << "the assessment workbook, which changes nothing";
    EXPECT_EQ(RoadProjectBytes(), before);
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(dialogs.tasksEdited, 0);
    EXPECT_EQ(dialogs.modesAsked, 1) << "only the mode or step entered before the lock";
}

INSTANTIATE_TEST_SUITE_P(Locks, RoadReadOnly,
                         ::testing::Combine(::testing::Values(RoadView::ByTasks, RoadView::ByHazards),
                                            ::testing::Values(RoadLock::Open, RoadLock::ReadOnly, RoadLock::Certified)),
                         [](const ::testing::TestParamInfo<std::tuple<RoadView, RoadLock>>& info) {
                             const RoadLock lock = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param) == RoadView::ByTasks ? "ByTasks" : "ByHazards")
                                    + (lock == RoadLock::Open       ? "Open"
                                       : lock == RoadLock::ReadOnly ? "ReadOnly"
                                                                    : "Certified");
                         });
