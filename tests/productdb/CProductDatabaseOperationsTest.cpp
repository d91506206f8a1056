#include "ProductDbFixture.h"
#include "platform/CppSQLite3Exception.h"

using namespace UniversalDb;

namespace {

class ProductDbOperations : public ProductDbFixture
{
protected:
    void SetUp() override { openNew(); }

    qint64 addAccessory(const QString& reference, qint64 family = 0, const QString& description = {})
    {
        CAccessoryReg accessory(family, -1);
        accessory.SetReference(reference);
        accessory.SetDescription(description.isEmpty() ? reference : description);
        return db.AddAccessory(accessory, true);
    }

    qint64 addProduct(const QString& reference, PLSourceFrom origin = PLSourceNone, const QString& file = {},
                      const QString& version = {}, quint32 crc = 0)
    {
        CProductDataReg product(12, QStringLiteral("Acme"));
        product.SetReference(reference);
        product.SetPLSourceData(origin, CPLSourceLink(file, QStringLiteral("Lib ") + file, version,
                                                      QStringLiteral("dev-") + reference, crc));
        return db.AddProduct(product, true);
    }

    bool shown(const QString& text) const
    {
        return std::any_of(app.boxes.begin(), app.boxes.end(),
                           [&](const DialogRecorder::ShownBox& box) { return box.prompt.contains(text); });
    }
};

TEST_F(ProductDbOperations, ProductRoundTripsThroughTheTable)
{
    CProductDataReg product(12, QStringLiteral("Acme \u00e9"));
    product.SetReference(QStringLiteral("O'Neil; DROP TABLE PRODUCTS; --"));
    product.SetDescription(QStringLiteral("Door switch"));
    product.SetAccListId(3);
    product.SetValidationId(4);
    product.SetValidationFile(QStringLiteral("v.val"));
    product.SetCertificate(QStringLiteral("https://c"));
    product.SetPLSourceData(PLSourceVDMA, CPLSourceLink(QStringLiteral("lib.xml"), QStringLiteral("Lib"),
                                                        QStringLiteral("1.2.3"), QStringLiteral("DEV"), 0xFFFFFFF0u));
    const qint64 id = db.AddProduct(product, true);
    ASSERT_GT(id, 0);
    EXPECT_EQ(product.GetId(), 0) << "the caller sets the id";

    CProductDataReg read;
    ASSERT_TRUE(db.GetProductByReference(product.GetReference(), read));
    EXPECT_EQ(read.GetId(), id);
    EXPECT_EQ(read.GetManufacturer(), product.GetManufacturer());
    EXPECT_EQ(read.GetDescription(), product.GetDescription());
    EXPECT_EQ(read.GetAccListId(), 3);
    EXPECT_EQ(read.GetValidationId(), 4);
    EXPECT_EQ(read.GetValidationFile(), QStringLiteral("v.val"));
    EXPECT_EQ(read.GetCertificate(), QStringLiteral("https://c"));
    EXPECT_TRUE(read.PLSourceLink() == product.PLSourceLink());
    EXPECT_EQ(read.GetCRC32(), 0xFFFFFFF0u);
    EXPECT_EQ(read.PLSourceLink().GetLibVersionAsString(), QStringLiteral("1.2.3"));
    EXPECT_TRUE(db.ProductReferenceExists(product.GetReference()));
    EXPECT_FALSE(db.ProductReferenceExists(QStringLiteral("o'neil")));
}

TEST_F(ProductDbOperations, EmptyReferenceIsStoredAsEmptyText)
{
    const qint64 id = db.AddProduct(CProductDataReg(), true);
    ASSERT_GT(id, 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM PRODUCTS WHERE Reference = ''")), 1);
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(ProductDbOperations, UpdatesChangeTheirRowAndReportMissingRows)
{
    const qint64 id = addProduct(QStringLiteral("R1"));
    CProductDataReg product;
    ASSERT_TRUE(db.GetProductByReference(QStringLiteral("R1"), product));
    product.SetDescription(QStringLiteral("changed"));
    product.RemovePLSourceData();
    EXPECT_TRUE(db.UpdateProduct(product, true));

    struct Case
    {
        const char* name;
        std::function<bool(qint64)> update;
        const char* check; // a count that is 1 once the update was applied to row 1
    };
    const Case cases[] = {
        {"description", [&](qint64 i) { return db.UpdateProductDescription(i, QStringLiteral("d'2"), true); },
         "Description = 'd''2'"},
        {"manufacturer", [&](qint64 i) { return db.UpdateProductManufacturer(i, QStringLiteral("M"), true); },
         "Manufacturer = 'M'"},
        {"reference", [&](qint64 i) { return db.UpdateProductRef(i, QStringLiteral("R2"), true); }, "Reference = 'R2'"},
        {"type", [&](qint64 i) { return db.UpdateProductType(i, 30, true); }, "ElementType = 30"},
        {"validations", [&](qint64 i) { return db.UpdateProductValidations(i, QStringLiteral("f"), 6, true); },
         "ValidationSourceFileName = 'f' AND ValidationId = 6"},
        {"list", [&](qint64 i) { return db.UpdateProductAccesoryList(i, 5000000000, true); },
         "IdOfAccList = 5000000000"},
        {"image", [&](qint64 i) { return db.UpdateProductImagePath(i, QStringLiteral("pics/a.png"), true); },
         "ImagePathOrURL = 'pics/a.png'"},
        {"documentation", [&](qint64 i) { return db.UpdateProductDocumentation(i, QStringLiteral("http://d"), true); },
         "DocumentationURL = 'http://d'"},
        {"certificate", [&](qint64 i) { return db.UpdateProductCertificate(i, QStringLiteral("http://c"), true); },
         "CertificateURL = 'http://c'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.update(id));
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM PRODUCTS WHERE IdOfProduct = %1 AND %2")
                             .arg(id)
                             .arg(QString::fromLatin1(c.check))),
                  1);
        EXPECT_FALSE(c.update(id + 100)) << "a missing row is not an update";
    }
    EXPECT_TRUE(app.boxes.empty());
    CProductDataReg missing;
    missing.SetId(id + 100);
    EXPECT_FALSE(db.UpdateProduct(missing, true));
    EXPECT_FALSE(db.UpdateProductPLData(missing, true));
}

TEST_F(ProductDbOperations, LinkUpdatesAcceptOnlyURLsOrNothing)
{
    const qint64 id = addProduct(QStringLiteral("R1"));
    ASSERT_TRUE(db.UpdateProductDocumentation(id, QStringLiteral("https://d"), true));
    EXPECT_FALSE(db.UpdateProductDocumentation(id, QStringLiteral("/home/u/d.pdf"), true));
    EXPECT_FALSE(db.UpdateProductCertificate(id, QStringLiteral("cert.pdf"), true));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM PRODUCTS WHERE DocumentationURL = 'https://d'")), 1);
    EXPECT_TRUE(db.UpdateProductDocumentation(id, QString(), true));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM PRODUCTS WHERE DocumentationURL IS NULL")), 1);

    const qint64 accessory = addAccessory(QStringLiteral("A"));
    EXPECT_FALSE(db.UpdateAccessoryDocumentation(accessory, QStringLiteral("C:\\a.pdf"), true));
    EXPECT_TRUE(db.UpdateAccessoryDocumentation(accessory, QStringLiteral("http://a"), true));
    EXPECT_TRUE(db.UpdateAccessoryImageURL(accessory, QString(), true));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ACCESSORIES WHERE DocumentationURL = 'http://a' AND "
                                     "ImagePathOrURL IS NULL")),
              1);
}

TEST_F(ProductDbOperations, PLDataUpdateTouchesOnlyThePLColumns)
{
    const qint64 id = addProduct(QStringLiteral("R1"), PLSourceVDMA, QStringLiteral("a.xml"), QStringLiteral("1.0.0"), 5);
    CProductDataReg product;
    product.SetId(id);
    product.SetReference(QStringLiteral("not written"));
    product.SetPLSourceData(PLSourceESD, CPLSourceLink(QStringLiteral("c.esc"), QStringLiteral("Cat"), QString(),
                                                       QStringLiteral("D"), 0));
    ASSERT_TRUE(db.UpdateProductPLData(product, true));
    CProductDataReg read;
    ASSERT_TRUE(db.GetProductByReference(QStringLiteral("R1"), read));
    EXPECT_EQ(read.GetPLDataSource(), PLSourceESD);
    EXPECT_EQ(read.GetPLSourceFileName(), QStringLiteral("c.esc"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM PRODUCTS WHERE PLSourceVer = ''")), 1);
}

TEST_F(ProductDbOperations, WrongColumnTypesFailInsteadOfReadingWrongData)
{
    raw(QStringLiteral("INSERT INTO PRODUCTS (Reference, IdOfAccList) VALUES ('bad', 'seven')"));
    CProductDataReg product;
    EXPECT_FALSE(db.GetProductByReference(QStringLiteral("bad"), product));
    EXPECT_EQ(product.GetAccListId(), 0);

    raw(QStringLiteral("INSERT INTO ACCESSORIES (IdOfAccessory, Reference, IdOfFamily) VALUES (9, 'A9', 'x')"));
    const CAccessoryReg accessory = db.QueryAccessory(9);
    EXPECT_EQ(accessory.GetId(), 0) << "a default record, not half of the row";
    EXPECT_TRUE(accessory.GetReference().isEmpty());
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_TRUE(app.boxes.front().prompt.contains(
        QStringLiteral("QueryAllRecordsOnTable error:\nDatabase: '%1'\nTable: 'ACCESSORIES'\n").arg(path())))
        << app.boxes.front().prompt.toStdString();
    EXPECT_TRUE(shown(QStringLiteral("Column IdOfFamily holds 'x' where a number is expected")));
}

TEST_F(ProductDbOperations, LargeIdsAreReadWhole)
{
    raw(QStringLiteral("INSERT INTO PRODUCTS (IdOfProduct, Reference, IdOfAccList) VALUES (6000000000, 'big', 5000000000)"));
    CProductDataReg product;
    ASSERT_TRUE(db.GetProductByReference(QStringLiteral("big"), product));
    EXPECT_EQ(product.GetId(), 6000000000);
    EXPECT_EQ(product.GetAccListId(), 5000000000);
}

TEST_F(ProductDbOperations, AccessoriesAndTheirUpdates)
{
    const qint64 id = addAccessory(QStringLiteral("A-1"), 4);
    ASSERT_GT(id, 0);
    EXPECT_TRUE(db.AccessoryReferenceExists(QStringLiteral("A-1")));
    EXPECT_TRUE(db.UpdateAccessoryDescription(id, QStringLiteral("desc"), true));
    EXPECT_TRUE(db.UpdateAccessoryManufacturer(id, QStringLiteral("M"), true));
    EXPECT_TRUE(db.UpdateAccessoryRef(id, QStringLiteral("A-2"), true));
    EXPECT_TRUE(db.UpdateAccessoryApplyTo(id, 12, true));
    EXPECT_TRUE(db.UpdateAccessoryFamily(id, 7, true));
    EXPECT_FALSE(db.UpdateAccessoryFamily(id + 1, 7, true));
    const CAccessoryReg read = db.QueryAccessory(id);
    EXPECT_EQ(read.GetReference(), QStringLiteral("A-2"));
    EXPECT_EQ(read.GetDescription(), QStringLiteral("desc"));
    EXPECT_EQ(read.GetManufacturer(), QStringLiteral("M"));
    EXPECT_EQ(read.GetApplyToElementType(), 12);
    EXPECT_EQ(read.GetFamilyId(), 7);
    EXPECT_EQ(db.QueryAccessory(id + 1).GetId(), 0) << "a missing row gives a default record";
    CAccessoryReg byReference;
    EXPECT_FALSE(db.GetAccesoryByReference(QStringLiteral("A-1"), byReference));
}

TEST_F(ProductDbOperations, LocalPathsInOldAccessoryRowsAreNotTaken)
{
    raw(QStringLiteral("INSERT INTO ACCESSORIES (IdOfAccessory, Reference, DocumentationURL, ImagePathOrURL) "
                       "VALUES (3, 'old', '/local/doc.pdf', 'http://pic')"));
    const CAccessoryReg read = db.QueryAccessory(3);
    EXPECT_TRUE(read.GetDocumentationURL().isEmpty());
    EXPECT_EQ(read.GetImageURL(), QStringLiteral("http://pic"));
}

TEST_F(ProductDbOperations, UpdatingAnAccessoryKeepsItInItsLists)
{
    const qint64 accessory = addAccessory(QStringLiteral("A"));
    const qint64 list = db.AddAccessoryList(QStringLiteral("L"), -1, true);
    ASSERT_TRUE(db.AddAccessoryListEntry(list, accessory, 2, true));
    CAccessoryReg changed = db.QueryAccessory(accessory);
    changed.SetDescription(QStringLiteral("new"));
    ASSERT_TRUE(db.UpdateAccessory(changed, true));
    EXPECT_EQ(db.QueryAccessory(accessory).GetDescription(), QStringLiteral("new"));
    EXPECT_EQ(db.GetCountOfAccesories(list), 2);

    CAccessoryReg fresh;
    fresh.SetId(40);
    fresh.SetReference(QStringLiteral("new row"));
    ASSERT_TRUE(db.UpdateAccessory(fresh, true));
    EXPECT_EQ(db.QueryAccessory(40).GetReference(), QStringLiteral("new row"));
}

TEST_F(ProductDbOperations, ListsCountsAndNames)
{
    const qint64 a = addAccessory(QStringLiteral("A"));
    const qint64 b = addAccessory(QStringLiteral("B"));
    const qint64 list = db.AddAccessoryList(QStringLiteral("Door kit"), 12, true);
    ASSERT_GT(list, 0);
    ASSERT_TRUE(db.AddAccessoryListEntry(list, a, 2, true));
    CAccessoryListContentsReg three;
    three.SetQuantity(3);
    ASSERT_TRUE(db.AddAccessoryListEntry(list, b, three, true));
    EXPECT_EQ(db.GetCountOfAccesories(list), 5);
    EXPECT_EQ(db.GetCountOfAccesories(list + 10), 0);
    EXPECT_EQ(db.GetAccessoryListName(list), QStringLiteral("Door kit"));
    EXPECT_TRUE(db.GetAccessoryListName(list + 10).isEmpty());
    EXPECT_TRUE(db.AccesoryListExists(QStringLiteral("Door kit")));
    EXPECT_EQ(db.AddAccessoryList(QStringLiteral("Door kit"), 12, true), 0) << "names are unique";
    EXPECT_TRUE(shown(QStringLiteral("AddAccessoryList Error:\nQuery: 'INSERT INTO [ACCESSORIES_LISTS]")));
    EXPECT_TRUE(db.UpdateAccesoryQuantity(list, a, 7, true));
    EXPECT_FALSE(db.UpdateAccesoryQuantity(list, a + 100, 7, true));
    EXPECT_EQ(db.GetCountOfAccesories(list), 10);
}

TEST_F(ProductDbOperations, EntriesOfAListComeInDescriptionOrder)
{
    const qint64 z = addAccessory(QStringLiteral("Z"), 0, QStringLiteral("zeta"));
    const qint64 a = addAccessory(QStringLiteral("A"), 0, QStringLiteral("alpha"));
    const qint64 other = addAccessory(QStringLiteral("O"));
    const qint64 list = db.AddAccessoryList(QStringLiteral("L"), -1, true);
    const qint64 second = db.AddAccessoryList(QStringLiteral("M"), -1, true);
    db.AddAccessoryListEntry(list, z, 4, true);
    db.AddAccessoryListEntry(list, a, 1, true);
    db.AddAccessoryListEntry(second, other, 1, true);
    const std::list<CAccessoryEntry> entries = db.QueryAccessoryEntries(list);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries.front().GetId(), a);
    EXPECT_EQ(entries.back().GetId(), z);
    EXPECT_EQ(entries.back().GetQuantity(), 4);
    EXPECT_EQ(entries.back().GetWorkDone(), CAccessoryEntry::Unchanged);
}

TEST_F(ProductDbOperations, AllListsInfoHasOnePairPerAccessoryAndOneForAnEmptyList)
{
    const qint64 a = addAccessory(QStringLiteral("A"), 2);
    const qint64 b = addAccessory(QStringLiteral("B"));
    const qint64 full = db.AddAccessoryList(QStringLiteral("Full"), 3, true);
    const qint64 empty = db.AddAccessoryList(QStringLiteral("Empty"), -1, true);
    db.AddAccessoryListEntry(full, a, 2, true);
    db.AddAccessoryListEntry(full, b, 3, true);

    const CListInfoMap lists = db.QueryAllListsInfo();
    ASSERT_EQ(lists.size(), 3u);
    QStringList seen;
    for (const auto& [list, entry] : lists)
        seen << QStringLiteral("%1:%2:%3x%4")
                    .arg(list.GetListName())
                    .arg(entry.GetAccessory().GetReference())
                    .arg(entry.GetId())
                    .arg(entry.GetQuantity());
    seen.sort();
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Empty::0x0"), QStringLiteral("Full:A:%1x2").arg(a),
                                 QStringLiteral("Full:B:%1x3").arg(b)}));
    const auto emptyPair = std::find_if(lists.begin(), lists.end(),
                                        [&](const auto& pair) { return pair.first.GetListId() == empty; });
    ASSERT_NE(emptyPair, lists.end());
    EXPECT_EQ(emptyPair->second.GetAccessory().GetApplyToElementType(), -1);
    EXPECT_EQ(lists.begin()->first.GetListId(), full) << "ordered by list id";
    EXPECT_EQ(lists.begin()->first.GetListType(), 3);
}

TEST_F(ProductDbOperations, AccessoryListsComeInTheQuerysOrderWithTheirCondition)
{
    const qint64 doors = db.AddAccessoryList(QStringLiteral("Doors"), 3, true);
    const qint64 all = db.AddAccessoryList(QStringLiteral("All types"), -1, true);
    const qint64 covers = db.AddAccessoryList(QStringLiteral("Covers"), 3, true);
    const auto names = [](const std::list<CAccessoryListReg>& lists) {
        QStringList shown;
        for (const CAccessoryListReg& list : lists)
            shown << QStringLiteral("%1:%2:%3").arg(list.GetListId()).arg(list.GetListName()).arg(list.GetListType());
        return shown;
    };
    EXPECT_EQ(names(db.QueryAllAccessoryLists()),
              (QStringList{QStringLiteral("%1:Doors:3").arg(doors), QStringLiteral("%1:All types:-1").arg(all),
                           QStringLiteral("%1:Covers:3").arg(covers)}));
    EXPECT_EQ(names(db.QueryAllAccessoryLists(QStringLiteral("WHERE [ElementType] = ?"), QStringLiteral("NameOfList"), {3})),
              (QStringList{QStringLiteral("%1:Covers:3").arg(covers), QStringLiteral("%1:Doors:3").arg(doors)}));
    EXPECT_TRUE(db.QueryAllAccessoryLists(QStringLiteral("WHERE [NoSuchColumn] = 1")).empty());
    EXPECT_TRUE(shown(QStringLiteral("QueryAllRecordsOnTable error:")));
    db.Close();
    EXPECT_TRUE(db.QueryAllAccessoryLists().empty());
}

TEST_F(ProductDbOperations, JoinWithAnUnknownTableFailsRatherThanGiveACursorWithoutAStatement)
{
    try {
        db.JoinRecordsOnTables(QStringLiteral("ACCESSORIES"), QStringLiteral("NOPE"), QStringLiteral("IdOfAccessory"),
                               QStringLiteral("1"));
        ADD_FAILURE() << "the join gave a cursor";
    } catch (const CppSQLite3Exception& e) {
        EXPECT_TRUE(e.errorMessage().endsWith(QStringLiteral("Table 'NOPE' has no fields"))) << e.what();
    }
    EXPECT_TRUE(app.boxes.empty()) << "the reading operation shows it, once";
}

TEST_F(ProductDbOperations, DeletingAListEmptiesItAndDetachesItsProducts)
{
    const qint64 a = addAccessory(QStringLiteral("A"));
    const qint64 list = db.AddAccessoryList(QStringLiteral("L"), -1, true);
    db.AddAccessoryListEntry(list, a, 1, true);
    const qint64 product = addProduct(QStringLiteral("P"));
    ASSERT_TRUE(db.UpdateProductAccesoryList(product, list, true));
    EXPECT_TRUE(db.DeleteAccessoryList(list, true));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ACCLISTS_CONTENTS")), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT IdOfAccList FROM PRODUCTS")), 0);
    EXPECT_EQ(db.QueryAccessory(a).GetId(), a) << "the accessory itself stays";
}

TEST_F(ProductDbOperations, DeletingAnAccessoryTakesItOutOfItsLists)
{
    const qint64 a = addAccessory(QStringLiteral("A"));
    const qint64 list = db.AddAccessoryList(QStringLiteral("L"), -1, true);
    db.AddAccessoryListEntry(list, a, 1, true);
    EXPECT_TRUE(db.DeleteAccessory(a, true));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ACCLISTS_CONTENTS")), 0);
    const qint64 product = addProduct(QStringLiteral("P"));
    EXPECT_TRUE(db.DeleteProduct(product, true));
    EXPECT_EQ(db.GetCountOfProducts(), 0);
}

TEST_F(ProductDbOperations, FamiliesKeepReservedNamesAndReleaseTheirAccessories)
{
    struct Case
    {
        qint64 id;
        const char* name;
        const char* stored;
    };
    const Case cases[] = {{3, "X", "Internal"}, {200, "X", "X"}, {-1, "Y", "Internal"}};
    for (const Case& c : cases) {
        CFamilyReg family;
        family.SetId(c.id);
        family.SetName(QString::fromLatin1(c.name));
        ASSERT_TRUE(db.UpdateFamily(family, true)) << c.id;
        EXPECT_EQ(db.GetDatabase().execQuery(QStringLiteral("SELECT Name FROM FAMILY_ACCESSORIES WHERE IdOfFamily = ?"),
                                             {c.id})
                      .getStringField(0),
                  QString::fromLatin1(c.stored));
    }
    const qint64 a = addAccessory(QStringLiteral("A"), 7);
    const qint64 b = addAccessory(QStringLiteral("B"), 2);
    EXPECT_TRUE(db.DeleteFamily(7, true));
    EXPECT_EQ(db.QueryAccessory(a).GetFamilyId(), 0);
    EXPECT_EQ(db.QueryAccessory(b).GetFamilyId(), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM FAMILY_ACCESSORIES WHERE IdOfFamily = 7")), 0);

    const CppSQLite3Query rows = CProductDatabase::QueryAllRecordsOnTable(
        db.GetDatabase(), QStringLiteral("FAMILY_ACCESSORIES"), QStringLiteral("WHERE IdOfFamily = 200"));
    CFamilyReg read;
    ASSERT_TRUE(CProductDatabase::FillFamilyRecord(rows, read));
    EXPECT_EQ(read.GetName(), QStringLiteral("X"));
}

TEST_F(ProductDbOperations, SaveListModificationsWritesTheEditedEntries)
{
    const qint64 kept = addAccessory(QStringLiteral("kept"));
    const qint64 removed = addAccessory(QStringLiteral("removed"));
    const qint64 list = db.AddAccessoryList(QStringLiteral("L"), -1, true);
    db.AddAccessoryListEntry(list, kept, 1, true);
    db.AddAccessoryListEntry(list, removed, 1, true);

    std::list<CAccessoryEntry> entries = db.QueryAccessoryEntries(list);
    ASSERT_EQ(entries.size(), 2u);
    entries.back().SetWorkDone(CAccessoryEntry::Removed);
    CAccessoryReg fresh;
    fresh.SetReference(QStringLiteral("added"));
    entries.emplace_back(fresh);
    entries.back().SetQuantity(6);
    EXPECT_EQ(db.SaveListModifications(list, entries), 2);
    EXPECT_GT(entries.back().GetId(), 0) << "the added entry knows its new row";
    EXPECT_EQ(db.GetCountOfAccesories(list), 7);
    EXPECT_TRUE(db.AccessoryReferenceExists(QStringLiteral("added")));

    std::list<CAccessoryEntry> none;
    EXPECT_EQ(db.SaveListModifications(list, none), 0);
}

TEST_F(ProductDbOperations, AnAddedStoredAccessoryJoinsTheListAsItself)
{
    const qint64 stored = addAccessory(QStringLiteral("stored"));
    const qint64 list = db.AddAccessoryList(QStringLiteral("L"), -1, true);
    std::list<CAccessoryEntry> entries{CAccessoryEntry(db.QueryAccessory(stored))};
    entries.back().SetQuantity(4);
    ASSERT_EQ(entries.back().GetWorkDone(), CAccessoryEntry::Added);
    EXPECT_EQ(db.SaveListModifications(list, entries), 1);
    EXPECT_EQ(entries.back().GetId(), stored);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ACCESSORIES")), 1) << "no copy of the accessory";
    EXPECT_EQ(scalar(QStringLiteral("SELECT Quantity FROM ACCLISTS_CONTENTS WHERE IdOfAccList = %1 AND "
                                    "IdOfAccessory = %2").arg(list).arg(stored)),
              4);
}

TEST_F(ProductDbOperations, AFailedListSaveChangesNothing)
{
    const qint64 list = db.AddAccessoryList(QStringLiteral("L"), -1, true);
    std::list<CAccessoryEntry> entries;
    CAccessoryReg fresh;
    fresh.SetReference(QStringLiteral("added"));
    entries.emplace_back(fresh);
    // A quantity change of an accessory the list does not hold cannot be written.
    CAccessoryEntry stale;
    stale.Accessory().SetId(999);
    stale.SetWorkDone(CAccessoryEntry::QuantityChanged);
    entries.push_back(stale);
    EXPECT_THROW(db.SaveListModifications(list, entries), CppSQLite3Exception);
    EXPECT_FALSE(db.AccessoryReferenceExists(QStringLiteral("added")));
    EXPECT_EQ(entries.front().GetId(), 0);
    EXPECT_EQ(db.BeginTransaction(), 0) << "no transaction was left open";
    db.RollBackTransaction();
}

TEST_F(ProductDbOperations, WritesInsideACallersTransaction)
{
    ASSERT_EQ(db.BeginTransaction(), 0);
    addAccessory(QStringLiteral("inner"));
    EXPECT_FALSE(app.boxes.empty()) << "a transacted write cannot nest";
    CAccessoryReg batch;
    batch.SetReference(QStringLiteral("batch"));
    EXPECT_GT(db.AddAccessory(batch, false), 0);
    ASSERT_EQ(db.RollBackTransaction(), 0);
    EXPECT_FALSE(db.AccessoryReferenceExists(QStringLiteral("batch")));
}

TEST_F(ProductDbOperations, DistinctListsAndPLOrigins)
{
    addProduct(QStringLiteral("1"), PLSourceVDMA, QStringLiteral("b.xml"), QStringLiteral("1.0.0"), 9);
    addProduct(QStringLiteral("2"), PLSourceVDMA, QStringLiteral("b.xml"), QStringLiteral("1.0.0"), 9);
    addProduct(QStringLiteral("3"), PLSourceESD, QStringLiteral("a.esc"), QString(), 0);
    addProduct(QStringLiteral("4"), PLSourceNone, QStringLiteral("c.xml"), QStringLiteral("2.0.0"), 1);
    addProduct(QStringLiteral("5"), PLSourceVDMA, QStringLiteral("b.xml"), QStringLiteral("1.1.0"), 9);
    const std::list<CProductDatabase::uniquePLSource> origins = db.GetAllPLSourceOrigins();
    QStringList seen;
    for (const CProductDatabase::uniquePLSource& o : origins)
        seen << QStringLiteral("%1 %2 %3 %4 %5").arg(o.PLSource).arg(o.PLSourceFileName, o.PLSourceName, o.PLSourceVer).arg(o.PLSourceCRC32);
    EXPECT_EQ(seen.size(), 3);
    EXPECT_EQ(seen.first(), QStringLiteral("2 a.esc Lib a.esc  0"));
    EXPECT_TRUE(seen.contains(QStringLiteral("1 b.xml Lib b.xml 1.0.0 9")));
    EXPECT_TRUE(seen.contains(QStringLiteral("1 b.xml Lib b.xml 1.1.0 9")));

    raw(QStringLiteral("UPDATE PRODUCTS SET Manufacturer = 'Beta' WHERE Reference = '2'"));
    EXPECT_EQ(db.GetAllManufacturers(), (QStringList{"Acme", "Beta"}));
    EXPECT_TRUE(db.HasAnyProductOfType(12));
    EXPECT_FALSE(db.HasAnyProductOfType(13));
    EXPECT_EQ(db.GetCountOfProducts(), 5);
    CAccessoryReg accessory;
    accessory.SetManufacturer(QStringLiteral("Zed"));
    db.AddAccessory(accessory, true);
    EXPECT_EQ(db.GetAllManufacturersFromAccesories(), (QStringList{"Zed"}));
}

TEST_F(ProductDbOperations, FieldsInfoOfTheProductTable)
{
    const auto fields = db.GetFieldsInfo({QStringLiteral("Reference"), QStringLiteral("Manufacturer")},
                                         QStringLiteral("PRODUCTS"));
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].columnName, QStringLiteral("Manufacturer"));
    EXPECT_EQ(fields[1].columnName, QStringLiteral("Reference"));
    EXPECT_EQ(fields[1].isNullable, QStringLiteral("YES")) << "the NOT NULL flag as the table reports it";
}

TEST_F(ProductDbOperations, ClosedDatabaseShowsCountFailures)
{
    db.Close();
    EXPECT_FALSE(db.ProductReferenceExists(QStringLiteral("x")));
    EXPECT_TRUE(shown(QStringLiteral("CProductDatabase::ProductReferenceExists: Failed to count records for query:")));
    EXPECT_EQ(db.GetCountOfAccesories(1), 0);
    EXPECT_TRUE(db.GetAllPLSourceOrigins().empty());
    EXPECT_EQ(db.AddProduct(CProductDataReg(), true), 0);
    EXPECT_THROW(db.DeleteProduct(1, true), CppSQLite3Exception);
}

} // namespace
