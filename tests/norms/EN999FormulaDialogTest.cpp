// The fixed-formula distances of protective devices, driven through the dialog's controls;
// expected distances worked by hand from EN ISO 13855:2010 (6.2.5 horizontal field, 8 two-hand
// control, 7 pressure-sensitive mats; 1600 mm/s, C = 1200 - 0.4 H not below 850, H up to 1000).
#include "GuardDialogFixture.h"
#include "NextModalDialog.h"

#include "norms/CalculatorRegistry.h"
#include "norms/dialogs/CEN13855Dlg.h"
#include "norms/dialogs/CEN999OtrosDlg.h"
#include "norms/dialogs/CEN999ScannerDlg.h"
#include "norms/dialogs/SafetyDistanceCalculators.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>

namespace {
class FormulaDialog : public GuardDialogs
{
protected:
    // Opens the calculator of the formula with the option path the wizard hands it.
    void openFormula(CEN999OtrosDlg& dialog, const QString& formula, std::vector<int> path = {3, 52})
    {
        dialog.SetOptionPath(path);
        open(dialog, formula);
    }
    static void times(CEN999OtrosDlg& dialog, int t1, int t2)
    {
        type(dialog, CSafetyDistanceDlg::IdT1, t1);
        type(dialog, CSafetyDistanceDlg::IdT2, t2);
    }
};
} // namespace

TEST_F(FormulaDialog, EachFormulaAtItsTimes)
{
    struct Case { const QString& formula; int t1; int t2; int height; const char* expected; };
    const QString& field = CEN999OtrosDlg::HorizontalField;
    const QString& twoHand = CEN999OtrosDlg::TwoHandControl;
    const QString& mat = CEN999OtrosDlg::PressureMat;
    const Case cases[] = {
        {twoHand, 0, 0, 0, "Safety distance S >= 250 mm\nS >= 1600*(t1+t2)+250"},
        {twoHand, 100, 50, 0, "Safety distance S >= 490 mm\nS >= 1600*(t1+t2)+250"},
        {mat, 0, 0, 0, "Safety distance S >= 1200 mm\nS >= 1600*(t1 + t2)+ 1200\nFor industrial applications, a "
                       "height of 750mm above the reference plane is recommended"},
        {mat, 200, 100, 0, "Safety distance S >= 1680 mm\nS >= 1600*(t1 + t2)+ 1200\nFor industrial applications, a "
                           "height of 750mm above the reference plane is recommended"},
        {field, 0, 0, 0, "Safety distance S >= 1200 mm\nS >= 1600*((t1+t2)/1000)+(1200-0.4*H)"},
        {field, 100, 50, 500, "Safety distance S >= 1240 mm\nS >= 1600*((t1+t2)/1000)+(1200-0.4*H)"},
        {field, 0, 0, 875, "Safety distance S >= 850 mm\nS >= 1600*((t1+t2)/1000)+(1200-0.4*H)"},
        // 1200 - 400 = 800 is below the least supplement of a horizontal field.
        {field, 0, 0, 1000, "Safety distance S >= 850 mm\nS >= 1600*((t1+t2)/1000)+(1200-0.4*H)\n"
                            "1200-0.4*H < 850: C = 850 mm"},
    };
    for (const Case& c : cases) {
        CEN999OtrosDlg dialog(nullptr, nullptr, nullptr);
        openFormula(dialog, c.formula);
        times(dialog, c.t1, c.t2);
        type(dialog, CEN999OtrosDlg::IdHeight, c.height);
        EXPECT_EQ(dialog.GetResultText(), QString::fromUtf8(c.expected)) << c.formula.toStdString() << " " << c.t1;
        EXPECT_TRUE(okEnabled(dialog));
        EXPECT_EQ(child(dialog, CEN999OtrosDlg::IdHeight)->isVisibleTo(&dialog), &c.formula == &field);
    }
}

TEST_F(FormulaDialog, HorizontalFieldAboveOneMetreIsRefused)
{
    CEN999OtrosDlg dialog(nullptr, nullptr, nullptr);
    openFormula(dialog, CEN999OtrosDlg::HorizontalField);
    type(dialog, CEN999OtrosDlg::IdHeight, 1001);
    EXPECT_FALSE(okEnabled(dialog));
    EXPECT_EQ(child<QPlainTextEdit>(dialog, CTableOpDlg::IdResult)->toPlainText(), "Height could not be > 1000 mm");
    dialog.OnOK();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    type(dialog, CEN999OtrosDlg::IdHeight, 1000);
    EXPECT_TRUE(okEnabled(dialog));
}

TEST_F(FormulaDialog, AnUnknownOperationGivesNoResultAndOkDoesNothing)
{
    CEN999OtrosDlg dialog(nullptr, nullptr, nullptr);
    openFormula(dialog, QStringLiteral("S=K(t1+t2)+999"));
    times(dialog, 100, 0);
    EXPECT_TRUE(dialog.GetResultText().isEmpty());
    dialog.OnOK();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.GetResult().strResult.isEmpty());
}

TEST_F(FormulaDialog, OptionsWhoseDeviceCannotBeReachedOverHaveNoSafeguardBox)
{
    for (const auto& [last, shown] : {std::pair{16, false}, {17, false}, {19, false}, {18, true}, {52, true}}) {
        CEN999OtrosDlg dialog(nullptr, nullptr, nullptr);
        openFormula(dialog, CEN999OtrosDlg::PressureMat, {3, last});
        EXPECT_EQ(child(dialog, CSafetyDistanceDlg::IdSafeguard)->isVisibleTo(&dialog), shown) << last;
    }
}

TEST_F(FormulaDialog, SafeguardAddsTheReachingOverDistanceLiveAndOnAccept)
{
    CEN999OtrosDlg dialog(nullptr, nullptr, nullptr);
    openFormula(dialog, CEN999OtrosDlg::PressureMat);
    times(dialog, 60, 40);
    QString whileOpen;
    {
        NextModalDialog<CEN13855Dlg> answer([&](CEN13855Dlg& reachingOver) {
            // a 1000, b 1400: C_RO 700 on the shipped table.
            type(reachingOver, CEN13855Dlg::IdHazardHeight, 1000);
            choose(reachingOver, CEN13855Dlg::IdStructureHeight, QStringLiteral("1400"));
            whileOpen = dialog.GetResultText();
            reachingOver.OnOK();
        });
        child<QCheckBox>(dialog, CSafetyDistanceDlg::IdSafeguard)->click();
    }
    const QString part = QStringLiteral("\n\nDevice works as safeguard\na=1000 mm , b=1400 mm , Cro=700 mm\n"
                                        "Safety distance S >= 860.00 mm\nS >=  1600* ((t1+t2)/1000) + Cro");
    EXPECT_TRUE(whileOpen.endsWith(part)) << whileOpen.toStdString();
    EXPECT_TRUE(dialog.GetResultText().startsWith("Safety distance S >= 1360 mm\n"));
    EXPECT_TRUE(dialog.GetResultText().endsWith(part)) << dialog.GetResultText().toStdString();
    EXPECT_EQ(dialog.GetCro(), 700);
    dialog.OnOK();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetResult().strResult, dialog.GetResultText());
    EXPECT_EQ(dialog.GetResult().strPicture1, QDir(dir.path()).filePath(QStringLiteral("imagenes/EN-13855.jpg")));
    EXPECT_GT(dialog.GetResult().savedValues2.GetItemCount(), 0);
}

TEST_F(FormulaDialog, TwoHandControlIsNeverReachedOverAndACancelledSubCalculationUnticks)
{
    CEN999OtrosDlg dialog(nullptr, nullptr, nullptr);
    openFormula(dialog, CEN999OtrosDlg::TwoHandControl);
    {
        NextModalDialog<CEN13855Dlg> answer([](CEN13855Dlg& reachingOver) { reachingOver.OnOK(); });
        child<QCheckBox>(dialog, CSafetyDistanceDlg::IdSafeguard)->click();
    }
    EXPECT_EQ(dialog.GetResultText(), "Safety distance S >= 250 mm\nS >= 1600*(t1+t2)+250");
    CEN999OtrosDlg mat(nullptr, nullptr, nullptr);
    openFormula(mat, CEN999OtrosDlg::PressureMat);
    {
        NextModalDialog<CEN13855Dlg> answer([](CEN13855Dlg& reachingOver) { reachingOver.reject(); });
        child<QCheckBox>(mat, CSafetyDistanceDlg::IdSafeguard)->click();
    }
    EXPECT_FALSE(child<QCheckBox>(mat, CSafetyDistanceDlg::IdSafeguard)->isChecked());
    EXPECT_EQ(mat.GetCro(), 0);
    EXPECT_FALSE(mat.GetResultText().contains("Cro"));
    mat.OnOK();
    ASSERT_EQ(mat.result(), QDialog::Accepted);
    EXPECT_EQ(mat.GetResult().savedValues2.GetItemCount(), 0);
}

TEST_F(FormulaDialog, ReopeningRestoresTheInputs)
{
    CEN999OtrosDlg dialog(nullptr, nullptr, nullptr);
    openFormula(dialog, CEN999OtrosDlg::HorizontalField);
    times(dialog, 120, 30);
    type(dialog, CEN999OtrosDlg::IdHeight, 600);
    const QString shown = dialog.GetResultText();
    dialog.OnOK();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const Values saved = dialog.GetResult().savedValues;
    EXPECT_EQ(saved.GetDialogId(), quint32(CEN999OtrosDlg::TemplateId));
    CEN999OtrosDlg again(nullptr, &saved, nullptr);
    openFormula(again, CEN999OtrosDlg::HorizontalField);
    EXPECT_EQ(child<CNumEditCtrl>(again, CSafetyDistanceDlg::IdT1)->text(), "120");
    EXPECT_EQ(child<CNumEditCtrl>(again, CSafetyDistanceDlg::IdT2)->text(), "30");
    EXPECT_EQ(child<CNumEditCtrl>(again, CEN999OtrosDlg::IdHeight)->text(), "600");
    EXPECT_EQ(again.GetResultText(), shown);
}

TEST_F(FormulaDialog, RegistryMakesTheFormulaAndScannerDialogs)
{
    CalculatorRegistry registry;
    RegisterSafetyDistanceCalculators(registry);
    for (const QString& formula :
         {CEN999OtrosDlg::HorizontalField, CEN999OtrosDlg::TwoHandControl, CEN999OtrosDlg::PressureMat}) {
        const std::unique_ptr<ITableOpCalculator> made = registry.Create(formula, nullptr, nullptr, nullptr);
        auto* dialog = dynamic_cast<CEN999OtrosDlg*>(made.get());
        ASSERT_NE(dialog, nullptr) << formula.toStdString();
        // The operation the wizard hands over picks the formula.
        openFormula(*dialog, formula);
        EXPECT_FALSE(dialog->GetResultText().isEmpty()) << formula.toStdString();
    }
    EXPECT_NE(dynamic_cast<CEN999ScannerDlg*>(
                  registry.Create(QStringLiteral("EN-999"), nullptr, nullptr, nullptr, QStringLiteral("SCANNER")).get()),
              nullptr);
}

TEST_F(FormulaDialog, ReadOnlyTakesNoInput)
{
    CEN999OtrosDlg dialog(nullptr, nullptr, nullptr);
    dialog.SetReadOnly(true);
    openFormula(dialog, CEN999OtrosDlg::HorizontalField);
    for (int id : {int(CSafetyDistanceDlg::IdT1), int(CSafetyDistanceDlg::IdT2), int(CEN999OtrosDlg::IdHeight),
                   int(CSafetyDistanceDlg::IdSafeguard), int(CSafetyDistanceDlg::IdImageButton)})
        EXPECT_FALSE(child(dialog, id)->isEnabled()) << id;
}
