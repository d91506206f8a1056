#include "RoadHost.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMultiLineListBox.h"
#include "riskui/CAssessmentByTasksFrm.h"
#include "riskui/hazards/CHazardsGrid.h"

#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using RiskAssessmentUI::CAssessmentByTasksFrm;

namespace {

class RoadMain : public RoadHost
{
protected:
    QPushButton* RoadButton(CAssessmentByTasksFrm& tasks, int id) const
    {
        return tasks.findChild<QPushButton*>(QString::number(id));
    }
};

} // namespace

// From the project file through the analysis view to a task with a step, saved and read back.
TEST_F(RoadMain, ATaskAndAStepEnteredInTheAnalysisViewComeBackFromTheSavedProject)
{
    RiskAssessmentUI::CAnalisysView view;
    view.SetDocument(&document);
    view.resize(1200, 700);
    view.show();
    EXPECT_FALSE(view.GetTabs()->isTabVisible(view.GetHazardsTabIndex()));
    ASSERT_TRUE(view.GetTabs()->isTabVisible(view.GetTasksTabIndex()));
    auto* tasks = qobject_cast<CAssessmentByTasksFrm*>(view.GetTasksTabView());
    ASSERT_NE(tasks, nullptr);
    tasks->OnUpdate(nullptr, 0, nullptr);
    ASSERT_EQ(tasks->GetCurrentAccessPoint(), &RoadAccessPoint());

    QPushButton* addTask = RoadButton(*tasks, CAssessmentByTasksFrm::IDC_ADDTASK);
    ASSERT_NE(addTask, nullptr);
    ASSERT_TRUE(addTask->isEnabled());
    QTest::mouseClick(addTask, Qt::LeftButton);
    EXPECT_EQ(dialogs.tasksEdited, 1);
    ASSERT_EQ(tasks->GetTaskList().count(), 1);
    EXPECT_EQ(tasks->GetTaskList().item(0)->text(), QStringLiteral("1 - Cleaning"));
    EXPECT_EQ(tasks->GetCurrentTaskId(), 1);

    QPushButton* addStep = RoadButton(*tasks, CAssessmentByTasksFrm::IDC_ADDSTEP);
    ASSERT_NE(addStep, nullptr);
    ASSERT_TRUE(addStep->isEnabled());
    QTest::mouseClick(addStep, Qt::LeftButton);
    EXPECT_EQ(dialogs.modesAsked, 1);
    ASSERT_EQ(tasks->GetStepList().count(), 1);
    EXPECT_EQ(tasks->GetStepList().item(0)->text(), QStringLiteral("1 - Wipe the rollers1"));
    ASSERT_NE(tasks->GetCurrentMode(), nullptr);
    EXPECT_EQ(tasks->GetCurrentMode()->GetTaskId(), 1);
    EXPECT_EQ(document.GetWorkTask(), 1);
    EXPECT_EQ(document.GetWorkStep(), 0);
    EXPECT_EQ(tasks->GetGrid().GetGridMode(), RiskAssessmentUI::CHazardsGrid::HRNi_Tasks);
    EXPECT_TRUE(document.IsModified());

    QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("road.zub"));
    ASSERT_TRUE(document.OnSaveDocument(saved));
    EXPECT_FALSE(document.IsModified());
    ASSERT_TRUE(document.OnOpenDocument(saved));
    const RisksAssessmentSpace::CRiskZone& point = RoadAccessPoint();
    ASSERT_EQ(point.GetHazardTasks().GetCount(), 1u);
    ASSERT_NE(point.GetHazardTasks().FindTask(1), nullptr);
    EXPECT_EQ(point.GetHazardTasks().FindTask(1)->GetName(), QStringLiteral("Cleaning"));
    ASSERT_EQ(point.GetModesLst().size(), 1u);
    EXPECT_EQ(point.GetModesLst().front()->GetTaskId(), 1);
    EXPECT_EQ(point.GetModesLst().front()->GetDescription(), QStringLiteral("Wipe the rollers1"));
    EXPECT_EQ(document.GetAssessmentType(), 1);
}
