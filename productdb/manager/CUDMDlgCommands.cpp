// The menu commands of the product database manager window.
#include "productdb/manager/CUDMDlg.h"
#include "productdb/manager/CUDMProductsDlgTab.h"

#include "app/CMovrekAppServices.h"
#include "app/LanguageSections.h"
#include "controls/IBrowseDialogs.h"
#include "platform/MessageBoxStyles.h"
#include "platform/TaskDialogRequest.h"
#include "serialization/SafeFormat.h"
#include "productdb/CProductDatabase.h"
#include "productdb/manager/CUDMLibManager.h"
#include "productdb/manager/CUDMVDMAPickerDlg.h"
#include "productdb/manager/IUDMManagerDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace UniversalDbUI {

namespace {

// A folder as the file system names it, so that links and "." or ".." do not make two names
// of one folder differ; the cleaned absolute path when the folder does not exist.
QString FolderName(const QString& folder)
{
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

bool LiesInFolder(const QString& path, const QString& folder, Qt::CaseSensitivity sensitivity)
{
    return !folder.isEmpty()
           && QString::compare(FolderName(QFileInfo(path).absolutePath()), FolderName(folder), sensitivity) == 0;
}

bool SameFile(const QString& a, const QString& b)
{
    return QString::compare(QFileInfo(a).absoluteFilePath(), QFileInfo(b).absoluteFilePath(), Qt::CaseInsensitive) == 0;
}

} // namespace

QString CUDMDlg::AskDatabaseFile()
{
    CMovrekAppServices* app = CMovrekAppServices::Instance();
    const CUDMLibManager* manager = LibManager();
    if (!app || !manager)
        return {};
    QString filter;
    app->GetFileFilter(filter, QStringLiteral("FILE_FILTER_SQLITE"));
    return CustomUICtrls::IBrowseDialogs::Current().AskSaveFile(
        this, {QString(), manager->GetBaseFolder(), QStringLiteral("db"), filter, false});
}

void CUDMDlg::OnFileNew()
{
    CMovrekAppServices* app = CMovrekAppServices::Instance();
    CUDMLibManager* manager = LibManager();
    const QString path = AskDatabaseFile();
    if (path.isEmpty() || !app || !manager)
        return;
    if (!LiesInFolder(path, manager->GetBaseFolder(), Qt::CaseInsensitive)) {
        Warn("MSG_UDMPATHERROR", "The specified file does not reside on the configured UDM Qentar folder, could not "
                                 "create a database outside this folder.");
        return;
    }
    const UniversalDb::CProductDatabase* active = manager->GetActiveLibrary();
    if (active && SameFile(active->GetFileName(), path)) {
        Warn("MSG_UDMDBOVERWRITE", "You're trying to overwrite the active database, please change the active database "
                                   "first.");
        return;
    }
    // The file dialog had the overwrite confirmed.
    if (manager->IsLibraryOpen(path))
        manager->DeleteLibrary(path);
    else if (QFileInfo::exists(path))
        QFile::remove(path);
    if (!UniversalDb::CProductDatabase::Create(path)) {
        Warn("MSG_UDMDBCERR", "Failed while creating the new products database.");
        return;
    }
    const int answer = app->DoMessageBox(
        app->Text(MovrekUi, QStringLiteral("MSG_UDMASKNEWDBOPEN"),
                  QStringLiteral("New empty product database created successfully.\nDo you want to open it?")),
        MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION);
    if (answer == MsgBox::IDYES && OpenDatabase(path))
        OnAskUserToFillDataFromSource();
}

void CUDMDlg::OnAskUserToFillDataFromSource()
{
    CMovrekAppServices* app = CMovrekAppServices::Instance();
    if (!app)
        return;
    auto text = [app](const char* key, const char* english) {
        return app->Text(MovrekUi, QLatin1String(key), QLatin1String(english));
    };
    TaskDialogRequest request;
    request.mainInstruction = text("LABEL_UDMHOWTOFILL", "Please select how you'll fullfill this database:");
    request.options = {text("LABEL_UDMOPLEAVEEMPTY", "Leave database empty, data will be entered manually"),
                       text("LABEL_UDMOPIMPVDMA", "Import data from a VDMA library"),
                       text("LABEL_UDMOPIMPODBC", "Import data from an ODBC source")};
    request.iconKind = 32;
    request.commonButtons = MsgBox::TDCBF_OK_BUTTON;
    int chosen = MsgBox::FirstTaskOptionId;
    if (app->ShowTaskDialog(this, chosen, request) != MsgBox::IDOK)
        return;
    if (chosen == MsgBox::FirstTaskOptionId + 1)
        OnToolsImportFromVDMALibrary();
    else if (chosen == MsgBox::FirstTaskOptionId + 2)
        ImportFromODBC();
}

void CUDMDlg::OnPickFromLoadedOnStartUp()
{
    CMovrekAppServices* app = CMovrekAppServices::Instance();
    if (!app)
        return;
    const UniversalDb::CProductDatabase* active = ActiveOpenDatabase();
    QString chosen;
    if (!app->DoPickUDMLibraryFromLoaded(chosen, false, active ? active->GetFileName() : QString(), this))
        return;
    if (active
        && app->DoMessageBox(app->Text(MovrekUi, QStringLiteral("MSG_UDMMSGERRODB"),
                                       QStringLiteral("There is already an opened database, if you continue the "
                                                      "current database will be closed.\nContinue?")),
                             MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION)
               != MsgBox::IDYES)
        return;
    OpenDatabase(chosen);
}

void CUDMDlg::OnSaveAs()
{
    UniversalDb::CProductDatabase* active = ActiveOpenDatabase();
    CUDMLibManager* manager = LibManager();
    if (!active || !manager)
        return;
    const QString path = AskDatabaseFile();
    if (path.isEmpty())
        return;
    // An open database's file is not replaced under it.
    if (manager->IsLibraryOpen(path) || !active->SaveAsNew(path)) {
        Warn("MSG_UDMBACKUPERR", "Failed while saving a copy of the active database; no file was written.");
        return;
    }
    if (LiesInFolder(path, manager->GetBaseFolder(), Qt::CaseSensitive))
        manager->OpenLibrary(path, 1);
}

void CUDMDlg::OnDisconnect()
{
    CMovrekAppServices* app = CMovrekAppServices::Instance();
    if (app && app->GetUDMActiveDb()) {
        app->ClearUDMActiveDb();
        Refresh(true);
    }
    UpdateDialogCaption();
}

void CUDMDlg::OnViewLaunchSISTEMA()
{
    if (CMovrekAppServices* app = CMovrekAppServices::Instance())
        app->LaunchSISTEMA({});
}

void CUDMDlg::OnChangePLSourceOrigins()
{
    UniversalDb::CProductDatabase* active = ActiveOpenDatabase();
    if (!active)
        return;
    std::list<PLSourceOriginChange> changes;
    auto* products = qobject_cast<CUDMProductsDlgTab*>(m_tabs.GetProductsTab());
    CMovrekAppServices* app = CMovrekAppServices::Instance();
    if (IUDMManagerDialogs::Current().ChangePLSourceOrigins(this, active->GetAllPLSourceOrigins(), changes)
            != MsgBox::IDOK
        || changes.empty() || !products || !app)
        return;
    unsigned notReplaced = 0;
    const int changed = products->ChangePLSourceOrigins(changes, notReplaced);
    const QString message =
        changed == 0 ? app->Text(MovrekUi, QStringLiteral("MSG_UDMXCHGORIGINNONE"),
                                 QStringLiteral("No changes were made to the database, the new PL source destinations "
                                                "didn't produced any match."))
                     : SafeFormat(app->Text(MovrekUi, QStringLiteral("MSG_UDMXCHGORIGIN"),
                                            QStringLiteral("Changed %u pl sources, %u origins were not replaced "
                                                           "because there was no match for the product on the new "
                                                           "origin.")),
                                  {unsigned(changed), notReplaced});
    app->DoMessageBox(message, MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION);
}

void CUDMDlg::OnToolsImportFromVDMALibrary()
{
    UniversalDb::CProductDatabase* active = ActiveOpenDatabase();
    CMovrekAppServices* app = CMovrekAppServices::Instance();
    if (!active || !app)
        return;
    if (!active->AllowChanges()) {
        app->ShowLockedUDMDatabaseMsg();
        return;
    }
    // Every option is offered each time, so one left unticked once stays reachable.
    IUDMManagerDialogs::VDMAImportChoice chosen;
    if (IUDMManagerDialogs::Current().PickVDMAImport(this, CUDMVDMAPickerDlg::AllOptions, chosen) != MsgBox::IDOK
        || !chosen.library)
        return;
    if (auto* products = qobject_cast<CUDMProductsDlgTab*>(m_tabs.GetProductsTab()))
        products->ImportFromVDMALibrary(*chosen.library, chosen.copyOptions, chosen.groups);
}

void CUDMDlg::OnCheckForUpdates()
{
    CMovrekAppServices* app = CMovrekAppServices::Instance();
    if (!app)
        return;
    while (app->GetUserVDMAFolder().isEmpty() || app->GetUserUDMFolder().isEmpty()) {
        if (app->DoMessageBox(QStringLiteral("You must configure your UDM and VDMA folders before using this tool.\n"
                                             "Do you want to do so now?"),
                              MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONEXCLAMATION)
            != MsgBox::IDYES)
            return;
        IUDMManagerDialogs::Current().ManageUserFolders(this);
    }
    // The update replaces database files: none stays active while it runs.
    if (app->GetUDMActiveDb()) {
        app->ClearUDMActiveDb();
        Refresh(true);
    }
    UpdateDialogCaption();
    IUDMManagerDialogs::Current().CheckForDatabaseUpdates(this);
}

void CUDMDlg::OnCrossVDMAReferences()
{
    UniversalDb::CProductDatabase* active = ActiveOpenDatabase();
    CMovrekAppServices* app = CMovrekAppServices::Instance();
    if (!active || !app)
        return;
    if (!active->AllowProductChanges()) {
        app->ShowLockedUDMDatabaseMsg();
        return;
    }
    if (auto* products = qobject_cast<CUDMProductsDlgTab*>(m_tabs.GetProductsTab()))
        products->CrossVDMAReferences();
}

void CUDMDlg::OnProductImageSearch()
{
    if (auto* products = qobject_cast<CUDMProductsDlgTab*>(m_tabs.GetProductsTab()))
        products->ProductImageSearch();
}

void CUDMDlg::ImportFromODBC()
{
    if (auto* products = qobject_cast<CUDMProductsDlgTab*>(m_tabs.GetProductsTab()))
        products->OnImportFromODBC();
}

} // namespace UniversalDbUI
