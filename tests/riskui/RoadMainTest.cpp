#include "RoadHost.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMultiLineListBox.h"
#include "controls/grid/CInPlaceItemList.h"
#include "../controls/grid/GridTestSupport.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/HRNGapData.h"
#include "riskui/CAssessmentByTasksFrm.h"
#include "riskui/CMyViewToolBar.h"
#include "riskui/hazards/CHazardsGrid.h"

#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using RiskAssessmentUI::CAssessmentByTasksFrm;
using RiskAssessmentUI::CHazardsGrid;
using RisksAssessmentSpace::RiskData;
using RisksAssessmentSpace::userDefHRN;

namespace {

class RoadMain : public RoadHost
{
protected:
    QPushButton* RoadButton(CAssessmentByTasksFrm& tasks, int id) const
    {
        return tasks.findChild<QPushButton*>(QString::number(id));
    }

    // The analysis view over the project, on its tasks tab.
    CAssessmentByTasksFrm* OpenTasksTab(RiskAssessmentUI::CAnalisysView& view)
    {
        view.SetDocument(&document);
        view.resize(1900, 700);
        view.show();
        view.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&view));
        EXPECT_FALSE(view.GetTabs()->isTabVisible(view.GetHazardsTabIndex()));
        EXPECT_TRUE(view.GetTabs()->isTabVisible(view.GetTasksTabIndex()));
        auto* tasks = qobject_cast<CAssessmentByTasksFrm*>(view.GetTasksTabView());
        if (tasks)
            tasks->OnUpdate(nullptr, 0, nullptr);
        return tasks;
    }

    // The task "Cleaning" and its step entered with the view's buttons.
    void EnterTaskAndStep(CAssessmentByTasksFrm& tasks)
    {
        ASSERT_EQ(tasks.GetCurrentAccessPoint(), &RoadAccessPoint());
        QPushButton* addTask = RoadButton(tasks, CAssessmentByTasksFrm::IDC_ADDTASK);
        ASSERT_NE(addTask, nullptr);
        ASSERT_TRUE(addTask->isEnabled());
        QTest::mouseClick(addTask, Qt::LeftButton);
        ASSERT_EQ(tasks.GetTaskList().count(), 1);
        QPushButton* addStep = RoadButton(tasks, CAssessmentByTasksFrm::IDC_ADDSTEP);
        ASSERT_NE(addStep, nullptr);
        ASSERT_TRUE(addStep->isEnabled());
        QTest::mouseClick(addStep, Qt::LeftButton);
        ASSERT_EQ(tasks.GetStepList().count(), 1);
        ASSERT_NE(tasks.GetCurrentMode(), nullptr);
    }

    // The toolbar's button of the command, enabled by the view, pressed.
    static void RunToolBarCommand(CAssessmentByTasksFrm& tasks, int command)
    {
        QAction* button = nullptr;
        for (QAction* action : tasks.GetToolBar().actions())
            if (action->data().toInt() == command)
                button = action;
        ASSERT_NE(button, nullptr);
        tasks.GetToolBar().OnUpdateCmdUI(nullptr, false);
        ASSERT_TRUE(button->isEnabled()) << command;
        button->trigger();
    }

    // The hazard of the code added through the toolbar's add button and described.
    void AddHazard(CAssessmentByTasksFrm& tasks, int code, const QString& description)
    {
        dialogs.hazardCodes = std::vector<int>{code};
        dialogs.text = description;
        RunToolBarCommand(tasks, CAssessmentByTasksFrm::cmdAddHazard);
    }

    // Each factor of the row chosen from its in-place list with the keys: Enter opens the
    // list, the keys pick the value (End the highest; the first row is current but not
    // chosen until the cursor moves onto it), Enter takes it.
    void ScoreWithKeys(CHazardsGrid& grid, int row, std::initializer_list<Qt::Key> pick)
    {
        for (const auto& [factorId, factor] : document.GetHRNFactorsObj().GetFactorsMap()) {
            const int column = grid.GetColumnIndexById(grid.GetFactorColId(factorId));
            ASSERT_GT(column, 0);
            grid.SelectCell({row, column});
            grid.setFocus();
            QTest::keyClick(&grid, Qt::Key_Return);
            CTableCtrlsInplace::CInPlaceItemList* list = nullptr;
            for (auto* open : grid.findChildren<CTableCtrlsInplace::CInPlaceItemList*>())
                list = open->isVisible() ? open : list;
            ASSERT_NE(list, nullptr) << "factor " << factorId;
            for (Qt::Key key : pick)
                QTest::keyClick(list, key);
            QTest::keyClick(list, Qt::Key_Return);
            QApplication::processEvents();
        }
    }

    // The share of the cell's pixels in the band's colour. The cell fills itself with a
    // gradient that lightens the colour downwards, which keeps its hue; text and borders have
    // other hues or none. The selection's overlay is left out of the picture.
    static int PixelsOfColour(CHazardsGrid& grid, int row, int column, const QColor& colour)
    {
        CustomUICtrls::tableDisplayConfig unselected = CustomUICtrls::CTableCtrl::m_colors;
        unselected.selectionAlpha = 0;
        const ScopedTableColors noOverlay(unselected);
        const QImage picture = grid.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect cell = grid.GetCellRect(row, column);
        EXPECT_TRUE(picture.rect().contains(cell)) << "the cell is in view";
        int count = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                const int hueApart = std::abs(pixel.hsvHue() - colour.hsvHue());
                count += pixel.hsvSaturation() > colour.hsvSaturation() / 2 && std::min(hueApart, 360 - hueApart) <= 6
                             ? 1
                             : 0;
            }
        return count * 100 / std::max(1, cell.width() * cell.height());
    }

    QString BandText(int band)
    {
        quint32 colour = 0;
        QString text;
        document.GetHRNFactorsObj().GetHRNColorByCode(band, colour, text);
        return text;
    }
    QColor BandColour(int band) { return toQColor(document.GetHRNFactorsObj().GetHRNColor(band)); }
};

} // namespace

// From the project file through the analysis view to a task with a step, saved and read back.
TEST_F(RoadMain, ATaskAndAStepEnteredInTheAnalysisViewComeBackFromTheSavedProject)
{
    RiskAssessmentUI::CAnalisysView view;
    CAssessmentByTasksFrm* tasks = OpenTasksTab(view);
    ASSERT_NE(tasks, nullptr);
    EnterTaskAndStep(*tasks);
    EXPECT_EQ(dialogs.tasksEdited, 1);
    EXPECT_EQ(tasks->GetTaskList().item(0)->text(), QStringLiteral("1 - Cleaning"));
    EXPECT_EQ(tasks->GetCurrentTaskId(), 1);
    EXPECT_EQ(dialogs.modesAsked, 1);
    EXPECT_EQ(tasks->GetStepList().item(0)->text(), QStringLiteral("1 - Wipe the rollers1"));
    EXPECT_EQ(tasks->GetCurrentMode()->GetTaskId(), 1);
    EXPECT_EQ(document.GetWorkTask(), 1);
    EXPECT_EQ(document.GetWorkStep(), 0);
    EXPECT_EQ(tasks->GetGrid().GetGridMode(), CHazardsGrid::HRNi_Tasks);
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

// Two hazards scored with the keys, the first given a corrective measure and a final score,
// its current safeguards noted in the gap stage, saved and read back.
TEST_F(RoadMain, TwoHazardsScoredMeasuredAndAssessedForGapsComeBackFromTheSavedProject)
{
    RiskAssessmentUI::CAnalisysView view;
    CAssessmentByTasksFrm* tasks = OpenTasksTab(view);
    ASSERT_NE(tasks, nullptr);
    EnterTaskAndStep(*tasks);
    CHazardsGrid& grid = tasks->GetGrid();
    RisksAssessmentSpace::ModeData* step = tasks->GetCurrentMode();

    AddHazard(*tasks, RoadFirstHazard, QStringLiteral("Hand drawn in between the rollers"));
    AddHazard(*tasks, RoadSecondHazard, QStringLiteral("Fingers sheared at the cutter"));
    // A third one, added by mistake, goes again through the toolbar's delete button.
    AddHazard(*tasks, 3, QStringLiteral("Cut by the knife"));
    ASSERT_EQ(grid.GetNonFixedRowCount(), 3);
    EXPECT_EQ(grid.GetSelectedRow(), 3);
    host.boxAnswers.push_back(MsgBox::IDYES);
    RunToolBarCommand(*tasks, CAssessmentByTasksFrm::cmdDeleteHazard);
    EXPECT_FALSE(host.boxes.empty()) << "deleting asks first";
    ASSERT_EQ(step->GetCount(), 2);
    ASSERT_EQ(grid.GetNonFixedRowCount(), 2);
    EXPECT_EQ(dialogs.hrnSets, std::vector<int>(3, userDefHRN::HRNInitial))
        << "each new hazard offers its initial scoring, cancelled here";
    RiskData& first = *step->GetAt(0);
    RiskData& second = *step->GetAt(1);
    EXPECT_EQ(first.GetDescription(), QStringLiteral("Hand drawn in between the rollers"));
    EXPECT_EQ(grid.GetHazardByRow(1), &first);
    EXPECT_EQ(grid.GetHazardByRow(2), &second);

    ScoreWithKeys(grid, 1, {Qt::Key_End});
    ScoreWithKeys(grid, 2, {Qt::Key_End, Qt::Key_Home});
    EXPECT_EQ(*first.GetFactorsIdMap(userDefHRN::HRNInitial), EndValues(true));
    EXPECT_EQ(*second.GetFactorsIdMap(userDefHRN::HRNInitial), EndValues(false));
    const int high = first.GetHRNi();
    const int low = second.GetHRNi();
    ASSERT_GT(high, 0);
    ASSERT_GT(low, 0);
    EXPECT_NE(high, low) << "the ends of the factor lists fall in different bands";
    const int hrnColumn = grid.GetColumnIndexById(grid.GetHRNColId());
    EXPECT_TRUE(grid.GetCell(1, unsigned(hrnColumn))->GetText().endsWith(QStringLiteral(" - ") + BandText(high)));
    EXPECT_GT(PixelsOfColour(grid, 1, hrnColumn, BandColour(high)), 50) << "the first row's band shows in its colour";
    EXPECT_GT(PixelsOfColour(grid, 2, hrnColumn, BandColour(low)), 50);

    // F2: the final stage, which leaves out the negligible second hazard. The first gets a
    // measure through the list and the wizard, and the final scoring at the lowest values.
    ASSERT_FALSE(document.GetHRNFactorsObj().IsHRNGreaterThanNegligible(low));
    QTest::keyClick(&grid, Qt::Key_F2);
    ASSERT_EQ(grid.GetGridMode(), CHazardsGrid::HRNf_Tasks);
    ASSERT_EQ(grid.GetNonFixedRowCount(), 1);
    ASSERT_EQ(grid.GetHazardByRow(1), &first);
    dialogs.listOk = true;
    dialogs.measureChoice = {false, 0, true};
    dialogs.wizardOk = true;
    dialogs.hrn = std::make_pair(EndValues(false), 0);
    const int measures = grid.GetColumnIndexById(grid.GetCorrectiveMeasuresCol());
    ASSERT_GT(measures, 0);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.GetCellRect(1, measures).center());
    EXPECT_EQ(dialogs.measureSteps, (QStringList{QStringLiteral("list 1 1"), QStringLiteral("wizard 0")}));
    EXPECT_EQ(first.GetMCCount(), 1);
    EXPECT_EQ(dialogs.hrnSets.back(), userDefHRN::HRNFinal);
    EXPECT_EQ(first.GetHRNf(), low);
    EXPECT_EQ(second.GetMCCount(), 0);
    EXPECT_FALSE(grid.GetCell(1, unsigned(measures))->GetText().isEmpty()) << "the measure's line";
    EXPECT_GT(PixelsOfColour(grid, 1, grid.GetColumnIndexById(grid.GetHRNColId()), BandColour(low)), 50)
        << "the final band";

    // F3: the gap stage; the first hazard's current safeguards.
    QTest::keyClick(&grid, Qt::Key_F3);
    ASSERT_EQ(grid.GetGridMode(), CHazardsGrid::HRNGap_Tasks);
    dialogs.statuses = QStringList{QStringLiteral("Fixed guard over the rollers")};
    const int safeguards = grid.GetColumnIndexById(grid.GetCurrentSafeGuardsCol());
    ASSERT_GT(safeguards, 0);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.GetCellRect(1, safeguards).center());
    EXPECT_EQ(first.GetGapData().GetStatusCount(), 1);
    EXPECT_TRUE(grid.GetCell(1, unsigned(safeguards))->GetText().contains(QStringLiteral("Fixed guard")));
    EXPECT_TRUE(document.IsModified());

    // Another view worked on the second hazard: coming back, the view selects it.
    document.SetWorkHazard(&second);
    tasks->OnActivateView(true, tasks, nullptr);
    EXPECT_EQ(grid.GetSelectedHazard(), &second);

    QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("road.zub"));
    ASSERT_TRUE(document.OnSaveDocument(saved));
    ASSERT_TRUE(document.OnOpenDocument(saved));
    const RisksAssessmentSpace::ModeData& read = *RoadAccessPoint().GetModesLst().front();
    ASSERT_EQ(read.GetCount(), 2);
    const RiskData& readFirst = *read.GetAt(0);
    const RiskData& readSecond = *read.GetAt(1);
    EXPECT_EQ(readFirst.GetDescription(), QStringLiteral("Hand drawn in between the rollers"));
    EXPECT_EQ(readSecond.GetDescription(), QStringLiteral("Fingers sheared at the cutter"));
    EXPECT_EQ(*readFirst.GetFactorsIdMap(userDefHRN::HRNInitial), EndValues(true));
    EXPECT_EQ(*readSecond.GetFactorsIdMap(userDefHRN::HRNInitial), EndValues(false));
    EXPECT_EQ(readFirst.GetHRNi(), high);
    EXPECT_EQ(readSecond.GetHRNi(), low);
    EXPECT_EQ(readFirst.GetHRNf(), low);
    EXPECT_EQ(readFirst.GetMCCount(), 1);
    ASSERT_EQ(readFirst.GetGapData().GetStatusCount(), 1);
}
