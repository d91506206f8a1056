#include "../document/DocumentTestHost.h"
#include "MeasureWizardFixture.h"
#include "NextModalDialog.h"
#include "app/CDocumentDialogs.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/RiskGenData.h"
#include "riskui/measures/CMCDialog.h"

#include <QListWidget>
#include <QPushButton>

using RiskAssessmentUI::CMCDialog;

namespace {

// Chooses each option in the wizard's list and presses Next, as the engineer does.
void pressThrough(CMCDialog& wizard, const std::vector<int>& options)
{
    auto* list = wizard.findChild<QListWidget*>(QString::number(CMCDialog::IDC_OPTIONS));
    auto* next = wizard.findChild<QPushButton*>(QString::number(CMCDialog::IDC_NEXT));
    for (int option : options) {
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->data(Qt::UserRole).toInt() == option)
                list->setCurrentRow(row);
        ASSERT_EQ(list->currentItem()->data(Qt::UserRole).toInt(), option);
        next->click();
    }
}

} // namespace

// The hazard table's editor runs the wizard on the hazard's measure of the document shown.
class EditHazardMeasureTest : public MeasureWizardFixture
{
protected:
    void SetUp() override
    {
        MeasureWizardFixture::SetUp();
        document.SetFrame(&frame);
        document.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
        logOnEditor();
        measure().ReplaceOptions({501, 506, 612});
        measure().SetResultStr(QStringLiteral("before"));
        measure().SetPlrOrSIL(2, 0);
        document.SetModifiedFlag(false);
        frame.steps.clear();
    }
    void TearDown() override { document.SetFrame(nullptr); }

    DocumentTestHost::FixedClock clock;
    DocumentTestHost::RecordingFrame frame;
    CMovrekDoc document{&clock};
    CDocumentDialogs dialogs{[] { return nullptr; }};
    RisksAssessmentSpace::CRiskZone point;
    RisksAssessmentSpace::RiskGenData entry{10, 1};
};

TEST_F(EditHazardMeasureTest, AnAcceptedCalculatorChangesTheMeasureAndGivesItASafetyFunction)
{
    WizardFakeCalculators calculators(script);
    script.answer = MsgBox::IDOK;
    script.result.nPLr = 4;
    script.result.strResult = QStringLiteral("after");
    script.result.bSFAccepted = 1;
    script.result.bCreateNewSF = 1;
    NextModalDialog<CMCDialog> engineer([](CMCDialog& wizard) { pressThrough(wizard, {501, 506, 610}); });
    EXPECT_TRUE(dialogs.EditHazardMeasure(nullptr, point, hazard, 0, entry));
    // The measure had a path: the calculator edits it.
    EXPECT_TRUE(script.log.contains(QStringLiteral("SetEditingMeasure 1")));
    EXPECT_EQ(measure().GetResultStr(), QStringLiteral("after"));
    EXPECT_EQ(measure().GetPLr(), 4);
    EXPECT_EQ(measure().GetOptionAt(2), 610);
    EXPECT_NE(measure().GetSFId(), 0u);
    EXPECT_NE(point.GetSFByCode(measure().GetSFId()), nullptr);
    EXPECT_TRUE(frame.steps.contains(QStringLiteral("PopulateMCTree")));
}

TEST_F(EditHazardMeasureTest, ACancelledRunChangesNothing)
{
    WizardFakeCalculators calculators(script);
    script.answer = MsgBox::IDCANCEL;
    NextModalDialog<CMCDialog> engineer([](CMCDialog& wizard) {
        pressThrough(wizard, {501, 506, 610});
        wizard.findChild<QPushButton*>(QString::number(CMCDialog::IDC_CANCEL))->click();
    });
    EXPECT_FALSE(dialogs.EditHazardMeasure(nullptr, point, hazard, 0, entry));
    EXPECT_TRUE(script.log.contains(QStringLiteral("DoModal")));
    EXPECT_EQ(measure().GetResultStr(), QStringLiteral("before"));
    EXPECT_EQ(measure().GetPLr(), 2);
    EXPECT_EQ(measure().GetOptionAt(2), 612);
    EXPECT_EQ(measure().GetSFId(), 0u);
    EXPECT_FALSE(frame.steps.contains(QStringLiteral("PopulateMCTree")));
    EXPECT_FALSE(document.IsModified());
}

TEST_F(EditHazardMeasureTest, AMeasureThatIsNotThereOpensNoWizard)
{
    EXPECT_FALSE(dialogs.EditHazardMeasure(nullptr, point, hazard, 5, entry));
}
