#include "MatrixViewScene.h"
#include "MenuCommandChooser.h"
#include "NextModalDialog.h"
#include "PopupMenuAnswer.h"

#include "controls/CMFCButtonEx.h"
#include "controls/CMultiLineCheckListBoxImg.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutLink.h"
#include "layoutui/CAddLinksDlg.h"
#include "layoutui/CSelectElementTypeToLinkDlg.h"

#include "serialization/CPicture.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <vector>

namespace MatrixViewMenuTest {

using View = CMatrixView;
using Commands = std::set<int>;

Commands operator+(Commands set, const Commands& more)
{
    set.insert(more.begin(), more.end());
    return set;
}

// Offered to whoever looks, whatever is selected.
const Commands Always = {View::PasteSelectionCommand, View::GenerateLayoutCommand};
// Offered to an editor whatever is selected.
const Commands EditorAlways = Always + Commands{View::SelectCommand, View::SelectZoneCommand,
                                                View::LoadBackgroundCommand};
// The toolbar's buttons that follow neither the selection nor the edit right.
const Commands ToolBarAlways = {View::SelectCommand, View::GridCommand, View::ElementsPaneCommand,
                                View::LayoutDocumentCommand, View::ValidationsDatabaseCommand};
const Commands ToolBarEditor = ToolBarAlways + Commands{View::SymbolManagerCommand, View::ImportEPlanCommand,
                                                        View::DataMappingCommand, View::DeleteAllLinksCommand};
const Commands ToolBarLinks = {View::LinkToElementCommand, View::EditLinksCommand, View::CopyLinksCommand};

class MatrixViewMenu : public MatrixViewScene<>
{
protected:
    QMenu* openMenu()
    {
        PopupMenuAnswer answer([](const QAction&) { return false; });
        view->OnContextMenu(view.get(), view->mapToGlobal(QPoint(5, 5)));
        shownItems = answer.items;
        return answer.shown;
    }
    static void collectEnabled(const QMenu& menu, Commands& enabled)
    {
        for (const QAction* action : menu.actions()) {
            if (action->menu())
                collectEnabled(*action->menu(), enabled);
            else if (!action->isSeparator() && action->isEnabled())
                enabled.insert(action->data().toInt());
        }
    }
    Commands enabledMenuItems()
    {
        Commands enabled;
        if (QMenu* menu = openMenu())
            collectEnabled(*menu, enabled);
        else
            ADD_FAILURE() << "no menu shown";
        return enabled;
    }
    Commands enabledButtons()
    {
        Commands enabled;
        for (int command : CLayoutMatrixTabbedViews::Buttons)
            if (enables(*tabs, command))
                enabled.insert(command);
        return enabled;
    }
    void usePictureBackground()
    {
        QImage plan(40, 30, QImage::Format_RGB32);
        plan.fill(Qt::darkGray);
        const CPicture picture(plan);
        ASSERT_EQ(document().SetBkImage(&picture), 1);
        document().SetBkgImageType(1);
    }

    QStringList shownItems;
};

struct Case
{
    const char* name;
    std::function<void()> arrange;
    Commands menu;
    Commands toolBar;
};

TEST_F(MatrixViewMenu, ContextMenuAndToolBarFollowTheSelectionAndTheEditRight)
{
    const Commands oneLinkable = {View::DeleteCommand,   View::CopySelectionCommand, View::ChangeSymbolCommand,
                                  View::EditLinksCommand, View::GraphicPropertiesCommand, View::LinkToElementCommand,
                                  View::SelectLinkCommand, View::LinkToElementTypeCommand};
    const Commands twoOfAKind = {View::DeleteCommand, View::CopySelectionCommand, View::ChangeSymbolCommand,
                                 View::SameSizeCommand, View::CopyLinksCommand};
    const Commands selectedElements = {View::ChangeSymbolCommand, View::ChangeProductImageCommand};
    const std::vector<Case> cases = {
        // Without a selection there is no symbol to change, in the menu as on the toolbar.
        {"nothing selected", [] {}, EditorAlways, ToolBarEditor},
        {"an input", [this] { select({matrix->doorSwitch}); },
         EditorAlways + oneLinkable + Commands{View::CopyLinksCommand}, ToolBarEditor + ToolBarLinks + selectedElements},
        {"an output", [this] { select({matrix->contactor}); },
         EditorAlways + oneLinkable + Commands{View::CopyLinksCommand}, ToolBarEditor + ToolBarLinks + selectedElements},
        {"two inputs", [this] { select({matrix->doorSwitch, matrix->emergencyStop}); }, EditorAlways + twoOfAKind,
         ToolBarEditor + ToolBarLinks + selectedElements},
        {"two outputs", [this] { select({matrix->contactor, matrix->drive}); }, EditorAlways + twoOfAKind,
         ToolBarEditor + ToolBarLinks + selectedElements},
        {"an input and an output", [this] { select({matrix->doorSwitch, matrix->contactor}); },
         EditorAlways
             + Commands{View::DeleteCommand, View::CopySelectionCommand, View::ChangeSymbolCommand,
                        View::SameSizeCommand},
         ToolBarEditor + ToolBarLinks + selectedElements},
        {"a reader with an input",
         [this] {
             logOnViewer();
             select({matrix->doorSwitch});
         },
         Always, ToolBarAlways},
        {"an editor in a certified project with an input",
         [this] {
             lockProject(document(), true);
             select({matrix->doorSwitch});
         },
         Always, ToolBarAlways + Commands{View::SymbolManagerCommand}},
        // Last, as the picture background stays.
        {"a reader with two inputs and a picture background",
         [this] {
             logOnViewer();
             usePictureBackground();
             select({matrix->doorSwitch, matrix->emergencyStop});
         },
         Always + Commands{View::SaveBackgroundCommand}, ToolBarAlways},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logOnEditor();
        c.arrange();
        EXPECT_EQ(enabledMenuItems(), c.menu);
        EXPECT_EQ(enabledButtons(), c.toolBar);
    }
}

// The matrix's elements are drawn where the view shows them: a square of 40 pixels each, along
// the top of the window.
void spreadOver(View& view, std::initializer_list<LayoutMatrixSpace::CLayoutObject*> objects)
{
    int left = 60;
    for (LayoutMatrixSpace::CLayoutObject* object : objects) {
        object->SetRect(view.ClientToDoc(QRect(left, 60, 40, 40)).normalized());
        left += 100;
    }
}

// The menu request as the window system sends it, over the object's middle.
void requestMenuOn(View& view, const LayoutMatrixSpace::CLayoutObject& object,
                   QContextMenuEvent::Reason reason = QContextMenuEvent::Mouse)
{
    const QPoint point = view.DocToClient(object.GetRect()->normalized().center());
    ASSERT_TRUE(view.viewport()->rect().contains(point));
    QContextMenuEvent request(reason, point, view.viewport()->mapToGlobal(point));
    QApplication::sendEvent(view.viewport(), &request);
}

TEST_F(MatrixViewMenu, ARightClickOnAnElementOutsideTheSelectionMakesTheMenuActOnIt)
{
    spreadOver(*view, {matrix->doorSwitch, matrix->contactor});
    select({matrix->doorSwitch});
    // The small language database's missing tables may be told first: yes to each box.
    host->boxAnswers = {MsgBox::IDYES, MsgBox::IDYES};
    {
        PopupMenuAnswer answer([](const QAction& action) { return action.data().toInt() == View::DeleteCommand; });
        requestMenuOn(*view, *matrix->contactor);
        ASSERT_NE(answer.shown, nullptr);
    }
    EXPECT_EQ(document().LayoutFindElementById(9001), nullptr) << "the element under the mouse is deleted";
    EXPECT_NE(document().LayoutFindElementById(1001), nullptr) << "the one selected before stays";
}

TEST_F(MatrixViewMenu, ARightClickInsideTheSelectionAndTheMenuKeyKeepTheSelection)
{
    using Objects = std::vector<LayoutMatrixSpace::CLayoutObject*>;
    spreadOver(*view, {matrix->doorSwitch, matrix->emergencyStop, matrix->contactor});
    select({matrix->doorSwitch, matrix->emergencyStop});
    const struct
    {
        LayoutMatrixSpace::CLayoutObject* over;
        QContextMenuEvent::Reason reason;
    } cases[] = {{matrix->emergencyStop, QContextMenuEvent::Mouse}, {matrix->contactor, QContextMenuEvent::Keyboard}};
    for (const auto& c : cases) {
        PopupMenuAnswer dismiss([](const QAction&) { return false; });
        requestMenuOn(*view, *c.over, c.reason);
        EXPECT_NE(dismiss.shown, nullptr) << c.reason;
        EXPECT_EQ(view->GetTracker().GetTrackedObjects(), (Objects{matrix->doorSwitch, matrix->emergencyStop}))
            << c.reason;
    }
}

TEST_F(MatrixViewMenu, AContainerAloneKeepsItsSymbolButCanBeLinked)
{
    select({matrix->valveIsland});
    const Commands menu = enabledMenuItems();
    EXPECT_FALSE(menu.count(View::ChangeSymbolCommand));
    EXPECT_TRUE(menu.count(View::LinkToElementCommand));
    EXPECT_TRUE(menu.count(View::GraphicPropertiesCommand));
    EXPECT_FALSE(enables(*tabs, View::ChangeSymbolCommand));
    EXPECT_TRUE(enables(*tabs, View::LinkToElementCommand));

    // With another object beside it, the symbol can change again.
    select({matrix->valveIsland, matrix->doorSwitch});
    EXPECT_TRUE(enabledMenuItems().count(View::ChangeSymbolCommand));
    EXPECT_TRUE(enables(*tabs, View::ChangeSymbolCommand));
}

TEST_F(MatrixViewMenu, SaveBackgroundFollowsTheBackgroundInUse)
{
    EXPECT_FALSE(enabledMenuItems().count(View::SaveBackgroundCommand));
    usePictureBackground();
    EXPECT_TRUE(enabledMenuItems().count(View::SaveBackgroundCommand));
}

TEST_F(MatrixViewMenu, LinkCommandsAndDeleteAllLinksFollowTheLinksAndTheirElements)
{
    // The first selected object rules the link commands.
    select({matrix->doorSwitch, matrix->contactor});
    EXPECT_TRUE(enables(*view, View::LinkToElementCommand));
    document().DeleteAllLayoutLinks(view.get());
    ASSERT_TRUE(document().GetLayoutLinkLst().empty());
    EXPECT_FALSE(enables(*view, View::DeleteAllLinksCommand));
    EXPECT_TRUE(enables(*view, View::LinkToElementCommand));
}

TEST_F(MatrixViewMenu, ShowsMenu140InItsOrderOnce)
{
    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    const QStringList expected = {"",      "32780", "|",     "32785", "32786", "32915", "|",
                                  "32794", "32784", "|",     "32782", "|",     "32799", "32811",
                                  "32823", "|",     "32783", "32865", "|",     "32776"};
    EXPECT_EQ(shownItems, expected);
    QMenu* link = menu->actions().front()->menu();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->title(), QStringLiteral("Link"));
    ASSERT_EQ(link->actions().size(), 4);
    EXPECT_EQ(link->actions()[0]->data().toInt(), View::LinkToElementCommand);
    EXPECT_EQ(link->actions()[1]->data().toInt(), View::LinkToElementTypeCommand);
    EXPECT_EQ(link->actions()[1]->text(), QStringLiteral("Link to element type..."));
    EXPECT_TRUE(link->actions()[2]->isSeparator());
    EXPECT_EQ(link->actions()[3]->text(), QStringLiteral("Copy from element..."));
    EXPECT_EQ(menu->actions()[12]->text(), QStringLiteral("Change Symbol"));
    EXPECT_EQ(view->CreateContextMenu(), 0) << "built once";
}

TEST_F(MatrixViewMenu, TakesItsTextsFromTheModulesMenuSection)
{
    exec(QStringLiteral(
        "CREATE TABLE [RODEDEZAV_MNU_EN] (Id INTEGER, Position INTEGER, RootMenu INTEGER, Descripcion TEXT);"));
    exec(QStringLiteral("CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT);"));
    insert("RODEDEZAV_UI", {{"MNU_LINKTOELEMENTTYPE", "Mit Elementart verbinden..."}});
    insert("RODEDEZAV_MNU", {{140, 0, -1, "Kontext"},
                             {-1, 0, 140, "Verbinden"},
                             {32773, -1, -1, "Mit Element verbinden"},
                             {32799, -1, 140, "Symbol ändern"}});
    CMatrixView translated;
    ShowWholeLayoutPage(translated, document(), QSize(400, 300));
    translated.OnInitialUpdate();
    translated.SetTool(LayoutMatrixUI::CLayoutBase::ToolSelect);
    PopupMenuAnswer answer([](const QAction&) { return false; });
    translated.OnContextMenu(&translated, translated.mapToGlobal(QPoint(5, 5)));
    ASSERT_NE(answer.shown, nullptr);
    const QList<QAction*> items = answer.shown->actions();
    ASSERT_EQ(items.size(), 20);
    EXPECT_EQ(items[0]->text(), QStringLiteral("Verbinden"));
    EXPECT_EQ(items[0]->menu()->actions()[0]->text(), QStringLiteral("Mit Element verbinden"));
    EXPECT_EQ(items[0]->menu()->actions()[1]->text(), QStringLiteral("Mit Elementart verbinden..."));
    EXPECT_EQ(items[12]->text(), QStringLiteral("Symbol ändern"));
    EXPECT_EQ(items[13]->text(), QStringLiteral("Graphic properties")) << "a text without a row keeps its default";
}

class LinkToElementType : public MatrixViewMenu
{
protected:
    ~LinkToElementType() override
    {
        LayoutMatrixUI::CSelectElementTypeToLinkDlg::m_nType = 0;
        LayoutMatrixUI::CAddLinksDlg::m_selOpt = 0;
        LayoutMatrixUI::CAddLinksDlg::m_nFilter = 0;
    }
    // The kind is chosen by its radio button (0 keeps the one shown) and OK; the add-links
    // dialog that follows shows its list's rows and ticks the first.
    void runCommand(int kindRadio)
    {
        using LayoutMatrixUI::CAddLinksDlg;
        using LayoutMatrixUI::CSelectElementTypeToLinkDlg;
        ModalDialogScript answers;
        answers.then<CSelectElementTypeToLinkDlg>([&](CSelectElementTypeToLinkDlg& dialog) {
            ioModulesOffered = dialog.findChild<QRadioButton*>(QStringLiteral("1559"))->isEnabled();
            if (kindRadio)
                dialog.findChild<QRadioButton*>(QString::number(kindRadio))->click();
            dialog.findChild<QPushButton*>(QStringLiteral("1"))->click();
        });
        answers.then<CAddLinksDlg>([&](CAddLinksDlg& dialog) {
            modeShown = dialog.GetModeRadio(CAddLinksDlg::ModeList)->isChecked();
            for (int kind = CAddLinksDlg::KindInputs; kind <= CAddLinksDlg::KindOthers; ++kind)
                if (dialog.GetKindRadio(kind)->isChecked())
                    kindShown = kind;
            CustomUICtrls::CMultiLineCheckListBoxImg* list = dialog.GetSelectionList();
            offered.clear();
            for (int row = 0; row < list->count(); ++row)
                list->SetCheck(row, true);
            for (const LayoutMatrixSpace::linkData* request : LayoutMatrixUI::LinkDialogSupport::CheckedRequests(list))
                offered.push_back(request->pSubElement ? request->pSubElement : request->pElement);
            for (int row = 1; row < list->count(); ++row)
                list->SetCheck(row, false);
            dialog.GetOkButton()->click();
        });
        MenuCommandChooser chooser(View::LinkToElementTypeCommand);
        view->OnContextMenu(view.get(), view->mapToGlobal(QPoint(5, 5)));
        EXPECT_TRUE(chooser.chosen);
    }
    // The other ends of the links made since there were that many, whichever way they run.
    std::vector<LayoutMatrixSpace::CLayoutElement*> newTargets(size_t before, const LayoutMatrixSpace::CLayoutElement* from)
    {
        std::vector<LayoutMatrixSpace::CLayoutElement*> targets;
        const CLayoutObjectList& links = document().GetLayoutLinkLst();
        for (auto at = std::next(links.begin(), std::ptrdiff_t(before)); at != links.end(); ++at) {
            const auto* link = static_cast<LayoutMatrixSpace::CLayoutLink*>(*at);
            targets.push_back(link->GetInputElement() == from ? link->GetOutputElement() : link->GetInputElement());
        }
        return targets;
    }

    bool ioModulesOffered = false;
    bool modeShown = false;
    int kindShown = -1;
    std::vector<LayoutMatrixSpace::CLayoutElement*> offered;
};

TEST_F(LinkToElementType, TheKindChosenFirstIsTheKindOfElementsOffered)
{
    using LayoutMatrixUI::CAddLinksDlg;
    const struct
    {
        const char* name;
        int radio;
        int kind;
        std::function<bool(const LayoutMatrixSpace::CLayoutElement&)> isOfKind;
    } cases[] = {
        // Outputs inside a container count among the others.
        {"others", 1560, CAddLinksDlg::KindOthers,
         [](const LayoutMatrixSpace::CLayoutElement& e) {
             return !e.IsInput() && !e.IsIOModule() && (!e.IsOutput() || e.GetContainer());
         }},
        // Last: the link to the module wires the input to it.
        {"IO modules", 1559, CAddLinksDlg::KindIOModules,
         [](const LayoutMatrixSpace::CLayoutElement& e) { return e.IsIOModule() != 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        select({matrix->lightCurtain});
        const size_t before = document().GetLayoutLinkLst().size();
        runCommand(c.radio);
        EXPECT_TRUE(ioModulesOffered);
        EXPECT_TRUE(modeShown) << "the list, not another element's connections";
        EXPECT_EQ(kindShown, c.kind);
        ASSERT_FALSE(offered.empty());
        for (const LayoutMatrixSpace::CLayoutElement* element : offered)
            EXPECT_TRUE(c.isOfKind(*element)) << element->GetId();
        const std::vector<LayoutMatrixSpace::CLayoutElement*> made = newTargets(before, matrix->lightCurtain);
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made.front()->GetId(), offered.front()->GetId());
        EXPECT_TRUE(document().IsModified());
    }
}

TEST_F(LinkToElementType, NeitherAnIOModuleNorAnInputWiredToOneIsOfferedIOModules)
{
    for (LayoutMatrixSpace::CLayoutElement* element :
         {static_cast<LayoutMatrixSpace::CLayoutElement*>(matrix->ioModule),
          static_cast<LayoutMatrixSpace::CLayoutElement*>(matrix->doorSwitch)}) {
        SCOPED_TRACE(element->GetId());
        LayoutMatrixUI::CSelectElementTypeToLinkDlg::m_nType = 0;
        select({element});
        runCommand(0);
        EXPECT_FALSE(ioModulesOffered);
        EXPECT_EQ(kindShown, LayoutMatrixUI::CAddLinksDlg::KindOthers);
    }
}

} // namespace MatrixViewMenuTest
