#include "../norms/ProgramCalculators.h"
#include "MeasureWizardFixture.h"
#include "NextModalDialog.h"
#include "controls/CRadioListBox.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/RiskGenData.h"
#include "riskui/measures/CMCDialog.h"
#include "riskui/measures/CMCSearchDlg.h"
#include "controls/CMenuButtonImage.h"
#include "norms/dialogs/CEN13855_3Dlg.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using RiskAssessmentUI::CMCDialog;
using RiskAssessmentUI::CMCSearchDlg;

namespace {

std::vector<int> listedOptions(const CMCDialog& wizard)
{
    std::vector<int> ids;
    const auto* list = wizard.findChild<QListWidget*>(QString::number(CMCDialog::IDC_OPTIONS));
    for (int row = 0; row < list->count(); ++row)
        ids.push_back(list->item(row)->data(Qt::UserRole).toInt());
    return ids;
}

int selectedListOption(const CMCDialog& wizard)
{
    const auto* list = wizard.findChild<QListWidget*>(QString::number(CMCDialog::IDC_OPTIONS));
    return list->currentItem() ? list->currentItem()->data(Qt::UserRole).toInt() : 0;
}

// Selects the option in the list; false when it is not listed.
bool chooseOption(CMCDialog& wizard, int option)
{
    auto* list = wizard.findChild<QListWidget*>(QString::number(CMCDialog::IDC_OPTIONS));
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->data(Qt::UserRole).toInt() == option) {
            list->setCurrentRow(row);
            return true;
        }
    return false;
}

// Walks down the options as the engineer would, clicking Next after each.
void walk(CMCDialog& wizard, const std::vector<int>& options)
{
    auto* next = wizard.findChild<QPushButton*>(QString::number(CMCDialog::IDC_NEXT));
    ASSERT_NE(next, nullptr);
    for (int option : options) {
        ASSERT_TRUE(chooseOption(wizard, option)) << option;
        ASSERT_TRUE(next->isEnabled()) << option;
        next->click();
    }
}

} // namespace

class CMCDialogTest : public MeasureWizardFixture
{
protected:
    void SetUp() override
    {
        MeasureWizardFixture::SetUp();
        ASSERT_TRUE(temporary.isValid());
        host->tempFolder = temporary.path();
        entry.SetCode(118);
    }

    std::unique_ptr<CMCDialog> openWizard(int hazardCode = 118)
    {
        entry.SetCode(hazardCode);
        auto wizard = std::make_unique<CMCDialog>(nullptr, 0);
        wizard->SetAccessPoint(&point);
        wizard->SetMCData(&measure(), &hazard);
        wizard->SetHazardType(&entry);
        EXPECT_TRUE(wizard->OnInitDialog());
        return wizard;
    }

    QTemporaryDir temporary;
    RisksAssessmentSpace::CRiskZone point;
    RisksAssessmentSpace::RiskGenData entry;
};

TEST_F(CMCDialogTest, OpensOnTheFirstLevelWithTheHazardInItsDescription)
{
    auto wizard = openWizard();
    EXPECT_EQ(listedOptions(*wizard), (std::vector<int>{500, 501, 502}));
    EXPECT_EQ(selectedListOption(*wizard), 500);
    EXPECT_EQ(wizard->findChild<QLineEdit*>("1087")->text(),
              QStringLiteral("Corrective measures for: Arm between rollers-Quasi-static contact"));
    EXPECT_EQ(wizard->findChild<QLabel*>("1065")->text(),
              QStringLiteral("Select an option from the list and click Next."));
    EXPECT_TRUE(wizard->findChild<QPushButton*>("1060")->isEnabled());
    EXPECT_FALSE(wizard->findChild<QPushButton*>("1061")->isEnabled());
}

// A hazard longer than the line reads from the line's beginning, which names what the measures are for.
TEST_F(CMCDialogTest, ALongHazardLineShowsItsBeginning)
{
    hazard.SetDescription(QStringLiteral("Arm drawn in between the feed rollers while the web is threaded by hand"));
    auto wizard = openWizard();
    const auto* line = wizard->findChild<QLineEdit*>("1087");
    ASSERT_TRUE(line->text().startsWith(QStringLiteral("Corrective measures for: Arm drawn in")));
    EXPECT_EQ(line->cursorPosition(), 0);
}

TEST_F(CMCDialogTest, WithoutAHazardTypeItSaysSoAndClosesAsCancelled)
{
    CMCDialog wizard(nullptr, 0);
    wizard.SetMCData(&measure(), &hazard);
    EXPECT_EQ(wizard.DoModal(), MsgBox::IDCANCEL);
    EXPECT_EQ(host->prompts(), (std::vector<QString>{"ERROR: Invalid risk code."}));
}

// Every final option reaches its calculator with the settings in this order; the edit flag
// comes before the measure, which reads it.
TEST_F(CMCDialogTest, EachFinalOptionRunsItsCalculatorWithItsSettingsInOrder)
{
    struct Case
    {
        std::vector<int> walk;
        int hazardCode;
        QStringList log;
    };
    const QStringList common = {"SetReadOnly 0", "SetAccessPoint 1", "SetEditingMeasure 0", "SetMCData 1 1"};
    const auto expected = [&](const QString& made, const QString& matches, const QStringList& rest) {
        return QStringList{made} + common + QStringList{QStringLiteral("SetMatchesMeasureOption ") + matches} + rest
            + QStringList{"DoModal"};
    };
    const std::vector<Case> cases = {
        {{501, 505, 601}, 118, expected("new EN-13855-1 parent 1 values 10", "0",
                                        {"SetOperation EN-294-4", "SetOptionFlag 1", "SetOptionPath 501,505,601",
                                         "SetDescription |-Guards|-Interlocked guard|-Approach by hand"})},
        {{501, 505, 602}, 118, expected("new EN-13855-2 parent 1 values 10", "0",
                                        {"SetOperation EN-294-4", "SetOptionFlag 1", "SetOptionPath 501,505,602",
                                         "SetDescription |-Guards|-Interlocked guard|-Approach by body"})},
        {{501, 505, 603}, 118, expected("new EN-13855-3 parent 1 values 10", "0",
                                        {"SetOperation EN-294-4", "SetOptionFlag 1", "SetOptionPath 501,505,603",
                                         "SetDescription |-Guards|-Interlocked guard|-Approach by arm"})},
        {{501, 506, 612}, 118, expected("new EN-294-4 parent 1 values 10", "0",
                                        {"SetOperation EN-294-4", "SetOptionFlag 0", "SetOptionPath 501,506,612",
                                         "SetDescription |-Guards|-Fixed guard|-Reach through openings"})},
        {{501, 506, 610}, 118, expected("new EN-294 parent 1 values 10", "0",
                                        {"SetOperation EN-294", "SetOptionPath 501,506,610",
                                         "SetDescription |-Guards|-Fixed guard|-Reach over"})},
        {{500, 197, 620}, 118, expected("new ISO13857 parent 1 values 10", "0",
                                        {"SetOperation ISO13857", "SetOptionFlag 1", "SetOptionPath 500,197,620",
                                         "SetDescription |-General|-Two-hand control|-Safety distances"})},
        {{502, 198, 630}, 118, expected("new CInfoDlg parent 1 values 10", "1",
                                        {"SetOperation INFO", "SetOptionFlag 1", "SetOptionPath 502,198,630",
                                         "SetDescription |-Information|-Marked information|-Warning signs"})},
        {{500, 240, 272}, 118, expected("new EN-15066 parent 0 values 00 PF", "0",
                                        {"SetOperation EN-15066", "SetOptionPath 500,240,272",
                                         "SetDescription |-General|-Collaborative operation|-Power and force"})},
        {{500, 260, 254}, 119, expected("new EN-15066 parent 0 values 00 qs", "0",
                                        {"SetOperation EN-15066", "SetOptionPath 500,260,254",
                                         "SetDescription |-General|-Force limiting|-Quasi-static contact"})},
        {{500, 640}, 118, expected("new EN-999 parent 1 values 11 SCANNER", "0",
                                   {"SetOperation EN-999", "SetDescription |-General|-Scanner distance"})},
        {{500, 642}, 118, expected("new S=K(t1+t2)+250 parent 1 values 11", "0",
                                   {"SetOperation S=K(t1+t2)+250", "SetOptionPath 500,642",
                                    "SetDescription |-General|-Light curtain distance"})},
    };
    WizardFakeCalculators calculators(script);
    for (const Case& c : cases) {
        script.log.clear();
        auto wizard = openWizard(c.hazardCode);
        walk(*wizard, c.walk);
        EXPECT_EQ(script.log, c.log) << c.walk.back();
        // Cancelled: the wizard stays open one step back, with nothing said or stored.
        EXPECT_EQ(wizard->result(), QDialog::Rejected) << c.walk.back();
        EXPECT_EQ(wizard->GetOptionPath(), std::vector<int>(c.walk.begin(), c.walk.end() - 1)) << c.walk.back();
        EXPECT_TRUE(host->prompts().empty()) << c.walk.back();
        EXPECT_FALSE(measure().HasOptions());
    }
}

TEST_F(CMCDialogTest, ExcludedOptionsAreNotListedAndAnOptionWithOnlyExcludedChildrenLeadsNowhere)
{
    struct Case
    {
        int hazardCode;
        int option;
        std::vector<int> listed;
        std::vector<int> path;
    };
    const std::vector<Case> cases = {
        {118, 240, {272, 273}, {500, 240}},
        {119, 240, {273}, {500, 240}},
        {119, 260, {254}, {500, 260}},
        {10, 240, {272, 273}, {500, 240}},
        // Every child excluded: the level, its selection, the path and the depth stay.
        {118, 260, {197, 240, 260, 640, 641, 642}, {500}},
    };
    for (const Case& c : cases) {
        auto wizard = openWizard(c.hazardCode);
        walk(*wizard, {500});
        ASSERT_TRUE(chooseOption(*wizard, c.option));
        wizard->OnNext();
        EXPECT_EQ(listedOptions(*wizard), c.listed) << c.hazardCode << " " << c.option;
        EXPECT_EQ(wizard->GetOptionPath(), c.path) << c.hazardCode << " " << c.option;
        EXPECT_EQ(wizard->GetDepth(), int(c.path.size())) << c.hazardCode << " " << c.option;
        if (c.path.size() == 1) {
            EXPECT_EQ(selectedListOption(*wizard), c.option);
        }
    }
}

TEST_F(CMCDialogTest, MarkedOptionsAreThoseOfThePath)
{
    EXPECT_TRUE(CMCDialog::PathHasMarkedOption({500, 197, 620}));
    EXPECT_TRUE(CMCDialog::PathHasMarkedOption({502, 198}));
    EXPECT_TRUE(CMCDialog::PathHasMarkedOption({501, 505, 601}));
    EXPECT_FALSE(CMCDialog::PathHasMarkedOption({501, 506, 612}));
    EXPECT_FALSE(CMCDialog::PathHasMarkedOption({}));
}

TEST_F(CMCDialogTest, AnAcceptedResultIsStoredWholeAndClosesWithOk)
{
    WizardFakeCalculators calculators(script);
    script.answer = MsgBox::IDOK;
    script.result.SetRequiredLevel({4, 2, 1, 2, 3, 10});
    script.result.bDirectPLr = 1;
    script.result.strResult = QStringLiteral("S = 850 mm");
    script.result.strInfo = QStringLiteral("Distance to the danger zone");
    script.result.savedValues.SetDialogId(77);
    script.result.savedValues2.SetDialogId(78);
    script.result.collabParams.SetFinalForce(140.0);
    hazard.GetCollabParams().SetBodyPart(22);
    hazard.GetCollabParams().SetForce(100.0);
    hazard.GetCollabParams().SetArea(1.25);
    measure().SetManualInfoStr(QStringLiteral("kept"));
    auto wizard = openWizard(118);
    walk(*wizard, {500, 240, 272});
    EXPECT_EQ(wizard->result(), QDialog::Accepted);
    EXPECT_EQ(measure().GetPLr(), 4);
    EXPECT_EQ(measure().IsDirectPL(), 1);
    EXPECT_EQ(measure().GetFreq(), 2);
    EXPECT_EQ(measure().GetLesion(), 1);
    EXPECT_EQ(measure().GetProbability(), 2);
    EXPECT_EQ(measure().GetCategory(), 3);
    EXPECT_EQ(measure().GetProbSILW(), 10);
    EXPECT_EQ(measure().GetResultStr(), QStringLiteral("S = 850 mm"));
    EXPECT_EQ(measure().GetInfoStr(), QStringLiteral("Distance to the danger zone"));
    EXPECT_EQ(measure().GetManualInfoStr(), QStringLiteral("kept"));
    EXPECT_EQ(measure().GetCalculatorValues().GetDialogId(), 77u);
    EXPECT_EQ(measure().GetSecondCalculatorValues().GetDialogId(), 78u);
    EXPECT_EQ(measure().GetOptionsCount(), 3);
    EXPECT_EQ((std::vector<int>{measure().GetOptionAt(0), measure().GetOptionAt(1), measure().GetOptionAt(2)}),
              (std::vector<int>{500, 240, 272}));
    // A table calculator of option 272 gives the hazard its final collaborative parameters; the
    // contact estimated before the measures, and its body region, stay.
    EXPECT_EQ(hazard.GetCollabParams().GetFinalForce(), 140.0);
    EXPECT_EQ(hazard.GetCollabParams().GetForce(), 100.0);
    EXPECT_EQ(hazard.GetCollabParams().GetArea(), 1.25);
    EXPECT_EQ(hazard.GetCollabParams().GetBodyPart(), 22);
    EXPECT_TRUE(host->prompts().empty());
}

TEST_F(CMCDialogTest, OnlyATableCalculatorOfACollaborativeOptionChangesTheHazardsParameters)
{
    WizardFakeCalculators calculators(script);
    script.answer = MsgBox::IDOK;
    script.result.collabParams.SetFinalForce(140.0);
    const double before = hazard.GetCollabParams().GetFinalForce();
    for (const std::vector<int>& path : {std::vector<int>{500, 240, 273}, std::vector<int>{500, 640}}) {
        auto wizard = openWizard(118);
        walk(*wizard, path);
        EXPECT_EQ(wizard->result(), QDialog::Accepted) << path.back();
        EXPECT_EQ(hazard.GetCollabParams().GetFinalForce(), before) << path.back();
    }
}

TEST_F(CMCDialogTest, WhatStoresNothingSaysWhyAndKeepsTheWizardOpen)
{
    struct Case
    {
        std::vector<int> walk;
        QString message;
    };
    const std::vector<Case> cases = {
        {{501, 506, 611}, "Table EN-349 does not exist, could not execute correction measure"},
        {{501, 506, 614}, "Table EN-9999 does not exist, could not execute correction measure"},
        // A calculator nobody registered.
        {{501, 506, 613}, "Table EN-1032 does not exist, could not execute correction measure"},
        {{500, 641}, "There is no procedure defined to perform formula EN-999, could not execute corrective measure."},
        {{502, 631}, "ERROR: No valid operations defined for option 631"},
        {{502, 632}, "ERROR: No valid operations defined for option 632"},
    };
    WizardFakeCalculators calculators(script);
    script.answer = MsgBox::IDOK;
    for (const Case& c : cases) {
        host->boxes.clear();
        script.log.clear();
        auto wizard = openWizard();
        walk(*wizard, c.walk);
        EXPECT_EQ(host->prompts(), (std::vector<QString>{c.message})) << c.walk.back();
        EXPECT_TRUE(script.log.isEmpty()) << c.walk.back();
        EXPECT_EQ(wizard->result(), QDialog::Rejected) << c.walk.back();
        EXPECT_EQ(wizard->GetOptionPath(), std::vector<int>(c.walk.begin(), c.walk.end() - 1)) << c.walk.back();
        EXPECT_EQ(selectedListOption(*wizard), c.walk.back());
        EXPECT_FALSE(measure().HasOptions());
    }
}

TEST_F(CMCDialogTest, TheStoredPathIsPreselectedAndOnlyThatPathRestoresTheInputs)
{
    WizardFakeCalculators calculators(script);
    measure().ReplaceOptions({501, 505, 601});
    struct Case
    {
        int finalOption;
        QString matches;
    };
    for (const Case& c : {Case{601, "SetMatchesMeasureOption 1"}, Case{602, "SetMatchesMeasureOption 0"}}) {
        script.log.clear();
        auto wizard = openWizard();
        EXPECT_EQ(selectedListOption(*wizard), 501);
        wizard->OnNext();
        EXPECT_EQ(selectedListOption(*wizard), 505);
        wizard->OnNext();
        EXPECT_EQ(selectedListOption(*wizard), 601);
        ASSERT_TRUE(chooseOption(*wizard, c.finalOption));
        wizard->OnNext();
        EXPECT_TRUE(script.log.contains(c.matches)) << c.finalOption;
    }
    // A stored path of another length is another path.
    measure().ReplaceOptions({501, 505});
    script.log.clear();
    auto wizard = openWizard();
    walk(*wizard, {501, 505, 601});
    EXPECT_TRUE(script.log.contains("SetMatchesMeasureOption 0"));
}

TEST_F(CMCDialogTest, PreviousGoesBackUpTheLevelsItCameDown)
{
    auto wizard = openWizard();
    walk(*wizard, {501, 505});
    EXPECT_EQ(listedOptions(*wizard), (std::vector<int>{601, 602, 603}));
    EXPECT_EQ(wizard->findChild<QPlainTextEdit*>("1067")->toPlainText(), QStringLiteral("\n-Guards\n-Interlocked guard"));
    wizard->OnPrevious();
    EXPECT_EQ(listedOptions(*wizard), (std::vector<int>{505, 506}));
    EXPECT_EQ(selectedListOption(*wizard), 505);
    EXPECT_EQ(wizard->GetOptionPath(), (std::vector<int>{501}));
    EXPECT_TRUE(wizard->findChild<QPushButton*>("1061")->isEnabled());
    wizard->OnPrevious();
    EXPECT_EQ(listedOptions(*wizard), (std::vector<int>{500, 501, 502}));
    EXPECT_TRUE(wizard->GetOptionPath().empty());
    EXPECT_EQ(wizard->GetDepth(), 0);
    EXPECT_FALSE(wizard->findChild<QPushButton*>("1061")->isEnabled());
    wizard->OnPrevious();
    EXPECT_EQ(wizard->GetDepth(), 0);
}

TEST_F(CMCDialogTest, NextWithoutASelectionAsksForOne)
{
    auto wizard = openWizard();
    wizard->findChild<QListWidget*>("1062")->clearSelection();
    wizard->OnNext();
    EXPECT_EQ(wizard->findChild<QLabel*>("1065")->text(), QStringLiteral("You must select an option before continuing."));
    EXPECT_TRUE(wizard->GetOptionPath().empty());
}

// Enter goes down a level like Next, never straight to the operation; Cancel changes nothing.
TEST_F(CMCDialogTest, EnterActsAsNextAndCancelLeavesTheMeasureAsItWas)
{
    WizardFakeCalculators calculators(script);
    measure().ReplaceOptions({501, 506, 610});
    measure().SetResultStr(QStringLiteral("before"));
    entry.SetCode(118);
    CMCDialog wizard(nullptr, 0);
    wizard.SetAccessPoint(&point);
    wizard.SetMCData(&measure(), &hazard);
    wizard.SetHazardType(&entry);
    std::vector<int> listed;
    NextModalDialog<CMCDialog> user([&](CMCDialog& shown) {
        QTest::keyClick(shown.findChild<QListWidget*>("1062"), Qt::Key_Return);
        listed = listedOptions(shown);
        shown.findChild<QPushButton*>("2")->click();
    });
    EXPECT_EQ(wizard.DoModal(), MsgBox::IDCANCEL);
    EXPECT_EQ(listed, (std::vector<int>{505, 506}));
    EXPECT_TRUE(script.log.isEmpty());
    EXPECT_EQ(measure().GetResultStr(), QStringLiteral("before"));
    EXPECT_EQ(measure().GetOptionsCount(), 3);
}

TEST_F(CMCDialogTest, TheSearchJumpsToTheFoundOptionAndFinishesWithIt)
{
    WizardFakeCalculators calculators(script);
    script.answer = MsgBox::IDOK;
    auto wizard = openWizard();
    NextModalDialog<CMCSearchDlg> search([](CMCSearchDlg& shown) {
        shown.findChild<QLineEdit*>("2116")->setText(QStringLiteral("Approach by arm"));
        shown.FillResults();
        shown.OnOK();
    });
    wizard->OnSearch();
    EXPECT_EQ(script.log.first(), QStringLiteral("new EN-13855-3 parent 1 values 10"));
    EXPECT_EQ(wizard->result(), QDialog::Accepted);
    EXPECT_EQ(measure().GetOptionsCount(), 3);
    EXPECT_EQ(measure().GetOptionAt(2), 603);
}

TEST_F(CMCDialogTest, CalculatorPicturesAreLoadedAndOnlyItsOwnTemporaryFilesDeleted)
{
    WizardFakeCalculators calculators(script);
    script.answer = MsgBox::IDOK;
    const QString calculatorFolder = NormativeDialogs::CalculatorRegistry::TemporaryFolder();
    ASSERT_EQ(calculatorFolder, QDir(temporary.path()).filePath("calculators"));
    ASSERT_TRUE(QDir().mkpath(calculatorFolder));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString written = QDir(calculatorFolder).filePath("picture1.tmp");
    const QString elsewhere = QDir(temporary.path()).filePath("picture2.tmp");
    ASSERT_TRUE(picture.save(written, "PNG"));
    ASSERT_TRUE(picture.save(elsewhere, "PNG"));
    script.result.strPicture1 = written;
    script.result.strPicture2 = elsewhere;
    measure().LoadPicture3(elsewhere);
    ASSERT_TRUE(measure().HasThirdPicture());
    auto wizard = openWizard();
    walk(*wizard, {501, 506, 610});
    EXPECT_TRUE(measure().HasFirstPicture());
    EXPECT_TRUE(measure().HasSecondPicture());
    EXPECT_FALSE(measure().HasThirdPicture());
    EXPECT_FALSE(QFile::exists(written));
    EXPECT_TRUE(QFile::exists(elsewhere));
}

TEST_F(CMCDialogTest, AnUnreadableFirstPictureIsReportedAndTheRestStillStored)
{
    WizardFakeCalculators calculators(script);
    script.answer = MsgBox::IDOK;
    const QString broken = QDir(temporary.path()).filePath("broken.png");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    script.result.strPicture1 = broken;
    script.result.strResult = QStringLiteral("stored");
    auto wizard = openWizard();
    walk(*wizard, {501, 506, 610});
    EXPECT_EQ(host->prompts(), (std::vector<QString>{"ERROR: Failed to load additional picture!"}));
    EXPECT_FALSE(measure().HasFirstPicture());
    EXPECT_EQ(measure().GetResultStr(), QStringLiteral("stored"));
    EXPECT_EQ(wizard->result(), QDialog::Accepted);
}

// A table calculator the wizard opens shows, on its picture button, the picture of the option
// the engineer chose, as long as the measure has no values of its own.
TEST_F(CMCDialogTest, ATableCalculatorShowsThePictureOfTheOptionChosen)
{
    copyBundle(QStringLiteral("MeasureRes.rcc"));
    ASSERT_EQ(host->LoadMeasureRes(), 1);
    // 30 has a picture of its own in the shipped pictures, 603 has none.
    insert("MC_RIESGOS", {{30, 505, 2, 1, 0, 1, "EN-13855-3", QVariant(), "Approach by arm through a fence"}});
    host->LoadReferenceCaches();
    QImage expected;
    ASSERT_EQ(host->GetCorrectiveMeasureImage(30, expected), 1);
    const ProgramCalculators calculators;
    for (const int option : {30, 603}) {
        SCOPED_TRACE(option);
        auto wizard = openWizard();
        bool shown = false;
        QImage picture;
        {
            NextModalDialog<NormativeDialogs::CEN13855_3Dlg> calculator([&](NormativeDialogs::CEN13855_3Dlg& dialog) {
                const auto buttons = dialog.findChildren<CustomUICtrls::CMenuButtonImage*>();
                ASSERT_EQ(buttons.size(), 1);
                shown = buttons[0]->GetSelectedPicture() != nullptr;
                picture = buttons[0]->GetSelectedBitmap();
                dialog.reject();
            });
            walk(*wizard, {501, 505, option});
        }
        EXPECT_EQ(shown, option == 30);
        if (option == 30)
            EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
    }
}
