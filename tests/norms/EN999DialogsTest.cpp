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
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <limits>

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
    WithFunctionWithoutLevel<CEN999Multi> dialog(nullptr, nullptr);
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
    EXPECT_NE(dynamic_cast<CEN999Dlg*>(registry.Create(QStringLiteral("EN-999"), nullptr, nullptr, nullptr,
                                                        QStringLiteral("COMPACT")).get()),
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
        {"d 40: still detects the hand, C 208", {CEN999Dlg::IdPerpendicular, 40, 0, 0}, label + "208 mm\n" + Narrow2000, 208, 2000},
        {"d 41: 1600 T + 850", {CEN999Dlg::IdPerpendicular, 41, 0, 0}, label + "850 mm\n" + Wide + "\n" + beamNote(), 850, 1600},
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

TEST_F(EN999Dialogs, LightCurtainRefusesWhatTheFormulasDoNotCover)
{
    CEN999Dlg dialog(nullptr, nullptr);
    open(dialog, QStringLiteral("EN-999"));
    // A wall for start-up takes R up to 30: 40 becomes 30, S = 2000 T + 128, at least 150.
    enter(dialog, {CEN999Dlg::IdWall, 40, 0, 0});
    EXPECT_EQ(child<CNumEditCtrl>(dialog, CEN999Dlg::IdBeamDistance)->text(), "30");
    EXPECT_EQ(dialog.GetResultText(), "Safety distance S >= 150 mm\n" + Narrow2000);
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("For this kind of wall distance between beams (R) must be ≤ 30 mm.")});
    EXPECT_TRUE(okEnabled(dialog));
    host->boxes.clear();

    // R above 70 is set back to 70.
    child<QRadioButton>(dialog, CEN999Dlg::IdParallel)->click();
    type(dialog, CEN999Dlg::IdBeamDistance, 80);
    EXPECT_EQ(child<CNumEditCtrl>(dialog, CEN999Dlg::IdBeamDistance)->text(), "70");
    ASSERT_GE(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].prompt, "Distance could not be greater than 70 mm");
    // With R 70 the detection zone must be at least 15 (70 - 50) = 300 high: H 0 becomes 300.
    EXPECT_EQ(host->prompts().back(), "Height must be ≥ than 300");
    EXPECT_EQ(dialog.GetResultText(), "Height must be ≥ than 300");
    EXPECT_EQ(child<CNumEditCtrl>(dialog, CEN999Dlg::IdHeight)->text(), "300");
    EXPECT_FALSE(okEnabled(dialog));
    type(dialog, CEN999Dlg::IdHeight, 1000);
    EXPECT_TRUE(okEnabled(dialog));
    EXPECT_EQ(dialog.GetResultText(), "Safety distance S >= 850 mm\n" + ParallelFormula + "\n" + heightNote());
    host->boxes.clear();
    type(dialog, CEN999Dlg::IdHeight, 1001);
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("Height could not be > 1000 mm")});
    EXPECT_EQ(child<CNumEditCtrl>(dialog, CEN999Dlg::IdHeight)->text(), "1000");
    EXPECT_FALSE(okEnabled(dialog));
    dialog.OnOK();
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    // No beam distance: no distance and OK refused with the message.
    type(dialog, CEN999Dlg::IdBeamDistance, 0);
    EXPECT_EQ(dialog.GetResultText(), "Distance between beams must be > 0 mmm");
    EXPECT_FALSE(okEnabled(dialog));
    host->boxes.clear();
    dialog.OnOK();
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("Distance between beams must be > 0 mmm")});
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST_F(EN999Dialogs, LightCurtainAngularApproachNeedsItsHeightAndAngle)
{
    CEN999Dlg dialog(nullptr, nullptr);
    open(dialog, QStringLiteral("EN-999"));
    enter(dialog, {CEN999Dlg::IdAngular, 14, 0, 0, -1, 20});
    EXPECT_TRUE(child(dialog, CEN999Dlg::IdHeight)->isEnabled());
    dialog.OnOK();
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("Height of detection zone could not be 0 mm.")});
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    type(dialog, CEN999Dlg::IdHeight, 200);
    type(dialog, CEN999Dlg::IdAngle, 0);
    host->boxes.clear();
    dialog.OnOK();
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("Angle for angular approach could not be 0.")});
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // An angle above 180 degrees is set back and refused until an angle is typed again; above
    // 30 degrees the height is not used.
    type(dialog, CEN999Dlg::IdAngle, 200);
    EXPECT_EQ(child<CNumEditCtrl>(dialog, CEN999Dlg::IdAngle)->text(), "180");
    EXPECT_FALSE(child(dialog, CEN999Dlg::IdHeight)->isEnabled());
    EXPECT_EQ(dialog.GetResultText(), "Angle could not be greater than 180 degrees");
    EXPECT_FALSE(okEnabled(dialog));
    child<QPushButton>(dialog, CTableOpDlg::IdOk)->click();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // The refused angle is selected: typing over it is typing it again.
    auto* angle = child<CNumEditCtrl>(dialog, CEN999Dlg::IdAngle);
    EXPECT_EQ(angle->selectedText(), "180");
    QTest::keyClicks(angle, QStringLiteral("180"));
    EXPECT_EQ(dialog.GetResultText(), "Safety distance S >= 100 mm\n" + Narrow2000 + "\n" + beamNote());
    EXPECT_TRUE(okEnabled(dialog));
    child<QPushButton>(dialog, CTableOpDlg::IdOk)->click();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetResult().strResult,
              "Distance between beams (R) in mm: 14\r\nDowntime of the machine (t1) in ms: 0\r\nResponse time of protective "
              "equipment (t2) in ms: 0\r\n Angular approach\r\nAngle in degrees: 180\r\n"
                  + dialog.GetResultText());
}

// A height the detection zone cannot have disables OK; correcting the input that failed, the
// height, the beam distance, the angle or the approach, gives a distance and OK again.
TEST_F(EN999Dialogs, LightCurtainOkComesBackOnceTheHeightIsCorrected)
{
    struct Case
    {
        const char* what;
        CompactInputs failing;
        std::function<void(CEN999Dlg&)> correct;
        QString distanceLine;
    };
    const Case cases[] = {
        {"H below 15 (R - 50), typed again", {CEN999Dlg::IdParallel, 70, 0, 0, 200},
         [](CEN999Dlg& d) { type(d, CEN999Dlg::IdHeight, 500); }, "Safety distance S >= 1000 mm"},
        {"H above 1000, typed again", {CEN999Dlg::IdParallel, 14, 0, 0, 1500},
         [](CEN999Dlg& d) { type(d, CEN999Dlg::IdHeight, 750); }, "Safety distance S >= 900 mm"},
        // The refusal set H to its least, 300: with R 50 that H is used, C = 1200 - 120.
        {"R lowered", {CEN999Dlg::IdParallel, 70, 0, 0, 200},
         [](CEN999Dlg& d) { type(d, CEN999Dlg::IdBeamDistance, 50); }, "Safety distance S >= 1080 mm"},
        {"angle above 30", {CEN999Dlg::IdAngular, 70, 0, 0, 200, 20},
         [](CEN999Dlg& d) { type(d, CEN999Dlg::IdAngle, 45); }, "Safety distance S >= 850 mm"},
        {"perpendicular approach", {CEN999Dlg::IdParallel, 70, 0, 0, 200},
         [](CEN999Dlg& d) { child<QRadioButton>(d, CEN999Dlg::IdPerpendicular)->click(); }, "Safety distance S >= 850 mm"},
    };
    for (const Case& c : cases) {
        CEN999Dlg dialog(nullptr, nullptr);
        open(dialog, QStringLiteral("EN-999"));
        enter(dialog, c.failing);
        EXPECT_FALSE(okEnabled(dialog)) << c.what;
        host->boxes.clear();
        c.correct(dialog);
        EXPECT_TRUE(okEnabled(dialog)) << c.what;
        EXPECT_TRUE(dialog.GetResultText().startsWith(c.distanceLine + "\n")) << c.what << ": " << dialog.GetResultText().toStdString();
        EXPECT_TRUE(host->boxes.empty()) << c.what;
        child<QPushButton>(dialog, CTableOpDlg::IdOk)->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.what;
    }
}

// The largest stopping time a field takes is that time, not a negative one: the distance grows
// with it at the walking speed.
TEST_F(EN999Dialogs, LightCurtainTakesTheLongestStoppingTimeAsItIs)
{
    CEN999Dlg dialog(nullptr, nullptr);
    open(dialog, QStringLiteral("EN-999"));
    // T = 2147483.647 s: S = 1600 T + 8 (14 - 14) = 3435973835.2, not shown below.
    enter(dialog, {CEN999Dlg::IdPerpendicular, 14, std::numeric_limits<int>::max(), 0});
    EXPECT_EQ(dialog.GetResultText(), "Safety distance S >= 3435973836 mm\n" + Narrow1600);
    EXPECT_DOUBLE_EQ(dialog.GetApproachSpeed(), 1600.0);
}

TEST_F(EN999Dialogs, LightCurtainPreventingStartUpNeedsNoDistance)
{
    CEN999Dlg dialog(nullptr, nullptr);
    open(dialog, QStringLiteral("EN-999"));
    type(dialog, CEN999Dlg::IdBeamDistance, 14);
    type(dialog, CSafetyDistanceDlg::IdT1, 100);
    child<QCheckBox>(dialog, CSafetyDistanceDlg::IdPreventStart)->click();
    // The perpendicular approach became parallel; times and safeguard are not asked.
    EXPECT_EQ(dialog.GetApproach(), CEN999Dlg::Parallel);
    EXPECT_TRUE(child<QRadioButton>(dialog, CEN999Dlg::IdParallel)->isChecked());
    for (const int id : {int(CSafetyDistanceDlg::IdT1), int(CSafetyDistanceDlg::IdSafeguard), int(CEN999Dlg::IdPerpendicular),
                         int(CEN999Dlg::IdWall)})
        EXPECT_FALSE(child(dialog, id)->isEnabled()) << id;
    type(dialog, CEN999Dlg::IdHeight, 301);
    EXPECT_EQ(dialog.GetResultText(), "Height must be ≤ than 300");
    EXPECT_FALSE(okEnabled(dialog));
    type(dialog, CEN999Dlg::IdHeight, 300);
    EXPECT_EQ(dialog.GetResultText(),
              "Safety distance, Not required.\nDevice prevents machine start-up\nH = 300 mm\n" + heightNote());
    EXPECT_DOUBLE_EQ(dialog.GetDistance(), 0.0);
    EXPECT_TRUE(okEnabled(dialog));
    child<QRadioButton>(dialog, CEN999Dlg::IdAngular)->click();
    type(dialog, CEN999Dlg::IdAngle, 45);
    EXPECT_EQ(dialog.GetResultText(),
              QString::fromUtf8("Safety distance, Not required.\nDevice prevents machine start-up\n(a)lpha = 45°\n") + heightNote());
    // Unticked, the perpendicular approach can be chosen again.
    child<QCheckBox>(dialog, CSafetyDistanceDlg::IdPreventStart)->click();
    EXPECT_TRUE(child(dialog, CEN999Dlg::IdPerpendicular)->isEnabled());
    EXPECT_TRUE(host->boxes.empty());
}

TEST_F(EN999Dialogs, LightCurtainReachingOverTakesTheSpeedOfItsDistance)
{
    CEN999Dlg dialog(nullptr, nullptr);
    open(dialog, QStringLiteral("EN-999"));
    // d 50: K 1600, S = 1600 * 0.2 + 850 = 1170.
    enter(dialog, {CEN999Dlg::IdPerpendicular, 50, 200, 0});
    EXPECT_DOUBLE_EQ(dialog.GetDistance(), 1170.0);
    // a 2500, b 2400: C_RO 100. 1600 * 0.2 + 100 = 420 is not above 500: 2000 * 0.2 + 100 = 500.
    tickSafeguard(dialog, 2500, QStringLiteral("2400"));
    EXPECT_EQ(dialog.GetCro(), 100);
    const QString main = "Safety distance S >= 1170 mm\n" + Wide + "\n" + beamNote();
    EXPECT_EQ(dialog.GetResultText(), main
                                          + "\r\n\r\nDevice works as safeguard\na=2500 mm , b=2400 mm , Cro=100 mm\n"
                                            "Safety distance S >= 500.00 mm\nS >=  2000 * ((t1+t2)/1000) + Cro");
    // The main distance keeps its own speed.
    EXPECT_DOUBLE_EQ(dialog.GetApproachSpeed(), 1600.0);
    dialog.OnOK();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const QDir images(QDir(dir.path()).filePath(QStringLiteral("imagenes")));
    EXPECT_EQ(dialog.GetResult().strPicture1, images.filePath(QStringLiteral("EN-999-1.jpg")));
    EXPECT_EQ(dialog.GetResult().strPicture2, images.filePath(QStringLiteral("EN-13855.jpg")));

    // Reopened with the measure's two collections, inputs and distance come back.
    Values saved = dialog.GetResult().savedValues, saved2 = dialog.GetResult().savedValues2;
    CEN999Dlg again(nullptr, &saved, &saved2);
    open(again, QStringLiteral("EN-999"));
    EXPECT_EQ(again.GetResultText(), dialog.GetResultText());
    EXPECT_EQ(again.GetCro(), 100);

    // With T 0 and C_RO 0 (a 2600): at least 100.
    type(again, CSafetyDistanceDlg::IdT1, 0);
    child<QCheckBox>(again, CSafetyDistanceDlg::IdSafeguard)->click();
    tickSafeguard(again, 2600);
    EXPECT_TRUE(again.GetResultText().endsWith("Safety distance S >= 100.00 mm\nS >=  2000 * ((t1+t2)/1000) + Cro"))
        << again.GetResultText().toStdString();
}

TEST_F(EN999Dialogs, ChoosingTheReachingOverSupplementKeepsItsStructureHeight)
{
    CEN999Dlg dialog(nullptr, nullptr);
    open(dialog, QStringLiteral("EN-999"));
    // d 14, T 0.15: S = 2000 * 0.15 = 300 with K 2000.
    enter(dialog, {CEN999Dlg::IdPerpendicular, 14, 100, 50});
    {
        NextModalDialog<CEN13855Dlg> answer([](CEN13855Dlg& step) {
            type(step, CEN13855Dlg::IdHazardHeight, 1400);
            // a 1400: b 1400 gives C_RO 850, b 900 would give 1200.
            choose(step, CEN13855Dlg::IdStructureHeight, QStringLiteral("1400"));
            choose(step, CEN13855Dlg::IdCro, QStringLiteral("850"));
            step.OnOK();
        });
        child<QCheckBox>(dialog, CSafetyDistanceDlg::IdSafeguard)->click();
    }
    EXPECT_EQ(dialog.GetCro(), 850);
    // 2000 * 0.15 + 850 = 1150, above 500: K stays 2000.
    const QString part = "\r\n\r\nDevice works as safeguard\na=1400 mm , b=1400 mm , Cro=850 mm\n"
                         "Safety distance S >= 1150.00 mm\nS >=  2000 * ((t1+t2)/1000) + Cro";
    EXPECT_TRUE(dialog.GetResultText().endsWith(part)) << dialog.GetResultText().toStdString();
    dialog.OnOK();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);

    // Reopened, the stored b gives the same C_RO and the same distance.
    Values saved = dialog.GetResult().savedValues, saved2 = dialog.GetResult().savedValues2;
    CEN999Dlg again(nullptr, &saved, &saved2);
    open(again, QStringLiteral("EN-999"));
    EXPECT_EQ(again.GetCro(), 850);
    EXPECT_EQ(again.GetResultText(), dialog.GetResultText());
}

TEST_F(EN999Dialogs, LightCurtainReopensWithItsApproach)
{
    Values saved;
    {
        CEN999Dlg dialog(nullptr, nullptr);
        open(dialog, QStringLiteral("EN-999"));
        enter(dialog, {CEN999Dlg::IdAngular, 20, 30, 40, 250, 25});
        dialog.OnOK();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        saved = dialog.GetResult().savedValues;
        // A new measure's values are kept without the second collection.
        EXPECT_EQ(dialog.GetResult().savedValues2.GetItemCount(), 0);
    }
    CEN999Dlg dialog(nullptr, &saved);
    open(dialog, QStringLiteral("EN-999"));
    EXPECT_TRUE(child<QRadioButton>(dialog, CEN999Dlg::IdAngular)->isChecked());
    for (const auto& [id, text] : std::vector<std::pair<int, QString>>{
             {CEN999Dlg::IdBeamDistance, "20"}, {CSafetyDistanceDlg::IdT1, "30"}, {CSafetyDistanceDlg::IdT2, "40"},
             {CEN999Dlg::IdHeight, "250"}, {CEN999Dlg::IdAngle, "25"}})
        EXPECT_EQ(child<CNumEditCtrl>(dialog, id)->text(), text) << id;
    // 25 degrees is parallel: C = 1200 - 100, S = 1600 * 0.07 + 1100.
    EXPECT_EQ(dialog.GetResultText(), "Safety distance S >= 1212 mm\n" + ParallelFormula + "\n" + heightNote());
    EXPECT_EQ(dialog.GetResult().strPicture1, QDir(dir.path()).filePath(QStringLiteral("imagenes/EN-999-3.jpg")));
}

TEST_F(EN999Dialogs, LightCurtainWithoutItsFigureKeepsNoPicture)
{
    ASSERT_TRUE(QFile::remove(QDir(dir.path()).filePath(QStringLiteral("imagenes/EN-999-2.jpg"))));
    CEN999Dlg dialog(nullptr, nullptr);
    open(dialog, QStringLiteral("EN-999"));
    EXPECT_FALSE(dialog.GetResult().strPicture1.isEmpty());
    type(dialog, CEN999Dlg::IdBeamDistance, 14);
    child<QRadioButton>(dialog, CEN999Dlg::IdParallel)->click();
    EXPECT_TRUE(dialog.GetResult().strPicture1.isEmpty());
    dialog.OnOK();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.GetResult().strPicture1.isEmpty());
}

TEST_F(EN999Dialogs, ReadOnlyCalculatorsShowTheStoredDistanceWithoutEditing)
{
    Values saved;
    {
        CEN999Dlg dialog(nullptr, nullptr);
        open(dialog, QStringLiteral("EN-999"));
        enter(dialog, {CEN999Dlg::IdParallel, 14, 100, 0, 0});
        dialog.OnOK();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        saved = dialog.GetResult().savedValues;
    }
    CEN999Dlg dialog(nullptr, &saved);
    dialog.SetReadOnly(true);
    open(dialog, QStringLiteral("EN-999"));
    EXPECT_EQ(dialog.GetResultText(), "Safety distance S >= 1360 mm\n" + ParallelFormula + "\n" + heightNote());
    for (const int id : {int(CEN999Dlg::IdBeamDistance), int(CSafetyDistanceDlg::IdT1), int(CEN999Dlg::IdHeight),
                         int(CEN999Dlg::IdPerpendicular), int(CSafetyDistanceDlg::IdSafeguard),
                         int(CSafetyDistanceDlg::IdPreventStart), int(CSafetyDistanceDlg::IdImageButton)})
        EXPECT_FALSE(child(dialog, id)->isEnabled()) << id;

    CEN999Multi multi(nullptr, nullptr);
    multi.SetReadOnly(true);
    open(multi, QStringLiteral("EN-999"));
    for (const int id : {int(CSafetyDistanceDlg::IdT1), int(CEN999Multi::IdBeams), int(CSafetyDistanceDlg::IdSafeguard)})
        EXPECT_FALSE(child(multi, id)->isEnabled()) << id;
}
