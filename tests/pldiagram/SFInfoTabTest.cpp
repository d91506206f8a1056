#include "SBDialogFixture.h"
#include "SFEditorScene.h"

#include "controls/CMFCButtonEx.h"
#include "controls/CMultiLineListBox.h"
#include "controls/CMultiTabDlg.h"
#include "modules/pldiagram/dialogs/CSFInfoTab.h"
#include "riskdata/RiskGraph.h"
#include "riskui/CCalcNop.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <array>
#include <vector>

#include <QTest>

#include <gtest/gtest.h>

namespace SFInfoTabTest {

using namespace PLDiagramProject;
using PerformanceLevelCalculation::FuncDataPLGfx;

// The information page on a working copy of a function of the project, its dialogs scripted.
class SFInfoPage : public SFEditorScene
{
protected:
    void SetUp() override
    {
        SFEditorScene::SetUp();
        document.SetDialogs(&dialogs);
    }

    CSFInfoTab& open(long id)
    {
        copy = function(id);
        page = std::make_unique<CSFInfoTab>(&copy, id, &model(), &document);
        page->OnInitDialog();
        return *page;
    }

    template <class Control>
    Control* ctrl(int id) const
    {
        return qobject_cast<Control*>(page->Control(id));
    }
    QLineEdit* idEdit() const { return ctrl<QLineEdit>(CSFInfoTab::IDC_ID); }
    QComboBox* iecTypes() const { return ctrl<QComboBox>(CSFInfoTab::IDC_IECTYPE); }
    CustomUICtrls::CMFCButtonEx* button(int id) const { return ctrl<CustomUICtrls::CMFCButtonEx>(id); }

    FuncDataPLGfx copy;
    std::unique_ptr<CSFInfoTab> page;
    SearchingDialogs dialogs;
};

TEST_F(SFInfoPage, ShowsTheFunctionAndWritesEveryEditIntoTheCopy)
{
    function(GuardDoorSF).SetEvent(QStringLiteral("Door opened"));
    open(GuardDoorSF);
    EXPECT_EQ(idEdit()->text(), QStringLiteral("1"));
    EXPECT_EQ(ctrl<QLineEdit>(CSFInfoTab::IDC_NAME)->text(), function(GuardDoorSF).GetName());
    EXPECT_EQ(ctrl<QPlainTextEdit>(CSFInfoTab::IDC_EVENT)->toPlainText(), QStringLiteral("Door opened"));
    EXPECT_EQ(ctrl<QLabel>(CSFInfoTab::IDC_PLR)->text(), QStringLiteral("d"));

    ctrl<QLineEdit>(CSFInfoTab::IDC_NAME)->setText(QStringLiteral("Front door"));
    ctrl<QPlainTextEdit>(CSFInfoTab::IDC_CONDITIONS)->setPlainText(QStringLiteral("Stopped in 200 ms"));
    ctrl<QLineEdit>(CSFInfoTab::IDC_PRIORITY)->setText(QStringLiteral("High"));
    ctrl<QLineEdit>(CSFInfoTab::IDC_NOP)->setText(QStringLiteral("2500"));
    EXPECT_EQ(copy.GetName(), QStringLiteral("Front door"));
    EXPECT_EQ(copy.GetConditions(), QStringLiteral("Stopped in 200 ms"));
    EXPECT_EQ(copy.GetPriority(), QStringLiteral("High"));
    EXPECT_EQ(copy.GetNop(), 2500.0);
    ctrl<QLineEdit>(CSFInfoTab::IDC_NOP)->setText(QStringLiteral("-4"));
    EXPECT_EQ(copy.GetNop(), 2500.0) << "a negative count is not taken";
    EXPECT_EQ(function(GuardDoorSF).GetName(), QStringLiteral("Guard door")) << "the model waits for the owner";
}

// Under IEC 62061 the required level stored as a letter is a SIL: SIL 3 must not read "c".
TEST_F(SFInfoPage, TheRequiredLevelReadsAsTheProjectsNormNamesIt)
{
    function(GuardDoorSF).SetPLrOption(PerformanceLevelCalculation::PLrDirect);
    const struct
    {
        int norm;
        char stored;
        QString shown;
    } cases[] = {
        {RisksAssessmentSpace::RiskGraph::ISO13849, 'c', "c"},
        {RisksAssessmentSpace::RiskGraph::IEC62061, 'a', "SIL 1"},
        {RisksAssessmentSpace::RiskGraph::IEC62061, 'c', "SIL 3"},
        {RisksAssessmentSpace::RiskGraph::IEC62061, 'd', "SIL 4"},
    };
    for (const auto& c : cases) {
        document.SetNormativeGraph(c.norm);
        function(GuardDoorSF).SetDirectPLr(c.stored);
        open(GuardDoorSF);
        EXPECT_EQ(ctrl<QLabel>(CSFInfoTab::IDC_PLR)->text(), c.shown) << c.norm << ' ' << c.stored;
    }
}

TEST_F(SFInfoPage, TheRunningOnTimeTakesOnlyANumber)
{
    open(GuardDoorSF);
    auto* runningOn = ctrl<QLineEdit>(CSFInfoTab::IDC_RTIME);
    runningOn->setFocus();
    QTest::keyClicks(runningOn, QStringLiteral("abc"));
    EXPECT_TRUE(runningOn->text().isEmpty()) << "letters are refused";
    QTest::keyClicks(runningOn, QStringLiteral("-0.5x"));
    EXPECT_EQ(runningOn->text(), QStringLiteral("0.5"));
    EXPECT_EQ(copy.GetRunningOnTime(), QStringLiteral("0.5"));
}

TEST_F(SFInfoPage, AnIdIsTakenOnlyWhenPositiveAndFree)
{
    open(GuardDoorSF);
    const struct
    {
        const char* typed;
        bool accepted;
    } cases[] = {
        {"1", true},   {"7", true},  {" 12 ", true}, {"2", false},          {"3", false},
        {"0", false},  {"-3", false}, {"", false},   {"abc", false},        {"99999999999", false},
    };
    for (const auto& c : cases) {
        host->boxes.clear();
        idEdit()->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(page->ValidateId(), c.accepted) << c.typed;
        if (c.accepted) {
            EXPECT_EQ(page->GetCurrentId(), QString::fromLatin1(c.typed).trimmed().toLong()) << c.typed;
            EXPECT_TRUE(host->boxes.empty()) << c.typed;
        } else {
            EXPECT_EQ(idEdit()->text(), QStringLiteral("1")) << c.typed;
            EXPECT_EQ(shownBoxes(), "Invalid id") << c.typed;
        }
    }
}

TEST_F(SFInfoPage, ARefusedIdKeepsTheEditorOpen)
{
    open(GuardDoorSF);
    CustomUICtrls::CMultiTabDlg editor;
    editor.AddTabDialog(page.release(), CSFInfoTab::IDD, QIcon(), QStringLiteral("SF"));
    auto* added = qobject_cast<CSFInfoTab*>(editor.GetDialogTabByIDD(CSFInfoTab::IDD));
    qobject_cast<QLineEdit*>(added->Control(CSFInfoTab::IDC_ID))->setText(QStringLiteral("2"));
    EXPECT_FALSE(editor.CanContinueOkButton());
    qobject_cast<QLineEdit*>(added->Control(CSFInfoTab::IDC_ID))->setText(QStringLiteral("8"));
    EXPECT_TRUE(editor.CanContinueOkButton());
    EXPECT_EQ(added->GetCurrentId(), 8);
}

TEST_F(SFInfoPage, NotAssignedDriveTypeHidesTheLimitsButton)
{
    open(GuardDoorSF);
    ASSERT_EQ(iecTypes()->itemData(0).toInt(), FuncDataPLGfx::NoIEC61800Type);
    EXPECT_EQ(iecTypes()->itemText(0), QStringLiteral("Not Assigned"));
    EXPECT_EQ(iecTypes()->itemData(iecTypes()->count() - 1).toInt(), 0) << "Other comes last";
    EXPECT_TRUE(iecTypes()->findText(QStringLiteral("Safe torque off")) > 0);

    for (int type : {1, 0, -1}) {
        ASSERT_TRUE(page->SelectIEC61800Type(type));
        EXPECT_EQ(copy.GetIEC61800Type(), type);
        EXPECT_EQ(button(CSFInfoTab::IDC_LIMITS)->isVisibleTo(page.get()), type != -1) << type;
        EXPECT_EQ(button(CSFInfoTab::IDC_LIMITS)->isEnabled(), type != -1) << type;
    }
    EXPECT_FALSE(page->SelectIEC61800Type(77));
    EXPECT_EQ(copy.GetIEC61800Type(), -1) << "the selection stays";

    // A function type of the drive table brings its drive type with it.
    QComboBox* types = ctrl<QComboBox>(CSFInfoTab::IDC_TYPE);
    const int sto = types->findText(QStringLiteral("Safe torque off"));
    ASSERT_GE(sto, 0);
    page->OnTypeChosen(sto);
    EXPECT_EQ(copy.GetType(), QStringLiteral("Safe torque off"));
    EXPECT_EQ(copy.GetIEC61800Type(), 1);
    page->OnTypeChosen(types->findText(QStringLiteral("Stop function")));
    EXPECT_EQ(copy.GetIEC61800Type(), -1);
}

TEST_F(SFInfoPage, TheSharedInputsListNamesTheOtherFunctionsOnly)
{
    // The emergency stop function takes the guard switches too.
    function(EmergencyStopSF).GetPLGfxSubsystems()->IdRefAdd(GuardSwitchesSB);
    function(EmergencyStopSF).SetNop(1234.4);
    const auto firstListed = [this] {
        return ctrl<CustomUICtrls::CMultiLineListBox>(CSFInfoTab::IDC_SHAREDSFS)->item(0)->text();
    };
    open(GuardDoorSF);
    ASSERT_EQ(page->GetSharedInputsCount(), 1);
    // The operations as stored: 1234 would read as fewer, a better MTTFd for the shared input.
    EXPECT_EQ(firstListed(), QStringLiteral("02-Emergency stop (nop = 1234.4)"));

    open(EmergencyStopSF);
    ASSERT_EQ(page->GetSharedInputsCount(), 1);
    EXPECT_TRUE(firstListed().startsWith(QStringLiteral("01-Guard door")));

    open(UnassignedSF);
    EXPECT_EQ(page->GetSharedInputsCount(), 0);
}

TEST_F(SFInfoPage, AFunctionOnAMissingAccessPointShowsNoneSelected)
{
    open(EmergencyStopSF);
    auto* points = ctrl<QComboBox>(CSFInfoTab::IDC_ACCESSPOINT);
    ASSERT_EQ(points->count(), 2);
    EXPECT_GE(points->currentIndex(), 0);
    points->setCurrentIndex(points->currentIndex() == 0 ? 1 : 0);
    EXPECT_EQ(copy.GetAccessPointId(), PressId);

    open(UnassignedSF);
    EXPECT_EQ(ctrl<QComboBox>(CSFInfoTab::IDC_ACCESSPOINT)->currentIndex(), -1);
}

TEST_F(SFInfoPage, PicturesArePastedDeletedAndRefusedWithoutRights)
{
    open(GuardDoorSF);
    EXPECT_FALSE(button(CSFInfoTab::IDC_PASTEPIC)->isEnabled());
    QGuiApplication::clipboard()->setImage(FilledImage(40, 30, Qt::red));
    EXPECT_TRUE(button(CSFInfoTab::IDC_PASTEPIC)->isEnabled());
    page->OnPastePicture();
    ASSERT_NE(copy.GetPicture(), nullptr);
    EXPECT_TRUE(button(CSFInfoTab::IDC_DELETEPIC)->isEnabled());
    EXPECT_EQ(function(GuardDoorSF).GetPicture(), nullptr) << "the model waits for the owner";

    logOnViewer();
    page->OnDeletePicture();
    EXPECT_NE(copy.GetPicture(), nullptr);
    EXPECT_EQ(host->boxes.size(), 1u);
    page->UpdateControls();
    EXPECT_FALSE(button(CSFInfoTab::IDC_DELETEPIC)->isEnabled());

    logOnEditor();
    page->OnDeletePicture();
    EXPECT_EQ(copy.GetPicture(), nullptr);
    EXPECT_FALSE(button(CSFInfoTab::IDC_DELETEPIC)->isEnabled());
}

TEST_F(SFInfoPage, APictureIsLoadedFromAFileAndAnUnreadableOneIsTold)
{
    QTemporaryDir folder;
    const QString good = folder.filePath(QStringLiteral("door.png"));
    ASSERT_TRUE(FilledImage(20, 10, Qt::blue).save(good));
    const QString bad = folder.filePath(QStringLiteral("broken.png"));
    QFile broken(bad);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();

    open(GuardDoorSF);
    dialogs.openFile = bad;
    page->OnLoadPicture();
    EXPECT_EQ(copy.GetPicture(), nullptr);
    EXPECT_EQ(shownBoxes(), "Cannot read the picture");

    dialogs.openFile = good;
    page->OnLoadPicture();
    ASSERT_NE(copy.GetPicture(), nullptr);
    EXPECT_TRUE(button(CSFInfoTab::IDC_DELETEPIC)->isEnabled());

    dialogs.found = FilledImage(8, 8, Qt::green);
    page->OnFindPicture();
    EXPECT_EQ(dialogs.queries, QStringList{QString()});
    ASSERT_NE(copy.GetPicture(), nullptr);
}

TEST_F(SFInfoPage, WithoutAFunctionEveryPictureActionSaysSo)
{
    copy = function(GuardDoorSF);
    page = std::make_unique<CSFInfoTab>(nullptr, GuardDoorSF, &model(), &document);
    EXPECT_FALSE(page->OnInitDialog());
    QGuiApplication::clipboard()->setImage(FilledImage(4, 4, Qt::red));
    page->OnLoadPicture();
    page->OnPastePicture();
    page->OnFindPicture();
    page->OnDeletePicture();
    const std::string missing = "ERROR: Could not get function data.";
    EXPECT_EQ(shownBoxes(), missing + "\n" + missing + "\n" + missing + "\n" + missing);
    EXPECT_TRUE(dialogs.openFileRequests.isEmpty());
}

// The calculator starts from the values of the last calculation, which a new page resets.
TEST_F(SFInfoPage, TheNopCalculatorFillsTheNopAndKeepsItsValuesUntilTheNextPage)
{
    std::vector<std::array<int, 3>> presets;
    host->modal = [&presets](QDialog& dialog) {
        auto* calculator = dynamic_cast<RiskAssessmentUI::CCalcNop*>(&dialog);
        if (!calculator)
            return int(MsgBox::IDCANCEL);
        presets.push_back({calculator->GetHDop(), calculator->GetDop(), calculator->GetTCycle()});
        calculator->show();
        const auto type = [calculator](int id, const char* text) {
            calculator->findChild<QLineEdit*>(QString::number(id))->setText(QString::fromLatin1(text));
        };
        type(RiskAssessmentUI::CCalcNop::IDC_DAYS, "200");
        type(RiskAssessmentUI::CCalcNop::IDC_HOURS, "8");
        type(RiskAssessmentUI::CCalcNop::IDC_CYCLE, "60");
        calculator->accept();
        return calculator->result() == QDialog::Accepted ? int(MsgBox::IDOK) : int(MsgBox::IDCANCEL);
    };
    open(GuardDoorSF);
    page->OnCalculateNop();
    EXPECT_EQ(ctrl<QLineEdit>(CSFInfoTab::IDC_NOP)->text(), QStringLiteral("96000"));
    EXPECT_EQ(copy.GetNop(), 96000.0);
    page->OnCalculateNop();
    open(GuardDoorSF);
    page->OnCalculateNop();
    const std::vector<std::array<int, 3>> expected{{24, 0, 0}, {8, 200, 60}, {24, 0, 0}};
    EXPECT_EQ(presets, expected);
}

// The box takes whole operations: the calculator's 1028571.43 goes up to the next one, as one
// operation fewer would give a better MTTFd than the operations computed.
TEST_F(SFInfoPage, TheNopCalculatorsFractionRoundsUp)
{
    host->modal = [](QDialog& dialog) {
        auto* calculator = dynamic_cast<RiskAssessmentUI::CCalcNop*>(&dialog);
        if (!calculator)
            return int(MsgBox::IDCANCEL);
        for (const auto& [id, text] : {std::pair{int(RiskAssessmentUI::CCalcNop::IDC_DAYS), "250"},
                                       std::pair{int(RiskAssessmentUI::CCalcNop::IDC_HOURS), "8"},
                                       std::pair{int(RiskAssessmentUI::CCalcNop::IDC_CYCLE), "7"}})
            calculator->findChild<QLineEdit*>(QString::number(id))->setText(QString::fromLatin1(text));
        calculator->accept();
        return int(MsgBox::IDOK);
    };
    open(GuardDoorSF);
    button(CSFInfoTab::IDC_CALCNOP)->click();
    EXPECT_EQ(ctrl<QLineEdit>(CSFInfoTab::IDC_NOP)->text(), QStringLiteral("1028572"));
    EXPECT_EQ(copy.GetNop(), 1028572.0);
}

} // namespace SFInfoTabTest
