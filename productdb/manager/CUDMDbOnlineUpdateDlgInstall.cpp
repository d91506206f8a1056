#include "productdb/manager/CUDMDbOnlineUpdateDlg.h"

#include "app/CMainFrame.h"
#include "app/CMovrekAppServices.h"
#include "layoutui/CESDCatalogsPane.h"
#include "layoutui/CElementsBasicAndComplexPane.h"
#include "layoutui/CUDMPane.h"
#include "media/CFtpDownloader.h"
#include "platform/CWaitCursor.h"
#include "platform/MessageBoxStyles.h"
#include "platform/ReplaceFileWith.h"
#include "productdb/CProductDatabase.h"
#include "productdb/CUpdateArchive.h"
#include "productdb/ProductDbNames.h"
#include "serialization/SafeFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QTreeWidget>

namespace UniversalDbUI {

namespace {
const QColor DownloadedBackground(196, 255, 196);
const QColor InstalledBackground(0, 255, 0);
const QColor FailedBackground(255, 0, 0);

// Only a file that opens as a product database may replace one; it is read, never changed.
bool isProductDatabaseFile(const QString& path)
{
    UniversalDb::CProductDatabase database;
    if (!database.Open(path, CppSQLite3DB::OpenReadOnly, false))
        return false;
    return database.TableExists(UniversalDb::ProductDbNames::CONFIGURATION)
        && database.TableExists(UniversalDb::ProductDbNames::PRODUCTS);
}
} // namespace

bool CUDMDbOnlineUpdateDlg::IsPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char(':'));
}

void CUDMDbOnlineUpdateDlg::OnBnClickedOk()
{
    if (m_entries.empty() || !m_app)
        return;
    if (box(Text("MSG_ASKCONFIRMDBUPDATE", "Are you sure do you want to install all the available updates?"),
            MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION)
        != MsgBox::IDYES)
        return;
    const int count = int(m_entries.size());
    setStatus(Text("MSG_STATUSDOWNLOADINGFILES", "Downloading required files to temporary location..."));
    if (DownloadAllFiles() < count) {
        setStatus({});
        box(Text("MSG_INSTALLFILEFAIL", "Not all the files required for the update were downloaded.\n"
                                        "Can't update the databases until all the files are downloaded.\n"
                                        "Please try again later, server maybe busy."),
            MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        ClearUpdateList();
        return;
    }
    setStatus(Text("MSG_UNLOADINGLIBRARIES", "Closing current library files..."));
    forgetInstalledObjects();
    if (HasUpdateOfKind(KindDatabase))
        m_app->UnLoadUDMLibraries();
    if (HasUpdateOfKind(KindComponentLibrary))
        m_app->UnLoadVDMALibraries();
    setStatus(Text("MSG_INSTALLINGFILES", "Installing files to their configured folders..."));
    if (InstallAllFiles() < count) {
        // What was closed is opened again from what the disk now holds.
        ReloadLibraries();
        const QString text =
            Text("MSG_INSTALLDISKFULL", "Failed installing files. Your hard disk may be full, please check and try again.");
        setStatus(text);
        box(text, MsgBox::MB_OK | MsgBox::MB_ICONERROR);
        ClearUpdateList();
        return;
    }
    if (!ReloadLibraries()) {
        setStatus(Text("MSG_DBRELOADFAIL", "Failed while trying to reload library files."));
        box(Text("MSG_UDMVDMALIBRELOADFAIL", "Failed while trying to reload library files."),
            MsgBox::MB_OK | MsgBox::MB_ICONERROR);
        return;
    }
    const QString done = Text("MSG_ENDOFDBUPDATE", "Update finished, the libraries are ready to be used.");
    setStatus(done);
    box(done, MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION);
    accept();
}

void CUDMDbOnlineUpdateDlg::forgetInstalledObjects()
{
    for (UpdateEntry& entry : m_entries) {
        entry.database = nullptr;
        entry.library = nullptr;
    }
}

QTreeWidgetItem* CUDMDbOnlineUpdateDlg::rowOfEntry(int row, UpdateEntry*& entry)
{
    QTreeWidgetItem* item = m_list->topLevelItem(row);
    const int number = item ? item->data(ColRemoteFile, Qt::UserRole).toInt() : -1;
    entry = number >= 0 && number < int(m_entries.size()) ? &m_entries[number] : nullptr;
    return item;
}

void CUDMDbOnlineUpdateDlg::showRowStatus(QTreeWidgetItem* row, const QString& text, const QColor& background)
{
    row->setText(ColStatus, text);
    if (background.isValid())
        row->setBackground(ColStatus, background);
    row->setForeground(ColStatus, m_list->palette().text());
    m_list->scrollToItem(row);
    // The work runs without the event loop: the row shows its state at once.
    m_list->viewport()->repaint();
}

int CUDMDbOnlineUpdateDlg::DownloadAllFiles()
{
    m_progress->setValue(0);
    const int rows = m_list->topLevelItemCount();
    if (rows < 1 || rows != int(m_entries.size()))
        return 0;
    const CWaitCursor wait;
    int downloaded = 0;
    for (int i = 0; i < rows; ++i) {
        UpdateEntry* entry = nullptr;
        QTreeWidgetItem* row = rowOfEntry(i, entry);
        QString error = m_statusTexts[StatusError];
        if (entry) {
            entry->localFile.clear();
            showRowStatus(row, m_statusTexts[StatusDownloading], {});
        }
        if (entry && downloadEntry(*entry, error)) {
            ++downloaded;
            showRowStatus(row, m_statusTexts[StatusDownloaded], DownloadedBackground);
        } else {
            showRowStatus(row, error, FailedBackground);
        }
        m_progress->setValue((100 * (i + 1) / rows) / 2);
    }
    return downloaded;
}

bool CUDMDbOnlineUpdateDlg::downloadEntry(UpdateEntry& entry, QString& error)
{
    switch (entry.kind) {
    case KindDatabase:
        if (!entry.package) {
            error = QStringLiteral("No container file!");
            return false;
        }
        if (!DownloadToTemp(entry.package->GetFile(), QStringLiteral("udm"), error, entry.localFile,
                            entry.package->GetFileSize()))
            return false;
        if (isProductDatabaseFile(entry.localFile))
            return true;
        QFile::remove(entry.localFile);
        entry.localFile.clear();
        error = Text("MSG_UDMUPDATENOTADB", "The downloaded file is not a product database.");
        return false;
    case KindComponentLibrary:
    case KindCatalog: return DownloadContainer(entry, entry.kind, error);
    default: return false;
    }
}

bool CUDMDbOnlineUpdateDlg::DownloadContainer(UpdateEntry& entry, int kind, QString& error)
{
    if (entry.kind != kind) {
        error = QStringLiteral("Invalid container type!");
        return false;
    }
    if (!entry.file) {
        error = QStringLiteral("No container file!");
        return false;
    }
    if (!entry.container) {
        error = QStringLiteral("No zip container file!");
        return false;
    }
    if (!IsPlainFileName(entry.file->GetFile())) {
        error = SafeFormat(Text("MSG_UDMUPDATEBADNAME", "Invalid file name: %s"), {entry.file->GetFile()});
        return false;
    }
    // An archive is downloaded once for all of its files.
    if (const auto known = m_downloadedArchives.find(entry.container); known != m_downloadedArchives.end()) {
        entry.localFile = known->second;
        return true;
    }
    if (!DownloadToTemp(entry.container->GetZipFile(), QStringLiteral("zip"), error, entry.localFile,
                        entry.container->GetZipSize()))
        return false;
    m_downloadedArchives[entry.container] = entry.localFile;
    return true;
}

bool CUDMDbOnlineUpdateDlg::DownloadToTemp(const QString& remoteName, const QString& prefix, QString& error,
                                           QString& localFile, quint64 listedSize)
{
    if (!IsPlainFileName(remoteName)) {
        error = SafeFormat(Text("MSG_UDMUPDATEBADNAME", "Invalid file name: %s"), {remoteName});
        return false;
    }
    localFile = newDownloadFile(prefix);
    if (localFile.isEmpty()) {
        error = QStringLiteral("No temp folder!");
        return false;
    }
    const int code = download(remoteName, localFile, listedSize);
    // A file of another size than the list gives is not the one the list describes: cut short,
    // changed on the way or replaced on the server.
    const bool otherSize = code == CFtpDownloader::ResultTooLarge
        || (code == 0 && listedSize != 0 && quint64(QFileInfo(localFile).size()) != listedSize);
    if (code == 0 && !otherSize)
        return true;
    QFile::remove(localFile);
    localFile.clear();
    error = otherSize ? SafeFormat(Text("MSG_UDMUPDATEBADSIZE",
                                        "The downloaded file is not of the size the update list gives (%s bytes)."),
                                   {QString::number(listedSize)})
                      : DownloadFailureText(m_server.host, remoteName, code).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return false;
}

int CUDMDbOnlineUpdateDlg::InstallAllFiles()
{
    const int rows = m_list->topLevelItemCount();
    if (rows == 0 || rows != int(m_entries.size()))
        return 0;
    const CWaitCursor wait;
    int installed = 0;
    for (int i = 0; i < rows; ++i) {
        UpdateEntry* entry = nullptr;
        QTreeWidgetItem* row = rowOfEntry(i, entry);
        QString error = m_statusTexts[StatusError];
        if (entry)
            showRowStatus(row, m_statusTexts[StatusInstalling], {});
        if (entry && installEntry(*entry, error)) {
            ++installed;
            showRowStatus(row, m_statusTexts[StatusInstalled], InstalledBackground);
        } else {
            showRowStatus(row, error, FailedBackground);
        }
        m_progress->setValue(50 + (100 * (i + 1) / rows) / 2);
    }
    return installed;
}

bool CUDMDbOnlineUpdateDlg::installEntry(UpdateEntry& entry, QString& error)
{
    switch (entry.kind) {
    case KindDatabase:
        if (!entry.package) {
            error = QStringLiteral("No container file!");
            return false;
        }
        return installDatabase(entry);
    case KindComponentLibrary: return installArchive(entry, m_app->GetUserVDMAFolder());
    case KindCatalog: return installArchive(entry, m_app->GetESSCatalogPath());
    default: error = QStringLiteral("Invalid Update operation detected: %1!").arg(entry.kind); return false;
    }
}

bool CUDMDbOnlineUpdateDlg::installDatabase(const UpdateEntry& entry)
{
    const QString folder = m_app->GetUserUDMFolder();
    const QString name = entry.package->GetFile();
    if (folder.isEmpty() || !IsPlainFileName(name) || entry.localFile.isEmpty() || !QDir().mkpath(folder))
        return false;
    return ReplaceFileWith(QDir(folder).filePath(name), entry.localFile);
}

bool CUDMDbOnlineUpdateDlg::installArchive(const UpdateEntry& entry, const QString& folder)
{
    if (folder.isEmpty() || entry.localFile.isEmpty() || !QDir().mkpath(folder))
        return false;
    // An archive of several rows is unpacked once.
    if (m_unpackedArchives.count(entry.localFile))
        return true;
    if (!UnzipContainer(entry.localFile, {}, folder))
        return false;
    m_unpackedArchives.insert(entry.localFile);
    return true;
}

bool CUDMDbOnlineUpdateDlg::UnzipContainer(const QString& archive, const QString& password, const QString& folder)
{
    CUpdateArchive::Failure failure;
    if (CUpdateArchive::ExtractAll(archive, password, folder, failure))
        return true;
    box(QStringLiteral("Failure while decompressing file %1,\n%2").arg(failure.path, failure.reason), MsgBox::MB_OK);
    return false;
}

bool CUDMDbOnlineUpdateDlg::ReloadLibraries()
{
    if (!m_app)
        return false;
    const CWaitCursor wait;
    bool libraries = true;
    bool databases = true;
    CMainFrame* frame = CMainFrame::FindMainFrame();
    if (HasUpdateOfKind(KindComponentLibrary)) {
        setStatus(Text("MSG_RELOADVDMA", "Loading VDMA libraries, please wait..."));
        libraries = m_app->LoadVDMALibraries(0, nullptr, 0) != 0;
    }
    if (HasUpdateOfKind(KindDatabase)) {
        setStatus(Text("MSG_RELOADUDM", "Loading UDM libraries, please wait..."));
        databases = m_app->LoadUDMLibraries(0, nullptr, 0) != 0;
        // A page never shown yet reads the new data when it first shows.
        if (auto* pane = frame ? frame->findChild<PropertyPanels::CUDMPane*>() : nullptr; pane && pane->IsCreated())
            pane->Refresh();
    }
    if (HasUpdateOfKind(KindCatalog) && frame) {
        if (auto* pane = frame->findChild<PropertyPanels::CESDCatalogsPane*>(); pane && pane->IsCreated())
            pane->Refresh();
        // The outputs page derives from the inputs page: only the inputs page reloads its catalog.
        for (auto* pane : frame->findChildren<PropertyPanels::CElementsBasicAndComplexPane*>()) {
            if (pane->metaObject() == &PropertyPanels::CElementsBasicAndComplexPane::staticMetaObject && pane->IsCreated())
                pane->RefreshComplexInputs();
        }
    }
    return libraries && databases;
}

} // namespace UniversalDbUI
