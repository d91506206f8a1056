#include "NextModalDialog.h"
#include "PopupMenuAnswer.h"
#include "RoadHost.h"
#include "app/CDocumentDialogs.h"
#include "app/CViewMessage.h"
#include "controls/CComboBoxImg.h"
#include "controls/CMultiLineListBox.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/RiskData.h"
#include "riskdata/RiskGenData.h"
#include "riskui/CAssessmentByHazardsFrm.h"
#include "riskui/hazards/CHazardsGrid.h"
#include "riskui/hazards/CRiskSelectDlg.h"
#include "riskui/hazards/CWorkModesDlg.h"
#include "riskui/measures/CMCTreePane.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QTreeWidgetItem>

using RiskAssessmentUI::CAssessmentByHazardsFrm;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::ModeData;

namespace {

constexpr int AddNewHazardCommand = 32941;

// The document's tree steps reach a measure tree pane as the main frame hands them on.
struct RoadTreeFrame : DocumentTestHost::RecordingFrame
{
    RiskAssessmentUI::CMCTreePane pane;

    void ClearMCTree() override { pane.ClearTree(); }
    void PopulateMCTree() override { pane.PopulateTree(); }
    void UpdateMCTreeModeList() override { pane.UpdateModeList(); }
    bool IsMCTreeEmpty() const override { return pane.IsEmpty(); }
    void AddAccessPointToMCTree(CRiskZone& point) override { pane.AddAccessPoint(&point); }
    void AddModeToMCTree(CRiskZone& point, ModeData& mode) override { pane.AddMode(pane.FindAccessPoint(&point), &mode); }
    void DeleteModeFromMCTree(ModeData& mode) override { pane.DeleteMode(&mode); }
    void RebuildMCTree() override
    {
        pane.UpdateZoneList();
        pane.UpdateModeList();
        pane.PopulateTree();
    }
};

// The program's own modes and hazard selection dialogs; the table's editors stay scripted.
struct RoadProgramDialogs : RoadDialogs
{
    CDocumentDialogs program{[] { return nullptr; }};

    bool AddAccessPointModes(RisksAssessmentSpace::userDefHRN& scoring, int taskStep, int taskId,
                             CRiskZone& point) override
    {
        ++modesAsked;
        return program.AddAccessPointModes(scoring, taskStep, taskId, point);
    }
    bool SelectHazards(RisksAssessmentSpace::RiskData& hazard, std::vector<int>& codes) override
    {
        return program.SelectHazards(hazard, codes);
    }
};

// The road's project assessed by hazards, in the analysis view over the program's services,
// its tree in a pane.
class RoadByHazards : public RoadHost
{
protected:
    void SetUp() override
    {
        RoadHost::SetUp();
        RoadProject::Fill(document, 0);
        document.SetDialogs(&programDialogs);
        document.SetFrame(&treeFrame);
        treeFrame.pane.SetDocument(&document);
        treeFrame.RebuildMCTree();
        document.SetModifiedFlag(false);
        byHazards = ShowAnalysisView(view);
        ASSERT_NE(byHazards, nullptr);
        ASSERT_TRUE(view.GetTabs()->isTabVisible(view.GetHazardsTabIndex()));
        ASSERT_FALSE(view.GetTabs()->isTabVisible(view.GetTasksTabIndex()));
    }
    void TearDown() override
    {
        document.SetFrame(nullptr);
        document.SetDialogs(nullptr);
    }

    void AddModeInTheDialog()
    {
        const NextModalDialog<RiskAssessmentUI::CWorkModesDlg> answer([](RiskAssessmentUI::CWorkModesDlg& shown) {
            // The first predefined type, as the dialog offers it.
            QTest::mouseClick(shown.findChild<QPushButton*>(QStringLiteral("1")), Qt::LeftButton);
        });
        QTest::mouseClick(byHazards->findChild<QPushButton*>(QString::number(CAssessmentByHazardsFrm::IDC_ADDMODE)),
                          Qt::LeftButton);
    }
    // The hazard picked by its type in the selection dialog, from the view's toolbar.
    void AddHazardInTheDialog(int code)
    {
        int type = -1;
        ASSERT_TRUE(host.GetRiskTypeByCode(code, type));
        // The dialog keeps its browse mode and search for the program's run: start from none,
        // whatever an earlier test chose.
        RiskAssessmentUI::CRiskSelectDlg::ResetBrowseState();
        const auto pick = [code, type](RiskAssessmentUI::CRiskSelectDlg& shown) {
            auto* types = shown.findChild<QComboBox*>(QString::number(RiskAssessmentUI::CRiskSelectDlg::IDC_TYPES));
            types->setCurrentIndex(types->findData(type));
            auto* hazards = shown.findChild<QListWidget*>(QString::number(RiskAssessmentUI::CRiskSelectDlg::IDC_HAZARDS));
            for (int row = 0; row < hazards->count(); ++row)
                if (hazards->item(row)->data(Qt::UserRole).toInt() == code)
                    QTest::mouseClick(hazards->viewport(), Qt::LeftButton, {},
                                      hazards->visualItemRect(hazards->item(row)).center());
            QTest::mouseClick(shown.findChild<QPushButton*>(QStringLiteral("1")), Qt::LeftButton);
        };
        const NextModalDialog<RiskAssessmentUI::CRiskSelectDlg> answer(pick);
        // No detail picture.
        host.boxAnswers = {MsgBox::IDNO};
        QAction* add = AddHazardButton();
        ASSERT_NE(add, nullptr);
        ASSERT_TRUE(add->isEnabled());
        add->trigger();
    }
    // The hazard tool bar's add button, its state brought up to date.
    QAction* AddHazardButton() const
    {
        byHazards->GetToolBar().OnUpdateCmdUI(nullptr, false);
        for (QAction* button : byHazards->GetToolBar().actions())
            if (button->data().toInt() == CAssessmentByHazardsFrm::cmdAddHazard)
                return button;
        return nullptr;
    }
    // The hazard's node under its mode's node under its access point's node.
    bool TreeShowsHazard(const CRiskZone& point, const ModeData& mode, int index) const
    {
        const RiskAssessmentUI::CMCTreePane& pane = treeFrame.pane;
        const QTreeWidgetItem* hazard = pane.FindRisk(&mode, mode.GetAt(index));
        return hazard && hazard->parent() == pane.FindMode(&mode)
               && hazard->parent()->parent() == pane.FindAccessPoint(&point);
    }

    RoadProgramDialogs programDialogs;
    RoadTreeFrame treeFrame;
    RiskAssessmentUI::CAnalisysView view;
    CAssessmentByHazardsFrm* byHazards = nullptr;
};

} // namespace

// A new user right-clicks the empty hazard table of a new access point: the table says that a
// work mode comes first and where it is added; once one is, the same menu item adds the hazard.
TEST_F(RoadByHazards, AddNewHazardWithoutAWorkModeSaysWhereToAddOne)
{
    byHazards->GetAccessPointSelector().setCurrentIndex(0);
    ASSERT_EQ(byHazards->GetCurrentAccessPoint(), &RoadAccessPoint());
    ASSERT_TRUE(RoadAccessPoint().GetModesLst().empty());
    RiskAssessmentUI::CHazardsGrid& grid = byHazards->GetGrid();
    const auto chooseAddNewHazard = [&grid] {
        PopupMenuAnswer answer([](const QAction& item) { return item.data().toInt() == AddNewHazardCommand; });
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(), grid.mapToGlobal(QPoint()));
        QApplication::sendEvent(&grid, &request);
        return answer.shown != nullptr;
    };

    host.boxes.clear();
    ASSERT_TRUE(chooseAddNewHazard()) << "the table's context menu opened";
    ASSERT_EQ(host.boxes.size(), 1u) << "the item does not silently do nothing";
    EXPECT_EQ(host.boxes[0].prompt,
              "Hazards are assessed in a work mode, and this access point has none yet. Add one with the Add button "
              "under \"Defined work modes:\" first, then add the hazard.");
    EXPECT_EQ(host.boxes[0].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION));
    EXPECT_TRUE(RoadAccessPoint().GetGenericRiskData().empty());
    EXPECT_FALSE(document.IsModified());

    // The tool bar's add button is not greyed without a reason: it says the same.
    QAction* toolBarAdd = AddHazardButton();
    ASSERT_NE(toolBarAdd, nullptr);
    ASSERT_TRUE(toolBarAdd->isEnabled());
    const auto shown = host.boxes;
    host.boxes.clear();
    toolBarAdd->trigger();
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].prompt, shown[0].prompt);
    EXPECT_TRUE(RoadAccessPoint().GetGenericRiskData().empty());

    // The order the message gives: the mode, then the hazard through the same item.
    AddModeInTheDialog();
    ASSERT_EQ(byHazards->GetModeList().count(), 1);
    int type = -1;
    ASSERT_TRUE(host.GetRiskTypeByCode(RoadFirstHazard, type));
    RiskAssessmentUI::CRiskSelectDlg::ResetBrowseState();
    // It opens once the context menu has closed.
    ModalDialogScript pick;
    pick.then<RiskAssessmentUI::CRiskSelectDlg>([type](RiskAssessmentUI::CRiskSelectDlg& shown) {
        auto* types = shown.findChild<QComboBox*>(QString::number(RiskAssessmentUI::CRiskSelectDlg::IDC_TYPES));
        types->setCurrentIndex(types->findData(type));
        auto* hazards = shown.findChild<QListWidget*>(QString::number(RiskAssessmentUI::CRiskSelectDlg::IDC_HAZARDS));
        hazards->setCurrentRow(0);
        QTest::mouseClick(shown.findChild<QPushButton*>(QStringLiteral("1")), Qt::LeftButton);
    });
    host.boxes.clear();
    host.boxAnswers = {MsgBox::IDNO};
    ASSERT_TRUE(chooseAddNewHazard());
    EXPECT_EQ(RoadAccessPoint().GetGenericRiskData().size(), 1u);
    EXPECT_EQ(grid.GetNonFixedRowCount(), 1);
}

TEST_F(RoadByHazards, AHazardAddedInTheViewShowsUnderItsModeAndIsKeptBySavingAndReading)
{
    // The project has no working access point yet: the user picks it.
    ASSERT_EQ(byHazards->GetAccessPointSelector().count(), 1);
    byHazards->GetAccessPointSelector().setCurrentIndex(0);
    ASSERT_EQ(byHazards->GetCurrentAccessPoint(), &RoadAccessPoint());
    EXPECT_EQ(document.GetWorkAccessPoint(), &RoadAccessPoint());
    AddModeInTheDialog();
    ASSERT_EQ(RoadAccessPoint().GetModesLst().size(), 1u);
    ASSERT_EQ(byHazards->GetModeList().count(), 1);
    const ModeData& mode = *RoadAccessPoint().GetModesLst().front();
    EXPECT_EQ(byHazards->GetCurrentMode(), &mode);
    ASSERT_TRUE(byHazards->IsAddHazardEnabled());

    AddHazardInTheDialog(RoadFirstHazard);
    ASSERT_EQ(RoadAccessPoint().GetGenericRiskData().size(), 1u);
    EXPECT_EQ(RoadAccessPoint().GetGenericRiskData()[0]->GetCode(), RoadFirstHazard);
    ASSERT_EQ(mode.GetCount(), 1);
    EXPECT_EQ(byHazards->GetGrid().GetNonFixedRowCount(), 1);
    EXPECT_TRUE(TreeShowsHazard(RoadAccessPoint(), mode, 0));
    EXPECT_TRUE(document.IsModified());

    // Reading replaces the project's objects: only values are kept across.
    const QString modeName = mode.GetDescription();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("by-hazards.zub"));
    ASSERT_TRUE(document.OnSaveDocument(path));
    ASSERT_TRUE(document.OnOpenDocument(path));
    EXPECT_EQ(document.GetAssessmentType(), 0);
    CRiskZone& read = RoadAccessPoint();
    ASSERT_EQ(read.GetModesLst().size(), 1u);
    ASSERT_EQ(read.GetGenericRiskData().size(), 1u);
    EXPECT_EQ(read.GetGenericRiskData()[0]->GetCode(), RoadFirstHazard);
    const ModeData& readMode = *read.GetModesLst().front();
    ASSERT_EQ(readMode.GetCount(), 1);
    EXPECT_EQ(readMode.GetDescription(), modeName);
    // Reading rebuilt the tree through the frame.
    EXPECT_TRUE(TreeShowsHazard(read, readMode, 0));

    // The view shows the project read. This view is not one of the frame's, so it is told
    // what the frame tells its main views when a project goes and the next one comes.
    CViewMessage::Send(&view, CViewMessage::ContentsDeleted, nullptr, 0);
    CViewMessage::Send(&view, CViewMessage::DocumentNotification, nullptr, 0);
    CViewMessage::Send(&view, CViewMessage::UpdateView, nullptr, 0);
    byHazards->OnActivateView(true, byHazards, nullptr);
    EXPECT_EQ(byHazards->GetCurrentAccessPoint(), &read);
    EXPECT_EQ(byHazards->GetCurrentMode(), &readMode);
    EXPECT_EQ(byHazards->GetGrid().GetNonFixedRowCount(), 1);
}
