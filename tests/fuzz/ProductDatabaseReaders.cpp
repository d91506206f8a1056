// Product databases: SQLite files from outside the program, opened as the product-database
// manager opens them and read with the queries of its pages and of the project's products.
#include "FuzzReader.h"

#include "platform/CppSQLite3Exception.h"
#include "productdb/CProductDatabase.h"
#include "productdb/ProductDbNames.h"

namespace {

using namespace UniversalDb;
using namespace UniversalDb::ProductDbNames;

// Two products, the second on a list of two accessories, as the program's own writes store them.
int writeProductDatabase(const QString& path, const QString& extraSql)
{
    CProductDatabase database;
    if (!CProductDatabase::Create(path) || !database.Open(path))
        return 0;
    CAccessoryReg cable(FamilyCables, 1);
    cable.SetReference(QStringLiteral("CAB-1"));
    cable.SetManufacturer(QStringLiteral("Acme"));
    CAccessoryReg socket(FamilySockets, -1);
    socket.SetReference(QStringLiteral("SOC-2"));
    const qint64 list = database.AddAccessoryList(QStringLiteral("Door"), 1, true);
    database.AddAccessoryListEntry(list, database.AddAccessory(cable, true), 2, true);
    database.AddAccessoryListEntry(list, database.AddAccessory(socket, true), 1, true);
    CProductDataReg sw(1, QStringLiteral("Acme"));
    sw.SetReference(QStringLiteral("SW-1"));
    sw.SetDescription(QStringLiteral("Door switch"));
    database.AddProduct(sw, true);
    CProductDataReg lock(2, QStringLiteral("Acme"));
    lock.SetReference(QStringLiteral("LOCK-2"));
    lock.SetAccListId(list);
    lock.SetPLSourceData(PLSourceVDMA, CPLSourceLink(QStringLiteral("lib.xml"), QStringLiteral("Lib"), QStringLiteral("1.2.3"),
                                                     QStringLiteral("DEV-2"), 0x1234u));
    database.AddProduct(lock, true);
    if (!extraSql.isEmpty())
        database.GetDatabase().execDML(extraSql);
    return database.Close() ? 1 : 0;
}

// Every query the manager's pages run, each caught where the program catches it.
bool readProductDatabase(const QString& path)
{
    CProductDatabase database;
    if (!database.Open(path))
        return false;
    CppSQLite3DB& db = database.GetDatabase();
    CProductDataReg product;
    CProductDatabase::ReadTableRows(db, PRODUCTS, {}, Reference, {},
                                    [&](const CppSQLite3Query& row) { return CProductDatabase::FillProductRecord(row, product); });
    CAccessoryReg accessory;
    CProductDatabase::ReadTableRows(db, ACCESSORIES, {}, {}, {}, [&](const CppSQLite3Query& row) {
        return CProductDatabase::FillAccessoriesRecord(row, accessory);
    });
    CFamilyReg family;
    CProductDatabase::ReadTableRows(db, FAMILY_ACCESSORIES, {}, Name, {},
                                    [&](const CppSQLite3Query& row) { return CProductDatabase::FillFamilyRecord(row, family); });
    for (const CAccessoryListReg& list : database.QueryAllAccessoryLists({}, NameOfList)) {
        database.GetAccessoryListName(list.GetListId());
        try {
            for (const CAccessoryEntry& entry : database.QueryAccessoryEntries(list.GetListId()))
                database.QueryAccessory(entry.GetId());
        } catch (const CppSQLite3Exception&) {
            // Shown by the database; the pages keep what they had.
        }
    }
    try {
        database.QueryAllListsInfo();
    } catch (const CppSQLite3Exception&) {
        // As above.
    }
    database.GetProductByReference(QStringLiteral("LOCK-2"), product);
    database.GetAllManufacturers();
    database.GetAllManufacturersFromAccesories();
    database.GetAllPLSourceOrigins();
    database.GetCountOfProducts();
    database.AllowAccesoryListChanges();
    database.GetSchemaVersion();
    return true;
}

} // namespace

void AddProductDatabaseReaders(std::vector<FuzzReader>& readers)
{
    readers.push_back({QStringLiteral("product-database"), false,
                       [] {
                           return std::vector<QByteArray>{
                               BytesWrittenBy([](const QString& path) { return writeProductDatabase(path, {}); }),
                               // Names another program may give the columns it adds.
                               BytesWrittenBy([](const QString& path) {
                                   return writeProductDatabase(
                                       path, QStringLiteral("ALTER TABLE ACCLISTS_CONTENTS ADD COLUMN \"Part No\" TEXT "
                                                            "DEFAULT 'X-1'; ALTER TABLE ACCESSORIES ADD COLUMN "
                                                            "\"Say \"\"hi\"\"\" TEXT;"));
                               })};
                       },
                       readProductDatabase});
}
