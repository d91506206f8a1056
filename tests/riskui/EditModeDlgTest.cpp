#include "../riskdata/ZoneTestSupport.h"
#include "AppServicesFixture.h"
#include "NextModalDialog.h"
#include "app/CDocumentDialogs.h"
#include "document/CMovrekDoc.h"
#include "riskui/hazards/CEditModeDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using RiskAssessmentUI::CEditModeDlg;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::ModeData;

namespace {

// The predefined modes Normal (1), Maintenance (2) and the free type Other (4) over the
// standard access point "Infeed": modes "Normal" (1), "Setting" (2) and the step "Step 1" (3)
// of the task "Cleaning".
class EditModeDialog : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        insert("MODOS", {{4, "Other"}});
        insert("MOVREK_UI", {{"IDC_DLGCAPEDITMODE", "Mode editing"}, {"LABEL_TASK", "Job:"}});
        zone = ZoneTest::makeZone();
    }

    template <class Control>
    Control* control(int id) const
    {
        return dialog->findChild<Control*>(QString::number(id));
    }
    QComboBox* types() const { return control<QComboBox>(CEditModeDlg::IDC_MODETYPE); }
    QLineEdit* description() const { return control<QLineEdit>(CEditModeDlg::IDC_DESCRIPTION); }
    void open(ModeData* mode, CRiskZone* point)
    {
        dialog = std::make_unique<CEditModeDlg>();
        dialog->SetAccessPoint(point);
        dialog->SetMode(mode);
        dialog->show();
    }
    void open(const QString& mode) { open(ZoneTest::modeNamed(*zone, mode), zone.get()); }
    // The combo's entries chosen by the keyboard, as a user does.
    void chooseType(const QString& name)
    {
        types()->setFocus();
        while (types()->currentText() != name && types()->currentIndex() < types()->count() - 1)
            QTest::keyClick(types(), Qt::Key_Down);
        while (types()->currentText() != name && types()->currentIndex() > 0)
            QTest::keyClick(types(), Qt::Key_Up);
        ASSERT_EQ(types()->currentText(), name);
    }
    void typeDescription(const QString& text)
    {
        description()->selectAll();
        QTest::keyClicks(description(), text);
    }
    void clickOk() { QTest::mouseClick(control<QPushButton>(CEditModeDlg::IDC_OK), Qt::LeftButton); }

    std::unique_ptr<CRiskZone> zone;
    std::unique_ptr<CEditModeDlg> dialog;
};

TEST_F(EditModeDialog, AModeOfOperationShowsItsTypeAndTheTypesName)
{
    open(QStringLiteral("Setting"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Mode editing"));
    EXPECT_EQ(control<QLabel>(CEditModeDlg::IDC_STATICZONE)->text(), QStringLiteral("Zone:")); // no text: kept
    EXPECT_EQ(control<QLineEdit>(CEditModeDlg::IDC_ZONE)->text(), QStringLiteral("Infeed"));
    ASSERT_EQ(types()->count(), 3);
    EXPECT_EQ(types()->itemText(0), QStringLiteral("Normal"));
    EXPECT_EQ(types()->itemData(2).toInt(), 4);
    EXPECT_EQ(types()->currentText(), QStringLiteral("Maintenance"));
    // Every type but the free one is named by its predefined name, which the user cannot change.
    EXPECT_EQ(description()->text(), QStringLiteral("Maintenance"));
    EXPECT_FALSE(description()->isEnabled());
    EXPECT_TRUE(types()->isVisible());
    EXPECT_TRUE(types()->isEnabled());
    EXPECT_FALSE(control<QLabel>(CEditModeDlg::IDC_STATICTASK)->isVisible());
}

TEST_F(EditModeDialog, ATaskStepShowsItsTaskInsteadOfTheType)
{
    ModeData* step = ZoneTest::modeNamed(*zone, QStringLiteral("Step 1"));
    step->SetMode(ModeData::ModeOther);
    open(step, zone.get());
    EXPECT_EQ(control<QLineEdit>(CEditModeDlg::IDC_TASK)->text(), QStringLiteral("Cleaning"));
    EXPECT_TRUE(control<QLabel>(CEditModeDlg::IDC_STATICTASK)->isVisible());
    EXPECT_EQ(control<QLabel>(CEditModeDlg::IDC_STATICTASK)->text(), QStringLiteral("Job:"));
    EXPECT_FALSE(types()->isVisible());
    EXPECT_FALSE(types()->isEnabled());
    EXPECT_FALSE(control<QLabel>(CEditModeDlg::IDC_STATICMODETYPE)->isEnabled());
    EXPECT_EQ(description()->text(), QStringLiteral("Step 1"));
    EXPECT_TRUE(description()->isEnabled());

    typeDescription(QStringLiteral("Step one"));
    clickOk();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(step->GetDescription(), QStringLiteral("Step one"));
    EXPECT_EQ(step->GetMode(), ModeData::ModeOther);
}

TEST_F(EditModeDialog, ChoosingATypeLocksItsNameAndTheFreeTypeClearsIt)
{
    ModeData* mode = ZoneTest::modeNamed(*zone, QStringLiteral("Setting"));
    open(mode, zone.get());
    chooseType(QStringLiteral("Other"));
    EXPECT_EQ(description()->text(), QString());
    EXPECT_TRUE(description()->isEnabled());
    typeDescription(QStringLiteral("Loading"));
    chooseType(QStringLiteral("Normal"));
    EXPECT_EQ(description()->text(), QStringLiteral("Normal"));
    EXPECT_FALSE(description()->isEnabled());
    chooseType(QStringLiteral("Other"));
    EXPECT_EQ(description()->text(), QString());

    typeDescription(QStringLiteral("Loading"));
    clickOk();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(mode->GetMode(), ModeData::ModeOther);
    EXPECT_EQ(mode->GetDescription(), QStringLiteral("Loading"));
    EXPECT_TRUE(host->boxes.empty());
}

TEST_F(EditModeDialog, KeepingTheModesOwnTypeAndNameClosesWithOk)
{
    ModeData* mode = ZoneTest::modeNamed(*zone, QStringLiteral("Normal"));
    open(mode, zone.get());
    clickOk();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(mode->GetMode(), 1);
    EXPECT_EQ(mode->GetDescription(), QStringLiteral("Normal"));
    EXPECT_TRUE(host->boxes.empty());
}

TEST_F(EditModeDialog, AnotherModeOfTheSameTypeAndNameIsRefusedWithAWarning)
{
    ModeData* setting = ZoneTest::modeNamed(*zone, QStringLiteral("Setting"));
    setting->SetMode(ModeData::ModeOther);
    ZoneTest::modeNamed(*zone, QStringLiteral("Step 1"))->SetMode(ModeData::ModeOther);
    open(QStringLiteral("Setting"));
    typeDescription(QStringLiteral("Step 1"));
    clickOk();
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].prompt, QStringLiteral("The mode 'Step 1' already exists."));
    EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(setting->GetDescription(), QStringLiteral("Setting"));
}

TEST_F(EditModeDialog, ARefusedRenameLeavesTheModesTypeAsItWas)
{
    // A mode typed freely already holds the predefined name the user picks.
    ZoneTest::modeNamed(*zone, QStringLiteral("Step 1"))->SetDescription(QStringLiteral("Maintenance"));
    ModeData* normal = ZoneTest::modeNamed(*zone, QStringLiteral("Normal"));
    open(normal, zone.get());
    ZoneTest::modeNamed(*zone, QStringLiteral("Setting"))->SetMode(ModeData::ModeOther); // no other mode of type 2
    chooseType(QStringLiteral("Maintenance"));
    clickOk();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(normal->GetMode(), 1);
    EXPECT_EQ(normal->GetDescription(), QStringLiteral("Normal"));
}

struct MissingPartCase
{
    const char* name;
    bool withMode;
    bool withPoint;
};

class EditModeDialogWithoutParts : public EditModeDialog, public ::testing::WithParamInterface<MissingPartCase>
{
};

TEST_P(EditModeDialogWithoutParts, OkDoesNothing)
{
    ModeData* mode = ZoneTest::modeNamed(*zone, QStringLiteral("Normal"));
    open(GetParam().withMode ? mode : nullptr, GetParam().withPoint ? zone.get() : nullptr);
    EXPECT_EQ(control<QLineEdit>(CEditModeDlg::IDC_ZONE)->text(), GetParam().withPoint ? "Infeed" : "");
    chooseType(QStringLiteral("Maintenance"));
    clickOk();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(mode->GetMode(), 1);
    EXPECT_EQ(mode->GetDescription(), QStringLiteral("Normal"));
}

INSTANTIATE_TEST_SUITE_P(Cases, EditModeDialogWithoutParts,
                         ::testing::Values(MissingPartCase{"NoMode", false, true},
                                           MissingPartCase{"NoAccessPoint", true, false},
                                           MissingPartCase{"Neither", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditModeDialog, ATypeNotOfferedLeavesTheComboWithoutSelection)
{
    ModeData* mode = ZoneTest::modeNamed(*zone, QStringLiteral("Setting"));
    mode->SetMode(9);
    open(mode, zone.get());
    EXPECT_EQ(types()->currentIndex(), -1);
    EXPECT_EQ(description()->text(), QStringLiteral("Setting"));
    clickOk();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(mode->GetMode(), 9);
}

TEST_F(EditModeDialog, TheDocumentEditsAModeThroughTheDialogFactory)
{
    logOnEditor();
    CMovrekDoc document;
    CDocumentDialogs dialogs(nullptr);
    document.SetDialogs(&dialogs);
    ModeData* mode = ZoneTest::modeNamed(*zone, QStringLiteral("Setting"));
    const auto answer = [](bool accept) {
        return NextModalDialog<CEditModeDlg>([accept](CEditModeDlg& shown) {
            auto* combo = shown.findChild<QComboBox*>(QString::number(CEditModeDlg::IDC_MODETYPE));
            combo->setCurrentIndex(combo->findData(1));
            QTest::mouseClick(shown.findChild<QPushButton*>(QString::number(accept ? 1 : 2)), Qt::LeftButton);
        });
    };
    {
        const auto cancel = answer(false);
        EXPECT_EQ(document.EditAccessPointMode(zone.get(), mode), 0);
    }
    EXPECT_EQ(mode->GetMode(), 2);
    EXPECT_FALSE(document.IsModified());
    // The former "Normal" becomes a free mode of another name: type 1 and its name are free.
    ZoneTest::modeNamed(*zone, QStringLiteral("Normal"))->SetDescription(QStringLiteral("Production"));
    ZoneTest::modeNamed(*zone, QStringLiteral("Production"))->SetMode(ModeData::ModeOther);
    {
        const auto ok = answer(true);
        EXPECT_EQ(document.EditAccessPointMode(zone.get(), mode), 1);
    }
    EXPECT_EQ(mode->GetMode(), 1);
    EXPECT_EQ(mode->GetDescription(), QStringLiteral("Normal"));
    EXPECT_TRUE(document.IsModified());
}

} // namespace
