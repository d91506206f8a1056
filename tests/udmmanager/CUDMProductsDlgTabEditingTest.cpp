#include "CancellingManagerDialogs.h"
#include "DialogControl.h"
#include "GridContextCommand.h"
#include "NextModalDialog.h"
#include "UdmManagerFixture.h"
#include "app/dbUserData.h"
#include "controls/CMultiLineCheckListBox.h"
#include "platform/CppSQLite3DB.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/CAccessoryReg.h"
#include "productdb/CProductDatabase.h"
#include "productdb/manager/CUDMDataCopyOptions.h"
#include "productdb/manager/CUDMGrid.h"
#include "productdb/manager/CUDMProductsDlgTab.h"
#include "productdb/manager/IUDMManagerDialogs.h"
#include "media/dialogs/CImgGoogleSearchDlg.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

using UniversalDbUI::CUDMGrid;
using UniversalDbUI::CUDMProductsDlgTab;
using UniversalDbUI::IUDMManagerDialogs;
using Page = CUDMProductsDlgTab;

namespace {

class ProductsPageEditing : public UdmManagerFixture
{
protected:
    void SetUp() override
    {
        UdmManagerFixture::SetUp();
        exec(QStringLiteral("CREATE TABLE [REPORT_MSG_EN] (CtrlID TEXT, Descripcion TEXT);"));
        dbUserData user;
        user.Usuario = QStringLiteral("tester");
        user.Perfil = 1;
        user.PathUDMFolder = udmFolder();
        host->SetLoggedUser(user, true);
    }

    std::unique_ptr<Page> open()
    {
        auto page = std::make_unique<Page>();
        page->OnInitDialog();
        return page;
    }

    static QStringList listed(const Page& page)
    {
        QStringList references;
        for (int row = 1; row < page.GetGrid()->GetRowCount(); ++row)
            references << page.GetGrid()->GetProductOfRow(row)->GetReference();
        references.sort();
        return references;
    }

    QStringList stored()
    {
        QStringList references;
        CppSQLite3Query rows = database->GetDatabase().execQuery(QStringLiteral("SELECT Reference FROM PRODUCTS"));
        while (!rows.eof()) {
            references << rows.getStringField(0);
            rows.nextRow();
        }
        references.sort();
        return references;
    }

    // Selects the rows of the references.
    static void select(Page& page, const QStringList& references)
    {
        CUDMGrid& grid = *page.GetGrid();
        grid.UnSelectAll(false);
        for (int row = 1; row < grid.GetRowCount(); ++row)
            if (references.contains(grid.GetProductOfRow(row)->GetReference()))
                grid.AddRowToMultipleSelectionSet(quint32(row));
    }
};

TEST_F(ProductsPageEditing, ANewProductTakesTheFiltersAndIsShownSelected)
{
    auto page = open();
    page->SetFilters(5, -1, QStringLiteral("Acme"));
    page->Refresh(0);
    page->OnToolBarCommand(Page::CmdNewProduct);
    ASSERT_EQ(page->GetGrid()->GetNonFixedRowCount(), 1);
    const UniversalDb::CProductDataReg* shown = page->GetGrid()->GetProductOfRow(1);
    ASSERT_NE(shown, nullptr);
    EXPECT_GT(shown->GetId(), 0);
    EXPECT_EQ(shown->GetElementType(), 5);
    EXPECT_EQ(shown->GetManufacturer(), "Acme");
    EXPECT_EQ(database->GetDatabase().execScalar(QStringLiteral("SELECT COUNT(*) FROM PRODUCTS WHERE "
                                                                "ElementType = 5 AND Manufacturer = 'Acme'")),
              1);
}

TEST_F(ProductsPageEditing, ALockedDatabaseRefusesEveryChangeAndSaysSo)
{
    addProduct(5, QStringLiteral("A5"));
    auto page = open();
    database->SetAllowProductChanges(false);
    ASSERT_FALSE(database->AllowProductChanges());
    select(*page, {"A5"});
    page->OnToolBarCommand(Page::CmdNewProduct);
    page->OnToolBarCommand(Page::CmdDeleteSelected);
    UniversalDb::CProductDataReg product(5);
    EXPECT_EQ(page->AddNewProduct(product), 0);
    EXPECT_EQ(stored(), QStringList{"A5"});
    ASSERT_EQ(host->boxes.size(), 3u);
    for (const auto& box : host->boxes)
        EXPECT_TRUE(box.prompt.startsWith("This UDM database is locked for writing")) << box.prompt.toStdString();
}

TEST_F(ProductsPageEditing, OneRowAsksForItselfAndSeveralRowsAskOnceWithTheirCount)
{
    for (const char* reference : {"A", "B", "C", "D", "E"})
        addProduct(5, QString::fromLatin1(reference));
    auto page = open();
    select(*page, {"B"});
    host->boxAnswers = {MsgBox::IDYES};
    page->OnToolBarCommand(Page::CmdDeleteSelected);
    EXPECT_EQ(host->prompts(), (std::vector<QString>{"Are you sure you want to delete the selected item?"}));
    EXPECT_EQ(listed(*page), (QStringList{"A", "C", "D", "E"}));

    host->boxes.clear();
    select(*page, {"A", "C", "E"});
    host->boxAnswers = {MsgBox::IDYES};
    page->OnToolBarCommand(Page::CmdDeleteSelected);
    EXPECT_EQ(host->prompts(), (std::vector<QString>{"There are 3 selected products.\nDelete all of them?"}));
    EXPECT_EQ(listed(*page), QStringList{"D"});
    EXPECT_EQ(stored(), QStringList{"D"});

    // No keeps them all.
    addProduct(5, QStringLiteral("F"));
    page->Refresh(0);
    select(*page, {"D", "F"});
    host->boxAnswers = {MsgBox::IDNO};
    page->OnToolBarCommand(Page::CmdDeleteSelected);
    EXPECT_EQ(stored(), (QStringList{"D", "F"}));
}

TEST_F(ProductsPageEditing, EscapeAsksAndYesStopsAfterTheCurrentRowKeepingTheDeletions)
{
    for (const char* reference : {"A", "B", "C", "D", "E"})
        addProduct(5, QString::fromLatin1(reference));
    auto page = open();
    // Escape is seen after the first and the third deletion (rows go last first).
    int asked = 0;
    page->SetEscapeCheck([&] { return ++asked == 1 || asked == 3; });
    select(*page, {"A", "B", "C", "D"});
    host->boxAnswers = {MsgBox::IDYES, MsgBox::IDNO, MsgBox::IDYES};
    page->OnToolBarCommand(Page::CmdDeleteSelected);
    EXPECT_EQ(host->prompts(), (std::vector<QString>{"There are 4 selected products.\nDelete all of them?",
                                             "Interrupt deletion procedure?", "Interrupt deletion procedure?"}));
    EXPECT_EQ(stored(), (QStringList{"A", "E"}));
    EXPECT_EQ(listed(*page), (QStringList{"A", "E"}));
    EXPECT_EQ(page->GetProgressBar()->value(), 0);
}

TEST_F(ProductsPageEditing, DeletingEveryRowEmptiesTheGridAndOffersToClearTheQuery)
{
    for (const char* reference : {"A", "B", "C"})
        addProduct(5, QString::fromLatin1(reference));
    addProduct(6, QStringLiteral("Z"));
    auto page = open();
    page->SetQuery(QStringLiteral("[ElementType] = 5"), true);
    page->Refresh(0);
    page->GetGrid()->SelectAllRows(false);
    host->boxAnswers = {MsgBox::IDYES, MsgBox::IDYES};
    page->OnToolBarCommand(Page::CmdDeleteSelected);
    ASSERT_EQ(host->boxes.size(), 2u);
    EXPECT_EQ(host->boxes[1].prompt,
              "The current selection query does not produce any result. Clear current selection query?");
    EXPECT_EQ(stored(), QStringList{"Z"});
    EXPECT_TRUE(page->GetQueryText().isEmpty());
    EXPECT_EQ(listed(*page), QStringList{"Z"});
}

TEST_F(ProductsPageEditing, AReadOnlyFileStopsTheBatchAndTheGridShowsWhatTheFileHolds)
{
    for (const char* reference : {"A", "B", "C"})
        addProduct(5, QString::fromLatin1(reference));
    const QString path = database->GetFileName();
    ASSERT_TRUE(database->Close());
    ASSERT_TRUE(database->Open(path, CppSQLite3DB::OpenReadOnly, false));
    auto page = open();
    page->GetGrid()->SelectAllRows(false);
    host->boxAnswers = {MsgBox::IDYES};
    page->OnToolBarCommand(Page::CmdDeleteSelected);
    EXPECT_EQ(stored(), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(listed(*page), (QStringList{"A", "B", "C"}));
}

TEST_F(ProductsPageEditing, PastedRowsBecomeNewProductsWithTheirListAndAccessories)
{
    UniversalDb::CAccessoryReg accessory;
    accessory.SetReference(QStringLiteral("Bracket"));
    const qint64 accessoryId = database->AddAccessory(accessory, true);
    const qint64 listId = database->AddAccessoryList(QStringLiteral("Mounting"), 5, true);
    ASSERT_TRUE(database->AddAccessoryListEntry(listId, accessoryId, 2, true));
    UniversalDb::CProductDataReg withList(5);
    withList.SetReference(QStringLiteral("L1"));
    withList.SetAccListId(listId);
    database->AddProduct(withList, true);
    addProduct(5, QStringLiteral("N1"));

    auto page = open();
    page->GetGrid()->SelectAllRows(false);
    ASSERT_EQ(page->CopySelectedRows(), 2u);
    // Into the same database: new products beside the ones they came from.
    EXPECT_EQ(page->PasteRows(), 2u);
    EXPECT_EQ(stored(), (QStringList{"L1", "L1", "N1", "N1"}));
    EXPECT_EQ(listed(*page), (QStringList{"L1", "L1", "N1", "N1"}));
    EXPECT_EQ(database->GetDatabase().execScalar(QStringLiteral("SELECT COUNT(DISTINCT IdOfProduct) FROM PRODUCTS")), 4);
    const int pastedList = database->GetDatabase().execScalar(
        QStringLiteral("SELECT MAX(IdOfAccList) FROM PRODUCTS WHERE Reference = 'L1'"));
    EXPECT_EQ(database->GetDatabase().execScalar(QStringLiteral("SELECT COUNT(*) FROM ACCESSORIES_LISTS")), 2);
    EXPECT_EQ(database->GetDatabase().execScalar(QStringLiteral("SELECT COUNT(*) FROM ACCESSORIES")), 2);
    EXPECT_EQ(database->GetDatabase().execScalar(QStringLiteral("SELECT COUNT(*) FROM PRODUCTS WHERE Reference = 'L1' AND IdOfAccList > 0")), 2);
    EXPECT_NE(pastedList, listId);
    EXPECT_EQ(database->QueryAccessoryEntries(pastedList).size(), 1u);
    // The list's name is taken by the original: the copy is numbered.
    const std::list<UniversalDb::CAccessoryListReg> copies =
        database->QueryAllAccessoryLists(QStringLiteral("WHERE [IdOfAccList] = ?"), {}, {pastedList});
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies.front().GetListName(), "Mounting (2)");
    EXPECT_EQ(host->prompts(), std::vector<QString>{});
}

TEST_F(ProductsPageEditing, RowsPastedIntoAnotherDatabaseKeepTheirAccessoriesFamiliesByName)
{
    addFamily(130, QStringLiteral("Safety mats"));
    addFamily(131, QStringLiteral("Covers"));
    UniversalDb::CAccessoryReg mat(130, 5);
    mat.SetReference(QStringLiteral("MAT-1"));
    UniversalDb::CAccessoryReg cover(131, 5);
    cover.SetReference(QStringLiteral("COV-1"));
    UniversalDb::CAccessoryReg cable(UniversalDb::FamilyCables, 5);
    cable.SetReference(QStringLiteral("CAB-1"));
    const qint64 listId = database->AddAccessoryList(QStringLiteral("Door"), 5, true);
    for (const auto& accessory : {mat, cover, cable})
        ASSERT_TRUE(database->AddAccessoryListEntry(listId, database->AddAccessory(accessory, true), 1, true));
    UniversalDb::CProductDataReg withList(5);
    withList.SetReference(QStringLiteral("L1"));
    withList.SetAccListId(listId);
    database->AddProduct(withList, true);
    auto source = open();
    source->GetGrid()->SelectAllRows(false);
    ASSERT_TRUE(RunGridContextCommand(*source->GetGrid(), CUDMGrid::cmdEditCopy));

    // The other database has a family of its own under 130, and the covers under another id.
    UniversalDb::CProductDatabase* other = openDatabase(QStringLiteral("other.db"));
    ASSERT_NE(other, nullptr);
    database = other;
    addFamily(130, QStringLiteral("Cable ducts"));
    addFamily(135, QStringLiteral("Covers"));
    auto target = open();
    ASSERT_TRUE(RunGridContextCommand(*target->GetGrid(), CUDMGrid::cmdEditPaste));
    ASSERT_EQ(listed(*target), QStringList{"L1"});

    const auto familyOf = [other](const char* reference) {
        CppSQLite3Query row = other->GetDatabase().execQuery(
            QStringLiteral("SELECT F.IdOfFamily, F.Name FROM ACCESSORIES A JOIN FAMILY_ACCESSORIES F "
                           "ON F.IdOfFamily = A.IdOfFamily WHERE A.Reference = '%1'").arg(QLatin1String(reference)));
        return row.eof() ? QString() : QStringLiteral("%1 %2").arg(row.getStringField(0), row.getStringField(1));
    };
    EXPECT_EQ(familyOf("MAT-1"), "136 Safety mats");
    EXPECT_EQ(familyOf("COV-1"), "135 Covers");
    EXPECT_EQ(familyOf("CAB-1"), "1 Internal");
    EXPECT_EQ(other->GetDatabase().execScalar(QStringLiteral("SELECT COUNT(*) FROM ACCESSORIES WHERE IdOfFamily = 130")), 0);
    EXPECT_EQ(other->GetDatabase().execScalar(QStringLiteral("SELECT COUNT(*) FROM FAMILY_ACCESSORIES WHERE IdOfFamily > 128")), 3);
}

TEST_F(ProductsPageEditing, APastedProductWhoseListIsMissingGetsNoList)
{
    UniversalDb::CProductDataReg orphan(5);
    orphan.SetReference(QStringLiteral("O1"));
    orphan.SetAccListId(999);
    database->AddProduct(orphan, true);
    auto page = open();
    page->GetGrid()->SelectAllRows(false);
    ASSERT_EQ(page->CopySelectedRows(), 1u);
    ASSERT_EQ(page->PasteRows(), 1u);
    EXPECT_EQ(database->GetDatabase().execScalar(
                  QStringLiteral("SELECT COUNT(*) FROM PRODUCTS WHERE Reference = 'O1' AND IdOfAccList = 0")),
              1);
}

TEST_F(ProductsPageEditing, ADataCopyWithoutAChosenOptionDoesNothing)
{
    addProduct(5, QStringLiteral("A"), QStringLiteral("Acme"));
    addProduct(5, QStringLiteral("B"));
    auto page = open();
    page->GetGrid()->SelectAllRows(false);
    page->GetGrid()->SelectCell({1, 0});
    page->GetGrid()->SelectAllRows(false);
    UniversalDbUI::CUDMDataCopyOptions::SetCopyOptions(0);
    {
        NextModalDialog<UniversalDbUI::CUDMDataCopyOptions> none(
            [](UniversalDbUI::CUDMDataCopyOptions& dialog) { dialog.accept(); });
        page->OnToolBarCommand(Page::CmdDataCopy);
    }
    EXPECT_EQ(host->prompts(), std::vector<QString>{});
    EXPECT_EQ(database->GetDatabase().execScalar(QStringLiteral("SELECT COUNT(*) FROM PRODUCTS WHERE Manufacturer = 'Acme'")),
              1);
}

TEST_F(ProductsPageEditing, FittingTheRowsOfALargeSetAsksFirst)
{
    for (const int rows : {1000, 1001}) {
        SCOPED_TRACE(rows);
        database->GetDatabase().execDML(QStringLiteral("DELETE FROM PRODUCTS"));
        addProducts(5, rows);
        auto page = open();
        host->boxes.clear();
        host->boxAnswers = {MsgBox::IDNO};
        page->OnToolBarCommand(Page::CmdFitRows);
        EXPECT_EQ(host->boxes.size(), rows > Page::LargeSetRows ? 1u : 0u);
    }
}

// The web search stands in: it gives the links it is told to.
class ScriptedImageSearch : public CancellingManagerDialogs
{
public:
    std::vector<ImageItem> offered;
    QString offeredDomain;
    std::function<void(std::vector<ImageItem>&)> answer;
    QString searchedDomain;
    int opened = 0;

    int SearchProductImages(QWidget*, const QString&, std::vector<ImageItem>& items, QString& domain) override
    {
        ++opened;
        offered = items;
        offeredDomain = domain;
        if (answer)
            answer(items);
        domain = searchedDomain;
        return MsgBox::IDOK;
    }
};

class ProductsPageImages : public ProductsPageEditing
{
protected:
    void SetUp() override
    {
        ProductsPageEditing::SetUp();
        IUDMManagerDialogs::Install(&search);
        CImgGoogleSearchDlg::m_strDomain.clear();
    }
    void TearDown() override
    {
        IUDMManagerDialogs::Install(nullptr);
        CImgGoogleSearchDlg::m_strDomain.clear();
        ProductsPageEditing::TearDown();
    }

    ScriptedImageSearch search;
};

TEST_F(ProductsPageImages, ChangedPicturesAreWrittenAndCountedAndTheDomainComesBack)
{
    addProduct(5, QStringLiteral("A"));
    addProduct(5, QStringLiteral("B"));
    auto page = open();
    page->GetGrid()->SelectAllRows(false);
    search.searchedDomain = QStringLiteral("example.com");
    search.answer = [](std::vector<IUDMManagerDialogs::ImageItem>& items) {
        for (auto& item : items)
            if (item.first == "B")
                item.second = QStringLiteral("https://example.com/b.png");
    };
    page->ProductImageSearch();
    EXPECT_EQ(host->prompts(), (std::vector<QString>{"1 images were changed."}));
    EXPECT_EQ(database->GetDatabase().execScalar(
                  QStringLiteral("SELECT COUNT(*) FROM PRODUCTS WHERE Reference = 'B' AND ImagePathOrURL = "
                                 "'https://example.com/b.png'")),
              1);

    // Nothing changes the second time; the domain searched is offered again.
    host->boxes.clear();
    search.answer = {};
    search.searchedDomain.clear();
    page->ProductImageSearch();
    EXPECT_EQ(search.offeredDomain, "example.com");
    EXPECT_EQ(search.opened, 2);
    EXPECT_EQ(host->prompts(), (std::vector<QString>{"No changes were required to the selected product images."}));
}

TEST_F(ProductsPageImages, ASelectedRowWithoutProductOpensNoSearch)
{
    addProduct(5, QStringLiteral("A"));
    auto page = open();
    const UniversalDb::CProductDataReg shown(5);
    ASSERT_NE(page->GetGrid()->InsertProductRow(shown, nullptr), 0u);
    page->GetGrid()->SelectAllRows(false);
    ASSERT_EQ(page->GetGrid()->GetSelectedRowsCount(), 2u);
    page->ProductImageSearch();
    EXPECT_EQ(search.opened, 0);
    EXPECT_EQ(host->prompts(), std::vector<QString>{});
}

} // namespace
