// A fraction typed into a whole-number field of the guard and device calculators, as the
// engineer types it: the field reads it as the whole number on the safe side and shows that
// number once Enter is pressed. Expected figures are worked out by hand from the shipped
// tables (ISO 13857:2019 Table 4 for the openings, EN ISO 13855:2010 Table D.1 for reaching
// over) and S = 1600 T + ds, S = 1600 (T - e / v) + ds, S = 2000 T + 8 (d - 14).
#include "GuardDialogFixture.h"
#include "QtPrinters.h"

#include "norms/dialogs/CEN13855Dlg.h"
#include "norms/dialogs/CEN13855_1Dlg.h"
#include "norms/dialogs/CEN13855_2Dlg.h"
#include "norms/dialogs/CEN13855_3Dlg.h"
#include "norms/dialogs/CEN13855_4Dlg.h"
#include "norms/dialogs/CEN294_4Dlg.h"
#include "norms/dialogs/CEN999Dlg.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTest>


namespace {

class TypedFractions : public GuardDialogs
{
protected:
    // Over what was there, then Enter.
    static void typeInto(QWidget& dialog, int id, const QString& typed)
    {
        auto* field = child<CNumEditCtrl>(dialog, id);
        field->selectAll();
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
    }

    struct Case
    {
        const char* what;
        // Opens the calculator and enters what comes before the fraction.
        std::function<std::unique_ptr<CTableOpDlg>()> open;
        int field;
        const char* typed;
        const char* shown;
        const char* result;
    };
};

} // namespace

TEST_F(TypedFractions, AreReadOnTheSafeSideAndShownAsTheNumberUsed)
{
    const auto handsSlotOpeningAt1MetrePerSecond = [this](int stopTimeMs) {
        return opened<CEN13855_2Dlg>(QStringLiteral("EN-294-4"), [stopTimeMs](CEN13855_2Dlg& d) {
            choose(d, CEN13855_2Dlg::IdBodyPart, QStringLiteral("Hand"));
            choose(d, CEN13855_2Dlg::IdApertureType, QStringLiteral("Slot"));
            type(d, CEN13855_2Dlg::IdStopTime, stopTimeMs);
            type(d, CEN13855_2Dlg::IdSpeed, 1);
        });
    };
    const auto slotWith = [this](int id, int value) {
        return opened<CEN13855_1Dlg>(QStringLiteral("EN-294-4"), [id, value](CEN13855_1Dlg& d) {
            choose(d, CEN13855_1Dlg::IdApertureType, QStringLiteral("Slot"));
            type(d, id, value);
        });
    };
    const auto stoppingIn100MsWith = [this](int id, int value) {
        return opened<CEN13855_4Dlg>(QStringLiteral("EN-13855-4"), [id, value](CEN13855_4Dlg& d) {
            type(d, CEN13855_4Dlg::IdStopTime, 100);
            type(d, id, value);
        });
    };
    const Case cases[] = {
        {"an aperture just above a band's bound belongs to the band above: the hand's slot, not the finger's",
         [&] { return slotWith(CEN13855_1Dlg::IdStopTime, 100); },
         CEN13855_1Dlg::IdApertureSize, "20.5", "21",
         "- Hand, safeguard aperture Slot, e = 21 mm\nds = 850 mm\nS = (1600 * 0.1000) + 850 = 1010 mm"},
        {"a stopping time is not shortened",
         [&] { return slotWith(CEN13855_1Dlg::IdApertureSize, 25); },
         CEN13855_1Dlg::IdStopTime, "99.5", "100",
         "- Hand, safeguard aperture Slot, e = 25 mm\nds = 850 mm\nS = (1600 * 0.1000) + 850 = 1010 mm"},
        {"an aperture opening at a speed: just above the hand's lower bound it is the hand's",
         [&] { return handsSlotOpeningAt1MetrePerSecond(101); },
         CEN13855_2Dlg::IdApertureSize, "20.5", "21",
         "- Hand, safeguard aperture Slot, e = 21 mm\nS = (1600 * (0.1010 - 0.0210)) + 850 = 978 mm\nds = 978 mm"},
        {"inside the hand's band the narrower aperture, which opens sooner",
         [&] { return handsSlotOpeningAt1MetrePerSecond(100); },
         CEN13855_2Dlg::IdApertureSize, "25.5", "25",
         "- Hand, safeguard aperture Slot, e = 25 mm\nS = (1600 * (0.1000 - 0.0250)) + 850 = 970 mm\nds = 970 mm"},
        {"a hole of the interlocked guard just above 4 mm is the fingertip's 4 < a <= 6 row",
         [this] {
             return opened<CEN13855_3Dlg>(QStringLiteral("EN-294-4"),
                                            [](CEN13855_3Dlg& d) { type(d, CEN13855_3Dlg::IdStopTime, 100); });
         },
         CEN13855_3Dlg::IdHoleSize, "4.5", "5", "a = 5 mm\nS = (1600 * 0.1000) + 10 = 170\nds = 170 mm"},
        {"a guard opening faster leaves less time: the speed is not lowered",
         [&] { return stoppingIn100MsWith(CEN13855_4Dlg::IdApertureSize, 100); },
         CEN13855_4Dlg::IdSpeed, "1.5", "2", "Safety distance S >= 80 mm\nS = (1600 * (0.1000 - 0.0500)) = 80 mm"},
        {"a wider aperture takes longer to open: it is not widened",
         [&] { return stoppingIn100MsWith(CEN13855_4Dlg::IdSpeed, 2); },
         CEN13855_4Dlg::IdApertureSize, "99.5", "99", "Safety distance S >= 81 mm\nS = (1600 * (0.1000 - 0.0495)) = 81 mm"},
        {"a hole in a structure just above 4 mm is the fingertip's 4 < a <= 6 row",
         [this] {
             return opened<CEN294_4Dlg>(
                 QStringLiteral("EN-294-4"),
                 [](CEN294_4Dlg& d) { child<QCheckBox>(d, CEN294_4Dlg::IdHasApertures)->click(); }, false);
         },
         CEN294_4Dlg::IdHoleSize, "4.5", "5", "- Fingertip, hole Square, a = 5 mm, ds = 5 mm"},
        {"a hazard just above a row of the reaching-over table lies between two rows and takes the larger C_RO",
         [this] {
             return opened<CEN13855Dlg>(
                 QStringLiteral("EN-13855"), [](CEN13855Dlg& d) { type(d, CEN13855Dlg::IdHazardHeight, 800); }, 0.0);
         },
         CEN13855Dlg::IdHazardHeight, "800.5", "801", "a=801 mm , b=900 mm , Cro=1200 mm"},
        {"a detection capability is not made finer",
         [this] {
             return opened<CEN999Dlg>(QStringLiteral("EN-999"), [](CEN999Dlg& d) {
                 child<QRadioButton>(d, CEN999Dlg::IdPerpendicular)->click();
                 type(d, CSafetyDistanceDlg::IdT1, 100);
             });
         },
         CEN999Dlg::IdBeamDistance, "14.5", "15", "Safety distance S >= 208 mm\nS = (2000*((t1+t2)/1000)+((R-14)*8))"},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<CTableOpDlg> dialog = c.open();
        typeInto(*dialog, c.field, QString::fromLatin1(c.typed));
        EXPECT_EQ(child<CNumEditCtrl>(*dialog, c.field)->text(), c.shown) << c.what;
        EXPECT_EQ(shownResult(*dialog), c.result) << c.what;
    }
}
