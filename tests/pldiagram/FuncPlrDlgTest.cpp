#include "SFEditorScene.h"
#include "SmallScreenFit.h"

#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CRadioBtTransparent.h"
#include "controls/CSpellCheckEdit.h"
#include "modules/pldiagram/dialogs/CFuncPlrDlg.h"
#include "modules/pldiagram/dialogs/CSelPlByMC.h"
#include "riskdata/MCData.h"
#include "riskdata/RiskData.h"
#include "riskdata/RiskGraph.h"

#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace FuncPlrDlgTest {

using namespace PLDiagramProject;
using PerformanceLevelCalculation::FuncDataPLGfx;
using RisksAssessmentSpace::MCData;

// The PLr page on a working copy of the guard door function, and the measures of its first
// hazard: two with a PLr given directly.
class FuncPlrPage : public SFEditorScene
{
protected:
    void SetUp() override
    {
        SFEditorScene::SetUp();
        copy = function(GuardDoorSF);
        page.SetDocument(&document);
    }

    void open(long id = GuardDoorSF, FuncDataPLGfx* workingCopy = nullptr)
    {
        page.SetSafetyFunction(id, workingCopy ? workingCopy : &copy);
        page.OnInitDialog();
    }

    // The measures the chooser lists for the guard door: those of the described hazard.
    MCData& measure(int index)
    {
        RisksAssessmentSpace::CRiskZone* press = document.GetAccesPointById(PressId);
        return *(*press->GetModesLst().front()->GetAt(0)->GetMCData())[size_t(index)];
    }

    void click(int option) { page.OptionButton(option)->click(); }

    // The chooser answers by choosing the row given, or cancels for -1; each run is counted.
    void chooseRow(int row)
    {
        host->modal = [this, row](QDialog& dialog) {
            ++choosers;
            auto* chooser = dynamic_cast<CSelPlByMC*>(&dialog);
            EXPECT_NE(chooser, nullptr);
            if (!chooser || row < 0)
                return int(MsgBox::IDCANCEL);
            chooser->List()->SelectItem(row, true);
            chooser->OnOK();
            return chooser->result() == QDialog::Accepted ? int(MsgBox::IDOK) : int(MsgBox::IDCANCEL);
        };
    }

    FuncDataPLGfx copy;
    CFuncPlrDlg page;
    int choosers = 0;
};

TEST_F(FuncPlrPage, OpensOnTheStoredOptionAndDirectLetter)
{
    copy.SetPLrOption(PerformanceLevelCalculation::PLrDirect);
    copy.SetDirectPLr('b');
    open();
    EXPECT_TRUE(page.OptionButton(CFuncPlrDlg::Direct)->isChecked());
    EXPECT_EQ(page.PLrList()->count(), 5);
    EXPECT_EQ(page.PLrList()->currentText(), QStringLiteral("b"));
    EXPECT_TRUE(page.PLrList()->isEnabled());
    EXPECT_EQ(choosers, 0) << "opening stores nothing, so no measure is asked for";
}

// Under IEC 62061 the list offers the four SILs, each kept as the letter of its number.
TEST_F(FuncPlrPage, UnderIEC62061TheListOffersSILsAndKeepsTheirLetters)
{
    document.SetNormativeGraph(RisksAssessmentSpace::RiskGraph::IEC62061);
    copy.SetPLrOption(PerformanceLevelCalculation::PLrDirect);
    copy.SetDirectPLr('c');
    open();
    QStringList offered;
    for (int i = 0; i < page.PLrList()->count(); ++i)
        offered << page.PLrList()->itemText(i);
    EXPECT_EQ(offered, (QStringList{QStringLiteral("SIL 1"), QStringLiteral("SIL 2"), QStringLiteral("SIL 3"),
                                    QStringLiteral("SIL 4")}));
    EXPECT_EQ(page.PLrList()->currentText(), QStringLiteral("SIL 3"));
    page.PLrList()->setCurrentIndex(page.PLrList()->findText(QStringLiteral("SIL 2")));
    EXPECT_EQ(copy.GetDirectPLr(), 'b');
}

TEST_F(FuncPlrPage, ADirectPLrOfNoLetterSelectsNothingAndTheAnalysisOptionDisablesTheEntry)
{
    copy.SetPLrOption(PerformanceLevelCalculation::PLrFromAnalysis);
    copy.SetDirectPLr('-');
    open();
    EXPECT_EQ(page.PLrList()->currentIndex(), -1);
    EXPECT_TRUE(page.OptionButton(CFuncPlrDlg::FromAnalysis)->isChecked());
    EXPECT_FALSE(page.PLrList()->isEnabled());
    EXPECT_FALSE(page.RiskGraphButton()->isEnabled());
    EXPECT_FALSE(page.ReasoningEdit()->isEnabled());
}

TEST_F(FuncPlrPage, EachPickedLetterStoresItsRiskGraphDefaults)
{
    copy.SetPLrOption(PerformanceLevelCalculation::PLrDirect);
    open();
    const struct
    {
        char letter;
        int lesion, frequency, probability;
    } cases[] = {{'a', 1, 3, 5}, {'b', 1, 4, 5}, {'c', 2, 3, 5}, {'d', 2, 4, 5}, {'e', 2, 4, 6}};
    for (const auto& c : cases) {
        copy.SetLesion(9);
        copy.SetFreq(9);
        copy.SetProb(9);
        page.PLrList()->setCurrentIndex(-1);
        page.PLrList()->setCurrentIndex(c.letter - 'a');
        EXPECT_EQ(copy.GetDirectPLr(), c.letter);
        EXPECT_EQ(copy.GetCatLesion(), c.lesion) << c.letter;
        EXPECT_EQ(copy.GetCatFreq(), c.frequency) << c.letter;
        EXPECT_EQ(copy.GetCatProb(), c.probability) << c.letter;
    }
}

// The list shows the analysis letter on the switch, and that letter is what is kept.
TEST_F(FuncPlrPage, SwitchingToDirectEntryStoresTheLetterItShows)
{
    copy.SetPLrOption(PerformanceLevelCalculation::PLrFromAnalysis);
    copy.SetAnalisysPLr('c');
    copy.SetDirectPLr('a');
    open();
    click(CFuncPlrDlg::Direct);
    EXPECT_EQ(copy.GetPLrOption(), PerformanceLevelCalculation::PLrDirect);
    EXPECT_EQ(page.PLrList()->currentText(), QStringLiteral("c"));
    EXPECT_EQ(copy.GetDirectPLr(), 'c');
    EXPECT_EQ(copy.GetPLr(), 'c');
    EXPECT_EQ(choosers, 0);
}

TEST_F(FuncPlrPage, AMeasureWithItsPLrGivenDirectlyClearsTheRiskGraphAndKeepsTheCategory)
{
    copy.SetPLrOption(PerformanceLevelCalculation::PLrDirect);
    copy.SetCategory(PerformanceLevelCalculation::Category2);
    copy.SetLesion(2);
    copy.SetFreq(4);
    copy.SetProb(6);
    measure(0).SetCategory(4);
    open();
    chooseRow(0);
    click(CFuncPlrDlg::FromAnalysis);
    EXPECT_EQ(choosers, 1);
    EXPECT_EQ(copy.GetPLrOption(), PerformanceLevelCalculation::PLrFromAnalysis);
    EXPECT_EQ(copy.GetAnalisysPLr(), 'd');
    EXPECT_EQ(copy.GetDirectPLr(), 'd');
    EXPECT_EQ(copy.GetCatLesion(), 0);
    EXPECT_EQ(copy.GetCatFreq(), 0);
    EXPECT_EQ(copy.GetCatProb(), 0);
    EXPECT_EQ(copy.GetCategory(), PerformanceLevelCalculation::Category2);
    EXPECT_EQ(page.PLrList()->currentText(), QStringLiteral("d"));
    EXPECT_FALSE(page.PLrList()->isEnabled());
}

TEST_F(FuncPlrPage, AMeasureFromTheRiskGraphGivesItsPathAndCategory)
{
    MCData& chosen = measure(1);
    chosen.SetPlrOrSIL(3, 0);
    chosen.SetLesion(2);
    chosen.SetFreq(3);
    chosen.SetProbability(5);
    chosen.SetCategory(3);
    copy.SetPLrOption(PerformanceLevelCalculation::PLrDirect);
    open();
    chooseRow(1);
    click(CFuncPlrDlg::FromAnalysis);
    EXPECT_EQ(copy.GetPLr(), 'c');
    EXPECT_EQ(copy.GetCatLesion(), 2);
    EXPECT_EQ(copy.GetCatFreq(), 3);
    EXPECT_EQ(copy.GetCatProb(), 5);
    EXPECT_EQ(copy.GetCategory(), PerformanceLevelCalculation::Category3);
}

TEST_F(FuncPlrPage, CancellingTheMeasureChooserReturnsToDirectEntry)
{
    copy.SetPLrOption(PerformanceLevelCalculation::PLrDirect);
    copy.SetDirectPLr('b');
    open();
    chooseRow(-1);
    click(CFuncPlrDlg::FromAnalysis);
    EXPECT_EQ(choosers, 1);
    EXPECT_TRUE(page.OptionButton(CFuncPlrDlg::Direct)->isChecked());
    EXPECT_EQ(copy.GetPLrOption(), PerformanceLevelCalculation::PLrDirect);
    EXPECT_EQ(copy.GetDirectPLr(), 'b');
    EXPECT_TRUE(page.PLrList()->isEnabled());
}

TEST_F(FuncPlrPage, WithoutWorkingCopyOrIdTheOptionsOnlyEnableControls)
{
    FuncDataPLGfx untouched = copy;
    chooseRow(0);
    for (long id : {0L, -1L}) {
        CFuncPlrDlg other;
        other.SetDocument(&document);
        other.SetSafetyFunction(id, &copy);
        other.OnInitDialog();
        other.OptionButton(CFuncPlrDlg::Direct)->click();
        other.OptionButton(CFuncPlrDlg::FromAnalysis)->click();
        EXPECT_FALSE(other.PLrList()->isEnabled());
    }
    CFuncPlrDlg without;
    without.OnInitDialog();
    without.OptionButton(CFuncPlrDlg::Direct)->click();
    EXPECT_TRUE(without.PLrList()->isEnabled());
    without.OptionButton(CFuncPlrDlg::FromAnalysis)->click();
    EXPECT_EQ(choosers, 0);
    EXPECT_EQ(copy.GetPLrOption(), untouched.GetPLrOption());
}

TEST_F(FuncPlrPage, TheInformationLineFollowsTheRiskGraphKind)
{
    copy.SetPLrOption(PerformanceLevelCalculation::PLrDirect);
    copy.SetDirectPLr('c');
    copy.SetCategory(PerformanceLevelCalculation::Category3);
    const struct
    {
        int kind;
        const char* line;
    } cases[] = {{0, "PLr : c"}, {1, "PLr : c Cat. 3"}, {2, ""}};
    page.SetSafetyFunction(GuardDoorSF, &copy);
    for (const auto& c : cases) {
        document.SetNormativeGraph(c.kind);
        page.UpdateInfoLine();
        EXPECT_EQ(page.InfoLine()->text(), QString::fromLatin1(c.line)) << c.kind;
    }
}

TEST_F(FuncPlrPage, TheReasoningIsStoredAsItIsTyped)
{
    copy.SetPLrOption(PerformanceLevelCalculation::PLrDirect);
    open();
    page.ReasoningEdit()->setPlainText(QStringLiteral("Guard opened daily"));
    EXPECT_EQ(copy.GetPLrReaso(), QStringLiteral("Guard opened daily"));
}

TEST_F(FuncPlrPage, TheRiskGraphNeedsADocumentAndCancelChangesNothing)
{
    copy.SetPLrOption(PerformanceLevelCalculation::PLrDirect);
    copy.SetDirectPLr('b');
    int graphs = 0;
    host->modal = [&graphs](QDialog&) {
        ++graphs;
        return int(MsgBox::IDCANCEL);
    };
    CFuncPlrDlg detached;
    detached.SetSafetyFunction(GuardDoorSF, &copy);
    detached.OnInitDialog();
    detached.RiskGraphButton()->click();
    EXPECT_EQ(graphs, 0);

    open();
    page.RiskGraphButton()->click();
    EXPECT_EQ(graphs, 1);
    EXPECT_EQ(copy.GetDirectPLr(), 'b');
    EXPECT_EQ(page.PLrList()->currentText(), QStringLiteral("b"));
}

// ---- the measure chooser

class MeasureChooser : public FuncPlrPage
{
};

TEST_F(MeasureChooser, ListsTheDescribedHazardsMeasuresWithAPLr)
{
    measure(1).SetCategory(0);
    measure(0).SetCategory(3);
    CSelPlByMC chooser(GuardDoorSF, &document);
    CustomUICtrls::CListCtrlEx& list = *chooser.List();
    // The undescribed hazard's measure is left out.
    ASSERT_EQ(list.GetItemCount(), 2);
    EXPECT_EQ(list.GetItemText(0, CSelPlByMC::ColumnRisk), QStringLiteral("O'Brien hazard"));
    EXPECT_EQ(list.GetItemText(0, CSelPlByMC::ColumnPLr), QStringLiteral("d"));
    EXPECT_EQ(list.GetItemText(0, CSelPlByMC::ColumnCategory), QStringLiteral("3"));
    EXPECT_EQ(list.GetItemText(1, CSelPlByMC::ColumnCategory), QStringLiteral("-"));
    EXPECT_EQ(list.GetItemText(0, CSelPlByMC::ColumnSF), function(GuardDoorSF).GetName());
    EXPECT_FALSE(chooser.OkButton()->isEnabled()) << "two rows, none chosen";

    measure(1).SetPlrOrSIL(0, 0);
    CSelPlByMC single(GuardDoorSF, &document);
    ASSERT_EQ(single.List()->GetItemCount(), 1);
    EXPECT_TRUE(single.List()->IsItemSelected(0));
    EXPECT_TRUE(single.OkButton()->isEnabled());

    CSelPlByMC none(UnassignedSF, &document);
    EXPECT_EQ(none.List()->GetItemCount(), 0);
    EXPECT_FALSE(none.OkButton()->isEnabled());
}

// Under IEC 62061 the measure's stored level is a SIL: SIL 4 must not read as PLr d.
TEST_F(MeasureChooser, UnderIEC62061TheMeasuresLevelsReadAsSILs)
{
    document.SetNormativeGraph(RisksAssessmentSpace::RiskGraph::IEC62061);
    CSelPlByMC chooser(GuardDoorSF, &document);
    ASSERT_EQ(chooser.List()->GetItemCount(), 2);
    EXPECT_EQ(chooser.List()->GetItemText(0, CSelPlByMC::ColumnPLr), QStringLiteral("SIL 4"));
}

TEST_F(MeasureChooser, SortingThenChoosingGivesTheMeasureOfTheChosenRow)
{
    measure(0).SetPlrOrSIL(2, 1);
    measure(1).SetPlrOrSIL(5, 1);
    CSelPlByMC chooser(GuardDoorSF, &document);
    CustomUICtrls::CListCtrlEx& list = *chooser.List();
    ASSERT_TRUE(list.SortOnColumn(CSelPlByMC::ColumnPLr, false));
    const int rowOfE = list.GetItemText(0, CSelPlByMC::ColumnPLr) == QStringLiteral("e") ? 0 : 1;
    ASSERT_EQ(list.GetItemText(rowOfE, CSelPlByMC::ColumnPLr), QStringLiteral("e"));
    list.SortOnColumn(CSelPlByMC::ColumnPLr, true);
    const int row = list.GetItemText(0, CSelPlByMC::ColumnPLr) == QStringLiteral("e") ? 0 : 1;
    EXPECT_NE(row, rowOfE) << "the sort turned the rows round";
    list.SelectItem(row, true);
    chooser.OnListClicked();
    EXPECT_TRUE(chooser.OkButton()->isEnabled());
    chooser.OnOK();
    EXPECT_EQ(chooser.result(), QDialog::Accepted);
    EXPECT_EQ(chooser.GetMeasure(), &measure(1));
    EXPECT_EQ(chooser.GetPL(), 5);
}

// The choice of a measure's PLr fits a 1366 x 768 screen with its buttons in view.
TEST_F(FuncPlrPage, TheMeasureChoiceFitsASmallScreen)
{
    CSelPlByMC chooser(GuardDoorSF, &document);
    chooser.show();
    EXPECT_EQ(smallScreenMisfit(chooser), "");
}

} // namespace FuncPlrDlgTest
