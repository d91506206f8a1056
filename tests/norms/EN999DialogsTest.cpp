// The protective-device distance calculators, driven as the engineer does. Every expected
// distance is worked out by hand from EN ISO 13855:2010 (S = K T + C; d <= 40: K 2000, above
// 500 mm K 1600 with 500 at least, 100 at least; 40 < d <= 70 and separate beams: 1600 T + 850;
// parallel: C = 1200 - 0.4 H, not below 850, 15 (d - 50) <= H <= 1000; reaching over:
// K T + C_RO), not read from the code.
#include "GuardDialogFixture.h"
#include "NextModalDialog.h"

#include "norms/CalculatorRegistry.h"
#include "norms/dialogs/CEN13855Dlg.h"
#include "norms/dialogs/CEN999Multi.h"
#include "norms/dialogs/SafetyDistanceCalculators.h"

#include <QCheckBox>
#include <QComboBox>

namespace {

class EN999Dialogs : public GuardDialogs
{
protected:
    // Ticks the safeguard box; the reaching-over step opens, takes the hazard height a and
    // answers OK (or Cancel when a is negative).
    static void tickSafeguard(QWidget& dialog, int hazardHeight)
    {
        NextModalDialog<CEN13855Dlg> answer([hazardHeight](CEN13855Dlg& step) {
            if (hazardHeight < 0) {
                step.reject();
                return;
            }
            type(step, CEN13855Dlg::IdHazardHeight, hazardHeight);
            step.OnOK();
        });
        child<QCheckBox>(dialog, CSafetyDistanceDlg::IdSafeguard)->click();
    }
    static void chooseBeams(QWidget& dialog, int beams)
    {
        auto* list = child<QComboBox>(dialog, CEN999Multi::IdBeams);
        list->setCurrentIndex(list->findData(beams));
    }
};

// A result record whose level the test sets, as an editor accepted without a level would.
class EN999MultiProbe : public CEN999Multi
{
public:
    using CEN999Multi::CEN999Multi;
    void AcceptFunctionWithoutLevel()
    {
        m_result.bSFAccepted = 1;
        m_result.nPLr = 0;
    }
};

} // namespace

TEST_F(EN999Dialogs, MultipleBeamsDistanceAndHeights)
{
    CEN999Multi dialog(nullptr, nullptr);
    open(dialog, QStringLiteral("EN-999"));
    EXPECT_EQ(child<QComboBox>(dialog, CEN999Multi::IdBeams)->currentText(), "2");
    EXPECT_EQ(dialog.GetResultText(), "S >= 850 mm \n S >= 1600 (t1 + t2) + 850\nBeams heights 400 and 900");
    type(dialog, CSafetyDistanceDlg::IdT1, 100);
    type(dialog, CSafetyDistanceDlg::IdT2, 50);
    chooseBeams(dialog, 3);
    // 1600 * 0.15 + 850
    EXPECT_EQ(dialog.GetResultText(), "S >= 1090 mm \n S >= 1600 (t1 + t2) + 850\nBeams heights 300,700 and 1100");
    chooseBeams(dialog, 4);
    EXPECT_EQ(dialog.GetResultText(), "S >= 1090 mm \n S >= 1600 (t1 + t2) + 850\nBeams heights 300,600,900 and 1200");
    EXPECT_DOUBLE_EQ(dialog.GetDistance(), 1090.0);
    dialog.OnOK();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetResult().strResult, dialog.GetResultText());
    EXPECT_EQ(dialog.GetResult().savedValues2.GetItemCount(), 0);

    // Reopened, the inputs come back.
    Values saved = dialog.GetResult().savedValues;
    CEN999Multi again(nullptr, &saved);
    open(again, QStringLiteral("EN-999"));
    EXPECT_EQ(child<QComboBox>(again, CEN999Multi::IdBeams)->currentText(), "4");
    EXPECT_EQ(again.GetResultText(), dialog.GetResultText());
}

TEST_F(EN999Dialogs, MultipleBeamsWithoutAChoiceGiveNothing)
{
    Values saved;
    {
        CEN999Multi dialog(nullptr, nullptr);
        open(dialog, QStringLiteral("EN-999"));
        dialog.OnOK();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        saved = dialog.GetResult().savedValues;
    }
    // A stored beam count no entry has.
    ASSERT_TRUE(saved.UpdateValue(CEN999Multi::IdBeams, QVariant::fromValue<qint32>(5)));
    CEN999Multi dialog(nullptr, &saved);
    open(dialog, QStringLiteral("EN-999"));
    EXPECT_EQ(child<QComboBox>(dialog, CEN999Multi::IdBeams)->currentIndex(), -1);
    EXPECT_TRUE(dialog.GetResultText().isEmpty());
    dialog.OnOK();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST_F(EN999Dialogs, MultipleBeamsReachingOverFollowsTheSubCalculationLive)
{
    CEN999Multi dialog(nullptr, nullptr);
    open(dialog, QStringLiteral("EN-999"));
    type(dialog, CSafetyDistanceDlg::IdT1, 100); // T 0.1
    QString whileOpen;
    {
        NextModalDialog<CEN13855Dlg> answer([&](CEN13855Dlg& step) {
            type(step, CEN13855Dlg::IdHazardHeight, 1000);
            choose(step, CEN13855Dlg::IdStructureHeight, QStringLiteral("1400")); // C_RO 700
            whileOpen = dialog.GetResultText();
            step.OnOK();
        });
        child<QCheckBox>(dialog, CSafetyDistanceDlg::IdSafeguard)->click();
    }
    // 1600 * 0.1 + 700, no other rule.
    const QString part = "\n\nDevice works as safeguard\na=1000 mm , b=1400 mm , Cro=700 mm\nSafety distance S >= 860.00 mm"
                         "\nS >=  1600* ((t1+t2)/1000) + Cro";
    EXPECT_EQ(whileOpen, "S >= 1010 mm \n S >= 1600 (t1 + t2) + 850\nBeams heights 400 and 900" + part);
    EXPECT_EQ(dialog.GetResultText(), whileOpen);
    EXPECT_EQ(dialog.GetCro(), 700);
    dialog.OnOK();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetResult().strPicture1, QDir(dir.path()).filePath(QStringLiteral("imagenes/EN-13855.jpg")));
    EXPECT_GT(dialog.GetResult().savedValues2.GetItemCount(), 0);

    // Reopened with both collections, the distance is the one stored.
    Values saved = dialog.GetResult().savedValues, saved2 = dialog.GetResult().savedValues2;
    CEN999Multi again(nullptr, &saved, &saved2);
    open(again, QStringLiteral("EN-999"));
    EXPECT_TRUE(child<QCheckBox>(again, CSafetyDistanceDlg::IdSafeguard)->isChecked());
    EXPECT_EQ(again.GetResultText(), dialog.GetResultText());

    // Cancelled, the box is unticked and the part gone.
    child<QCheckBox>(again, CSafetyDistanceDlg::IdSafeguard)->click();
    tickSafeguard(again, -1);
    EXPECT_FALSE(child<QCheckBox>(again, CSafetyDistanceDlg::IdSafeguard)->isChecked());
    EXPECT_EQ(again.GetCro(), 0);
    EXPECT_EQ(again.GetResultText(), "S >= 1010 mm \n S >= 1600 (t1 + t2) + 850\nBeams heights 400 and 900");
    again.OnOK();
    ASSERT_EQ(again.result(), QDialog::Accepted);
    EXPECT_EQ(again.GetResult().savedValues2.GetItemCount(), 0);
    EXPECT_TRUE(again.GetResult().strPicture1.isEmpty());
}

TEST_F(EN999Dialogs, MultipleBeamsRefuseAFunctionWithoutLevel)
{
    EN999MultiProbe dialog(nullptr, nullptr);
    open(dialog, QStringLiteral("EN-999"));
    dialog.AcceptFunctionWithoutLevel();
    dialog.OnOK();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("You must assign a PLr before continuing")});
}

TEST_F(EN999Dialogs, RegistryMakesTheDeviceKindOfTheSecondOperation)
{
    CalculatorRegistry registry;
    RegisterSafetyDistanceCalculators(registry);
    EXPECT_NE(dynamic_cast<CEN999Multi*>(registry.Create(QStringLiteral("EN-999"), nullptr, nullptr, nullptr,
                                                          QStringLiteral("MULTI")).get()),
              nullptr);
    EXPECT_EQ(registry.Create(QStringLiteral("EN-999"), nullptr, nullptr, nullptr, QStringLiteral("LASER")), nullptr);
    EXPECT_EQ(registry.Create(QStringLiteral("EN-999"), nullptr, nullptr, nullptr), nullptr);
}
