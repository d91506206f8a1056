#include "ArchiveBytes.h"
#include "PopupMenuAnswer.h"
#include "TreeCtrlPLFixture.h"
#include "tests/layoutui/ShownLayoutView.h"

#include "modules/pldiagram/dialogs/CAddSFDlg.h"
#include "modules/pldiagram/layout/CPLDiagramLayout.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/MCData.h"
#include "riskdata/ModeData.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

using namespace TreeCtrlPLTest;

namespace TreeCtrlPLCommandsTest {

using Tree = CTreeCtrlPL;

// An entry of a popup as it was shown: text, enabled, and the texts of its submenu.
struct ShownEntry
{
    QString text;
    bool enabled = false;
    QStringList submenu;
};

// Records the popup's entries by command id and dismisses it.
class MenuRecorder : public PopupMenuAnswer
{
public:
    MenuRecorder()
        : PopupMenuAnswer([this](const QAction& action) {
              ShownEntry& entry = entries[action.data().toInt()];
              entry.text = action.text();
              entry.enabled = action.isEnabled();
              if (action.menu())
                  for (const QAction* item : action.menu()->actions())
                      entry.submenu << item->text();
              return false;
          })
    {
    }
    std::map<int, ShownEntry> entries;
};

class TreeCtrlPLCommands : public TreeCtrlPLFixture
{
protected:
    void SetUp() override
    {
        TreeCtrlPLFixture::SetUp();
        build();
        host->boxes.clear();
        // The fixture's model gets its id sequences in step when first stored.
        modelBytes();
    }

    void TearDown() override
    {
        CAddSFDlg::LastSource = CAddSFDlg::NewSource;
        TreeCtrlPLFixture::TearDown();
    }

    QByteArray modelBytes()
    {
        return storedBytes([this](CArchive& ar) { model().Serialize(ar); });
    }

    // The safety function of every measure of the infeed's "Normal" mode, in order.
    std::vector<quint32> measureFunctions() const
    {
        std::vector<quint32> ids;
        const RisksAssessmentSpace::ModeData& normal = *ZoneTest::modeNamed(*infeed, QStringLiteral("Normal"));
        for (int hazard = 0; hazard < normal.GetCount(); ++hazard)
            for (const auto& measure : *normal.GetAt(hazard)->GetMCData())
                ids.push_back(measure->GetSFId());
        return ids;
    }

    void logOnViewer() const
    {
        dbUserData user;
        user.Perfil = 2;
        host->SetLoggedUser(user, true);
    }

    // The first node under the safety function's node with that text.
    QTreeWidgetItem* under(long safetyFunctionId, const QString& text) const
    {
        QTreeWidgetItem* function = tree.FindItemByData(safetyFunctionId, Tree::ImageSafetyFunction, nullptr);
        const std::function<QTreeWidgetItem*(QTreeWidgetItem*)> find = [&](QTreeWidgetItem* parent) -> QTreeWidgetItem* {
            for (int i = 0; parent && i < parent->childCount(); ++i) {
                if (parent->child(i)->text(0) == text)
                    return parent->child(i);
                if (QTreeWidgetItem* found = find(parent->child(i)))
                    return found;
            }
            return nullptr;
        };
        return find(function);
    }

    // Dialogs confirm the new-function dialog and answer the others as given; each is counted.
    void confirmAddDialog(int others)
    {
        host->modal = [this, others](QDialog& dialog) {
            ++dialogsShown;
            dialog.show();
            if (auto* add = qobject_cast<CAddSFDlg*>(&dialog)) {
                add->accept();
                return add->result();
            }
            return others;
        };
    }

    // Dialogs are cancelled, each recorded by its class name.
    void cancelDialogs(std::vector<QString>& opened)
    {
        host->modal = [&opened](QDialog& dialog) {
            opened.push_back(QString::fromLatin1(dialog.metaObject()->className()));
            return int(MsgBox::IDCANCEL);
        };
    }

    int dialogsShown = 0;

    QTreeWidgetItem* functionNode(long id) const { return tree.FindItemByData(id, Tree::ImageSafetyFunction, nullptr); }

    std::set<long> subsystemsOf(long safetyFunctionId)
    {
        return model().GetSafetyFunctionById(safetyFunctionId)->GetPLGfxSubsystems()->IdRefGetSet();
    }

    QStringList childTexts(const QTreeWidgetItem* node) const
    {
        QStringList texts;
        for (int i = 0; node && i < node->childCount(); ++i)
            texts << node->child(i)->text(0);
        return texts;
    }

    // Opens the popup of the node and records what it shows.
    std::map<int, ShownEntry> popupOf(QTreeWidgetItem* item)
    {
        MenuRecorder recorder;
        switch (Tree::ImageOf(item)) {
        case Tree::ImageAccessPoint:
            tree.ShowAccessPointMenu(item);
            break;
        case Tree::ImageSafetyFunction:
            tree.ShowSafetyFunctionMenu(item);
            break;
        case Tree::ImageSubsystem:
            tree.ShowSubsystemMenu(item);
            break;
        case Tree::ImageElement:
            tree.ShowElementMenu(item);
            break;
        default:
            tree.ShowGroupMenu(item, Tree::ImageOf(item));
            break;
        }
        return recorder.entries;
    }
};

TEST_F(TreeCtrlPLCommands, SafetyFunctionPopupOffersWhatTheFunctionAllows)
{
    struct Case
    {
        long function;
        bool fromLogic;
    };
    // Function 4 has no components, function 1 has.
    for (const Case& c : {Case{4, true}, Case{1, false}}) {
        SCOPED_TRACE(c.function);
        const auto shown = popupOf(functionNode(c.function));
        ASSERT_EQ(shown.size(), 9u);
        const std::map<int, bool> expected = {{1, true}, {2, true},  {3, true},  {4, c.fromLogic}, {5, true},
                                              {6, true}, {7, false}, {8, true}, {9, true}};
        for (const auto& [command, enabled] : expected)
            EXPECT_EQ(shown.at(command).enabled, enabled) << shown.at(command).text.toStdString();
        EXPECT_EQ(shown.at(Tree::ComponentsFromLogicCommand).text, QStringLiteral("Components from logic expression"));
        EXPECT_EQ(shown.at(Tree::LoadComponentTemplateCommand).text, QStringLiteral("Load Component Template"));
    }
    const auto point = popupOf(tree.FindItemByData(7, Tree::ImageAccessPoint, nullptr));
    ASSERT_EQ(point.size(), 7u);
    EXPECT_EQ(point.at(Tree::SortByIdCommand).text, QStringLiteral("Sort Safety Functions by Identifer"));
    // "<Not Assigned>" has no popup.
    EXPECT_TRUE(popupOf(tree.FindItemByData(0, Tree::ImageAccessPoint, nullptr)).empty());
}

TEST_F(TreeCtrlPLCommands, EditChannelsIsOfferedOnlyForSubsystemsWithChannels)
{
    const auto direct = popupOf(under(1, QStringLiteral("11 - Logic")));
    ASSERT_EQ(direct.size(), 4u);
    EXPECT_FALSE(direct.at(Tree::EditChannelsCommand).enabled);
    EXPECT_TRUE(direct.at(Tree::EditSBCommand).enabled);
    const auto channels = popupOf(under(1, QStringLiteral("10 - Door sensors")));
    EXPECT_TRUE(channels.at(Tree::EditChannelsCommand).enabled);
    EXPECT_EQ(popupOf(under(1, QStringLiteral("01 (10) - Switch A"))).size(), 3u);
}

TEST_F(TreeCtrlPLCommands, GroupPopupListsFreeLayoutElementsAndSubsystemsOfItsKind)
{
    auto& inputA = *document->LayoutFindElementById(10);
    auto& inputB = *document->LayoutFindElementById(11);
    inputA.SetDescription(QStringLiteral("12345678901234567890"));
    inputB.SetDescription(QStringLiteral("123456789012345678901"));
    inputA.GetSBRefs()->IdRefClear();
    inputB.GetSBRefs()->IdRefClear();
    const auto inputs = popupOf(under(4, QStringLiteral("Input components")));
    ASSERT_EQ(inputs.size(), 3u);
    EXPECT_TRUE(inputs.at(Tree::AddFromLayoutCommand).enabled);
    EXPECT_EQ(inputs.at(Tree::AddFromLayoutCommand).submenu,
              QStringList({QStringLiteral("0010-12345678901234567890"), QStringLiteral("0011-12345678901234567890...")}));
    EXPECT_TRUE(inputs.at(Tree::AddExistingCommand).enabled);
    ASSERT_EQ(inputs.at(Tree::AddExistingCommand).submenu.size(), 1);
    EXPECT_TRUE(inputs.at(Tree::AddExistingCommand).submenu.front().endsWith(QStringLiteral("Door sensors")));

    // An element with subsystems is not free; without free elements or subsystems of the kind
    // the entries cannot be chosen.
    inputA.GetSBRefs()->IdRefAdd(10);
    inputB.GetSBRefs()->IdRefAdd(10);
    model().GetMapOfSubsystems().erase(10);
    const auto none = popupOf(under(4, QStringLiteral("Input components")));
    EXPECT_FALSE(none.at(Tree::AddFromLayoutCommand).enabled);
    EXPECT_FALSE(none.at(Tree::AddExistingCommand).enabled);
    EXPECT_TRUE(none.at(Tree::DeleteAllOfTypeCommand).enabled);
}

// Highlights the first submenu, then opens the second and picks its entry of the text.
class SecondSubmenuAnswer : public QObject
{
public:
    explicit SecondSubmenuAnswer(QString text) : m_text(std::move(text)) { m_timer = startTimer(0); }
    bool picked = false;
    QString toolTip; // the tooltip shown beside the entry before it was picked

protected:
    void timerEvent(QTimerEvent*) override
    {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        const QList<QAction*> actions = menu->actions();
        if (!m_opened) {
            if (actions.size() < 2 || !actions[0]->menu() || !actions[1]->menu()) {
                QTest::keyClick(menu, Qt::Key_Escape);
                return;
            }
            menu->setActiveAction(actions[0]);
            menu->setActiveAction(actions[1]);
            QTest::keyClick(menu, Qt::Key_Right);
            m_opened = true;
            return;
        }
        for (QAction* action : actions)
            if (action->text().endsWith(m_text)) {
                killTimer(m_timer);
                picked = true;
                menu->setActiveAction(action);
                if (auto* tree = qobject_cast<CTreeCtrlPL*>(menu->parent() ? menu->parent()->parent() : nullptr))
                    toolTip = tree->GetMenuToolTip().IsShown() ? tree->GetMenuToolTip().ShownText() : QString();
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
    }

private:
    QString m_text;
    int m_timer = 0;
    bool m_opened = false;
};

TEST_F(TreeCtrlPLCommands, AnEntryOfTheSecondSubmenuAddsTheSubsystemAfterTheFirstWasHighlighted)
{
    // Layout element 10 is free and bears the id of subsystem 10.
    document->LayoutFindElementById(10)->GetSBRefs()->IdRefClear();
    {
        SecondSubmenuAnswer answer(QStringLiteral("Door sensors"));
        tree.ShowGroupMenu(under(4, QStringLiteral("Input components")), Tree::ImageInputGroup);
        ASSERT_TRUE(answer.picked);
        // A subsystem on several layout elements names them beside its entry.
        EXPECT_TRUE(answer.toolTip.startsWith(QStringLiteral("0010"))) << answer.toolTip.toStdString();
        EXPECT_TRUE(answer.toolTip.contains(QStringLiteral("0011"))) << answer.toolTip.toStdString();
    }
    EXPECT_EQ(subsystemsOf(4), std::set<long>({10}));
    EXPECT_EQ(tree.GetMenuToolTip().GetHighlightedSubmenu(), 1);
    ASSERT_NE(tree.currentItem(), nullptr);
    EXPECT_EQ(tree.currentItem()->text(0), QStringLiteral("10 - Door sensors"));
    EXPECT_TRUE(document->IsModified());
}

struct DeleteQuestionCase
{
    long function;
    std::deque<int> answers;
    size_t questions;
    bool deleted;
};

class DeleteFunctionQuestions : public TreeCtrlPLCommands, public ::testing::WithParamInterface<DeleteQuestionCase>
{
};

// Function 1 is used by measures, function 2 is not.
INSTANTIATE_TEST_SUITE_P(Answers, DeleteFunctionQuestions,
                         ::testing::Values(DeleteQuestionCase{1, {MsgBox::IDNO}, 1, false},
                                           DeleteQuestionCase{1, {MsgBox::IDYES, MsgBox::IDNO}, 2, false},
                                           DeleteQuestionCase{1, {MsgBox::IDYES, MsgBox::IDYES}, 2, true},
                                           DeleteQuestionCase{2, {MsgBox::IDYES}, 1, true}));

TEST_P(DeleteFunctionQuestions, AFunctionThatMeasuresUseIsAskedForTwice)
{
    const DeleteQuestionCase& c = GetParam();
    const QByteArray before = modelBytes();
    const std::vector<quint32> measures = measureFunctions();
    host->boxAnswers = c.answers;
    EXPECT_EQ(tree.DeleteSafetyFunctionNode(functionNode(c.function)), c.deleted ? 1 : 0);
    EXPECT_EQ(host->boxes.size(), c.questions);
    EXPECT_EQ(model().SFExits(c.function), c.deleted ? 0 : 1);
    EXPECT_EQ(functionNode(c.function) == nullptr, c.deleted);
    if (!c.deleted) {
        EXPECT_EQ(modelBytes(), before);
        EXPECT_EQ(measureFunctions(), measures);
    } else if (c.function == 1) {
        for (quint32 function : measureFunctions())
            EXPECT_NE(function, 1u);
    }
}

TEST_F(TreeCtrlPLCommands, SortingByNameThenByIdRestoresTheIdOrder)
{
    model().GetSafetyFunctionById(1)->SetName(QStringLiteral("Zeta"));
    tree.RunAccessPointCommand(7, Tree::SortByNameCommand);
    const auto functions = [this] {
        QStringList texts;
        for (const QString& text : childTexts(tree.FindItemByData(7, Tree::ImageAccessPoint, nullptr)))
            texts << text;
        return texts;
    };
    EXPECT_EQ(functions(), QStringList({QStringLiteral("02 - Feed stop"), QStringLiteral("01 - Zeta")}));
    EXPECT_TRUE(document->IsModified());
    tree.RunAccessPointCommand(7, Tree::SortByIdCommand);
    EXPECT_EQ(functions(), QStringList({QStringLiteral("01 - Zeta"), QStringLiteral("02 - Feed stop")}));
    ASSERT_NE(tree.currentItem(), nullptr);
    EXPECT_EQ(Tree::DataOf(tree.currentItem()), 7);
}

TEST_F(TreeCtrlPLCommands, ImportingTheStandardFunctionsShowsThemUnderTheAccessPoint)
{
    const QByteArray before = modelBytes();
    tree.RunAccessPointCommand(3, Tree::ImportOldPLCommand);
    EXPECT_EQ(modelBytes(), before);
    EXPECT_FALSE(document->IsModified());

    PerformanceLevelCalculation::FuncData standard;
    standard.SetName(QStringLiteral("Old stop"));
    outfeed->AddSF(12, standard);
    tree.RunAccessPointCommand(3, Tree::ImportOldPLCommand);
    EXPECT_EQ(model().GetSFCount(), 5);
    EXPECT_TRUE(document->IsModified());
    QTreeWidgetItem* point = tree.FindItemByData(3, Tree::ImageAccessPoint, nullptr);
    EXPECT_EQ(childTexts(point), QStringList({QStringLiteral("03 - Guard lock"), QStringLiteral("05 - Old stop")}));
    EXPECT_EQ(tree.currentItem(), point);
}

TEST_F(TreeCtrlPLCommands, DeleteAllSFsEmptiesTheAccessPointOnlyOnYes)
{
    for (int answer : {MsgBox::IDNO, MsgBox::IDCANCEL}) {
        const QByteArray before = modelBytes();
        host->boxAnswers = {answer};
        tree.RunAccessPointCommand(7, Tree::DeleteAllSFsCommand);
        EXPECT_EQ(modelBytes(), before);
    }
    host->boxAnswers = {MsgBox::IDYES};
    tree.RunAccessPointCommand(7, Tree::DeleteAllSFsCommand);
    ASSERT_EQ(host->boxes.size(), 3u);
    EXPECT_TRUE(host->boxes.back().prompt.contains(QStringLiteral(" - Infeed?")));
    EXPECT_FALSE(model().SFExits(1));
    EXPECT_FALSE(model().SFExits(2));
    EXPECT_TRUE(model().SFExits(3));
    EXPECT_TRUE(childTexts(tree.FindItemByData(7, Tree::ImageAccessPoint, nullptr)).isEmpty());
    for (quint32 function : measureFunctions())
        EXPECT_NE(function, 1u);
}

TEST_F(TreeCtrlPLCommands, DeletingAllComponentsKeepsSharedOnesInTheirOtherFunctions)
{
    host->boxAnswers = {MsgBox::IDNO};
    const QByteArray before = modelBytes();
    tree.RunSafetyFunctionCommand(functionNode(1), Tree::DeleteAllComponentsCommand);
    EXPECT_EQ(modelBytes(), before);

    host->boxAnswers = {MsgBox::IDYES};
    tree.RunSafetyFunctionCommand(functionNode(1), Tree::DeleteAllComponentsCommand);
    EXPECT_TRUE(subsystemsOf(1).empty());
    EXPECT_EQ(subsystemsOf(2), std::set<long>({12}));
    for (long id : {10, 11, 12})
        EXPECT_TRUE(model().SBExits(id)) << id;
    EXPECT_EQ(under(1, QStringLiteral("10 - Door sensors")), nullptr);
    EXPECT_NE(under(2, QStringLiteral("12 - Valves")), nullptr);
    EXPECT_EQ(Tree::DataOf(tree.currentItem()), 1);
}

TEST_F(TreeCtrlPLCommands, DeletingASharedSubsystemRemovesItFromTheChosenFunctionOnly)
{
    QTreeWidgetItem* shared = under(1, QStringLiteral("12 - Valves"));
    ASSERT_NE(under(2, QStringLiteral("12 - Valves"))->background(0).style(), Qt::NoBrush);
    host->boxAnswers = {MsgBox::IDNO};
    EXPECT_EQ(tree.DeleteSubsystemNode(shared), 0);
    EXPECT_EQ(subsystemsOf(1), std::set<long>({10, 11, 12}));

    host->boxAnswers = {MsgBox::IDYES};
    EXPECT_EQ(tree.DeleteSubsystemNode(under(1, QStringLiteral("12 - Valves"))), 1);
    EXPECT_EQ(subsystemsOf(1), std::set<long>({10, 11}));
    EXPECT_EQ(subsystemsOf(2), std::set<long>({12}));
    EXPECT_EQ(under(1, QStringLiteral("12 - Valves")), nullptr);
    QTreeWidgetItem* kept = under(2, QStringLiteral("12 - Valves"));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->background(0).style(), Qt::NoBrush);
    EXPECT_TRUE(host->boxes.back().prompt.contains(QStringLiteral("'Valves' from the SF: \n01 - Door monitoring")));
}

TEST_F(TreeCtrlPLCommands, DeletingAnElementAnswersWhetherAFunctionUsedIt)
{
    // The valve's subsystem leaves both functions in the model while the tree still shows it.
    model().GetSafetyFunctionById(1)->GetPLGfxSubsystems()->IdRefRemove(12);
    model().GetSafetyFunctionById(2)->GetPLGfxSubsystems()->IdRefRemove(12);
    host->boxAnswers = {MsgBox::IDYES};
    EXPECT_EQ(tree.DeleteElementNode(under(1, QStringLiteral("04 (30) - Valve"))), 0);
    EXPECT_EQ(model().GetElById(4), nullptr);

    host->boxAnswers = {MsgBox::IDNO};
    EXPECT_EQ(tree.DeleteElementNode(under(1, QStringLiteral("01 (10) - Switch A"))), 0);
    EXPECT_NE(model().GetElById(1), nullptr);
    host->boxAnswers = {MsgBox::IDYES};
    EXPECT_EQ(tree.DeleteElementNode(under(1, QStringLiteral("01 (10) - Switch A"))), 1);
    EXPECT_EQ(model().GetElById(1), nullptr);
    EXPECT_EQ(under(1, QStringLiteral("01 (10) - Switch A")), nullptr);
}

TEST_F(TreeCtrlPLCommands, CopyingComponentsTakesAnotherFunctionsSubsystems)
{
    host->modal = [](QDialog& dialog) {
        dialog.show();
        auto* list = dialog.findChild<QComboBox*>(QStringLiteral("3130"));
        if (!list)
            return int(MsgBox::IDCANCEL);
        // Function 1 is the first that has components.
        list->setCurrentIndex(0);
        return int(MsgBox::IDOK);
    };
    tree.RunSafetyFunctionCommand(functionNode(4), Tree::CopyComponentsCommand);
    EXPECT_EQ(subsystemsOf(4), std::set<long>({10, 11, 12}));
    EXPECT_NE(under(4, QStringLiteral("10 - Door sensors")), nullptr);
    // A second copy finds nothing new.
    tree.RunSafetyFunctionCommand(functionNode(4), Tree::CopyComponentsCommand);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes.front().prompt,
              QStringLiteral("Nothing was copied, references on source are already contained on destination."));
}

TEST_F(TreeCtrlPLCommands, AddingAFunctionWhoseEditorIsNotConfirmedLeavesNothing)
{
    const QByteArray before = modelBytes();
    confirmAddDialog(MsgBox::IDCANCEL);
    tree.RunAccessPointCommand(7, Tree::AddSafetyFunctionCommand);
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_EQ(model().GetSFCount(), 4);
    EXPECT_EQ(modelBytes(), before);
}

// Every command of every popup, answered Yes and OK throughout.
TEST_F(TreeCtrlPLCommands, AReadOnlyOrCertifiedProjectIsLeftAsItWas)
{
    const auto runAll = [this] {
        host->boxAnswers = std::deque<int>(64, MsgBox::IDYES);
        host->modal = [](QDialog& dialog) {
            dialog.show();
            dialog.accept();
            return dialog.result();
        };
        for (int command = 1; command <= 7; ++command)
            tree.RunAccessPointCommand(7, command);
        for (int command = 1; command <= 9; ++command)
            tree.RunSafetyFunctionCommand(functionNode(1), command);
        for (int command : {int(Tree::DeleteAllOfTypeCommand), 10})
            tree.RunGroupCommand(under(1, QStringLiteral("Input components")),
                                 {command, command > 0 ? int(Tree::SubsystemsSubmenu) : int(Tree::NoSubmenu)});
        EXPECT_EQ(tree.DeleteComponentsOfType(1, Tree::ImageOutputGroup), 0);
        for (int command = 1; command <= 4; ++command)
            tree.RunSubsystemCommand(under(1, QStringLiteral("10 - Door sensors")), command);
        for (int command = 1; command <= 3; ++command)
            tree.RunElementCommand(under(1, QStringLiteral("01 (10) - Switch A")), command);
        EXPECT_EQ(tree.DeleteSafetyFunctionNode(functionNode(2)), 0);
        EXPECT_EQ(tree.DeleteSubsystemNode(under(2, QStringLiteral("12 - Valves"))), 0);
        EXPECT_EQ(tree.DeleteElementNode(under(2, QStringLiteral("04 (30) - Valve"))), 0);
        tree.OnDblClkSubsystem(under(1, QStringLiteral("10 - Door sensors")));
        tree.OnDblClkElement(under(1, QStringLiteral("01 (10) - Switch A")));
    };
    for (bool certified : {false, true}) {
        SCOPED_TRACE(certified ? "certified" : "read-only");
        if (certified)
            document->GetCertificate().fingerprint[0] = 9;
        else
            logOnViewer();
        const QByteArray before = modelBytes();
        const std::vector<quint32> measures = measureFunctions();
        const QStringList shown = dump(tree);
        runAll();
        EXPECT_EQ(modelBytes(), before);
        EXPECT_EQ(measureFunctions(), measures);
        EXPECT_EQ(dump(tree), shown);
        EXPECT_FALSE(document->IsModified());
        EXPECT_TRUE(host->boxes.empty());
        EXPECT_TRUE(popupOf(functionNode(1)).empty());
        logOnEditor();
        document->GetCertificate().fingerprint[0] = 0;
    }
}

// The commands that hand their work to the tab's layout view, shown over the project.
class TreeCtrlPLLayoutCommands : public TreeCtrlPLCommands
{
protected:
    void SetUp() override
    {
        TreeCtrlPLCommands::SetUp();
        ShowWholeLayoutPage(view, *document, QSize(400, 300));
        g_pLayoutObj = &view;
    }

    CPLDiagramLayout view;
};

TEST_F(TreeCtrlPLLayoutCommands, ComponentsFromLinksOnAFunctionWithComponentsSaysItIsNotEmpty)
{
    const QByteArray before = modelBytes();
    tree.RunSafetyFunctionCommand(functionNode(1), Tree::ComponentsFromLinksCommand);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_TRUE(host->boxes.front().prompt.startsWith(QStringLiteral("The safety function is not empty.")));
    EXPECT_EQ(host->boxes.front().style & 0xF0u, unsigned(MsgBox::MB_ICONINFORMATION));
    EXPECT_EQ(modelBytes(), before);
}

TEST_F(TreeCtrlPLLayoutCommands, ACancelledSubsystemEditorChangesNothing)
{
    const QByteArray before = modelBytes();
    std::vector<QString> opened;
    cancelDialogs(opened);
    tree.OnDblClkSubsystem(under(1, QStringLiteral("10 - Door sensors")));
    tree.RunSubsystemCommand(under(1, QStringLiteral("10 - Door sensors")), Tree::EditChannelsCommand);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], QStringLiteral("CSBTabDlg"));
    EXPECT_EQ(opened[1], QStringLiteral("CChannelsDlg"));
    EXPECT_EQ(modelBytes(), before);
    EXPECT_FALSE(document->IsModified());
}

TEST_F(TreeCtrlPLLayoutCommands, AddingFromTheLayoutNeedsAFreeElementAndTheEditorsOK)
{
    const QByteArray before = modelBytes();
    std::vector<QString> opened;
    cancelDialogs(opened);
    const Tree::ComponentChoice element10{10, Tree::LayoutElementsSubmenu};
    auto& input = *document->LayoutFindElementById(10);
    // Element 10 got a subsystem since the popup was built: nothing opens.
    input.GetSBRefs()->IdRefAdd(10);
    tree.RunGroupCommand(under(4, QStringLiteral("Input components")), element10);
    EXPECT_TRUE(opened.empty());
    // A free element opens the element editor; its Cancel attaches nothing.
    input.GetSBRefs()->IdRefClear();
    tree.RunGroupCommand(under(4, QStringLiteral("Input components")), element10);
    EXPECT_FALSE(opened.empty());
    EXPECT_TRUE(subsystemsOf(4).empty());
    EXPECT_EQ(input.GetSBRefs()->IdRefGetcount(), 0u);
    EXPECT_EQ(modelBytes(), before);
}

TEST_F(TreeCtrlPLLayoutCommands, AFunctionAddedWithTheEditorsOKIsSelected)
{
    // The safety-function editor is confirmed as it opened.
    confirmAddDialog(MsgBox::IDOK);
    tree.RunAccessPointCommand(7, Tree::AddSafetyFunctionCommand);
    ASSERT_EQ(model().GetSFCount(), 5);
    const FuncDataPLGfx* added = model().GetSafetyFunctionById(5);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetAccessPointId(), 7);
    EXPECT_TRUE(added->IsDirectPLr());
    ASSERT_NE(tree.currentItem(), nullptr);
    EXPECT_EQ(Tree::DataOf(tree.currentItem()), 5);
    EXPECT_EQ(Tree::ImageOf(tree.currentItem()), Tree::ImageSafetyFunction);
}

TEST_F(TreeCtrlPLLayoutCommands, MatrixLinksNameWhatTheFunctionLacks)
{
    struct Case
    {
        long function;
        const char* message;
        unsigned icon;
    };
    const Case cases[] = {
        {4, "The safety function has no components.", MsgBox::MB_ICONEXCLAMATION},
        {2, "The safety function is missing the output or input components.", MsgBox::MB_ICONEXCLAMATION},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        host->boxes.clear();
        tree.RunSafetyFunctionCommand(functionNode(c.function), Tree::GenerateMatrixLinksCommand);
        ASSERT_EQ(host->boxes.size(), 1u);
        EXPECT_TRUE(host->boxes.front().prompt.startsWith(QLatin1String(c.message)));
        EXPECT_EQ(host->boxes.front().style & 0xF0u, c.icon);
    }
}

} // namespace TreeCtrlPLCommandsTest
