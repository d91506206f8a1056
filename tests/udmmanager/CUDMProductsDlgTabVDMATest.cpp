#include "CancellingManagerDialogs.h"
#include "DialogControl.h"
#include "NextModalDialog.h"
#include "VdmaToolsFixture.h"

#include "platform/CppSQLite3DB.h"
#include "productdb/CProductDatabase.h"
#include "productdb/UDMCopyOptionsFlags.h"
#include "productdb/manager/CUDMDlg.h"
#include "productdb/manager/CUDMGrid.h"
#include "productdb/manager/CUDMProductsDlgTab.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using UniversalDbUI::CUDMProductsDlgTab;
using UniversalDbUI::IUDMManagerDialogs;
using Page = CUDMProductsDlgTab;

namespace {

// What a product's PL data name: the library file and the device, empty without PL data.
using PLSource = std::pair<QString, QString>;

class ProductsPageVDMATools : public VdmaToolsFixture
{
protected:
    void SetUp() override
    {
        VdmaToolsFixture::SetUp();
        insert(QStringLiteral("MOVREK_UI"),
               {{"MSG_XREFAMOUNT", "Added %u PL references to existing products."}});
    }

    std::unique_ptr<Page> open()
    {
        auto page = std::make_unique<Page>();
        page->OnInitDialog();
        return page;
    }

    // Every stored product's reference with its PL source.
    std::map<QString, PLSource> stored()
    {
        std::map<QString, PLSource> products;
        CppSQLite3Query rows = UniversalDb::CProductDatabase::QueryAllRecordsOnTable(
            database->GetDatabase(), QStringLiteral("PRODUCTS"), {}, QStringLiteral("Reference"));
        for (; !rows.eof(); rows.nextRow()) {
            UniversalDb::CProductDataReg product;
            EXPECT_TRUE(UniversalDb::CProductDatabase::FillProductRecord(rows, product));
            products[product.GetReference()] =
                product.HasPLSource() ? PLSource{product.GetPLSourceFileName(), product.PLSourceLink().GetDeviceVDMA()}
                                      : PLSource{};
        }
        return products;
    }

    // A product whose PL data name the device of the library.
    void addLinkedProduct(const QString& reference, const QString& libraryFile, const QString& version,
                          const QString& device, quint32 crc32)
    {
        UniversalDb::CProductDataReg product(1);
        product.SetReference(reference);
        product.SetPLSourceData(UniversalDb::PLSourceVDMA,
                                UniversalDb::CPLSourceLink(libraryFile, QStringLiteral("Acme"), version, device, crc32));
        ASSERT_GT(database->AddProduct(product, true), 0);
    }

    // Devices whose part numbers the references are matched against.
    const vdml::CVDMALib* loadPartNumbers()
    {
        addLibrary(QStringLiteral("parts.xml"),
                   VdmaLibraryXml::Library(QStringLiteral("Parts"), QStringLiteral("0x00000010"),
                                           QStringLiteral("3.1.0"),
                                           {{QStringLiteral("D1"), {}, QStringLiteral("ABC-xx")},
                                            {QStringLiteral("D2"), {}, QStringLiteral("ABC-1x")},
                                            {QStringLiteral("D3"), {}, QStringLiteral("AB*")},
                                            {QStringLiteral("D4"), {}, QStringLiteral("A*C")}}));
        loadLibraries();
        return library(QStringLiteral("parts.xml"));
    }
};

TEST_F(ProductsPageVDMATools, AnImportAddsTheDevicesOfTheChosenGroupsAndSaysHowMany)
{
    addFixtureLibrary(QStringLiteral("library.xml"));
    loadLibraries();
    const vdml::CVDMALib* acme = library(QStringLiteral("library.xml"));
    auto page = open();
    const unsigned options = UniversalDb::CopyReference | UniversalDb::CopyPLData;

    EXPECT_EQ(page->ImportFromVDMALibrary(*acme, options, {QStringLiteral("g_switch")}), 0) << "keys keep their case";
    EXPECT_TRUE(stored().empty());
    EXPECT_EQ(page->ImportFromVDMALibrary(*acme, options, {QStringLiteral("G_SWITCH")}), 1);
    EXPECT_EQ(stored(), (std::map<QString, PLSource>{{"K1;K2", {"library.xml", "DEV-1"}}}));
    EXPECT_EQ(host->prompts(), (std::vector<QString>{"Added 0 PL references to existing products.",
                                                     "Added 1 PL references to existing products."}));
    EXPECT_EQ(host->boxes.back().style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONINFORMATION));

    // Every group, also devices without one: the page shows the new products selected. DEV-4 has
    // no use case, so it is a device of no type.
    EXPECT_EQ(page->ImportFromVDMALibrary(*acme, UniversalDb::CopyReference, {}), 3);
    EXPECT_EQ(database->GetDatabase().execScalar(QStringLiteral("SELECT COUNT(*) FROM PRODUCTS")), 4);
    EXPECT_EQ(page->GetGrid()->GetSelectedRowsCount(), 3u);
    EXPECT_EQ(page->GetResultSet().size(), 4u);
}

TEST_F(ProductsPageVDMATools, EscapeStopsAnImportAndKeepsWhatWasAdded)
{
    addFixtureLibrary(QStringLiteral("library.xml"));
    loadLibraries();
    auto page = open();
    int asked = 0;
    page->SetEscapeCheck([&asked] { return ++asked == 2; });
    EXPECT_EQ(page->ImportFromVDMALibrary(*library(QStringLiteral("library.xml")), UniversalDb::CopyReference, {}), 2);
    EXPECT_EQ(asked, 2);
    // Committed: another connection sees them.
    UniversalDb::CProductDatabase other;
    ASSERT_TRUE(other.Open(database->GetFileName()));
    EXPECT_EQ(other.GetDatabase().execScalar(QStringLiteral("SELECT COUNT(*) FROM PRODUCTS")), 2);
}

TEST_F(ProductsPageVDMATools, CrossReferencesGiveUnambiguousProductsTheirDevice)
{
    const vdml::CVDMALib* parts = loadPartNumbers();
    addProduct(1, QStringLiteral("ABC-12"));
    addProduct(1, QStringLiteral("ABC"));
    addProduct(1, QStringLiteral("ZZZ"));
    addLinkedProduct(QStringLiteral("abc-13"), QStringLiteral("other.xml"), QStringLiteral("1.0.0"),
                     QStringLiteral("X1"), 7);
    auto page = open();
    const auto apply = [&](const vdml::CVDMALib* library, const QString& manufacturer, bool overwrite) {
        return page->ApplyVDMACrossReferences(library, manufacturer, QLatin1Char('x'), QLatin1Char('*'),
                                              QStringLiteral(",/"), overwrite, false);
    };
    EXPECT_EQ(apply(nullptr, {}, false), 0) << "no source";
    EXPECT_EQ(page->ApplyVDMACrossReferences(parts, {}, QLatin1Char('x'), QLatin1Char('x'), {}, false, false), 0);
    EXPECT_EQ(apply(nullptr, QStringLiteral("Nobody"), false), 0);

    EXPECT_EQ(apply(parts, {}, false), 1);
    std::map<QString, PLSource> expected{{"ABC-12", {"parts.xml", "D2"}},
                                         {"ABC", {}},
                                         {"ZZZ", {}},
                                         {"abc-13", {"other.xml", "X1"}}};
    EXPECT_EQ(stored(), expected);
    // Overwriting reaches the product with PL data; the manufacturer's libraries serve too.
    EXPECT_EQ(apply(nullptr, QStringLiteral("Parts"), true), 2);
    expected["abc-13"] = {"parts.xml", "D2"};
    EXPECT_EQ(stored(), expected);
    EXPECT_EQ(page->GetProgressBar()->value(), 0);
}

TEST_F(ProductsPageVDMATools, TheCrossReferenceToolAsksTheOptionsAndReports)
{
    struct Dialogs : CancellingManagerDialogs
    {
        int asked = 0;
        CrossVDMAChoice answer;
        int AskCrossVDMAReferences(QWidget*, CrossVDMAChoice& chosen) override
        {
            ++asked;
            chosen = answer;
            return MsgBox::IDOK;
        }
    } dialogs;
    IUDMManagerDialogs::Install(&dialogs);
    dialogs.answer.library = loadPartNumbers();
    dialogs.answer.separators = QStringLiteral(",");
    addProduct(1, QStringLiteral("ABC-12"));
    auto page = open();
    page->OnToolBarCommand(Page::CmdCrossVDMA);
    EXPECT_EQ(dialogs.asked, 1);
    EXPECT_EQ(host->prompts(), std::vector<QString>{"Added 1 PL references to existing products."});
    EXPECT_EQ(stored()["ABC-12"], (PLSource{"parts.xml", "D2"}));

    // A locked database stops the tool before its dialog.
    host->boxes.clear();
    database->SetAllowProductChanges(false);
    ASSERT_FALSE(database->AllowProductChanges());
    page->CrossVDMAReferences();
    EXPECT_EQ(dialogs.asked, 1);
    EXPECT_EQ(host->boxes.size(), 1u);
}

TEST_F(ProductsPageVDMATools, OriginsMoveToTheSameDeviceOfTheTargetLibrary)
{
    using VdmaLibraryXml::Library;
    addLibrary(QStringLiteral("acme2.xml"), Library(QStringLiteral("Acme"), QStringLiteral("0x0000BEEF"),
                                                    QStringLiteral("2.0.0"), {{QStringLiteral("D1"), {}, {}}}));
    loadLibraries();
    addLinkedProduct(QStringLiteral("P1"), QStringLiteral("acme.xml"), QStringLiteral("1.2.0"), QStringLiteral("D1"), 9);
    addLinkedProduct(QStringLiteral("P2"), QStringLiteral("acme.xml"), QStringLiteral("1.2.0"), QStringLiteral("D2"), 9);
    addLinkedProduct(QStringLiteral("P3"), QStringLiteral("acme.xml"), QStringLiteral("1.1.0"), QStringLiteral("D1"), 9);
    auto page = open();
    const std::list<UniversalDbUI::PLSourceOriginChange> changes{
        {UniversalDb::PLSourceVDMA, QStringLiteral("Acme"), QStringLiteral("acme.xml"), QStringLiteral("1.2.0"), 9,
         library(QStringLiteral("acme2.xml"))}};
    unsigned notFound = 99;
    EXPECT_EQ(page->ChangePLSourceOrigins(changes, notFound), 1);
    EXPECT_EQ(notFound, 1u) << "acme2.xml has no D2";
    EXPECT_EQ(stored(), (std::map<QString, PLSource>{
                            {"P1", {"acme2.xml", "D1"}}, {"P2", {"acme.xml", "D2"}}, {"P3", {"acme.xml", "D1"}}}));
    CppSQLite3Query moved = database->GetDatabase().execQuery(
        QStringLiteral("SELECT PLSourceCRC32, PLSourceVer FROM PRODUCTS WHERE Reference = 'P1'"));
    EXPECT_EQ(moved.getInt64Field(0), 0xBEEF);
    EXPECT_EQ(moved.getStringField(1), "2.0.0");
    // Moved products are shown as they are now.
    EXPECT_EQ(page->GetResultSet().size(), 3u);
    EXPECT_EQ(page->ChangePLSourceOrigins(changes, notFound), 0);
    EXPECT_EQ(notFound, 1u);
}

// The manager window's menu item of the command, chosen once its popup has opened.
void chooseFromMenu(UniversalDbUI::CUDMDlg& window, int command)
{
    for (QMenu* popup : window.GetMenu()->findChildren<QMenu*>()) {
        const QList<QAction*> items = popup->actions();
        const auto item = std::find_if(items.begin(), items.end(),
                                       [command](const QAction* a) { return CModelessWithMenu::ItemId(a) == command; });
        if (item == items.end())
            continue;
        window.OnInitMenuPopup(popup);
        ASSERT_TRUE((*item)->isEnabled()) << command;
        (*item)->trigger();
        return;
    }
    FAIL() << "no menu item " << command;
}

TEST_F(ProductsPageVDMATools, TheManagerFillsProductsFromALibraryAndCrossesReferencesOfOthers)
{
    using UniversalDbUI::CUDMDlg;
    exec(QStringLiteral("CREATE TABLE [UDM_MNU_EN] (Id INTEGER, Position INTEGER, RootMenu INTEGER, Descripcion TEXT);"));
    addFixtureLibrary(QStringLiteral("library.xml"));
    loadLibraries();
    addProduct(1, QStringLiteral("yAB-1"));
    addProduct(1, QStringLiteral("k2"));
    IUDMManagerDialogs::Install(nullptr);
    CUDMDlg window;
    {
        NextModalDialog<UniversalDbUI::CUDMVDMAPickerDlg> accept([](UniversalDbUI::CUDMVDMAPickerDlg& picker) {
            DialogControl::control<QPushButton>(picker, UniversalDbUI::CUDMVDMAPickerDlg::IDC_OK)->click();
        });
        chooseFromMenu(window, CUDMDlg::CmdImportFromVDMA);
    }
    {
        using UniversalDbUI::CUDMCrossVDMARefsDlg;
        NextModalDialog<CUDMCrossVDMARefsDlg> accept([](CUDMCrossVDMARefsDlg& options) {
            DialogControl::control<QComboBox>(options, CUDMCrossVDMARefsDlg::IDC_LIBRARIES)->setCurrentIndex(0);
            options.CountLibraryPartNumbers();
            DialogControl::control<QPushButton>(options, CUDMCrossVDMARefsDlg::IDC_OK)->click();
        });
        chooseFromMenu(window, CUDMDlg::CmdCrossVDMAReferences);
    }
    // The picker ticks the library's one group with a text, whose device comes with all its data;
    // the products that were there get PL data from the devices their references name.
    const std::map<QString, PLSource> expected{
        {"K1;K2", {"library.xml", "DEV-1"}}, {"yAB-1", {"library.xml", "DEV-3"}}, {"k2", {"library.xml", "DEV-4"}}};
    EXPECT_EQ(stored(), expected);
    EXPECT_EQ(host->prompts(), (std::vector<QString>{"Added 1 PL references to existing products.",
                                                     "Added 2 PL references to existing products."}));
}

} // namespace
