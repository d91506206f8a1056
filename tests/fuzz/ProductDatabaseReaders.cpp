// Product databases: SQLite files from outside the program, opened as the product-database
// manager opens them and read with the queries of its pages and of the project's products.
#include "FuzzReader.h"

#include "platform/CppSQLite3Exception.h"
#include "productdb/CProductDatabase.h"
#include "productdb/ProductDbNames.h"

#include <QFile>
#include <QtEndian>

#include <functional>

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
    if (!database.Close())
        return 0;
    if (extraSql.isEmpty())
        return 1;
    // Past the program's defensive connection, as another program that edits the schema rows.
    try {
        CppSQLite3DB file;
        file.open(path);
        file.execDML(extraSql);
        return 1;
    } catch (const CppSQLite3Exception&) {
        return 0;
    }
}

// The database as written, with some of its bytes changed by the damage.
int writeDamagedProductDatabase(const QString& path, const QString& extraSql,
                                const std::function<void(QByteArray&)>& damage)
{
    if (!writeProductDatabase(path, extraSql))
        return 0;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return 0;
    QByteArray bytes = file.readAll();
    if (bytes.size() < 100)
        return 0;
    damage(bytes);
    return file.seek(0) && file.write(bytes) == bytes.size() ? 1 : 0;
}

qint64 pageSize(const QByteArray& bytes)
{
    return qFromBigEndian<quint16>(bytes.constData() + 16);
}

std::vector<QByteArray> writtenWithSql(std::initializer_list<const char*> sqlTexts)
{
    std::vector<QByteArray> files;
    for (const char* sql : sqlTexts)
        files.push_back(BytesWrittenBy([sql](const QString& path) { return writeProductDatabase(path, QLatin1String(sql)); }));
    return files;
}

// Values the program reads into narrower fields, and columns under the names its joins give
// their own: taken, with the rows that hold them failing.
std::vector<QByteArray> trickyProductDatabases()
{
    return writtenWithSql({"UPDATE ACCLISTS_CONTENTS SET Quantity = 4294967299;",
                           "ALTER TABLE ACCESSORIES ADD COLUMN ACCLISTS_CONTENTS_Quantity INTEGER DEFAULT 9; ALTER "
                           "TABLE ACCESSORIES ADD COLUMN \"ACCLISTS_CONTENTS.Quantity\" INTEGER DEFAULT 8;"});
}

// Files that would compute what they hand out, or are damaged: refused at opening.
std::vector<QByteArray> refusedProductDatabases()
{
    std::vector<QByteArray> files = writtenWithSql(
        {"DROP TABLE PRODUCTS; CREATE TABLE PRODUCTS (IdOfProduct INTEGER PRIMARY KEY, Reference TEXT NOT NULL, "
         "Description TEXT GENERATED ALWAYS AS (printf('%.*c', 900000000, 'x')) VIRTUAL);",
         "DROP TABLE FAMILY_ACCESSORIES; CREATE /**/ VIRTUAL TABLE FAMILY_ACCESSORIES USING fts4(IdOfFamily, Name);",
         // Triggers whose schema rows do not say 'trigger' as such.
         "CREATE /**/ TrIgGeR Rewrite AFTER UPDATE ON CONFIGURATION BEGIN UPDATE ACCESSORIES SET Reference = 'x'; "
         "END; PRAGMA writable_schema = ON; UPDATE sqlite_master SET type = 'TRIGGER' WHERE name = 'Rewrite'; PRAGMA "
         "writable_schema = OFF;",
         "CREATE TRIGGER Rewrite AFTER UPDATE ON CONFIGURATION BEGIN UPDATE ACCESSORIES SET Reference = 'x'; END; "
         "PRAGMA writable_schema = ON; UPDATE sqlite_master SET type = 'trigger' || char(0) WHERE name = 'Rewrite'; "
         "PRAGMA writable_schema = OFF;"});
    // A page of garbage.
    files.push_back(BytesWrittenBy([](const QString& path) {
        return writeDamagedProductDatabase(path, {}, [](QByteArray& bytes) {
            const qint64 page = pageSize(bytes);
            if (page > 0 && bytes.size() >= 2 * page)
                bytes.replace(bytes.size() - page, 64, QByteArray(64, '\x7f'));
        });
    }));
    // A free page that names itself as the next one.
    files.push_back(BytesWrittenBy([](const QString& path) {
        return writeDamagedProductDatabase(
            path,
            QStringLiteral("CREATE TABLE Junk (v TEXT); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                           "WHERE i < 20) INSERT INTO Junk SELECT printf('%.*c', 1000, 'j') FROM n; DROP TABLE Junk;"),
            [](QByteArray& bytes) {
                const quint32 trunk = qFromBigEndian<quint32>(bytes.constData() + 32);
                const qint64 at = qint64(trunk - 1) * pageSize(bytes);
                if (trunk > 1 && at + 4 <= bytes.size())
                    qToBigEndian(trunk, bytes.data() + at);
            });
    }));
    return files;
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
                           std::vector<QByteArray> seeds{
                               BytesWrittenBy([](const QString& path) { return writeProductDatabase(path, {}); }),
                               // Names another program may give the columns it adds.
                               BytesWrittenBy([](const QString& path) {
                                   return writeProductDatabase(
                                       path, QStringLiteral("ALTER TABLE ACCLISTS_CONTENTS ADD COLUMN \"Part No\" TEXT "
                                                            "DEFAULT 'X-1'; ALTER TABLE ACCESSORIES ADD COLUMN "
                                                            "\"Say \"\"hi\"\"\" TEXT;"));
                               })};
                           for (QByteArray& tricky : trickyProductDatabases())
                               seeds.push_back(std::move(tricky));
                           return seeds;
                       },
                       readProductDatabase, refusedProductDatabases});
}
