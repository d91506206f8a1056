#include "ScriptedFileChooser.h"
#include "TraceRecorder.h"
#include "UdmManagerFixture.h"
#include "productdb/manager/CUDMDlg.h"
#include "productdb/manager/CUDMToolbarDlg.h"
#include "productdb/manager/IUDMManagerDialogs.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <map>

using UniversalDbUI::CUDMDlg;
using UniversalDbUI::CUDMTabs;
using UniversalDbUI::IUDMManagerDialogs;

namespace {

using Context = CUDMDlg::CommandContext;

TEST(UdmWindowRules, EachCommandFollowsItsRule)
{
    Context ready;
    ready.userCanEdit = true;
    ready.hasBaseFolder = true;
    ready.openDatabases = 2;
    ready.activeDatabaseOpen = true;
    ready.pages = 3;
    ready.activePage = CUDMTabs::ProductsPage;
    ready.sistemaFound = true;
    ready.internetConnection = true;
    ready.rowsSelected = true;
    const struct
    {
        int command;
        std::function<void(Context&)> change;
        bool enabled;
    } cases[] = {
        {CUDMDlg::CmdFileNew, [](Context&) {}, true},
        {CUDMDlg::CmdFileNew, [](Context& c) { c.userCanEdit = false; }, false},
        {CUDMDlg::CmdFileNew, [](Context& c) { c.hasBaseFolder = false; }, false},
        {CUDMDlg::CmdSelectActive, [](Context& c) { c.activeDatabaseOpen = false; }, true},
        {CUDMDlg::CmdSelectActive, [](Context& c) { c.openDatabases = 0; }, false},
        {CUDMDlg::CmdSaveAs, [](Context& c) { c.userCanEdit = false; }, true},
        {CUDMDlg::CmdSaveAs, [](Context& c) { c.activeDatabaseOpen = false; }, false},
        {CUDMDlg::CmdDisconnect, [](Context&) {}, true},
        {CUDMDlg::CmdDisconnect, [](Context& c) { c.gridEditing = true; }, false},
        {CUDMDlg::CmdDisconnect, [](Context& c) { c.activeDatabaseOpen = false; }, false},
        {CUDMDlg::CmdRefresh, [](Context&) {}, true},
        {CUDMDlg::CmdRefresh, [](Context& c) { c.gridEditing = true; }, false},
        {CUDMDlg::CmdRefresh, [](Context& c) { c.activeDatabaseOpen = false; }, false},
        {CUDMDlg::CmdViewProducts, [](Context& c) { c.pages = 1; }, true},
        {CUDMDlg::CmdViewProducts, [](Context& c) { c.pages = 0; }, false},
        {CUDMDlg::CmdViewAccessories, [](Context& c) { c.pages = 2; }, true},
        {CUDMDlg::CmdViewAccessories, [](Context& c) { c.pages = 1; }, false},
        {CUDMDlg::CmdViewAccessoryLists, [](Context& c) { c.pages = 3; }, true},
        {CUDMDlg::CmdViewAccessoryLists, [](Context& c) { c.pages = 2; }, false},
        {CUDMDlg::CmdLaunchSISTEMA, [](Context& c) { c.sistemaFound = false; }, false},
        {CUDMDlg::CmdCheckForUpdates, [](Context& c) { c.activeDatabaseOpen = false; }, true},
        {CUDMDlg::CmdCheckForUpdates, [](Context& c) { c.internetConnection = false; }, false},
        {CUDMDlg::CmdProductImageSearch, [](Context&) {}, true},
        {CUDMDlg::CmdProductImageSearch, [](Context& c) { c.rowsSelected = false; }, false},
        {CUDMDlg::CmdProductImageSearch, [](Context& c) { c.activePage = CUDMTabs::AccessoriesPage; }, false},
    };
    for (const auto& c : cases) {
        Context context = ready;
        c.change(context);
        EXPECT_EQ(CUDMDlg::IsCommandEnabled(c.command, context), c.enabled) << "case of " << c.command;
    }
    // The three product tools share one rule.
    for (const int tool : {CUDMDlg::CmdCrossVDMAReferences, CUDMDlg::CmdChangePLSourceOrigins, CUDMDlg::CmdImportFromVDMA}) {
        SCOPED_TRACE(tool);
        Context context = ready;
        context.rowsSelected = false;
        EXPECT_TRUE(CUDMDlg::IsCommandEnabled(tool, context));
        for (const auto& change : std::vector<std::function<void(Context&)>>{
                 [](Context& c) { c.activePage = CUDMTabs::AccessoryListsPage; },
                 [](Context& c) { c.userCanEdit = false; }, [](Context& c) { c.activeDatabaseOpen = false; }}) {
            Context changed = ready;
            change(changed);
            EXPECT_FALSE(CUDMDlg::IsCommandEnabled(tool, changed));
        }
    }
    EXPECT_FALSE(CUDMDlg::IsCommandEnabled(CUDMDlg::CmdVDMABrowser, ready)) << "the main window's command";
}

// A page that counts its reloads.
class CountingPage : public UniversalDbUI::CUDMToolbarDlg
{
public:
    explicit CountingPage(QWidget* parent) : CUDMToolbarDlg(0, parent) {}
    bool IsButtonIdNotUsed(int) const override { return true; }
    bool IsMultiSelectMode() const override { return false; }
    void RefreshPage(bool reload) override { reloads.push_back(reload); }
    std::vector<bool> reloads;
};

// The manager's dialogs, recorded and answered from a script.
struct RecordedDialogs : IUDMManagerDialogs
{
    std::vector<std::string> opened;
    std::map<std::string, int> answers;

    RecordedDialogs() { Install(this); }
    ~RecordedDialogs() override { Install(nullptr); }
    int answer(const char* dialog)
    {
        opened.emplace_back(dialog);
        const auto found = answers.find(dialog);
        return found == answers.end() ? int(MsgBox::IDCANCEL) : found->second;
    }
    int RunValidations(QWidget*, const QString&, elementDbTypes, int, ValidationsChoice&) override
    {
        return answer("validations");
    }
    int EditAccessoryList(QWidget*, UniversalDb::CProductDatabase&, qint64, AccessoryListChoice&) override
    {
        return answer("accessory list");
    }
    int SearchProductImages(QWidget*, const QString&, std::vector<ImageItem>&, QString&) override
    {
        return answer("images");
    }
    int PickVDMAImport(QWidget*, unsigned, VDMAImportChoice&) override { return answer("vdma"); }
    int ChangePLSourceOrigins(QWidget*, const std::list<UniversalDb::CProductDatabase::uniquePLSource>&,
                              std::list<UniversalDbUI::PLSourceOriginChange>&) override
    {
        return answer("origins");
    }
    int AskCrossVDMAReferences(QWidget*, CrossVDMAChoice&) override { return answer("cross"); }
    int CheckForDatabaseUpdates(QWidget*) override { return answer("update"); }
    int ManageUserFolders(QWidget*) override { return answer("folders"); }
};

using Row = std::pair<QString, elementDbTypes>;

std::vector<Row> productRows(UniversalDb::CProductDatabase& database)
{
    std::vector<Row> rows;
    CppSQLite3Query query = UniversalDb::CProductDatabase::QueryAllRecordsOnTable(
        database.GetDatabase(), QStringLiteral("PRODUCTS"), {}, QStringLiteral("Reference"));
    for (; !query.eof(); query.nextRow()) {
        UniversalDb::CProductDataReg product;
        EXPECT_TRUE(UniversalDb::CProductDatabase::FillProductRecord(query, product));
        rows.emplace_back(product.GetReference(), product.GetElementType());
    }
    return rows;
}

std::vector<Row> productRowsOf(const QString& path)
{
    UniversalDb::CProductDatabase database;
    EXPECT_TRUE(database.Open(path));
    return productRows(database);
}

class UdmWindow : public UdmManagerFixture
{
protected:
    void SetUp() override
    {
        UdmManagerFixture::SetUp();
        exec(QStringLiteral("CREATE TABLE [UDM_MNU_EN] (Id INTEGER, Position INTEGER, RootMenu INTEGER, Descripcion TEXT);"));
        insert(QStringLiteral("MOVREK_UI"), {{"FILE_FILTER_SQLITE", "SQLite Database (*.db;*.sqlite)|*.db;*.sqlite||"}});
        logOnEditor();
        // The user's folders come with the user.
        host->SetUserUDMFolder(udmFolder());
    }

    std::unique_ptr<CUDMDlg> makeWindow(int pages)
    {
        CUDMTabs::PageMakers makers;
        for (int page = 0; page < pages; ++page)
            makers[std::size_t(page)] = [this](QWidget* parent) {
                auto made = std::make_unique<CountingPage>(parent);
                this->pages.push_back(made.get());
                return made;
            };
        return std::make_unique<CUDMDlg>(nullptr, makers);
    }

    QString inFolder(const char* name) const { return QDir(udmFolder()).filePath(QString::fromLatin1(name)); }

    // The menu's popup holding the command, brought up to date as when it opens.
    static QAction* menuItem(CUDMDlg& window, int command)
    {
        for (QAction* top : window.GetMenu()->actions())
            for (QAction* item : top->menu()->actions())
                if (CModelessWithMenu::ItemId(item) == command) {
                    window.OnInitMenuPopup(top->menu());
                    return item;
                }
        return nullptr;
    }

    ScriptedFileChooser chooser;
    RecordedDialogs dialogs;
    std::vector<CountingPage*> pages;
};

TEST_F(UdmWindow, TheViewEntriesFollowThePagesThereAre)
{
    for (int count = 0; count <= 3; ++count) {
        SCOPED_TRACE(count);
        auto window = makeWindow(count);
        const struct
        {
            int command;
            int page;
        } entries[] = {{CUDMDlg::CmdViewProducts, 0}, {CUDMDlg::CmdViewAccessories, 1}, {CUDMDlg::CmdViewAccessoryLists, 2}};
        for (const auto& entry : entries) {
            QAction* item = menuItem(*window, entry.command);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->isEnabled(), entry.page < count) << entry.command;
            EXPECT_EQ(item->isChecked(), entry.page == 0 && count > 0) << entry.command;
        }
        if (count == 3) {
            menuItem(*window, CUDMDlg::CmdViewAccessoryLists)->trigger();
            EXPECT_EQ(window->GetTabs().currentIndex(), CUDMTabs::AccessoryListsPage);
            EXPECT_TRUE(menuItem(*window, CUDMDlg::CmdViewAccessoryLists)->isChecked());
            EXPECT_FALSE(menuItem(*window, CUDMDlg::CmdViewProducts)->isChecked());
        }
    }
}

TEST_F(UdmWindow, TheMenuIsTranslatedAndItsRulesReadTheProgram)
{
    insert(QStringLiteral("UDM_MNU"), {{652, 0, -1, QStringLiteral("&Datei")}, {33031, -1, 652, QStringLiteral("Trennen")}});
    auto window = makeWindow(1);
    EXPECT_EQ(window->GetMenu()->actions().at(0)->text(), "&Datei");
    QAction* disconnect = menuItem(*window, CUDMDlg::CmdDisconnect);
    EXPECT_EQ(disconnect->text(), "Trennen");
    EXPECT_TRUE(disconnect->isEnabled());
    EXPECT_TRUE(menuItem(*window, CUDMDlg::CmdFileNew)->isEnabled());
    libManager().ClearActiveLibrary();
    EXPECT_FALSE(menuItem(*window, CUDMDlg::CmdDisconnect)->isEnabled());
    EXPECT_FALSE(menuItem(*window, CUDMDlg::CmdSaveAs)->isEnabled());
    EXPECT_TRUE(menuItem(*window, CUDMDlg::CmdSelectActive)->isEnabled());
    logOnViewer();
    EXPECT_FALSE(menuItem(*window, CUDMDlg::CmdFileNew)->isEnabled());
}

TEST_F(UdmWindow, TheCaptionNamesTheActiveDatabase)
{
    auto window = makeWindow(0);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Universal Database Manager: ") + inFolder("products.db"));
    window->OnDisconnect();
    EXPECT_EQ(libManager().GetActiveLibrary(), nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Universal Database Manager: Not Connected"));
    insert(QStringLiteral("MOVREK_UI"), {{"DLG_UDMDIALOG", "Produktdatenbanken: %s"}, {"LABEL_NOTCONNECTED", "getrennt"}});
    window->UpdateDialogCaption();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Produktdatenbanken: getrennt"));
}

TEST_F(UdmWindow, WithNoDatabaseOpenTheWindowSaysWhatIsMissingAndWhoMayAddIt)
{
    auto window = makeWindow(0);
    window->show();
    EXPECT_FALSE(window->GetNoDatabaseText()->isVisible()) << "a database is open";

    libManager().CloseAll();
    window->UpdateDialogCaption();
    ASSERT_TRUE(window->GetNoDatabaseText()->isVisible());
    EXPECT_TRUE(window->GetNoDatabaseAction()->isVisible());
    EXPECT_EQ(window->GetNoDatabaseAction()->text(), "New database...");

    // A user who may not edit is told why there is no button.
    logOnViewer();
    window->UpdateNoDatabaseNotice();
    EXPECT_EQ(window->GetNoDatabaseText()->text(),
              QStringLiteral("There is no product database in the folder %1, and your user may not create one: ask "
                             "your administrator for a product database file for this folder.")
                  .arg(QDir::toNativeSeparators(udmFolder())));
    EXPECT_FALSE(window->GetNoDatabaseAction()->isVisible());

    // The texts come from the language database.
    logOnEditor();
    insert(QStringLiteral("MOVREK_UI"), {{"LABEL_UDMNODB", "Keine Datenbank in %s"}, {"BT_UDMNEWDB", "Neu..."}});
    window->UpdateNoDatabaseNotice();
    EXPECT_EQ(window->GetNoDatabaseText()->text(), "Keine Datenbank in " + QDir::toNativeSeparators(udmFolder()));
    EXPECT_EQ(window->GetNoDatabaseAction()->text(), "Neu...");
}

TEST_F(UdmWindow, ANewDatabaseOutsideTheFolderIsRefusedWithNothingChanged)
{
    auto window = makeWindow(0);
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    const QString outside = QDir(elsewhere).filePath(QStringLiteral("new.db"));
    chooser.answers = {outside};
    window->OnFileNew();
    EXPECT_EQ(chooser.request.initialDirectory, udmFolder());
    EXPECT_EQ(chooser.request.filter, "SQLite Database (*.db;*.sqlite)|*.db;*.sqlite||");
    EXPECT_EQ(host->prompts(), (std::vector<QString>{QStringLiteral(
                                   "The specified file does not reside on the configured UDM Qentar folder, could "
                                   "not create a database outside this folder.")}));
    EXPECT_FALSE(QFileInfo::exists(outside));
    EXPECT_EQ(libManager().GetCount(), 1);
    EXPECT_EQ(libManager().GetActiveLibrary(), database);

    // A folder that differs only in letter case is the folder.
    host->boxes.clear();
    const QString otherCase = udmFolder().left(udmFolder().size() - 3) + QStringLiteral("UDM");
    ASSERT_TRUE(QDir().mkpath(otherCase));
    const QString accepted = QDir(otherCase).filePath(QStringLiteral("new.db"));
    chooser.answers = {accepted};
    host->boxAnswers = {MsgBox::IDNO};
    window->OnFileNew();
    EXPECT_EQ(host->prompts(), (std::vector<QString>{QStringLiteral(
                                   "New empty product database created successfully.\nDo you want to open it?")}));
    EXPECT_TRUE(QFileInfo::exists(accepted));
    EXPECT_EQ(libManager().GetActiveLibrary(), database);
}

TEST_F(UdmWindow, ANewDatabaseNeverReplacesTheActiveOneButReplacesAnotherOpenOne)
{
    addProduct(1, QStringLiteral("KEEP-1"));
    UniversalDb::CProductDatabase* second = openDatabase(QStringLiteral("second.db"));
    ASSERT_NE(second, nullptr);
    addProduct(1, QStringLiteral("GONE-1"), {}, second);
    ASSERT_TRUE(libManager().SetActiveLibrary(inFolder("products.db")));
    auto window = makeWindow(1);

    chooser.answers = {inFolder("products.db")};
    window->OnFileNew();
    EXPECT_EQ(host->prompts(), (std::vector<QString>{QStringLiteral(
                                   "You're trying to overwrite the active database, please change the active database "
                                   "first.")}));
    EXPECT_EQ(productRows(*database), (std::vector<Row>{{QStringLiteral("KEEP-1"), 1}}));

    host->boxes.clear();
    chooser.answers = {inFolder("second.db")};
    host->boxAnswers = {MsgBox::IDYES};
    window->OnFileNew();
    ASSERT_EQ(host->questions.size(), 1u) << "how to fill the new database";
    EXPECT_EQ(host->questions[0].options.size(), 3);
    UniversalDb::CProductDatabase* replaced = libManager().GetActiveLibrary();
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->GetFileName(), inFolder("second.db"));
    EXPECT_EQ(libManager().GetCount(), 2);
    EXPECT_TRUE(productRows(*replaced).empty());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Universal Database Manager: ") + inFolder("second.db"));
    EXPECT_EQ(pages.front()->reloads, (std::vector<bool>{true}));
}

TEST_F(UdmWindow, TheFillQuestionLeavesTheDatabaseEmptyUnlessAnImportIsChosen)
{
    auto window = makeWindow(1);
    const struct
    {
        DialogRecorder::TaskAnswer answer;
        std::vector<std::string> opened;
    } cases[] = {
        {{MsgBox::IDCANCEL, MsgBox::FirstTaskOptionId + 1}, {}},
        {{MsgBox::IDOK, MsgBox::FirstTaskOptionId}, {}},
        {{MsgBox::IDOK, MsgBox::FirstTaskOptionId + 1}, {"vdma"}},
        // The ODBC import belongs to the products page, which these pages are not.
        {{MsgBox::IDOK, MsgBox::FirstTaskOptionId + 2}, {}},
    };
    int made = 0;
    for (const auto& c : cases) {
        const QString path = inFolder(QStringLiteral("new%1.db").arg(++made).toLatin1().constData());
        SCOPED_TRACE(path.toStdString());
        dialogs.opened.clear();
        chooser.answers = {path};
        host->boxAnswers = {MsgBox::IDYES};
        host->taskAnswers = {c.answer};
        window->OnFileNew();
        EXPECT_EQ(dialogs.opened, c.opened);
        ASSERT_NE(libManager().GetActiveLibrary(), nullptr);
        EXPECT_EQ(libManager().GetActiveLibrary()->GetFileName(), path);
        EXPECT_TRUE(productRows(*libManager().GetActiveLibrary()).empty());
    }
    EXPECT_EQ(host->questions.back().mainInstruction, "Please select how you'll fullfill this database:");
    EXPECT_EQ(host->questions.back().options.front(), "Leave database empty, data will be entered manually");
}

TEST_F(UdmWindow, SaveAsAddsACopyInTheFolderAndOnlyWritesOneElsewhere)
{
    addProduct(1, QStringLiteral("REF-B"));
    addProduct(2, QStringLiteral("REF-A"));
    const std::vector<Row> expected = {{QStringLiteral("REF-A"), 2}, {QStringLiteral("REF-B"), 1}};
    auto window = makeWindow(0);

    chooser.answers = {inFolder("copy.db")};
    window->OnSaveAs();
    EXPECT_TRUE(host->boxes.empty());
    EXPECT_EQ(libManager().GetCount(), 2);
    EXPECT_TRUE(libManager().IsLibraryOpen(inFolder("copy.db")));
    EXPECT_EQ(libManager().GetActiveLibrary(), database);
    EXPECT_EQ(productRowsOf(inFolder("copy.db")), expected);

    const QString elsewhere = dir.filePath(QStringLiteral("backup.db"));
    chooser.answers = {elsewhere};
    window->OnSaveAs();
    EXPECT_EQ(libManager().GetCount(), 2);
    EXPECT_EQ(libManager().GetActiveLibrary(), database);
    EXPECT_EQ(productRowsOf(elsewhere), expected);
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("backup.db*")}, QDir::Files),
              QStringList{QStringLiteral("backup.db")}) << "no temporary file is left";
}

TEST_F(UdmWindow, AFailedCopyLeavesNoFileAndAnOpenDatabaseIsNotOverwritten)
{
    insert(QStringLiteral("MOVREK_UI"), {{"MSG_UDMBACKUPERR", "Copy failed"}});
    addProduct(1, QStringLiteral("REF-1"));
    ASSERT_NE(openDatabase(QStringLiteral("other.db")), nullptr);
    addProduct(1, QStringLiteral("OTHER-1"), {}, libManager().GetActiveLibrary());
    ASSERT_TRUE(libManager().SetActiveLibrary(inFolder("products.db")));
    auto window = makeWindow(0);

    const QString missingFolder = dir.filePath(QStringLiteral("missing/copy.db"));
    for (const QString& target : {missingFolder, inFolder("other.db"), inFolder("products.db")}) {
        SCOPED_TRACE(target.toStdString());
        host->boxes.clear();
        chooser.answers = {target};
        window->OnSaveAs();
        EXPECT_EQ(host->prompts(), (std::vector<QString>{QStringLiteral("Copy failed")}));
    }
    EXPECT_FALSE(QFileInfo::exists(missingFolder));
    EXPECT_EQ(productRowsOf(inFolder("other.db")), (std::vector<Row>{{QStringLiteral("OTHER-1"), 1}}));
    EXPECT_EQ(productRows(*database), (std::vector<Row>{{QStringLiteral("REF-1"), 1}}));
    EXPECT_EQ(libManager().GetCount(), 2);
}

TEST_F(UdmWindow, SaveAsFromTheMenuThatCannotWriteSaysSoInEnglishWithoutATranslation)
{
    addProduct(1, QStringLiteral("REF-1"));
    auto window = makeWindow(0);
    const QString missingFolder = dir.filePath(QStringLiteral("missing/copy.db"));
    chooser.answers = {missingFolder};
    QAction* saveAs = menuItem(*window, CUDMDlg::CmdSaveAs);
    ASSERT_NE(saveAs, nullptr);
    ASSERT_TRUE(saveAs->isEnabled());
    saveAs->trigger();
    EXPECT_EQ(host->prompts(), (std::vector<QString>{QStringLiteral(
                                   "Failed while saving a copy of the active database; no file was written.")}));
    EXPECT_FALSE(QFileInfo::exists(missingFolder));
    EXPECT_EQ(productRows(*database), (std::vector<Row>{{QStringLiteral("REF-1"), 1}}));
}

TEST_F(UdmWindow, ChoosingTheActiveDatabaseAsksBeforeClosingTheCurrentOne)
{
    ASSERT_TRUE(UniversalDb::CProductDatabase::Create(inFolder("second.db")));
    ASSERT_TRUE(host->LoadUDMLibraries(0, nullptr, 0)) << TraceRecorder::lines().join(QString()).toStdString();
    ASSERT_TRUE(libManager().SetActiveLibrary(inFolder("products.db")));
    auto window = makeWindow(1);
    host->modal = [](QDialog& dialog) {
        auto* names = dialog.findChild<QListWidget*>(QStringLiteral("2016"));
        names->setCurrentRow(1);
        dialog.findChild<QPushButton*>(QStringLiteral("1"))->click();
        return dialog.result() == QDialog::Accepted ? int(MsgBox::IDOK) : int(MsgBox::IDCANCEL);
    };
    for (const int answer : {int(MsgBox::IDCANCEL), int(MsgBox::IDNO), int(MsgBox::IDYES)}) {
        host->boxAnswers = {answer};
        window->OnPickFromLoadedOnStartUp();
    }
    host->modal = nullptr;
    ASSERT_EQ(host->boxes.size(), 3u);
    EXPECT_EQ(host->boxes.front().prompt, "There is already an opened database, if you continue the current database "
                                          "will be closed.\nContinue?");
    EXPECT_EQ(libManager().GetActiveLibraryName(true), inFolder("second.db"));
    EXPECT_EQ(pages.front()->reloads, (std::vector<bool>{true}));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Universal Database Manager: ") + inFolder("second.db"));
}

TEST_F(UdmWindow, AStalePageReloadsWhenItIsShownAndTheListsPageAlways)
{
    auto window = makeWindow(3);
    CUDMTabs& tabs = window->GetTabs();
    tabs.SetProductsNeedRefresh(true);
    tabs.SetActiveTab(CUDMTabs::AccessoriesPage);
    EXPECT_TRUE(pages[1]->reloads.empty());
    tabs.SetAccessoriesNeedRefresh(true);
    tabs.SetActiveTab(CUDMTabs::AccessoryListsPage);
    EXPECT_EQ(pages[2]->reloads, (std::vector<bool>{false}));
    tabs.SetActiveTab(CUDMTabs::AccessoriesPage);
    EXPECT_EQ(pages[1]->reloads, (std::vector<bool>{false}));
    EXPECT_FALSE(tabs.AccessoriesNeedRefresh());
    tabs.SetActiveTab(CUDMTabs::ProductsPage);
    EXPECT_EQ(pages[0]->reloads, (std::vector<bool>{false}));
    EXPECT_FALSE(tabs.ProductsNeedRefresh());
    tabs.SetActiveTab(CUDMTabs::AccessoryListsPage);
    EXPECT_EQ(pages[2]->reloads, (std::vector<bool>{false, false}));

    window->Refresh(true);
    for (const CountingPage* page : pages)
        EXPECT_EQ(page->reloads.back(), true);
}

TEST_F(UdmWindow, TheToolsCheckTheLockAndUpdatesStartDisconnected)
{
    auto window = makeWindow(1);
    database->SetAllowProductChanges(false);
    ASSERT_FALSE(database->AllowProductChanges());
    window->OnToolsImportFromVDMALibrary();
    window->OnCrossVDMAReferences();
    EXPECT_EQ(host->boxes.size(), 2u);
    EXPECT_TRUE(dialogs.opened.empty());
    ASSERT_TRUE(database->SetAllowProductChanges(true));
    host->boxes.clear();
    window->OnChangePLSourceOrigins();
    EXPECT_EQ(dialogs.opened, (std::vector<std::string>{"origins"}));

    // Without a component-library folder the user is asked first, and the folders dialog opens
    // on Yes; with both folders the update opens, the active database cleared.
    dialogs.opened.clear();
    host->SetUserVDMAFolder(QString());
    host->boxAnswers = {MsgBox::IDYES, MsgBox::IDNO};
    window->OnCheckForUpdates();
    EXPECT_EQ(dialogs.opened, (std::vector<std::string>{"folders"}));
    EXPECT_EQ(host->boxes.size(), 2u);
    EXPECT_EQ(libManager().GetActiveLibrary(), database);

    dialogs.opened.clear();
    host->SetUserVDMAFolder(dir.filePath(QStringLiteral("vdma")));
    window->OnCheckForUpdates();
    EXPECT_EQ(dialogs.opened, (std::vector<std::string>{"update"}));
    EXPECT_EQ(libManager().GetActiveLibrary(), nullptr);
    EXPECT_EQ(pages.front()->reloads, (std::vector<bool>{true}));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Universal Database Manager: Not Connected"));
}

} // namespace
