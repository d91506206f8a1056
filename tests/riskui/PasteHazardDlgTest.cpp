#include "../riskdata/ZoneTestSupport.h"
#include "AppServicesFixture.h"
#include "NextModalDialog.h"
#include "app/CDocumentDialogs.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/CPasteHazardDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using RiskAssessmentUI::CPasteHazardDlg;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::ModeData;

namespace {

// What the user does in the dialog, in this order, before OK.
struct PasteScript
{
    int clickOption = -1;       // the radio button clicked; -1 none
    int clickOptionAgain = -1;  // a second click, after the first
    bool clickExistingOnly = false;
    const char* chooseMode = nullptr;
};

// What the dialog showed on opening and what it answered.
struct PasteSeen
{
    QStringList modes;
    QString selected;
    bool modeToModeEnabled = false;
    bool existingOnlyEnabled = false;
    bool existingOnlyChecked = false;
    bool comboEnabled = false;
    bool okEnabled = false;
    bool existingOnlyAfterScript = false;
    bool stayedOpen = false;
};

class PasteHazardDialog : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        // Modes 1 and 2 have names in the language; mode 3 and the free mode 4 keep their own.
        insert("MODOS", {{4, "Other"}});
        zone = ZoneTest::makeZone();
        zone->AddMode(ModeData::ModeOther, -1, QStringLiteral("Jam clearing"), nullptr, 0, 0, 0, 0, nullptr);
        CPasteHazardDlg::PasteOption = CPasteHazardDlg::CopyAllHazard;
        CPasteHazardDlg::CopyInExistingOnly = 0;
    }
    void TearDown() override
    {
        CPasteHazardDlg::PasteOption = CPasteHazardDlg::CopyAllHazard;
        CPasteHazardDlg::CopyInExistingOnly = 0;
        AppServicesFixture::TearDown();
    }

    // Where a check box or radio button takes the click whatever the width of its row.
    static void clickIndicator(QAbstractButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
    }
    template <class Control>
    static Control* control(QWidget& dialog, int id)
    {
        return dialog.findChild<Control*>(QString::number(id));
    }

    // Runs the dialog over the access point and mode; a dialog that stays open after OK is
    // cancelled.
    int run(CPasteHazardDlg& dialog, const PasteScript& script)
    {
        NextModalDialog<CPasteHazardDlg> answer([&](CPasteHazardDlg& shown) {
            auto* combo = control<QComboBox>(shown, CPasteHazardDlg::IDC_DESTMODE);
            auto* existing = control<QCheckBox>(shown, CPasteHazardDlg::IDC_EXISTINGONLY);
            seen = {};
            for (int i = 0; i < combo->count(); ++i)
                seen.modes << combo->itemText(i);
            seen.selected = combo->currentText();
            seen.modeToModeEnabled = control<QRadioButton>(shown, CPasteHazardDlg::IDC_COPYMODETOMODE)->isEnabled();
            seen.existingOnlyEnabled = existing->isEnabled();
            seen.existingOnlyChecked = existing->isChecked();
            seen.comboEnabled = combo->isEnabled();
            for (int option : {script.clickOption, script.clickOptionAgain})
                if (option >= 0)
                    clickIndicator(control<QRadioButton>(shown, option ? CPasteHazardDlg::IDC_COPYMODETOMODE
                                                                       : CPasteHazardDlg::IDC_COPYALL));
            if (script.clickExistingOnly)
                clickIndicator(existing);
            if (script.chooseMode)
                combo->setCurrentIndex(combo->findText(QLatin1String(script.chooseMode)));
            seen.existingOnlyAfterScript = existing->isChecked();
            auto* ok = control<QPushButton>(shown, CPasteHazardDlg::IDC_OK);
            seen.okEnabled = ok->isEnabled();
            QTest::mouseClick(ok, Qt::LeftButton);
            seen.stayedOpen = shown.isVisible();
            if (seen.stayedOpen)
                QTest::mouseClick(control<QPushButton>(shown, CPasteHazardDlg::IDC_CANCEL), Qt::LeftButton);
        });
        return dialog.DoModal();
    }

    std::unique_ptr<CRiskZone> zone;
    PasteSeen seen;
};

TEST_F(PasteHazardDialog, ListsTheModesWithTheirNamesAndSelectsTheDestination)
{
    CPasteHazardDlg dialog(zone.get(), ZoneTest::modeNamed(*zone, QStringLiteral("Setting")));
    EXPECT_EQ(run(dialog, {}), MsgBox::IDOK);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Select hazard paste options:"));
    EXPECT_EQ(seen.modes, QStringList({"Normal", "Maintenance", "Step 1", "Jam clearing"}));
    EXPECT_EQ(seen.selected, QStringLiteral("Maintenance"));
    EXPECT_EQ(control<QRadioButton>(dialog, CPasteHazardDlg::IDC_COPYALL)->text(),
              QStringLiteral("Copy all hazard source data"));
    EXPECT_EQ(control<QLabel>(dialog, CPasteHazardDlg::IDC_DESTMODELABEL)->text(),
              QStringLiteral("Destination mode/step:"));
}

TEST_F(PasteHazardDialog, Rules)
{
    struct Case
    {
        const char* name;
        int option;         // the remembered options on opening
        int existingOnly;
        const char* passed; // the destination mode given; nullptr none
        bool withoutModes;
        PasteScript script;
        bool shownChecked;  // the check box on opening
        bool checkedBeforeOk;
        bool okEnabled;
        int result;
        int option_;        // the options remembered afterwards
        int existingOnly_;
        const char* destination; // DestinationMode after IDOK
    };
    const Case cases[] = {
        {"copy all at once", 0, 0, "Setting", false, {}, false, false, true, MsgBox::IDOK, 0, 0, nullptr},
        {"copy all keeps only-existing", 0, 1, "Setting", false, {}, true, true, true, MsgBox::IDOK, 0, 1, nullptr},
        {"copy all, only-existing ticked", 0, 0, "Setting", false, {-1, -1, true}, false, true, true, MsgBox::IDOK, 0, 1,
         nullptr},
        {"mode to mode clears only-existing", 0, 1, "Setting", false, {1, -1, false, "Step 1"}, true, false, true,
         MsgBox::IDOK, 1, 0, "Step 1"},
        {"back to copy all leaves it cleared", 0, 1, "Setting", false, {1, 0}, true, false, true, MsgBox::IDOK, 0, 0,
         nullptr},
        {"mode to mode into the mode given", 1, 0, "Normal", false, {}, false, false, true, MsgBox::IDOK, 1, 0, "Normal"},
        {"mode to mode into a free mode", 1, 0, "Normal", false, {-1, -1, false, "Jam clearing"}, false, false, true,
         MsgBox::IDOK, 1, 0, "Jam clearing"},
        {"mode to mode without a destination", 1, 0, nullptr, false, {}, false, false, false, MsgBox::IDCANCEL, 1, 0,
         nullptr},
        {"cancel keeps the remembered options", 0, 1, nullptr, false, {1, -1, false, nullptr}, true, false, false,
         MsgBox::IDCANCEL, 0, 1, nullptr},
        {"no modes: copy all only", 1, 1, nullptr, true, {}, false, false, true, MsgBox::IDOK, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CRiskZone> target = c.withoutModes ? std::make_unique<CRiskZone>() : nullptr;
        CRiskZone& point = target ? *target : *zone;
        CPasteHazardDlg::PasteOption = c.option;
        CPasteHazardDlg::CopyInExistingOnly = c.existingOnly;
        ModeData* passed = c.passed ? ZoneTest::modeNamed(point, QLatin1String(c.passed)) : nullptr;
        CPasteHazardDlg dialog(&point, passed);
        EXPECT_EQ(run(dialog, c.script), c.result);
        EXPECT_EQ(seen.existingOnlyChecked, c.shownChecked);
        EXPECT_EQ(seen.existingOnlyAfterScript, c.checkedBeforeOk);
        EXPECT_EQ(seen.okEnabled, c.okEnabled);
        EXPECT_EQ(seen.modeToModeEnabled, !c.withoutModes);
        EXPECT_EQ(seen.existingOnlyEnabled, !c.withoutModes);
        EXPECT_EQ(seen.comboEnabled, !c.withoutModes);
        EXPECT_EQ(CPasteHazardDlg::PasteOption, c.option_);
        EXPECT_EQ(CPasteHazardDlg::CopyInExistingOnly, c.existingOnly_);
        if (c.result == MsgBox::IDOK) {
            EXPECT_EQ(dialog.DestinationMode, c.destination ? ZoneTest::modeNamed(point, QLatin1String(c.destination))
                                                            : nullptr);
        }
    }
}

TEST_F(PasteHazardDialog, TheFactoryHandsTheChoiceToThePaste)
{
    CDocumentDialogs dialogs(nullptr);
    ModeData* normal = ZoneTest::modeNamed(*zone, QStringLiteral("Normal"));
    HazardPasteChoice choice;
    NextModalDialog<CPasteHazardDlg> cancel([](CPasteHazardDlg& shown) { shown.reject(); });
    EXPECT_FALSE(dialogs.ChooseHazardPaste(*zone, normal, choice));
    EXPECT_EQ(choice.option, HazardPasteChoice::CopyAllHazard);
    EXPECT_EQ(choice.destination, nullptr);

    NextModalDialog<CPasteHazardDlg> answer([](CPasteHazardDlg& shown) {
        clickIndicator(control<QRadioButton>(shown, CPasteHazardDlg::IDC_COPYMODETOMODE));
        auto* combo = control<QComboBox>(shown, CPasteHazardDlg::IDC_DESTMODE);
        combo->setCurrentIndex(combo->findText(QStringLiteral("Step 1")));
        QTest::mouseClick(control<QPushButton>(shown, CPasteHazardDlg::IDC_OK), Qt::LeftButton);
    });
    ASSERT_TRUE(dialogs.ChooseHazardPaste(*zone, normal, choice));
    EXPECT_EQ(choice.option, HazardPasteChoice::CopySourceModeToDestinationMode);
    EXPECT_FALSE(choice.existingOnly);
    EXPECT_EQ(choice.destination, ZoneTest::modeNamed(*zone, QStringLiteral("Step 1")));
}

} // namespace
