#include "../document/DocumentTestHost.h"
#include "AppServicesFixture.h"
#include "NextModalDialog.h"
#include "app/CDocumentDialogs.h"
#include "controls/CListBoxST.h"
#include "controls/CListCtrlEx.h"
#include "controls/CMultiLineCheckListBox.h"
#include "document/CMovrekDoc.h"
#include "plcalc/FuncData.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/RiskData.h"
#include "riskdata/RiskGraph.h"
#include "riskui/measures/CCategoriasDlg.h"
#include "riskui/measures/CChangeMCPLr.h"
#include "riskui/measures/CCopySFFilterDlg.h"
#include "riskui/measures/CSFAndPLrModidyDlg.h"
#include "riskui/measures/CSortSafetyFunctionsDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using RiskAssessmentUI::CCategoriasDlg;
using RiskAssessmentUI::CChangeMCPLr;
using RiskAssessmentUI::CCopySFFilterDlg;
using RiskAssessmentUI::CSFAndPLrModidyDlg;
using RiskAssessmentUI::CSortSafetyFunctionsDlg;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::MCData;
using RisksAssessmentSpace::RiskData;

namespace {

// Answers the required-level dialog with a level chosen directly.
void chooseDirectLevel(CCategoriasDlg& dialog, int level)
{
    dialog.findChild<QCheckBox*>(QString::number(CCategoriasDlg::IDC_CHECKPLDIRECT))->click();
    auto* levels = dialog.findChild<QComboBox*>(QString::number(CCategoriasDlg::IDC_DIRECTPL));
    levels->setCurrentIndex(levels->findData(level));
    dialog.findChild<QPushButton*>(QString::number(CCategoriasDlg::IDC_OK))->click();
}

// Double-clicks the row as the user does.
void doubleClickRow(CustomUICtrls::CListCtrlEx& list, int row)
{
    const QPoint at = list.visualRect(list.model()->index(row, 0)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
}

// The levels the required-level dialog offers to choose directly.
QStringList offeredLevels(const CCategoriasDlg& dialog)
{
    const auto* levels = dialog.findChild<QComboBox*>(QString::number(CCategoriasDlg::IDC_DIRECTPL));
    QStringList texts;
    for (int i = 0; levels && i < levels->count(); ++i)
        texts << levels->itemText(i);
    return texts;
}

QPushButton* button(const QWidget& dialog, int id)
{
    return dialog.findChild<QPushButton*>(QString::number(id));
}

// The program's factory, with the standard editor answering as scripted.
struct ScriptedEditorFactory : CDocumentDialogs
{
    ScriptedEditorFactory() : CDocumentDialogs([] { return nullptr; }) {}
    bool ChooseStandardSafetyFunction(QWidget*, const SafetyFunctionEditorRequest& given,
                                      StandardSafetyFunctionChoice& choice) override
    {
        request = given;
        if (option < 0)
            return false;
        choice.CreationOption = option;
        choice.Level.PLr = 4;
        choice.Level.Category = 3;
        choice.DirectPLr = 0;
        choice.Edited.SetName(QStringLiteral("Guard door B"));
        choice.Edited.SetNop(120);
        choice.Copied = std::make_unique<PerformanceLevelCalculation::FuncData>();
        choice.Copied->SetName(QStringLiteral("Guard door"));
        return true;
    }
    int option = StandardSafetyFunctionChoice::CopyOfExisting;
    SafetyFunctionEditorRequest request;
};

// A standard-model access point whose safety function 3 "Guard door" (PLr d) the hazard's
// measures link, and the measure tree the rows are described from.
class MeasureLevelDialogsTest : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        const QVariant none;
        insert("MC_RIESGOS", {{100, 0, 1, 1, 0, 0, none, none, "Fixed guard"},
                              {101, 0, 2, 1, 0, 0, none, none, "Light curtain"}});
        host->LoadReferenceCaches();
        document = std::make_unique<CMovrekDoc>();
        document->SetFrame(&frame);
        document->SetPLCalculationModule(CMovrekDoc::StandardPLModel);
        // A user who may edit.
        dbUserData user;
        user.Perfil = 1;
        host->SetLoggedUser(user, true);
        point = std::make_unique<CRiskZone>();
        point->SetID(1);
        PerformanceLevelCalculation::FuncData function;
        function.SetName(QStringLiteral("Guard door"));
        function.SetPLrOption(PerformanceLevelCalculation::PLrDirect);
        function.SetDirectPLr('d');
        point->AddSF(3, function);
        hazard = std::make_unique<RiskData>(document->GetHRNFactorsObj());
        host->boxes.clear();
    }
    void TearDown() override { document->SetFrame(nullptr); }

    // Measures of option 100 at the levels given, each linking the safety function of its id.
    void giveMeasures(const std::vector<std::pair<int, quint32>>& measures)
    {
        hazard->AllocateMCArray(int(measures.size()));
        for (size_t i = 0; i < measures.size(); ++i) {
            MCData* measure = hazard->GetMCAt(int(i));
            measure->ReplaceOptions({100});
            measure->SetPlrOrSIL(measures[i].first, 0);
            measure->SetSFId(measures[i].second);
        }
    }
    std::unique_ptr<CChangeMCPLr> openChange()
    {
        auto dialog = std::make_unique<CChangeMCPLr>();
        dialog->SetDocument(document.get());
        dialog->SetAccessPoint(point.get());
        dialog->SetHazard(hazard.get());
        dialog->show();
        return dialog;
    }

    DocumentTestHost::RecordingFrame frame;
    std::unique_ptr<CMovrekDoc> document;
    std::unique_ptr<CRiskZone> point;
    std::unique_ptr<RiskData> hazard;
};

TEST_F(MeasureLevelDialogsTest, TheFinalLevelIsTheHigherOfTheCurrentAndTheNew)
{
    struct Case
    {
        int current;
        int chosen;
        const char* newLetter;
        const char* finalLetter;
    };
    const Case cases[] = {{4, 2, "b", "d"}, {0, 3, "c", "c"}, {2, 5, "e", "e"}, {3, 3, "c", "c"}, {5, 1, "a", "e"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " given " << c.chosen);
        giveMeasures({{c.current, 3}});
        auto dialog = openChange();
        CustomUICtrls::CListCtrlEx& list = dialog->GetList();
        ASSERT_EQ(list.GetItemCount(), 1);
        EXPECT_EQ(list.GetItemText(0, CChangeMCPLr::ColumnMeasure), QStringLiteral("Fixed guard"));
        EXPECT_EQ(list.GetItemText(0, CChangeMCPLr::ColumnFunction), QStringLiteral("Guard door"));
        EXPECT_EQ(list.GetItemText(0, CChangeMCPLr::ColumnFunctionPLr), QStringLiteral("d"));
        EXPECT_EQ(list.GetItemText(0, CChangeMCPLr::ColumnNew), QStringLiteral("-"));
        EXPECT_FALSE(button(*dialog, CChangeMCPLr::IDC_OK)->isEnabled());
        {
            NextModalDialog<CCategoriasDlg> user([&](CCategoriasDlg& shown) { chooseDirectLevel(shown, c.chosen); });
            dialog->OnDblClkRow(0);
        }
        EXPECT_EQ(list.GetItemText(0, CChangeMCPLr::ColumnNew), QString::fromLatin1(c.newLetter));
        EXPECT_EQ(list.GetItemText(0, CChangeMCPLr::ColumnFinal), QString::fromLatin1(c.finalLetter));
        EXPECT_TRUE(button(*dialog, CChangeMCPLr::IDC_OK)->isEnabled());
        ASSERT_EQ(dialog->GetPLrData().size(), 1u);
        EXPECT_EQ(dialog->GetPLrData()[0].direct, 1);
    }
}

// Under IEC 62061 the stored letters are SILs: the measure of SIL 2 and its function of SIL 4 must
// not read as PLr b and d, and the level the user chooses is offered and shown as a SIL.
TEST_F(MeasureLevelDialogsTest, UnderIEC62061TheChangeOfLevelsReadsSILs)
{
    document->SetNormativeGraph(RisksAssessmentSpace::RiskGraph::IEC62061);
    giveMeasures({{2, 3}});
    auto dialog = openChange();
    CustomUICtrls::CListCtrlEx& list = dialog->GetList();
    ASSERT_EQ(list.GetItemCount(), 1);
    EXPECT_EQ(list.GetItemText(0, CChangeMCPLr::ColumnCurrent), QStringLiteral("SIL 2"));
    EXPECT_EQ(list.GetItemText(0, CChangeMCPLr::ColumnFunctionPLr), QStringLiteral("SIL 4"));
    QStringList offered;
    {
        NextModalDialog<CCategoriasDlg> user([&](CCategoriasDlg& shown) {
            offered = offeredLevels(shown);
            chooseDirectLevel(shown, 1);
        });
        doubleClickRow(list, 0);
    }
    EXPECT_EQ(offered, (QStringList{QStringLiteral("SIL 1"), QStringLiteral("SIL 2"), QStringLiteral("SIL 3"),
                                    QStringLiteral("SIL 4")}));
    EXPECT_EQ(list.GetItemText(0, CChangeMCPLr::ColumnNew), QStringLiteral("SIL 1"));
    EXPECT_EQ(list.GetItemText(0, CChangeMCPLr::ColumnFinal), QStringLiteral("SIL 2")) << "never below the current";
    ASSERT_EQ(dialog->GetPLrData().size(), 1u);
    EXPECT_EQ(dialog->GetPLrData()[0].finalLevel, 2);
}

TEST_F(MeasureLevelDialogsTest, OnlyMeasuresWithAnExistingSafetyFunctionAreListed)
{
    giveMeasures({{3, 0}, {2, 3}, {1, 8}, {4, 3}});
    hazard->GetMCAt(3)->ReplaceOptions({});
    auto dialog = openChange();
    CustomUICtrls::CListCtrlEx& list = dialog->GetList();
    ASSERT_EQ(list.GetItemCount(), 2);
    EXPECT_EQ(list.GetItemData(0), 1u);
    EXPECT_EQ(list.GetItemData(1), 3u);
    EXPECT_EQ(list.GetItemText(1, CChangeMCPLr::ColumnMeasure), QStringLiteral("ERROR:No MC value."));
    // A row without an entry, or outside the list, asks nothing.
    dialog->OnDblClkRow(5);
    dialog->OnDblClkRow(-1);

    giveMeasures({{3, 0}, {2, 8}});
    auto none = openChange();
    EXPECT_EQ(none->GetList().GetItemCount(), 0);
    EXPECT_TRUE(button(*none, CChangeMCPLr::IDC_OK)->isEnabled()) << "no entry lacks a level";
}

// Through the factory the document installs: the raised level reaches the measure, a lower one
// leaves it, and a read-only user is not asked.
TEST_F(MeasureLevelDialogsTest, TheDocumentRaisesTheLevelsTheDialogGives)
{
    CDocumentDialogs factory([] { return nullptr; });
    document->SetDialogs(&factory);
    giveMeasures({{0, 3}, {4, 3}});
    {
        NextModalDialog<CChangeMCPLr> user([&](CChangeMCPLr& shown) {
            for (const auto& [row, level] : {std::pair{0, 3}, std::pair{1, 2}}) {
                NextModalDialog<CCategoriasDlg> required([level = level](CCategoriasDlg& asked) {
                    chooseDirectLevel(asked, level);
                });
                shown.OnDblClkRow(row);
            }
            button(shown, CChangeMCPLr::IDC_OK)->click();
        });
        EXPECT_EQ(document->ChangePLrForCorrectiveMeasures(nullptr, point.get(), hazard.get()), 2);
    }
    EXPECT_EQ(hazard->GetMCAt(0)->GetPLr(), 3);
    EXPECT_EQ(hazard->GetMCAt(1)->GetPLr(), 4);
    EXPECT_TRUE(document->IsModified());

    document->GetCertificate().fingerprint[0] = 0x5A;
    EXPECT_EQ(document->ChangePLrForCorrectiveMeasures(nullptr, point.get(), hazard.get()), 0);
    document->SetDialogs(nullptr);
}

TEST_F(MeasureLevelDialogsTest, TheCopyListsStayComplementary)
{
    giveMeasures({{3, 3}, {2, 0}, {4, 3}});
    hazard->GetMCAt(1)->ReplaceOptions({101});
    CCopySFFilterDlg dialog;
    dialog.SetDocument(document.get());
    dialog.SetCopyData(point.get(), hazard.get(), {0, 1, 2});
    dialog.show();
    CustomUICtrls::CMultiLineCheckListBox& newSF = dialog.GetNewSFList();
    CustomUICtrls::CMultiLineCheckListBox& newPLr = dialog.GetNewPLrList();
    ASSERT_EQ(newSF.count(), 3);
    ASSERT_EQ(newPLr.count(), 3);
    EXPECT_EQ(newSF.item(1)->text(), QStringLiteral("Light curtain"));
    auto ticks = [](const CustomUICtrls::CMultiLineCheckListBox& list) {
        std::vector<int> checked;
        for (int i = 0; i < list.count(); ++i)
            checked.push_back(list.GetCheck(i));
        return checked;
    };
    EXPECT_EQ(ticks(newSF), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(ticks(newPLr), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(newPLr.isEnabled());
    EXPECT_TRUE(button(dialog, CCopySFFilterDlg::IDC_NEXT)->isEnabled());

    newSF.item(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(ticks(newPLr), (std::vector<int>{1, 0, 0}));
    newPLr.item(2)->setCheckState(Qt::Checked);
    EXPECT_EQ(ticks(newSF), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(ticks(newPLr), (std::vector<int>{1, 0, 1}));

    newPLr.setCurrentRow(0);
    EXPECT_EQ(dialog.findChild<QPlainTextEdit*>(QString::number(CCopySFFilterDlg::IDC_INFO))->toPlainText(),
              QStringLiteral("Safety Function:  Guard door\nPLr = d\n\nFixed guard\n"));
    // Under IEC 62061 the stored letter is a SIL: SIL 4 must not read as PLr d.
    document->SetNormativeGraph(RisksAssessmentSpace::RiskGraph::IEC62061);
    newPLr.setCurrentRow(1);
    newPLr.setCurrentRow(0);
    EXPECT_EQ(dialog.findChild<QPlainTextEdit*>(QString::number(CCopySFFilterDlg::IDC_INFO))->toPlainText(),
              QStringLiteral("Safety Function:  Guard door\nPLr = SIL 4\n\nFixed guard\n"));

    button(dialog, CCopySFFilterDlg::IDC_NEXT)->click();
    std::vector<int> duplicated{9};
    std::vector<int> newLevels{9};
    dialog.GetNewSFPositions(duplicated);
    dialog.GetNewPLrPositions(newLevels);
    EXPECT_EQ(duplicated, (std::vector<int>{1}));
    EXPECT_EQ(newLevels, (std::vector<int>{0, 2}));
}

TEST_F(MeasureLevelDialogsTest, ToAnotherAccessPointEveryMeasureTakesANewSafetyFunction)
{
    giveMeasures({{3, 3}, {2, 3}});
    CCopySFFilterDlg dialog;
    dialog.SetCopyData(point.get(), hazard.get(), {0, 1});
    dialog.m_otherAccessPoint = 1;
    dialog.show();
    CustomUICtrls::CMultiLineCheckListBox& newSF = dialog.GetNewSFList();
    ASSERT_EQ(newSF.count(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(newSF.GetCheck(i));
        EXPECT_FALSE(newSF.IsEnabled(i));
    }
    EXPECT_FALSE(dialog.GetNewPLrList().isEnabled());
    EXPECT_TRUE(button(dialog, CCopySFFilterDlg::IDC_NEXT)->isEnabled());
}

TEST_F(MeasureLevelDialogsTest, SortingSafetyFunctionsAnswersTheirNewPlaces)
{
    document->SetPLCalculationModule(CMovrekDoc::PLDiagramModel);
    PerformanceLevelCalculation::CPLDiagramData& diagram = document->GetPLGfxData();
    for (const long id : {9L, 4L, 7L}) {
        PerformanceLevelCalculation::FuncDataPLGfx function;
        function.SetName(QStringLiteral("Function %1").arg(id));
        function.SetAccessPointId(1);
        ASSERT_TRUE(diagram.AddSafetyFunction(id, function));
    }
    CSortSafetyFunctionsDlg dialog(document.get(), point.get());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Short Safety Functions Manually"));
    CustomUICtrls::CListBoxST& list = dialog.GetList();
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.item(0)->text(), QStringLiteral("A01.04 - Function 4"));
    EXPECT_EQ(list.item(2)->text(), QStringLiteral("A01.09 - Function 9"));
    list.setCurrentRow(2);
    button(dialog, CSortSafetyFunctionsDlg::IDC_MOVETOP)->click();
    button(dialog, CSortSafetyFunctionsDlg::IDC_OK)->click();
    std::map<unsigned, unsigned> indexes{{5, 5}};
    EXPECT_EQ(dialog.GetNewIndexes(indexes), 3);
    EXPECT_EQ(indexes, (std::map<unsigned, unsigned>{{2, 0}, {0, 1}, {1, 2}}));

    CRiskZone empty;
    empty.SetID(2);
    CSortSafetyFunctionsDlg none(document.get(), &empty);
    none.show();
    EXPECT_EQ(none.GetList().count(), 0);
    button(none, CSortSafetyFunctionsDlg::IDC_OK)->click();
    EXPECT_EQ(none.GetNewIndexes(indexes), 0);
}

TEST_F(MeasureLevelDialogsTest, CopiedMeasuresTakeANewSafetyFunctionOrANewLevel)
{
    ScriptedEditorFactory factory;
    document->SetDialogs(&factory);
    giveMeasures({{3, 3}, {2, 3}, {1, 3}});
    CSFAndPLrModidyDlg dialog(&document->GetHRNFactorsObj());
    dialog.SetDocument(document.get());
    dialog.SetAccessPoint(point.get());
    dialog.SetHazard(hazard.get());
    dialog.SetMCsForPLr({0});
    dialog.SetMCsForSF({1, 2});
    dialog.show();
    EXPECT_EQ(button(dialog, CSFAndPLrModidyDlg::IDC_CANCEL)->text(), QStringLiteral("Cancel"));
    CustomUICtrls::CListCtrlEx& functions = dialog.GetSFList();
    ASSERT_EQ(functions.GetItemCount(), 2);
    EXPECT_EQ(functions.GetItemText(0, CSFAndPLrModidyDlg::SFColumnFunction), QStringLiteral("Guard door"));
    EXPECT_EQ(functions.GetItemText(0, CSFAndPLrModidyDlg::SFColumnNewName), QString());
    EXPECT_FALSE(button(dialog, CSFAndPLrModidyDlg::IDC_OK)->isEnabled());

    {
        NextModalDialog<CCategoriasDlg> user([](CCategoriasDlg& shown) { chooseDirectLevel(shown, 2); });
        dialog.OnDblClkPLrRow(0);
    }
    EXPECT_EQ(dialog.GetPLrList().GetItemText(0, CSFAndPLrModidyDlg::PLrColumnNew), QStringLiteral("b"));
    dialog.OnDblClkSFRow(0);
    EXPECT_EQ(factory.request.StartOption, int(StandardSafetyFunctionChoice::CopyOfExisting));
    EXPECT_EQ(factory.request.MeasurePosition, 1);
    EXPECT_EQ(factory.request.Current, 3);
    EXPECT_EQ(functions.GetItemText(0, CSFAndPLrModidyDlg::SFColumnNewName), QStringLiteral("Guard door B"));
    EXPECT_EQ(functions.GetItemText(0, CSFAndPLrModidyDlg::SFColumnNew), QStringLiteral("d"));
    // A new function, rather than a copy or a template, leaves the row without its level.
    factory.option = StandardSafetyFunctionChoice::NewFunction;
    dialog.OnDblClkSFRow(1);
    EXPECT_EQ(functions.GetItemText(1, CSFAndPLrModidyDlg::SFColumnNew), QStringLiteral("-"));
    EXPECT_FALSE(button(dialog, CSFAndPLrModidyDlg::IDC_OK)->isEnabled());
    factory.option = StandardSafetyFunctionChoice::CopyOfExisting;
    dialog.OnDblClkSFRow(1);
    EXPECT_TRUE(button(dialog, CSFAndPLrModidyDlg::IDC_OK)->isEnabled());

    const CSFAndPLrModidyDlg::SFAndPLrData& made = dialog.GetSFAndPLrData()[0];
    EXPECT_EQ(made.standard.GetName(), QStringLiteral("Guard door B"));
    EXPECT_EQ(made.standard.GetNop(), 120);
    EXPECT_EQ(made.level, 4);
    EXPECT_EQ(made.category, 3);
    EXPECT_EQ(dialog.GetPLrData()[0].level, 2);
    document->SetDialogs(nullptr);
}

// Under IEC 62061 both lists of the copied measures show SILs where the stored letters are.
TEST_F(MeasureLevelDialogsTest, UnderIEC62061CopiedMeasuresShowSILs)
{
    ScriptedEditorFactory factory;
    document->SetDialogs(&factory);
    document->SetNormativeGraph(RisksAssessmentSpace::RiskGraph::IEC62061);
    giveMeasures({{3, 3}, {1, 3}});
    CSFAndPLrModidyDlg dialog(&document->GetHRNFactorsObj());
    dialog.SetDocument(document.get());
    dialog.SetAccessPoint(point.get());
    dialog.SetHazard(hazard.get());
    dialog.SetMCsForPLr({0});
    dialog.SetMCsForSF({1});
    dialog.show();
    CustomUICtrls::CListCtrlEx& levels = dialog.GetPLrList();
    CustomUICtrls::CListCtrlEx& functions = dialog.GetSFList();
    ASSERT_EQ(levels.GetItemCount(), 1);
    ASSERT_EQ(functions.GetItemCount(), 1);
    EXPECT_EQ(levels.GetItemText(0, CSFAndPLrModidyDlg::PLrColumnCurrent), QStringLiteral("SIL 3"));
    EXPECT_EQ(levels.GetItemText(0, CSFAndPLrModidyDlg::PLrColumnFunctionPLr), QStringLiteral("SIL 4"));
    EXPECT_EQ(functions.GetItemText(0, CSFAndPLrModidyDlg::SFColumnFunctionPLr), QStringLiteral("SIL 4"));
    QStringList offered;
    {
        NextModalDialog<CCategoriasDlg> user([&](CCategoriasDlg& shown) {
            offered = offeredLevels(shown);
            chooseDirectLevel(shown, 2);
        });
        doubleClickRow(levels, 0);
    }
    EXPECT_EQ(offered.value(1), QStringLiteral("SIL 2"));
    EXPECT_EQ(levels.GetItemText(0, CSFAndPLrModidyDlg::PLrColumnNew), QStringLiteral("SIL 2"));
    EXPECT_EQ(dialog.GetPLrData()[0].level, 2);
    doubleClickRow(functions, 0);
    EXPECT_EQ(functions.GetItemText(0, CSFAndPLrModidyDlg::SFColumnNew), QStringLiteral("SIL 4"));
    document->SetDialogs(nullptr);
}

// A measure copied within its access point that takes a new level on the risk graph of IEC 62061
// keeps the W chosen there with its SIL, not the W of the measure it was copied from.
TEST_F(MeasureLevelDialogsTest, ACopyTakingANewLevelKeepsTheWChosenOnTheRiskGraph)
{
    insert("PATH_CATEGORIAS_SIL", {{1, "S", "S1"}, {2, "S", "S2"}, {3, "S", "S3"}, {4, "S", "S4"},
                                   {5, "F", "F1"}, {6, "F", "F2"}, {7, "P", "P1"}, {8, "P", "P2"},
                                   {9, "W", "W1"}, {10, "W", "W2"}, {11, "W", "W3"}});
    ScriptedEditorFactory factory;
    document->SetDialogs(&factory);
    document->SetNormativeGraph(RisksAssessmentSpace::RiskGraph::IEC62061);
    giveMeasures({{1, 3}, {2, 3}});
    // SIL 1 at S2 F2 P2 W1.
    MCData& source = *hazard->GetMCAt(0);
    source.SetLesion(2);
    source.SetFreq(6);
    source.SetProbability(8);
    source.SetProbSILW(9);
    RiskData destination(document->GetHRNFactorsObj());
    std::vector<MCData*> measures{&source};
    {
        ModalDialogScript user;
        user.then<CCopySFFilterDlg>([](CCopySFFilterDlg& shown) {
            shown.GetNewSFList().item(0)->setCheckState(Qt::Unchecked);
            ASSERT_TRUE(shown.GetNewPLrList().GetCheck(0));
            button(shown, CCopySFFilterDlg::IDC_NEXT)->click();
        });
        user.then<CSFAndPLrModidyDlg>([](CSFAndPLrModidyDlg& shown) {
            {
                // W3 raises the graph's answer to SIL 3.
                NextModalDialog<CCategoriasDlg> engineer([](CCategoriasDlg& graph) {
                    const std::pair<int, int> answers[] = {{CCategoriasDlg::IDC_CBGRAVEDAD, 2},
                                                           {CCategoriasDlg::IDC_CBFREQ, 6},
                                                           {CCategoriasDlg::IDC_CBPOS, 8},
                                                           {CCategoriasDlg::IDC_COMBOPSIL, 11}};
                    for (const auto& [id, answer] : answers) {
                        auto* list = graph.findChild<QComboBox*>(QString::number(id));
                        ASSERT_NE(list, nullptr) << id;
                        list->setCurrentIndex(list->findData(answer));
                    }
                    button(graph, CCategoriasDlg::IDC_OK)->click();
                });
                doubleClickRow(shown.GetPLrList(), 0);
            }
            EXPECT_EQ(shown.GetPLrList().GetItemText(0, CSFAndPLrModidyDlg::PLrColumnNew), QStringLiteral("SIL 3"));
            button(shown, CSFAndPLrModidyDlg::IDC_OK)->click();
        });
        EXPECT_EQ(document->CopyHazardMC(nullptr, &destination, hazard.get(), point.get(), point.get(), &measures), 1);
    }
    ASSERT_EQ(destination.GetMCCount(), 1);
    const MCData& copy = *destination.GetMCAt(0);
    EXPECT_EQ(copy.GetSFId(), 3u);
    EXPECT_EQ((std::vector<int>{copy.GetPLr(), copy.GetLesion(), copy.GetFreq(), copy.GetProbability(),
                                copy.GetProbSILW()}),
              (std::vector<int>{3, 2, 6, 8, 11}));
    EXPECT_EQ(source.GetProbSILW(), 9);
    document->SetDialogs(nullptr);
}

// Measures copied to a hazard of another access point, through the program's factory: every
// measure gets a safety function of its own there, made from the editor's copy.
TEST_F(MeasureLevelDialogsTest, ACopyToAnotherAccessPointRunsBothStepsThroughTheFactory)
{
    ScriptedEditorFactory factory;
    document->SetDialogs(&factory);
    giveMeasures({{3, 3}, {2, 3}});
    CRiskZone destinationPoint;
    destinationPoint.SetID(2);
    RiskData destination(document->GetHRNFactorsObj());
    std::vector<MCData*> measures{hazard->GetMCAt(0), hazard->GetMCAt(1)};
    {
        ModalDialogScript user;
        user.then<CCopySFFilterDlg>([](CCopySFFilterDlg& shown) {
            EXPECT_FALSE(shown.GetNewPLrList().isEnabled());
            button(shown, CCopySFFilterDlg::IDC_NEXT)->click();
        });
        user.then<CSFAndPLrModidyDlg>([](CSFAndPLrModidyDlg& shown) {
            shown.OnDblClkSFRow(0);
            shown.OnDblClkSFRow(1);
            button(shown, CSFAndPLrModidyDlg::IDC_OK)->click();
        });
        EXPECT_EQ(document->CopyHazardMC(nullptr, &destination, hazard.get(), point.get(), &destinationPoint, &measures),
                  1);
    }
    ASSERT_EQ(destination.GetMCCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const MCData& copy = *destination.GetMCAt(i);
        SCOPED_TRACE(i);
        ASSERT_NE(destinationPoint.GetSFByCode(copy.GetSFId()), nullptr);
        EXPECT_EQ(destinationPoint.GetSFByCode(copy.GetSFId())->GetName(), QStringLiteral("Guard door B"));
        EXPECT_EQ(copy.GetPLr(), 4);
        EXPECT_EQ(copy.GetCategory(), 3);
    }
    EXPECT_NE(destination.GetMCAt(0)->GetSFId(), destination.GetMCAt(1)->GetSFId());
    document->SetDialogs(nullptr);
}

} // namespace
