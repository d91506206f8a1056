#include "productdb/manager/CUDMDlg.h"

#include "app/CMovrekAppServices.h"
#include "app/LanguageSections.h"
#include "app/MenuTranslator.h"
#include "platform/CWaitCursor.h"
#include "productdb/CProductDatabase.h"
#include "productdb/manager/CUDMAccesoriesTabDlg.h"
#include "productdb/manager/CUDMAccessoryListsTabDlg.h"
#include "productdb/manager/CUDMLibManager.h"
#include "productdb/manager/CUDMProductsDlgTab.h"
#include "productdb/manager/CUDMToolbarDlg.h"
#include "productdb/manager/IUDMManagerDialogs.h"
#include "serialization/SafeFormat.h"
#include "serialization/ShellUtils.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace UniversalDbUI {

namespace {

struct MenuItem
{
    int command; // 0 for a separator
    const char* text;
};

struct MenuPopup
{
    const char* text;
    std::vector<MenuItem> items;
};

const std::vector<MenuPopup>& MenuLayout()
{
    static const std::vector<MenuPopup> layout = {
        {"&File",
         {{CUDMDlg::CmdFileNew, "&New..."},
          {CUDMDlg::CmdSelectActive, "Select ACTIVE DB..."},
          {CUDMDlg::CmdSaveAs, "Save As..."},
          {0, nullptr},
          {CUDMDlg::CmdDisconnect, "Disconnect"}}},
        {"&View",
         {{CUDMDlg::CmdViewAccessories, "Accesories"},
          {CUDMDlg::CmdViewProducts, "Products"},
          {CUDMDlg::CmdViewAccessoryLists, "List Of Accessories"},
          {0, nullptr},
          {CUDMDlg::CmdVDMABrowser, "VDMA Browser"},
          {CUDMDlg::CmdLaunchSISTEMA, "Launch SISTEMA"},
          {0, nullptr},
          {CUDMDlg::CmdRefresh, "Refresh"}}},
        {"&Tools",
         {{CUDMDlg::CmdCrossVDMAReferences, "Cross VDMA References Wirh Product References"},
          {CUDMDlg::CmdChangePLSourceOrigins, "Change VDMA PL Source origins"},
          {0, nullptr},
          {CUDMDlg::CmdImportFromVDMA, "Import from VDMA Library"},
          {0, nullptr},
          {CUDMDlg::CmdCheckForUpdates, "Check for database updates..."},
          {CUDMDlg::CmdProductImageSearch, "Product Image Search"}}},
    };
    return layout;
}

// A page built over its parent and initialised.
template <class Page>
CUDMTabs::PageMaker PageMakerOf()
{
    return [](QWidget* parent) -> std::unique_ptr<CUDMToolbarDlg> {
        auto page = std::make_unique<Page>(parent);
        page->OnInitDialog();
        return page;
    };
}

} // namespace

bool CUDMDlg::IsCommandEnabled(int command, const CommandContext& c)
{
    const bool productTool = c.activePage == CUDMTabs::ProductsPage && c.userCanEdit && c.activeDatabaseOpen;
    switch (command) {
    case CmdFileNew: return c.userCanEdit && c.hasBaseFolder;
    case CmdSelectActive: return c.openDatabases > 0;
    case CmdSaveAs: return c.activeDatabaseOpen;
    case CmdDisconnect:
    case CmdRefresh: return c.activeDatabaseOpen && !c.gridEditing;
    case CmdViewProducts: return c.pages > 0;
    case CmdViewAccessories: return c.pages > 1;
    case CmdViewAccessoryLists: return c.pages > 2;
    case CmdLaunchSISTEMA: return c.sistemaFound;
    case CmdCrossVDMAReferences:
    case CmdChangePLSourceOrigins:
    case CmdImportFromVDMA: return productTool;
    case CmdCheckForUpdates: return c.internetConnection;
    case CmdProductImageSearch: return productTool && c.rowsSelected;
    default: return false;
    }
}

CUDMTabs::PageMakers CUDMDlg::ProgramPages()
{
    CUDMTabs::PageMakers pages;
    pages[CUDMTabs::ProductsPage] = PageMakerOf<CUDMProductsDlgTab>();
    pages[CUDMTabs::AccessoriesPage] = PageMakerOf<CUDMAccesoriesTabDlg>();
    pages[CUDMTabs::AccessoryListsPage] = PageMakerOf<CUDMAccessoryListsTabDlg>();
    return pages;
}

CUDMDlg::CUDMDlg(QWidget* parent, CUDMTabs::PageMakers pages)
    : CModelessWithMenu(IDD, parent)
    , m_tabs(std::move(pages))
    , m_noDatabaseNotice(new QWidget(this))
    , m_noDatabaseText(new QLabel(m_noDatabaseNotice))
    , m_noDatabaseAction(new QPushButton(m_noDatabaseNotice))
{
    setObjectName(QString::number(IDD));
    // 475 x 283 dialog units of the 8-point dialog font.
    resize(713, 460);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_noDatabaseNotice->setObjectName(QStringLiteral("NoDatabaseNotice"));
    m_noDatabaseText->setObjectName(QStringLiteral("NoDatabaseText"));
    m_noDatabaseText->setWordWrap(true);
    m_noDatabaseText->setTextFormat(Qt::PlainText);
    m_noDatabaseAction->setObjectName(QStringLiteral("NoDatabaseAction"));
    auto* notice = new QHBoxLayout(m_noDatabaseNotice);
    notice->addWidget(m_noDatabaseText, 1);
    notice->addWidget(m_noDatabaseAction, 0, Qt::AlignVCenter);
    connect(m_noDatabaseAction, &QPushButton::clicked, this, &CUDMDlg::OnNoDatabaseAction);
    layout->addWidget(m_noDatabaseNotice);
    auto* placeholder = new QWidget(this);
    placeholder->setObjectName(QString::number(IDC_PLACEHOLDER));
    layout->addWidget(placeholder);
    TranslateStaticCtrls();
    RegisterCommands();
    if (m_tabs.CreateTabs(this, IDC_PLACEHOLDER, true))
        connect(&m_tabs, &QTabWidget::currentChanged, this, [this](int index) { OnTabChanged(index); });
}

CUDMLibManager* CUDMDlg::LibManager() const
{
    CMovrekAppServices* app = CMovrekAppServices::Instance();
    return app ? &app->GetUDMLibraryManager() : nullptr;
}

UniversalDb::CProductDatabase* CUDMDlg::ActiveOpenDatabase() const
{
    CMovrekAppServices* app = CMovrekAppServices::Instance();
    UniversalDb::CProductDatabase* active = app ? app->GetUDMActiveDb() : nullptr;
    return active && active->IsOpen() ? active : nullptr;
}

void CUDMDlg::Warn(const char* key, const char* english)
{
    if (CMovrekAppServices* app = CMovrekAppServices::Instance())
        app->DoMessageBox(app->Text(MovrekUi, QLatin1String(key), QLatin1String(english)),
                          MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
}

QMenuBar* CUDMDlg::BuildMenu()
{
    auto* bar = new QMenuBar(this);
    for (const MenuPopup& popup : MenuLayout()) {
        QMenu* menu = bar->addMenu(QString::fromLatin1(popup.text));
        for (const MenuItem& item : popup.items) {
            if (!item.command) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(QString::fromLatin1(item.text));
            MenuTranslator::SetCommandId(action, item.command);
        }
    }
    return bar;
}

void CUDMDlg::TranslateStaticCtrls()
{
    UpdateDialogCaption();
    if (GetMenu())
        return;
    QMenuBar* bar = BuildMenu();
    if (CMovrekAppServices* app = CMovrekAppServices::Instance())
        app->TranslateMenu(QStringLiteral("UDM_MNU"), bar, MenuId);
    SetMenu(bar);
}

void CUDMDlg::RegisterCommands()
{
    const std::vector<std::pair<int, CommandHandler>> commands = {
        {CmdFileNew, [this] { OnFileNew(); }},
        {CmdSelectActive, [this] { OnPickFromLoadedOnStartUp(); }},
        {CmdSaveAs, [this] { OnSaveAs(); }},
        {CmdDisconnect, [this] { OnDisconnect(); }},
        {CmdViewAccessories, [this] { m_tabs.SetActiveTab(CUDMTabs::AccessoriesPage); }},
        {CmdViewProducts, [this] { m_tabs.SetActiveTab(CUDMTabs::ProductsPage); }},
        {CmdViewAccessoryLists, [this] { m_tabs.SetActiveTab(CUDMTabs::AccessoryListsPage); }},
        {CmdLaunchSISTEMA, [this] { OnViewLaunchSISTEMA(); }},
        {CmdRefresh, [this] { Refresh(false); }},
        {CmdCrossVDMAReferences, [this] { OnCrossVDMAReferences(); }},
        {CmdChangePLSourceOrigins, [this] { OnChangePLSourceOrigins(); }},
        {CmdImportFromVDMA, [this] { OnToolsImportFromVDMALibrary(); }},
        {CmdCheckForUpdates, [this] { OnCheckForUpdates(); }},
        {CmdProductImageSearch, [this] { OnProductImageSearch(); }},
    };
    for (const auto& [command, handler] : commands) {
        OnCommand(command, handler);
        OnUpdateCommand(command, [this](CCmdUI& state) {
            const CommandContext context = CurrentContext();
            state.Enable(IsCommandEnabled(state.m_nID, context));
            const int page = state.m_nID == CmdViewProducts       ? CUDMTabs::ProductsPage
                             : state.m_nID == CmdViewAccessories    ? CUDMTabs::AccessoriesPage
                             : state.m_nID == CmdViewAccessoryLists ? CUDMTabs::AccessoryListsPage
                                                                    : -1;
            if (page >= 0)
                state.SetCheck(context.activePage == page);
        });
    }
}

CUDMDlg::CommandContext CUDMDlg::CurrentContext() const
{
    CommandContext context;
    CMovrekAppServices* app = CMovrekAppServices::Instance();
    const CUDMLibManager* manager = LibManager();
    context.userCanEdit = app && app->UserCanEdit();
    context.hasBaseFolder = manager && !manager->GetBaseFolder().isEmpty();
    context.openDatabases = manager ? manager->GetCount() : 0;
    context.activeDatabaseOpen = ActiveOpenDatabase() != nullptr;
    context.pages = m_tabs.count();
    context.activePage = m_tabs.currentIndex();
    context.gridEditing = m_tabs.IsProductsGridEditing();
    context.sistemaFound = !FindSISTEMAExecutable().isEmpty();
    context.internetConnection = app && app->HasInternetConnection();
    context.rowsSelected = m_tabs.ProductsHaveSelectedRows();
    return context;
}

void CUDMDlg::UpdateDialogCaption()
{
    const UniversalDb::CProductDatabase* active = ActiveOpenDatabase();
    const QString connected = active ? active->GetFileName()
                                     : IAppInterface::TextOf(MovrekUi, QStringLiteral("LABEL_NOTCONNECTED"),
                                                             QStringLiteral("Not Connected"));
    setWindowTitle(SafeFormat(IAppInterface::TextOf(MovrekUi, QStringLiteral("DLG_UDMDIALOG"),
                                                    QStringLiteral("Universal Database Manager: %s")),
                              {connected}));
    UpdateNoDatabaseNotice();
}

void CUDMDlg::UpdateNoDatabaseNotice()
{
    const CUDMLibManager* manager = LibManager();
    const CommandContext context = CurrentContext();
    m_noDatabaseNotice->setVisible(context.openDatabases == 0);
    if (context.openDatabases != 0)
        return;
    const auto text = [](const char* key, const char* english) {
        return IAppInterface::TextOf(MovrekUi, QLatin1String(key), QLatin1String(english));
    };
    if (!context.hasBaseFolder) {
        m_noDatabaseText->setText(text("LABEL_UDMNOFOLDER",
                                       "No product database is open, and no product database folder is set. Set the "
                                       "folder of the product databases first; a new database is then made there."));
        m_noDatabaseAction->setText(text("BT_UDMSETFOLDERS", "Set folders..."));
        m_noDatabaseAction->setVisible(true);
        return;
    }
    const QString folder = manager ? QDir::toNativeSeparators(manager->GetBaseFolder()) : QString();
    if (!IsCommandEnabled(CmdFileNew, context)) {
        m_noDatabaseText->setText(SafeFormat(
            text("LABEL_UDMNODBNOEDIT", "There is no product database in the folder %s, and your user may not create "
                                        "one: ask your administrator for a product database file for this folder."),
            {folder}));
        m_noDatabaseAction->setVisible(false);
        return;
    }
    m_noDatabaseText->setText(SafeFormat(
        text("LABEL_UDMNODB", "There is no product database in the folder %s yet. Create one with File > New..., or "
                              "with the button here."),
        {folder}));
    m_noDatabaseAction->setText(text("BT_UDMNEWDB", "New database..."));
    m_noDatabaseAction->setVisible(true);
}

void CUDMDlg::OnNoDatabaseAction()
{
    if (CurrentContext().hasBaseFolder) {
        OnFileNew();
        return;
    }
    CMovrekAppServices* app = CMovrekAppServices::Instance();
    if (!app)
        return;
    IUDMManagerDialogs::Current().ManageUserFolders(this);
    // The databases of the folder now set, as start-up loads them.
    if (!app->GetUserUDMFolder().isEmpty()) {
        app->UnLoadUDMLibraries();
        app->LoadUDMLibraries(0, nullptr, 1);
        Refresh(true);
    }
    UpdateDialogCaption();
}

void CUDMDlg::Refresh(bool reload)
{
    for (int page = 0; page < CUDMTabs::PageCount; ++page)
        if (CUDMToolbarDlg* shown = m_tabs.GetPage(page))
            shown->RefreshPage(reload);
}

int CUDMDlg::OnTabChanged(int index)
{
    CUDMToolbarDlg* shown = qobject_cast<CUDMToolbarDlg*>(m_tabs.widget(index));
    if (!shown)
        return 0;
    if (shown == m_tabs.GetAccessoriesTab()) {
        if (m_tabs.AccessoriesNeedRefresh()) {
            shown->RefreshPage(false);
            m_tabs.SetAccessoriesNeedRefresh(false);
        }
    } else if (shown == m_tabs.GetProductsTab()) {
        if (m_tabs.ProductsNeedRefresh()) {
            shown->RefreshPage(false);
            m_tabs.SetProductsNeedRefresh(false);
        }
    } else if (shown == m_tabs.GetAccessoryListsTab()) {
        m_tabs.SetAccessoryListsNeedRefresh(false);
        shown->RefreshPage(false);
    }
    return 0;
}

bool CUDMDlg::OpenDatabase(const QString& path)
{
    const CWaitCursor wait;
    CUDMLibManager* manager = LibManager();
    if (!manager || !manager->SetActiveLibrary(path))
        return false;
    UniversalDb::CProductDatabase* active = manager->GetActiveLibrary();
    if (!active || !active->Open(active->GetFileName(), UniversalDb::CProductDatabase::DefaultOpenFlags, true))
        return false;
    if (CMovrekAppServices* app = CMovrekAppServices::Instance())
        app->NoteUDMLibraryOpened();
    Refresh(true);
    UpdateDialogCaption();
    return true;
}

} // namespace UniversalDbUI
