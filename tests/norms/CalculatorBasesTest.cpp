#include "AppServicesFixture.h"

#include "controls/CMFCButtonEx.h"
#include "controls/CMultiLineCheckListBox.h"
#include "controls/CNumEditCtrl.h"
#include "controls/CSpellCheckEdit.h"
#include "norms/dialogs/CPreCalculos.h"
#include "norms/dialogs/CTableOpDlg.h"
#include "norms/dialogs/CalculatorDialogSupport.h"
#include "riskdata/MCData.h"
#include "riskdata/RiskData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using NormativeDialogs::CTableOpDlg;
using NormativeDialogs::CalculatorDialogSupport::WithId;
using RisksAssessmentSpace::collectionOfValueItemForDialog;
using Values = collectionOfValueItemForDialog;

namespace {

constexpr int Template = 175;
constexpr int HeightId = 1071;
constexpr int MaterialId = 1072;
constexpr int MeasuresId = 1080;
constexpr int GuardId = 1090;

// The inputs a calculator remembers: a height edit (200 at first), a combo box of three
// materials (the second at first), a check list of six measures and a check box.
struct Inputs
{
    explicit Inputs(QWidget* dialog)
        : height(WithId(new CustomUICtrls::CNumEditCtrl(dialog), HeightId))
        , material(WithId(new QComboBox(dialog), MaterialId))
        , measures(WithId(new CustomUICtrls::CMultiLineCheckListBox(dialog), MeasuresId))
        , guard(WithId(new QCheckBox(dialog), GuardId))
    {
        height->SetRange(0, 5000);
        for (int data = 1; data <= 3; ++data)
            material->addItem(QStringLiteral("Material %1").arg(data), data);
        material->setCurrentIndex(1);
        for (int data = 1; data <= 6; ++data)
            measures->AddCheckItem(QStringLiteral("Measure %1").arg(data))->setData(Qt::UserRole, data);
    }
    // The remember protocol of every calculator: register or restore, in the dialog's order.
    bool restore(Values& values, bool bound)
    {
        if (!bound)
            return false;
        float h = 0;
        values.SyncFloatValue(HeightId, &h, 200.0f, false);
        height->SetValue(h);
        int data = 0;
        values.SyncLongValue(MaterialId, &data, material->currentData().toInt(), true);
        values.SyncCheckListBox(MeasuresId);
        int ticked = 0;
        values.SyncShortValue(GuardId, &ticked, 0, false);
        guard->setChecked(ticked != 0);
        return values.GetItemCount() > 0;
    }
    bool save(Values& values) const
    {
        if (values.GetItemCount() == 0)
            return false;
        values.UpdateValue(HeightId, QVariant::fromValue(height->GetValue()));
        values.UpdateValue(MaterialId, QVariant(material->currentData().toInt()));
        QList<quint32> ticked;
        measures->GetCheckedItemValues(ticked);
        values.UpdateListValue(MeasuresId, ticked);
        values.UpdateShortValue(GuardId, guard->isChecked() ? 1 : 0);
        return true;
    }

    CustomUICtrls::CNumEditCtrl* height;
    QComboBox* material;
    CustomUICtrls::CMultiLineCheckListBox* measures;
    QCheckBox* guard;
};

class TestCalculator : public CTableOpDlg
{
public:
    explicit TestCalculator(const Values* values, const Values* values2 = nullptr, bool withAssignButton = true)
        : CTableOpDlg(Template, nullptr, values, values2), inputs(this)
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(MakeDescription());
        layout->addWidget(MakePreResult());
        layout->addWidget(MakeResultText());
        layout->addWidget(MakeInfoEdit());
        for (QWidget* input : {static_cast<QWidget*>(inputs.height), static_cast<QWidget*>(inputs.material),
                               static_cast<QWidget*>(inputs.measures), static_cast<QWidget*>(inputs.guard)})
            layout->addWidget(input);
        QWidget* buttons = MakeOkCancelRow();
        if (withAssignButton)
            buttons->layout()->addWidget(MakeAssignSFButton());
        layout->addWidget(buttons);
    }
    void SetOperation(const QString& operation) override { table = operation; }
    bool OnInitDialog() override
    {
        CTableOpDlg::OnInitDialog();
        RestoreUserInputValues();
        return true;
    }
    bool RestoreUserInputValues() override { return inputs.restore(SavedValues(), BindSavedValues()); }
    bool SaveUserInputValues() override { return !saveFails && inputs.save(SavedValues()); }

    Inputs inputs;
    QString table;

    bool saveFails = false;
};

class CalculatorBasesTest : public AppServicesFixture
{
protected:
    QString infoText(QWidget& dialog) const
    {
        return dialog.findChild<QPlainTextEdit*>(QString::number(CTableOpDlg::IdInfo))->toPlainText();
    }
};

} // namespace

TEST_F(CalculatorBasesTest, AFirstOpeningShowsTheDefaultsAndALaterOneWhatWasAccepted)
{
    TestCalculator first(nullptr);
    first.OnInitDialog();
    EXPECT_EQ(first.inputs.height->GetValue(), 200.0f);
    EXPECT_EQ(first.inputs.material->currentData().toInt(), 2);
    EXPECT_EQ(first.GetResult().savedValues.GetItemCount(), 4);
    first.inputs.height->SetValue(850);
    first.inputs.material->setCurrentIndex(2);
    first.inputs.measures->SetCheck(2, true);
    first.inputs.measures->SetCheck(4, true);
    first.inputs.guard->setChecked(true);
    first.OnOK();
    ASSERT_EQ(first.result(), QDialog::Accepted);
    const Values stored = first.GetResult().savedValues;
    EXPECT_EQ(stored.GetDialogId(), quint32(Template));
    EXPECT_EQ(stored.GetItem(MeasuresId)->GetValue(), QVariant::fromValue(QList<quint32>{3, 5}));

    TestCalculator again(&stored);
    again.OnInitDialog();
    EXPECT_EQ(again.inputs.height->GetValue(), 850.0f);
    EXPECT_EQ(again.inputs.material->currentData().toInt(), 3);
    EXPECT_TRUE(again.inputs.guard->isChecked());
    for (int index = 0; index < 6; ++index)
        EXPECT_EQ(again.inputs.measures->GetCheck(index), index == 2 || index == 4 ? 1 : 0) << index;
}

TEST_F(CalculatorBasesTest, ValuesSavedByAnotherDialogAreIgnored)
{
    Values other;
    other.SetDialogId(120);
    const QVariant value(5);
    other.AddItem(HeightId, &value, 1);
    Values second;
    second.SetDialogId(121);
    second.AddItem(1, &value, 1);
    TestCalculator calculator(&other, &second);
    EXPECT_EQ(calculator.GetResult().savedValues.GetItemCount(), 0);
    EXPECT_EQ(calculator.GetResult().savedValues2.GetItemCount(), 0);
    EXPECT_EQ(calculator.GetResult().savedValues.GetDialogId(), quint32(Template));
    calculator.OnInitDialog();
    EXPECT_EQ(calculator.inputs.height->GetValue(), 200.0f);

    // Both collections come when the first was saved by this dialog.
    other.SetDialogId(Template);
    TestCalculator taking(&other, &second);
    EXPECT_EQ(taking.GetResult().savedValues.GetItemCount(), 1);
    EXPECT_EQ(taking.GetResult().savedValues2.GetDialogId(), 121u);
}

TEST_F(CalculatorBasesTest, AnEditedMeasureKeepsItsLevelInTheResult)
{
    RisksAssessmentSpace::RiskData hazard;
    RisksAssessmentSpace::MCData measure;
    measure.SetPlrOrSIL(4, 1);
    measure.SetLesion(2);
    measure.SetFreq(1);
    measure.SetProbability(2);
    measure.SetCategory(3);
    TestCalculator fresh(nullptr);
    fresh.SetMCData(&measure, &hazard);
    EXPECT_EQ(fresh.GetResult().nPLr, 0);
    TestCalculator editing(nullptr);
    editing.SetEditingMeasure(true);
    editing.SetMCData(&measure, &hazard);
    const NormativeDialogs::TableOpResult& result = editing.GetResult();
    EXPECT_EQ((std::vector<int>{result.nPLr, result.bDirectPLr, result.nLesion, result.nFreq, result.nProbability,
                                result.nCategory}),
              (std::vector<int>{4, 1, 2, 1, 2, 3}));
    EXPECT_EQ(result.bSFAccepted, 0);
}

TEST_F(CalculatorBasesTest, OkAsksForASafetyFunctionOnlyWhereOneCanBeAssigned)
{
    RisksAssessmentSpace::RiskData hazard;
    RisksAssessmentSpace::MCData measure;
    const QString question =
        QStringLiteral("The corrective measure requires a safety function.\nDo you want to continue anyway?");
    {
        TestCalculator calculator(nullptr);
        calculator.SetMCData(&measure, &hazard);
        calculator.OnInitDialog();
        calculator.findChild<QPlainTextEdit*>(QString::number(CTableOpDlg::IdInfo))->setPlainText("Fence 2 m");
        calculator.inputs.height->SetValue(700);
        host->boxAnswers = {MsgBox::IDNO};
        calculator.OnOK();
        EXPECT_EQ(host->prompts(), std::vector<QString>{question});
        EXPECT_NE(calculator.result(), QDialog::Accepted);
        EXPECT_EQ(calculator.inputs.height->GetValue(), 700.0f) << "inputs kept";
        host->boxAnswers = {MsgBox::IDYES};
        calculator.OnOK();
        EXPECT_EQ(calculator.result(), QDialog::Accepted);
        EXPECT_EQ(calculator.GetResult().strInfo, QStringLiteral("Fence 2 m"));
        EXPECT_EQ(calculator.GetResult().savedValues.GetItem(HeightId)->GetValue(), QVariant::fromValue(700.0f));
    }
    host->boxes.clear();
    // Without the assign button, read-only, or with a function already: no question.
    TestCalculator noButton(nullptr, nullptr, false);
    noButton.SetMCData(&measure, &hazard);
    noButton.OnInitDialog();
    noButton.OnOK();
    EXPECT_EQ(noButton.result(), QDialog::Accepted);
    TestCalculator readOnly(nullptr);
    readOnly.SetReadOnly(true);
    readOnly.SetMCData(&measure, &hazard);
    readOnly.OnInitDialog();
    EXPECT_TRUE(readOnly.findChild<QWidget*>(QString::number(CTableOpDlg::IdAssignSF))->isHidden());
    EXPECT_TRUE(readOnly.findChild<QWidget*>(QString::number(CTableOpDlg::IdManualInfo))->isHidden());
    EXPECT_FALSE(readOnly.findChild<QWidget*>(QString::number(CTableOpDlg::IdInfo))->isEnabled());
    readOnly.OnOK();
    EXPECT_EQ(readOnly.result(), QDialog::Accepted);
    measure.SetSFId(3);
    TestCalculator withFunction(nullptr);
    withFunction.SetMCData(&measure, &hazard);
    withFunction.OnInitDialog();
    withFunction.OnOK();
    EXPECT_EQ(withFunction.result(), QDialog::Accepted);
    EXPECT_TRUE(host->prompts().empty());
}

TEST_F(CalculatorBasesTest, ValuesThatCannotBeSavedKeepTheCalculatorOpen)
{
    TestCalculator calculator(nullptr);
    calculator.OnInitDialog();
    calculator.saveFails = true;
    calculator.OnOK();
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("ERROR: Failed to save user input values.")});
    EXPECT_NE(calculator.result(), QDialog::Accepted);
}

TEST_F(CalculatorBasesTest, TheMeasuresOwnTextsShowWhenTheOptionMatches)
{
    RisksAssessmentSpace::RiskData hazard;
    hazard.SetPreResultStr(QStringLiteral("Noise 88 dB(A)"));
    RisksAssessmentSpace::MCData measure;
    measure.SetInfoStr(QStringLiteral("Earlier note"));
    TestCalculator matching(nullptr);
    matching.SetMCData(&measure, &hazard);
    matching.SetMatchesMeasureOption(true);
    matching.SetDescription(QStringLiteral("-Guards"));
    matching.OnInitDialog();
    EXPECT_EQ(infoText(matching), QStringLiteral("Earlier note"));
    EXPECT_EQ(matching.findChild<QPlainTextEdit*>(QString::number(CTableOpDlg::IdPreResult))->toPlainText(),
              QStringLiteral("Noise 88 dB(A)"));
    EXPECT_EQ(matching.findChild<QPlainTextEdit*>(QString::number(CTableOpDlg::IdDescription))->toPlainText(),
              QStringLiteral("-Guards"));
    TestCalculator other(nullptr);
    other.SetMCData(&measure, &hazard);
    other.OnInitDialog();
    EXPECT_TRUE(infoText(other).isEmpty());
}

namespace {

class TestPreCalculation : public RiskAssessmentUI::CPreCalculos
{
public:
    explicit TestPreCalculation(const Values* values) : CPreCalculos(126, nullptr, values)
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(WithId(new QLabel(QStringLiteral("Template caption"), this), 1366));
        layout->addWidget(WithId(new QLabel(QStringLiteral("No id"), this), -1));
        layout->addWidget(WithId(new QLineEdit(this), 1087));
        layout->addWidget(MakeOkCancelRow());
    }
    void open(bool tooltips)
    {
        if (tooltips)
            InitToolTips();
        InitBaseControls();
    }
    bool SaveUserValues() override { return saves; }
    bool saves = true;
};

} // namespace

TEST_F(CalculatorBasesTest, APreCalculationTakesOnlyItsOwnValuesAndClosesOnlyWhenSaved)
{
    Values other;
    other.SetDialogId(184);
    const QVariant value(5);
    other.AddItem(1087, &value, 1);
    TestPreCalculation foreign(&other);
    EXPECT_EQ(foreign.GetSavedValues().GetItemCount(), 0);
    EXPECT_EQ(foreign.GetSavedValues().GetDialogId(), 126u);
    EXPECT_FALSE(foreign.IsApplied());
    other.SetDialogId(126);
    TestPreCalculation own(&other);
    EXPECT_EQ(own.GetSavedValues().GetItem(1087)->GetValue(), value);

    own.saves = false;
    own.OnOK();
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("ERROR: Failed to save user input values.")});
    EXPECT_NE(own.result(), QDialog::Accepted);
    own.saves = true;
    own.OnOK();
    EXPECT_EQ(own.result(), QDialog::Accepted);
}

TEST_F(CalculatorBasesTest, CaptionsComeFromTheLanguageAndTooltipsOnlyWhenAsked)
{
    exec(QStringLiteral("ALTER TABLE [MOVREK_UI_EN] ADD COLUMN NumID INTEGER;"
                        "INSERT INTO [MOVREK_UI_EN] VALUES ('LABEL_TEMP', 'Temperatura:', 1366);"
                        "INSERT INTO [MOVREK_UI_EN] VALUES ('LABEL_MINUS', 'Never', -1);"
                        "INSERT INTO [MOVREK_UI_EN] VALUES ('TIP_TEMP', 'Measured on the surface', 1087);"));
    for (const bool tooltips : {false, true}) {
        TestPreCalculation dialog(nullptr);
        dialog.open(tooltips);
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("1366"))->text(), QStringLiteral("Temperatura:"));
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("-1"))->text(), QStringLiteral("No id"));
        const QLineEdit* edit = dialog.findChild<QLineEdit*>(QStringLiteral("1087"));
        EXPECT_EQ(edit->toolTip(), tooltips ? QStringLiteral("Measured on the surface") : QString()) << tooltips;
        EXPECT_EQ(edit->toolTipDuration(), tooltips ? 15000 : -1) << tooltips;
        EXPECT_EQ(dialog.AreToolTipsOn(), tooltips);
    }
}
