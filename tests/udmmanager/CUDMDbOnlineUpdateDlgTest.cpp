#include "DialogControl.h"
#include "FtpServer.h"
#include "LoopbackPort.h"
#include "PlainFtpServer.h"
#include "TestData.h"
#include "UdmManagerFixture.h"
#include "VdmaTestFiles.h"
#include "ZipPackage.h"
#include "productdb/CUpdateArchive.h"
#include "productdb/manager/CUDMDbOnlineUpdateDlg.h"

#include <minizip/zip.h>

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

#include <functional>

#include <gtest/gtest.h>

using DialogControl::control;
using UniversalDbUI::CUDMDbOnlineUpdateDlg;

namespace {

// What the test's server lists, written as the package list file.
struct OfferedFile
{
    QString name;
    QString version;
    QString file;
    int visible = 1;
};
struct OfferedContainer
{
    QString zipFile;
    quint64 zipSize = 0;
    std::vector<OfferedFile> files;
};
struct OfferedPackage
{
    QString name;
    int version = 1;
    QString file;
    quint64 fileSize = 0;
    int visible = 1;
    int dummy = 0;
    std::vector<OfferedContainer> containers{};
};

QString element(const char* name, const QString& value)
{
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(name), value.toHtmlEscaped());
}

QByteArray packageList(const std::vector<OfferedPackage>& packages)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><CCollectionLibrary><Version>1</Version>"
                                 "<XMLFmtVersion>2</XMLFmtVersion><UpdatedOn>03/14/2026 09:30:05</UpdatedOn>"
                                 "<PackageLibrary>");
    for (const OfferedPackage& package : packages) {
        xml += QStringLiteral("<itemValue Class=\"CFilesPackage\">") + element("Name", package.name)
            + element("Version", QString::number(package.version)) + element("File", package.file)
            + element("FileSize", QString::number(package.fileSize))
            + element("Visible", QString::number(package.visible)) + element("Dummy", QString::number(package.dummy))
            + QStringLiteral("<ContainerLibrary>");
        for (const OfferedContainer& container : package.containers) {
            xml += QStringLiteral("<itemValue Class=\"CFileContainer\">") + element("ZipFile", container.zipFile)
                + element("ZipSize", QString::number(container.zipSize)) + element("PathFolder", QString())
                + QStringLiteral("<FilesLibrary>");
            for (const OfferedFile& file : container.files)
                xml += QStringLiteral("<itemValue Class=\"CLibraryFile\">") + element("Name", file.name)
                    + element("Version", file.version) + element("File", file.file)
                    + element("Visible", QString::number(file.visible)) + QStringLiteral("</itemValue>");
            xml += QStringLiteral("</FilesLibrary></itemValue>");
        }
        xml += QStringLiteral("</ContainerLibrary></itemValue>");
    }
    return (xml + QStringLiteral("</PackageLibrary></CCollectionLibrary>")).toUtf8();
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file below the folder with a digest of its bytes.
QStringList folderState(const QString& folder)
{
    QStringList state;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        state << path + QLatin1Char(' ')
                + QString::fromLatin1(QCryptographicHash::hash(bytesOf(path), QCryptographicHash::Sha1).toHex());
    }
    state.sort();
    return state;
}

const OfferedFile SafetyRelays{QStringLiteral("Relays"), QStringLiteral("3.0.0"), QStringLiteral("relays.esc")};
const OfferedFile Interlocks{QStringLiteral("Interlocks"), QStringLiteral("1.0.0"), QStringLiteral("interlocks.esc")};
const OfferedFile Valves{QStringLiteral("Valves"), QStringLiteral("1.0.0"), QStringLiteral("valves.esc")};
const OfferedFile AcmeLibrary{QStringLiteral("Acme Safety"), QStringLiteral("2.1"), QStringLiteral("acme.xml")};

class OnlineUpdate : public UdmManagerFixture
{
protected:
    void SetUp() override
    {
        UdmManagerFixture::SetUp();
        ASSERT_TRUE(server.Start()) << qPrintable(server.Error());
        ASSERT_TRUE(QDir().mkpath(vdmaFolder()));
        ASSERT_TRUE(QDir().mkpath(catalogFolder()));
        host->SetUserVDMAFolder(vdmaFolder());
        host->boxAnswers = {};
        account = {server.Host(), QLatin1String(FtpServer::User), QLatin1String(FtpServer::Password)};
    }

    QString vdmaFolder() const { return dir.filePath(QStringLiteral("vdma")); }
    QString catalogFolder() const { return dir.filePath(QStringLiteral("essd_catalogs")); }
    QString productsPath() const { return QDir(udmFolder()).filePath(QStringLiteral("products.db")); }

    void offer(const std::vector<OfferedPackage>& packages) const
    {
        ASSERT_TRUE(server.Serve(QStringLiteral("Library_master.xml"), packageList(packages)));
    }
    // The size of a file the server serves, as the package list gives it.
    quint64 servedSize(const QString& name) const { return quint64(QFileInfo(QDir(server.Root()).filePath(name)).size()); }
    void serveZip(const QString& name, const ZipMembers& members) const
    {
        const QString path = dir.filePath(QStringLiteral("made.zip"));
        QFile::remove(path);
        ASSERT_TRUE(writeZipMembers(path, members));
        ASSERT_TRUE(server.Serve(name, bytesOf(path)));
    }
    // An archive whose one entry is a symbolic link to the target, as archivers on Unix store one.
    void serveLinkZip(const QString& name, const char* entry, const QByteArray& target) const
    {
        const QString path = dir.filePath(QStringLiteral("link.zip"));
        QFile::remove(path);
        zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
        ASSERT_NE(zip, nullptr);
        zip_fileinfo info{};
        info.external_fa = 0120777u << 16;
        constexpr int madeOnUnix = (3 << 8) | 20;
        EXPECT_EQ(zipOpenNewFileInZip4_64(zip, entry, &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_BEST_SPEED,
                                          0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, madeOnUnix, 0, 0),
                  ZIP_OK);
        EXPECT_EQ(zipWriteInFileInZip(zip, target.constData(), unsigned(target.size())), ZIP_OK);
        EXPECT_EQ(zipCloseFileInZip(zip), ZIP_OK);
        ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
        ASSERT_TRUE(server.Serve(name, bytesOf(path)));
    }
    // A product database of that control version holding one product, served under the name.
    void serveDatabase(const QString& name, int controlVersion, const QString& reference) const
    {
        const QString path = dir.filePath(QStringLiteral("served.db"));
        QFile::remove(path);
        ASSERT_TRUE(UniversalDb::CProductDatabase::Create(path));
        {
            UniversalDb::CProductDatabase served;
            ASSERT_TRUE(served.Open(path));
            ASSERT_TRUE(served.SetControlVersion(controlVersion));
            UniversalDb::CProductDataReg product(1);
            product.SetReference(reference);
            ASSERT_GT(served.AddProduct(product, true), 0);
        }
        ASSERT_TRUE(server.Serve(name, bytesOf(path)));
    }
    // The fixture library installed as acme.xml with that content version, and loaded.
    void installLibrary(const QString& manufacturerVersion)
    {
        QFile::remove(QDir(vdmaFolder()).filePath(QStringLiteral("acme.xml")));
        VdmaTestFiles::Write(dir, QStringLiteral("vdma/acme.xml"),
                             VdmaTestFiles::LibraryVariant(QStringLiteral("0x1A2b3C4d"), manufacturerVersion));
        host->UnLoadVDMALibraries();
        ASSERT_EQ(host->LoadVDMALibraries(0, nullptr, 0), 1);
        ASSERT_NE(host->GetVDMALibraryManager(), nullptr);
        ASSERT_EQ(host->GetVDMALibraryManager()->GetCount(), 1u);
    }
    static QString catalogText(const QString& version)
    {
        return QString::fromUtf8(bytesOf(testDataPath(QStringLiteral("catalogs/electronic.esc"))))
            .replace(QStringLiteral("<Version>2.3.1</Version>"), QStringLiteral("<Version>%1</Version>").arg(version));
    }
    void installCatalog(const QString& file, const QString& version)
    {
        VdmaTestFiles::Write(dir, QStringLiteral("essd_catalogs/") + file, catalogText(version));
    }

    std::unique_ptr<CUDMDbOnlineUpdateDlg> openDialog()
    {
        auto dialog = std::make_unique<CUDMDbOnlineUpdateDlg>(account, nullptr);
        dialog->OnInitDialog();
        return dialog;
    }
    static QTreeWidget* list(CUDMDbOnlineUpdateDlg& dialog)
    {
        return control<QTreeWidget>(dialog, CUDMDbOnlineUpdateDlg::IDC_LIST);
    }
    // Each row's texts, columns joined by "|".
    static QStringList rows(CUDMDbOnlineUpdateDlg& dialog, int lastColumn = CUDMDbOnlineUpdateDlg::ColType)
    {
        QStringList texts;
        QTreeWidget* view = list(dialog);
        for (int row = 0; row < view->topLevelItemCount(); ++row) {
            QStringList cells;
            for (int column = 0; column <= lastColumn; ++column)
                cells << view->topLevelItem(row)->text(column);
            texts << cells.join(QLatin1Char('|'));
        }
        return texts;
    }
    static QStringList statuses(CUDMDbOnlineUpdateDlg& dialog)
    {
        QStringList texts;
        QTreeWidget* view = list(dialog);
        for (int row = 0; row < view->topLevelItemCount(); ++row)
            texts << view->topLevelItem(row)->text(CUDMDbOnlineUpdateDlg::ColStatus);
        return texts;
    }
    static QString status(CUDMDbOnlineUpdateDlg& dialog)
    {
        return control<QLabel>(dialog, CUDMDbOnlineUpdateDlg::IDC_STATUS)->text();
    }
    static bool installEnabled(CUDMDbOnlineUpdateDlg& dialog)
    {
        return control<QPushButton>(dialog, CUDMDbOnlineUpdateDlg::IDC_INSTALL)->isEnabled();
    }
    // Install Updates, answering Yes to the confirmation; the message boxes that followed.
    std::vector<QString> install(CUDMDbOnlineUpdateDlg& dialog)
    {
        host->boxes.clear();
        host->boxAnswers = {MsgBox::IDYES};
        QTest::mouseClick(control<QPushButton>(dialog, CUDMDbOnlineUpdateDlg::IDC_INSTALL), Qt::LeftButton);
        std::vector<QString> shown = host->prompts();
        if (!shown.empty())
            shown.erase(shown.begin());
        return shown;
    }
    // Install Updates on a check that lists one archive row, which the unpacking refuses: the
    // decompression message (saying why), the failure message, the row in error and every
    // file as it was.
    void expectArchiveRefused(const QString& reason)
    {
        const QStringList before = folderState(dir.path());
        auto dialog = openDialog();
        ASSERT_EQ(rows(*dialog).size(), 1);
        const std::vector<QString> shown = install(*dialog);
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_TRUE(shown[0].startsWith(QStringLiteral("Failure while decompressing file "))) << qPrintable(shown[0]);
        EXPECT_TRUE(shown[0].contains(reason)) << qPrintable(shown[0]);
        EXPECT_EQ(shown[1], QStringLiteral("Failed installing files. Your hard disk may be full, please check and try again."));
        EXPECT_EQ(statuses(*dialog), QStringList{QStringLiteral("Error")});
        EXPECT_NE(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(folderState(dir.path()), before);
    }
    int retrievals(const QString& remote) const
    {
        return int(server.Log().count(QStringLiteral("RETR ") + remote));
    }

    FtpServer server;
    OnlineUpdateServer account;
};

TEST_F(OnlineUpdate, ListsADatabaseOnlyWhenItsPackageIsNewer)
{
    ASSERT_TRUE(database->SetControlVersion(3));
    for (const int version : {3, 4}) {
        SCOPED_TRACE(version);
        offer({{QStringLiteral("Products"), version, QStringLiteral("products.db"), 1024}});
        auto dialog = openDialog();
        if (version == 3) {
            EXPECT_EQ(rows(*dialog), QStringList());
            EXPECT_EQ(status(*dialog), QStringLiteral("There are no available updates."));
            EXPECT_FALSE(installEnabled(*dialog));
        } else {
            EXPECT_EQ(rows(*dialog, CUDMDbOnlineUpdateDlg::ColStatus),
                      QStringList{QStringLiteral("products.db|4.0|products.db|3.0|UDM|    Waiting    ")});
            EXPECT_EQ(status(*dialog), QStringLiteral("1 updates are available."));
            EXPECT_TRUE(installEnabled(*dialog));
        }
    }
}

TEST_F(OnlineUpdate, TheCheckLeavesTheActiveDatabaseAsItWas)
{
    ASSERT_NE(openDatabase(QStringLiteral("other.db")), nullptr);
    UniversalDb::CProductDatabase* other = libManager().GetActiveLibrary();
    offer({{QStringLiteral("Products"), 9, QStringLiteral("products.db")}});
    auto dialog = openDialog();
    EXPECT_EQ(rows(*dialog), QStringList{QStringLiteral("products.db|9.0|products.db|1.0|UDM")});
    EXPECT_EQ(libManager().GetActiveLibrary(), other);
    libManager().ClearActiveLibrary();
    dialog->OnBnClickedCheckForUpdates();
    EXPECT_EQ(libManager().GetActiveLibrary(), nullptr);
}

TEST_F(OnlineUpdate, ComparesLibrariesAndCatalogsByTheirVersionNumbers)
{
    installCatalog(QStringLiteral("relays.esc"), QStringLiteral("2.3.1"));
    const struct
    {
        const char* installed;
        bool listed;
    } cases[] = {{"2.0.5", true}, {"2.1", false}, {"2.1.0", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.installed);
        installLibrary(QLatin1String(c.installed));
        OfferedFile hidden = Valves;
        hidden.visible = 0;
        hidden.version = QStringLiteral("9.9.9");
        // A dummy package offers no database of its own, but its archive's files count.
        offer({{QStringLiteral("Everything"), 50, QStringLiteral("dummy.db"), 0, 1, 1,
                {{QStringLiteral("all.zip"), 2048, {AcmeLibrary, SafetyRelays, hidden}}}}});
        auto dialog = openDialog();
        QStringList expected{QStringLiteral("relays.esc|3.0.0|relays.esc|2.3.1|ESD")};
        if (c.listed)
            expected.prepend(QStringLiteral("acme.xml|2.1|acme.xml|1.0|VDMA"));
        EXPECT_EQ(rows(*dialog), expected);
    }
}

TEST_F(OnlineUpdate, ListsDatabasesAboveLibrariesAboveCatalogsAndCountsAnArchiveOnce)
{
    installLibrary(QStringLiteral("1.0.0"));
    offer({{QStringLiteral("Catalogs"), 1, QString(), 0, 1, 1,
            {{QStringLiteral("catalogs.zip"), 1048576, {SafetyRelays, Interlocks}}}},
           {QStringLiteral("Libraries"), 1, QString(), 0, 1, 1, {{QStringLiteral("libs.zip"), 524288, {AcmeLibrary}}}},
           {QStringLiteral("New products"), 2, QStringLiteral("new.db"), 1572864}});
    auto dialog = openDialog();
    const QStringList shown = rows(*dialog);
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown[0], QStringLiteral("new.db|2.0|-|-|UDM"));
    EXPECT_EQ(shown[1], QStringLiteral("acme.xml|2.1|acme.xml|1.0|VDMA"));
    EXPECT_TRUE(shown[2].endsWith(QStringLiteral("|-|-|ESD")));
    EXPECT_TRUE(shown[3].endsWith(QStringLiteral("|-|-|ESD")));
    EXPECT_EQ(dialog->ComputeTotalSize(), 1048576u + 524288u + 1572864u);
    EXPECT_EQ(control<QLabel>(*dialog, CUDMDbOnlineUpdateDlg::IDC_TOTALSIZE)->text(),
              QStringLiteral("Total Size: 3.00 Mb"));
    EXPECT_EQ(status(*dialog), QStringLiteral("4 updates are available."));
}

TEST_F(OnlineUpdate, WithoutAServerTheDialogSaysSoAndConnectsNowhere)
{
    account = {};
    offer({{QStringLiteral("Products"), 9, QStringLiteral("new.db")}});
    auto dialog = openDialog();
    const QString says = QStringLiteral("The online update server is not configured.\nEnter its address, user name and "
                                        "password on the page \"Online update\" of Edit > Preferences.");
    EXPECT_EQ(status(*dialog), says);
    EXPECT_EQ(host->prompts(), std::vector<QString>{says});
    EXPECT_EQ(rows(*dialog), QStringList());
    EXPECT_FALSE(installEnabled(*dialog));
    EXPECT_FALSE(server.Log().contains(QStringLiteral("USER"))) << qPrintable(server.Log());
}

TEST_F(OnlineUpdate, ReportsAServerThatCannotBeReachedOrAListThatCannotBeRead)
{
    auto dialog = openDialog(); // no list on the server
    EXPECT_EQ(status(*dialog), QStringLiteral("Error"));
    ASSERT_EQ(host->prompts().size(), 1u);
    EXPECT_EQ(host->prompts()[0], QStringLiteral("The update server %1 could not be used: it holds no file "
                                                 "Library_master.xml.\nError code: 78")
                                      .arg(server.Host()));
    host->boxes.clear();
    ASSERT_TRUE(server.Serve(QStringLiteral("Library_master.xml"), "<not a list"));
    dialog->OnBnClickedCheckForUpdates();
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("Error while loading update file, invalid format.")});
    EXPECT_EQ(rows(*dialog), QStringList());
}

TEST_F(OnlineUpdate, InstallsTheCatalogsOfOneArchiveFromOneDownload)
{
    serveZip(QStringLiteral("catalogs.zip"), {{"relays.esc", catalogText(QStringLiteral("3.0.0")).toUtf8()},
                                              {"interlocks.esc", catalogText(QStringLiteral("1.0.0")).toUtf8()},
                                              {"valves.esc", catalogText(QStringLiteral("1.0.0")).toUtf8()}});
    offer({{QStringLiteral("Catalogs"), 1, QString(), 0, 1, 1,
            {{QStringLiteral("catalogs.zip"), servedSize(QStringLiteral("catalogs.zip")), {SafetyRelays, Interlocks, Valves}}}}});
    UniversalDb::CProductDatabase* before = libManager().GetActiveLibrary();
    auto dialog = openDialog();
    ASSERT_EQ(rows(*dialog).size(), 3);

    EXPECT_EQ(install(*dialog),
              std::vector<QString>{QStringLiteral("Update finished, the libraries are ready to be used.")});
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(statuses(*dialog), QStringList(3, QStringLiteral("Installed")));
    EXPECT_EQ(retrievals(QStringLiteral("catalogs.zip")), 1) << qPrintable(server.Log());
    for (const char* name : {"relays.esc", "interlocks.esc", "valves.esc"})
        EXPECT_TRUE(QFile::exists(QDir(catalogFolder()).filePath(QLatin1String(name)))) << name;
    const auto installed = dialog->LoadInstalledCatalog(QStringLiteral("relays.esc"));
    ASSERT_NE(installed, nullptr);
    EXPECT_EQ(installed->GetVersion(), QStringLiteral("3.0.0"));
    // No database row: none was closed.
    EXPECT_EQ(libManager().GetCount(), 1);
    EXPECT_EQ(libManager().GetActiveLibrary(), before);
}

TEST_F(OnlineUpdate, FourRowsMoveTheBarThroughBothHalvesAndReplaceTheDatabase)
{
    installLibrary(QStringLiteral("1.0.0"));
    ASSERT_TRUE(database->SetControlVersion(3));
    serveDatabase(QStringLiteral("products.db"), 4, QStringLiteral("NEW-1"));
    const QString newLibrary = VdmaTestFiles::LibraryVariant(QStringLiteral("0x1A2b3C4d"), QStringLiteral("2.1"));
    serveZip(QStringLiteral("bundle.zip"), {{"acme.xml", newLibrary.toUtf8()},
                                            {"relays.esc", catalogText(QStringLiteral("3.0.0")).toUtf8()},
                                            {"interlocks.esc", catalogText(QStringLiteral("1.0.0")).toUtf8()}});
    offer({{QStringLiteral("Products"), 4, QStringLiteral("products.db"), servedSize(QStringLiteral("products.db")), 1,
            0, {{QStringLiteral("bundle.zip"), servedSize(QStringLiteral("bundle.zip")), {AcmeLibrary, SafetyRelays, Interlocks}}}}});
    auto dialog = openDialog();
    ASSERT_EQ(rows(*dialog).size(), 4);
    std::vector<int> positions;
    QObject::connect(control<QProgressBar>(*dialog, CUDMDbOnlineUpdateDlg::IDC_PROGRESS), &QProgressBar::valueChanged,
                     [&positions](int value) { positions.push_back(value); });

    EXPECT_EQ(install(*dialog),
              std::vector<QString>{QStringLiteral("Update finished, the libraries are ready to be used.")});
    EXPECT_EQ(positions, (std::vector<int>{12, 25, 37, 50, 62, 75, 87, 100}));
    EXPECT_EQ(statuses(*dialog), QStringList(4, QStringLiteral("Installed")));
    // Both kinds were closed and loaded again from the new files.
    ASSERT_EQ(libManager().GetCount(), 1);
    UniversalDb::CProductDatabase* reopened = libManager().GetLibraries().front();
    EXPECT_EQ(reopened->GetControlVersion(), 4);
    EXPECT_EQ(libManager().GetActiveLibrary(), nullptr);
    ASSERT_NE(host->GetVDMALibraryManager(), nullptr);
    const vdml::CVDMALib* library =
        host->GetVDMALibraryManager()->GetLibrary(QStringLiteral("acme.xml"), QStringLiteral("Acme Safety"));
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->GetVDMAData()->GetManufacturerVersion(), QStringLiteral("2.1"));
}

TEST_F(OnlineUpdate, AnArchiveThatIsNoZipOrLeadsOutOfItsFolderInstallsNothing)
{
    enum ArchiveForm { Raw, Members, Link };
    const struct
    {
        const char* name;
        ArchiveForm form;
        ZipMembers members;
    } cases[] = {
        {"not a zip", Raw, {}},
        {"no entry", Members, {}},
        {"parent folder", Members, {{"relays.esc", "r"}, {"../x.esc", "escaped"}}},
        {"absolute path", Members, {{"relays.esc", "r"}, {"/tmp/x.esc", "escaped"}}},
        {"backslash parent", Members, {{"relays.esc", "r"}, {"sub\\..\\..\\x.esc", "escaped"}}},
        {"link", Link, {}},
    };
    // No size given: each case serves an archive of its own size.
    offer({{QStringLiteral("Catalogs"), 1, QString(), 0, 1, 1, {{QStringLiteral("bad.zip"), 0, {SafetyRelays}}}}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.form == Members)
            serveZip(QStringLiteral("bad.zip"), c.members);
        else if (c.form == Link)
            serveLinkZip(QStringLiteral("bad.zip"), "relays.esc", "/etc/hostname");
        else
            ASSERT_TRUE(server.Serve(QStringLiteral("bad.zip"), "plain text"));
        expectArchiveRefused({});
        EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/x.esc")));
    }
}

TEST_F(OnlineUpdate, NamesThatAreNotPlainFileNamesFailTheirRow)
{
    offer({{QStringLiteral("Escaping"), 9, QStringLiteral("../x.db")},
           {QStringLiteral("Escaping archive"), 1, QString(), 0, 1, 1, {{QStringLiteral("../x.zip"), 1, {SafetyRelays}}}}});
    ASSERT_TRUE(server.Serve(QStringLiteral("x.db"), "never asked for"));
    const QStringList before = folderState(dir.path());
    auto dialog = openDialog();
    ASSERT_EQ(rows(*dialog).size(), 2);
    const std::vector<QString> shown = install(*dialog);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(statuses(*dialog),
              (QStringList{QStringLiteral("Invalid file name: ../x.db"), QStringLiteral("Invalid file name: ../x.zip")}));
    // Only the package list was asked for.
    EXPECT_EQ(server.Log().count(QStringLiteral("<- RETR")), 1) << qPrintable(server.Log());
    EXPECT_EQ(folderState(dir.path()), before);
    EXPECT_EQ(libManager().GetCount(), 1);
}

TEST_F(OnlineUpdate, ADownloadThatIsNoProductDatabaseLeavesTheInstalledOne)
{
    ASSERT_TRUE(database->SetControlVersion(3));
    offer({{QStringLiteral("Products"), 4, QStringLiteral("products.db")}});
    ASSERT_TRUE(server.Serve(QStringLiteral("products.db"), "SQLite format 3? no, plain text"));
    const QByteArray installed = bytesOf(productsPath());
    auto dialog = openDialog();
    const std::vector<QString> shown = install(*dialog);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("Not all the files required")));
    EXPECT_EQ(statuses(*dialog), QStringList{QStringLiteral("The downloaded file is not a product database.")});
    EXPECT_EQ(bytesOf(productsPath()), installed);
    EXPECT_EQ(libManager().GetCount(), 1);
    EXPECT_EQ(libManager().GetActiveLibrary(), database);
}

TEST_F(OnlineUpdate, AFailedInstallationOpensWhatItClosedAgain)
{
    installLibrary(QStringLiteral("1.0.0"));
    // A folder stands where the new database should go: it cannot be replaced.
    ASSERT_TRUE(QDir().mkpath(QDir(udmFolder()).filePath(QStringLiteral("blocked.db"))));
    serveDatabase(QStringLiteral("blocked.db"), 2, QStringLiteral("B-1"));
    serveZip(QStringLiteral("libs.zip"),
             {{"acme.xml", VdmaTestFiles::LibraryVariant(QStringLiteral("0x1A2b3C4d"), QStringLiteral("2.1")).toUtf8()}});
    offer({{QStringLiteral("Blocked"), 2, QStringLiteral("blocked.db"), servedSize(QStringLiteral("blocked.db")), 1, 0,
            {{QStringLiteral("libs.zip"), servedSize(QStringLiteral("libs.zip")), {AcmeLibrary}}}}});
    auto dialog = openDialog();
    ASSERT_EQ(rows(*dialog).size(), 2);

    const std::vector<QString> shown = install(*dialog);
    EXPECT_EQ(shown, std::vector<QString>{QStringLiteral(
                         "Failed installing files. Your hard disk may be full, please check and try again.")});
    EXPECT_EQ(statuses(*dialog), (QStringList{QStringLiteral("Error"), QStringLiteral("Installed")}));
    EXPECT_EQ(libManager().GetCount(), 1);
    EXPECT_EQ(libManager().GetLibraries().front()->GetFileName(), productsPath());
    EXPECT_EQ(libManager().GetLibraries().front()->GetControlVersion(), 1);
    ASSERT_NE(host->GetVDMALibraryManager(), nullptr);
    const vdml::CVDMALib* library =
        host->GetVDMALibraryManager()->GetLibrary(QStringLiteral("acme.xml"), QStringLiteral("Acme Safety"));
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->GetVDMAData()->GetManufacturerVersion(), QStringLiteral("2.1"));
}

// Each failure names the server of the preferences and what went wrong, in words.
TEST_F(OnlineUpdate, AFailedCheckNamesTheServerAndTheCause)
{
    offer({{QStringLiteral("Products"), 9, QStringLiteral("new.db")}});
    const LoopbackPort::Refusing refusing;
    ASSERT_NE(refusing.port(), 0);
    FtpServer otherHost;
    const QString loopbackCertificate = testDataPath(QStringLiteral("media/loopback-cert.pem"));
    const QString otherCertificate = testDataPath(QStringLiteral("media/otherhost-cert.pem"));
    const struct
    {
        const char* what;
        std::function<QString()> prepare; // gives the host to enter
        const char* cause;
        int code;
        const FtpServer* answering; // the server whose log tells what it was sent
        bool accountSent;
    } cases[] = {
        {"certificate of an unknown authority",
         [&] {
             CurlHandle::SetTrustedCAFileForTests(otherCertificate);
             return server.Host();
         },
         "its certificate is not trusted on this computer (self-signed, expired or from an unknown authority)", 60,
         &server, false},
        {"certificate of another host",
         [&] {
             EXPECT_TRUE(otherHost.Start(QStringLiteral("otherhost"))) << qPrintable(otherHost.Error());
             return otherHost.Host();
         },
         "its certificate is made out for another host name than the one entered in the preferences", 51, &otherHost,
         false},
        {"nothing listening", [&] { return QStringLiteral("127.0.0.1:%1").arg(refusing.port()); },
         "nothing accepts a connection at that address and port", 7, nullptr, false},
        {"wrong password",
         [&] {
             account.password = QStringLiteral("wrong");
             return server.Host();
         },
         "it refused the user name or the password entered in the preferences", 67, &server, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host->boxes.clear();
        account.host = c.prepare();
        auto dialog = openDialog();
        EXPECT_EQ(status(*dialog), QStringLiteral("Error"));
        const std::vector<QString> shown = host->prompts();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown.front().toStdString(), QStringLiteral("The update server %1 could not be used: %2.\nError code: %3")
                                                   .arg(account.host, QLatin1String(c.cause))
                                                   .arg(c.code)
                                                   .toStdString());
        EXPECT_EQ(rows(*dialog), QStringList());
        if (c.answering) {
            const QString log = c.answering->Log();
            // libcurl asks for TLS before it names the account.
            EXPECT_TRUE(log.contains(QStringLiteral("<- AUTH "))) << qPrintable(log);
            EXPECT_EQ(log.contains(QStringLiteral("USER")), c.accountSent) << qPrintable(log);
        }
        otherHost.Stop();
        CurlHandle::SetTrustedCAFileForTests(loopbackCertificate);
        account.password = QLatin1String(FtpServer::Password);
    }
}

// The causes no loopback server shows without waiting or asking a name server.
TEST(OnlineUpdateFailureText, SaysTheCauseOfEachCodeAndLibcurlsTextForOthers)
{
    const struct
    {
        int code;
        const char* text;
    } cases[] = {
        {6, "no address is known for its name; check the name entered in the preferences"},
        {28, "it did not answer in time"},
        {35, "no encrypted connection (TLS) could be set up with it"},
        {3, "the address entered in the preferences is not a host name or address (with \":port\" when not 21)"},
        {18, "the transfer of list.xml broke off before the file was whole"},
        {56, "the transfer of list.xml broke off before the file was whole"},
        {9, "it refused access to the file list.xml"},
        {27, "Out of memory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(CUDMDbOnlineUpdateDlg::DownloadFailureText(QStringLiteral("ftp.example.invalid:2121"),
                                                             QStringLiteral("list.xml"), c.code),
                  QStringLiteral("The update server ftp.example.invalid:2121 could not be used: %1.\nError code: %2")
                      .arg(QLatin1String(c.text))
                      .arg(c.code));
    }
}

TEST_F(OnlineUpdate, AServerWithoutTlsIsToldNeitherTheUserNorThePassword)
{
    const PlainFtpServer plain;
    ASSERT_NE(plain.Port(), 0);
    account.host = plain.Host();
    auto dialog = openDialog();
    EXPECT_EQ(status(*dialog), QStringLiteral("Error"));
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("The update server %1 offers no encrypted connection "
                                                                   "(TLS).\nNothing was sent to it, neither the user "
                                                                   "name nor the password.")
                                                        .arg(plain.Host())});
    EXPECT_TRUE(plain.Received("AUTH"));
    EXPECT_FALSE(plain.Received("USER"));
    EXPECT_FALSE(plain.Received("PASS"));
    EXPECT_EQ(rows(*dialog), QStringList());
}

TEST_F(OnlineUpdate, AnArchiveBeyondTheBoundsOfAPackageIsRefusedAndLeavesNothing)
{
    const struct
    {
        const char* what;
        std::function<bool(const QString&)> write;
        const char* reason;
    } cases[] = {
        // 8 MB of zeros in a few kilobytes.
        {"bomb", [](const QString& path) { return writeZipMembers(path, {{"relays.esc", QByteArray(8 << 20, '\0')}}); },
         "the archive would unpack to 8.0 MB from "},
        {"forged size", [](const QString& path) { return writeZipDeclaring(path, "relays.esc", quint64(5) << 30); },
         "the archive would unpack to more than 2048.0 MB"},
        // Small enough in bytes, but each entry a file made.
        {"too many entries",
         [](const QString& path) {
             ZipMembers members;
             for (int i = 0; i <= CUpdateArchive::MaxEntries; ++i)
                 members.emplace_back(QByteArray::number(i) + ".esc", QByteArray());
             return writeZipMembers(path, members);
         },
         "the archive holds more than 10000 entries, which no library package does"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString made = dir.filePath(QStringLiteral("bound.zip"));
        QFile::remove(made);
        ASSERT_TRUE(c.write(made));
        ASSERT_TRUE(server.Serve(QStringLiteral("bound.zip"), bytesOf(made)));
        offer({{QStringLiteral("Catalogs"), 1, QString(), 0, 1, 1,
                {{QStringLiteral("bound.zip"), servedSize(QStringLiteral("bound.zip")), {SafetyRelays}}}}});
        expectArchiveRefused(QLatin1String(c.reason));
        EXPECT_EQ(QDir(catalogFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }
}

TEST_F(OnlineUpdate, ADownloadOfAnotherSizeThanTheListGivesIsRefused)
{
    ASSERT_TRUE(database->SetControlVersion(3));
    serveDatabase(QStringLiteral("products.db"), 4, QStringLiteral("NEW-1"));
    const quint64 size = servedSize(QStringLiteral("products.db"));
    const QByteArray installed = bytesOf(productsPath());
    // Shorter than listed (cut or replaced on the server), and longer (stopped as it arrives).
    for (const quint64 listed : {size + 1, size - 1}) {
        SCOPED_TRACE(listed);
        offer({{QStringLiteral("Products"), 4, QStringLiteral("products.db"), listed}});
        auto dialog = openDialog();
        ASSERT_EQ(rows(*dialog).size(), 1);
        const std::vector<QString> shown = install(*dialog);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shown[0].startsWith(QStringLiteral("Not all the files required"))) << qPrintable(shown[0]);
        EXPECT_EQ(statuses(*dialog), QStringList{QStringLiteral("The downloaded file is not of the size the update list "
                                                                "gives (%1 bytes).")
                                                     .arg(listed)});
        EXPECT_EQ(bytesOf(productsPath()), installed);
        EXPECT_EQ(libManager().GetActiveLibrary(), database);
    }
}

TEST_F(OnlineUpdate, InstallAfterACheckThatFoundNothingDoesNothing)
{
    offer({});
    auto dialog = openDialog();
    host->boxes.clear();
    dialog->OnBnClickedOk();
    EXPECT_TRUE(host->boxes.empty());
    EXPECT_EQ(libManager().GetCount(), 1);
}

} // namespace
