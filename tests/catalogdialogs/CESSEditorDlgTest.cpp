#include "AppServicesFixture.h"
#include "DialogControl.h"
#include "NextModalDialog.h"
#include "PopupMenuAnswer.h"
#include "ScriptedFileChooser.h"
#include "controls/CEditBrowseButton.h"
#include "controls/CEditFolderBrowseButton.h"
#include "controls/CListCtrlEx.h"
#include "productdb/catalog/ESafetySolutionCatalog.h"
#include "productdb/catalog/dialogs/CEESDeviceDialog.h"
#include "productdb/catalog/dialogs/CESSEditorDlg.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using DialogControl::control;
using ESDCatalogData::CEESDeviceDialog;
using ESDCatalogData::CESSEditorDlg;
using ESDCatalogData::ESafetySolutionCatalog;
using ESDCatalogData::ESafetySolutionDevice;

namespace {

// The catalog editor opened on screen, with a folder of its own for catalogs, pictures and
// exports and the program's file chooser answering from a script.
class CatalogEditor : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        ASSERT_TRUE(folder.isValid());
        for (const char* section : {"RODEDEZAV_UI", "REPORT_MSG"})
            exec(QStringLiteral("CREATE TABLE [%1_EN] (CtrlID TEXT, Descripcion TEXT)").arg(QLatin1String(section)));
        dialog.OnInitDialog();
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }

    QString path(const QString& relative) const { return QDir(folder.path()).filePath(relative); }
    QString savePicture(const QString& relative) const
    {
        QDir().mkpath(QFileInfo(path(relative)).absolutePath());
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        EXPECT_TRUE(picture.save(path(relative), "PNG"));
        return path(relative);
    }
    // A catalog file of devices named by the texts, each with the picture path given.
    QString writeCatalog(const QString& file, const std::vector<std::pair<QString, QString>>& devices,
                         const QString& language = QStringLiteral("EN"))
    {
        ESafetySolutionCatalog catalog;
        catalog.SetDescription(QStringLiteral("Guard locks"));
        catalog.SetManufacturer(QStringLiteral("Maker"));
        catalog.SetLanguage(language);
        catalog.SetVersion(2, 1, 0);
        for (const auto& [name, picture] : devices) {
            ESafetySolutionDevice device;
            device.SetDeviceName(name);
            device.SetManufacturer(QStringLiteral("Maker"));
            device.SetPicPath(picture);
            EXPECT_TRUE(catalog.Add(device));
        }
        QDir().mkpath(QFileInfo(path(file)).absolutePath());
        EXPECT_TRUE(catalog.WriteXML(path(file)));
        return path(file);
    }
    void load(const QString& file)
    {
        chooser.answers.push_back(file);
        dialog.CatalogFileEdit()->OnEditButtonPressed(0);
        QCoreApplication::processEvents();
    }
    void exportTo(const QString& target)
    {
        dialog.ExportFolderEdit()->setText(target);
        dialog.OnExport();
    }
    void setProperties(const QString& description, const QString& manufacturer, const QString& version)
    {
        control<QPlainTextEdit>(dialog, CESSEditorDlg::IDC_DESCRIPTION)->setPlainText(description);
        control<QLineEdit>(dialog, CESSEditorDlg::IDC_MANUFACTURER)->setText(manufacturer);
        control<QLineEdit>(dialog, CESSEditorDlg::IDC_VERSION)->setText(version);
    }
    QStringList names()
    {
        QStringList texts;
        for (int row = 0; row < dialog.DeviceList()->GetItemCount(); ++row)
            texts << dialog.DeviceList()->GetItemText(row, CESSEditorDlg::ColumnName);
        texts.sort();
        return texts;
    }
    // The user picks the export folder with its browse button, which exports at once.
    void browseExportFolder(const QString& target)
    {
        struct FolderAnswer : CustomUICtrls::IBrowseDialogs
        {
            explicit FolderAnswer(QString folder) : folder(std::move(folder)) { Install(this); }
            ~FolderAnswer() override { Install(nullptr); }
            QString AskOpenFile(QWidget*, const FileRequest&) override { return {}; }
            QString AskSaveFile(QWidget*, const FileRequest&) override { return {}; }
            QString AskFolder(QWidget*, const QString&, const QString&) override { return folder; }
            QString AskComputer(QWidget*, const QString&) override { return {}; }
            QString folder;
        } answer(target);
        auto* browse = dialog.ExportFolderEdit()->findChild<QAbstractButton*>();
        ASSERT_NE(browse, nullptr);
        QTest::mouseClick(browse, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    bool enabled(int id) { return control<QWidget>(dialog, id)->isEnabled(); }
    QString lastPrompt() const { return host->boxes.empty() ? QString() : host->boxes.back().prompt; }

    QTemporaryDir folder;
    ScriptedFileChooser chooser;
    CESSEditorDlg dialog;
};

TEST_F(CatalogEditor, OpensWithTheDeviceCommandsAndSavingDisabled)
{
    for (int id : {CESSEditorDlg::IDC_ADDDEVICE, CESSEditorDlg::IDC_DELETEDEVICE, CESSEditorDlg::IDC_EDITDEVICE,
                   CESSEditorDlg::IDC_SAVE, CESSEditorDlg::IDC_EXPORTFOLDER})
        EXPECT_FALSE(enabled(id)) << id;
    EXPECT_EQ(control<QComboBox>(dialog, CESSEditorDlg::IDC_LANGUAGE)->currentText(), "(ES) Spanish");
    EXPECT_EQ(control<QLineEdit>(dialog, CESSEditorDlg::IDC_VERSION)->text(), "1.0.0");
    control<QPlainTextEdit>(dialog, CESSEditorDlg::IDC_DESCRIPTION)->setPlainText(QStringLiteral("x"));
    EXPECT_TRUE(enabled(CESSEditorDlg::IDC_SAVE));
    EXPECT_TRUE(enabled(CESSEditorDlg::IDC_EXPORTFOLDER));
}

TEST_F(CatalogEditor, AFileThatCannotBeReadIsReportedWithItsPathAndLeavesNoDevice)
{
    insert(QStringLiteral("PL_UI"), {{QStringLiteral("MSG_ERRCATFILE"), QStringLiteral("Not a catalog: %s")}});
    const QString broken = path(QStringLiteral("broken.esc"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<not a catalog");
    file.close();
    load(broken);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(lastPrompt(), QStringLiteral("Not a catalog: %1").arg(broken));
    EXPECT_EQ(host->boxes[0].style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONEXCLAMATION));
    EXPECT_EQ(dialog.DeviceList()->GetItemCount(), 0);
    EXPECT_TRUE(enabled(CESSEditorDlg::IDC_ADDDEVICE));
}

TEST_F(CatalogEditor, ALoadedCatalogFillsTheFormAndAnUnknownLanguageShowsEnglish)
{
    load(writeCatalog(QStringLiteral("a.esc"), {{QStringLiteral("Lock"), {}}, {QStringLiteral("Switch"), {}}},
                      QStringLiteral("XX")));
    EXPECT_EQ(control<QComboBox>(dialog, CESSEditorDlg::IDC_LANGUAGE)->currentText(), "(EN) English");
    EXPECT_EQ(control<QLineEdit>(dialog, CESSEditorDlg::IDC_VERSION)->text(), "2.1.0");
    EXPECT_EQ(control<QLineEdit>(dialog, CESSEditorDlg::IDC_DEVICECOUNT)->text(), "2");
    EXPECT_EQ(names(), QStringList({"Lock", "Switch"}));
    EXPECT_TRUE(enabled(CESSEditorDlg::IDC_DELETEDEVICE));

    load(writeCatalog(QStringLiteral("b.esc"), {}, QStringLiteral("IT")));
    EXPECT_EQ(control<QComboBox>(dialog, CESSEditorDlg::IDC_LANGUAGE)->currentText(), "(IT) Italian");
    EXPECT_TRUE(names().isEmpty());
}

TEST_F(CatalogEditor, VersionsThatAreNotThreeNumbersBlockSavingAndExporting)
{
    const QString version = QStringLiteral("Catalog version is invalid, format must be x.x.x where each x is a positive "
                                           "integer number.");
    const struct
    {
        const char* text;
        bool valid;
    } cases[] = {{"1.2", false}, {"", false}, {"1.2.x", false}, {"1.2.3", true}, {"1.2.3-beta", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        setProperties(QStringLiteral("Locks"), QStringLiteral("Maker"), QLatin1String(c.text));
        const QString saved = path(QStringLiteral("saved.esc"));
        QFile::remove(saved);
        QDir(path(QStringLiteral("Locks"))).removeRecursively();
        host->boxes.clear();
        chooser.answers = {saved};
        dialog.OnSave();
        if (!c.valid) {
            EXPECT_EQ(lastPrompt(), version);
            EXPECT_FALSE(QFileInfo::exists(saved));
            host->boxes.clear();
            exportTo(folder.path());
            EXPECT_EQ(lastPrompt(), version);
            EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Locks.esc"))));
            continue;
        }
        EXPECT_TRUE(host->boxes.empty()) << lastPrompt().toStdString();
        ESafetySolutionCatalog written;
        ASSERT_TRUE(written.Load(saved));
        EXPECT_EQ(written.GetVersion(), "1.2.3");
        EXPECT_EQ(written.GetManufacturer(), "Maker");
        EXPECT_EQ(written.GetLanguageCode(), "ES");
    }
    unsigned major = 9, minor = 9, patch = 9;
    EXPECT_FALSE(CESSEditorDlg::ParseVersion(QStringLiteral("4294967296.0.0"), major, minor, patch));
    EXPECT_EQ(major, 9u);
}

TEST_F(CatalogEditor, SavingNeedsAManufacturerAndExportingDoesNot)
{
    setProperties(QStringLiteral("Locks"), QString(), QStringLiteral("1.0.0"));
    chooser.answers = {path(QStringLiteral("saved.esc"))};
    dialog.OnSave();
    EXPECT_EQ(lastPrompt(), "Catalog description and manufacturer could not be empty!");
    EXPECT_EQ(chooser.asked, 0);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("saved.esc"))));

    exportTo(folder.path());
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("Locks.esc"))));
    EXPECT_EQ(lastPrompt(), QStringLiteral("Catalog exported successfully.\n\nDestination: %1")
                                .arg(QDir::toNativeSeparators(folder.path())));
}

TEST_F(CatalogEditor, TheDescriptionNamesTheFileAndItsImagesFolder)
{
    EXPECT_EQ(CESSEditorDlg::CatalogFileName(QStringLiteral("A/B: C?")), "A-B__C-");
    const QString target = path(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(target));
    setProperties(QStringLiteral("A/B: C?"), QStringLiteral("Maker"), QStringLiteral("1.0.0"));
    exportTo(target);
    EXPECT_TRUE(QFileInfo(QDir(target).filePath(QStringLiteral("A-B__C-.esc"))).isFile());
    EXPECT_TRUE(QFileInfo(QDir(target).filePath(QStringLiteral("A-B__C-"))).isDir());
}

TEST_F(CatalogEditor, AnExportCopiesThePicturesAndPointsTheCatalogAtThem)
{
    const QString absolute = savePicture(QStringLiteral("pictures/lock.png"));
    savePicture(QStringLiteral("Cat/switch.png"));
    load(writeCatalog(QStringLiteral("src/cat.esc"),
                      {{QStringLiteral("Lock"), absolute}, {QStringLiteral("Switch"), QStringLiteral("..\\Cat\\switch.png")},
                       {QStringLiteral("Web"), QStringLiteral("http://127.0.0.1:1/web.png")}}));
    // The relative picture counts from the catalog's folder.
    savePicture(QStringLiteral("src/Cat/switch.png"));
    const QString target = path(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(target));
    control<QComboBox>(dialog, CESSEditorDlg::IDC_LANGUAGE)->setCurrentIndex(2);
    exportTo(target);

    const QString images = QDir(target).filePath(QStringLiteral("Guard_locks"));
    EXPECT_EQ(lastPrompt(), QStringLiteral("Catalog exported successfully.\n\nDestination: %1\n\nImages copied to: %2")
                                .arg(QDir::toNativeSeparators(target), QDir::toNativeSeparators(images)));
    EXPECT_TRUE(QFileInfo(QDir(images).filePath(QStringLiteral("lock.png"))).isFile());
    EXPECT_TRUE(QFileInfo(QDir(images).filePath(QStringLiteral("switch.png"))).isFile());
    ESafetySolutionCatalog exported;
    ASSERT_TRUE(exported.Load(QDir(target).filePath(QStringLiteral("Guard_locks.esc"))));
    QStringList pictures;
    for (const auto& [guid, device] : exported.GetCollectionPtr())
        pictures << device->GetPicPath();
    pictures.sort();
    EXPECT_EQ(pictures, QStringList({"..\\Cat\\switch.png", "..\\Guard_locks\\lock.png", "http://127.0.0.1:1/web.png"}));
    EXPECT_EQ(exported.GetLanguageCode(), "FR");
    // The catalog in the editor keeps its own paths.
    EXPECT_TRUE(dialog.GetCatalog().GetAllDeviceImagePaths().count(absolute));
}

// Pictures missing at the export are named in a warning instead of a plain success.
TEST_F(CatalogEditor, AnExportNamesThePicturesItCouldNotCopy)
{
    const QString lock = savePicture(QStringLiteral("pictures/lock.png"));
    const QString gone = path(QStringLiteral("pictures/%s gone.png"));
    load(writeCatalog(QStringLiteral("src/cat.esc"),
                      {{QStringLiteral("Lock"), lock}, {QStringLiteral("Gone"), gone},
                       {QStringLiteral("Switch"), QStringLiteral("..\\Cat\\switch.png")}}));
    const QString target = path(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(target));
    browseExportFolder(target);

    const QString images = QDir(target).filePath(QStringLiteral("Guard_locks"));
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(lastPrompt(), QStringLiteral("Catalog exported, but 2 of its pictures could not be copied.\n\n"
                                           "Destination: %1\n\nImages folder: %2\n\nNot copied:\n%3\n%4")
                                .arg(QDir::toNativeSeparators(target), QDir::toNativeSeparators(images),
                                     QStringLiteral("..\\Cat\\switch.png"), gone));
    EXPECT_EQ(host->boxes.back().style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONEXCLAMATION));
    EXPECT_TRUE(QFileInfo(QDir(images).filePath(QStringLiteral("lock.png"))).isFile());
}

TEST_F(CatalogEditor, ASecondExportAsksAndKeepsWhatIsNotAStalePicture)
{
    const QString absolute = savePicture(QStringLiteral("pictures/lock.png"));
    load(writeCatalog(QStringLiteral("cat.esc"), {{QStringLiteral("Lock"), absolute}}));
    const QString target = path(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(target));
    exportTo(target);
    const QString images = QDir(target).filePath(QStringLiteral("Guard_locks"));
    QFile note(QDir(images).filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.write("mine");
    note.close();
    savePicture(QStringLiteral("out/Guard_locks/stale.png"));
    ASSERT_TRUE(QDir(images).mkdir(QStringLiteral("sub")));

    host->boxes.clear();
    host->boxAnswers = {MsgBox::IDYES};
    exportTo(target);
    ASSERT_EQ(host->boxes.size(), 2u);
    EXPECT_EQ(host->boxes[0].style & 0xF, unsigned(MsgBox::MB_YESNOCANCEL));
    EXPECT_TRUE(QFileInfo(note.fileName()).isFile());
    EXPECT_TRUE(QFileInfo(QDir(images).filePath(QStringLiteral("sub"))).isDir());
    EXPECT_FALSE(QFileInfo::exists(QDir(images).filePath(QStringLiteral("stale.png"))));
    EXPECT_TRUE(QFileInfo(QDir(images).filePath(QStringLiteral("lock.png"))).isFile());

    // Cancel ends the export without writing.
    QFile::remove(QDir(target).filePath(QStringLiteral("Guard_locks.esc")));
    host->boxes.clear();
    host->boxAnswers = {MsgBox::IDCANCEL};
    exportTo(target);
    EXPECT_EQ(host->boxes.size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(QDir(target).filePath(QStringLiteral("Guard_locks.esc"))));
}

// A picture that cannot be read at a later export, chosen with the folder's browse button,
// leaves the copy an earlier export made and no file of the attempt beside it.
TEST_F(CatalogEditor, APictureThatCannotBeReadKeepsTheCopyOfAnEarlierExport)
{
    const QString picture = savePicture(QStringLiteral("src/Cat/switch.png"));
    const QByteArray earlier = [&] {
        QFile file(picture);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    ASSERT_FALSE(earlier.isEmpty());
    load(writeCatalog(QStringLiteral("src/cat.esc"), {{QStringLiteral("Switch"), QStringLiteral("..\\Cat\\switch.png")}}));
    const QString target = path(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(target));
    exportTo(target);
    const QString copy = QDir(target).filePath(QStringLiteral("Guard_locks/switch.png"));
    ASSERT_TRUE(QFileInfo(copy).isFile());

    // The process's own memory at address 0 opens as a plain file and fails every read, for
    // whoever runs the test, the administrator included.
    ASSERT_TRUE(QFile::remove(picture));
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), picture));
    host->boxes.clear();
    host->boxAnswers = {MsgBox::IDNO};
    browseExportFolder(target);
    ASSERT_EQ(host->boxes.size(), 2u) << "asked for the folder, then told the export's end";

    QFile kept(copy);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), earlier);
    EXPECT_EQ(QDir(QFileInfo(copy).absolutePath()).entryList(QDir::Files | QDir::Hidden),
              QStringList(QStringLiteral("switch.png")));
}

TEST_F(CatalogEditor, ExportingNeedsAFolderAndADescription)
{
    setProperties(QString(), QStringLiteral("Maker"), QStringLiteral("1.0.0"));
    exportTo(folder.path());
    EXPECT_EQ(lastPrompt(), "You must specify a catalog description and a valid folder.");
    setProperties(QStringLiteral("Locks"), QStringLiteral("Maker"), QStringLiteral("1.0.0"));
    exportTo(path(QStringLiteral("missing")));
    EXPECT_EQ(lastPrompt(), "You must specify a catalog description and a valid folder.");
    EXPECT_EQ(host->boxes.size(), 2u);
}

TEST_F(CatalogEditor, DuplicatingADeviceAddsItUnderANewGuid)
{
    load(writeCatalog(QStringLiteral("a.esc"), {{QStringLiteral("Lock"), {}}}));
    dialog.DeviceList()->setCurrentIndex(dialog.DeviceList()->model()->index(0, 0));
    PopupMenuAnswer answer([](const QAction&) { return true; });
    emit dialog.DeviceList()->rowContextMenu(dialog.DeviceList(), dialog.DeviceList()->viewport()->mapToGlobal(QPoint(5, 5)));
    EXPECT_EQ(names(), QStringList({"Dup_Lock", "Lock"}));
    EXPECT_EQ(dialog.GetCatalog().GetCount(), 2);
}

TEST_F(CatalogEditor, NewCatalogNeedsItsPropertiesAndKeepsALoadedCatalogsDevices)
{
    dialog.OnNewCatalog();
    EXPECT_EQ(lastPrompt(), "Please enter the manufacturer a description an a language.");
    EXPECT_FALSE(enabled(CESSEditorDlg::IDC_ADDDEVICE));

    load(writeCatalog(QStringLiteral("a.esc"), {{QStringLiteral("Lock"), {}}}));
    dialog.OnNewCatalog();
    EXPECT_EQ(names(), QStringList({"Lock"}));
    EXPECT_TRUE(enabled(CESSEditorDlg::IDC_ADDDEVICE));
}

TEST_F(CatalogEditor, DevicesAreAddedEditedAndDeletedThroughTheDeviceEditor)
{
    setProperties(QStringLiteral("Locks"), QStringLiteral("Maker"), QStringLiteral("1.0.0"));
    dialog.OnNewCatalog();
    {
        NextModalDialog<CEESDeviceDialog> editor([](CEESDeviceDialog& shown) {
            EXPECT_EQ(shown.GetDevice().GetManufacturer(), "Maker");
            EXPECT_EQ(control<QLineEdit>(shown, CEESDeviceDialog::IDC_NAME)->text(), "Device name");
            control<QLineEdit>(shown, CEESDeviceDialog::IDC_NAME)->setText(QStringLiteral("Lock"));
            QTest::mouseClick(control<QPushButton>(shown, CEESDeviceDialog::IDC_OK), Qt::LeftButton);
        });
        QTest::mouseClick(control<QPushButton>(dialog, CESSEditorDlg::IDC_ADDDEVICE), Qt::LeftButton);
    }
    EXPECT_EQ(names(), QStringList({"Lock"}));
    {
        NextModalDialog<CEESDeviceDialog> editor([](CEESDeviceDialog& shown) {
            EXPECT_NE(control<QLineEdit>(shown, CEESDeviceDialog::IDC_CATALOGID)->text(), "<New Device GUID>");
            control<QLineEdit>(shown, CEESDeviceDialog::IDC_NAME)->setText(QStringLiteral("Lock 2"));
            shown.accept();
        });
        dialog.OnEditDevice(0);
    }
    EXPECT_EQ(names(), QStringList({"Lock 2"}));
    dialog.DeviceList()->setCurrentIndex(dialog.DeviceList()->model()->index(0, 0));
    host->boxAnswers = {MsgBox::IDYES};
    dialog.OnDeleteDevice();
    EXPECT_EQ(lastPrompt(), "Do you want to delete device 'Lock 2' ?");
    EXPECT_TRUE(names().isEmpty());
    EXPECT_EQ(control<QLineEdit>(dialog, CESSEditorDlg::IDC_DEVICECOUNT)->text(), "0");
}

} // namespace
