#include "MatrixViewScene.h"
#include "PopupMenuAnswer.h"

#include "serialization/CPicture.h"

#include <QMenu>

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
                                  View::SelectLinkCommand};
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
    ASSERT_EQ(link->actions().size(), 3);
    EXPECT_EQ(link->actions()[0]->data().toInt(), View::LinkToElementCommand);
    EXPECT_TRUE(link->actions()[1]->isSeparator());
    EXPECT_EQ(link->actions()[2]->text(), QStringLiteral("Copy from element..."));
    EXPECT_EQ(menu->actions()[12]->text(), QStringLiteral("Change Symbol"));
    EXPECT_EQ(view->CreateContextMenu(), 0) << "built once";
}

TEST_F(MatrixViewMenu, TakesItsTextsFromTheModulesMenuSection)
{
    exec(QStringLiteral(
        "CREATE TABLE [RODEDEZAV_MNU_EN] (Id INTEGER, Position INTEGER, RootMenu INTEGER, Descripcion TEXT);"));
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
    EXPECT_EQ(items[12]->text(), QStringLiteral("Symbol ändern"));
    EXPECT_EQ(items[13]->text(), QStringLiteral("Graphic propierties")) << "a text without a row keeps its default";
}

} // namespace MatrixViewMenuTest
