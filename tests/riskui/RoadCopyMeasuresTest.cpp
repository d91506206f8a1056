#include "NextModalDialog.h"
#include "RoadHost.h"
#include "app/CDocumentDialogs.h"
#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMultiLineCheckListBox.h"
#include "riskdata/RiskData.h"
#include "riskui/CAssessmentByHazardsFrm.h"
#include "riskui/hazards/CHazardsGrid.h"
#include "riskui/measures/CDlgSelAppliedMC.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTimer>

using RiskAssessmentUI::CAssessmentByHazardsFrm;
using RiskAssessmentUI::CDlgSelAppliedMC;
using RisksAssessmentSpace::RiskData;

namespace {

// The program's own applied-measure selection; the other dialogs stay scripted.
struct RoadCopyDialogs : RoadDialogs
{
    CDocumentDialogs program{[] { return nullptr; }};

    bool SelectAppliedMeasures(QWidget* parent, CMovrekDoc& project, RisksAssessmentSpace::CRiskZone* preset,
                               AppliedMeasureChoice& choice) override
    {
        return program.SelectAppliedMeasures(parent, project, preset, choice);
    }
};

// The road's access point assessed by hazards in one mode, "Normal", with the two hazards of
// the road; the first carries the measures "Guards" and "Safety functions of the control
// system", the second none.
class RoadCopyMeasures : public RoadHost
{
protected:
    void SetUp() override
    {
        RoadHost::SetUp();
        RoadProject::Fill(document, 0);
        RisksAssessmentSpace::ModeData& normal = AddNormalModeWithRoadHazards();
        source = normal.GetAt(0);
        destination = normal.GetAt(1);
        source->AllocateMCArray(2);
        source->GetMCAt(0)->AddOption(GuardsOption);
        source->GetMCAt(1)->AddOption(ControlOption);
        source->GetMCAt(1)->SetInfoStr(QStringLiteral("Two-hand control"));
        document.SetDialogs(&copyDialogs);
        document.SetModifiedFlag(false);
        byHazards = ShowAnalysisView(view);
        ASSERT_NE(byHazards, nullptr);
        byHazards->GetAccessPointSelector().setCurrentIndex(0);
        ASSERT_EQ(byHazards->GetGrid().GetNonFixedRowCount(), 2);
        // The second hazard's row is the one measures are copied to.
        byHazards->GetGrid().SelectRow(2, true);
    }
    void TearDown() override { document.SetDialogs(nullptr); }

    static constexpr int GuardsOption = 2;
    static constexpr int ControlOption = 4;

    RoadCopyDialogs copyDialogs;
    RiskAssessmentUI::CAnalisysView view;
    CAssessmentByHazardsFrm* byHazards = nullptr;
    RiskData* source = nullptr;
    RiskData* destination = nullptr;
};

TEST_F(RoadCopyMeasures, TheMeasuresTickedInTheSelectionAreCopiedToTheSelectedHazard)
{
    QStringList offered;
    const NextModalDialog<CDlgSelAppliedMC> answer([&](CDlgSelAppliedMC& shown) {
        EXPECT_EQ(shown.GetSelectedAccessPoint(), &RoadAccessPoint());
        CustomUICtrls::CListCtrlEx& hazards = *shown.HazardList();
        ASSERT_EQ(hazards.GetItemCount(), 1) << "only the hazard that has measures";
        hazards.selectionModel()->setCurrentIndex(hazards.model()->index(0, 0),
                                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        for (int row = 0; row < shown.MeasureList()->count(); ++row)
            offered << shown.MeasureList()->item(row)->text();
        shown.MeasureList()->SetCheck(1, true);
        shown.OkButton()->click();
    });
    EXPECT_TRUE(byHazards->OnCommand(CAssessmentByHazardsFrm::cmdCopyMeasures));
    EXPECT_EQ(offered, QStringList({"1-Guards", "2-Safety functions of the control system"}));
    ASSERT_EQ(destination->GetMCCount(), 1);
    const RisksAssessmentSpace::MCData& copied = *destination->GetMCAt(0);
    EXPECT_EQ(copied.GetOptionAt(0), ControlOption);
    EXPECT_EQ(copied.GetInfoStr(), QStringLiteral("Two-hand control"));
    EXPECT_NE(&copied, source->GetMCAt(1)) << "a copy, not the source's measure";
    EXPECT_EQ(source->GetMCCount(), 2);
    EXPECT_TRUE(document.IsModified());
}

TEST_F(RoadCopyMeasures, CancellingTheSelectionCopiesNothing)
{
    const NextModalDialog<CDlgSelAppliedMC> answer([](CDlgSelAppliedMC& shown) {
        CustomUICtrls::CListCtrlEx& hazards = *shown.HazardList();
        hazards.selectionModel()->setCurrentIndex(hazards.model()->index(0, 0),
                                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        shown.MeasureList()->SetCheck(0, true);
        shown.reject();
    });
    byHazards->OnCommand(CAssessmentByHazardsFrm::cmdCopyMeasures);
    EXPECT_EQ(destination->GetMCCount(), 0);
    EXPECT_FALSE(document.IsModified());
}

// Opened on hazards the language database lacks, the selection names them in one box.
TEST_F(RoadCopyMeasures, TheSelectionNamesTheHazardsTheDatabaseLacksInOneBox)
{
    const auto& hazards = RoadAccessPoint().GetGenericRiskData();
    hazards[0]->SetCode(9901);
    hazards[1]->SetCode(9902);
    host.boxes.clear();
    const NextModalDialog<CDlgSelAppliedMC> answer([](CDlgSelAppliedMC& shown) {
        // Closed once the boxes due have come, as the user closes it after reading them.
        QTimer::singleShot(0, &shown, &QDialog::reject);
    });
    byHazards->OnCommand(CAssessmentByHazardsFrm::cmdCopyMeasures);
    QStringList unknown;
    for (const QString& prompt : host.prompts())
        if (prompt.startsWith(QLatin1String("Hazard not found")))
            unknown << prompt;
    EXPECT_EQ(unknown, QStringList{QStringLiteral("Hazard not found on database 9901, 9902.")});
}

} // namespace
