// A minimum distance S is shown in whole millimetres and never below the one computed: S of
// 853.2 mm is shown as 854 mm, not 853. Each S is worked out by hand from EN ISO 13855:2010
// (S = 1600 T + ds for guards, S = 1600 (T - e / v), S = K T + C for devices) over the shipped
// reach-through distances of ISO 13857:2019 Table 4.
#include "GuardDialogFixture.h"
#include "QtPrinters.h"

#include "norms/dialogs/CEN13855_1Dlg.h"
#include "norms/dialogs/CEN13855_2Dlg.h"
#include "norms/dialogs/CEN13855_3Dlg.h"
#include "norms/dialogs/CEN13855_4Dlg.h"
#include "norms/dialogs/CEN999Dlg.h"
#include "norms/dialogs/CEN999Multi.h"
#include "norms/dialogs/CEN999OtrosDlg.h"
#include "norms/dialogs/CEN999ScannerDlg.h"

#include <QRadioButton>

#include <vector>

namespace {

class ShownMinimumDistance : public GuardDialogs
{
protected:
    // What the engineer does to a control: types a number, picks a list entry, clicks a radio.
    struct Input
    {
        int id;
        int number = 0;
        const char* entry = nullptr;
        bool click = false;
    };
    struct Case
    {
        const char* what;
        std::function<std::unique_ptr<CTableOpDlg>()> make;
        std::vector<Input> inputs;
        // The result's line that holds S.
        const char* line;
    };

    template <class Dialog, class... Arguments>
    std::unique_ptr<CTableOpDlg> made(const QString& table, Arguments... arguments)
    {
        return opened<Dialog>(table, [](Dialog&) {}, arguments...);
    }
    static void enter(QWidget& dialog, const std::vector<Input>& inputs)
    {
        for (const Input& input : inputs) {
            if (input.click)
                child<QRadioButton>(dialog, input.id)->click();
            else if (input.entry)
                choose(dialog, input.id, QString::fromLatin1(input.entry));
            else
                type(dialog, input.id, input.number);
        }
    }
    static QStringList shownLines(QWidget& dialog)
    {
        return shownResult(dialog).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    }
};

} // namespace

TEST_F(ShownMinimumDistance, IsRoundedUpToTheWholeMillimetre)
{
    const auto clicked = [](int id) { return Input{id, 0, nullptr, true}; };
    const Case cases[] = {
        {"guard with a slot, T = 2 ms: 1600 * 0.002 + 850 = 853.2",
         [this] { return made<CEN13855_1Dlg>(QStringLiteral("EN-294-4")); },
         {{CEN13855_1Dlg::IdApertureType, 0, "Slot"}, {CEN13855_1Dlg::IdApertureSize, 25}, {CEN13855_1Dlg::IdStopTime, 2}},
         "S = (1600 * 0.0020) + 850 = 854 mm"},
        {"guard opening at 1 m/s, T = 100 ms, e = 21: 1600 * 0.079 + 850 = 976.4",
         [this] { return made<CEN13855_2Dlg>(QStringLiteral("EN-294-4")); },
         {{CEN13855_2Dlg::IdBodyPart, 0, "Hand"},
          {CEN13855_2Dlg::IdApertureType, 0, "Slot"},
          {CEN13855_2Dlg::IdStopTime, 100},
          {CEN13855_2Dlg::IdSpeed, 1},
          {CEN13855_2Dlg::IdApertureSize, 21}},
         "S = (1600 * (0.1000 - 0.0210)) + 850 = 977 mm"},
        {"interlocked guard with a hole, T = 2 ms: 853.2",
         [this] { return made<CEN13855_3Dlg>(QStringLiteral("EN-294-4")); },
         {{CEN13855_3Dlg::IdHoleSize, 25}, {CEN13855_3Dlg::IdStopTime, 2}},
         "S = (1600 * 0.0020) + 850 = 854"},
        {"interlocked guard less its opening time, T = 102 ms, 100 mm at 2 m/s: 1600 * 0.052 = 83.2",
         [this] { return made<CEN13855_4Dlg>(QStringLiteral("EN-13855-4")); },
         {{CEN13855_4Dlg::IdStopTime, 102}, {CEN13855_4Dlg::IdApertureSize, 100}, {CEN13855_4Dlg::IdSpeed, 2}},
         "Safety distance S >= 84 mm"},
        {"light curtain d = 40, T = 202 ms: 2000 T + 208 > 500, so 1600 * 0.202 + 208 = 531.2",
         [this] { return made<CEN999Dlg>(QStringLiteral("EN-999"), nullptr); },
         {{CEN999Dlg::IdBeamDistance, 40}, clicked(CEN999Dlg::IdPerpendicular), {CSafetyDistanceDlg::IdT1, 202}},
         "Safety distance S >= 532 mm"},
        {"parallel approach, T = 100 ms, H = 102: 160 + 1200 - 40.8 = 1319.2",
         [this] { return made<CEN999Dlg>(QStringLiteral("EN-999"), nullptr); },
         {{CEN999Dlg::IdBeamDistance, 14},
          clicked(CEN999Dlg::IdParallel),
          {CEN999Dlg::IdHeight, 102},
          {CSafetyDistanceDlg::IdT1, 100}},
         "Safety distance S >= 1320 mm"},
        {"separate beams, T = 2 ms: 1600 * 0.002 + 850 = 853.2",
         [this] { return made<CEN999Multi>(QStringLiteral("EN-999"), nullptr); },
         {{CSafetyDistanceDlg::IdT1, 2}},
         "S >= 854 mm "},
        {"two-hand control, T = 2 ms: 1600 * 0.002 + 250 = 253.2",
         [this] { return made<CEN999OtrosDlg>(CEN999OtrosDlg::TwoHandControl, nullptr); },
         {{CSafetyDistanceDlg::IdT1, 2}},
         "Safety distance S >= 254 mm"},
        {"vertical scanner field for the body, Tm = 2 ms: 1600 * 0.002 + 850 = 853.2",
         [this] { return made<CEN999ScannerDlg>(QStringLiteral("EN-999"), nullptr); },
         {clicked(CEN999ScannerDlg::IdStationary), clicked(CEN999ScannerDlg::IdVerticalBody),
          {CEN999ScannerDlg::IdMachineTime, 2}},
         "S=854 mm"},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<CTableOpDlg> dialog = c.make();
        enter(*dialog, c.inputs);
        EXPECT_TRUE(shownLines(*dialog).contains(QString::fromLatin1(c.line)))
            << c.what << "\n" << shownLines(*dialog).join('\n').toStdString();
    }
}
