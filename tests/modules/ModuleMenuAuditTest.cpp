// Every context menu item and tab toolbar button of the loaded layout modules: enabled exactly
// in the states its rule names and, chosen there as a user chooses it, doing something the
// user sees.
#include "BuiltModuleFixture.h"
#include "CommandAuditTable.h"
#include "PLDiagramProject.h"
#include "PLTreeProject.h"
#include "ReqMatrixProject.h"
#include "ValidationProject.h"
#include "MouseInput.h"
#include "controls/grid/base_cell_table.h"
#include "layout/CLayoutElement.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "layoutui/CComponentsGrid.h"
#include "layoutui/CCustomCtrlView.h"
#include "riskui/CTabbedViewView.h"
#include "layoutui/CLayoutViewBasic.h"
#include "app/CDocumentDialogs.h"
#include "controls/CModelessWithMenu.h"
#include "riskui/CMyViewToolBar.h"
#include "serialization/CPicture.h"

#include <QAction>
#include <QDockWidget>
#include <QImage>
#include <QContextMenuEvent>
#include <QTabWidget>
#include <QSplitter>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace ModuleMenuAuditTest {

using LayoutMatrixUI::CLayoutViewBasic;

// The selections the commands are tried in.
enum Selection : unsigned
{
    Nothing = 1,   // no element selected
    OneInput = 2,  // one input element
    OneOutput = 4, // one output element
    TwoInputs = 8, // two input elements
};
constexpr unsigned Any = Nothing | OneInput | OneOutput | TwoInputs;
constexpr unsigned AnySelection = OneInput | OneOutput | TwoInputs;
constexpr unsigned OneElement = OneInput | OneOutput;
constexpr int Dialog = CommandEffectProbe::Dialog;
constexpr int Document = CommandEffectProbe::Document;
constexpr int View = CommandEffectProbe::View;
constexpr int Clipboard = CommandEffectProbe::Clipboard;

using Case = CommandCase;

// Before a toolbar's tool button: the pan tool taken up first, so that the tool can be chosen.
constexpr int PanFirst = -1;
// The context menu shows with the select tool only: choosing that tool from it keeps it.
constexpr int KeepsSelectTool = 0;

// The element ids each selection picks in a module's project.
struct Elements
{
    long input;
    long secondInput;
    long output;
};

class ModuleMenuAudit : public BuiltModuleFixture
{
protected:
    ModuleMenuAudit(QString fileName, uint32_t kind) : BuiltModuleFixture(std::move(fileName), kind) {}

    // The project file opened in the main frame with the module's tab shown; the layout view.
    CLayoutViewBasic* openTab(const QString& projectFile, const std::vector<qint16>& types,
                              QWidget* (CMainFrame::*findView)() const)
    {
        openProjectInTab(projectFile, types);
        QWidget* found = (frame.get()->*findView)();
        return found && found->inherits("LayoutMatrixUI::CLayoutViewBasic") ? static_cast<CLayoutViewBasic*>(found)
                                                                            : nullptr;
    }

    // The project file opened in the main frame, an editor logged on, the module's tab shown.
    void openProjectInTab(const QString& projectFile, const std::vector<qint16>& types)
    {
        useEnglishModuleTexts();
        knowOnlyElementTypes(types);
        logOnEditor();
        load();
        openMainFrame();
        // The program's own dialogs, over its main window, as the application installs them.
        dialogs = std::make_unique<CDocumentDialogs>([this] { return static_cast<QWidget*>(frame.get()); });
        document.SetDialogs(dialogs.get());
        document.SetFrame(frame.get());
        host->document = &document;
        host->window = frame.get();
        frame->show();
        EXPECT_TRUE(document.OnOpenDocument(projectFile));
        frame->OnSelectView(manager().GetModuleCommandId(0));
        EXPECT_EQ(frame->GetShownViewIndex(), 3);
    }

    void TearDown() override
    {
        document.SetDialogs(nullptr);
        host->document = nullptr;
        host->window = nullptr;
        BuiltModuleFixture::TearDown();
    }

    // The layout shows a picture as its background.
    void usePictureBackground()
    {
        QImage plan(40, 30, QImage::Format_RGB32);
        plan.fill(Qt::darkGray);
        const CPicture picture(plan);
        ASSERT_EQ(document.SetBkImage(&picture), 1);
        document.SetBkgImageType(1);
    }

    // Each case starts from the select tool with the selection it asks for.
    void select(CLayoutViewBasic& view, Selection selection, const Elements& elements)
    {
        view.SetTool(CLayoutViewBasic::ToolSelect);
        view.UnSelectAll();
        const auto pick = [&](long id, int clear) {
            LayoutMatrixSpace::CLayoutElement* element = document.LayoutFindElementById(id);
            ASSERT_NE(element, nullptr) << id;
            view.SelectElement(element, clear, 0);
        };
        switch (selection) {
        case Nothing: break;
        case OneInput: pick(elements.input, 1); break;
        case OneOutput: pick(elements.output, 1); break;
        case TwoInputs:
            pick(elements.input, 1);
            pick(elements.secondInput, 0);
            break;
        }
    }

    // Every case's rule in every selection, then its effect where it is first enabled; the
    // menu shows exactly the commands of the table.
    void auditContextMenu(CLayoutViewBasic& view, const Elements& elements, const std::vector<Case>& cases)
    {
        for (Selection selection : {Nothing, OneInput, OneOutput, TwoInputs}) {
            select(view, selection, elements);
            ExpectCommandStates(ShownMenuCommands([&view] { rightClick(view); }), cases, selection, "context menu");
        }
        for (const Case& item : cases) {
            if (!item.enabledIn)
                continue;
            select(view, Selection(item.RunState()), elements);
            if (item.before > 0)
                ChooseMenuCommand(item.before, [&view] { rightClick(view); });
            expectEffect(view, item, [&](CommandEffectProbe& probe) {
                ChooseMenuCommand(item.command, [&view] { rightClick(view); }, &probe);
            });
        }
    }

    // The tab's toolbar holds the table's buttons; each enabled as its rule says with nothing
    // selected and with an input, and clicked where enabled.
    void auditToolBar(CLayoutViewBasic& view, const Elements& elements, const QString& toolBarName,
                      const std::vector<Case>& cases)
    {
        QWidget* tab = manager().GetModuleFrameWork(0);
        ASSERT_NE(tab, nullptr);
        auto* bar = tab->findChild<RiskAssessmentUI::CMyViewToolBar*>(toolBarName);
        ASSERT_NE(bar, nullptr);
        std::map<int, QAction*> buttons;
        for (QAction* action : bar->actions())
            if (!action->isSeparator())
                buttons[action->data().toInt()] = action;
        for (Selection selection : {Nothing, OneInput}) {
            select(view, selection, elements);
            bar->OnUpdateCmdUI(nullptr, true);
            std::map<int, bool> shown;
            for (const auto& [command, button] : buttons)
                shown[command] = button->isEnabled();
            ExpectCommandStates(shown, cases, selection, "toolbar");
        }
        for (const Case& item : cases) {
            QAction* button = buttons[item.command];
            if (!(item.RunState() & (Nothing | OneInput)) || !button)
                continue;
            select(view, Selection(item.RunState()), elements);
            if (item.before == PanFirst)
                view.OnViewCommand(CLayoutViewBasic::PanCommand);
            bar->OnUpdateCmdUI(nullptr, true);
            ASSERT_TRUE(button->isEnabled()) << item.command;
            expectEffect(view, item, [&](CommandEffectProbe&) { button->trigger(); });
        }
    }

    // A tree's popup: in each state the menu that menuIn(state) opens shows exactly the table's
    // items, each enabled as its rule says; each enabled item is then chosen in its first state
    // and seen to do its work, the tree's items and their order being what the user sees of it.
    void auditTreePopup(QTreeWidget& tree, const std::vector<unsigned>& states,
                        const std::function<std::function<void()>(unsigned)>& menuIn, const std::vector<Case>& cases,
                        const char* where)
    {
        SCOPED_TRACE(where);
        for (unsigned state : states)
            ExpectCommandStates(ShownMenuCommands(menuIn(state)), cases, state, where);
        for (const Case& item : cases) {
            if (!item.enabledIn)
                continue;
            const auto open = menuIn(item.RunState());
            if (item.before > 0)
                ChooseMenuCommand(item.before, open);
            CommandEffectProbe probe(*host, &document);
            probe.watchView([&tree] {
                QString state;
                for (QTreeWidgetItemIterator it(&tree); *it; ++it)
                    state += (*it)->text(0) + QLatin1Char('|');
                return state;
            });
            probe.arm(item.before > 0);
            ChooseMenuCommand(item.command, open, &probe);
            QStringList seen;
            ExpectCommandDidItsWork(item, probe.effects(seen), seen);
        }
    }

    // No popup shows when opening it.
    static void expectNoMenu(const std::function<void()>& open)
    {
        PopupMenuAnswer none([](const QAction&) { return false; });
        open();
        QApplication::processEvents();
        EXPECT_EQ(none.shown, nullptr);
    }

    // The first child of the parent (the tree's roots for none) whose text holds the name.
    static QTreeWidgetItem* childNamed(QTreeWidget& tree, QTreeWidgetItem* parent, const char* name)
    {
        const int count = parent ? parent->childCount() : tree.topLevelItemCount();
        for (int i = 0; i < count; ++i) {
            QTreeWidgetItem* child = parent ? parent->child(i) : tree.topLevelItem(i);
            if (child->text(0).contains(QLatin1String(name)))
                return child;
        }
        ADD_FAILURE() << "no item " << name;
        return nullptr;
    }

    std::unique_ptr<CDocumentDialogs> dialogs;

    static void rightClick(CLayoutViewBasic& view) { view.OnContextMenu(&view, view.mapToGlobal(QPoint(5, 5))); }

    static bool gridShown(CLayoutViewBasic& view)
    {
        QAction probe;
        probe.setCheckable(true);
        CCmdUI state;
        state.m_nID = CLayoutViewBasic::ShowGridCommand;
        state.m_pAction = &probe;
        view.OnUpdateCommandUI(state);
        return probe.isChecked();
    }

    template <class Run>
    void expectEffect(CLayoutViewBasic& view, const Case& item, Run run)
    {
        CommandEffectProbe probe(*host, &document);
        probe.watchView([this, &view] {
            QString state = QStringLiteral("tool %1, %2 selected, zones %3, elements %4, grid %5, panes")
                                .arg(view.GetTool())
                                .arg(view.GetSelectedCount())
                                .arg(view.IsDisplayAccessPointsEnabled())
                                .arg(view.IsDisplayElementsEnabled())
                                .arg(gridShown(view));
            for (const QDockWidget* pane : frame->findChildren<QDockWidget*>())
                state += QStringLiteral(" %1:%2").arg(pane->objectName()).arg(pane->isVisible());
            return state;
        });
        probe.arm(item.before > 0);
        run(probe);
        QStringList seen;
        const int kinds = probe.effects(seen);
        if (item.effects == KeepsSelectTool) {
            EXPECT_EQ(view.GetTool(), CLayoutViewBasic::ToolSelect) << "command " << item.command;
        }
        ExpectCommandDidItsWork(item, kinds, seen);
    }
};

// ---------------------------------------------------------------- requirements matrix

class ReqMatrixMenuAudit : public ModuleMenuAudit
{
protected:
    ReqMatrixMenuAudit() : ModuleMenuAudit(QStringLiteral("ReqMatrix.so"), CExModuleManager::KindRequirementsMatrix) {}
};

TEST_F(ReqMatrixMenuAudit, EveryContextMenuItemAndToolbarButtonDoesWhatItsRuleSays)
{
    CLayoutViewBasic* view =
        openTab(ReqMatrixProject::FixturePath(), ReqMatrixProject::ElementTypes(), &CMainFrame::GetReqMatrixView);
    ASSERT_NE(view, nullptr);
    const Elements elements{1001, 3001, 9001}; // door switch, emergency stop, contactor
    usePictureBackground();
    auditContextMenu(*view, elements,
                     {
                         {32773, OneElement, View},                 // link to element: the link tool
                         {32780, OneElement, Dialog | View},        // select link
                         {33090, OneElement, Dialog},               // link to an element type: the kind, then the list
                         {32793, AnySelection, Dialog | Document},  // copy links
                         {32785, AnySelection, Clipboard},          // copy selection
                         {32786, Any, Document, 32785, OneInput},             // paste what was copied
                         {32915, TwoInputs, Document | View},       // same size
                         {32794, Any, KeepsSelectTool},             // select tool
                         {32784, Any, Dialog},                      // select zone
                         {32782, OneElement, Dialog},               // edit links
                         {32799, AnySelection, Dialog},             // change symbol
                         {32811, OneElement, Dialog},               // graphic properties
                         {32823, AnySelection, Dialog},             // delete
                         {32783, Any, Dialog},                      // load background
                         {32865, Any, Dialog},                      // save background
                         {32776, Any, Dialog},                      // layout document
                     });
    auditToolBar(*view, elements, QStringLiteral("1080"),
                 {
                     {32794, Any, View, PanFirst}, // select tool
                     {32773, OneInput, View},    // link to element
                     {32782, OneInput, Dialog},  // edit links
                     {32793, OneInput, Dialog},  // copy links
                     {32813, Any, Dialog | Document}, // delete all links
                     {32799, OneInput, Dialog},  // change symbol
                     {32788, Any, View},         // grid
                     {32797, Any, View},         // elements pane
                     {32903, Any, Dialog},       // symbol manager
                     {32904, Any, Dialog},       // layout document
                     {32901, Any, Dialog},       // validations database
                     {32798, Any, Dialog},       // E-Plan import
                     {32804, Any, Dialog},       // data mapping
                     {32812, OneInput, Dialog},  // product picture
                 });
}

// The components grid under the layout: where its menu is opened.
enum GridCell : unsigned
{
    OnDescription = 1, // the first row's function description active, nothing copied
    CopiedAbove = 2,   // the second row's, the first row's copied
    ReadOnlyGrid = 4,  // the first row's, a viewer logged on
};
constexpr unsigned AnyGridCell = OnDescription | CopiedAbove | ReadOnlyGrid;
constexpr unsigned EditableGrid = OnDescription | CopiedAbove;
// Before the command: the rows and columns given sizes of no content's, so that fitting them shows.
constexpr int ResizeFirst = -2;

TEST_F(ReqMatrixMenuAudit, EveryComponentsGridMenuItemDoesWhatItsRuleSays)
{
    CLayoutViewBasic* view =
        openTab(ReqMatrixProject::FixturePath(), ReqMatrixProject::ElementTypes(), &CMainFrame::GetReqMatrixView);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetTabsView(), nullptr);
    CustomUICtrls::CComponentsGrid* grid = view->GetTabsView()->GetComponentsGrid();
    ASSERT_NE(grid, nullptr);
    // The components tab chosen, as the user does.
    QTabWidget* tabs = view->GetTabsView()->GetTabControl();
    tabs->setCurrentWidget(view->GetTabsView()->GetComponentsGridView());
    ASSERT_TRUE(grid->isVisible());
    ASSERT_GE(grid->GetRowCount(), 3);
    const int description = grid->GetColumnIndexById(CustomUICtrls::CComponentsGrid::colFuncDesc);
    ASSERT_GT(description, 0);
    const auto press = [grid](int row, int col, Qt::MouseButton button) {
        const QPoint at = grid->GetCellRect(row, col).center();
        SendMouse(grid->viewport(), QEvent::MouseMove, button, at);
        SendMouse(grid->viewport(), QEvent::MouseButtonPress, button, at);
        SendMouse(grid->viewport(), QEvent::MouseButtonRelease, button, at);
    };
    // The menu works on the active cell: it opens over the first row's, the one the view shows.
    const auto openMenu = [&] { press(1, description, Qt::RightButton); };
    const auto enter = [&](GridCell state) {
        if (state == ReadOnlyGrid)
            logOnViewer();
        else
            logOnEditor();
        // A fresh fill forgets what was copied; the column is made wide enough to click in.
        view->GetTabsView()->UpdateTabs();
        grid->SetColWidth(unsigned(description), 200, false);
        CustomUICtrls::CTableCtrl& table = *grid;
        if (state == CopiedAbove) {
            table.SelectCell({1, description});
            ChooseMenuCommand(57634, openMenu);
        }
        table.SelectCell({state == CopiedAbove ? 2 : 1, description});
    };
    const std::vector<Case> cases = {
        {57634, EditableGrid, 0},                                // copy: what paste then offers
        {57637, CopiedAbove, Document},                          // paste it
        {57632, EditableGrid, Dialog},                           // delete the element: asked first
        {32947, AnyGridCell, View, ResizeFirst},                 // fit the columns
        {33017, AnyGridCell, View, ResizeFirst},                 // fit the rows
        {32948, EditableGrid, Dialog},                           // the element's properties
    };
    for (GridCell state : {OnDescription, CopiedAbove, ReadOnlyGrid}) {
        enter(state);
        ExpectCommandStates(ShownMenuCommands(openMenu), cases, state, "components grid menu");
    }
    for (const Case& item : cases) {
        enter(GridCell(item.RunState()));
        if (item.before == ResizeFirst) {
            for (int row = 1; row < grid->GetRowCount(); ++row)
                grid->SetRowHeight(unsigned(row), 41, false);
            for (int col = 1; col < grid->GetColCount(); ++col)
                grid->SetColWidth(unsigned(col), 150, false);
        }
        CommandEffectProbe probe(*host, &document);
        probe.watchView([grid] {
            QString shape;
            for (int row = 0; row < grid->GetRowCount(); ++row)
                shape += QStringLiteral(" %1").arg(grid->GetRowHeight(unsigned(row)));
            for (int col = 0; col < grid->GetColCount(); ++col)
                shape += QStringLiteral(" %1").arg(grid->GetColWidth(unsigned(col)));
            return shape;
        });
        probe.arm();
        ChooseMenuCommand(item.command, openMenu, &probe);
        QStringList seen;
        ExpectCommandDidItsWork(item, probe.effects(seen), seen);
    }
}

// ---------------------------------------------------------------- validation

class CheckMatrixMenuAudit : public ModuleMenuAudit
{
protected:
    CheckMatrixMenuAudit() : ModuleMenuAudit(QStringLiteral("CheckMatrix.so"), CExModuleManager::KindValidation) {}
};

TEST_F(CheckMatrixMenuAudit, EveryContextMenuItemAndToolbarButtonDoesWhatItsRuleSays)
{
    CLayoutViewBasic* view = openTab(ValidationProject::FixturePath(), ValidationProject::ElementTypes(),
                                     &CMainFrame::GetCheckMatrixView);
    ASSERT_NE(view, nullptr);
    const Elements elements{1001, 3001, 9001}; // door switch, emergency stop, contactor
    auditContextMenu(*view, elements,
                     {
                         {32791, AnySelection, Dialog | Document}, // validate the selection
                         {32771, OneInput, Dialog},                // safety matrix validation
                         {32772, OneElement, Dialog},              // element test validation
                         {32779, Any, Dialog},                     // zone measures validation
                         {32778, Any, Dialog},                     // measures validation workbook
                         {32774, Any, View},                       // display zones
                         {32775, Any, View},                       // display elements
                         {32780, Any, Dialog},                     // restart validation
                     });
    auditToolBar(*view, elements, QStringLiteral("2048"),
                 {
                     {32794, Any, View, PanFirst}, // select tool
                     {32908, Any, Dialog},         // restart validation
                     {32909, Any, Dialog},         // zone measures validation
                     {33064, Any, Dialog},         // measures bulk editor
                     {32791, OneInput, Dialog | Document}, // validate the selection
                 });
}

// ---------------------------------------------------------------- PL diagram

class PLDiagramMenuAudit : public ModuleMenuAudit
{
protected:
    PLDiagramMenuAudit() : ModuleMenuAudit(QStringLiteral("PLDiagram.so"), CExModuleManager::KindPLDiagram) {}
};

TEST_F(PLDiagramMenuAudit, EveryContextMenuItemAndToolbarButtonDoesWhatItsRuleSays)
{
    CLayoutViewBasic* view = openTab(PLDiagramProject::FixturePath(),
                                     {1, 3, 9, 11, 15, 30, 31, 32, 34, 47}, &CMainFrame::GetPLDiagramLayoutView);
    ASSERT_NE(view, nullptr);
    using namespace PLDiagramProject;
    const Elements elements{GuardSwitch1, EmergencyStop, Contactor1};
    usePictureBackground();
    auditContextMenu(*view, elements,
                     {
                         {32773, OneElement, View},                // link to element: the link tool
                         {32780, OneElement, Dialog | View},       // select link
                         {32778, OneElement, Dialog},              // assign a safety function
                         {32795, OneOutput, Dialog},               // assign several
                         {32777, TwoInputs, Dialog},               // pair with a template
                         {32785, AnySelection, Clipboard},         // copy selection
                         {32786, Any, Document, 32785, OneInput},            // paste what was copied
                         {32915, TwoInputs, Document | View},      // same size
                         {32794, Any, KeepsSelectTool},            // select tool
                         {32784, Any, Dialog},                     // select zone
                         {32782, OneElement, Dialog},              // edit links
                         {32811, OneElement, Dialog},              // PL properties
                         {32823, AnySelection, Dialog},            // delete
                         {32783, Any, Dialog},                     // load background
                         {32775, 0, Dialog},                       // safety matrix: never offered here
                         {32776, Any, Dialog},                     // layout document
                     });
    auditToolBar(*view, elements, QStringLiteral("3061"),
                 {
                     {32794, Any, View, PanFirst}, // select tool
                     {32914, Any, Dialog},   // data mapping
                     {32912, Any, Dialog},   // PL data as XML
                     {32919, Any, Dialog},   // bill of materials
                     {32797, Any, View},     // elements pane
                     {32920, Any, Dialog | Document}, // automatic architecture
                     {33061, Any, Dialog | Document}, // reset the architecture
                     {32897, Any, Dialog},   // SISTEMA export
                 });
}

// The nodes of the safety-function tree the popups are opened on.
enum SFTreeNode : unsigned
{
    OnPress = 1,          // an access point
    OnGuardDoor = 2,      // a safety function with components
    OnNotAssigned = 4,    // the root of the functions of no access point
    OnGuardSwitches = 8,  // its first input subsystem, of two channels
    OnPlc = 16,           // its logic subsystem of a PL given directly
    OnSwitchS1 = 32,      // the element of the guard switches' first channel
    OnInputs = 64,        // its component groups
    OnLogic = 128,
    OnOutputs = 256,
    OnSpare = 512,        // a safety function of Press without components
};

// The item selected and the tree right-clicked over it, as a user does.
std::function<void()> rightClickOver(QTreeWidget& tree, QTreeWidgetItem* item)
{
    if (!item)
        return [] {};
    tree.scrollToItem(item);
    return [&tree, item] {
        const QPoint at = tree.visualItemRect(item).center();
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, tree.viewport()->mapToGlobal(at));
        QApplication::sendEvent(tree.viewport(), &click);
    };
}

TEST_F(PLDiagramMenuAudit, EverySafetyFunctionTreePopupItemDoesWhatItsRuleSays)
{
    ASSERT_NE(openTab(PLDiagramProject::FixturePath(), {1, 3, 9, 11, 15, 30, 31, 32, 34, 47},
                      &CMainFrame::GetPLDiagramLayoutView),
              nullptr);
    QWidget* form = frame->GetPLDiagramFormView();
    ASSERT_NE(form, nullptr);
    auto* tree = form->findChild<QTreeWidget*>(QStringLiteral("tree1140"));
    ASSERT_NE(tree, nullptr);
    // The offscreen screen is small, so the pane takes its share of it; widened as a user
    // drags the splitter, its deepest items show whole.
    auto* splitter = qobject_cast<QSplitter*>(form->parentWidget());
    ASSERT_NE(splitter, nullptr);
    splitter->setSizes({400, splitter->width() - 400});
    QApplication::processEvents();
    PerformanceLevelCalculation::FuncDataPLGfx spare;
    spare.SetName(QStringLiteral("Spare"));
    ASSERT_GT(document.GetPLGfxData().AddSafetyFunctionFrom(spare, 0, PLDiagramProject::PressId), 0);
    document.UpdateAllViews(nullptr, 0);
    const auto node = [tree](unsigned state) {
        QTreeWidgetItem* press = childNamed(*tree, nullptr, "Press");
        switch (state) {
        case OnPress: return press;
        case OnGuardDoor: return childNamed(*tree, press, "Guard door");
        case OnSpare: return childNamed(*tree, press, "Spare");
        case OnNotAssigned: return childNamed(*tree, nullptr, "<Not Assigned>");
        }
        QTreeWidgetItem* guardDoor = childNamed(*tree, press, "Guard door");
        QTreeWidgetItem* inputs = childNamed(*tree, guardDoor, "Input");
        QTreeWidgetItem* switches = inputs ? inputs->child(0) : nullptr;
        switch (state) {
        case OnGuardSwitches: return switches;
        case OnPlc: return childNamed(*tree, childNamed(*tree, guardDoor, "Logic"), "PLC");
        case OnSwitchS1: return switches ? childNamed(*tree, switches->child(0), "(1001)") : nullptr;
        case OnInputs: return inputs;
        case OnLogic: return childNamed(*tree, guardDoor, "Logic");
        case OnOutputs: return childNamed(*tree, guardDoor, "Output");
        }
        return static_cast<QTreeWidgetItem*>(nullptr);
    };
    const auto menuIn = [tree, node](unsigned state) { return rightClickOver(*tree, node(state)); };
    auditTreePopup(*tree, {OnPress}, menuIn,
                   {
                       {1, OnPress, Dialog},   // add a safety function: where it starts from
                       {2, OnPress, 0},        // import from the standard PL model: Press has none there
                       {3, OnPress, Dialog},   // load a template
                       {4, OnPress, Dialog},   // delete all: asked first
                       {5, OnPress, 0},        // sort by name: one function stays in order
                       {6, OnPress, Dialog},   // sort by hand
                       {7, OnPress, 0},        // sort by id
                   },
                   "access point popup");
    constexpr unsigned EitherFunction = OnGuardDoor | OnSpare;
    auditTreePopup(*tree, {OnGuardDoor, OnSpare}, menuIn,
                   {
                       {1, EitherFunction, Dialog}, // edit
                       {2, EitherFunction, Dialog}, // delete: asked first
                       {3, EitherFunction, Dialog}, // components from links
                       {4, OnSpare, Dialog},        // from a logic expression: only into no components
                       {5, EitherFunction, Dialog}, // safety matrix links
                       {6, EitherFunction, Dialog}, // save as a template
                       {7, 0, Dialog},              // component template: never offered
                       {8, EitherFunction, Dialog}, // delete all components: asked first
                       {9, EitherFunction, Dialog}, // copy components from another function
                   },
                   "safety function popup");
    auditTreePopup(*tree, {OnGuardSwitches, OnPlc}, menuIn,
                   {
                       {1, OnGuardSwitches | OnPlc, Dialog}, // edit
                       {2, OnGuardSwitches, Dialog},         // edit its channels: a direct PL has none
                       {3, OnGuardSwitches | OnPlc, Dialog}, // remove it from the function: asked first
                       {4, OnGuardSwitches | OnPlc, Dialog}, // save its data as a template
                   },
                   "subsystem popup");
    auditTreePopup(*tree, {OnSwitchS1}, menuIn,
                   {
                       {1, OnSwitchS1, Dialog}, // edit its PL data
                       {2, OnSwitchS1, Dialog}, // load it from a SISTEMA library
                       {3, OnSwitchS1, Dialog}, // remove it: asked first
                   },
                   "element popup");
    // Each group adds a free layout element of its kind or a subsystem of the model.
    auditTreePopup(*tree, {OnInputs}, menuIn,
                   {
                       {-1, 0, Dialog},                        // from the layout: every input is used
                       {PLDiagramProject::GuardSwitchesSB, OnInputs, 0},
                       {PLDiagramProject::EmergencyStopSB, OnInputs, Document},
                       {-3, OnInputs, Dialog},                 // delete all inputs: asked first
                   },
                   "input group popup");
    auditTreePopup(*tree, {OnLogic}, menuIn,
                   {
                       {-1, 0, Dialog},                        // from the layout: the AND block carries no PL
                       {PLDiagramProject::PlcSB, OnLogic, 0},
                       {PLDiagramProject::IoModuleSB, OnLogic, 0},
                       {PLDiagramProject::SolutionSB, OnLogic, Document},
                       {-3, OnLogic, Dialog},
                   },
                   "logic group popup");
    auditTreePopup(*tree, {OnOutputs}, menuIn,
                   {
                       {-1, 0, Dialog},
                       {PLDiagramProject::ContactorsSB, OnOutputs, 0},
                       {PLDiagramProject::AuxRelaySB, OnOutputs, Document},
                       {PLDiagramProject::ValveSB, OnOutputs, Document},
                       {-3, OnOutputs, Dialog},
                   },
                   "output group popup");
    // The functions of no access point have no access point's popup.
    expectNoMenu(menuIn(OnNotAssigned));
}

// ---------------------------------------------------------------- PL tree

// The kinds of tree item the PL tree's menu is opened on, in the sample project's robot cell.
enum TreeNode : unsigned
{
    OnAccessPoint = 1,
    OnTask = 2,
    OnFunction = 4,  // "Door interlock"
    OnSubsystem = 8, // "Safety PLC", the middle one of three
    OnChannel = 16,
    OnBlock = 32,
    OnElement = 64,
};
constexpr unsigned EveryNode = OnAccessPoint | OnTask | OnFunction | OnSubsystem | OnChannel | OnBlock | OnElement;

class PLTreeMenuAudit : public ModuleMenuAudit
{
protected:
    PLTreeMenuAudit() : ModuleMenuAudit(QStringLiteral("PLCalcModule.so"), CExModuleManager::KindPLTree) {}

    // The item of the kind in the robot cell's branch, found by its text: the commands run
    // before may have added items or moved them.
    static QTreeWidgetItem* nodeOf(QTreeWidget& tree, TreeNode node)
    {
        QTreeWidgetItem* point = tree.topLevelItem(0);
        QTreeWidgetItem* function = childNamed(tree, point, "Door interlock");
        QTreeWidgetItem* switches = childNamed(tree, function, "Door switches");
        QTreeWidgetItem* channel = switches ? switches->child(0) : nullptr;
        QTreeWidgetItem* block = childNamed(tree, channel, "S1");
        switch (node) {
        case OnAccessPoint: return point;
        case OnTask: return childNamed(tree, point, "Automatic operation");
        case OnFunction: return function;
        case OnSubsystem: return childNamed(tree, function, "Safety PLC");
        case OnChannel: return channel;
        case OnBlock: return block;
        case OnElement: return childNamed(tree, block, "S1 contact");
        }
        return nullptr;
    }

    // The item selected, as a user's click does; the menu then opened over it.
    static std::function<void()> menuOver(QTreeWidget& tree, TreeNode node)
    {
        QTreeWidgetItem* item = nodeOf(tree, node);
        if (!item)
            return [] {};
        tree.setCurrentItem(item);
        tree.scrollToItem(item);
        return [&tree, item] { emit tree.customContextMenuRequested(tree.visualItemRect(item).center()); };
    }
};

TEST_F(PLTreeMenuAudit, EveryTreeMenuItemDoesWhatItsRuleSays)
{
    openProjectInTab(PLTreeProject::FixturePath(), {});
    QWidget* form = frame->GetPLTreeFormView();
    ASSERT_NE(form, nullptr);
    auto* tree = form->findChild<QTreeWidget*>(QStringLiteral("1140"));
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    const std::vector<Case> cases = {
        {32841, OnAccessPoint | OnFunction | OnChannel | OnBlock, Document},   // add
        {32842, OnFunction | OnSubsystem | OnBlock | OnElement, Dialog},       // delete: asked first
        {32773, OnFunction | OnSubsystem | OnBlock | OnElement, Clipboard},    // copy
        {32775, OnAccessPoint | OnFunction | OnSubsystem | OnChannel | OnBlock, Document, 32773,
         OnFunction},                                                          // paste what was copied
        {32780, OnSubsystem | OnBlock | OnElement, Document},                  // move up
        {32779, OnSubsystem | OnBlock | OnElement, Document},                  // move down
        {32782, OnFunction | OnChannel | OnBlock, Dialog},                     // SISTEMA library
        {32787, 0, Dialog},                                                    // VDMA: no library loaded
        {32783, OnFunction | OnSubsystem, Dialog},                             // save template
        {32913, OnAccessPoint | OnFunction, Dialog},                           // load template
        {32914, EveryNode, Dialog},                                            // export to XML
    };
    auditTreePopup(*tree, {OnAccessPoint, OnTask, OnFunction, OnSubsystem, OnChannel, OnBlock, OnElement},
                   [tree](unsigned node) { return menuOver(*tree, TreeNode(node)); }, cases, "PL tree menu");

    // A viewer gets no menu at all.
    logOnViewer();
    expectNoMenu(menuOver(*tree, OnFunction));
}

} // namespace ModuleMenuAuditTest
