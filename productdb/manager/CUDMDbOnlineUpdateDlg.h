#pragma once

#include "productdb/CCollectionLibrary.h"
#include "productdb/OnlineUpdateServer.h"
#include "productdb/catalog/ESafetySolutionCatalog.h"

#include <QDialog>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include <map>
#include <memory>
#include <set>
#include <vector>

class CMovrekAppServices;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace UniversalDb {
class CProductDatabase;
}
namespace vdml {
class CVDMALib;
}

namespace UniversalDbUI {

// "On-Line Databases Update": compares what the update server's package list offers with
// the installed product databases, component libraries and safety-solution catalogs, lists
// what is newer or missing, and downloads and installs it. Downloads go into a folder of the
// dialog's own; a file is put in place only whole, by writing it into its target folder and
// renaming it there. Looking for updates opens no database and changes the active one.
class CUDMDbOnlineUpdateDlg : public QDialog
{
    Q_OBJECT
public:
    enum { IDD = 532 };
    enum ControlId {
        IDC_INSTALL = 1,
        IDC_CANCEL = 2,
        IDC_CHECK = 1617,
        IDC_LIST = 2096,
        IDC_PROGRESS = 1302,
        IDC_STATUS = 2097,
        IDC_TOTALSIZE = 2131
    };
    enum Kind : int { KindDatabase = 1, KindComponentLibrary = 2, KindCatalog = 3 };
    enum StatusText : int {
        StatusInstalling,
        StatusInstalled,
        StatusDownloading,
        StatusDownloaded,
        StatusError,
        StatusWaiting,
        StatusTextCount
    };
    enum Column : int { ColRemoteFile, ColRemoteVersion, ColLocalFile, ColLocalVersion, ColType, ColStatus };

    // One row of the list: what is offered and what of that name is installed.
    struct UpdateEntry
    {
        int kind = 0;
        UniversalDb::CProductDatabase* database = nullptr; // borrowed from the open databases
        const vdml::CVDMALib* library = nullptr;            // borrowed from the loaded libraries
        std::unique_ptr<ESDCatalogData::ESafetySolutionCatalog> catalog; // loaded to compare
        QString installedCatalogFile;
        UniversalDb::CFilesPackage* package = nullptr; // kind 1, from the package list
        UniversalDb::CLibraryFile* file = nullptr;     // kinds 2 and 3
        UniversalDb::CFileContainer* container = nullptr;
        QString localFile; // the download
    };

    // The server of the user's settings.
    explicit CUDMDbOnlineUpdateDlg(QWidget* parent = nullptr);
    CUDMDbOnlineUpdateDlg(const OnlineUpdateServer& server, QWidget* parent);
    ~CUDMDbOnlineUpdateDlg() override;

    // Sets the texts and runs the first check; once, when the dialog is first shown. Without
    // both library folders configured the dialog stays empty.
    void OnInitDialog();
    void OnBnClickedCheckForUpdates();
    void OnBnClickedOk();

    int BuildUpdateList(const std::vector<UniversalDb::CFilesPackage*>& packages);
    int FillUpdateList();
    quint64 ComputeTotalSize() const;
    void ClearUpdateList();
    bool HasUpdateOfKind(int kind) const;
    // The catalog of that name in the catalogs folder, loaded; null when missing or unreadable.
    std::unique_ptr<ESDCatalogData::ESafetySolutionCatalog> LoadInstalledCatalog(const QString& fileName) const;

    int DownloadAllFiles();
    // A size from the package list (0: none given) is the only size taken.
    bool DownloadToTemp(const QString& remoteName, const QString& prefix, QString& error, QString& localFile,
                        quint64 listedSize = 0);
    bool DownloadContainer(UpdateEntry& entry, int kind, QString& error);
    int InstallAllFiles();
    bool UnzipContainer(const QString& archive, const QString& password, const QString& folder);
    bool ReloadLibraries();

    // A name the server gives for a file of ours: no folder, no "..", not absolute.
    static bool IsPlainFileName(const QString& name);
    // Why the download of the remote file from the host failed, in words, for a libcurl result
    // code of CFtpDownloader other than 0.
    static QString DownloadFailureText(const QString& host, const QString& remoteName, int code);

    const std::vector<UpdateEntry>& GetEntries() const { return m_entries; }
    QString GetStatusText(int index) const { return m_statusTexts[index]; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildLayout();
    void TranslateStaticCtrls();
    void addComponentLibraryEntry(UniversalDb::CFileContainer* container, UniversalDb::CLibraryFile* file);
    void addCatalogEntry(UniversalDb::CFileContainer* container, UniversalDb::CLibraryFile* file);
    // The libcurl result code; a file of more than a listed size is stopped as it arrives.
    int download(const QString& remoteName, const QString& localFile, quint64 listedSize = 0) const;
    // A new empty file of the download folder; empty when it cannot be made.
    QString newDownloadFile(const QString& prefix);
    QTreeWidgetItem* rowOfEntry(int row, UpdateEntry*& entry);
    void showRowStatus(QTreeWidgetItem* row, const QString& text, const QColor& background);
    bool downloadEntry(UpdateEntry& entry, QString& error);
    bool installEntry(UpdateEntry& entry, QString& error);
    bool installDatabase(const UpdateEntry& entry);
    bool installArchive(const UpdateEntry& entry, const QString& folder);
    // The open databases and loaded libraries the entries point at are about to go.
    void forgetInstalledObjects();
    void setStatus(const QString& text);
    int box(const QString& text, unsigned style) const;

    static QString Text(const char* key, const char* englishDefault);

    OnlineUpdateServer m_server;
    CMovrekAppServices* m_app = nullptr;
    QTemporaryDir m_downloads;
    UniversalDb::CCollectionLibrary m_packages;
    std::vector<UpdateEntry> m_entries;
    std::map<UniversalDb::CFileContainer*, QString> m_downloadedArchives;
    std::set<QString> m_unpackedArchives;
    QString m_statusTexts[StatusTextCount];
    bool m_initialised = false;

    QTreeWidget* m_list = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_totalSize = nullptr;
    QPushButton* m_install = nullptr;
};

} // namespace UniversalDbUI
