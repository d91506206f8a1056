#include "PLDiagramLayoutScene.h"
#include "PopupMenuAnswer.h"

#include <QAction>
#include <QMenu>

#include <functional>
#include <set>
#include <vector>

namespace {

using View = CPLDiagramLayout;

// The commands of the menu that the selection and the user's rights enable.
const std::set<int> Always = {View::PasteSelectionCommand, View::GenerateLayoutMenuCommand};
const std::set<int> EditorAlways = {View::PasteSelectionCommand, View::GenerateLayoutMenuCommand,
                                    View::SelectToolCommand, View::SelectZoneCommand, View::ChangeLayoutImageCommand};

std::set<int> operator+(std::set<int> set, const std::set<int>& more)
{
    set.insert(more.begin(), more.end());
    return set;
}

class PLDiagramLayoutMenu : public PLDiagramLayoutScene
{
protected:
    // Right click on the view; the menu is dismissed without a choice.
    QMenu* openMenu() { return openMenu(view); }
    QMenu* openMenu(CPLDiagramLayout& on)
    {
        PopupMenuAnswer answer([](const QAction&) { return false; });
        on.OnContextMenu(&on, on.mapToGlobal(QPoint(5, 5)));
        shownItems = answer.items;
        return answer.shown;
    }
    // Another layout of the document, started as the tab starts its own.
    void start(CPLDiagramLayout& other)
    {
        ShowWholeLayoutPage(other, document, QSize(400, 300));
        other.OnInitialUpdate();
        other.SetTool(LayoutMatrixUI::CLayoutBase::ToolSelect);
    }
    static void collectEnabled(const QMenu& menu, std::set<int>& enabled)
    {
        for (const QAction* action : menu.actions()) {
            if (action->menu())
                collectEnabled(*action->menu(), enabled);
            else if (!action->isSeparator() && action->isEnabled())
                enabled.insert(action->data().toInt());
        }
    }
    std::set<int> enabledCommands()
    {
        std::set<int> enabled;
        if (QMenu* menu = openMenu())
            collectEnabled(*menu, enabled);
        else
            ADD_FAILURE() << "no menu shown";
        return enabled;
    }
    void select(std::initializer_list<LayoutMatrixSpace::CLayoutObject*> objects)
    {
        view.UnSelectAll();
        for (LayoutMatrixSpace::CLayoutObject* object : objects)
            view.SelectElement(object, 0);
    }

    QStringList shownItems;
};

TEST_F(PLDiagramLayoutMenu, EnablesItsItemsBySelectionAndRights)
{
    struct Case
    {
        const char* name;
        std::function<void()> arrange;
        std::set<int> enabled;
    };
    const std::set<int> oneElement = {View::CopySelectionCommand, View::DeleteCommand, View::EditLinksCommand,
                                      View::EditPLCommand, View::LinkCommand};
    const std::vector<Case> cases = {
        {"nothing selected", [] {}, EditorAlways},
        {"an input standing for one subsystem", [this] { select({input}); },
         EditorAlways + oneElement + std::set<int>{View::SelectLinkCommand, View::AssignSFCommand}},
        {"an input without PL data", [this] { select({bareInput}); },
         EditorAlways + oneElement + std::set<int>{View::SelectLinkCommand}},
        {"an output", [this] { select({output}); },
         EditorAlways + oneElement + std::set<int>{View::SelectLinkCommand, View::AssignMultipleSFCommand}},
        {"a reset element", [this] { select({reset}); }, EditorAlways + oneElement},
        {"two selected", [this] { select({input, output}); },
         EditorAlways
             + std::set<int>{View::CopySelectionCommand, View::DeleteCommand, View::SameSizeCommand,
                             View::PairWithTemplateCommand}},
        {"three selected", [this] { select({input, bareInput, output}); },
         EditorAlways + std::set<int>{View::CopySelectionCommand, View::DeleteCommand, View::SameSizeCommand}},
        {"a reader with an input standing for a subsystem",
         [this] {
             logOnReader();
             select({input});
         },
         Always},
        {"a reader with two selected",
         [this] {
             logOnReader();
             select({input, output});
         },
         Always},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logOnEditor();
        c.arrange();
        EXPECT_EQ(enabledCommands(), c.enabled);
    }
}

TEST_F(PLDiagramLayoutMenu, ShowsMenu140InItsOrder)
{
    openMenu();
    const QStringList expected = {"",      "32780", "|",     "32778", "32795", "32777", "|",     "32785",
                                  "32786", "32915", "|",     "32794", "32784", "|",     "32782", "|",
                                  "32811", "32823", "|",     "32783", "|",     "32775", "32776"};
    EXPECT_EQ(shownItems, expected);
    EXPECT_EQ(view.CreateContextMenu(), 0) << "loaded once";
}

TEST_F(PLDiagramLayoutMenu, TakesItsTextsFromTheLanguageDatabase)
{
    exec(QStringLiteral("CREATE TABLE [PLGFX_MNU_EN] (Id INTEGER, Position INTEGER, RootMenu INTEGER, Descripcion TEXT);"));
    insert("PLGFX_MNU", {{140, 0, -1, "Kontext"}, {-1, 0, 140, "Verbinden"}, {32773, -1, -1, "Mit Element verbinden"},
                         {32811, -1, 140, "PL bearbeiten"}});
    CPLDiagramLayout translated;
    start(translated);
    const QMenu* shown = openMenu(translated);
    ASSERT_NE(shown, nullptr);
    const QList<QAction*> items = shown->actions();
    ASSERT_EQ(items.size(), 23);
    EXPECT_EQ(items[0]->text(), "Verbinden");
    EXPECT_EQ(items[0]->menu()->actions().at(0)->text(), "Mit Element verbinden");
    EXPECT_EQ(items[16]->text(), "PL bearbeiten");
    EXPECT_EQ(items[17]->text(), "Delete") << "a key the database lacks keeps the English text";
}

TEST_F(PLDiagramLayoutMenu, ShowsTheApplicationsBitmapsOnItsItems)
{
    host->LoadUIBitmaps(16, 16, 32, 32);
    CPLDiagramLayout withBitmaps;
    start(withBitmaps);
    const QMenu* shown = openMenu(withBitmaps);
    ASSERT_NE(shown, nullptr);
    const auto iconOf = [&](int command) {
        for (QAction* action : shown->actions())
            if (action->data().toInt() == command)
                return action->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
        return QImage();
    };
    const auto bitmap = [&](uint32_t key) {
        return host->GetHBITMAPFromResourceId(key).convertToFormat(QImage::Format_ARGB32);
    };
    EXPECT_EQ(iconOf(View::EditPLCommand), bitmap(6));
    EXPECT_EQ(iconOf(View::DeleteCommand), bitmap(9));
    EXPECT_EQ(iconOf(View::GenerateLayoutMenuCommand), bitmap(22));
    EXPECT_EQ(iconOf(View::SameSizeCommand), bitmap(42));
    EXPECT_TRUE(iconOf(View::SelectLinkCommand).isNull()) << "an item without a bitmap";
    const QMenu* link = shown->actions().at(0)->menu();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->actions().at(0)->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32), bitmap(0));
}

// A layout that notes the elements it is asked to edit.
class EditRecordingLayout : public CPLDiagramLayout
{
public:
    int EditElement(CLayoutElement* element, QWidget*, int, QWidget*) override
    {
        edited.push_back(element);
        return 0;
    }
    std::vector<CLayoutElement*> edited;
};

TEST_F(PLDiagramLayoutMenu, EditPLPropertiesEditsTheSelectedElement)
{
    EditRecordingLayout editing;
    ShowWholeLayoutPage(editing, document, QSize(400, 300));
    editing.SelectElement(input, 1);
    logOnReader();
    editing.OnHandleContextCommand(View::EditPLCommand, QPoint());
    EXPECT_TRUE(editing.edited.empty()) << "a reader edits nothing";
    logOnEditor();
    editing.OnHandleContextCommand(View::EditPLCommand, QPoint());
    EXPECT_EQ(editing.edited, std::vector<LayoutMatrixSpace::CLayoutElement*>{input});
}

} // namespace
