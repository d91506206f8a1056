#pragma once

#include "platform/CppSQLLite3FieldInfo.h"
#include "platform/CppSQLite3DB.h"
#include "productdb/CAccessoryEntry.h"
#include "productdb/CAccessoryListContentsReg.h"
#include "productdb/CAccessoryListReg.h"
#include "productdb/CAccessoryReg.h"
#include "productdb/CFamilyReg.h"
#include "productdb/CProductDataReg.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <list>
#include <map>
#include <vector>

class CppSQLite3Exception;

namespace UniversalDb {

// Every accessory of every list, keyed by its list (ordered by list id).
using CListInfoMap = std::multimap<CAccessoryListReg, CAccessoryEntry>;

// One open product database: an SQLite file of products, accessories, their families and
// lists, and one configuration row of edit permissions and versions. SQL failures are
// shown in the SQL error box through the application interface where an operation
// catches them; writes take a switch that wraps them in a transaction of their own.
class CProductDatabase
{
public:
    static constexpr int CurrentSchemaVersion = 1;
    // Read-write with a serialized connection, as the program opens its databases.
    static constexpr int DefaultOpenFlags = CppSQLite3DB::OpenReadWrite | CppSQLite3DB::OpenFullMutex;

    // Builds the context text of the SQL error box once a failure happened; an empty
    // function lets the failure pass to the caller instead.
    using ContextText = std::function<QString()>;

    // One distinct origin of PL data among the products.
    struct uniquePLSource
    {
        PLSourceFrom PLSource = PLSourceNone;
        QString PLSourceName;
        QString PLSourceFileName;
        QString PLSourceVer;
        quint32 PLSourceCRC32 = 0;
    };

    CProductDatabase() = default;
    ~CProductDatabase();
    CProductDatabase(const CProductDatabase&) = delete;
    CProductDatabase& operator=(const CProductDatabase&) = delete;

    // ---- file
    // A new database with the current schema; false when the file exists or on failure.
    static bool Create(const QString& path);
    bool Open(const QString& path, int flags = DefaultOpenFlags, bool showErrors = true);
    bool Close();
    bool IsOpened() const { return m_open; }
    bool IsOpen() const { return m_open; }
    QString GetFileName() const { return m_fileName; }
    CppSQLite3DB& GetDatabase() { return m_db; }
    // A complete copy of the open database at path.
    bool SaveAsNew(const QString& path);
    bool TableExists(const QString& table);
    bool ColumnExists(const QString& table, const QString& column);

    // ---- configuration
    int GetSchemaVersion();
    int GetControlVersion();
    bool SetControlVersion(int version);
    bool SetAllowProductChanges(bool allow);
    bool SetAllowAccesoryChanges(bool allow);
    bool SetAllowAccesoryListChanges(bool allow);
    bool AllowProductChanges() const { return m_allowEditProducts; }
    bool AllowAccesoryChanges() const { return m_allowEditAcc; }
    // Read from the file each time.
    bool AllowAccesoryListChanges();
    // False when any kind of record is locked for editing.
    bool AllowChanges() const { return m_allowEditAcc && m_allowEditAccLists && m_allowEditProducts; }

    // ---- transactions: the statement's result code; SQL failures reach the caller
    int BeginTransaction();
    int CommitTransaction();
    int RollBackTransaction();

    // ---- reading whole tables (also used by the manager's pages). The where text comes
    // with its WHERE keyword; values in it are `?`s bound from params. A failed or
    // impossible query gives a cursor without a statement, which throws when it is read.
    static CppSQLite3Query QueryAllRecordsOnTable(CppSQLite3DB& db, const QString& table, const QString& where = {},
                                                  const QString& orderColumn = {}, const QVariantList& params = {});
    static CppSQLite3Query QueryRecordFieldOnTable(CppSQLite3DB& db, const QString& table, const QString& column,
                                                   const QString& where = {}, const QString& orderColumn = {},
                                                   const QVariantList& params = {});
    // Reads the rows the where text selects through readRow, which takes one row and gives false
    // at the end of the rows (a fill operation's result). A failure of the query, or of a value
    // in a row, is shown in the SQL error box (for a row, naming the database and the table)
    // and gives false, after what was read before it.
    static bool ReadTableRows(CppSQLite3DB& db, const QString& table, const QString& where, const QString& orderColumn,
                              const QVariantList& params, const std::function<bool(const CppSQLite3Query&)>& readRow);
    // Fill the record from the cursor's row; false at the end of the rows. The qualified
    // variants read the "<TABLE>.<Column>" aliases of a join. An integer beyond the range of its
    // field fails the row (CPPSQLITE_ERROR), as a value of the wrong type does.
    static bool FillProductRecord(const CppSQLite3Query& query, CProductDataReg& product);
    static bool FillPLSourceLink(const CppSQLite3Query& query, CPLSourceLink& link);
    static bool FillAccessoriesRecord(const CppSQLite3Query& query, CAccessoryReg& accessory, bool qualified = false);
    static bool FillAccessoryListsRecord(const CppSQLite3Query& query, CAccessoryListReg& list, bool qualified = false);
    static bool FillAccessoryListContents(const CppSQLite3Query& query, CAccessoryListContentsReg& contents,
                                          bool qualified = false);
    static bool FillFamilyRecord(const CppSQLite3Query& query, CFamilyReg& family);

    // ---- single records
    bool GetProductByReference(const QString& reference, CProductDataReg& product);
    bool GetAccesoryByReference(const QString& reference, CAccessoryReg& accessory);
    CAccessoryReg QueryAccessory(qint64 id);
    QString GetAccessoryListName(qint64 listId);
    // The two joined reads show a failure (of the join, or of a value in a row) in the SQL error
    // box, naming the database and the table, and then let it pass to the caller, which keeps
    // what it had.
    std::list<CAccessoryEntry> QueryAccessoryEntries(qint64 listId);
    CListInfoMap QueryAllListsInfo(const QString& where = {}, const QString& orderColumn = {});
    // The accessory lists the condition selects, in the query's order; none when the database
    // is not open or the query or a row fails (shown in the SQL error box).
    std::list<CAccessoryListReg> QueryAllAccessoryLists(const QString& where = {}, const QString& orderColumn = {},
                                                        const QVariantList& params = {});
    // The families ordered by id; none when the database is not open, what was read before a
    // failure (shown in the SQL error box) when a row cannot be read.
    std::vector<CFamilyReg> QueryAllFamilies();

    // ---- tests and counts
    bool ProductReferenceExists(const QString& reference);
    bool AccessoryReferenceExists(const QString& reference);
    bool AccesoryListExists(const QString& name);
    bool HasAnyProductOfType(elementDbTypes type);
    qint64 GetCountOfProducts();
    qint64 GetCountOfAccesories(qint64 listId);
    QStringList GetAllManufacturers();
    QStringList GetAllManufacturersFromAccesories();
    std::list<uniquePLSource> GetAllPLSourceOrigins();
    std::vector<CppSQLLite3FieldInfo> GetFieldsInfo(const QStringList& wanted, const QString& table);

    // ---- adds: the new row id, 0 when nothing was inserted
    qint64 AddProduct(const CProductDataReg& product, bool transacted);
    qint64 AddAccessory(const CAccessoryReg& accessory, bool transacted);
    qint64 AddAccessoryList(const QString& name, elementDbTypes type, bool transacted);
    bool AddAccessoryListEntry(qint64 listId, qint64 accessoryId, qint32 quantity, bool transacted);
    bool AddAccessoryListEntry(qint64 listId, qint64 accessoryId, const CAccessoryListContentsReg& contents,
                               bool transacted);

    // ---- updates
    bool UpdateProduct(const CProductDataReg& product, bool transacted);
    bool UpdateProductPLData(const CProductDataReg& product, bool transacted);
    bool UpdateAccessory(const CAccessoryReg& accessory, bool transacted);
    // Also stores a new family; reserved ids always carry the name "Internal".
    bool UpdateFamily(const CFamilyReg& family, bool transacted);
    bool UpdateProductDescription(qint64 id, const QString& text, bool transacted);
    bool UpdateProductManufacturer(qint64 id, const QString& text, bool transacted);
    bool UpdateProductRef(qint64 id, const QString& text, bool transacted);
    bool UpdateProductType(qint64 id, elementDbTypes type, bool transacted);
    bool UpdateProductValidations(qint64 id, const QString& file, qint64 validationId, bool transacted);
    bool UpdateProductAccesoryList(qint64 id, qint64 listId, bool transacted);
    bool UpdateProductImagePath(qint64 id, const QString& path, bool transacted);
    // Only a URL or an empty text (stored as NULL).
    bool UpdateProductDocumentation(qint64 id, const QString& url, bool transacted);
    bool UpdateProductCertificate(qint64 id, const QString& url, bool transacted);
    bool UpdateAccessoryDescription(qint64 id, const QString& text, bool transacted);
    bool UpdateAccessoryManufacturer(qint64 id, const QString& text, bool transacted);
    bool UpdateAccessoryRef(qint64 id, const QString& text, bool transacted);
    bool UpdateAccessoryApplyTo(qint64 id, elementDbTypes type, bool transacted);
    bool UpdateAccessoryFamily(qint64 id, qint64 familyId, bool transacted);
    bool UpdateAccessoryImageURL(qint64 id, const QString& url, bool transacted);
    bool UpdateAccessoryDocumentation(qint64 id, const QString& url, bool transacted);
    bool UpdateAccesoryQuantity(qint64 listId, qint64 accessoryId, qint32 quantity, bool transacted);

    // ---- deletes: SQL failures reach the caller
    bool DeleteProduct(qint64 id, bool transacted);
    bool DeleteAccessory(qint64 id, bool transacted);
    bool DeleteAccessoryList(qint64 id, bool transacted);
    bool DeleteFamily(qint64 id, bool transacted);
    bool DeleteAccessoryFromList(qint64 listId, qint64 accessoryId, bool transacted);

    // Writes the edits of a list in one transaction; gives the number of entries written.
    // Added entries of accessory id 0 become accessory rows of their own and receive their ids;
    // added entries of a stored accessory put that accessory on the list. A step that
    // fails rolls the whole list back and throws.
    int SaveListModifications(qint64 listId, std::list<CAccessoryEntry>& entries);

protected:
    static void DisplayExceptionError(const QString& context, const CppSQLite3Exception& e);

    // ---- schema, on a connection
    static bool InitTables(CppSQLite3DB& db);
    static bool CreateConfigurationTable(CppSQLite3DB& db);
    static bool CreateProductsTable(CppSQLite3DB& db);
    static bool CreateAccessoriesTable(CppSQLite3DB& db);
    static bool CreateAccesoryFamily(CppSQLite3DB& db);
    static bool CreateAccessoriesListsTable(CppSQLite3DB& db);
    static bool CreateAccListsContentsTable(CppSQLite3DB& db);
    static bool UpgradeConfigurationTable(CppSQLite3DB& db);
    static bool UpgradeProductsTable(CppSQLite3DB& db);
    static bool UpgradeAccessoriesTable(CppSQLite3DB& db);

    int GetConfigurationValue(const QString& column, int defaultValue);
    bool ChangeConfigurationFlag(const QString& column, qint64 value);

    // SQL failures, and a table without columns, pass to the caller: a join never hands on a
    // cursor without a statement. Every column comes under its "<TABLE>.<Column>" alias; the
    // order column is one of the first table.
    CppSQLite3Query JoinRecordsOnTables(const QString& first, const QString& second, const QString& key,
                                        const QString& where, const QString& orderColumn = {},
                                        const QVariantList& params = {});
    CppSQLite3Query JoinRecordsOnThreeTables(const QString& first, const QString& second, const QString& third,
                                             const QString& key12, const QString& key23, const QString& where,
                                             const QString& orderColumn = {});

    qint64 GetCountFrom(const QString& tableText, const QVariantList& params = {});
    qint64 GetSumFrom(const QString& column, const QString& tableText, const QVariantList& params = {});
    bool DeleteRowFromTable(const QString& table, const QString& idColumn, qint64 id, bool transacted);

private:
    static QString QueryContext(const CppSQLite3DB& db, const QString& prefix, const QString& query);
    static CppSQLite3Query QueryTable(CppSQLite3DB& db, const QString& contextPrefix, const QString& sql,
                                      const QVariantList& params);
    static bool AddMissingColumn(CppSQLite3DB& db, const QString& table, const QString& column,
                                 const QString& declaration, const QString& context);
    void MarkClosed();
    void ClearPermissions();
    bool ReadConfigurationFlag(const QString& column);
    bool SetPermission(const QString& column, bool allow, bool& cached);
    void EndInterruptedTransaction();
    // Runs a write, in a transaction of its own when asked; a failure rolls that back and
    // is shown with the context (result 0), or passes to the caller without one.
    qint64 Guarded(bool transacted, const ContextText& context, const std::function<qint64()>& write);
    // Every column of the table as "<TABLE>.<Column>" (see the fills' qualified reads).
    QString AliasedColumns(const QString& table);
    // The aliased columns of all the tables; a table without columns throws.
    QString JoinedColumns(const QStringList& tables);
    // Runs a joined read; a failure is shown in the SQL error box naming the database and the
    // table, then passes on.
    void ShowingJoinFailure(const QString& table, const std::function<void()>& read);
    static QString OpenContext(const QString& path, const CppSQLite3Exception& e);
    static QString TableContext(const QString& prefix, const CppSQLite3DB& db, const QString& table);
    qint64 CountOrSum(const QString& sql, const QVariantList& params, const QString& contextName);
    QStringList DistinctTexts(const QString& table, const QString& column);
    qint64 Insert(const QString& contextPrefix, const QString& sql, const QVariantList& values, bool transacted);
    bool Update(const ContextText& context, const QString& sql, const QVariantList& values, bool transacted);
    bool UpdateColumn(const QString& table, const QString& idColumn, qint64 id, const QString& column,
                      const QVariant& value, const QString& context, bool transacted);
    bool UpdateProductColumn(qint64 id, const QString& column, const QVariant& value, bool transacted,
                             const QString& context = {});
    bool UpdateAccessoryColumn(qint64 id, const QString& column, const QVariant& value, bool transacted,
                               const QString& context = {});
    bool SaveListEntry(qint64 listId, const CAccessoryEntry& entry, qint64& newAccessoryId);

    QString m_fileName;
    bool m_open = false;
    bool m_allowEditProducts = false;
    bool m_allowEditAcc = false;
    bool m_allowEditAccLists = false;
    CppSQLite3DB m_db;
};

} // namespace UniversalDb
