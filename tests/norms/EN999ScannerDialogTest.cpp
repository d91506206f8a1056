// The laser scanner's protective field, driven through the dialog's controls; expected values
// worked by hand from EN ISO 13855:2010 (6.3 horizontal field with C = 1200 - 0.4 Hd not below
// 850 and Hd up to 1000; 6.2.3 vertical field for the body, 1600 T + 850; formula (2) for hands,
// 2000 T + 8 (d - 14), at least 100, above 500 with 1600 mm/s and at least 500) and, for a
// vehicle, Ld = Sa + Zg + Zr + Zf + Zb and Ad = Fb + 2 (Zg + Zr + Zf).
#include "GuardDialogFixture.h"
#include "NextModalDialog.h"

#include "norms/dialogs/CEN13855Dlg.h"
#include "norms/dialogs/CEN999ScannerDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

namespace {
using Scan = CEN999ScannerDlg;

class ScannerDialog : public GuardDialogs
{
protected:
    void openScanner(Scan& dialog) { open(dialog, QStringLiteral("EN-999")); }
    // The stationary system with the approach's radio clicked.
    static void stationary(Scan& dialog, int approachId)
    {
        child<QRadioButton>(dialog, Scan::IdStationary)->click();
        child<QRadioButton>(dialog, approachId)->click();
    }
    static void times(Scan& dialog, int machineMs, int scannerMs)
    {
        type(dialog, Scan::IdMachineTime, machineMs);
        type(dialog, Scan::IdScannerTime, scannerMs);
    }
    static QString text(Scan& dialog, int id) { return child<QLineEdit>(dialog, id)->text(); }
    QString figure(const char* name) const
    {
        return QDir(dir.path()).filePath(QStringLiteral("imagenes/") + QString::fromLatin1(name));
    }
};
} // namespace

// A new measure opens on the case EN ISO 13855 sizes, a stationary horizontal field, with the
// standard's supplements: S = 1600 T + (1200 - 0.4 Hd) and nothing more until the engineer adds
// the scanner maker's Zg or Zr. Each field shows its unit.
TEST_F(ScannerDialog, OpensOnTheStationaryHorizontalFieldOfTheStandardWithItsUnits)
{
    Scan dialog(nullptr, nullptr, nullptr);
    openScanner(dialog);
    EXPECT_TRUE(child<QRadioButton>(dialog, Scan::IdStationary)->isChecked());
    EXPECT_TRUE(child<QRadioButton>(dialog, Scan::IdHorizontal)->isChecked());
    EXPECT_TRUE(child(dialog, Scan::IdMachineTime)->isEnabled());
    EXPECT_EQ(dialog.GetResult().strPicture1, figure("EN-999-SCANNER-SH.jpg"));
    times(dialog, 400, 80);
    EXPECT_EQ(dialog.GetDistance(), 1968); // 1600 * 0.48 + 1200
    EXPECT_TRUE(dialog.GetResultText().endsWith("S=(1600*((400 + 80)/1000))+0+0+1200-(0.4*0)\r\nS=1968 mm"))
        << dialog.GetResultText().toStdString();
    type(dialog, Scan::IdZg, 100);
    EXPECT_EQ(dialog.GetDistance(), 2068);

    const struct { int id; const char* unit; } units[] = {
        {Scan::IdStoppingDistance, "mm"}, {Scan::IdLengthZg, "mm"}, {Scan::IdLengthZr, "mm"}, {Scan::IdLengthZf, "mm"},
        {Scan::IdBrakeWear, "mm"}, {Scan::IdVehicleWidth, "mm"}, {Scan::IdWidthZg, "mm"}, {Scan::IdWidthZr, "mm"},
        {Scan::IdWidthZf, "mm"}, {Scan::IdMachineTime, "ms"}, {Scan::IdScannerTime, "ms"}, {Scan::IdZg, "mm"},
        {Scan::IdZr, "mm"}, {Scan::IdSupplementC, "mm"}, {Scan::IdFieldHeight, "mm"}, {Scan::IdResolution, "mm"},
    };
    for (const auto& [id, unit] : units) {
        QWidget* field = child(dialog, id);
        // The unit is the text on the field's row, right of it.
        auto* grid = dynamic_cast<::QGridLayout*>(field->parentWidget()->layout());
        ASSERT_NE(grid, nullptr) << id;
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(field), &row, &column, &rows, &columns);
        QLayoutItem* right = grid->itemAtPosition(row, column + 1);
        auto* shown = right ? qobject_cast<QLabel*>(right->widget()) : nullptr;
        ASSERT_NE(shown, nullptr) << id;
        EXPECT_EQ(shown->text(), QString::fromLatin1(unit)) << id;
    }
}

TEST_F(ScannerDialog, VehicleFieldFromStoppingDistanceAndWidth)
{
    Scan dialog(nullptr, nullptr, nullptr);
    openScanner(dialog);
    child<QRadioButton>(dialog, Scan::IdMobile)->click();
    EXPECT_EQ(dialog.GetResult().strPicture1, figure("EN-999-SCANNER-MO.jpg"));
    EXPECT_FALSE(child(dialog, Scan::IdMachineTime)->isEnabled());
    EXPECT_FALSE(child(dialog, Scan::IdHorizontal)->isEnabled());
    type(dialog, Scan::IdStoppingDistance, 500);
    type(dialog, Scan::IdVehicleWidth, 600);
    EXPECT_EQ(dialog.GetResultText(),
              "Mobile system\r\nLength of the protective field:\r\nLd=Sa+Zg+Zr+Zf+Zb\r\nLd=500+150+200+0+0 \r\n"
              "Ld=850 mm\r\n\r\nWidth of the protective field:\r\nAd=Fb+2*(Zg+Zr+Zf)\r\nAd=600+2*(100+200+0)\r\n"
              "Ad=1200 mm");
    EXPECT_TRUE(okEnabled(dialog));
    EXPECT_EQ(dialog.GetDistance(), 0.0);
}

TEST_F(ScannerDialog, GroundClearanceSetsTheLengthsGeneralSupplement)
{
    Scan dialog(nullptr, nullptr, nullptr);
    openScanner(dialog);
    child<QRadioButton>(dialog, Scan::IdMobile)->click();
    for (const auto& [clearance, supplement] : {std::pair{119, "150"}, {120, "100"}, {0, "150"}}) {
        type(dialog, Scan::IdLengthZf, clearance);
        EXPECT_EQ(text(dialog, Scan::IdLengthZg), supplement) << clearance;
    }
}

TEST_F(ScannerDialog, HorizontalFieldByHeight)
{
    Scan dialog(nullptr, nullptr, nullptr);
    openScanner(dialog);
    stationary(dialog, Scan::IdHorizontal);
    EXPECT_EQ(dialog.GetResult().strPicture1, figure("EN-999-SCANNER-SH.jpg"));
    EXPECT_EQ(text(dialog, Scan::IdSupplementC), "1200");
    EXPECT_EQ(text(dialog, Scan::IdZg), "0");
    EXPECT_FALSE(child(dialog, Scan::IdSupplementC)->isEnabled());
    EXPECT_FALSE(child(dialog, Scan::IdResolution)->isEnabled());
    times(dialog, 100, 50);
    struct Case { int height; int distance; };
    for (const Case c : {Case{0, 1440}, Case{500, 1240}, Case{875, 1090}, Case{1000, 1090}}) {
        type(dialog, Scan::IdFieldHeight, c.height);
        EXPECT_TRUE(okEnabled(dialog)) << c.height;
        EXPECT_EQ(dialog.GetDistance(), c.distance) << c.height;
        EXPECT_TRUE(dialog.GetResultText().endsWith(QStringLiteral("\r\nS=%1 mm").arg(c.distance))) << c.height;
    }
    EXPECT_EQ(dialog.GetResultText(),
              "Stationary system, Horizontal approach\r\nS=(1600*((Tm + Ts)/1000))+Zg+Zr+C-(0.4*Hd)\r\n"
              "S=(1600*((100 + 50)/1000))+0+0+1200-(0.4*1000)\r\nC-(0.4*Hd) < 850: 850 mm\r\nS=1090 mm");
    type(dialog, Scan::IdFieldHeight, 1001);
    EXPECT_FALSE(okEnabled(dialog));
    EXPECT_TRUE(dialog.GetResultText().endsWith("Height could not be > 1000 mm"));
    dialog.OnOK();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST_F(ScannerDialog, VerticalFieldForTheBody)
{
    Scan dialog(nullptr, nullptr, nullptr);
    openScanner(dialog);
    stationary(dialog, Scan::IdVerticalBody);
    EXPECT_EQ(dialog.GetResult().strPicture1, figure("EN-999-SCANNER-SVB.jpg"));
    EXPECT_EQ(text(dialog, Scan::IdSupplementC), "850");
    EXPECT_FALSE(child(dialog, Scan::IdFieldHeight)->isEnabled());
    EXPECT_TRUE(child(dialog, Scan::IdResolution)->isEnabled());
    struct Case { int machine; int scanner; int d; bool slow; const char* tolerance; int distance; };
    const Case cases[] = {
        {60, 30, 70, true, "Tolerance: 35 mm", 994},  // 1600 * 0.09 + 850; 90 ms draws the note
        {60, 29, 71, false, "Tolerance: 100 mm", 993}, // 142.4 + 850, never shown below
        {0, 0, 15, false, "Tolerance: 7 mm", 850},
    };
    for (const Case& c : cases) {
        times(dialog, c.machine, c.scanner);
        type(dialog, Scan::IdResolution, c.d);
        const QString shown = dialog.GetResultText();
        EXPECT_TRUE(shown.contains(QStringLiteral("\r\nS=%1 mm\r\n").arg(c.distance))) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(QString::fromLatin1(c.tolerance))) << shown.toStdString();
        EXPECT_EQ(shown.contains("Note: Response time: Tm + Ts should be < 90 ms"), c.slow) << c.machine + c.scanner;
        EXPECT_TRUE(okEnabled(dialog));
    }
    type(dialog, Scan::IdResolution, 200);
    EXPECT_TRUE(okEnabled(dialog));
    type(dialog, Scan::IdResolution, 201);
    EXPECT_FALSE(okEnabled(dialog));
    EXPECT_TRUE(dialog.GetResultText().endsWith("Scanner resolution must be <= 200 mm."));
}

TEST_F(ScannerDialog, VerticalFieldForHands)
{
    Scan dialog(nullptr, nullptr, nullptr);
    openScanner(dialog);
    stationary(dialog, Scan::IdVerticalHands);
    EXPECT_EQ(dialog.GetResult().strPicture1, figure("EN-999-SCANNER-SVH.jpg"));
    EXPECT_EQ(text(dialog, Scan::IdSupplementC), "0");
    struct Case { int totalMs; int d; int speed; int distance; };
    const Case cases[] = {{100, 14, 2000, 200}, {300, 20, 1600, 528}, {20, 14, 2000, 100}, {300, 14, 1600, 500}};
    for (const Case& c : cases) {
        times(dialog, c.totalMs, 0);
        type(dialog, Scan::IdResolution, c.d);
        EXPECT_EQ(dialog.GetDistance(), c.distance) << c.totalMs << " ms, d " << c.d;
        EXPECT_TRUE(dialog.GetResultText().contains(
            QStringLiteral("S=(%1*((%2 + 0)/1000))+8*(%3-14)\r\nS=%4 mm").arg(c.speed).arg(c.totalMs).arg(c.d).arg(c.distance)))
            << dialog.GetResultText().toStdString();
    }
}

TEST_F(ScannerDialog, AHandsFieldNeedsAResolutionThatDetectsAHand)
{
    Scan dialog(nullptr, nullptr, nullptr);
    openScanner(dialog);
    stationary(dialog, Scan::IdVerticalHands);
    times(dialog, 300, 0);
    const QString refusal = QStringLiteral("For the approach of the hands the scanner resolution must be from 1 to 40 mm.");
    // d 40: 2000 * 0.3 + 8 * 26 = 808 > 500, so 1600 * 0.3 + 208 = 688. d 60 would give 848, short
    // of the 1330 that a field detecting no hand needs; no d gives no distance either.
    const struct { int d; int distance; } cases[] = {{40, 688}, {41, 0}, {60, 0}, {0, 0}};
    for (const auto& c : cases) {
        type(dialog, Scan::IdResolution, c.d);
        EXPECT_EQ(dialog.GetDistance(), c.distance) << c.d;
        EXPECT_EQ(okEnabled(dialog), c.distance > 0) << c.d;
        EXPECT_EQ(dialog.GetResultText().contains(refusal), c.distance == 0) << dialog.GetResultText().toStdString();
    }
}

// A stationary field never comes out at 0 mm or less, from the least inputs to the largest the
// fields take (a horizontal field keeps C at 850 at least and its height at 1000 at most, a body
// field adds 850, a hands field keeps 100): what OK accepts is a distance.
TEST_F(ScannerDialog, AnAcceptedStationaryFieldIsADistance)
{
    const int largest = 32767;
    for (const int approach : {int(Scan::IdHorizontal), int(Scan::IdVerticalBody), int(Scan::IdVerticalHands)})
        for (const int input : {0, largest}) {
            Scan dialog(nullptr, nullptr, nullptr);
            openScanner(dialog);
            stationary(dialog, approach);
            for (const int id : {int(Scan::IdMachineTime), int(Scan::IdScannerTime), int(Scan::IdZg), int(Scan::IdZr),
                                 int(Scan::IdFieldHeight), int(Scan::IdResolution)})
                if (child(dialog, id)->isEnabled())
                    type(dialog, id, input);
            EXPECT_EQ(text(dialog, Scan::IdMachineTime), QString::number(input)) << approach;
            if (okEnabled(dialog))
                EXPECT_GT(dialog.GetDistance(), 0.0) << approach << " at " << input;
            else
                EXPECT_EQ(dialog.GetDistance(), 0.0) << approach << " at " << input;
        }
}

TEST_F(ScannerDialog, StartPreventingDeviceNeedsNoDistanceUpTo300)
{
    Scan dialog(nullptr, nullptr, nullptr);
    openScanner(dialog);
    child<QRadioButton>(dialog, Scan::IdMobile)->click();
    EXPECT_FALSE(child(dialog, CSafetyDistanceDlg::IdPreventStart)->isEnabled());
    stationary(dialog, Scan::IdHorizontal);
    ASSERT_TRUE(child(dialog, CSafetyDistanceDlg::IdPreventStart)->isEnabled());
    child<QCheckBox>(dialog, CSafetyDistanceDlg::IdPreventStart)->click();
    EXPECT_FALSE(child(dialog, Scan::IdMachineTime)->isEnabled());
    EXPECT_FALSE(child(dialog, Scan::IdZg)->isEnabled());
    EXPECT_TRUE(child(dialog, Scan::IdFieldHeight)->isEnabled());
    type(dialog, Scan::IdFieldHeight, 300);
    EXPECT_EQ(dialog.GetResultText(),
              "Stationary system, Horizontal approach\r\nSafety distance, Not required.\n"
              "Device prevents machine start-up\nH = 300 mm\nFor industrial applications, a height (H) less than "
              "300 mm above the reference plane is recommended.");
    EXPECT_TRUE(okEnabled(dialog));
    type(dialog, Scan::IdFieldHeight, 301);
    EXPECT_FALSE(okEnabled(dialog));
    EXPECT_TRUE(dialog.GetResultText().endsWith(QString::fromUtf8("Height must be ≤ 300")));
    // A vertical field cannot prevent the start.
    child<QRadioButton>(dialog, Scan::IdVerticalBody)->click();
    EXPECT_FALSE(child<QCheckBox>(dialog, CSafetyDistanceDlg::IdPreventStart)->isChecked());
    EXPECT_FALSE(child(dialog, CSafetyDistanceDlg::IdPreventStart)->isEnabled());
    EXPECT_TRUE(child(dialog, Scan::IdMachineTime)->isEnabled());
}

TEST_F(ScannerDialog, SafeguardTakesTheReachingOverDistanceOfTheApproach)
{
    Scan dialog(nullptr, nullptr, nullptr);
    openScanner(dialog);
    stationary(dialog, Scan::IdVerticalBody);
    times(dialog, 60, 30);
    {
        // a 200, b 900: C_RO 600 on the shipped table.
        NextModalDialog<CEN13855Dlg> answer([](CEN13855Dlg& reachingOver) { reachingOver.OnOK(); });
        child<QCheckBox>(dialog, CSafetyDistanceDlg::IdSafeguard)->click();
    }
    EXPECT_EQ(dialog.GetCro(), 600);
    EXPECT_TRUE(dialog.GetResultText().contains(
        "\n\nDevice works as safeguard\na=200 mm , b=900 mm , Cro=600 mm\nS=(1600*((Tm + Ts)/1000))+Cro\r\n"
        "S=(1600*((60 + 30)/1000))+600\r\nS=744 mm\r\n\r\n"))
        << dialog.GetResultText().toStdString();
    child<QRadioButton>(dialog, Scan::IdHorizontal)->click();
    EXPECT_TRUE(dialog.GetResultText().endsWith(
        "S=(1600*((Tm + Ts)/1000))+Zg+Zr+Cro\r\nS=(1600*((60 + 30)/1000))+0+0+600\r\nS=744 mm"))
        << dialog.GetResultText().toStdString();
    dialog.OnOK();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetResult().strPicture1, figure("EN-999-SCANNER-SH.jpg"));
    EXPECT_EQ(dialog.GetResult().strPicture2, figure("EN-13855.jpg"));
    EXPECT_GT(dialog.GetResult().savedValues2.GetItemCount(), 0);
}

TEST_F(ScannerDialog, ReachingOverAHandsFieldFollowsTheRuleOfDevicesDetectingHands)
{
    // As for a light curtain of the same resolution: K of the distance, 2000 again at most
    // 500 mm, at least 100 mm. a 2600 has C_RO 0, a 200 with b 900 has 600.
    const struct { int totalMs; int d; int a; int speed; int distance; } cases[] = {
        {300, 20, 2600, 2000, 600}, // 1600 * 0.3 + 0 = 480 is not above 500: 2000 * 0.3
        {20, 14, 2600, 2000, 100},  // 2000 * 0.02 + 0 = 40: at least 100
        {300, 20, 200, 1600, 1080}, // 1600 * 0.3 + 600
    };
    for (const auto& c : cases) {
        Scan dialog(nullptr, nullptr, nullptr);
        openScanner(dialog);
        stationary(dialog, Scan::IdVerticalHands);
        times(dialog, c.totalMs, 0);
        type(dialog, Scan::IdResolution, c.d);
        {
            NextModalDialog<CEN13855Dlg> answer([&](CEN13855Dlg& reachingOver) {
                type(reachingOver, CEN13855Dlg::IdHazardHeight, c.a);
                reachingOver.OnOK();
            });
            child<QCheckBox>(dialog, CSafetyDistanceDlg::IdSafeguard)->click();
        }
        const QString over = QStringLiteral("S=(K*((Tm + Ts)/1000))+Cro\r\nS=(%1*((%2 + 0)/1000))+%3\r\nS=%4 mm")
                                 .arg(c.speed).arg(c.totalMs).arg(dialog.GetCro()).arg(c.distance);
        EXPECT_TRUE(dialog.GetResultText().endsWith(over)) << dialog.GetResultText().toStdString();
    }
}

TEST_F(ScannerDialog, ReopeningRestoresSystemApproachAndTheEngineersSupplements)
{
    Scan dialog(nullptr, nullptr, nullptr);
    openScanner(dialog);
    stationary(dialog, Scan::IdHorizontal);
    times(dialog, 80, 20);
    type(dialog, Scan::IdZg, 150);
    type(dialog, Scan::IdZr, 40);
    type(dialog, Scan::IdFieldHeight, 250);
    const QString shown = dialog.GetResultText();
    dialog.OnOK();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetResult().strResult, shown);
    const Values saved = dialog.GetResult().savedValues;
    Scan again(nullptr, &saved, nullptr);
    openScanner(again);
    EXPECT_TRUE(child<QRadioButton>(again, Scan::IdStationary)->isChecked());
    EXPECT_TRUE(child<QRadioButton>(again, Scan::IdHorizontal)->isChecked());
    EXPECT_EQ(text(again, Scan::IdZg), "150");
    EXPECT_EQ(text(again, Scan::IdFieldHeight), "250");
    EXPECT_EQ(again.GetResultText(), shown);
    // Choosing the approach again starts from the standard's supplement.
    child<QRadioButton>(again, Scan::IdHorizontal)->click();
    EXPECT_EQ(text(again, Scan::IdZg), "0");
}

TEST_F(ScannerDialog, ReadOnlyTakesNoInputButShowsTheStoredField)
{
    Scan dialog(nullptr, nullptr, nullptr);
    openScanner(dialog);
    stationary(dialog, Scan::IdVerticalHands);
    times(dialog, 100, 0);
    type(dialog, Scan::IdResolution, 14);
    dialog.OnOK();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const Values saved = dialog.GetResult().savedValues;
    Scan shown(nullptr, &saved, nullptr);
    shown.SetReadOnly(true);
    openScanner(shown);
    EXPECT_EQ(shown.GetDistance(), 200);
    for (int id : {int(Scan::IdMobile), int(Scan::IdStationary), int(Scan::IdVerticalHands), int(Scan::IdMachineTime),
                   int(Scan::IdResolution), int(Scan::IdStoppingDistance), int(CSafetyDistanceDlg::IdSafeguard),
                   int(CSafetyDistanceDlg::IdImageButton)})
        EXPECT_FALSE(child(shown, id)->isEnabled()) << id;
}

TEST_F(ScannerDialog, AFunctionWithoutLevelKeepsTheDialogOpen)
{
    WithFunctionWithoutLevel<Scan> dialog(nullptr, nullptr, nullptr);
    openScanner(dialog);
    dialog.AcceptFunctionWithoutLevel();
    dialog.OnOK();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("You must assign a PLr before continuing")});
}
