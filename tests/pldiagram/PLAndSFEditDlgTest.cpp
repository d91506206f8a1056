#include "../document/DocumentTestHost.h"
#include "AppServicesFixture.h"
#include "DocumentLayoutBuilder.h"
#include "GraphicModelTestSupport.h"
#include "app/dbUserData.h"
#include "controls/CListBoxST.h"
#include "controls/CListCtrlEx.h"
#include "controls/CListCtrlExModel.h"
#include "layout/CLayoutInputElement.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/dialogs/CPLAndSFEditDlg.h"
#include "modules/pldiagram/layout/CPLDiagramLayout.h"
#include "platform/MessageBoxStyles.h"

#include <QBrush>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

using namespace LayoutMatrixSpace;
using namespace GraphicModelTestSupport;

namespace {

// The layout view's subsystem editor, recorded: (subsystem, channels only).
class DataManagerLayoutView : public CPLDiagramLayout
{
public:
    std::vector<std::pair<long, int>> edits;
    int editAnswer = 0;
    std::vector<long> selected, subsystemsShown;
    void SelectElements(const CLayoutObjectList* list, int) override { selected = idsOf(*list); }
    void SelectSubsystems(const std::vector<long>& subsystemIds) override { subsystemsShown = subsystemIds; }
    int EditComponentSB(long subsystemId, CLayoutElement*, QWidget*, int channelsOnly) override
    {
        edits.emplace_back(subsystemId, channelsOnly);
        return editAnswer;
    }
};

const QString DataManagerDeleteEverywhereText = QStringLiteral("Completely delete the subsystems and all its references");
const QString DataManagerEditChannelsText = QStringLiteral("Edit the subsystem channels manually");

// Inputs 101 and 102 share the category B subsystem 5 "Door switches"; 101 and 103 share the
// direct subsystem 6 "Relay"; 104 alone carries the direct subsystem 7 "Light curtain".
// Function 1 "Stop" uses 5 and 6, function 2 "Guard" uses 5, function 3 "Muting" uses 7.
class PLElementDataManager : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        logOnEditor();
        PerformanceLevelCalculation::CPLDiagramData& model = document.GetPLGfxData();
        model.InsertSBPair(5, categoryBSubsystem(QStringLiteral("Door switches"), 30));
        SubsistemaPLGfx relay = directSubsystem(QStringLiteral("Relay"), 'd', 1e-7);
        relay.SetCorrect(1);
        model.InsertSBPair(6, relay);
        model.InsertSBPair(7, directSubsystem(QStringLiteral("Light curtain"), 'e', 1e-8));
        model.InsertSFPair(1, safetyFunction(QStringLiteral("Stop"), 'd', 10, {5, 6}));
        model.InsertSFPair(2, safetyFunction(QStringLiteral("Guard"), 'c', 10, {5}));
        model.InsertSFPair(3, safetyFunction(QStringLiteral("Muting"), 'c', 10, {7}));
        for (long id : {5L, 6L})
            first.GetSBRefs()->IdRefAdd(id);
        second.GetSBRefs()->IdRefAdd(5);
        third.GetSBRefs()->IdRefAdd(6);
        lone.GetSBRefs()->IdRefAdd(7);
        view.SetDocument(&document);
        g_pLayoutObj = &view;
        dialog.SetDocument(&document);
    }
    void TearDown() override { g_pLayoutObj = nullptr; }

    void open(CLayoutElement& element)
    {
        dialog.SetElement(&element);
        dialog.OnInitDialog();
    }
    QStringList column(int index) const
    {
        QStringList texts;
        for (int row = 0; row < dialog.GetSubsystemTable()->GetItemCount(); ++row)
            texts << dialog.GetSubsystemTable()->GetItemText(row, index);
        return texts;
    }
    QStringList functions() const
    {
        QStringList texts;
        for (int index = 0; index < dialog.GetSafetyFunctionList()->count(); ++index)
            texts << dialog.GetSafetyFunctionList()->item(index)->text().section(QLatin1Char('\n'), 0, 0);
        return texts;
    }
    std::set<long> subsystemsOf(long function)
    {
        return document.GetPLGfxData().GetSafetyFunctionById(function)->GetPLGfxSubsystems()->IdRefGetSet();
    }
    void selectRow(int row) const { dialog.GetSubsystemTable()->SelectItem(row, true); }
    QPushButton* button(CPLAndSFEditDlg::ControlId id) const { return dialog.GetButton(id); }

    CMovrekDoc document;
    DocumentLayoutBuilder layout{document};
    CLayoutInputElement& first = layout.place<CLayoutInputElement>(101, FixtureTypes::Input);
    CLayoutInputElement& second = layout.place<CLayoutInputElement>(102, FixtureTypes::Input);
    CLayoutInputElement& third = layout.place<CLayoutInputElement>(103, FixtureTypes::Input);
    CLayoutInputElement& lone = layout.place<CLayoutInputElement>(104, FixtureTypes::Input);
    DataManagerLayoutView view;
    CPLAndSFEditDlg dialog;
};

TEST_F(PLElementDataManager, ShowsTheSubsystemsAndTheFunctionsThatUseThem)
{
    open(first);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Graphic PL element data manager"));
    EXPECT_EQ(column(CPLAndSFEditDlg::ColumnName), (QStringList{"05 - Door switches", "06 - Relay"}));
    EXPECT_EQ(column(CPLAndSFEditDlg::ColumnType), (QStringList{"Empty", "Empty"})) << "no channel element on the layout";
    EXPECT_EQ(column(CPLAndSFEditDlg::ColumnPL), (QStringList{"-", "d"}));
    EXPECT_EQ(dialog.GetSubsystemTable()->GetItemText(0, CPLAndSFEditDlg::ColumnCategory), QStringLiteral("B"));
    const auto background = [&](int row, int column) {
        return dialog.GetSubsystemTable()->Model()->IndexOfRow(row, column).data(Qt::BackgroundRole).value<QBrush>().color();
    };
    EXPECT_EQ(background(0, CPLAndSFEditDlg::ColumnName), QColor(255, 135, 135));
    EXPECT_EQ(background(1, CPLAndSFEditDlg::ColumnPL), QColor(175, 255, 175));
    EXPECT_EQ(functions(), (QStringList{"01 - Stop", "02 - Guard"}));
    EXPECT_EQ(dialog.GetSafetyFunctionList()->currentRow(), 0);
    EXPECT_TRUE(button(CPLAndSFEditDlg::IDC_ATTACH_PL_DATA)->isEnabled());
    EXPECT_FALSE(button(CPLAndSFEditDlg::IDC_DETACH_SUBSYSTEM)->isEnabled()) << "no row selected yet";
    EXPECT_TRUE(button(CPLAndSFEditDlg::IDC_DETACH_FUNCTION)->isEnabled());
    selectRow(0);
    EXPECT_TRUE(button(CPLAndSFEditDlg::IDC_DETACH_SUBSYSTEM)->isEnabled());
    EXPECT_TRUE(button(CPLAndSFEditDlg::IDC_SAVE_SUBSYSTEM_TEMPLATE)->isEnabled());
}

TEST_F(PLElementDataManager, SelectingARowOrAFunctionShowsItsElementsOnTheLayoutView)
{
    open(first);
    EXPECT_EQ(view.subsystemsShown, (std::vector<long>{5, 6})) << "the first function is selected as the list fills";
    selectRow(0);
    EXPECT_EQ(view.selected, (std::vector<long>{101, 102}));
    dialog.GetSafetyFunctionList()->setCurrentRow(1);
    EXPECT_EQ(view.subsystemsShown, std::vector<long>{5});
    EXPECT_TRUE(button(CPLAndSFEditDlg::IDC_SAVE_FUNCTION_TEMPLATE)->isEnabled());
}

TEST_F(PLElementDataManager, ASingleDirectSubsystemTakesNoFurtherPLData)
{
    open(lone);
    EXPECT_EQ(column(CPLAndSFEditDlg::ColumnName), QStringList{"07 - Light curtain"});
    EXPECT_FALSE(button(CPLAndSFEditDlg::IDC_ATTACH_PL_DATA)->isEnabled());
    EXPECT_TRUE(button(CPLAndSFEditDlg::IDC_ATTACH_TO_SF)->isEnabled());
}

TEST_F(PLElementDataManager, AttachPLDataClosesWithOKAndCodeZeroUnlessReadOnly)
{
    open(first);
    host->SetLoggedUser(dbUserData{}, false);
    button(CPLAndSFEditDlg::IDC_ATTACH_PL_DATA)->click();
    EXPECT_EQ(dialog.GetResultCode(), CPLAndSFEditDlg::Done) << "a read-only user changes nothing";
    logOnEditor();
    button(CPLAndSFEditDlg::IDC_ATTACH_PL_DATA)->click();
    EXPECT_EQ(dialog.GetResultCode(), CPLAndSFEditDlg::AddPLData);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(PLElementDataManager, EscapeEndsLikeCancel)
{
    dialog.SetElement(&first);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.GetSubsystemTable()->GetItemCount(), 2) << "opening filled the dialog";
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.GetResultCode(), CPLAndSFEditDlg::Cancelled);
}

TEST_F(PLElementDataManager, ASharedSubsystemWithChannelsOffersTwoChoices)
{
    open(first);
    selectRow(0);
    host->taskAnswers = {{MsgBox::IDCANCEL, CPLAndSFEditDlg::DeleteEverywhere}};
    button(CPLAndSFEditDlg::IDC_DETACH_SUBSYSTEM)->click();
    ASSERT_EQ(host->questions.size(), 1u);
    EXPECT_EQ(host->questions[0].options, (QStringList{DataManagerDeleteEverywhereText, DataManagerEditChannelsText}));
    EXPECT_EQ(host->questions[0].mainInstruction, DataManagerEditChannelsText);
    EXPECT_EQ(host->questions[0].iconKind, unsigned(MsgBox::MB_ICONQUESTION));
    EXPECT_EQ(host->questions[0].commonButtons, unsigned(MsgBox::TDCBF_OK_BUTTON | MsgBox::TDCBF_CANCEL_BUTTON));
    EXPECT_TRUE(host->boxes.empty()) << "no plain question as well";
    EXPECT_EQ(first.GetSBRefs()->IdRefGetSet(), (std::set<long>{5, 6})) << "Cancel detaches nothing";

    selectRow(0);
    host->taskAnswers = {{MsgBox::IDOK, CPLAndSFEditDlg::EditChannels}};
    button(CPLAndSFEditDlg::IDC_DETACH_SUBSYSTEM)->click();
    EXPECT_EQ(view.edits, (std::vector<std::pair<long, int>>{{5, 1}})) << "straight to the channel editor";
    EXPECT_EQ(second.GetSBRefs()->IdRefGetSet(), std::set<long>{5});
}

TEST_F(PLElementDataManager, DeletingASharedSubsystemTakesItFromEveryElementAndListedFunction)
{
    open(first);
    selectRow(0);
    host->taskAnswers = {{MsgBox::IDOK, CPLAndSFEditDlg::DeleteEverywhere}};
    button(CPLAndSFEditDlg::IDC_DETACH_SUBSYSTEM)->click();
    EXPECT_FALSE(document.GetPLGfxData().SBExits(5));
    EXPECT_EQ(first.GetSBRefs()->IdRefGetSet(), std::set<long>{6});
    EXPECT_TRUE(second.GetSBRefs()->IdRefGetSet().empty());
    EXPECT_EQ(subsystemsOf(1), std::set<long>{6});
    EXPECT_TRUE(subsystemsOf(2).empty());
    EXPECT_EQ(column(CPLAndSFEditDlg::ColumnName), QStringList{"06 - Relay"});
    EXPECT_EQ(functions(), QStringList{"01 - Stop"});
    EXPECT_TRUE(document.IsModified());
    EXPECT_FALSE(dialog.result() == QDialog::Accepted) << "a subsystem is left";
}

TEST_F(PLElementDataManager, ADirectSharedSubsystemAsksThePlainQuestion)
{
    open(first);
    selectRow(1);
    host->boxAnswers = {MsgBox::IDNO};
    button(CPLAndSFEditDlg::IDC_DETACH_SUBSYSTEM)->click();
    EXPECT_TRUE(host->questions.empty());
    ASSERT_EQ(host->prompts(),
              std::vector<QString>{QStringLiteral("Are you sure do you want to detach component\n'06 - Relay'\nfrom element '0101'?")});
    EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION));
    EXPECT_EQ(first.GetSBRefs()->IdRefGetSet(), (std::set<long>{5, 6})) << "No keeps it";

    selectRow(1);
    host->boxAnswers = {MsgBox::IDYES};
    button(CPLAndSFEditDlg::IDC_DETACH_SUBSYSTEM)->click();
    EXPECT_EQ(first.GetSBRefs()->IdRefGetSet(), std::set<long>{5});
    EXPECT_EQ(third.GetSBRefs()->IdRefGetSet(), std::set<long>{6});
    EXPECT_TRUE(document.GetPLGfxData().SBExits(6)) << "element 103 still carries it";
    EXPECT_EQ(subsystemsOf(1), (std::set<long>{5, 6}));
}

TEST_F(PLElementDataManager, DetachingTheLastSubsystemClosesTheDialogWithOK)
{
    open(lone);
    selectRow(0);
    host->boxAnswers = {MsgBox::IDYES};
    button(CPLAndSFEditDlg::IDC_DETACH_SUBSYSTEM)->click();
    EXPECT_FALSE(document.GetPLGfxData().SBExits(7));
    EXPECT_TRUE(subsystemsOf(3).empty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetResultCode(), CPLAndSFEditDlg::Done);
}

TEST_F(PLElementDataManager, DetachingAFunctionAsksWithTheElementsSubsystems)
{
    DocumentTestHost::RecordingFrame frame;
    document.SetFrame(&frame);
    const auto unframe = qScopeGuard([&] { document.SetFrame(nullptr); });
    open(first);
    dialog.GetSafetyFunctionList()->setCurrentRow(0);
    host->boxAnswers = {MsgBox::IDNO, MsgBox::IDYES};
    button(CPLAndSFEditDlg::IDC_DETACH_FUNCTION)->click();
    const QString question = QStringLiteral(
        "Are you sure you want to detach safety function 'Stop' from the following components?\nDoor switches\nRelay");
    ASSERT_EQ(host->prompts(), std::vector<QString>{question});
    EXPECT_EQ(subsystemsOf(1), (std::set<long>{5, 6}));
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(frame.steps.isEmpty()) << "No refreshes nothing";
    button(CPLAndSFEditDlg::IDC_DETACH_FUNCTION)->click();
    EXPECT_TRUE(frame.steps.contains(QStringLiteral("UpdateModuleViews 0 1 1")));
    EXPECT_TRUE(frame.steps.contains(QStringLiteral("PopulateMCTree")));
    EXPECT_TRUE(subsystemsOf(1).empty());
    EXPECT_EQ(subsystemsOf(2), std::set<long>{5}) << "another function keeps them";
    EXPECT_EQ(functions(), QStringList{"02 - Guard"});
    EXPECT_TRUE(document.IsModified());
}

TEST_F(PLElementDataManager, DanglingIdsAreWarnedOfAndErasedWhenNoneNamesASubsystem)
{
    CLayoutInputElement& dangling = layout.place<CLayoutInputElement>(105, FixtureTypes::Input);
    dangling.GetSBRefs()->IdRefAdd(40);
    dangling.GetSBRefs()->IdRefAdd(41);
    open(dangling);
    ASSERT_EQ(host->prompts(), std::vector<QString>{QStringLiteral(
                                   "WARNING: Component has references to a non existing subsystem/s, references will be deleted")});
    EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION));
    EXPECT_EQ(dangling.GetSBRefs()->IdRefGetcount(), 0u);
    EXPECT_EQ(dialog.GetSubsystemTable()->GetItemCount(), 0);
    EXPECT_FALSE(button(CPLAndSFEditDlg::IDC_ATTACH_TO_SF)->isEnabled());

    CLayoutInputElement& partly = layout.place<CLayoutInputElement>(106, FixtureTypes::Input);
    partly.GetSBRefs()->IdRefAdd(7);
    partly.GetSBRefs()->IdRefAdd(42);
    CPLAndSFEditDlg other;
    other.SetDocument(&document);
    other.SetElement(&partly);
    other.OnInitDialog();
    EXPECT_EQ(host->boxes.size(), 1u) << "one existing subsystem: no warning";
    EXPECT_EQ(other.GetSubsystemTable()->GetItemCount(), 1);
    EXPECT_EQ(partly.GetSBRefs()->IdRefGetSet(), (std::set<long>{7, 42})) << "only left out of the table";
}

TEST_F(PLElementDataManager, ADoubleClickEditsTheSubsystemAndNothingWhenReadOnly)
{
    open(first);
    view.editAnswer = 1;
    dialog.OnSubsystemDoubleClick(1);
    EXPECT_EQ(view.edits, (std::vector<std::pair<long, int>>{{6, 0}}));
    host->SetLoggedUser(dbUserData{}, false);
    dialog.OnSubsystemDoubleClick(0);
    EXPECT_EQ(view.edits.size(), 1u);
}

} // namespace
