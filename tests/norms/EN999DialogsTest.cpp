// The protective-device distance calculators, driven as the engineer does. Every expected
// distance is worked out by hand from EN ISO 13855:2010 (S = K T + C; d <= 40: K 2000, above
// 500 mm K 1600 with 500 at least, 100 at least; 40 < d <= 70 and separate beams: 1600 T + 850;
// parallel: C = 1200 - 0.4 H, not below 850, 15 (d - 50) <= H <= 1000; reaching over:
// K T + C_RO), not read from the code.
#include "GuardDialogFixture.h"
#include "NextModalDialog.h"
#include "QtPrinters.h"

#include "norms/CalculatorRegistry.h"
#include "norms/dialogs/CEN13855Dlg.h"
#include "norms/dialogs/CEN999Dlg.h"
#include "norms/dialogs/CEN999Multi.h"
#include "norms/dialogs/SafetyDistanceCalculators.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

namespace {

class EN999Dialogs : public GuardDialogs
{
protected:
    // Ticks the safeguard box; the reaching-over step opens, takes the hazard height a and the
    // structure's height b and answers OK (or Cancel when a is negative).
    static void tickSafeguard(QWidget& dialog, int hazardHeight, const QString& structureHeight = QString())
    {
        NextModalDialog<CEN13855Dlg> answer([hazardHeight, structureHeight](CEN13855Dlg& step) {
            if (hazardHeight < 0) {
                step.reject();
                return;
            }
            type(step, CEN13855Dlg::IdHazardHeight, hazardHeight);
            if (!structureHeight.isEmpty())
                choose(step, CEN13855Dlg::IdStructureHeight, structureHeight);
            step.OnOK();
        });
        child<QCheckBox>(dialog, CSafetyDistanceDlg::IdSafeguard)->click();
    }
    // The inputs of the light-curtain dialog, each typed or clicked as the engineer does.
    struct CompactInputs
    {
        int approach = CEN999Dlg::IdPerpendicular;
        int r = 14;
        int t1 = 0;
        int t2 = 0;
        int h = -1; // untouched
        int angle = -1;
    };
    static void enter(CEN999Dlg& dialog, const CompactInputs& in)
    {
        type(dialog, CEN999Dlg::IdBeamDistance, in.r);
        child<QRadioButton>(dialog, in.approach)->click();
        if (in.angle >= 0)
            type(dialog, CEN999Dlg::IdAngle, in.angle);
        if (in.h >= 0)
            type(dialog, CEN999Dlg::IdHeight, in.h);
        type(dialog, CSafetyDistanceDlg::IdT1, in.t1);
        type(dialog, CSafetyDistanceDlg::IdT2, in.t2);
    }
    static QString beamNote()
    {
        return QStringLiteral("For industrial applications height of lowest beam (Hi) max. 300 mm, minimum height of "
                              "highest beam (Hu) 900 mm.");
    }
    static QString heightNote()
    {
        return QStringLiteral("For industrial applications, a height (H) less than 300 mm is recommended about the "
                              "reference plane.");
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

namespace {
const QString Narrow2000 = QStringLiteral("S = (2000*((t1+t2)/1000)+((R-14)*8))");
const QString Narrow1600 = QStringLiteral("S = (1600*((t1+t2)/1000)+((R-14)*8))");
const QString Wide = QStringLiteral("S = (1600*((t1+t2)/1000)+850)");
const QString ParallelFormula = QStringLiteral("S >= (1600*((t1+t2)/1000) + (1200-0.4H))");
} // namespace

TEST_F(EN999Dialogs, LightCurtainDistancesByApproach)
{
    struct Case
    {
        const char* what;
        CompactInputs in;
        QString text;
        double distance;
        double k;
    };
    const QString label = QStringLiteral("Safety distance S >= ");
    const Case cases[] = {
        {"d 14, T 0.15: 2000 T", {CEN999Dlg::IdPerpendicular, 14, 100, 50}, label + "300 mm\n" + Narrow2000, 300, 2000},
        {"d 14, T 0.32: 640 > 500, 1600 T", {CEN999Dlg::IdPerpendicular, 14, 320, 0}, label + "512 mm\n" + Narrow1600, 512, 1600},
        {"d 14, T 0.3: 600 > 500, 480, at least 500", {CEN999Dlg::IdPerpendicular, 14, 200, 100}, label + "500 mm\n" + Narrow1600, 500, 1600},
        {"d 30, T 0: C 128", {CEN999Dlg::IdPerpendicular, 30, 0, 0}, label + "128 mm\n" + Narrow2000, 128, 2000},
        {"d 14, T 0: at least 100", {CEN999Dlg::IdPerpendicular, 14, 0, 0}, label + "100 mm\n" + Narrow2000, 100, 2000},
        {"d 50: 1600 T + 850", {CEN999Dlg::IdPerpendicular, 50, 100, 50}, label + "1090 mm\n" + Wide + "\n" + beamNote(), 1090, 1600},
        {"d 70: 1600 T + 850", {CEN999Dlg::IdPerpendicular, 70, 0, 0}, label + "850 mm\n" + Wide + "\n" + beamNote(), 850, 1600},
        {"parallel H 1000: C 800 raised to 850", {CEN999Dlg::IdParallel, 14, 100, 0, 1000}, label + "1010 mm\n" + ParallelFormula + "\n" + heightNote(), 1010, 1600},
        {"parallel H 875: C 850", {CEN999Dlg::IdParallel, 14, 100, 0, 875}, label + "1010 mm\n" + ParallelFormula + "\n" + heightNote(), 1010, 1600},
        {"parallel H 0: C 1200", {CEN999Dlg::IdParallel, 14, 100, 0, 0}, label + "1360 mm\n" + ParallelFormula + "\n" + heightNote(), 1360, 1600},
        {"angular 30 degrees is parallel", {CEN999Dlg::IdAngular, 14, 0, 0, 500, 30}, label + "1000 mm\n" + ParallelFormula + "\n" + heightNote(), 1000, 1600},
        {"angular 31 degrees, d 14: beams", {CEN999Dlg::IdAngular, 14, 0, 0, -1, 31}, label + "100 mm\n" + Narrow2000 + "\n" + beamNote(), 100, 2000},
        {"angular 31 degrees, d 50: beams", {CEN999Dlg::IdAngular, 50, 100, 0, -1, 31}, label + "1010 mm\n" + Wide + "\n" + beamNote(), 1010, 1600},
        {"wall, d 14, T 0: at least 100", {CEN999Dlg::IdWall, 14, 0, 0}, label + "100 mm\n" + Narrow2000, 100, 2000},
        {"wall, d 20, T 0: at least 150", {CEN999Dlg::IdWall, 20, 0, 0}, label + "150 mm\n" + Narrow2000, 150, 2000},
        {"wall, d 30, T 0.05: 100 + 128", {CEN999Dlg::IdWall, 30, 50, 0}, label + "228 mm\n" + Narrow2000, 228, 2000},
    };
    for (const Case& c : cases) {
        CEN999Dlg dialog(nullptr, nullptr);
        open(dialog, QStringLiteral("EN-999"));
        enter(dialog, c.in);
        EXPECT_EQ(dialog.GetResultText(), c.text) << c.what;
        EXPECT_DOUBLE_EQ(dialog.GetDistance(), c.distance) << c.what;
        EXPECT_DOUBLE_EQ(dialog.GetApproachSpeed(), c.k) << c.what;
        EXPECT_TRUE(okEnabled(dialog)) << c.what;
    }
    EXPECT_TRUE(host->boxes.empty());
}
