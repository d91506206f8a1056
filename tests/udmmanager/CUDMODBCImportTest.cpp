// Products and accessories imported from SQLite sources through the pages' ODBC import: added,
// skipped or updated by reference, the defaults, the progress, Escape and the summary.
#include "OdbcImportFixture.h"

#include "platform/CppSQLite3DB.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/CAccessoryReg.h"
#include "productdb/manager/CUDMAccesoriesTabDlg.h"
#include "productdb/manager/CUDMAccessoryGrid.h"
#include "productdb/manager/CUDMDlg.h"
#include "productdb/manager/CUDMGrid.h"
#include "productdb/manager/CUDMProductsDlgTab.h"
#include "productdb/manager/CUDMTabs.h"
#include "ScriptedFileChooser.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>

#include <gtest/gtest.h>

using UniversalDb::CAccessoryReg;
using UniversalDb::CProductDataReg;
using UniversalDbUI::CUDMAccesoriesTabDlg;
using UniversalDbUI::CUDMProductsDlgTab;

namespace {

const QString Summary = QStringLiteral("%1 records imported successfully, %2 records were already on the database!");

class OdbcImport : public OdbcImportFixture
{
protected:
    // Rows of (Ref, Maker, Info, Kind, Picture, Family) in a table Items. Family is of the integer
// class, and the driver gives its values as the texts they were written as.
    QString itemsSource(const std::vector<QStringList>& rows)
    {
        QByteArray statements = "CREATE TABLE Items (Ref TEXT, Maker TEXT, Info TEXT, Kind INTEGER, Picture TEXT, "
                                "Family NUMBER);";
        for (const QStringList& row : rows) {
            QStringList values;
            for (const QString& value : row)
                values << (value == "NULL" ? value : QStringLiteral("'%1'").arg(QString(value).replace("'", "''")));
            statements += "INSERT INTO Items VALUES (" + values.join(',').toUtf8() + ");";
        }
        return source(statements);
    }

    CProductDataReg product(const QString& reference)
    {
        CProductDataReg found;
        EXPECT_TRUE(database->GetProductByReference(reference, found)) << reference.toStdString();
        return found;
    }
    CAccessoryReg accessory(const QString& reference)
    {
        CAccessoryReg found;
        EXPECT_TRUE(database->GetAccesoryByReference(reference, found)) << reference.toStdString();
        return found;
    }
    int count(const char* table) { return database->GetDatabase().execScalar(QStringLiteral("SELECT COUNT(*) FROM ") + table); }
    qint64 addAccessory(const QString& reference, const QString& manufacturer, qint64 family = 0)
    {
        CAccessoryReg stored(family, 3);
        stored.SetReference(reference);
        stored.SetManufacturer(manufacturer);
        return database->AddAccessory(stored, true);
    }

    // The page's import run with the form; the status line as each row was asked for Escape.
    template <class Page>
    QStringList runImport(Page& page, const Form& form, int escapeAtRow = 0)
    {
        QStringList statuses;
        page.SetEscapeCheck([&] {
            statuses << page.GetStatusLine()->text();
            return statuses.size() == escapeAtRow;
        });
        NextModalDialog<Dlg> answer([&form](Dlg& dialog) { accept(dialog, form); });
        page.OnToolBarCommand(Page::CmdImportODBC);
        EXPECT_EQ(page.GetProgressBar()->value(), 0);
        page.SetEscapeCheck({});
        return statuses;
    }

    std::unique_ptr<CUDMProductsDlgTab> productsPage()
    {
        auto page = std::make_unique<CUDMProductsDlgTab>();
        page->OnInitDialog();
        return page;
    }
    std::unique_ptr<CUDMAccesoriesTabDlg> accessoriesPage()
    {
        auto page = std::make_unique<CUDMAccesoriesTabDlg>();
        page->OnInitDialog();
        return page;
    }
};

const std::vector<std::pair<QString, QString>> ProductColumns = {
    {"Reference", "Ref"}, {"Description", "Info"}, {"ElementType", "Kind"}, {"ImagePathOrURL", "Picture"}};

TEST_F(OdbcImport, ProductsUnderTheSkipRuleAddTheNewReferencesAndCountThePresentOnes)
{
    std::vector<QStringList> rows;
    for (int i = 1; i <= 10; ++i)
        rows.push_back({QStringLiteral("R%1").arg(i), "Maker", "Info", "2", "NULL", "NULL"});
    for (const char* present : {"R2", "R5", "R9"})
        addProduct(1, QString::fromLatin1(present), QStringLiteral("Old"));
    auto page = productsPage();
    const QStringList statuses = runImport(*page, {itemsSource(rows), ProductColumns, "Acme", Dlg::DoNotImport, true});

    QStringList expected;
    for (int i = 1; i <= 10; ++i)
        expected << QStringLiteral("Importing record %1 of 10. Press Escape key to interrupt process...").arg(i);
    EXPECT_EQ(statuses, expected);
    EXPECT_EQ(host->prompts(), (std::vector<QString>{Summary.arg(7).arg(3)}));
    EXPECT_EQ(count("PRODUCTS"), 10);
    EXPECT_EQ(product("R1").GetManufacturer(), "Acme");
    EXPECT_EQ(product("R1").GetElementType(), 2);
    EXPECT_EQ(product("R2").GetManufacturer(), "Old");
    EXPECT_EQ(product("R2").GetElementType(), 1);
    // The page shows the products again, the imported ones selected.
    EXPECT_EQ(page->GetGrid()->GetNonFixedRowCount(), 10);
    EXPECT_EQ(page->GetGrid()->GetSelectedRowsCount(), 7u);
}

TEST_F(OdbcImport, ProductsUnderTheUpdateRuleChangeOnlyTheAssignedFieldsOfExistingReferences)
{
    CProductDataReg stored(4, QStringLiteral("Original"));
    stored.SetReference(QStringLiteral("E-1"));
    stored.SetDescription(QStringLiteral("old text"));
    ASSERT_GT(database->AddProduct(stored, true), 0);
    const QString path = itemsSource({{"NEW-1", "Maker", "new text", "NULL", "NULL", "NULL"},
                                      {"E-1", "Maker", "changed text", "NULL", "NULL", "NULL"}});
    auto page = productsPage();
    runImport(*page, {path, {{"Reference", "Ref"}, {"Description", "Info"}}, "Default", Dlg::UpdateExisting, false,
                      2});

    EXPECT_EQ(count("PRODUCTS"), 1);
    const CProductDataReg updated = product("E-1");
    EXPECT_EQ(updated.GetDescription(), "changed text");
    EXPECT_EQ(updated.GetManufacturer(), "Original");
    EXPECT_EQ(updated.GetElementType(), 4);
    EXPECT_EQ(host->prompts(), (std::vector<QString>{Summary.arg(0).arg(1)}));
    EXPECT_EQ(page->GetGrid()->GetSelectedRowsCount(), 0u);
}

TEST_F(OdbcImport, ARowWithAValueTooLongLeavesItsRecordAsStoredAndTheOthersAreImported)
{
    for (const char* reference : {"E-1", "E-2"})
        addProduct(4, QString::fromLatin1(reference), QStringLiteral("Original"));
    // One character past the most a workbook cell holds.
    const QString path = itemsSource({{"E-1", "Maker", QString(32768, QLatin1Char('x')), "NULL", "NULL", "NULL"},
                                      {"E-2", "Maker", "new text", "NULL", "NULL", "NULL"}});
    auto page = productsPage();
    runImport(*page, {path, {{"Reference", "Ref"}, {"Description", "Info"}}, "Default", Dlg::UpdateExisting, false});

    ASSERT_EQ(host->prompts().size(), 2u);
    EXPECT_TRUE(host->prompts()[0].startsWith("1 row(s) of [Items] were left out")) << host->prompts()[0].toStdString();
    EXPECT_TRUE(host->prompts()[0].contains("row 1, column [Info]")) << host->prompts()[0].toStdString();
    EXPECT_EQ(host->prompts()[1], Summary.arg(0).arg(1));
    EXPECT_EQ(product("E-1").GetDescription(), QString());
    EXPECT_EQ(product("E-2").GetDescription(), "new text");
}

TEST_F(OdbcImport, NewProductsTakeTheDefaultsAndOnlyAPictureThatIsAUrlOrAFile)
{
    QFile picture(dir.filePath(QStringLiteral("valve.png")));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.close();
    const QString path = itemsSource({{"URL", "NULL", "NULL", "NULL", "https://example.com/a.png", "NULL"},
                                      {"FILE", "NULL", "NULL", "NULL", picture.fileName(), "NULL"},
                                      {"NONE", "NULL", "NULL", "NULL", "no such picture.png", "NULL"}});
    const struct
    {
        int defaultType;
        elementDbTypes stored;
    } cases[] = {{-1, -1}, {2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.defaultType);
        database->GetDatabase().execDML(QStringLiteral("DELETE FROM PRODUCTS"));
        host->boxes.clear();
        auto page = productsPage();
        runImport(*page, {path, {{"Reference", "Ref"}, {"ImagePathOrURL", "Picture"}}, "Acme", Dlg::DoNotImport,
                          true, c.defaultType});
        EXPECT_EQ(host->prompts(), (std::vector<QString>{Summary.arg(3).arg(0)}));
        for (const char* reference : {"URL", "FILE", "NONE"}) {
            EXPECT_EQ(product(reference).GetManufacturer(), "Acme") << reference;
            EXPECT_EQ(product(reference).GetElementType(), c.stored) << reference;
        }
        EXPECT_EQ(product("URL").GetImagePath(), "https://example.com/a.png");
        EXPECT_EQ(product("FILE").GetImagePath(), picture.fileName());
        EXPECT_EQ(product("NONE").GetStoredImagePath(), "");
    }
}

TEST_F(OdbcImport, EscapeEndsTheImportAndKeepsTheRowsDone)
{
    const QString path = itemsSource({{"A", "NULL", "NULL", "NULL", "NULL", "NULL"},
                                      {"B", "NULL", "NULL", "NULL", "NULL", "NULL"},
                                      {"C", "NULL", "NULL", "NULL", "NULL", "NULL"}});
    auto products = productsPage();
    EXPECT_EQ(runImport(*products, {path, {{"Reference", "Ref"}}, "Acme", Dlg::DoNotImport, true}, 2).size(), 2);
    EXPECT_EQ(count("PRODUCTS"), 2);
    auto accessories = accessoriesPage();
    EXPECT_EQ(runImport(*accessories, {path, {{"Reference", "Ref"}}, "Acme", Dlg::DoNotImport, true}, 1).size(), 1);
    EXPECT_EQ(count("ACCESSORIES"), 1);
    EXPECT_EQ(host->prompts(), (std::vector<QString>{Summary.arg(2).arg(0), Summary.arg(1).arg(0)}));
    // Nothing of the run is left in an open transaction.
    EXPECT_NO_THROW({
        database->BeginTransaction();
        database->CommitTransaction();
    });
}

TEST_F(OdbcImport, AccessoriesUnderTheSkipRuleAddNewAndEmptyReferencesAndCountThePresentOnes)
{
    addAccessory(QStringLiteral("B"), QStringLiteral("Old"));
    const QString path = itemsSource({{"A", "NULL", "first", "NULL", "NULL", "12"},
                                      {"B", "NULL", "second", "NULL", "NULL", "x"},
                                      {"NULL", "Maker", "third", "NULL", "NULL", "x"}});
    auto page = accessoriesPage();
    runImport(*page, {path, {{"Reference", "Ref"}, {"Description", "Info"}, {"IdOfFamily", "Family"}, {"Manufacturer", "Maker"}},
                      "Acme", Dlg::DoNotImport, true});

    EXPECT_EQ(host->prompts(), (std::vector<QString>{Summary.arg(2).arg(1)}));
    EXPECT_EQ(count("ACCESSORIES"), 3);
    const CAccessoryReg added = accessory("A");
    EXPECT_EQ(added.GetFamilyId(), 12);
    EXPECT_EQ(added.GetManufacturer(), "Acme");
    EXPECT_EQ(added.GetDescription(), "first");
    // No AppliesToElementType column: the accessory applies to no type.
    EXPECT_EQ(added.GetApplyToElementType(), elementDbTypes(0xFFFFFFFF));
    const CAccessoryReg unnamed = accessory("");
    EXPECT_EQ(unnamed.GetFamilyId(), 0);
    EXPECT_EQ(unnamed.GetManufacturer(), "Maker");
    EXPECT_EQ(accessory("B").GetDescription(), "");
    EXPECT_EQ(page->GetGrid()->GetSelectedRowsCount(), 2u);
}

// The default family is the chosen one where no family column is assigned, and fills the rows
// without a value where one is.
TEST_F(OdbcImport, AccessoryRowsWithoutAFamilyTakeTheDefaultFamily)
{
    addFamily(129, QStringLiteral("Bolts"));
    addFamily(130, QStringLiteral("Angles"));
    auto page = accessoriesPage();
    runImport(*page, {itemsSource({{"A", "NULL", "first", "NULL", "NULL", "NULL"}}),
                      {{"Reference", "Ref"}}, "Acme", Dlg::DoNotImport, true, -1, QStringLiteral("Bolts")});
    EXPECT_EQ(accessory("A").GetFamilyId(), 129);

    runImport(*page, {itemsSource({{"B", "NULL", "second", "NULL", "NULL", "NULL"}, {"C", "NULL", "third", "NULL", "NULL", "12"}}),
                      {{"Reference", "Ref"}, {"IdOfFamily", "Family"}}, "Acme", Dlg::DoNotImport, true});
    EXPECT_EQ(accessory("B").GetFamilyId(), 130) << "the first family by name stays the default";
    EXPECT_EQ(accessory("C").GetFamilyId(), 12);
}

TEST_F(OdbcImport, AccessoriesUnderTheUpdateRuleWriteOnlyExistingReferencesAndKeepTheirManufacturer)
{
    const QString missing = itemsSource({{"X", "NULL", "one", "NULL", "NULL", "NULL"}});
    auto page = accessoriesPage();
    runImport(*page, {missing, {{"Reference", "Ref"}, {"Description", "Info"}}, "Acme", Dlg::UpdateExisting, true});
    EXPECT_EQ(count("ACCESSORIES"), 0);
    EXPECT_TRUE(host->boxes.empty());

    const qint64 id = addAccessory(QStringLiteral("E"), QStringLiteral("Original"), 7);
    const QString twice = itemsSource({{"E", "NULL", "one", "NULL", "NULL", "NULL"},
                                       {"E", "NULL", "two", "NULL", "NULL", "NULL"}});
    runImport(*page, {twice, {{"Reference", "Ref"}, {"Description", "Info"}}, "Acme", Dlg::UpdateExisting, true});
    EXPECT_EQ(host->prompts(), (std::vector<QString>{Summary.arg(0).arg(2)}));
    EXPECT_EQ(count("ACCESSORIES"), 1);
    const CAccessoryReg updated = accessory("E");
    EXPECT_EQ(updated.GetId(), id);
    EXPECT_EQ(updated.GetDescription(), "two");
    EXPECT_EQ(updated.GetManufacturer(), "Original");
    EXPECT_EQ(updated.GetFamilyId(), 7);
    EXPECT_EQ(page->GetGrid()->GetSelectedRowsCount(), 1u);
}

TEST_F(OdbcImport, ReferencesWithQuotesAndWildcardsAreComparedExactly)
{
    addAccessory(QStringLiteral("O'Neil"), QStringLiteral("Old"));
    addAccessory(QStringLiteral("50abc"), QStringLiteral("Old"));
    addProduct(1, QStringLiteral("O'Neil"), QStringLiteral("Old"));
    const QString path = itemsSource({{"O'Neil", "NULL", "NULL", "NULL", "NULL", "NULL"},
                                      {"50%", "NULL", "NULL", "NULL", "NULL", "NULL"},
                                      {"o'neil", "NULL", "NULL", "NULL", "NULL", "NULL"}});
    auto accessories = accessoriesPage();
    runImport(*accessories, {path, {{"Reference", "Ref"}}, "Acme", Dlg::DoNotImport, true});
    auto products = productsPage();
    runImport(*products, {path, {{"Reference", "Ref"}}, "Acme", Dlg::DoNotImport, true});
    EXPECT_EQ(host->prompts(), (std::vector<QString>{Summary.arg(2).arg(1), Summary.arg(2).arg(1)}));
    EXPECT_EQ(accessory("50%").GetManufacturer(), "Acme");
    EXPECT_EQ(accessory("o'neil").GetManufacturer(), "Acme");
    EXPECT_EQ(accessory("O'Neil").GetManufacturer(), "Old");
    EXPECT_EQ(product("50%").GetManufacturer(), "Acme");
}

TEST_F(OdbcImport, ALockedDatabaseOpensNoDialog)
{
    database->SetAllowProductChanges(false);
    database->SetAllowAccesoryChanges(false);
    ASSERT_FALSE(database->AllowProductChanges() || database->AllowAccesoryChanges());
    auto products = productsPage();
    auto accessories = accessoriesPage();
    NoModalDialog none;
    products->OnImportFromODBC();
    accessories->ImportAccessories();
    EXPECT_EQ(host->boxes.size(), 2u);
    EXPECT_EQ(count("PRODUCTS") + count("ACCESSORIES"), 0);
}

TEST_F(OdbcImport, FileNewInTheManagerFillsTheNewDatabaseFromTheSource)
{
    exec(QStringLiteral("CREATE TABLE [UDM_MNU_EN] (Id INTEGER, Position INTEGER, RootMenu INTEGER, Descripcion TEXT);"));
    insert(QStringLiteral("MOVREK_UI"), {{"FILE_FILTER_SQLITE", "SQLite Database (*.db;*.sqlite)|*.db;*.sqlite||"}});
    const QString path = itemsSource({{"V-1", "Valves Inc", "valve", "3", "NULL", "NULL"},
                                      {"V-2", "Valves Inc", "valve", "3", "NULL", "NULL"}});
    UniversalDbUI::CUDMDlg window(nullptr, UniversalDbUI::CUDMDlg::ProgramPages());
    const QString created = QDir(udmFolder()).filePath(QStringLiteral("filled.db"));
    ScriptedFileChooser chooser;
    chooser.answers = {created};
    host->boxAnswers = {MsgBox::IDYES};
    host->taskAnswers = {{MsgBox::IDOK, MsgBox::FirstTaskOptionId + 2}};
    QAction* fileNew = nullptr;
    for (QAction* item : window.GetMenu()->actions().front()->menu()->actions())
        if (CModelessWithMenu::ItemId(item) == UniversalDbUI::CUDMDlg::CmdFileNew)
            fileNew = item;
    ASSERT_NE(fileNew, nullptr);
    {
        NextModalDialog<Dlg> answer([&path](Dlg& dialog) {
            accept(dialog, {path, {{"Reference", "Ref"}, {"Manufacturer", "Maker"}, {"ElementType", "Kind"}}, "",
                            Dlg::DoNotImport, true});
        });
        window.OnInitMenuPopup(window.GetMenu()->actions().front()->menu());
        fileNew->trigger();
    }
    UniversalDb::CProductDatabase* filled = libManager().GetActiveLibrary();
    ASSERT_NE(filled, nullptr);
    EXPECT_EQ(filled->GetFileName(), created);
    CProductDataReg valve;
    ASSERT_TRUE(filled->GetProductByReference(QStringLiteral("V-2"), valve));
    EXPECT_EQ(valve.GetManufacturer(), "Valves Inc");
    EXPECT_EQ(valve.GetElementType(), 3);
    EXPECT_EQ(host->prompts().back(), Summary.arg(2).arg(0));
    auto* products = qobject_cast<CUDMProductsDlgTab*>(window.GetTabs().GetProductsTab());
    ASSERT_NE(products, nullptr);
    EXPECT_EQ(products->GetGrid()->GetNonFixedRowCount(), 2);
}

} // namespace
