// The guard and reach-distance calculators, driven as the engineer does, over the shipped
// safety-distance tables (and small tables of known rows for the look-up edges).
#include "GuardDialogFixture.h"
#include "NextModalDialog.h"
#include "QtPrinters.h"
#include "TestData.h"

#include "controls/CNumEditCtrl.h"
#include "norms/CalculatorRegistry.h"
#include "norms/dialogs/CEN13855Dlg.h"
#include "norms/dialogs/CEN13855_1Dlg.h"
#include "norms/dialogs/CEN13855_2Dlg.h"
#include "norms/dialogs/CEN13855_3Dlg.h"
#include "norms/dialogs/CEN13855_4Dlg.h"
#include "norms/dialogs/CEN294Dlg.h"
#include "norms/dialogs/CEN294_3Dlg.h"
#include "norms/dialogs/CEN294_4Dlg.h"
#include "norms/dialogs/CEN811_A1Dlg.h"
#include "norms/dialogs/GuardCalculators.h"
#include "riskdata/MCData.h"
#include "riskdata/RiskData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

TEST_F(GuardDialogs, InterlockedGuardLessOpeningTime)
{
    CEN13855_4Dlg dialog(nullptr, nullptr);
    open(dialog, QStringLiteral("EN-13855-4"));
    EXPECT_FALSE(okEnabled(dialog)); // v = 0: the aperture never opens
    type(dialog, CEN13855_4Dlg::IdStopTime, 100);
    type(dialog, CEN13855_4Dlg::IdApertureSize, 100);
    type(dialog, CEN13855_4Dlg::IdSpeed, 2); // 2000 mm/s
    EXPECT_EQ(dialog.GetResultText(), "Safety distance S >= 80 mm\nS = (1600 * (0.1000 - 0.0500)) = 80 mm");
    EXPECT_TRUE(okEnabled(dialog));
    type(dialog, CEN13855_4Dlg::IdStopTime, 40); // the machine stops before the aperture is open
    EXPECT_EQ(dialog.GetResultText(), "Safety distance S >= 0 mm\nS = (1600 * (0.0400 - 0.0500)) = 0 mm");
    type(dialog, CEN13855_4Dlg::IdSpeed, 0);
    EXPECT_FALSE(okEnabled(dialog));
    EXPECT_EQ(dialog.GetResultText(), "Safety distance S >= 0 mm\nS = (1600 * (0.0400 - 0.0500)) = 0 mm");
}

TEST_F(GuardDialogs, InterlockedGuardReopensWithTheMeasuresValues)
{
    Values saved;
    {
        CEN13855_4Dlg dialog(nullptr, nullptr);
        open(dialog, QStringLiteral("EN-13855-4"));
        type(dialog, CEN13855_4Dlg::IdStopTime, 250);
        type(dialog, CEN13855_4Dlg::IdSpeed, 1);
        type(dialog, CEN13855_4Dlg::IdApertureSize, 50);
        dialog.OnOK();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.GetResult().strResult, "Safety distance S >= 320 mm\nS = (1600 * (0.2500 - 0.0500)) = 320 mm");
        saved = dialog.GetResult().savedValues;
    }
    CEN13855_4Dlg again(nullptr, &saved);
    open(again, QStringLiteral("EN-13855-4"));
    EXPECT_EQ(child<CNumEditCtrl>(again, CEN13855_4Dlg::IdStopTime)->text(), "250");
    EXPECT_EQ(again.GetResultText(), "Safety distance S >= 320 mm\nS = (1600 * (0.2500 - 0.0500)) = 320 mm");
}

TEST_F(GuardDialogs, InterlockedGuardWithAHole)
{
    CEN13855_3Dlg dialog(nullptr, nullptr);
    open(dialog, QStringLiteral("EN-294-4"));
    EXPECT_EQ(dialog.GetResult().strPicture2, QDir(dir.path()).filePath(QStringLiteral("imagenes/EN-13855_3.JPG")));
    EXPECT_EQ(dialog.GetResultText(), "Size of hole is not valid"); // a = 0
    EXPECT_FALSE(okEnabled(dialog));
    type(dialog, CEN13855_3Dlg::IdHoleSize, 25); // a slot of 20 < e <= 30: 850
    EXPECT_EQ(dialog.GetResultText(), "a = 25 mm\nds = 850 mm");
    EXPECT_TRUE(okEnabled(dialog));
    type(dialog, CEN13855_3Dlg::IdStopTime, 100);
    EXPECT_EQ(dialog.GetResultText(), "a = 25 mm\nS = (1600 * 0.1000) + 850 = 1010\nds = 1010 mm");
    // On a bound a hole belongs to the row the bound ends.
    type(dialog, CEN13855_3Dlg::IdHoleSize, 4);
    EXPECT_EQ(dialog.GetResultText(), "a = 4 mm\nS = (1600 * 0.1000) + 2 = 162\nds = 162 mm");
    type(dialog, CEN13855_3Dlg::IdHoleSize, 121);
    EXPECT_FALSE(okEnabled(dialog));
    EXPECT_TRUE(host->boxes.empty());
}

TEST_F(GuardDialogs, LimitedMovementListsTheRowsByTextWithTheirFigures)
{
    CEN294_3Dlg dialog(nullptr, nullptr);
    open(dialog, QStringLiteral("EN-294-3"));
    auto* list = child<QComboBox>(dialog, CEN294_3Dlg::IdLimitation);
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->itemText(0), "Arm and hand supported up to knuckle joint");
    // A first opening chooses nothing, and OK waits for a choice.
    dialog.OnOK();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    choose(dialog, CEN294_3Dlg::IdLimitation, QStringLiteral("Limitation of movement only at shoulder and armpit"));
    EXPECT_EQ(dialog.GetResultText(), "Limitation of movement only at shoulder and armpit\nsr >= 850 mm.");
    EXPECT_EQ(dialog.GetResult().strPicture1, QDir(dir.path()).filePath(QStringLiteral("imagenes/EN-294-3-1.png")));
    dialog.OnOK();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetResult().strResult, "Limitation of movement only at shoulder and armpit\nsr >= 850 mm.");

    Values saved = dialog.GetResult().savedValues;
    CEN294_3Dlg again(nullptr, &saved);
    open(again, QStringLiteral("EN-294-3"));
    EXPECT_EQ(child<QComboBox>(again, CEN294_3Dlg::IdLimitation)->currentText(),
              "Limitation of movement only at shoulder and armpit");
    EXPECT_EQ(again.GetResultText(), "Limitation of movement only at shoulder and armpit\nsr >= 850 mm.");
}

TEST_F(GuardDialogs, LimitedMovementReportsAMissingFigureOnce)
{
    ASSERT_TRUE(QFile::remove(QDir(dir.path()).filePath(QStringLiteral("imagenes/EN-294-3-2.png"))));
    CEN294_3Dlg dialog(nullptr, nullptr);
    open(dialog, QStringLiteral("EN-294-3"));
    choose(dialog, CEN294_3Dlg::IdLimitation, QStringLiteral("Arm supported up to elbow"));
    choose(dialog, CEN294_3Dlg::IdLimitation, QStringLiteral("Arm supported up to elbow"));
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_TRUE(host->boxes[0].prompt.startsWith("Image file ")) << host->boxes[0].prompt.toStdString();
    EXPECT_EQ(dialog.GetResultText(), "Arm supported up to elbow\nsr >= 550 mm.");
    EXPECT_TRUE(dialog.GetResult().strPicture1.isEmpty());
    dialog.OnOK();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(GuardDialogs, OpeningsFirstOpeningIsWithoutApertures)
{
    CEN294_4Dlg dialog(nullptr, nullptr, false);
    open(dialog, QStringLiteral("EN-294-4"));
    EXPECT_FALSE(child<QCheckBox>(dialog, CEN294_4Dlg::IdHasApertures)->isChecked());
    EXPECT_FALSE(child(dialog, CEN294_4Dlg::IdHoleSize)->isEnabled());
    EXPECT_TRUE(child(dialog, CEN294_4Dlg::IdRange)->isHidden());
    EXPECT_EQ(dialog.GetResultText(), "Structure without apertures");
    EXPECT_EQ(child<QComboBox>(dialog, CEN294_4Dlg::IdHoleType)->currentText(), "Square");
    dialog.OnOK();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetResult().strResult, "Structure without apertures");
}

TEST_F(GuardDialogs, OpeningsFollowTheHoleSizeToItsBodyPart)
{
    CEN294_4Dlg dialog(nullptr, nullptr, false);
    open(dialog, QStringLiteral("EN-294-4"));
    child<QCheckBox>(dialog, CEN294_4Dlg::IdHasApertures)->click();
    EXPECT_EQ(child<QComboBox>(dialog, CEN294_4Dlg::IdMemberPart)->count(), 4);
    struct Case { int size; const char* hole; const char* part; const char* result; };
    const Case cases[] = {
        {25, "Square", "Hand", "- Hand, hole Square, a = 25 mm, ds = 120 mm"},
        {30, "Slot", "Hand", "- Hand, hole Slot, a = 30 mm, ds = 850 mm"},
        {31, "Square", "Arm up to junction with shoulder", "- Arm up to junction with shoulder, hole Square, a = 31 mm, ds = 200 mm"},
        {6, "Round", "Fingertip", "- Fingertip, hole Round, a = 6 mm, ds = 5 mm"},
        {4, "Round", "Fingertip", "- Fingertip, hole Round, a = 4 mm, ds = 2 mm"},
    };
    for (const Case& c : cases) {
        choose(dialog, CEN294_4Dlg::IdHoleType, QString::fromLatin1(c.hole));
        type(dialog, CEN294_4Dlg::IdHoleSize, c.size);
        EXPECT_EQ(dialog.GetResultText(), c.result);
        EXPECT_EQ(child<QComboBox>(dialog, CEN294_4Dlg::IdMemberPart)->currentText(), c.part);
    }
    EXPECT_EQ(child<QLabel>(dialog, CEN294_4Dlg::IdRange)->text(), "a  > 0  a <= 6");
    type(dialog, CEN294_4Dlg::IdHoleSize, 0);
    EXPECT_EQ(dialog.GetResultText(), "Size of hole is not valid for the selected body part");
    dialog.OnOK();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_TRUE(host->boxes[0].prompt.startsWith("You must enter a size for the hole."));
}

TEST_F(GuardDialogs, OpeningsRefuseAPartChosenByHandThatTheSizeDoesNotFit)
{
    CEN294_4Dlg dialog(nullptr, nullptr, false);
    open(dialog, QStringLiteral("EN-294-4"));
    child<QCheckBox>(dialog, CEN294_4Dlg::IdHasApertures)->click();
    type(dialog, CEN294_4Dlg::IdHoleSize, 25);
    choose(dialog, CEN294_4Dlg::IdMemberPart, QStringLiteral("Fingertip"));
    EXPECT_EQ(dialog.GetResultText(), "- Hand, hole Square, a = 25 mm, ds = 120 mm"); // unchanged
    EXPECT_EQ(child<QLabel>(dialog, CEN294_4Dlg::IdRange)->text(), "a  > 0  a <= 6");
    dialog.OnOK();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(host->boxes.size(), 1u);
    choose(dialog, CEN294_4Dlg::IdMemberPart, QStringLiteral("Hand"));
    dialog.OnOK();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetResult().strResult, "- Hand, hole Square, a = 25 mm, ds = 120 mm");
    EXPECT_EQ(dialog.GetResult().strPicture1, QDir(dir.path()).filePath(QStringLiteral("imagenes/EN-PARTES-2.png")));

    Values saved = dialog.GetResult().savedValues;
    CEN294_4Dlg again(nullptr, &saved, false);
    open(again, QStringLiteral("EN-294-4"));
    EXPECT_TRUE(child<QCheckBox>(again, CEN294_4Dlg::IdHasApertures)->isChecked());
    EXPECT_EQ(again.GetResultText(), "- Hand, hole Square, a = 25 mm, ds = 120 mm");
}

TEST_F(GuardDialogs, OpeningsOfTheLowerLimbs)
{
    CEN294_4Dlg dialog(nullptr, nullptr, false);
    open(dialog, QStringLiteral("EN-811-1"));
    child<QCheckBox>(dialog, CEN294_4Dlg::IdHasApertures)->click();
    choose(dialog, CEN294_4Dlg::IdHoleType, QStringLiteral("Slot"));
    type(dialog, CEN294_4Dlg::IdHoleSize, 70);
    EXPECT_EQ(dialog.GetResultText(), "- Leg (toe tip to knee), hole Slot, a = 70 mm, ds = 650 mm");
    type(dialog, CEN294_4Dlg::IdHoleSize, 200); // a slot this wide is not admissible
    EXPECT_EQ(dialog.GetResultText(), "Size of hole is not valid for the selected body part");
}

TEST_F(GuardDialogs, OpeningsAsAStepOfAnotherCalculatorHideTheirPictures)
{
    CEN294_4Dlg dialog(nullptr, nullptr, true);
    open(dialog, QStringLiteral("EN-294-4"));
    EXPECT_TRUE(child(dialog, CEN294_4Dlg::IdImageButton)->isHidden());
    EXPECT_TRUE(child(dialog, CEN294_4Dlg::IdImageDisplay)->isHidden());
    EXPECT_TRUE(child(dialog, CTableOpDlg::IdAssignSF)->isHidden());
}

TEST_F(GuardDialogs, ReadOnlyCalculatorsTakeNoInput)
{
    CEN13855_3Dlg dialog(nullptr, nullptr);
    dialog.SetReadOnly(true);
    open(dialog, QStringLiteral("EN-294-4"));
    EXPECT_FALSE(child(dialog, CEN13855_3Dlg::IdHoleSize)->isEnabled());
    EXPECT_FALSE(child(dialog, CEN13855_3Dlg::IdStopTime)->isEnabled());
    EXPECT_FALSE(child(dialog, CEN13855_3Dlg::IdImageButton)->isEnabled());
}

namespace {
// Heights 200, 400 and 600; at b 1000 the row 400 asks for more than 200, at b 1200 both
// the same; (600, 1400) has no row.
class ReachingOver : public GuardDialogs
{
protected:
    void SetUp() override
    {
        GuardDialogs::SetUp();
        exec(QStringLiteral("CREATE TABLE [EN-13855-SMALL_EN] (ID INTEGER, AlturaPeligro INTEGER, AlturaBarrera INTEGER, "
                            "DistanciaSeguridad INTEGER);"));
        insert(QStringLiteral("EN-13855-SMALL"), {{1, 200, 1000, 300}, {2, 200, 1200, 100}, {3, 400, 1000, 500},
                                                  {4, 400, 1200, 100}, {5, 600, 1000, 0}, {6, 600, 1200, 0}});
    }
};
} // namespace

TEST_F(ReachingOver, FirstOpeningLooksUpTwoHundredMillimetres)
{
    CEN13855Dlg dialog(nullptr, nullptr, 812.4);
    QList<int> live;
    QObject::connect(&dialog, &CEN13855Dlg::resultChanged, [&](int cro, const QString&) { live.append(cro); });
    open(dialog, QStringLiteral("EN-13855"));
    EXPECT_EQ(child<CNumEditCtrl>(dialog, CEN13855Dlg::IdHazardHeight)->text(), "200");
    EXPECT_EQ(dialog.GetResultText(), "a=200 mm , b=900 mm , Cro=600 mm");
    EXPECT_EQ(child<QLabel>(dialog, CEN13855Dlg::IdPreviousDistance)->text(), "Previous safety distance: 813 mm");
    EXPECT_EQ(dialog.GetResult().strPicture1, QDir(dir.path()).filePath(QStringLiteral("imagenes/EN-13855.jpg")));
    ASSERT_FALSE(live.isEmpty());
    EXPECT_EQ(live.back(), 600);
    type(dialog, CEN13855Dlg::IdHazardHeight, 1000);
    choose(dialog, CEN13855Dlg::IdStructureHeight, QStringLiteral("1400"));
    EXPECT_EQ(dialog.GetResultText(), "a=1000 mm , b=1400 mm , Cro=700 mm");
    dialog.OnOK();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetCro(), 700);
    EXPECT_EQ(dialog.GetResult().strResult, "a=1000 mm , b=1400 mm , Cro=700 mm");
}

TEST_F(ReachingOver, HeightsBetweenRowsTakeTheLargerDistanceAndTiesTheLowerRow)
{
    CEN13855Dlg dialog(nullptr, nullptr, 0);
    open(dialog, QStringLiteral("EN-13855-SMALL"));
    type(dialog, CEN13855Dlg::IdHazardHeight, 300);
    EXPECT_EQ(dialog.GetResultText(), "a=300 mm , b=1000 mm , Cro=500 mm"); // read at 400
    choose(dialog, CEN13855Dlg::IdStructureHeight, QStringLiteral("1200"));
    EXPECT_EQ(dialog.GetResultText(), "a=300 mm , b=1200 mm , Cro=100 mm"); // a tie: read at 200
    // Choosing the second C_RO entry chooses the second structure height too.
    type(dialog, CEN13855Dlg::IdHazardHeight, 400);
    auto* cro = child<QComboBox>(dialog, CEN13855Dlg::IdCro);
    ASSERT_EQ(cro->count(), 1);
    EXPECT_EQ(child<QComboBox>(dialog, CEN13855Dlg::IdStructureHeight)->count(), 2);
}

TEST_F(ReachingOver, HeightsOutsideTheTable)
{
    CEN13855Dlg dialog(nullptr, nullptr, 0);
    open(dialog, QStringLiteral("EN-13855-SMALL"));
    type(dialog, CEN13855Dlg::IdHazardHeight, 600); // the top row: no distance
    EXPECT_EQ(dialog.GetResultText(), "a=600 mm , b=1000 mm , Cro= Not required.");
    EXPECT_TRUE(okEnabled(dialog));
    type(dialog, CEN13855Dlg::IdHazardHeight, 601);
    EXPECT_EQ(dialog.GetResultText(),
              "For heights >= 600 mm, the installation of a perimeter protection is not required.");
    EXPECT_FALSE(child(dialog, CEN13855Dlg::IdStructureHeight)->isEnabled());
    dialog.OnOK();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    type(dialog, CEN13855Dlg::IdHazardHeight, 199);
    EXPECT_EQ(dialog.GetResultText(), "Height must be >= 200 mm");
    EXPECT_FALSE(okEnabled(dialog));
}

TEST_F(ReachingOver, ReopeningRestoresHeightAndChoices)
{
    Values saved;
    {
        CEN13855Dlg dialog(nullptr, nullptr, 0);
        open(dialog, QStringLiteral("EN-13855"));
        type(dialog, CEN13855Dlg::IdHazardHeight, 1800);
        choose(dialog, CEN13855Dlg::IdStructureHeight, QStringLiteral("1600"));
        dialog.OnOK();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        saved = dialog.GetResult().savedValues;
    }
    CEN13855Dlg again(nullptr, &saved, 0);
    open(again, QStringLiteral("EN-13855"));
    EXPECT_EQ(again.GetResultText(), "a=1800 mm , b=1600 mm , Cro=650 mm");
    EXPECT_EQ(again.GetCro(), 650);
}

TEST_F(GuardDialogs, EachRegisteredNameMakesItsCalculator)
{
    CalculatorRegistry registry;
    RegisterGuardCalculators(registry);
    const auto made = [&](const char* name) { return registry.Create(QString::fromLatin1(name), nullptr, nullptr, nullptr); };
    EXPECT_TRUE(dynamic_cast<CEN13855_1Dlg*>(made("EN-13855-1").get()));
    EXPECT_TRUE(dynamic_cast<CEN13855_2Dlg*>(made("EN-13855-2").get()));
    EXPECT_TRUE(dynamic_cast<CEN13855_3Dlg*>(made("EN-13855-3").get()));
    EXPECT_TRUE(dynamic_cast<CEN13855_4Dlg*>(made("EN-13855-4").get()));
    EXPECT_TRUE(dynamic_cast<CEN294Dlg*>(made("EN-294").get()));
    EXPECT_TRUE(dynamic_cast<CEN294_3Dlg*>(made("EN-294-3").get()));
    EXPECT_TRUE(dynamic_cast<CEN294_4Dlg*>(made("EN-294-4").get()));
    EXPECT_TRUE(dynamic_cast<CEN294_4Dlg*>(made("EN-811-1").get()));
    EXPECT_TRUE(dynamic_cast<CEN811_A1Dlg*>(made("EN-811-A1").get()));
}

TEST_F(GuardDialogs, GuardApertureFromTheStoppingTime)
{
    CEN13855_1Dlg dialog(nullptr, nullptr);
    open(dialog, QStringLiteral("EN-294-4"));
    EXPECT_EQ(child<QComboBox>(dialog, CEN13855_1Dlg::IdApertureType)->currentText(), "Square");
    EXPECT_EQ(dialog.GetResultText(), "Invalid aperture size for safeguard e = 0. Reduce e value.");
    EXPECT_FALSE(okEnabled(dialog));
    choose(dialog, CEN13855_1Dlg::IdApertureType, QStringLiteral("Slot"));
    type(dialog, CEN13855_1Dlg::IdStopTime, 100);
    type(dialog, CEN13855_1Dlg::IdApertureSize, 25);
    EXPECT_EQ(dialog.GetResultText(),
              "- Hand, safeguard aperture Slot, e = 25 mm\nds = 850 mm\nS = (1600 * 0.1000) + 850 = 1010 mm");
    EXPECT_TRUE(okEnabled(dialog));
    // A hole of the structure beside it: its line follows, and a hole that fits no row refuses OK.
    child<QCheckBox>(dialog, CEN13855_1Dlg::IdHasApertures)->click();
    type(dialog, CEN13855_1Dlg::IdHoleSize, 10);
    EXPECT_EQ(dialog.GetResultText(), "- Hand, safeguard aperture Slot, e = 25 mm\nds = 850 mm\nS = (1600 * 0.1000) + 850 = "
                                      "1010 mm\r\nStructure has apertures\r\n- Finger up to knuckle joint, hole Square, "
                                      "a = 10 mm, ds = 25 mm");
    EXPECT_TRUE(okEnabled(dialog));
    type(dialog, CEN13855_1Dlg::IdHoleSize, 500);
    EXPECT_TRUE(dialog.GetResultText().endsWith("\r\nSize of hole is not valid for the selected body part"));
    EXPECT_FALSE(okEnabled(dialog));
    type(dialog, CEN13855_1Dlg::IdHoleSize, 10);
    dialog.OnOK();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.GetResult().strResult.startsWith("- Hand, safeguard aperture Slot, e = 25 mm"));

    Values saved = dialog.GetResult().savedValues;
    CEN13855_1Dlg again(nullptr, &saved);
    open(again, QStringLiteral("EN-294-4"));
    EXPECT_EQ(again.GetResultText(), dialog.GetResult().strResult);
}

TEST_F(GuardDialogs, GuardApertureWithoutTableOpensEmpty)
{
    CEN13855_1Dlg dialog(nullptr, nullptr);
    dialog.SetMCData(&measure, &hazard);
    dialog.SetOperation(QStringLiteral("EN-294-9"));
    EXPECT_FALSE(dialog.OnInitDialog());
    EXPECT_EQ(child<QComboBox>(dialog, CEN13855_1Dlg::IdApertureType)->count(), 0);
}

// S = 1600 * (T - e / v) + ds, EN ISO 13855:2010 with the reach-through distances of ISO 13857:2019
// Tables 4 and 7; v in m/s.
TEST_F(GuardDialogs, GuardApertureOpeningAtASpeed)
{
    CEN13855_2Dlg dialog(nullptr, nullptr);
    open(dialog, QStringLiteral("EN-294-4"));
    EXPECT_EQ(child<QComboBox>(dialog, CEN13855_2Dlg::IdBodyPart)->currentText(), "Fingertip");
    EXPECT_FALSE(okEnabled(dialog));
    choose(dialog, CEN13855_2Dlg::IdBodyPart, QStringLiteral("Hand"));
    EXPECT_EQ(child<QLabel>(dialog, CEN13855_2Dlg::IdApertureRange)->text(), "e  > 20  e <= 30 mm");
    choose(dialog, CEN13855_2Dlg::IdApertureType, QStringLiteral("Slot"));
    EXPECT_EQ(child<QLabel>(dialog, CEN13855_2Dlg::IdApertureRange)->text(), "e  > 20  e <= 30 mm");
    type(dialog, CEN13855_2Dlg::IdStopTime, 100);
    type(dialog, CEN13855_2Dlg::IdSpeed, 1);
    type(dialog, CEN13855_2Dlg::IdApertureSize, 25);
    EXPECT_EQ(dialog.GetResultText(),
              "- Hand, safeguard aperture Slot, e = 25 mm\nS = (1600 * (0.1000 - 0.0250)) + 850 = 970 mm\nds = 970 mm");
    EXPECT_TRUE(okEnabled(dialog));

    struct Case
    {
        int stopTimeMs, speed, e;
        const char* expected;
        bool ok;
    };
    const Case cases[] = {
        // The machine stops before the aperture is open, or the guard never opens: ds alone.
        {20, 1, 25, "- Hand, safeguard aperture Slot, e = 25 mm\nds = 850 mm", true},
        {100, 0, 25, "- Hand, safeguard aperture Slot, e = 25 mm\nds = 850 mm", true},
        // e on the upper bound belongs to the hand's row; above it, or on the lower bound, not.
        {100, 1, 30, "- Hand, safeguard aperture Slot, e = 30 mm\nS = (1600 * (0.1000 - 0.0300)) + 850 = 962 mm\nds = 962 mm",
         true},
        {100, 1, 31, "Invalid aperture size for safeguard e = 31. Reduce stop time or safeguard speed", false},
        {100, 1, 20, "Invalid aperture size for safeguard e = 20. Reduce stop time or safeguard speed", false},
    };
    for (const Case& c : cases) {
        type(dialog, CEN13855_2Dlg::IdStopTime, c.stopTimeMs);
        type(dialog, CEN13855_2Dlg::IdSpeed, c.speed);
        type(dialog, CEN13855_2Dlg::IdApertureSize, c.e);
        EXPECT_EQ(dialog.GetResultText(), c.expected) << c.e;
        EXPECT_EQ(okEnabled(dialog), c.ok) << c.e;
    }

    // A valid hole beside an invalid aperture still leaves the distance unknown.
    child<QCheckBox>(dialog, CEN13855_2Dlg::IdHasApertures)->click();
    type(dialog, CEN13855_2Dlg::IdHoleSize, 10);
    EXPECT_TRUE(dialog.GetResultText().endsWith("\r\n- Finger up to knuckle joint, hole Square, a = 10 mm, ds = 25 mm"));
    EXPECT_FALSE(okEnabled(dialog));

    // The feet reach through the lower-limb table.
    choose(dialog, CEN13855_2Dlg::IdBodyPart, QStringLiteral("Foot"));
    EXPECT_EQ(child<QLabel>(dialog, CEN13855_2Dlg::IdApertureRange)->text(), "e  > 35  e <= 60 mm");
    choose(dialog, CEN13855_2Dlg::IdApertureType, QStringLiteral("Square"));
    EXPECT_EQ(child<QLabel>(dialog, CEN13855_2Dlg::IdApertureRange)->text(), "e  > 35  e <= 80 mm");
    type(dialog, CEN13855_2Dlg::IdStopTime, 200);
    type(dialog, CEN13855_2Dlg::IdApertureSize, 60);
    EXPECT_TRUE(dialog.GetResultText().startsWith(
        "- Foot, safeguard aperture Square, e = 60 mm\nS = (1600 * (0.2000 - 0.0600)) + 80 = 304 mm\nds = 304 mm\r\n"));
    EXPECT_TRUE(okEnabled(dialog));
    dialog.OnOK();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);

    Values saved = dialog.GetResult().savedValues;
    CEN13855_2Dlg again(nullptr, &saved);
    open(again, QStringLiteral("EN-294-4"));
    EXPECT_EQ(child<QComboBox>(again, CEN13855_2Dlg::IdBodyPart)->currentText(), "Foot");
    EXPECT_EQ(again.GetResultText(), dialog.GetResult().strResult);
}

// ISO 13857:2019 (EN 811:1996, Annex A, Table A.1): the distance sr under a structure by the
// case of access and the height h of the opening.
TEST_F(GuardDialogs, LowerLimbsUnderAStructureByCaseAndHeight)
{
    exec(QStringLiteral("INSERT INTO [EN-811-A1_EN] VALUES (99, 9, 0, 2000, 5000);")); // a case without a name
    CEN811_A1Dlg dialog(nullptr, nullptr);
    open(dialog, QStringLiteral("EN-811-A1"));
    auto* cases = child<QComboBox>(dialog, CEN811_A1Dlg::IdCase);
    EXPECT_EQ(cases->count(), 3);
    EXPECT_EQ(cases->currentText(), "Case 1: standing, hip joint at the structure");
    EXPECT_EQ(child<CNumEditCtrl>(dialog, CEN811_A1Dlg::IdHoleSize)->text(), "1");
    EXPECT_EQ(dialog.GetResult().strPicture1, QDir(dir.path()).filePath(QStringLiteral("imagenes/EN-811-A1-1.png")));
    EXPECT_EQ(dialog.GetResultText(), "ds >= 340 mm.") << "a new measure opens with h 1, on the first row";
    EXPECT_TRUE(child(dialog, CTableOpDlg::IdAssignSF)->isHidden()) << "the option flag is off";
    type(dialog, CEN811_A1Dlg::IdHoleSize, 1001);
    EXPECT_EQ(dialog.GetResultText(), "Hole size is not valid for selected case");
    dialog.OnOK();
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("You must enter a size for the hole.\nSize depends on selected case.")});
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    struct Case
    {
        const char* access;
        int h;
        const char* expected;
    };
    const Case table[] = {
        {"Case 1: standing, hip joint at the structure", 200, "ds >= 340 mm."},
        {"Case 1: standing, hip joint at the structure", 201, "ds >= 550 mm."},
        {"Case 1: standing, hip joint at the structure", 1000, "ds >= 1125 mm."},
        {"Case 2: sitting on the floor", 1, "ds >= 665 mm."},
        {"Case 2: sitting on the floor", 400, "ds >= 765 mm."},
        {"Case 2: sitting on the floor", 800, "ds >= 950 mm."},
        {"Case 2: sitting on the floor", 801, "ds >= 1195 mm."},
        {"Case 3: kneeling", 600, "ds >= 800 mm."},
        {"Case 3: kneeling", 601, "ds >= 900 mm."},
        {"Case 3: kneeling", 1000, "ds >= 1015 mm."},
        {"Case 3: kneeling", 1001, "Hole size is not valid for selected case"},
    };
    for (const Case& c : table) {
        choose(dialog, CEN811_A1Dlg::IdCase, QString::fromLatin1(c.access));
        type(dialog, CEN811_A1Dlg::IdHoleSize, c.h);
        EXPECT_EQ(dialog.GetResultText(), c.expected) << c.access << " " << c.h;
    }
    choose(dialog, CEN811_A1Dlg::IdCase, QStringLiteral("Case 2: sitting on the floor"));
    type(dialog, CEN811_A1Dlg::IdHoleSize, 450);
    dialog.OnOK();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetResult().strResult, "ds >= 950 mm.");

    Values saved = dialog.GetResult().savedValues;
    CEN811_A1Dlg again(nullptr, &saved);
    again.SetOptionFlag(true);
    open(again, QStringLiteral("EN-811-A1"));
    EXPECT_EQ(child<QComboBox>(again, CEN811_A1Dlg::IdCase)->currentText(), "Case 2: sitting on the floor");
    EXPECT_EQ(again.GetResultText(), "ds >= 950 mm.");
    EXPECT_FALSE(child(again, CTableOpDlg::IdAssignSF)->isHidden());
}

// ISO 13857:2019, Table 2 (high risk) and Table 1's low-risk reaching over: the distance c to
// the hazard zone at height a behind a structure of height b.
TEST_F(GuardDialogs, ReachingOverAStructureOnTheHighRiskTable)
{
    const QString addMeasure = QStringLiteral("\r\nA structure lower than 1400 mm needs additional safety measures.");
    CEN294Dlg dialog(nullptr, nullptr);
    open(dialog, QStringLiteral("EN-294"));
    EXPECT_EQ(dialog.GetTableName(), "EN-294-2");
    EXPECT_EQ(dialog.GetResult().strPicture1, QDir(dir.path()).filePath(QStringLiteral("imagenes/EN-294-2.jpg")));
    EXPECT_EQ(dialog.GetResultText(), "A=0 mm , B=1000 mm , C=1100 mm" + addMeasure);

    struct Case
    {
        int a, b;
        QString expected;
    };
    const Case cases[] = {
        {2000, 1400, "A=2000 mm , B=1400 mm , C=1100 mm"},
        {2300, 1000, "A=2300 mm , B=1000 mm , C=1300 mm" + addMeasure}, // between 2200 (1300) and 2400 (1100)
        {1500, 1800, "A=1500 mm , B=1800 mm , C=800 mm"},  // a tie takes the lower row
        {2600, 2700, "A=2600 mm , B=2700 mm , C= Not required."},
    };
    for (const Case& c : cases) {
        type(dialog, CEN294Dlg::IdZoneHeight, c.a);
        choose(dialog, CEN294Dlg::IdStructureHeight, QString::number(c.b));
        EXPECT_EQ(dialog.GetResultText(), c.expected) << c.a << " " << c.b;
    }
    type(dialog, CEN294Dlg::IdZoneHeight, 2000);
    choose(dialog, CEN294Dlg::IdStructureHeight, QStringLiteral("1200"));
    EXPECT_EQ(dialog.GetResultText(), "A=2000 mm , B=1200 mm , C=1300 mm" + addMeasure);
    choose(dialog, CEN294Dlg::IdDistance, QStringLiteral("1300"));
    EXPECT_EQ(child<QComboBox>(dialog, CEN294Dlg::IdStructureHeight)->currentText(), "1200") << "the height stays";

    // Above the table no structure is needed, and OK stays.
    type(dialog, CEN294Dlg::IdZoneHeight, 2701);
    EXPECT_EQ(dialog.GetResultText(), "For heights >= 2700 mm, the installation of a perimeter protection is not required.");
    EXPECT_EQ(child<QComboBox>(dialog, CEN294Dlg::IdStructureHeight)->count(), 0);
    EXPECT_FALSE(child(dialog, CEN294Dlg::IdDistance)->isEnabled());
    dialog.OnOK();
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    // The low-risk table asks for no additional measure.
    child<QCheckBox>(dialog, CEN294Dlg::IdLowRisk)->click();
    EXPECT_EQ(dialog.GetTableName(), "EN-294-1");
    type(dialog, CEN294Dlg::IdZoneHeight, 2000);
    EXPECT_EQ(dialog.GetResultText(), "A=2000 mm , B=1000 mm , C=1100 mm");
    choose(dialog, CEN294Dlg::IdStructureHeight, QStringLiteral("1600"));
    dialog.OnOK();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetResult().strResult, "A=2000 mm , B=1600 mm , C=600 mm");

    Values saved = dialog.GetResult().savedValues;
    CEN294Dlg again(nullptr, &saved);
    open(again, QStringLiteral("EN-294"));
    EXPECT_EQ(again.GetTableName(), "EN-294-1");
    EXPECT_EQ(again.GetResultText(), "A=2000 mm , B=1600 mm , C=600 mm");
}

TEST_F(GuardDialogs, ReachingOverWithOpeningsInTheStructure)
{
    CEN294Dlg dialog(nullptr, nullptr);
    open(dialog, QStringLiteral("EN-294"));
    type(dialog, CEN294Dlg::IdZoneHeight, 2400);
    choose(dialog, CEN294Dlg::IdStructureHeight, QStringLiteral("2000"));
    QString openings;
    {
        NextModalDialog<CEN294_4Dlg> answer([&](CEN294_4Dlg& step) {
            child<QCheckBox>(step, CEN294_4Dlg::IdHasApertures)->click();
            choose(step, CEN294_4Dlg::IdHoleType, QStringLiteral("Square"));
            type(step, CEN294_4Dlg::IdHoleSize, 25);
            openings = step.GetResultText();
            step.OnOK();
        });
        child<QCheckBox>(dialog, CEN294Dlg::IdOpenings)->click();
    }
    EXPECT_EQ(openings, "- Hand, hole Square, a = 25 mm, ds = 120 mm");
    EXPECT_EQ(dialog.GetResultText(), "A=2400 mm , B=2000 mm , C=600 mm\r\nStructure has apertures:\r\n" + openings);
    EXPECT_GT(dialog.GetResult().savedValues2.GetItemCount(), 0);

    // Unticked and ticked again, a cancelled step unticks the box and leaves no openings text.
    child<QCheckBox>(dialog, CEN294Dlg::IdOpenings)->click();
    {
        NextModalDialog<CEN294_4Dlg> answer([](CEN294_4Dlg& step) { step.reject(); });
        child<QCheckBox>(dialog, CEN294Dlg::IdOpenings)->click();
    }
    EXPECT_FALSE(child<QCheckBox>(dialog, CEN294Dlg::IdOpenings)->isChecked());
    EXPECT_EQ(dialog.GetResultText(), "A=2400 mm , B=2000 mm , C=600 mm");
    dialog.OnOK();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetResult().savedValues2.GetItemCount(), 0);
}
