#pragma once

#include "controls/CModelessWithMenu.h"
#include "productdb/manager/CUDMTabs.h"

#include <QString>

class QLabel;
class QMenuBar;
class QPushButton;

namespace UniversalDbUI {

class CUDMLibManager;

// The product database manager window: creates, chooses, copies and disconnects the product
// databases of the user's product-database folder, switches between its pages and runs the
// database tools. The pages work on the records; the window owns the menu, the caption and the
// order of the checks around each command.
class CUDMDlg : public CModelessWithMenu
{
    Q_OBJECT
public:
    enum ControlId { IDD = 446, IDC_PLACEHOLDER = 1257, MenuId = 652 };
    enum Command : int {
        CmdFileNew = 57600,
        CmdSelectActive = 33046,
        CmdSaveAs = 33058,
        CmdDisconnect = 33031,
        CmdViewAccessories = 33028,
        CmdViewProducts = 33029,
        CmdViewAccessoryLists = 33040,
        CmdVDMABrowser = 32932,
        CmdLaunchSISTEMA = 33065,
        CmdRefresh = 33035,
        CmdCrossVDMAReferences = 33055,
        CmdChangePLSourceOrigins = 33056,
        CmdImportFromVDMA = 33066,
        CmdCheckForUpdates = 33069,
        CmdProductImageSearch = 33072
    };

    // What the enable rules of the menu read.
    struct CommandContext
    {
        bool userCanEdit = false;
        bool hasBaseFolder = false;
        int openDatabases = 0;
        bool activeDatabaseOpen = false;
        int pages = 0;
        int activePage = -1;
        bool gridEditing = false;
        bool sistemaFound = false;
        bool internetConnection = false;
        bool rowsSelected = false;
    };
    static bool IsCommandEnabled(int command, const CommandContext& context);

    // The pages the program has.
    static CUDMTabs::PageMakers ProgramPages();

    explicit CUDMDlg(QWidget* parent = nullptr, CUDMTabs::PageMakers pages = ProgramPages());

    // Makes the file the active database and reopens it; false, silently, on any failure.
    bool OpenDatabase(const QString& path);
    // Every page reloads what it shows.
    void Refresh(bool reload);
    // After a new database opened: empty, or filled from a component library or an ODBC source.
    void OnAskUserToFillDataFromSource();
    void UpdateDialogCaption();
    // While no product database is open the window says what is missing and offers the step
    // that adds it: a new database in the folder, or the folder itself.
    void UpdateNoDatabaseNotice();
    QLabel* GetNoDatabaseText() const { return m_noDatabaseText; }
    QPushButton* GetNoDatabaseAction() const { return m_noDatabaseAction; }
    CommandContext CurrentContext() const;
    CUDMTabs& GetTabs() { return m_tabs; }

    // The menu's commands.
    void OnFileNew();
    void OnPickFromLoadedOnStartUp();
    void OnSaveAs();
    void OnDisconnect();
    void OnViewLaunchSISTEMA();
    void OnChangePLSourceOrigins();
    void OnToolsImportFromVDMALibrary();
    void OnCrossVDMAReferences();
    void OnCheckForUpdates();
    // The products page's picture search for its selected rows.
    void OnProductImageSearch();
    // A page became the current one: a page marked stale reloads.
    int OnTabChanged(int index);

private:
    QMenuBar* BuildMenu();
    void TranslateStaticCtrls();
    void RegisterCommands();
    // A database file the user names in the product-database folder's dialog; empty on Cancel.
    QString AskDatabaseFile();
    // The active database, when it is open.
    UniversalDb::CProductDatabase* ActiveOpenDatabase() const;
    void Warn(const char* key, const char* english);
    void ImportFromODBC();
    CUDMLibManager* LibManager() const;
    // The notice's step: a new database, or the folders and then the databases in them.
    void OnNoDatabaseAction();

    CUDMTabs m_tabs;
    QWidget* m_noDatabaseNotice;
    QLabel* m_noDatabaseText;
    QPushButton* m_noDatabaseAction;
};

} // namespace UniversalDbUI
