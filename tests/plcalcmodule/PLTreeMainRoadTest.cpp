#include "../document/DocumentTestHost.h"
#include "AppServicesFixture.h"
#include "ArchiveBytes.h"
#include "PLTreeProject.h"
#include "PopupMenuAnswer.h"
#include "app/TVisualFramework.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CTreeCtrlX.h"
#include "document/CMovrekDoc.h"
#include "controls/CColorStaticST.h"
#include "modules/plcalcmodule/CChannelDlg.h"
#include "modules/plcalcmodule/CDeleteSFDlgPL.h"
#include "modules/plcalcmodule/CElementMTTFdDlg.h"
#include "modules/plcalcmodule/CLogView.h"
#include "modules/plcalcmodule/CPLChildList.h"
#include "modules/plcalcmodule/CPLInfo.h"
#include "modules/plcalcmodule/CPerformanceLevel.h"
#include "modules/plcalcmodule/CXPTabCtrl.h"
#include "modules/plcalcmodule/PLPageFields.h"
#include "modules/plcalcmodule/CPSMRSTreeForm.h"
#include "modules/plcalcmodule/CTreeCtrlSFCheck.h"
#include "modules/plcalcmodule/PLCalcModule.h"
#include "modules/plcalcmodule/PLTreeFrame.h"
#include "platform/ColorRef.h"
#include "plcalc/BElement.h"
#include "plcalc/Bloque.h"
#include "plcalc/FuncData.h"
#include "plcalc/SCanal.h"
#include "plcalc/Subsistema.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <memory>

namespace PLTreeMainRoadTest {

using namespace PerformanceLevelCalculation;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::MCData;
using RisksAssessmentSpace::RiskData;

constexpr int RobotCell = 0;
constexpr int Conveyor = 1;

// The measures of the access point, task by task and hazard by hazard.
std::vector<MCData*> measuresOf(const CRiskZone& point)
{
    std::vector<MCData*> measures;
    for (const auto& task : point.GetModesLst())
        for (int hazard = 0; hazard < task->GetCount(); ++hazard)
            for (int m = 0; m < task->GetAt(hazard)->GetMCCount(); ++m)
                measures.push_back(task->GetAt(hazard)->GetMCAt(m));
    return measures;
}

QStringList subsystemNames(const FuncData& sf)
{
    QStringList names;
    for (const auto& subsystem : *sf.GetSubsistemas())
        names << subsystem->GetName();
    return names;
}

QByteArray modelBytes(CMovrekDoc& document)
{
    return storedBytes([&document](CArchive& ar) { document.GetAccessPointsArray().Serialize(ar); });
}

// The program's services with an editor logged on, the test project opened from its file into
// a document, and the PL tree tab built on it by the module's frame in a shown window.
class PLTreeMainRoad : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        // The function pages' tooltips are read from the language database by control id.
        exec(QStringLiteral("ALTER TABLE [MOVREK_UI_EN] ADD COLUMN NumID INTEGER;"));
        logOnEditor();
        QGuiApplication::clipboard()->clear();
        ASSERT_TRUE(PLTreeProject::Open(document));
        document.SetFrame(&frame);
        document.SetModifiedFlag(false);
        const ModuleCreateContext context{0xE904, &document};
        framework.reset(PLTreeFrame::Build(&window, &context));
        ASSERT_NE(framework, nullptr);
        window.resize(1000, 900);
        framework->resize(window.size());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        form = PLTree::GetTreeForm();
        ASSERT_NE(form, nullptr);
    }
    void TearDown() override
    {
        QGuiApplication::clipboard()->clear();
        framework.reset();
        document.SetFrame(nullptr);
        AppServicesFixture::TearDown();
    }

    // The item of the access point's function of that name.
    QTreeWidgetItem* functionItem(int point, const QString& name) const
    {
        QTreeWidgetItem* pointItem = form->GetTree()->topLevelItem(point);
        for (int i = 0; pointItem && i < pointItem->childCount(); ++i) {
            const FuncData* sf = form->NodeObjects(pointItem->child(i)).sf;
            if (form->FindNodeData(pointItem->child(i))->kind == PLTreeNodeData::NODE_ZONEFUNC && sf &&
                sf->GetName() == name)
                return pointItem->child(i);
        }
        return nullptr;
    }
    // The item becomes the tree's current one, as a click on it makes it.
    void click(QTreeWidgetItem* item)
    {
        form->GetTree()->scrollToItem(item);
        const QRect row = form->GetTree()->visualItemRect(item);
        QTest::mouseClick(form->GetTree()->viewport(), Qt::LeftButton, {}, row.center());
        ASSERT_EQ(form->SelectedItem(), item) << qPrintable(item->text(0));
    }
    // The command of the context menu opened on the item.
    void chooseFromMenu(QTreeWidgetItem* item, int command)
    {
        form->GetTree()->scrollToItem(item);
        PopupMenuAnswer answer(
            [command](const QAction& action) { return action.isEnabled() && action.data().toInt() == command; });
        form->OnTreeContextMenu(form->GetTree()->visualItemRect(item).center());
        ASSERT_NE(answer.shown, nullptr);
    }

    DocumentTestHost::FixedClock clock;
    CMovrekDoc document{&clock};
    DocumentTestHost::RecordingFrame frame;
    QWidget window;
    std::unique_ptr<TVisualFramework> framework;
    CPSMRSTreeForm* form = nullptr;
};

// The user gives the light curtain a new subsystem with the add button, copies it onto the
// emergency stop, deletes the door interlock with one of its measures, saves and opens the
// project again: it holds just these changes.
TEST_F(PLTreeMainRoad, AddCopyPasteAndDeleteWithMeasuresSurviveSavingAndReopening)
{
    CMovrekDoc original{&clock};
    ASSERT_TRUE(PLTreeProject::Open(original));
    const CRiskZone& cell = *document.GetAccessPointsArray().GetAt(RobotCell);
    ASSERT_EQ(cell.GetSFCount(), 2);

    // Add: a function item offers the add button, which adds a subsystem named by the count.
    QTreeWidgetItem* curtain = functionItem(RobotCell, QStringLiteral("Light curtain"));
    ASSERT_NE(curtain, nullptr);
    click(curtain);
    ASSERT_TRUE(form->GetAddButton()->isVisible());
    ASSERT_TRUE(form->GetAddButton()->isEnabled());
    form->GetAddButton()->click();
    const FuncData& lightCurtain = *cell.GetSFByPos(1);
    EXPECT_EQ(subsystemNames(lightCurtain),
              QStringList({QStringLiteral("Curtain"), QStringLiteral("Motor"), QStringLiteral("SB3")}));
    ASSERT_EQ(curtain->childCount(), 3);
    QTreeWidgetItem* added = curtain->child(2);
    EXPECT_EQ(added->text(0), QStringLiteral("SB3"));
    EXPECT_TRUE(document.IsModified());

    // Copy it from the context menu and paste it on the conveyor's emergency stop.
    click(added);
    chooseFromMenu(added, CPSMRSTreeForm::ID_PL_COPY);
    QTreeWidgetItem* stop = functionItem(Conveyor, QStringLiteral("Emergency stop"));
    ASSERT_NE(stop, nullptr);
    click(stop);
    chooseFromMenu(stop, CPSMRSTreeForm::ID_PL_PASTE);
    const FuncData& emergencyStop = *document.GetAccessPointsArray().GetAt(Conveyor)->GetSFByPos(0);
    EXPECT_EQ(subsystemNames(emergencyStop),
              QStringList({QStringLiteral("E-stop button"), QStringLiteral("Cable"), QStringLiteral("SB3")}));
    ASSERT_EQ(stop->childCount(), 3);
    EXPECT_EQ(stop->child(2)->text(0), QStringLiteral("SB3"));

    // Delete the door interlock, which the cell's four measures name; the relations dialog takes
    // the first of them along.
    const std::vector<MCData*> measures = measuresOf(cell);
    ASSERT_EQ(measures.size(), 4u);
    MCData* ticked = measures.front();
    int dialogs = 0;
    host->modal = [&](QDialog& shown) {
        ++dialogs;
        auto* relations = dynamic_cast<CDeleteSFDlgPL*>(&shown);
        if (!relations)
            return int(MsgBox::IDCANCEL);
        for (QTreeWidgetItemIterator it(relations->GetTree()); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toULongLong() == quintptr(ticked))
                (*it)->setCheckState(0, Qt::Checked);
        relations->GetOkButton()->click();
        return shown.result() == QDialog::Accepted ? int(MsgBox::IDOK) : int(MsgBox::IDCANCEL);
    };
    QTreeWidgetItem* door = functionItem(RobotCell, QStringLiteral("Door interlock"));
    ASSERT_NE(door, nullptr);
    click(door);
    ASSERT_TRUE(form->GetDeleteButton()->isEnabled());
    form->GetDeleteButton()->click();
    EXPECT_EQ(dialogs, 1);
    ASSERT_EQ(cell.GetSFCount(), 1);
    EXPECT_EQ(cell.GetSFByPos(0)->GetName(), QStringLiteral("Light curtain"));
    EXPECT_EQ(functionItem(RobotCell, QStringLiteral("Door interlock")), nullptr);
    EXPECT_NE(functionItem(RobotCell, QStringLiteral("Light curtain")), nullptr);
    EXPECT_EQ(measuresOf(cell).size(), 3u);

    // Saved and opened again.
    QTemporaryDir files;
    ASSERT_TRUE(files.isValid());
    const QString saved = files.filePath(QStringLiteral("road.zub"));
    ASSERT_TRUE(document.OnSaveDocument(saved));
    CMovrekDoc reread{&clock};
    ASSERT_TRUE(reread.OnOpenDocument(saved));
    EXPECT_EQ(modelBytes(reread), modelBytes(document));

    const CRiskZone& readCell = *reread.GetAccessPointsArray().GetAt(RobotCell);
    const CRiskZone& readConveyor = *reread.GetAccessPointsArray().GetAt(Conveyor);
    ASSERT_EQ(readCell.GetSFCount(), 1);
    ASSERT_EQ(readConveyor.GetSFCount(), 1);
    const FuncData& readCurtain = *readCell.GetSFByPos(0);
    const FuncData& readStop = *readConveyor.GetSFByPos(0);
    EXPECT_EQ(readCurtain.GetName(), QStringLiteral("Light curtain"));
    EXPECT_EQ(readCurtain.GetCode(), PLTreeProject::LightCurtainSF);
    EXPECT_EQ(subsystemNames(readCurtain),
              QStringList({QStringLiteral("Curtain"), QStringLiteral("Motor"), QStringLiteral("SB3")}));
    EXPECT_EQ(subsystemNames(readStop),
              QStringList({QStringLiteral("E-stop button"), QStringLiteral("Cable"), QStringLiteral("SB3")}));
    const std::vector<MCData*> readMeasures = measuresOf(readCell);
    ASSERT_EQ(readMeasures.size(), 3u);
    for (const MCData* measure : readMeasures)
        EXPECT_EQ(measure->GetSFId(), 0u);
    ASSERT_EQ(measuresOf(readConveyor).size(), 1u);
    EXPECT_EQ(measuresOf(readConveyor).front()->GetSFId(), PLTreeProject::EmergencyStopSF);

    // Everything else as the file held it: the project of the fixture changed by just these
    // steps through the model.
    CRiskZone& expectedCell = *original.GetAccessPointsArray().GetAt(RobotCell);
    CRiskZone& expectedConveyor = *original.GetAccessPointsArray().GetAt(Conveyor);
    RiskData& firstHazard = *expectedCell.GetModesLst().front()->GetAt(0);
    ASSERT_EQ(firstHazard.GetMCCount(), 1);
    firstHazard.DeleteMCByPos(0);
    ASSERT_TRUE(expectedCell.DeleteSFByPos(0, 0, 1));
    const Subsistema& copy = *readCurtain.GetSubsistemas()->back();
    expectedCell.GetSFByPos(0)->AddSubsistema(new Subsistema(copy));
    expectedConveyor.GetSFByPos(0)->AddSubsistema(new Subsistema(copy));
    for (const auto& task : expectedCell.GetModesLst())
        for (int hazard = 0; hazard < task->GetCount(); ++hazard)
            original.RecalculatePLrForAssocSF(&expectedCell, task->GetAt(hazard));
    original.GetAccessPointsArray().RecalculateAllSafetyFunctions();
    // The tab's value panel sums each function's PFH as it shows the function.
    for (CRiskZone* point : {&expectedCell, &expectedConveyor})
        for (int sf = 0; sf < point->GetSFCount(); ++sf)
            point->GetSFByPos(sf)->ComputePFh();
    EXPECT_EQ(modelBytes(reread), modelBytes(original));
}

// The user adds and pastes below the function or channel selected, with the add button and the
// context menu: the selection's page lists the new child and the panel shows the function's new
// sum at once, without choosing the item again.
TEST_F(PLTreeMainRoad, AddingOrPastingBelowTheSelectionShowsItAsItNowIs)
{
    const auto page = [](CPerformanceLevel::PageSlot slot) { return PLTree::GetNodePLView()->GetPage(slot); };
    const auto subsystemRows = [&] {
        return qobject_cast<CPLInfo*>(page(CPerformanceLevel::SFInfoPage))->GetSubsystemList()->rowCount();
    };
    const auto blockRows = [&] {
        return qobject_cast<CChannelDlg*>(page(CPerformanceLevel::ChannelPage))->Blocks()->RowCount();
    };

    QTreeWidgetItem* curtain = functionItem(RobotCell, QStringLiteral("Light curtain"));
    QTreeWidgetItem* door = functionItem(RobotCell, QStringLiteral("Door interlock"));
    ASSERT_TRUE(curtain && door);
    const FuncData& lightCurtain = *document.GetAccessPointsArray().GetAt(RobotCell)->GetSFByPos(1);
    click(door->child(0));
    chooseFromMenu(door->child(0), CPSMRSTreeForm::ID_PL_COPY);
    click(curtain);
    ASSERT_EQ(subsystemRows(), 2);
    const QString before = form->GetValueField(CPSMRSTreeForm::SFPFh)->text();
    chooseFromMenu(curtain, CPSMRSTreeForm::ID_PL_PASTE);
    EXPECT_EQ(subsystemRows(), 3);
    double sum = 0;
    for (const auto& subsystem : *lightCurtain.GetSubsistemas())
        sum += std::as_const(*subsystem).GetPFh();
    EXPECT_NE(form->GetValueField(CPSMRSTreeForm::SFPFh)->text(), before);
    EXPECT_EQ(form->GetValueField(CPSMRSTreeForm::SFPFh)->text(), QString::asprintf("%.2e", sum));

    form->GetAddButton()->click();
    EXPECT_EQ(subsystemRows(), 4);

    click(curtain->child(0)->child(0));
    const int rows = blockRows();
    form->GetAddButton()->click();
    EXPECT_EQ(blockRows(), rows + 1);
}

// The user opens the MTTFd page of the door switches' first contact, types a B10d and a number
// of operations a year that wear it out within its mission time: the value panel shows the
// element, its block, its subsystem and its function computed again (the function can claim no
// PL with a part worn out in time), the log lists the element's findings, and the values come back the same from the saved file.
TEST_F(PLTreeMainRoad, AnElementsB10dAndNopRecomputeItsBranchAndSurviveSavingAndReopening)
{
    const auto field = [this](CPSMRSTreeForm::ValueField id) { return form->GetValueField(id)->text(); };
    QTreeWidgetItem* contact = form->GetTree()->topLevelItem(RobotCell)->child(2)->child(0)->child(0)->child(0)->child(0);
    ASSERT_NE(contact, nullptr);
    click(contact);
    BElement& element = *form->GetSelectedElement();
    ASSERT_EQ(element.GetName(), QStringLiteral("S1 contact"));
    FuncData& sf = *document.GetAccessPointsArray().GetAt(RobotCell)->GetSFByPos(0);
    Subsistema& switches = *sf.GetSubsistemas()->front();
    const QString subsystemMTTFdBefore = field(CPSMRSTreeForm::SBMTTFd);
    const QString subsystemPFhBefore = field(CPSMRSTreeForm::SBPFh);
    const QString functionPFhBefore = field(CPSMRSTreeForm::SFPFh);

    // The MTTFd tab, clicked in the node view's tab bar.
    CPerformanceLevel& nodeView = *PLTree::GetNodePLView();
    auto* page = qobject_cast<CElementMTTFdDlg*>(nodeView.GetPage(CPerformanceLevel::ElementMTTFdPage));
    ASSERT_NE(page, nullptr);
    QTabBar& tabs = *nodeView.GetTabCtrl()->tabBar();
    const int tab = nodeView.GetTabCtrl()->indexOf(page);
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(tab).center());
    ASSERT_TRUE(page->isVisible());

    const auto type = [page](int id, const QString& keys) {
        auto* entry = page->findChild<QLineEdit*>(QString::number(id));
        ASSERT_NE(entry, nullptr) << id;
        QTest::mouseDClick(entry, Qt::LeftButton);
        entry->selectAll();
        QTest::keyClick(entry, Qt::Key_Backspace);
        QTest::keyClicks(entry, keys);
        QTest::keyClick(entry, Qt::Key_Tab);
    };
    type(CElementMTTFdDlg::IDC_B10D, QStringLiteral("100000"));
    type(CElementMTTFdDlg::IDC_NOP, QStringLiteral("50000"));

    // B10d / (0.1 nop) = 20 years; T10d = B10d / nop = 2 years, well within the mission time.
    EXPECT_DOUBLE_EQ(element.GetB10d(), 100000.0);
    EXPECT_DOUBLE_EQ(element.GetNop(), 50000.0);
    EXPECT_DOUBLE_EQ(element.GetMTTFd(), 20.0);
    EXPECT_TRUE(field(CPSMRSTreeForm::ELMTTFd).startsWith(QStringLiteral("20.0000 ["))) << qPrintable(field(CPSMRSTreeForm::ELMTTFd));
    EXPECT_TRUE(field(CPSMRSTreeForm::BLMTTFd).startsWith(QStringLiteral("20.0000 ["))) << qPrintable(field(CPSMRSTreeForm::BLMTTFd));
    EXPECT_NE(field(CPSMRSTreeForm::SBMTTFd), subsystemMTTFdBefore);
    EXPECT_TRUE(field(CPSMRSTreeForm::SBMTTFd).startsWith(QString::asprintf("%.4f", switches.GetChannelsMTTFd())));
    EXPECT_LT(switches.GetChannelsMTTFd(), 100.0);
    // A part worn out within the mission time leaves the subsystem and the function without a
    // PL they can claim.
    EXPECT_NE(subsystemPFhBefore, QStringLiteral("-"));
    EXPECT_EQ(field(CPSMRSTreeForm::SBPFh), QStringLiteral("-"));
    EXPECT_NE(functionPFhBefore, QStringLiteral("-"));
    EXPECT_EQ(field(CPSMRSTreeForm::SFPFh), QStringLiteral("-"));
    EXPECT_EQ(field(CPSMRSTreeForm::SFPL), QStringLiteral("-"));
    EXPECT_EQ(toQColor(form->GetValueField(CPSMRSTreeForm::SFPL)->GetBkColor()), CPSMRSTreeForm::ErrorColor);
    EXPECT_TRUE(document.IsModified());

    // The log holds the element's findings; the worn-out T10d leads back to its field.
    CLogView& log = *PLTree::GetLogView();
    bool pointsAtT10d = false;
    for (int row = 0; row < log.GetEntryCount(); ++row)
        pointsAtT10d = pointsAtT10d || log.GetEntry(row).control == PLPageFields::ElementT10d;
    EXPECT_TRUE(pointsAtT10d) << log.GetEntryCount() << " entries";

    QTemporaryDir files;
    ASSERT_TRUE(files.isValid());
    const QString saved = files.filePath(QStringLiteral("road.zub"));
    ASSERT_TRUE(document.OnSaveDocument(saved));
    CMovrekDoc reread{&clock};
    ASSERT_TRUE(reread.OnOpenDocument(saved));
    EXPECT_EQ(modelBytes(reread), modelBytes(document));
    FuncData& readSF = *reread.GetAccessPointsArray().GetAt(RobotCell)->GetSFByPos(0);
    Subsistema& readSwitches = *readSF.GetSubsistemas()->front();
    const BElement& readElement = *readSwitches.GetFirstCanal().GetBlockLst().front().GetFirstElement(0);
    EXPECT_DOUBLE_EQ(readElement.GetB10d(), 100000.0);
    EXPECT_DOUBLE_EQ(readElement.GetNop(), 50000.0);
    EXPECT_DOUBLE_EQ(readElement.GetMTTFdB10d(), 20.0);
    EXPECT_DOUBLE_EQ(readSF.GetPFh(), sf.GetPFh());
    EXPECT_EQ(readSF.ComputePLfromPFh(readSF.GetPFh()), sf.ComputePLfromPFh(sf.GetPFh()));
}

} // namespace PLTreeMainRoadTest
