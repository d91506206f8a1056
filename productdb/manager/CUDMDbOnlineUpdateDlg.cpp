#include "productdb/manager/CUDMDbOnlineUpdateDlg.h"

#include "app/CMovrekAppServices.h"
#include "app/LanguageSections.h"
#include "complib/CVDMAData.h"
#include "complib/CVDMALibManager.h"
#include "controls/CMFCButtonEx.h"
#include "media/CFtpDownloader.h"
#include "platform/CWaitCursor.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/CProductDatabase.h"
#include "productdb/manager/CUDMUpdateServerPage.h"
#include "serialization/PathUtils.h"
#include "serialization/SafeFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryFile>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <limits>

namespace UniversalDbUI {

namespace {
constexpr int InstallBitmap = 228;
constexpr int CancelBitmap = 229;
const QColor CatalogTypeBackground(32, 225, 255);
const QString PackageListFile = QStringLiteral("Library_master.xml");

QString versionText(int version)
{
    return QStringLiteral("%1.0").arg(version);
}
} // namespace

CUDMDbOnlineUpdateDlg::CUDMDbOnlineUpdateDlg(QWidget* parent) : CUDMDbOnlineUpdateDlg(OnlineUpdateServer::Load(), parent)
{
}

CUDMDbOnlineUpdateDlg::CUDMDbOnlineUpdateDlg(const OnlineUpdateServer& server, QWidget* parent)
    : QDialog(parent), m_server(server), m_app(CMovrekAppServices::Instance())
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("On-Line Database Updates"));
    // 561 x 255 dialog units of the 8-point dialog font.
    resize(842, 414);
    const char* const statusKeys[StatusTextCount][2] = {
        {"MSG_INSTALLING", "Installing..."},     {"MSG_INSTALLED", "Installed"},
        {"MSG_DOWNLOADING", "Downloading..."},   {"MSG_DOWNLOADED", "Downloaded"},
        {"MSG_STATUSERROR", "Error"},            {"MSG_STATUSWAIT", "    Waiting    "}};
    for (int i = 0; i < StatusTextCount; ++i)
        m_statusTexts[i] = Text(statusKeys[i][0], statusKeys[i][1]);
    BuildLayout();
}

CUDMDbOnlineUpdateDlg::~CUDMDbOnlineUpdateDlg()
{
    ClearUpdateList();
}

QString CUDMDbOnlineUpdateDlg::Text(const char* key, const char* englishDefault)
{
    return IAppInterface::TextOf(MovrekUi, QLatin1String(key), QString::fromUtf8(englishDefault));
}

void CUDMDbOnlineUpdateDlg::BuildLayout()
{
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QString::number(IDC_LIST));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setMouseTracking(true);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QString::number(IDC_PROGRESS));
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_status = new QLabel(QStringLiteral("Status:"), this);
    m_status->setObjectName(QString::number(IDC_STATUS));
    m_totalSize = new QLabel(QStringLiteral("Total size:"), this);
    m_totalSize->setObjectName(QString::number(IDC_TOTALSIZE));

    auto* check = new QPushButton(QStringLiteral("Check for database updates"), this);
    check->setObjectName(QString::number(IDC_CHECK));
    check->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    connect(check, &QPushButton::clicked, this, &CUDMDbOnlineUpdateDlg::OnBnClickedCheckForUpdates);
    auto* install = new CustomUICtrls::CMFCButtonEx(this);
    install->setObjectName(QString::number(IDC_INSTALL));
    install->setText(QStringLiteral("Install Updates"));
    install->setDefault(true);
    connect(install, &QPushButton::clicked, this, &CUDMDbOnlineUpdateDlg::OnBnClickedOk);
    m_install = install;
    auto* cancel = new CustomUICtrls::CMFCButtonEx(this);
    cancel->setObjectName(QString::number(IDC_CANCEL));
    cancel->setText(QStringLiteral("&Cancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_progress);
    auto* texts = new QHBoxLayout;
    texts->addWidget(m_status, 1);
    texts->addWidget(m_totalSize);
    layout->addLayout(texts);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(check);
    buttons->addStretch();
    buttons->addWidget(install);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
}

void CUDMDbOnlineUpdateDlg::TranslateStaticCtrls()
{
    // The caption and buttons keep the template's texts unless the language database has theirs.
    const auto translate = [](const char* key, const std::function<void(const QString&)>& apply) {
        QString text;
        IAppInterface* app = IAppInterface::instance();
        if (app && app->GetUICtrlTxt(MovrekUi, QLatin1String(key), text))
            apply(text);
    };
    translate("DLG_DBUPDATESDLG", [this](const QString& text) { setWindowTitle(text); });
    translate("BUTTON_INSTALLUPD", [this](const QString& text) { m_install->setText(text); });
    auto* cancel = findChild<CustomUICtrls::CMFCButtonEx*>(QString::number(IDC_CANCEL));
    translate("CANCEL_BUTTON", [cancel](const QString& text) { cancel->setText(text); });
    auto* check = findChild<QPushButton*>(QString::number(IDC_CHECK));
    translate("BUTTON_CHKDBUPDATES", [check](const QString& text) { check->setText(text); });
    static_cast<CustomUICtrls::CMFCButtonEx*>(m_install)->SetImage(InstallBitmap);
    cancel->SetImage(CancelBitmap);

    m_list->setHeaderLabels({Text("COL_RFILE", "Remote File"), Text("COL_VER_FILE", "Version"),
                             Text("COL_LFILE", "Local File"), Text("COL_VER_FILE", "Version"),
                             Text("COL_TYPE", "Type"), Text("COL_STATUS", "Status")});
    const int widths[] = {200, 50, 200, 50, 40, 75};
    for (int column = ColRemoteFile; column <= ColStatus; ++column)
        m_list->setColumnWidth(column, widths[column]);
    m_list->headerItem()->setTextAlignment(ColType, Qt::AlignCenter);
    if (m_app) {
        m_status->setFont(m_app->GetFont());
        m_totalSize->setFont(m_app->GetFont());
    }
}

void CUDMDbOnlineUpdateDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The check blocks while it downloads: the window is painted first.
    if (!m_initialised)
        QTimer::singleShot(0, this, &CUDMDbOnlineUpdateDlg::OnInitDialog);
}

void CUDMDbOnlineUpdateDlg::OnInitDialog()
{
    if (m_initialised)
        return;
    m_initialised = true;
    if (!m_app || m_app->GetUserVDMAFolder().isEmpty() || m_app->GetUserUDMFolder().isEmpty())
        return;
    TranslateStaticCtrls();
    m_progress->setValue(0);
    OnBnClickedCheckForUpdates();
}

void CUDMDbOnlineUpdateDlg::OnBnClickedCheckForUpdates()
{
    m_packages.DeleteAll();
    ClearUpdateList();
    m_entries.clear();
    FillUpdateList();
    if (!m_server.IsConfigured()) {
        const QString text = CUDMUpdateServerPage::NoServerText();
        setStatus(text);
        m_install->setEnabled(false);
        box(text, MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    const QString listFile = newDownloadFile(QStringLiteral("lib"));
    if (listFile.isEmpty())
        return;
    const CWaitCursor wait;
    setStatus(SafeFormat(Text("MSG_STATUSCHKSRV", "Checking updates on %s server..."), {m_server.host}));
    if (const int code = download(PackageListFile, listFile); code != 0) {
        setStatus(m_statusTexts[StatusError]);
        box(DownloadFailureText(m_server.host, PackageListFile, code), MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    } else if (!m_packages.ReadXML(listFile)) {
        box(Text("MSG_UDMMASTERLIBERR1", "Error while loading update file, invalid format."),
            MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    } else {
        BuildUpdateList(m_packages.GetPackages());
        if (FillUpdateList() == 0) {
            setStatus(Text("MSG_UDMUPDATENOTHING", "There are no available updates."));
            m_install->setEnabled(false);
        } else {
            setStatus(SafeFormat(Text("MSG_UDMUPDATEAVAIL", "%u updates are available."), {qulonglong(m_entries.size())}));
            m_totalSize->setText(SafeFormat(Text("MSG_TOTALSIZEMB", "Total Size: %.2f Mb"),
                                            {double(ComputeTotalSize()) / 1024.0 / 1024.0}));
            m_install->setEnabled(true);
        }
    }
    QFile::remove(listFile);
}

QString CUDMDbOnlineUpdateDlg::DownloadFailureText(const QString& host, const QString& remoteName, int code)
{
    // A server without TLS is the one failure after which the user must know what was not sent.
    if (code == CFtpDownloader::ResultNoTls)
        return SafeFormat(Text("MSG_FTPDBUPDATENOTLS", "The update server %s offers no encrypted connection (TLS).\n"
                                                       "Nothing was sent to it, neither the user name nor the password."),
                          {host});
    // libcurl's own texts name neither the server nor what the user can do about it.
    struct Cause
    {
        int code;
        const char* key;
        const char* english;
    };
    static constexpr Cause causes[] = {
        {CFtpDownloader::ResultUntrustedCertificate, "MSG_FTPCAUSECERT",
         "its certificate is not trusted on this computer (self-signed, expired or from an unknown authority)"},
        {CFtpDownloader::ResultWrongHost, "MSG_FTPCAUSEHOST",
         "its certificate is made out for another host name than the one entered in the preferences"},
        {3, "MSG_FTPCAUSEADDRESS", "the address entered in the preferences is not a host name or address (with "
                                   "\":port\" when not 21)"},
        {6, "MSG_FTPCAUSERESOLVE", "no address is known for its name; check the name entered in the preferences"},
        {7, "MSG_FTPCAUSECONNECT", "nothing accepts a connection at that address and port"},
        {9, "MSG_FTPCAUSEDENIED", "it refused access to the file %s"},
        {18, "MSG_FTPCAUSEBROKEN", "the transfer of %s broke off before the file was whole"},
        {28, "MSG_FTPCAUSETIMEOUT", "it did not answer in time"},
        {35, "MSG_FTPCAUSETLS", "no encrypted connection (TLS) could be set up with it"},
        {55, "MSG_FTPCAUSEBROKEN", "the transfer of %s broke off before the file was whole"},
        {56, "MSG_FTPCAUSEBROKEN", "the transfer of %s broke off before the file was whole"},
        {67, "MSG_FTPCAUSELOGIN", "it refused the user name or the password entered in the preferences"},
        {78, "MSG_FTPCAUSENOFILE", "it holds no file %s"},
    };
    const auto known = std::find_if(std::begin(causes), std::end(causes), [code](const Cause& cause) { return cause.code == code; });
    const QString cause = known != std::end(causes) ? SafeFormat(Text(known->key, known->english), {remoteName})
                                                    : CFtpDownloader::CurlErrorToString(code);
    return SafeFormat(Text("MSG_FTPDBUPDATECONERR", "The update server %s could not be used: %s.\nError code: %i"),
                      {host, cause, code});
}

int CUDMDbOnlineUpdateDlg::BuildUpdateList(const std::vector<UniversalDb::CFilesPackage*>& packages)
{
    for (UniversalDb::CFilesPackage* package : packages) {
        if (package->GetDummy() == 0 && package->GetVisible() != 0) {
            UniversalDb::CProductDatabase* installed =
                m_app && IsPlainFileName(package->GetFile())
                    ? m_app->GetUDMLibraryManager().GetOpenLibrary(package->GetFile())
                    : nullptr;
            if (!installed || package->GetVersion() > installed->GetControlVersion()) {
                UpdateEntry entry;
                entry.kind = KindDatabase;
                entry.database = installed;
                entry.package = package;
                m_entries.push_back(std::move(entry));
            }
        }
        for (UniversalDb::CFileContainer* container : package->GetContainers()) {
            for (UniversalDb::CLibraryFile* file : container->GetFiles()) {
                if (file->GetVisible() == 0)
                    continue;
                if (file->GetFileType() == UniversalDb::CLibraryFile::ComponentLibraryFile)
                    addComponentLibraryEntry(container, file);
                else if (file->GetFileType() == UniversalDb::CLibraryFile::CatalogFile)
                    addCatalogEntry(container, file);
            }
        }
    }
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const UpdateEntry& a, const UpdateEntry& b) { return a.kind > b.kind; });
    return int(m_entries.size());
}

void CUDMDbOnlineUpdateDlg::addComponentLibraryEntry(UniversalDb::CFileContainer* container,
                                                     UniversalDb::CLibraryFile* file)
{
    const vdml::CVDMALibManager* libraries = m_app ? m_app->GetVDMALibraryManager() : nullptr;
    if (!libraries)
        return;
    const vdml::CVDMALib* installed = libraries->GetLibrary(file->GetFile(), file->GetName());
    if (installed
        && vdml::CVDMAData::GetVersionAsNumber(file->GetVersion())
               <= installed->GetVDMAData()->GetManufacturerVersionAsNumber())
        return;
    UpdateEntry entry;
    entry.kind = KindComponentLibrary;
    entry.library = installed;
    entry.file = file;
    entry.container = container;
    m_entries.push_back(std::move(entry));
}

void CUDMDbOnlineUpdateDlg::addCatalogEntry(UniversalDb::CFileContainer* container, UniversalDb::CLibraryFile* file)
{
    std::unique_ptr<ESDCatalogData::ESafetySolutionCatalog> installed = LoadInstalledCatalog(file->GetFile());
    if (installed
        && vdml::CVDMAData::GetVersionAsNumber(file->GetVersion())
               <= vdml::CVDMAData::GetVersionAsNumber(installed->GetVersion()))
        return;
    UpdateEntry entry;
    entry.kind = KindCatalog;
    if (installed)
        entry.installedCatalogFile = file->GetFile();
    entry.catalog = std::move(installed);
    entry.file = file;
    entry.container = container;
    m_entries.push_back(std::move(entry));
}

std::unique_ptr<ESDCatalogData::ESafetySolutionCatalog>
CUDMDbOnlineUpdateDlg::LoadInstalledCatalog(const QString& fileName) const
{
    if (!m_app || !IsPlainFileName(fileName))
        return nullptr;
    const QString path = QDir(m_app->GetESSCatalogPath()).filePath(fileName);
    if (!QFileInfo(path).isFile())
        return nullptr;
    auto catalog = std::make_unique<ESDCatalogData::ESafetySolutionCatalog>();
    return catalog->Load(path) ? std::move(catalog) : nullptr;
}

int CUDMDbOnlineUpdateDlg::FillUpdateList()
{
    m_list->setUpdatesEnabled(false);
    m_list->clear();
    const QPalette colours = m_list->palette();
    const QString none = QStringLiteral("-");
    for (int number = 0; number < int(m_entries.size()); ++number) {
        const UpdateEntry& entry = m_entries[number];
        QStringList texts;
        QBrush typeBackground = colours.base();
        if (entry.kind == KindDatabase) {
            texts << (entry.package ? entry.package->GetFile() : m_statusTexts[StatusError])
                  << (entry.package ? versionText(entry.package->GetVersion()) : QString())
                  << (entry.database ? GetFileNameFromPath(entry.database->GetFileName(), false) : none)
                  << (entry.database ? versionText(entry.database->GetControlVersion()) : none)
                  << QStringLiteral("UDM");
            typeBackground = colours.toolTipBase();
        } else {
            const bool catalog = entry.kind == KindCatalog;
            const bool installed = catalog ? entry.catalog != nullptr : entry.library != nullptr;
            texts << (entry.file ? entry.file->GetFile() : m_statusTexts[StatusError])
                  << (entry.file ? entry.file->GetVersion() : QString());
            if (!installed)
                texts << none << none;
            else if (catalog)
                texts << entry.installedCatalogFile << entry.catalog->GetVersion();
            else
                texts << GetFileNameFromPath(entry.library->GetVDMAData()->GetFileName(), false)
                      << entry.library->GetVDMAData()->GetVersion();
            texts << (catalog ? QStringLiteral("ESD") : QStringLiteral("VDMA"));
            if (catalog)
                typeBackground = CatalogTypeBackground;
        }
        texts << m_statusTexts[StatusWaiting];
        auto* row = new QTreeWidgetItem(texts);
        row->setData(ColRemoteFile, Qt::UserRole, number);
        row->setTextAlignment(ColType, Qt::AlignCenter);
        row->setBackground(ColType, typeBackground);
        row->setForeground(ColType, colours.text());
        // Each row goes on top of the previous one: the greatest kinds were sorted first.
        m_list->insertTopLevelItem(0, row);
    }
    const int rows = m_list->topLevelItemCount();
    m_list->setEnabled(rows > 0);
    if (rows > 0) {
        for (int column = ColRemoteFile; column <= ColStatus; ++column)
            m_list->resizeColumnToContents(column);
    }
    m_list->setUpdatesEnabled(true);
    return rows;
}

quint64 CUDMDbOnlineUpdateDlg::ComputeTotalSize() const
{
    quint64 total = 0;
    std::set<QString> counted;
    for (const UpdateEntry& entry : m_entries) {
        if (entry.kind == KindDatabase && entry.package) {
            if (counted.insert(entry.package->GetName()).second)
                total += entry.package->GetFileSize();
        } else if ((entry.kind == KindComponentLibrary || entry.kind == KindCatalog) && entry.container) {
            if (counted.insert(entry.container->GetZipFile()).second)
                total += entry.container->GetZipSize();
        }
    }
    return total;
}

void CUDMDbOnlineUpdateDlg::ClearUpdateList()
{
    for (const auto& [container, file] : m_downloadedArchives) {
        if (!file.isEmpty())
            QFile::remove(file);
    }
    for (UpdateEntry& entry : m_entries) {
        entry.catalog.reset();
        if (entry.kind == KindDatabase && !entry.localFile.isEmpty())
            QFile::remove(entry.localFile);
    }
    m_downloadedArchives.clear();
    m_unpackedArchives.clear();
}

bool CUDMDbOnlineUpdateDlg::HasUpdateOfKind(int kind) const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [kind](const UpdateEntry& entry) { return entry.kind == kind; });
}

void CUDMDbOnlineUpdateDlg::setStatus(const QString& text)
{
    m_status->setText(text);
}

int CUDMDbOnlineUpdateDlg::box(const QString& text, unsigned style) const
{
    return m_app ? m_app->DoMessageBox(text, style) : int(MsgBox::IDCANCEL);
}

int CUDMDbOnlineUpdateDlg::download(const QString& remoteName, const QString& localFile, quint64 listedSize) const
{
    CFtpDownloader downloader;
    downloader.SetHostName(m_server.host);
    downloader.SetUserName(m_server.user);
    downloader.SetPassword(m_server.password);
    downloader.SetSizeLimit(qint64(qMin(listedSize, quint64(std::numeric_limits<qint64>::max()))));
    return downloader.DownloadFile(remoteName, localFile);
}

QString CUDMDbOnlineUpdateDlg::newDownloadFile(const QString& prefix)
{
    if (!m_downloads.isValid())
        return {};
    QTemporaryFile file(QDir(m_downloads.path()).filePath(prefix + QStringLiteral("XXXXXX.tmp")));
    file.setAutoRemove(false);
    return file.open() ? file.fileName() : QString();
}

} // namespace UniversalDbUI
