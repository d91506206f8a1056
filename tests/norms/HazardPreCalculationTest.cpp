#include "BuiltLanguageDb.h"
#include "NextModalDialog.h"

#include "app/CDocumentDialogs.h"
#include "app/dbUserData.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CNumEditCtrl.h"
#include "document/CMovrekDoc.h"
#include "norms/dialogs/CEN11200Dlg.h"
#include "norms/dialogs/CEN563Dlg.h"
#include "norms/dialogs/CRadiacionesDlg.h"
#include "riskdata/RiskData.h"
#include "riskdata/RiskGenData.h"

#include <QComboBox>

using NormativeDialogs::CEN11200Dlg;
using NormativeDialogs::CEN563Dlg;
using NormativeDialogs::CRadiacionesDlg;

namespace {

// The document over the program's dialog factory, the hazard table's way into the
// pre-calculations.
class HazardPreCalculation : public BuiltLanguageDb
{
protected:
    void SetUp() override
    {
        BuiltLanguageDb::SetUp();
        dbUserData editor;
        editor.Perfil = 1;
        host->SetLoggedUser(editor, true);
        document.SetDialogs(&dialogs);
        hazard.SetPreResultStr(QStringLiteral("before"));
        hazard.SetApplied(1);
    }
    void TearDown() override { document.SetDialogs(nullptr); }

    template <class Control, class Dialog>
    static Control* control(Dialog& dialog, int id)
    {
        return dialog.template findChild<Control*>(QString::number(id));
    }
    // A hot wooden handle touched for 1 min.
    static void touchWood(CEN563Dlg& dialog, const QString& temperature)
    {
        auto* materials = control<QComboBox>(dialog, CEN563Dlg::IdMaterial);
        materials->setCurrentIndex(materials->findText(QStringLiteral("Wood")));
        auto* times = control<QComboBox>(dialog, CEN563Dlg::IdContactTime);
        times->setCurrentIndex(times->findText(QStringLiteral("1 min")));
        control<CustomUICtrls::CNumEditCtrl>(dialog, CEN563Dlg::IdTemperature)->setText(temperature);
    }

    CDocumentDialogs dialogs{[] { return nullptr; }};
    CMovrekDoc document;
    RisksAssessmentSpace::RiskData hazard;
};

} // namespace

TEST_F(HazardPreCalculation, TheThermalHazardTakesTheResultAppliesFlagAndValues)
{
    RisksAssessmentSpace::RiskGenData entry(15, 3);
    {
        NextModalDialog<CEN563Dlg> answer([](CEN563Dlg& dialog) {
            touchWood(dialog, QStringLiteral("45"));
            control<CustomUICtrls::CMFCButtonEx>(dialog, 1)->click();
        });
        EXPECT_EQ(document.DoEditPrecalculatedHazard(&entry, &hazard), 1);
    }
    EXPECT_TRUE(hazard.GetPreResultStr().startsWith(QStringLiteral("Measured temperature: 45 °C")));
    EXPECT_EQ(hazard.IsApplied(), 0);
    EXPECT_EQ(hazard.GetCalculatorValues().GetDialogId(), quint32(CEN563Dlg::IDD));
    EXPECT_EQ(hazard.GetCalculatorValues().GetItem(CEN563Dlg::IdTemperature)->GetValue(), QVariant::fromValue(45.0f));
    EXPECT_TRUE(document.IsModified());

    // Cancel changes nothing, and the next opening starts from what was accepted.
    document.SetModifiedFlag(false);
    const QString accepted = hazard.GetPreResultStr();
    {
        NextModalDialog<CEN563Dlg> answer([](CEN563Dlg& dialog) {
            EXPECT_EQ(control<CustomUICtrls::CNumEditCtrl>(dialog, CEN563Dlg::IdTemperature)->GetValue(), 45.0f);
            touchWood(dialog, QStringLiteral("90"));
            dialog.reject();
        });
        EXPECT_EQ(document.DoEditPrecalculatedHazard(&entry, &hazard), 0);
    }
    EXPECT_EQ(hazard.GetPreResultStr(), accepted);
    EXPECT_EQ(hazard.GetCalculatorValues().GetItem(CEN563Dlg::IdTemperature)->GetValue(), QVariant::fromValue(45.0f));
    EXPECT_FALSE(document.IsModified());
}

TEST_F(HazardPreCalculation, TheRadiationHazardAppliesFromCategoryOne)
{
    RisksAssessmentSpace::RiskGenData entry(21, 6);
    NextModalDialog<CRadiacionesDlg> answer([](CRadiacionesDlg& dialog) {
        auto* types = control<QComboBox>(dialog, CRadiacionesDlg::IdType);
        types->setCurrentIndex(types->findData(3));
        control<CustomUICtrls::CNumEditCtrl>(dialog, CRadiacionesDlg::IdIrradiance)->setText(QStringLiteral("40"));
        control<CustomUICtrls::CMFCButtonEx>(dialog, 1)->click();
    });
    hazard.SetApplied(0);
    EXPECT_EQ(document.DoEditPrecalculatedHazard(&entry, &hazard), 1);
    EXPECT_EQ(hazard.IsApplied(), 1);
    EXPECT_TRUE(hazard.GetPreResultStr().startsWith(QStringLiteral("Infrared radiation (780 nm to 3000 nm)")));
    EXPECT_EQ(hazard.GetCalculatorValues().GetDialogId(), quint32(CRadiacionesDlg::IDD));
}

TEST_F(HazardPreCalculation, EveryKindIsInstalledAndANoiseHazardTakesItsRating)
{
    for (PreCalculationKind kind : {PreCalculationKind::Thermal, PreCalculationKind::Radiation, PreCalculationKind::Acoustic,
                                    PreCalculationKind::Vibration, PreCalculationKind::Collaborative,
                                    PreCalculationKind::Chemical})
        EXPECT_TRUE(dialogs.IsHazardCalculatorInstalled(kind));

    RisksAssessmentSpace::RiskGenData entry(17, 4);
    {
        NextModalDialog<CEN11200Dlg> cancelled([](CEN11200Dlg& dialog) {
            control<CustomUICtrls::CNumEditCtrl>(dialog, CEN11200Dlg::IdLaeq)->setText(QStringLiteral("95"));
            dialog.reject();
        });
        EXPECT_EQ(document.DoEditPrecalculatedHazard(&entry, &hazard), 0);
    }
    EXPECT_EQ(hazard.GetPreResultStr(), QStringLiteral("before"));
    {
        NextModalDialog<CEN11200Dlg> answer([](CEN11200Dlg& dialog) {
            control<CustomUICtrls::CNumEditCtrl>(dialog, CEN11200Dlg::IdLaeq)->setText(QStringLiteral("78"));
            control<QComboBox>(dialog, CEN11200Dlg::IdMethod)->setCurrentIndex(0);
            control<CustomUICtrls::CMFCButtonEx>(dialog, 1)->click();
        });
        EXPECT_EQ(document.DoEditPrecalculatedHazard(&entry, &hazard), 1);
    }
    EXPECT_EQ(hazard.IsApplied(), 0);
    EXPECT_TRUE(hazard.GetPreResultStr().startsWith(QStringLiteral("The 80 dB(A) lower exposure action value is not exceeded.")))
        << qPrintable(hazard.GetPreResultStr());
    EXPECT_EQ(hazard.GetCalculatorValues().GetDialogId(), quint32(CEN11200Dlg::TemplateId));
}
