#include "../document/DocumentTestHost.h"
#include "../riskdata/ZoneTestSupport.h"
#include "AppServicesFixture.h"
#include "NextModalDialog.h"
#include "app/CDocumentDialogs.h"
#include "document/CMovrekDoc.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskGenData.h"
#include "controls/CEditClearButton.h"
#include "riskdata/RiskData.h"
#include "riskdata/SustanciaData.h"
#include "riskui/hazards/CRiskSelectDlg.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using RiskAssessmentUI::CRiskSelectDlg;
using RisksAssessmentSpace::RiskData;
using PreCalculation = CRiskSelectDlg::PreCalculation;

namespace {

// The calculators scripted, installed or not.
struct SelectionDialogs : DocumentTestHost::ScriptedDialogs
{
    bool installed = true;
    bool IsHazardCalculatorInstalled(PreCalculationKind) const override { return installed; }
};

// A catalogue with a hazard of each kind the pre-calculation tells apart.
class HazardSelection : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        CRiskSelectDlg::ResetBrowseState();
        exec(QStringLiteral("DELETE FROM [TIPO_RIESGOS_EN]; DELETE FROM [LISTADO_RIESGOS_EN];"));
        insert("TIPO_RIESGOS", {{3, 1, "Thermal"}, {4, 1, "Noise"}, {5, 1, "Vibration"}, {6, 1, "Radiation"},
                                {7, 1, "Substances"}, {25, 1, "Robots"}, {2, 1, "Mechanical"}});
        insert("LISTADO_RIESGOS", {{1, 2, "Crushing"}, {2, 2, "Shearing"}, {15, 3, "Burn by hot surface"},
                                   {16, 3, "Cold surface"}, {30, 4, "Hearing loss"}, {40, 5, "Whole-body vibration"},
                                   {21, 6, "Ionising radiation"}, {23, 6, "Low frequency fields"},
                                   {26, 7, "Harmful fumes"}, {27, 7, "Dust"}, {118, 25, "Transient contact"},
                                   {119, 25, "Quasi-static contact"}, {120, 25, "Robot drop"}});
        host->LoadReferenceCaches();
        exec(QStringLiteral("CREATE TABLE [REPORT_MSG_EN] (CtrlID TEXT, Descripcion TEXT);"));
        insert("REPORT_MSG", {{"RISKDESC_LABEL", "Description"}});
        insert("MOVREK_UI", {{"IDC_DLGCAPTIONRISKSEL", "Hazard selection"}});
    }

    template <class Control>
    Control* control(int id) const
    {
        return dialog->findChild<Control*>(QString::number(id));
    }
    QComboBox* types() const { return control<QComboBox>(CRiskSelectDlg::IDC_TYPES); }
    QListWidget* hazards() const { return control<QListWidget>(CRiskSelectDlg::IDC_HAZARDS); }
    QLineEdit* search() const { return control<QLineEdit>(CRiskSelectDlg::IDC_SEARCH); }
    QStringList hazardTexts() const
    {
        QStringList texts;
        for (int row = 0; row < hazards()->count(); ++row)
            texts << hazards()->item(row)->text();
        return texts;
    }

    void open(bool next = false)
    {
        dialog = std::make_unique<CRiskSelectDlg>(nullptr, next, &dialogs);
        dialog->SetTargetHazard(&target);
        dialog->show();
    }
    void chooseType(int code) { types()->setCurrentIndex(types()->findData(code)); }
    void selectHazard(int code)
    {
        for (int row = 0; row < hazards()->count(); ++row)
            if (hazards()->item(row)->data(Qt::UserRole).toInt() == code) {
                QTest::mouseClick(hazards()->viewport(), Qt::LeftButton, {},
                                  hazards()->visualItemRect(hazards()->item(row)).center());
                return;
            }
        FAIL() << "hazard " << code << " not listed";
    }
    void clickOk() { QTest::mouseClick(control<QPushButton>(CRiskSelectDlg::IDC_OK), Qt::LeftButton); }
    // Browses to the hazard by its type and confirms it.
    void pick(int type, int code)
    {
        chooseType(type);
        selectHazard(code);
        clickOk();
    }

    SelectionDialogs dialogs;
    RiskData target;
    std::unique_ptr<CRiskSelectDlg> dialog;
};

TEST_F(HazardSelection, TypesAndTheirHazardsAreListedInCodeOrder)
{
    open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Hazard selection"));
    EXPECT_EQ(control<QRadioButton>(CRiskSelectDlg::IDC_BYDESCRIPTION)->text(), QStringLiteral("Description"));
    EXPECT_TRUE(host->boxes.empty());
    ASSERT_EQ(types()->count(), 7);
    EXPECT_EQ(types()->itemText(0), QStringLiteral("02 - Mechanical"));
    EXPECT_EQ(types()->itemText(6), QStringLiteral("25 - Robots"));
    EXPECT_EQ(types()->currentIndex(), 0);
    EXPECT_TRUE(types()->isEnabled());
    EXPECT_FALSE(search()->isEnabled());
    EXPECT_EQ(hazardTexts(), (QStringList{QStringLiteral("01 - Crushing"), QStringLiteral("02 - Shearing")}));
    chooseType(25);
    EXPECT_EQ(hazardTexts(), (QStringList{QStringLiteral("118 - Transient contact"),
                                          QStringLiteral("119 - Quasi-static contact"), QStringLiteral("120 - Robot drop")}));
    EXPECT_EQ(control<QPushButton>(CRiskSelectDlg::IDC_OK)->text(), QStringLiteral("Ok"));
}

TEST_F(HazardSelection, SearchingByDescriptionListsTheMatchingHazardsOfAllTypes)
{
    open(true);
    EXPECT_EQ(control<QPushButton>(CRiskSelectDlg::IDC_OK)->text(), QStringLiteral("Next"));
    QTest::mouseClick(control<QRadioButton>(CRiskSelectDlg::IDC_BYDESCRIPTION), Qt::LeftButton);
    EXPECT_FALSE(types()->isEnabled());
    EXPECT_TRUE(search()->isEnabled());
    QTest::keyClicks(search(), QStringLiteral("CONTACT"));
    EXPECT_EQ(hazardTexts(), (QStringList{QStringLiteral("118 - Transient contact"),
                                          QStringLiteral("119 - Quasi-static contact")}));
}

TEST_F(HazardSelection, TheNextDialogOpensAsTheLastWasLeft)
{
    open();
    chooseType(5);
    dialog.reset();
    open();
    EXPECT_EQ(types()->currentData().toInt(), 5);
    QTest::mouseClick(control<QRadioButton>(CRiskSelectDlg::IDC_BYDESCRIPTION), Qt::LeftButton);
    QTest::keyClicks(search(), QStringLiteral("surface"));
    dialog.reset();
    open();
    EXPECT_TRUE(control<QRadioButton>(CRiskSelectDlg::IDC_BYDESCRIPTION)->isChecked());
    EXPECT_EQ(search()->text(), QStringLiteral("surface"));
    EXPECT_EQ(hazardTexts(), (QStringList{QStringLiteral("15 - Burn by hot surface"), QStringLiteral("16 - Cold surface")}));
}

TEST_F(HazardSelection, OkWithoutAHazardAsksForOne)
{
    open();
    clickOk();
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].prompt, QStringLiteral("You must select a hazard"));
    EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->GetSelectedRisks().empty());
}

TEST_F(HazardSelection, ADoubleClickTakesTheHazard)
{
    open();
    chooseType(2);
    const QRect row = hazards()->visualItemRect(hazards()->item(1));
    QTest::mouseClick(hazards()->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(hazards()->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->GetSelectedRisks(), std::vector<int>{2});
}

// ---------------------------------------------------------------- pre-calculation

struct DispatchCase
{
    int type;
    int code;
    PreCalculation calculation;
};

TEST(HazardPreCalculation, TheHazardsTypeAndCodeNameItsCalculator)
{
    const DispatchCase cases[] = {
        {3, 15, PreCalculation::Thermal},      {3, 16, PreCalculation::None},
        {4, 30, PreCalculation::Acoustic},     {4, 31, PreCalculation::Acoustic},
        {5, 40, PreCalculation::Vibration},    {6, 21, PreCalculation::Radiation},
        {6, 22, PreCalculation::Radiation},    {6, 23, PreCalculation::None},
        {7, 26, PreCalculation::Chemical},     {7, 27, PreCalculation::None},
        {25, 118, PreCalculation::Collaborative}, {25, 120, PreCalculation::Collaborative},
        {2, 15, PreCalculation::None},         {-1, 26, PreCalculation::None},
    };
    for (const DispatchCase& c : cases)
        EXPECT_EQ(CRiskSelectDlg::PreCalculationFor(c.type, c.code), c.calculation) << c.type << "/" << c.code;
}

struct CalculatorCase
{
    const char* name;
    int type;
    int code;
    std::optional<HazardCalculator> calculator; // none for the chemical and contact calculators
    int contactType;                            // what the contact calculator is started with
};

class HazardCalculatorCases : public HazardSelection, public ::testing::WithParamInterface<CalculatorCase>
{
protected:
    // The calculator the case names answers OK.
    void answerOk()
    {
        const CalculatorCase& c = GetParam();
        if (c.calculator) {
            HazardCalculation answer;
            answer.values.SetDialogId(4242);
            answer.result = QStringLiteral("85 dB(A)");
            answer.applies = 0;
            dialogs.calculation = answer;
        } else if (c.type == 7) {
            ChemicalCalculation answer;
            answer.substances.push_back(std::make_unique<RisksAssessmentSpace::SustanciaData>());
            answer.substances.back()->SetId(77);
            answer.applies = 0;
            dialogs.chemical = std::move(answer);
        } else {
            CollaborativeCalculation answer;
            answer.params.SetForce(140.0);
            answer.result = QStringLiteral("140 N");
            answer.applies = 0;
            dialogs.contact = answer;
        }
    }
    int calculatorsRun() const { return int(dialogs.calculatorsRun.size()) + dialogs.shown; }
    void expectTargetUntouched()
    {
        RiskData fresh;
        EXPECT_EQ(target.GetPreResultStr(), QString());
        EXPECT_EQ(target.IsApplied(), 1);
        EXPECT_EQ(target.GetCalculatorValues().GetDialogId(), fresh.GetCalculatorValues().GetDialogId());
        EXPECT_TRUE(target.GetSubstances().empty());
        EXPECT_EQ(target.GetCollabParams().GetForce(), fresh.GetCollabParams().GetForce());
    }
};

TEST_P(HazardCalculatorCases, AnInstalledCalculatorsResultGoesIntoTheNewHazard)
{
    const CalculatorCase& c = GetParam();
    answerOk();
    open();
    pick(c.type, c.code);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->GetSelectedRisks(), std::vector<int>{c.code});
    EXPECT_EQ(calculatorsRun(), 1);
    EXPECT_EQ(target.IsApplied(), 0);
    if (c.calculator) {
        EXPECT_EQ(dialogs.calculatorsRun, std::vector<HazardCalculator>{*c.calculator});
        EXPECT_EQ(target.GetPreResultStr(), QStringLiteral("85 dB(A)"));
        EXPECT_EQ(target.GetCalculatorValues().GetDialogId(), 4242u);
    } else if (c.type == 7) {
        ASSERT_EQ(target.GetSubstances().size(), 1u);
        EXPECT_EQ(target.GetSubstances()[0]->GetId(), 77);
        // The exposure limits depend on where the machine is used: the engineer is told first.
        ASSERT_EQ(host->boxes.size(), 1u);
        EXPECT_TRUE(host->boxes[0].prompt.startsWith(QStringLiteral("WARNING: The exposure limits")));
        EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION));
    } else {
        EXPECT_EQ(dialogs.contactTypeIn, c.contactType);
        EXPECT_FALSE(dialogs.typeMayChangeIn) << "the code chosen fixes the contact type";
        EXPECT_EQ(target.GetPreResultStr(), QStringLiteral("140 N"));
        EXPECT_EQ(target.GetCollabParams().GetForce(), 140.0);
    }
}

TEST_P(HazardCalculatorCases, ACancelledCalculationKeepsTheDialogOpenAndTheHazardAsItWas)
{
    const CalculatorCase& c = GetParam();
    open();
    pick(c.type, c.code);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(calculatorsRun(), 1);
    expectTargetUntouched();
    // Another hazard without a calculation is still taken.
    pick(2, 1);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->GetSelectedRisks(), std::vector<int>{1});
}

TEST_P(HazardCalculatorCases, WithoutCalculatorsTheHazardIsTakenWithATraceLine)
{
    const CalculatorCase& c = GetParam();
    dialogs.installed = false;
    answerOk();
    open();
    traces.clear();
    pick(c.type, c.code);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->GetSelectedRisks(), std::vector<int>{c.code});
    EXPECT_EQ(calculatorsRun(), 0);
    EXPECT_TRUE(host->boxes.empty());
    expectTargetUntouched();
    EXPECT_EQ(traces, QStringList{QStringLiteral("\nNo norm calculator is installed: hazard %1 taken without its "
                                                 "pre-calculation")
                                      .arg(c.code)});
}

INSTANTIATE_TEST_SUITE_P(Calculators, HazardCalculatorCases,
                         ::testing::Values(CalculatorCase{"Thermal", 3, 15, HazardCalculator::Thermal, 0},
                                           CalculatorCase{"Acoustic", 4, 30, HazardCalculator::Acoustic, 0},
                                           CalculatorCase{"Vibration", 5, 40, HazardCalculator::Vibration, 0},
                                           CalculatorCase{"Radiation21", 6, 21, HazardCalculator::Radiation, 0},
                                           CalculatorCase{"Chemical", 7, 26, std::nullopt, 0},
                                           CalculatorCase{"QuasiStatic", 25, 118, std::nullopt, 0},
                                           CalculatorCase{"Transient", 25, 119, std::nullopt, 1},
                                           CalculatorCase{"OtherContact", 25, 120, std::nullopt, 0}),
                         [](const ::testing::TestParamInfo<CalculatorCase>& info) { return std::string(info.param.name); });

TEST_F(HazardSelection, HazardsWithoutACalculationAreTakenAtOnce)
{
    for (const auto& [type, code] : std::vector<std::pair<int, int>>{{3, 16}, {6, 23}, {7, 27}, {2, 2}}) {
        open();
        pick(type, code);
        EXPECT_EQ(dialog->result(), QDialog::Accepted) << code;
        EXPECT_EQ(dialog->GetSelectedRisks(), std::vector<int>{code});
    }
    EXPECT_TRUE(dialogs.calculatorsRun.empty());
    EXPECT_EQ(dialogs.shown, 0);
    EXPECT_TRUE(host->boxes.empty());
}

} // namespace

// ---------------------------------------------------------------- through the document

namespace {

// The program's factory with the noise calculator installed and answering OK with its verdict.
struct NoiseCalculatorFactory : CDocumentDialogs
{
    explicit NoiseCalculatorFactory(int applies) : CDocumentDialogs([] { return nullptr; }), applies(applies) {}
    std::vector<HazardCalculator> run;
    int applies;
    bool IsHazardCalculatorInstalled(PreCalculationKind) const override { return true; }
    bool RunHazardCalculator(HazardCalculator kind, HazardCalculation& calculation) override
    {
        run.push_back(kind);
        calculation.result = QStringLiteral("92 dB(A)");
        calculation.applies = applies;
        return true;
    }
};

// While it lives, picks the hazard of the type in the next selection dialog once it is shown.
NextModalDialog<CRiskSelectDlg> pickInNextSelection(int type, int code)
{
    return NextModalDialog<CRiskSelectDlg>([type, code](CRiskSelectDlg& dialog) {
        auto* types = dialog.findChild<QComboBox*>(QString::number(CRiskSelectDlg::IDC_TYPES));
        types->setCurrentIndex(types->findData(type));
        auto* hazards = dialog.findChild<QListWidget*>(QString::number(CRiskSelectDlg::IDC_HAZARDS));
        for (int row = 0; row < hazards->count(); ++row)
            if (hazards->item(row)->data(Qt::UserRole).toInt() == code)
                hazards->setCurrentRow(row);
        dialog.findChild<QPushButton*>(QString::number(CRiskSelectDlg::IDC_OK))->click();
    });
}

} // namespace

TEST_F(HazardSelection, AHazardAddedByTheDocumentKeepsItsPreCalculation)
{
    logOnEditor();
    // The new hazard applies in the mode it was added to only when its calculator says so.
    for (const int applies : {1, 0}) {
        SCOPED_TRACE(applies);
        NoiseCalculatorFactory factory(applies);
        CMovrekDoc document;
        document.SetDialogs(&factory);
        auto zone = ZoneTest::makeZone();
        RisksAssessmentSpace::CRiskZone* point = zone.get();
        document.AddAccessPoint(std::move(zone));
        RisksAssessmentSpace::ModeData* mode = ZoneTest::modeNamed(*point, QStringLiteral("Normal"));

        const auto user = pickInNextSelection(4, 30);
        const int index = document.AddNewHazardToAccessPoint(point, mode);
        ASSERT_GE(index, 0);
        EXPECT_EQ(factory.run, std::vector<HazardCalculator>{HazardCalculator::Acoustic});
        EXPECT_EQ(point->GetGenericRiskData()[size_t(index)]->GetCode(), 30);
        EXPECT_EQ(mode->GetAt(index)->GetPreResultStr(), QStringLiteral("92 dB(A)"));
        EXPECT_EQ(mode->GetAt(index)->IsApplied(), applies);
        EXPECT_EQ(ZoneTest::modeNamed(*point, QStringLiteral("Setting"))->GetAt(index)->IsApplied(), 0);
        EXPECT_TRUE(document.IsModified());
    }
}
