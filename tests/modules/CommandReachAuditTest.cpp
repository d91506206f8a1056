// Whether a user can reach every command the program answers: the program's main window with
// every plug-in module of the build loaded and a project open; the commands that any handler
// answers (the frame's table, the document's, the application's, and those of every view and
// module view the window holds, the commands each view's, tree's and grid's own context menu
// dispatches, those of the separate windows the Tools menu opens, of the product and accessory
// browsers, of the catalog editor's device menu and of the accessories table's picture menu),
// against what a user can touch: the main menu, every tool bar, the modules pane, the
// accelerators, every context menu that a right click over a view, a grid or a tree item brings
// up, and the menus and tool bars of those windows and dialogs, each opened as a user opens it.
#include "AppServicesFixture.h"
#include "MouseInput.h"
#include "NextModalDialog.h"
#include "PLDiagramProject.h"
#include "PrintingTestSupport.h"
#include "ScriptedFileChooser.h"
#include "SourceFolder.h"
#include "app/CDocumentDialogs.h"
#include "app/CExModuleManager.h"
#include "app/CMainFrame.h"
#include "app/CMenuResources.h"
#include "app/CMovrekApp.h"
#include "app/CMovrekAppServices.h"
#include "app/CQentarModulesPane.h"
#include "app/CRecentFileList.h"
#include "app/CStartup.h"
#include "app/MenuTranslator.h"
#include "controls/CEditBrowseButton.h"
#include "controls/CListCtrlEx.h"
#include "controls/CModelessWithMenu.h"
#include "controls/QZoomView.h"
#include "controls/grid/CTableCtrl.h"
#include "controls/grid/base_cell_table.h"
#include "document/CMovrekDoc.h"
#include "layout/CAccesoryList.h"
#include "layout/CLayoutElement.h"
#include "layoutui/CAccesoriesDlg.h"
#include "layoutui/CComponentsGrid.h"
#include "layoutui/CSRSAccessoryGrid.h"
#include "layoutui/CElementExportDlg.h"
#include "layoutui/CLayoutViewBasic.h"
#include "platform/CArchive.h"
#include "platform/CSecretStore.h"
#include "platform/CSettingsStore.h"
#include "productdb/CProductDataReg.h"
#include "productdb/catalog/dialogs/CESSEditorDlg.h"
#include "productdb/manager/CUDMAccessoryBrowserDlg.h"
#include "productdb/manager/CUDMProductBrowserDlg.h"
#include "productdb/manager/CUDMToolbarDlg.h"
#include "riskui/CAnalisysView.h"
#include "riskui/CMovrekView.h"
#include "riskui/CTabbedViewView.h"
#include "riskui/CZoneViewFrm.h"
#include "riskui/CZubProjectInfoFrm.h"
#include "riskui/IContextCommands.h"
#include "riskui/IViewCommandUI.h"
#include "riskui/measures/CMCTreePane.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace CommandReachAuditTest {

// Update handlers with no command of their own.
struct RuleOnly
{
    int command;
    const char* reason;
};
const RuleOnly RulesWithoutCommand[] = {
    // The views write the status bar's indicator panes with them.
    {CMainFrame::PercentPaneId, "a status bar pane"},
    {CMainFrame::CoordinatesPaneId, "a status bar pane"},
    // The drawing answers whether its background is a picture; nothing runs it.
    {32827, "the drawing's rule for a picture background"},
    // The hazard table's picture button opens its drop-down menu, whose items are the commands;
    // this rule only enables the button.
    {33001, "the rule of the picture menu's drop-down button"},
};

// Where a user meets a command: its places by kind ("menu File", "tool bar 445", "context menu
// of CLayoutViewBasic", ...).
using Places = std::map<int, std::set<QString>>;

// While it runs, any modal dialog a right click opens is cancelled, as a user who only looks does.
class ModalCanceller
{
public:
    ModalCanceller()
    {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else if (modal)
                modal->close();
        });
        m_timer.start(5);
    }

private:
    QTimer m_timer;
};

// Once a popup menu is up, notes the commands of its items and of its submenus, then dismisses it.
class PopupReader : public QObject
{
public:
    PopupReader(Places& places, QString where) : m_places(places), m_where(std::move(where)) { m_timer = startTimer(0); }
    bool shown = false;

protected:
    void timerEvent(QTimerEvent*) override
    {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        killTimer(m_timer);
        shown = true;
        read(*menu);
        menu->close();
    }

private:
    void read(const QMenu& menu)
    {
        // An item that opens a submenu is on the menu as much as the submenu's items are.
        for (const QAction* action : menu.actions()) {
            if (action->menu())
                read(*action->menu());
            if (!action->isSeparator() && action->data().toInt() != 0)
                m_places[action->data().toInt()].insert(m_where);
        }
    }

    Places& m_places;
    QString m_where;
    int m_timer = 0;
};

class CommandReachAudit : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        ASSERT_TRUE(modules.isValid() && config.isValid());
        // Every plug-in module the build made, in a modules folder of the test's own.
        const QDir built(QDir(builtProgramFolder()).filePath(QStringLiteral("modulos")));
        const QStringList files = built.entryList({QStringLiteral("*.so")}, QDir::Files);
        ASSERT_GE(files.size(), 5) << "build the modules first: " << qPrintable(built.path());
        for (const QString& file : files)
            ASSERT_TRUE(QFile::copy(built.filePath(file), QDir(modules.path()).filePath(file)));
        exec(QStringLiteral("CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT);"
                            "CREATE TABLE [CHECKMATRIX_UI_EN] (CtrlID TEXT, Descripcion TEXT);"
                            "CREATE TABLE [REPORT_MSG_EN] (CtrlID TEXT, Descripcion TEXT);"));
        knowOnlyElementTypes({1, 3, 9, 11, 15, 30, 31, 32, 34, 47});
        logOnEditor();
        // The exchange tool is installed, so the File menu keeps its entry. The settings stay in
        // the folder Qt took for the process, so TearDown uninstalls it again.
        ASSERT_TRUE(CSettingsStore().WriteString(QStringLiteral("Corvane"), QStringLiteral("InstallationPath"), config.path()));
        ASSERT_EQ(host->GetModuleManager().LoadModulesFromFolder(modules.path()), 1);
        ASSERT_EQ(host->GetModuleManager().GetModuleCount(), int(files.size()));
        // The menus as the start-up translates them and hands them to the frame.
        host->SetInterfaceMenuBitmaps();
        MenuTranslator translator(host->GetLanguageDb(), host.get());
        mainMenu = CMenuResources::BuildMainMenu();
        translator.TranslateMenu(mainMenu.get(), CMenuResources::MainMenuId);
        CStartup::OfferCorvaneExchange(mainMenu.get(), *host);
        drawingMenu = CMenuResources::BuildDrawingMenu();
        translator.TranslateMenu(drawingMenu.get(), CMenuResources::DrawingMenuId);
        host->SetMenus(mainMenu.get(), drawingMenu.get());
        settings = std::make_unique<CSettingsStore>(QStringLiteral("Software\\Qentar\\Qentar"), config.path());
        frame = std::make_unique<CMainFrame>(*host, *settings, secrets, &document);
        dialogs = std::make_unique<CDocumentDialogs>([this] { return static_cast<QWidget*>(frame.get()); });
        document.SetDialogs(dialogs.get());
        document.SetFrame(frame.get());
        frame->SetActiveDocument(&document);
        frame->GetAnalisysView()->SetDocument(&document);
        qobject_cast<RiskAssessmentUI::CZubProjectInfoFrm*>(frame->GetInfoFrm())->SetDocument(&document);
        qobject_cast<RiskAssessmentUI::CMovrekView*>(frame->GetZoneDrawView())->SetDocument(&document);
        qobject_cast<RiskAssessmentUI::CZoneViewFrm*>(frame->GetZoneViewFrm())->SetDocument(&document);
        frame->GetMCTreePane()->SetDocument(&document);
        host->document = &document;
        host->window = frame.get();
        host->modal = [](QDialog&) { return int(MsgBox::IDCANCEL); };
        // A full list of recent files, each a place of the File menu.
        recentFiles = std::make_unique<CRecentFileList>(*settings, RecentFileCount);
        for (int i = 0; i < RecentFileCount; ++i)
            recentFiles->Add(QDir(config.path()).filePath(QStringLiteral("project%1.zub").arg(i)));
        frame->SetRecentFileList(recentFiles.get());
        frame->show();
        ASSERT_TRUE(document.OnOpenDocument(PLDiagramProject::FixturePath()));
    }

    void TearDown() override
    {
        frame.reset();
        document.SetDialogs(nullptr);
        document.SetFrame(nullptr);
        host->document = nullptr;
        host->window = nullptr;
        host->SetMenus(nullptr, nullptr);
        host->GetModuleManager().UnloadModules();
        CSettingsStore().DeleteKey(QStringLiteral("Corvane"));
        AppServicesFixture::TearDown();
    }

    // The main views that hold a window, each shown in turn.
    template <class Visit>
    void forEachMainView(Visit visit)
    {
        for (int i = 0; i < frame->GetMainViewCount(); ++i) {
            if (!frame->GetMainView(i))
                continue;
            frame->OnSelectView(CMainFrame::FirstViewCommand + i);
            QApplication::processEvents();
            visit(CMainFrame::FirstViewCommand + i);
        }
    }

    // Each page of the tab panes beside the layouts (the safety functions, the log, the
    // components) shown in turn, as a click on its tab shows it.
    template <class Visit>
    void forEachTabPage(Visit visit)
    {
        for (auto* tabbed : frame->findChildren<RiskAssessmentUI::CTabbedViewView*>()) {
            QTabWidget* tabs = tabbed->GetTabControl();
            if (!tabbed->isVisible() || !tabs)
                continue;
            const int shown = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->tabBar()->setCurrentIndex(i);
                QApplication::processEvents();
                if (QWidget* page = tabs->widget(i))
                    visit(*page);
            }
            tabs->tabBar()->setCurrentIndex(shown);
        }
    }

    static QString className(const QObject* object) { return QString::fromLatin1(object->metaObject()->className()); }

    // The PL diagram's layout, shown through its tab and made the active view; null when it cannot be.
    LayoutMatrixUI::CLayoutViewBasic* showPLDiagramLayout()
    {
        auto* view = qobject_cast<LayoutMatrixUI::CLayoutViewBasic*>(frame->GetPLDiagramLayoutView());
        for (int i = 0; view && i < frame->GetMainViewCount() && !view->isVisible(); ++i) {
            frame->OnSelectView(CMainFrame::FirstViewCommand + i);
            QApplication::processEvents();
        }
        if (!view || !view->isVisible())
            return nullptr;
        frame->SetActiveView(view);
        return view;
    }

    // Every command a handler answers, with the handler's owner.
    Places handledCommands()
    {
        Places handled;
        for (int command : CMainFrame::FrameCommands())
            handled[command].insert(QStringLiteral("main frame"));
        CMovrekDoc::CommandContext everything;
        everything.accessPointCount = 1;
        everything.mayEdit = true;
        everything.canChangeLanguage = true;
        everything.corvaneInstalled = true;
        everything.imageSearchConfigured = true;
        everything.internetConnection = true;
        for (int command = 1; command <= 0xFFFF; ++command) {
            if (CMovrekDoc::CommandEnabled(command, everything) >= 0)
                handled[command].insert(QStringLiteral("document"));
            if (CMovrekApp::HandlesCommand(command))
                handled[command].insert(QStringLiteral("application"));
        }
        // A view answers a command's update exactly when it has a handler for it.
        QAction probe;
        forEachMainView([&](int viewCommand) {
            handled[viewCommand].insert(QStringLiteral("main frame"));
            for (QWidget* window : frame->findChildren<QWidget*>()) {
                auto* view = dynamic_cast<RiskAssessmentUI::IViewCommandUI*>(window);
                if (!view || !window->isVisible())
                    continue;
                for (int command = 1; command <= 0xFFFF; ++command) {
                    CCmdUI state;
                    state.m_nID = command;
                    state.m_pAction = &probe;
                    if (view->OnUpdateCommandUI(state))
                        handled[command].insert(className(window));
                }
            }
        });
        return handled;
    }

    // Every command a user can touch, with where.
    Places reachableCommands()
    {
        Places places;
        const std::function<void(const QWidget*, const QString&)> walkMenu = [&](const QWidget* menu, const QString& where) {
            for (const QAction* item : menu->actions()) {
                if (item->menu())
                    walkMenu(item->menu(), where + QLatin1Char(' ') + item->text().remove(QLatin1Char('&')));
                else if (const int command = MenuTranslator::CommandId(item); command > 0 && item->isVisible())
                    places[command].insert(where);
            }
        };
        walkMenu(frame->menuBar(), QStringLiteral("menu"));
        // What the frame's key table runs.
        for (const QAction* key : frame->actions())
            if (!key->shortcuts().isEmpty() && key->data().toInt() > 0)
                places[key->data().toInt()].insert(QStringLiteral("accelerator ") + key->shortcut().toString());
        for (int i = 0; i < frame->GetModulesPane()->GetCount(); ++i)
            places[frame->GetModulesPane()->GetCommandId(i)].insert(QStringLiteral("modules pane"));
        forEachMainView([&](int) {
            for (const QToolBar* bar : frame->findChildren<QToolBar*>()) {
                if (!bar->isVisible())
                    continue;
                for (const QAction* button : bar->actions()) {
                    const QString where = QStringLiteral("tool bar ") + bar->objectName();
                    if (button->data().toInt() > 0 && button->isVisible())
                        places[button->data().toInt()].insert(where);
                    // A drop-down button's menu.
                    if (button->menu() && button->isVisible())
                        walkMenu(button->menu(), where);
                }
            }
            for (QWidget* window : frame->findChildren<QWidget*>())
                if (window->isVisible())
                    rightClickAround(*window, places);
            forEachTabPage([&](QWidget& page) {
                for (QWidget* window : page.findChildren<QWidget*>())
                    if (window->isVisible())
                        rightClickAround(*window, places);
            });
        });
        return places;
    }

    // The view whose own context menu a right click over the window brings up: the window or
    // the nearest of its parents that dispatches one.
    static RiskAssessmentUI::IContextCommands* contextOwner(QWidget* window, QString& name)
    {
        for (; window; window = window->parentWidget())
            if (auto* owner = dynamic_cast<RiskAssessmentUI::IContextCommands*>(window)) {
                name = className(window);
                return owner;
            }
        return nullptr;
    }

    // After a right click that brought up a menu of commands: each command its view dispatches
    // for that place is on the menu.
    void checkContextMenu(QWidget& window, const Places& read, const QString& at)
    {
        QString view;
        RiskAssessmentUI::IContextCommands* owner = contextOwner(&window, view);
        // A menu of no command of ours is a text field's own.
        if (!owner || read.empty())
            return;
        contextMenusShown.insert(view);
        for (int command : owner->ContextCommandIds())
            if (!read.count(command))
                contextGaps.insert(QStringLiteral("command %1 (dispatched by the context menu of %2) is not on the "
                                                  "context menu a right click over %3 brings up")
                                       .arg(command)
                                       .arg(view, at));
    }

    // The main menu's enabled item that runs the command, found as the user finds it; null when
    // there is none.
    QAction* enabledMenuItem(int command)
    {
        frame->UpdateCommandUI();
        for (QAction* top : frame->menuBar()->actions())
            for (QAction* item : top->menu() ? top->menu()->actions() : QList<QAction*>())
                if (MenuTranslator::CommandId(item) == command && item->isEnabled())
                    return item;
        return nullptr;
    }

    // The product database manager, opened as a user opens it: by the Tools menu's item.
    CModelessWithMenu* openProductDatabaseManager()
    {
        if (QAction* item = enabledMenuItem(ProductDatabaseManagerCommand)) {
            const ModalCanceller cancel;
            item->trigger();
            QApplication::processEvents();
        }
        for (auto* window : frame->findChildren<CModelessWithMenu*>())
            if (window->isVisible())
                return window;
        return nullptr;
    }

    // Each command a menu runs is on the menu the gesture brought up.
    static void expectOnMenu(const std::vector<int>& commands, const Places& read, bool shown, const char* menu,
                             const char* gesture)
    {
        for (int command : commands)
            if (!read.count(command))
                ADD_FAILURE() << "command " << command << " (run by " << menu << ") is not on the menu " << gesture
                              << " brings up" << (shown ? "" : ": no menu came up");
    }

    // The catalog editor opened by the main tool bar's button, a shipped catalog chosen through
    // its browse button: a right click over its first device brings up the device menu, which
    // carries each command the editor runs from there.
    void lookAtCatalogEditor()
    {
        frame->UpdateCommandUI();
        const QList<QAction*> buttons = frame->GetMainToolBar()->actions();
        const auto item = std::find_if(buttons.begin(), buttons.end(), [](const QAction* button) {
            return button->data().toInt() == CatalogEditorCommand && button->isEnabled();
        });
        ASSERT_NE(item, buttons.end()) << "the main tool bar has no enabled button for the catalog editor";
        NextModalDialog<ESDCatalogData::CESSEditorDlg> look([this](ESDCatalogData::CESSEditorDlg& editor) {
            lookAtDeviceMenu(editor);
            editor.reject();
        });
        (*item)->trigger();
    }

    void lookAtDeviceMenu(ESDCatalogData::CESSEditorDlg& editor)
    {
        ScriptedFileChooser chooser;
        chooser.answers.push_back(QDir(sourceFolder()).filePath(QStringLiteral("resources/essd_catalogs/complex_inputs.esc")));
        auto* browse = editor.CatalogFileEdit()->findChild<QAbstractButton*>();
        ASSERT_NE(browse, nullptr);
        browse->click();
        QApplication::processEvents();
        CustomUICtrls::CListCtrlEx* devices = editor.DeviceList();
        ASSERT_GT(devices->model()->rowCount(), 0) << "the shipped catalog lists no device";
        Places read;
        PopupReader reader(read, QStringLiteral("context menu of the catalog editor's device list"));
        rightClick(*devices->viewport(), devices->visualRect(devices->model()->index(0, 0)).center(), reader);
        if (reader.shown)
            checkContextMenu(*devices->viewport(), read, QStringLiteral("the catalog editor's first device"));
        expectOnMenu(editor.ContextCommandIds(), read, reader.shown, "the catalog editor's device menu",
                     "a right click over a device");
    }

    // What a user touches in a window of its own: its menus and its tool bars.
    static Places windowPlaces(const QWidget& window, const QString& name)
    {
        Places places;
        const std::function<void(const QWidget&, const QString&)> walk = [&](const QWidget& menu, const QString& where) {
            for (const QAction* item : menu.actions()) {
                if (item->menu())
                    walk(*item->menu(), where + QLatin1Char(' ') + item->text().remove(QLatin1Char('&')));
                else if (const int command = MenuTranslator::CommandId(item); command > 0 && item->isVisible())
                    places[command].insert(where);
            }
        };
        for (const QMenuBar* bar : window.findChildren<QMenuBar*>())
            walk(*bar, QStringLiteral("menu of ") + name);
        for (const QToolBar* bar : window.findChildren<QToolBar*>())
            walk(*bar, QStringLiteral("tool bar of ") + name);
        return places;
    }

    // Each command a tool bar dialog's buttons run is on its own tool bar or menus, or where
    // elsewhere says the window around it carries it.
    static void expectToolBarCommandsReached(UniversalDbUI::CUDMToolbarDlg& dialog, const QString& name,
                                             const std::function<bool(int)>& elsewhere)
    {
        const Places own = windowPlaces(dialog, name);
        const std::vector<int> commands = dialog.ToolBarCommandIds();
        EXPECT_FALSE(commands.empty()) << qPrintable(name) << " runs no tool bar command";
        for (int command : commands)
            if (!own.count(command) && !elsewhere(command))
                ADD_FAILURE() << "command " << command << " (run by the tool bar of " << qPrintable(name)
                              << ") is on neither that tool bar nor a menu of its window";
    }

    // The browser the gesture opens, looked at while it is up and cancelled, as a user who only
    // looks does. False when it did not open.
    template <class Browser>
    static bool lookAtBrowserOpenedBy(const std::function<void(const bool& opened)>& gesture, const char* name)
    {
        bool opened = false;
        NextModalDialog<Browser> look([&](Browser& shown) {
            opened = true;
            expectToolBarCommandsReached(shown, QString::fromLatin1(name), [](int) { return false; });
            shown.reject();
        });
        gesture(opened);
        return opened;
    }

    // The components table, shown through its tab as a click on the tab shows it; null when no
    // view shows one with rows.
    CustomUICtrls::CComponentsGrid* showComponentsGrid()
    {
        for (int i = 0; i < frame->GetMainViewCount(); ++i) {
            if (!frame->GetMainView(i))
                continue;
            frame->OnSelectView(CMainFrame::FirstViewCommand + i);
            QApplication::processEvents();
            for (auto* tabbed : frame->findChildren<RiskAssessmentUI::CTabbedViewView*>()) {
                QTabWidget* tabs = tabbed->GetTabControl();
                for (int page = 0; tabbed->isVisible() && tabs && page < tabs->count(); ++page) {
                    tabs->tabBar()->setCurrentIndex(page);
                    QApplication::processEvents();
                    for (auto* grid : tabs->widget(page)->findChildren<CustomUICtrls::CComponentsGrid*>())
                        if (grid->isVisible() && grid->GetNonFixedRowCount() > 0)
                            return grid;
                }
            }
        }
        return nullptr;
    }

    // A left click on the icon of the first row's cell of the column that shows one, brought
    // under the pointer first, once more when the first press only took the cell (until done).
    static void clickIcon(CustomUICtrls::CTableCtrl& grid, int col, const bool& done, const char* what)
    {
        ASSERT_GE(col, 0) << what << " has no such column";
        for (int row = grid.GetFixedRowCount(); row < grid.GetRowCount(); ++row) {
            const CustomUICtrls::base_cell_table* cell = grid.GetCell(unsigned(row), unsigned(col));
            const QRect icon = cell ? cell->GetIconRect(grid.GetCellRect(row, col)) : QRect();
            if (icon.isEmpty())
                continue;
            // The scroll bar paged on, as a click beside its handle does, until the icon shows.
            QScrollBar* bar = grid.horizontalScrollBar();
            while (!grid.viewport()->rect().contains(cell->GetIconRect(grid.GetCellRect(row, col)).center())
                   && bar->value() < bar->maximum())
                bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
            const QPoint at = cell->GetIconRect(grid.GetCellRect(row, col)).center();
            ASSERT_TRUE(grid.viewport()->rect().contains(at)) << "the icon of column " << col << " of " << what
                                                              << " is out of sight";
            for (int press = 0; press < 2 && !done; ++press) {
                SendMouse(grid.viewport(), QEvent::MouseMove, Qt::NoButton, at);
                SendMouse(grid.viewport(), QEvent::MouseButtonPress, Qt::LeftButton, at);
                SendMouse(grid.viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, at);
            }
            return;
        }
        ADD_FAILURE() << "no row of " << what << " shows an icon in column " << col;
    }

    // The picture menu of the accessories table, brought up by a click on a picture's icon:
    // it carries each command the table runs from there.
    void lookAtPictureMenu(LayoutMatrixSpace::CSRSAccessoryGrid& accessories)
    {
        Places read;
        PopupReader reader(read, QStringLiteral("picture menu of the accessories table"));
        clickIcon(accessories, accessories.GetColumnIndex(LayoutMatrixSpace::CSRSAccessoryGrid::colImageAndReference),
                  reader.shown, "the accessories table");
        expectOnMenu(accessories.ContextCommandIds(), read, reader.shown, "the accessories table's picture menu",
                     "a click on a picture's icon");
    }

    // The right clicks a user makes over the window: in its middle and, in a tree or a list, over
    // every item it shows, in a table over its first cell of data. A scroll area's viewport
    // stands for its area.
    void rightClickAround(QWidget& window, Places& places)
    {
        auto* area = qobject_cast<QAbstractScrollArea*>(window.parentWidget());
        const QWidget* named = area && area->viewport() == &window ? area : &window;
        const QString where = QStringLiteral("context menu of ") + className(named);
        if (dynamic_cast<const RiskAssessmentUI::IContextCommands*>(&window))
            contextDispatchers.insert(className(&window));
        // Where each click goes, found when it is made: a click may scroll the tree.
        std::vector<std::pair<std::function<QPoint()>, QString>> points = {
            {[&window] { return window.rect().center(); }, className(named)}};
        if (auto* tree = qobject_cast<QTreeWidget*>(window.parentWidget())) {
            tree->expandAll();
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
                points.emplace_back(
                    [tree, item = *it] {
                        tree->scrollToItem(item);
                        return tree->visualItemRect(item).center();
                    },
                    QStringLiteral("item ") + (*it)->text(0));
        } else if (auto* list = qobject_cast<QAbstractItemView*>(window.parentWidget());
                   list && list->viewport() == &window && list->model() && list->model()->rowCount() > 0) {
            points.emplace_back([list] { return list->visualRect(list->model()->index(0, 0)).center(); }, className(named));
        } else if (auto* table = qobject_cast<CustomUICtrls::CTableCtrl*>(window.parentWidget());
                   table && table->viewport() == &window && table->GetNonFixedRowCount() > 0) {
            points.emplace_back([table] { return table->GetCellRect(table->GetFixedRowCount(), table->GetColCount() / 2).center(); },
                                className(named) + QStringLiteral(" row %1").arg(table->GetFixedRowCount()));
        }
        for (const auto& [at, what] : points) {
            const ModalCanceller cancel;
            Places read;
            PopupReader reader(read, where);
            rightClick(window, at(), reader);
            for (const auto& [command, seen] : read)
                places[command].insert(seen.begin(), seen.end());
            if (reader.shown)
                checkContextMenu(window, read, what);
        }
    }

    // A right click as the pointer makes it: press and release, and the context-menu request
    // unless the release brought up a menu already (as a table's does).
    static void rightClick(QWidget& window, const QPoint& at, const PopupReader& reader)
    {
        const QPointer<QWidget> alive(&window);
        SendMouse(&window, QEvent::MouseButtonPress, Qt::RightButton, at);
        if (alive)
            SendMouse(&window, QEvent::MouseButtonRelease, Qt::RightButton, at);
        QApplication::processEvents();
        if (!alive || reader.shown)
            return;
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, window.mapToGlobal(at));
        QApplication::sendEvent(&window, &click);
        QApplication::processEvents();
    }

    QTemporaryDir modules;
    QTemporaryDir config;
    CMovrekDoc document;
    std::unique_ptr<QMenuBar> mainMenu;
    std::unique_ptr<QMenu> drawingMenu;
    std::unique_ptr<CSettingsStore> settings;
    CSecretStore secrets{CSecretStore::Backend::MemoryOnly};
    std::unique_ptr<CDocumentDialogs> dialogs;
    static constexpr int ProductDatabaseManagerCommand = 32795;
    static constexpr int CatalogEditorCommand = 32916;
    static constexpr int RecentFileCount = CRecentFileList::LastCommand - CRecentFileList::FirstCommand + 1;
    std::unique_ptr<CRecentFileList> recentFiles;
    std::unique_ptr<CMainFrame> frame;
    // The views right-clicked that dispatch commands from their own context menus, those whose
    // menus right clicks brought up, and what those menus lacked.
    std::set<QString> contextDispatchers;
    std::set<QString> contextMenusShown;
    std::set<QString> contextGaps;
};

TEST_F(CommandReachAudit, EveryCommandAHandlerAnswersIsOnAWidgetAUserTouches)
{
    const Places handled = handledCommands();
    ASSERT_GT(handled.size(), 100u);
    const Places reached = reachableCommands();
    std::map<int, const char*> exceptions;
    for (const RuleOnly& rule : RulesWithoutCommand)
        exceptions[rule.command] = rule.reason;
    for (const auto& [command, owners] : handled) {
        if (reached.count(command) || exceptions.count(command))
            continue;
        ADD_FAILURE() << "command " << command << " ("
                      << qPrintable(QStringList(owners.begin(), owners.end()).join(QStringLiteral(", ")))
                      << ") is on no menu, tool bar, context menu or key";
    }
    // A view runs the commands of its own context menu only from there.
    const std::set<QString>& dispatchers = contextDispatchers;
    for (const char* view : {"CPLDiagramLayout", "CMatrixView", "CValidationView", "CPSMRSTreeForm", "CTreeCtrlPL",
                             "CHazardsGrid", "CComponentsGrid", "CMovrekView"})
        EXPECT_TRUE(std::any_of(dispatchers.begin(), dispatchers.end(),
                                [&](const QString& name) { return name.endsWith(QLatin1String(view)); }))
            << view << " is on no view shown, or answers no context commands";
    for (const QString& view : dispatchers)
        if (!contextMenusShown.count(view))
            ADD_FAILURE() << "no right click over " << qPrintable(view) << " brings up its context menu";
    for (const QString& gap : contextGaps)
        ADD_FAILURE() << qPrintable(gap);
    // A window of its own answers its commands only from its menus and tool bars.
    CModelessWithMenu* manager = openProductDatabaseManager();
    ASSERT_NE(manager, nullptr) << "the Tools menu opens no product database manager";
    const Places managerPlaces = windowPlaces(*manager, QStringLiteral("the product database manager"));
    const std::vector<int> managerCommands = manager->HandledCommands();
    EXPECT_GT(managerCommands.size(), 5u);
    for (int command : managerCommands)
        if (!managerPlaces.count(command))
            ADD_FAILURE() << "command " << command
                          << " (the product database manager's) is on no menu or tool bar of its window";
    // Its pages answer the buttons of their own tool bars, or of the window's menus.
    const QList<UniversalDbUI::CUDMToolbarDlg*> pages = manager->findChildren<UniversalDbUI::CUDMToolbarDlg*>();
    EXPECT_GE(pages.size(), 3) << "the products, the accessories and the accessory lists";
    const auto onMenu = [&](int command) {
        const auto found = managerPlaces.find(command);
        return found != managerPlaces.end() && std::any_of(found->second.begin(), found->second.end(), [](const QString& at) {
                   return at.startsWith(QLatin1String("menu of"));
               });
    };
    for (UniversalDbUI::CUDMToolbarDlg* page : pages)
        expectToolBarCommandsReached(*page, QStringLiteral("the product database manager's page ") + className(page),
                                     onMenu);
    manager->close();
    // The product and accessory browsers answer the buttons of their own tool bars, opened where
    // the components table opens them: the Reference icon, and the accessories icon's dialog's
    // Add menu.
    frame->resize(1600, 900);
    CustomUICtrls::CComponentsGrid* components = showComponentsGrid();
    ASSERT_NE(components, nullptr) << "no view shows the components table";
    // Elements with an accessory, whose row in the accessories dialog shows a picture's icon.
    for (LayoutMatrixSpace::CLayoutObject* element : document.GetLayoutElementLst())
        if (auto* list = dynamic_cast<LayoutMatrixSpace::CAccesoryList*>(element))
            list->Add(std::make_unique<LayoutMatrixSpace::CProductGenericData>());
    components->Populate(components->IsEditable(), nullptr);
    const int referenceColumn = components->GetColumnIndexById(CustomUICtrls::CComponentsGrid::colReference);
    EXPECT_TRUE(lookAtBrowserOpenedBy<UniversalDbUI::CUDMProductBrowserDlg>(
        [&](const bool& opened) { clickIcon(*components, referenceColumn, opened, "the components table"); },
        "the product browser"));
    bool accessoriesShown = false;
    {
        NextModalDialog<LayoutMatrixUI::CAccesoriesDlg> accessories([&](LayoutMatrixUI::CAccesoriesDlg& shown) {
            accessoriesShown = true;
            const QList<QAction*> items = shown.GetAddMenu()->actions();
            const auto fromDatabase = std::find_if(items.begin(), items.end(), [](const QAction* item) {
                return item->data().toInt() == LayoutMatrixUI::CAccesoriesDlg::AddFromDatabase;
            });
            if (fromDatabase == items.end())
                ADD_FAILURE() << "the accessories dialog's Add menu has no item for the database";
            else
                EXPECT_TRUE(lookAtBrowserOpenedBy<UniversalDbUI::CUDMAccessoryBrowserDlg>(
                    [&](const bool&) { (*fromDatabase)->trigger(); }, "the accessory browser"));
            lookAtPictureMenu(*shown.GetGrid());
            shown.reject();
        });
        clickIcon(*components, components->GetColumnIndexById(CustomUICtrls::CComponentsGrid::colAccessories),
                  accessoriesShown, "the components table");
    }
    lookAtCatalogEditor();
}


// The main tool bar's button of the command.
QAction* mainToolBarButton(const CMainFrame& frame, int command)
{
    for (QAction* button : frame.GetMainToolBar()->actions())
        if (button->data().toInt() == command)
            return button;
    return nullptr;
}

// The page of the view in its viewport's pixels.
QRect pageOnScreen(const QZoomView& view)
{
    return view.DrawingTransform().mapRect(QRect(QPoint(0, 0), view.GetTotalSize())).normalized();
}

TEST_F(CommandReachAudit, EveryDrawingViewOpensFittedAndTheMainToolBarZoomsIt)
{
    frame->resize(1280, 900);
    QApplication::processEvents();
    QAction* zoomIn = mainToolBarButton(*frame, 32772);
    QAction* zoomOut = mainToolBarButton(*frame, 32774);
    QAction* zoomToPage = mainToolBarButton(*frame, 32781);
    ASSERT_TRUE(zoomIn && zoomOut && zoomToPage);
    std::set<QString> zoomed;
    forEachMainView([&](int viewCommand) {
        for (QAbstractScrollArea* area : frame->findChildren<QAbstractScrollArea*>()) {
            // The zoom view has no meta-object of its own to find it by.
            auto* view = dynamic_cast<QZoomView*>(area);
            if (!view || !view->isVisible() || view->GetTotalSize().isEmpty() || zoomed.count(className(view)))
                continue;
            const QString which = className(view) + QStringLiteral(" of view %1").arg(viewCommand);
            SCOPED_TRACE(qPrintable(which));
            // The page fills the viewport one way and lies whole within it.
            const QRect client = view->viewport()->rect();
            const QRect page = pageOnScreen(*view);
            EXPECT_TRUE(client.adjusted(-1, -1, 1, 1).contains(page)) << page.width() << "x" << page.height();
            EXPECT_GE(std::max(double(page.width()) / client.width(), double(page.height()) / client.height()), 0.95);

            frame->SetActiveView(view);
            frame->UpdateCommandUI();
            const float fitted = view->GetZoom();
            const QPoint middle = view->viewport()->rect().center();
            for (QAction* button : {zoomIn, zoomOut}) {
                ASSERT_TRUE(button->isEnabled());
                button->trigger();
                EXPECT_TRUE(button->isChecked()) << "the button's tool is taken up";
                SendMouse(view->viewport(), QEvent::MouseButtonPress, Qt::LeftButton, middle);
                SendMouse(view->viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, middle);
                QApplication::processEvents();
                if (button == zoomIn)
                    EXPECT_GT(view->GetZoom(), fitted);
                else
                    EXPECT_LT(view->GetZoom(), fitted);
                zoomToPage->trigger();
            }
            ASSERT_TRUE(zoomToPage->isEnabled());
            // The scroll bars the zoomed view had may leave the fit a little apart.
            EXPECT_NEAR(view->GetZoom(), fitted, fitted * 0.05);
            zoomed.insert(className(view));
        }
    });
    for (const char* drawing : {"RiskAssessmentUI::CMovrekView", "CPLDiagramLayout", "CMatrixView", "CValidationView"})
        EXPECT_TRUE(std::any_of(zoomed.begin(), zoomed.end(),
                                [&](const QString& name) { return name.endsWith(QLatin1String(drawing)); }))
            << drawing << " was not zoomed";
}

TEST_F(CommandReachAudit, AProductDroppedBesideTheLayoutPageIsPlacedOnItsEdge)
{
    frame->resize(1280, 900);
    QApplication::processEvents();
    LayoutMatrixUI::CLayoutViewBasic* view = showPLDiagramLayout();
    ASSERT_NE(view, nullptr);
    // Zoomed out, the page leaves a margin all round it in the viewport.
    view->ZoomTo(view->GetZoom() / 2);
    const QRect page = pageOnScreen(*view);
    ASSERT_GT(page.left(), 4);
    ASSERT_GT(page.top(), 4);

    UniversalDb::CProductDataReg product(1, QStringLiteral("ACME"));
    product.SetReference(QStringLiteral("SW-7"));
    QByteArray record;
    {
        QBuffer buffer(&record);
        buffer.open(QIODevice::WriteOnly);
        CArchive ar(&buffer, CArchive::store);
        product.Serialize(ar);
    }
    QMimeData data;
    data.setData(QString::fromLatin1(CMovrekAppServices::UDMProductMimeType), record);
    const size_t before = document.GetLayoutElementLst().size();
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &enter);
    QDragMoveEvent move(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    EXPECT_TRUE(move.isAccepted());
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    ASSERT_EQ(document.GetLayoutElementLst().size(), before + 1);
    const QRect rect = document.GetLayoutElementLst().back()->GetRect()->normalized();
    const QRect onPage(QPoint(0, 0), view->GetTotalSize());
    EXPECT_TRUE(onPage.contains(rect)) << "the element lies on the page";
    // It stands in the corner nearest to the drop: the top-left one, where y is the page height.
    EXPECT_EQ(rect.left(), 0);
    EXPECT_EQ(rect.bottom() + 1, onPage.height());
}

// The main menu's entry of the command, found as the user finds it: by walking the menus.
QAction* mainMenuEntry(const QMenuBar& bar, int command)
{
    for (QAction* menu : bar.actions())
        if (menu->menu())
            for (QAction* entry : menu->menu()->actions())
                if (MenuTranslator::CommandId(entry) == command)
                    return entry;
    return nullptr;
}

TEST_F(CommandReachAudit, TheEditMenuExportsTheSelectedLayoutElementsOfThePLDiagramAsABlock)
{
    LayoutMatrixUI::CLayoutViewBasic* view = showPLDiagramLayout();
    ASSERT_NE(view, nullptr);
    LayoutMatrixSpace::CLayoutElement* guard = document.LayoutFindElementById(PLDiagramProject::GuardSwitch1);
    ASSERT_NE(guard, nullptr);
    view->SelectElement(guard, 1, 0);
    frame->UpdateCommandUI();

    QAction* exporting = mainMenuEntry(*frame->menuBar(), 32787);
    ASSERT_NE(exporting, nullptr) << "the Edit menu has no entry to export elements";
    ASSERT_TRUE(exporting->isEnabled());
    int listed = -1;
    NextModalDialog<LayoutMatrixUI::CElementExportDlg> answer([&listed](LayoutMatrixUI::CElementExportDlg& shown) {
        listed = shown.GetList()->GetItemCount();
        shown.reject();
    });
    exporting->trigger();
    EXPECT_EQ(listed, 1) << "the selected guard switch is offered";
}

// With the PL diagram's layout on screen, File > Print prints the layout on one page.
TEST_F(CommandReachAudit, TheFileMenuPrintsTheLayoutShown)
{
    LayoutMatrixUI::CLayoutViewBasic* view = showPLDiagramLayout();
    ASSERT_NE(view, nullptr);
    ScriptedPrintDialogs printing;
    printing.pdfPath = QDir(config.path()).filePath(QStringLiteral("layout.pdf"));
    document.SetDialogs(&printing);
    frame->UpdateCommandUI();
    QAction* print = mainMenuEntry(*frame->menuBar(), 57607);
    ASSERT_NE(print, nullptr);
    EXPECT_TRUE(print->isEnabled()) << "the layout cannot be printed";
    print->trigger();
    document.SetDialogs(dialogs.get());
    EXPECT_EQ(printing.printDialogs, 1);
    EXPECT_EQ(printing.parent, view);
    EXPECT_EQ(PdfPageCount(printing.pdfPath), 1);
}

} // namespace CommandReachAuditTest
