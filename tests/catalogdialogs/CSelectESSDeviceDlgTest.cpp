#include "AppServicesFixture.h"
#include "DialogControl.h"
#include "QtPrinters.h"
#include "TestData.h"
#include "controls/CStaticPicture.h"
#include "productdb/catalog/dialogs/CSelectESSDeviceDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using DialogControl::control;
using ESDCatalogData::ESafetySolution;
using ESDCatalogData::ESafetySolutionCatalog;
using RiskAssessmentUI::CSelectESSDeviceDlg;

namespace {

const QUuid relaysDevice(QStringLiteral("{05EA2285-9C31-4747-B2AF-C4BF934AAF92}"));
const QString emptyFolder =
    QStringLiteral("The Qentar ESD Catalog folder is empty.\nNo ESSD devices are available for selection.");

// The browser over a catalog folder in the fixture's program folder: the golden catalog of
// safety relays (one device: an input, an output, a safety function and a reset; norm 1) and the
// one without versions.
class CatalogBrowser : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        exec(QStringLiteral("CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT)"));
        ASSERT_TRUE(QDir().mkpath(folder()));
    }

    QString folder() const { return host->GetESSCatalogPath(); }
    void addGolden(const QString& golden, const QString& name) const
    {
        ASSERT_TRUE(QFile::copy(testDataPath(QStringLiteral("catalogs/") + golden), QDir(folder()).filePath(name)));
    }
    void addBoth() const
    {
        addGolden(QStringLiteral("electronic.esc"), QStringLiteral("relays.esc"));
        addGolden(QStringLiteral("no-version.esc"), QStringLiteral("old.esc"));
    }
    void open()
    {
        dialog.OnInitDialog();
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }
    void click(int id) { control<QAbstractButton>(dialog, id)->click(); }
    void chooseCatalog(const QString& name)
    {
        QComboBox* catalogs = control<QComboBox>(dialog, CSelectESSDeviceDlg::IDC_CATALOG);
        catalogs->setCurrentIndex(catalogs->findText(name));
        emit catalogs->activated(catalogs->currentIndex());
    }
    QString text(int id) { return control<QLineEdit>(dialog, id)->text(); }
    QStringList catalogs()
    {
        QComboBox* combo = control<QComboBox>(dialog, CSelectESSDeviceDlg::IDC_CATALOG);
        QStringList names;
        for (int item = 0; item < combo->count(); ++item)
            names << combo->itemText(item);
        return names;
    }
    QTableWidget& list() { return *control<QTableWidget>(dialog, CSelectESSDeviceDlg::IDC_SOLUTIONS); }
    // "+" for a ticked row, "-" for an unticked one, in row order.
    QString ticks()
    {
        QString marks;
        for (int row = 0; row < list().rowCount(); ++row)
            marks += list().item(row, CSelectESSDeviceDlg::ColumnNumber)->checkState() == Qt::Checked ? '+' : '-';
        return marks;
    }
    // The kinds of the solutions the dialog hands back.
    std::vector<int> returnedTypes()
    {
        std::vector<int> types;
        for (const auto& solution : dialog.GetDevice().GetCollection())
            types.push_back(solution->GetType());
        return types;
    }

    CSelectESSDeviceDlg dialog;
};

TEST_F(CatalogBrowser, OffersOnlyLowercaseEscFilesWithOneDotSortedCaseFirst)
{
    for (const char* name : {"B.esc", "a.esc", "c.ESC", "d.two.esc", ".hidden.esc", "e.esc.bak"})
        addGolden(QStringLiteral("electronic.esc"), QString::fromLatin1(name));
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("f.esc")));
    open();
    EXPECT_EQ(catalogs(), (QStringList{"B.esc", "a.esc"}));
    EXPECT_EQ(dialog.GetCatalogFile(), "B.esc");
}

TEST_F(CatalogBrowser, OpensOnTheFirstCatalogAndDeviceWithTheirData)
{
    addBoth();
    open();
    EXPECT_EQ(catalogs(), (QStringList{"old.esc", "relays.esc"}));
    EXPECT_EQ(text(CSelectESSDeviceDlg::IDC_NORM), "ISO EN-13849");
    EXPECT_EQ(text(CSelectESSDeviceDlg::IDC_MANUFACTURER), "ACME Safety");
    // Read without the loading defaults: no version in the file, none as the result.
    EXPECT_EQ(dialog.GetCatalogVersion(), "");
    EXPECT_EQ(dialog.GetCatalogDescription(), "Old switches");

    chooseCatalog(QStringLiteral("relays.esc"));
    EXPECT_EQ(text(CSelectESSDeviceDlg::IDC_NORM), "ISO EN-62061");
    EXPECT_EQ(text(CSelectESSDeviceDlg::IDC_COUNT), "1");
    EXPECT_EQ(dialog.GetCatalogFile(), "relays.esc");
    EXPECT_EQ(dialog.GetSelectedDeviceGuid(), relaysDevice);
    ASSERT_EQ(list().rowCount(), 4);
    QStringList types;
    for (int row = 0; row < 4; ++row)
        types << list().item(row, CSelectESSDeviceDlg::ColumnType)->text();
    EXPECT_EQ(types, (QStringList{"Input", "Output", "eSF", "Reset"}));
    EXPECT_EQ(list().item(0, CSelectESSDeviceDlg::ColumnName)->text(), "Light curtain input");
    EXPECT_EQ(list().item(0, CSelectESSDeviceDlg::ColumnTests)->text(), "2");
    EXPECT_EQ(list().item(0, CSelectESSDeviceDlg::ColumnDescription)->text(), "Type 4 light curtain, OSSD pair");
    EXPECT_TRUE(host->boxes.empty());
}

// The PFHd as the catalog holds it: cut to six digits it would be copied as another figure.
TEST_F(CatalogBrowser, TheSolutionsShowTheirPFHdWithEveryDigit)
{
    QFile golden(testDataPath(QStringLiteral("catalogs/electronic.esc")));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    QByteArray catalog = golden.readAll();
    ASSERT_TRUE(catalog.contains("<PFHd>1.5e-08</PFHd>"));
    catalog.replace("<PFHd>1.5e-08</PFHd>", "<PFHd>1.23456789e-08</PFHd>");
    QFile relays(QDir(folder()).filePath(QStringLiteral("relays.esc")));
    ASSERT_TRUE(relays.open(QIODevice::WriteOnly));
    ASSERT_EQ(relays.write(catalog), catalog.size());
    relays.close();
    open();
    QStringList shown;
    for (int row = 0; row < list().rowCount(); ++row)
        shown << list().item(row, CSelectESSDeviceDlg::ColumnPFHd)->text();
    EXPECT_TRUE(shown.contains(QStringLiteral("1.23456789e-08"))) << qPrintable(shown.join(u' '));
    EXPECT_TRUE(shown.contains(QStringLiteral("2e-07"))) << qPrintable(shown.join(u' '));
}

struct DefaultCase
{
    const char* name;
    QUuid device;
    QString catalog;
    QString message;       // shown by SetDefaultSelection, or empty
    QString openedCatalog; // where the dialog opens
    QString warning;       // shown on opening, or empty
};

class DefaultSelection : public CatalogBrowser, public ::testing::WithParamInterface<DefaultCase>
{
};

TEST_P(DefaultSelection, OpensWhereItCanAndSaysWhyNot)
{
    addBoth();
    dialog.SetDefaultSelection(GetParam().device, GetParam().catalog);
    EXPECT_EQ(host->prompts(), GetParam().message.isEmpty() ? std::vector<QString>{}
                                                            : std::vector<QString>{GetParam().message});
    host->boxes.clear();
    open();
    EXPECT_EQ(dialog.GetCatalogFile(), GetParam().openedCatalog);
    EXPECT_FALSE(dialog.GetSelectedDeviceGuid().isNull());
    EXPECT_TRUE(control<QPushButton>(dialog, CSelectESSDeviceDlg::IDC_OK)->isEnabled());
    EXPECT_EQ(host->prompts(), GetParam().warning.isEmpty() ? std::vector<QString>{}
                                                            : std::vector<QString>{GetParam().warning});
}

const QUuid absent(QStringLiteral("{11111111-2222-3333-4444-555555555555}"));

INSTANTIATE_TEST_SUITE_P(
    CatalogBrowser, DefaultSelection,
    ::testing::Values(
        DefaultCase{"Found", relaysDevice, "relays.esc", {}, "relays.esc", {}},
        DefaultCase{"EmptyGuid", QUuid(), "relays.esc",
                    "The selected ESD GUID is empty, could not select the device.\n"
                    "Please re-select new data for this device.",
                    "old.esc", {}},
        DefaultCase{"MissingCatalog", relaysDevice, "gone.esc",
                    "The original source catalog for the selected ESD does not exist, could not select the device.\n"
                    "Please re-select new data for this device from another catalog.",
                    "old.esc", {}},
        DefaultCase{"DeviceNotInCatalog", absent, "relays.esc", {}, "relays.esc",
                    "WARNING: The specified ESD device with GUID '11111111-2222-3333-4444-555555555555' was not found "
                    "on the ESD catalog:\n'relays.esc'."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CatalogBrowser, WithoutSafetySolutionsAllowedOkDropsThem)
{
    addGolden(QStringLiteral("electronic.esc"), QStringLiteral("relays.esc"));
    dialog.SetAllowSafetySolutions(0);
    open();
    EXPECT_EQ(ticks(), "++-+");
    EXPECT_FALSE(control<QCheckBox>(dialog, CSelectESSDeviceDlg::IDC_SAFETY)->isEnabled());
    click(CSelectESSDeviceDlg::IDC_OK);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(returnedTypes(), (std::vector<int>{ESafetySolution::Input, ESafetySolution::Output, ESafetySolution::Reset}));
}

TEST_F(CatalogBrowser, FilterClicksPutHandTickedRowsBack)
{
    addGolden(QStringLiteral("electronic.esc"), QStringLiteral("relays.esc"));
    dialog.SetAllowSafetySolutions(1);
    open();
    EXPECT_EQ(ticks(), "++++");
    click(CSelectESSDeviceDlg::IDC_OUTPUTS);
    EXPECT_EQ(ticks(), "+-++");
    list().item(1, CSelectESSDeviceDlg::ColumnNumber)->setCheckState(Qt::Checked);
    list().item(0, CSelectESSDeviceDlg::ColumnNumber)->setCheckState(Qt::Unchecked);
    click(CSelectESSDeviceDlg::IDC_RESETS);
    EXPECT_EQ(ticks(), "+-+-");
    click(CSelectESSDeviceDlg::IDC_OK);
    EXPECT_EQ(returnedTypes(), (std::vector<int>{ESafetySolution::Input, ESafetySolution::Safety}));
}

TEST_F(CatalogBrowser, PictureInTheCatalogsFolderIsShownAndReturnedResolved)
{
    addGolden(QStringLiteral("electronic.esc"), QStringLiteral("relays.esc"));
    const QString pictures = QDir(folder()).filePath(QStringLiteral("Safety_relays"));
    ASSERT_TRUE(QDir().mkpath(pictures));
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString picture = QDir(pictures).filePath(QStringLiteral("sr4.png"));
    ASSERT_TRUE(image.save(picture));
    open();
    const QImage* shown = control<CustomUICtrls::CStaticPicture>(dialog, CSelectESSDeviceDlg::IDC_PICTURE)->GetImage();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->size(), QSize(4, 3));
    click(CSelectESSDeviceDlg::IDC_OK);
    EXPECT_EQ(dialog.GetDevice().GetPicPath(), picture);
    EXPECT_TRUE(host->boxes.empty());
}

TEST_F(CatalogBrowser, MissingPictureWarnsAndStillCloses)
{
    addGolden(QStringLiteral("electronic.esc"), QStringLiteral("relays.esc"));
    open();
    click(CSelectESSDeviceDlg::IDC_OK);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const QString required = QDir(QDir(folder()).filePath(QStringLiteral("Safety_relays"))).filePath("sr4.png");
    EXPECT_EQ(host->prompts(),
              std::vector<QString>{"WARNING: The selected device has no picture or it was not found on the catalog "
                                   "folder.\nRequired file: " + required});
    EXPECT_EQ(dialog.GetDevice().GetPicPath(), "..\\Relays\\sr4.png");
}

TEST_F(CatalogBrowser, UrlPictureComesBackUnchanged)
{
    ESafetySolutionCatalog catalog;
    ASSERT_TRUE(catalog.Load(testDataPath(QStringLiteral("catalogs/electronic.esc"))));
    const QString url = QStringLiteral("https://pictures.example.com/sr4.png");
    catalog.FindDeviceById(relaysDevice)->SetPicPath(url);
    ASSERT_TRUE(catalog.WriteXML(QDir(folder()).filePath(QStringLiteral("web.esc"))));
    open();
    click(CSelectESSDeviceDlg::IDC_OK);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetDevice().GetPicPath(), url);
    EXPECT_TRUE(host->boxes.empty());
}

TEST_F(CatalogBrowser, UnreadableCatalogLeavesNothingToChoose)
{
    QFile broken(QDir(folder()).filePath(QStringLiteral("broken.esc")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("<ESafetySolutionCatalog><ESSDevices>");
    broken.close();
    open();
    EXPECT_EQ(host->prompts(), std::vector<QString>{"Could not load catalog file, the selected file is invalid."});
    EXPECT_EQ(dialog.GetCatalogFile(), "");
    EXPECT_EQ(text(CSelectESSDeviceDlg::IDC_COUNT), "0");
    EXPECT_FALSE(control<QPushButton>(dialog, CSelectESSDeviceDlg::IDC_OK)->isEnabled());
}

TEST_F(CatalogBrowser, EmptyFolderSaysSoAndOffersNothing)
{
    open();
    EXPECT_EQ(host->prompts(), std::vector<QString>{emptyFolder});
    EXPECT_EQ(catalogs(), QStringList{});
    EXPECT_FALSE(control<QPushButton>(dialog, CSelectESSDeviceDlg::IDC_OK)->isEnabled());
}

} // namespace
