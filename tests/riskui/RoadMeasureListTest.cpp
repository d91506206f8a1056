// The hazard table's measures cell through the program's own measure list and wizard.
#include "MeasureWizardFixture.h"
#include "NextModalDialog.h"
#include "RoadHost.h"
#include "app/CDocumentDialogs.h"
#include "controls/CComboBoxImg.h"
#include "controls/CListCtrlEx.h"
#include "controls/grid/base_cell_table.h"
#include "riskdata/RiskData.h"
#include "riskui/CAssessmentByHazardsFrm.h"
#include "riskui/hazards/CHazardsGrid.h"
#include "riskui/measures/CMCDialog.h"
#include "riskui/measures/CMCSelectDlg.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

using RiskAssessmentUI::CAssessmentByHazardsFrm;
using RiskAssessmentUI::CHazardsGrid;
using RiskAssessmentUI::CMCDialog;
using RiskAssessmentUI::CMCSelectDlg;
using RisksAssessmentSpace::RiskData;
using RisksAssessmentSpace::userDefHRN;

namespace {

// The program's own measure list and wizard; the other editors stay scripted.
struct RoadMeasureDialogs : RoadDialogs
{
    CDocumentDialogs program{[] { return nullptr; }};

    bool SelectHazardMeasure(QWidget* parent, bool byTasks, RiskData& hazard, RisksAssessmentSpace::RiskGenData& entry,
                             RisksAssessmentSpace::CRiskZone& point, int number, HazardMeasureChoice& choice) override
    {
        return program.SelectHazardMeasure(parent, byTasks, hazard, entry, point, number, choice);
    }
    bool EditHazardMeasure(QWidget* parent, RisksAssessmentSpace::CRiskZone& point, RiskData& hazard, int measure,
                           RisksAssessmentSpace::RiskGenData& entry) override
    {
        return program.EditHazardMeasure(parent, point, hazard, measure, entry);
    }
};

// The road's access point assessed by hazards in one mode, "Normal", with the two hazards of
// the road, shown at the final stage of the table; the standard PL model.
class RoadMeasureList : public RoadHost
{
protected:
    void SetUp() override
    {
        RoadHost::SetUp();
        RoadProject::Fill(document, 0);
        document.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
        hazard = AddNormalModeWithRoadHazards().GetAt(0);
        // Only applied hazards above the negligible band have measures: scored at the top.
        hazard->SetApplied(1);
        ASSERT_TRUE(hazard->SetAllFactors(userDefHRN::HRNInitial, EndValues(true), &document.GetHRNFactorsObj()));
        document.SetDialogs(&measureDialogs);
        document.SetModifiedFlag(false);
        byHazards = ShowAnalysisView(view);
        ASSERT_NE(byHazards, nullptr);
        byHazards->GetAccessPointSelector().setCurrentIndex(0);
        CHazardsGrid& grid = byHazards->GetGrid();
        QTest::keyClick(&grid, Qt::Key_F2);
        ASSERT_EQ(grid.GetGridMode(), CHazardsGrid::HRNf_Hazards);
        ASSERT_EQ(grid.GetHazardByRow(1), hazard);
    }
    void TearDown() override { document.SetDialogs(nullptr); }

    // A first click on the cell opens the list as it ends.
    void clickMeasuresCell()
    {
        CHazardsGrid& grid = byHazards->GetGrid();
        const int measures = grid.GetColumnIndexById(grid.GetCorrectiveMeasuresCol());
        ASSERT_GT(measures, 0);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.GetCellRect(1, measures).center());
    }
    QString measuresCellText()
    {
        CHazardsGrid& grid = byHazards->GetGrid();
        return grid.GetCell(1, unsigned(grid.GetColumnIndexById(grid.GetCorrectiveMeasuresCol())))->GetText();
    }

    // Guards > Interlocking movable guard, an information page of the shipped measure tree,
    // and the first option of another branch.
    static constexpr int DesignOption = 1;
    static constexpr int GuardsOption = 2;
    static constexpr int InterlockedGuardOption = 38;

    RoadMeasureDialogs measureDialogs;
    RiskAssessmentUI::CAnalisysView view;
    CAssessmentByHazardsFrm* byHazards = nullptr;
    RiskData* hazard = nullptr;
};

// Add in the list runs the wizard on a new measure, whose safety function the document makes.
TEST_F(RoadMeasureList, AddRunsTheWizardAndTheDocumentMakesTheSafetyFunction)
{
    WizardFakeCalculator::Script script;
    script.answer = MsgBox::IDOK;
    script.result.nPLr = 4;
    script.result.strResult = QStringLiteral("Interlocked");
    script.result.bSFAccepted = 1;
    script.result.bCreateNewSF = 1;
    const WizardFakeCalculators calculators(script);
    int listed = -1;
    {
        ModalDialogScript flow;
        flow.then<CMCSelectDlg>([&](CMCSelectDlg& list) {
                listed = list.MeasureList()->GetItemCount();
                QTest::mouseClick(list.findChild<QPushButton*>(QString::number(CMCSelectDlg::IDC_ADD)), Qt::LeftButton);
            })
            .then<CMCDialog>([](CMCDialog& wizard) {
                auto* options = wizard.findChild<QListWidget*>(QString::number(CMCDialog::IDC_OPTIONS));
                auto* next = wizard.findChild<QPushButton*>(QString::number(CMCDialog::IDC_NEXT));
                for (const int option : {GuardsOption, InterlockedGuardOption}) {
                    for (int row = 0; row < options->count(); ++row)
                        if (options->item(row)->data(Qt::UserRole).toInt() == option)
                            options->setCurrentRow(row);
                    ASSERT_EQ(options->currentItem()->data(Qt::UserRole).toInt(), option);
                    next->click();
                }
            });
        clickMeasuresCell();
    }
    EXPECT_EQ(listed, 0);
    ASSERT_EQ(hazard->GetMCCount(), 1);
    const RisksAssessmentSpace::MCData& added = *hazard->GetMCAt(0);
    EXPECT_EQ(added.GetOptionAt(1), InterlockedGuardOption);
    EXPECT_EQ(added.GetPLr(), 4);
    ASSERT_NE(added.GetSFId(), 0u);
    EXPECT_NE(RoadAccessPoint().GetSFByCode(added.GetSFId()), nullptr);
    EXPECT_TRUE(measuresCellText().contains(QStringLiteral("Guards")));
    EXPECT_TRUE(document.IsModified());
}

// A measure deleted in the list leaves the table's row at once, and Cancel after Add leaves
// no empty measure behind.
TEST_F(RoadMeasureList, ChangesInTheListReachTheTable)
{
    hazard->AllocateMCArray(2);
    hazard->GetMCAt(0)->AddOption(DesignOption);
    hazard->GetMCAt(1)->ReplaceOptions({GuardsOption, InterlockedGuardOption});
    byHazards->GetGrid().FillMCs(1, hazard);
    ASSERT_TRUE(measuresCellText().contains(QStringLiteral("Inherently safe design")));
    host.boxAnswers = {MsgBox::IDYES, MsgBox::IDNO};
    {
        ModalDialogScript flow;
        flow.then<CMCSelectDlg>([this](CMCSelectDlg& list) {
            list.MeasureList()->clearSelection();
            list.MeasureList()->SelectItem(0, true);
            QTest::mouseClick(list.findChild<QPushButton*>(QString::number(CMCSelectDlg::IDC_DELETE)), Qt::LeftButton);
            EXPECT_FALSE(measuresCellText().contains(QStringLiteral("Inherently safe design")))
                << "the view refreshed the row while the list is open";
            list.reject();
        });
        clickMeasuresCell();
    }
    ASSERT_EQ(hazard->GetMCCount(), 1);
    EXPECT_EQ(hazard->GetMCAt(0)->GetOptionAt(1), InterlockedGuardOption);
    EXPECT_TRUE(document.IsModified());

    {
        ModalDialogScript flow;
        flow.then<CMCSelectDlg>([](CMCSelectDlg& list) {
                QTest::mouseClick(list.findChild<QPushButton*>(QString::number(CMCSelectDlg::IDC_ADD)), Qt::LeftButton);
            })
            .then<CMCDialog>([](CMCDialog& wizard) { wizard.reject(); });
        byHazards->GetGrid().EditCorrectiveMeasures(1, hazard);
    }
    EXPECT_EQ(hazard->GetMCCount(), 1);
}

} // namespace
