#include "productdb/CProductDatabase.h"

#include "platform/CppSQLite3Exception.h"
#include "productdb/ProductDbNames.h"
#include "productdb/UrlRules.h"

#include <limits>

namespace UniversalDb {

using namespace ProductDbNames;

namespace {
// SQLite's storage classes as the cursor reports them.
constexpr int StoredInteger = 1;
constexpr int StoredNull = 5;

// The column name of a plain read, or the "<TABLE>.<Column>" alias of a join. A join names every
// column so (CProductDatabase::AliasedColumns): no table name of the program holds a dot, so two
// aliases are equal only for one column of one table, whatever names the file gives its columns.
QString ColumnName(const QString& table, const QString& column, bool qualified)
{
    return qualified ? table + QLatin1Char('.') + column : column;
}

// An integer column: NULL gives nullValue; anything but an integer is a clear failure
// rather than a silent 0, so a damaged row is never read as another record.
qint64 ReadInteger(const CppSQLite3Query& query, const QString& column, qint64 nullValue)
{
    const int index = query.fieldIndex(column);
    const int stored = query.fieldDataType(index);
    if (stored == StoredNull)
        return nullValue;
    if (stored != StoredInteger)
        throw CppSQLite3Exception(CppSQLite3Exception::CPPSQLITE_ERROR,
                                  QStringLiteral("Column %1 holds '%2' where a number is expected")
                                      .arg(column, query.getStringField(index)));
    return query.getInt64Field(index);
}

// An integer column read into a narrower field: a value beyond the field's range is a clear
// failure, never cut to another number.
template <typename Field>
Field ReadField(const CppSQLite3Query& query, const QString& column, Field nullValue)
{
    const qint64 value = ReadInteger(query, column, qint64(nullValue));
    const qint64 lowest = qint64(std::numeric_limits<Field>::min());
    const qint64 highest = qint64(std::numeric_limits<Field>::max());
    if (value < lowest || value > highest)
        throw CppSQLite3Exception(CppSQLite3Exception::CPPSQLITE_ERROR,
                                  QStringLiteral("Column %1 holds %2, beyond the range of its field (%3 to %4)")
                                      .arg(column)
                                      .arg(value)
                                      .arg(lowest)
                                      .arg(highest));
    return Field(value);
}

QString ReadText(const CppSQLite3Query& query, const QString& column)
{
    return query.getStringField(column);
}

// The product columns in binding order; the PL-data columns are a run inside them.
const QStringList& ProductColumns()
{
    static const QStringList columns{IdOfAccList, ElementType, Manufacturer, Description, Reference, ImagePathOrURL,
        DocumentationURL, CertificateURL, PLSource, PLSourceName, PLSourceFileName, PLSourceCRC32, PLSourceLink,
        PLSourceVer, ValidationSourceFileName, ValidationId};
    return columns;
}
constexpr int FirstPLColumn = 8;
constexpr int PLColumnCount = 6;

const QStringList& AccessoryColumns()
{
    static const QStringList columns{
        IdOfFamily, AppliesToElementType, Manufacturer, Description, Reference, DocumentationURL, ImagePathOrURL};
    return columns;
}

QString InsertText(const QString& table, const QStringList& columns, const QString& verb = QStringLiteral("INSERT"))
{
    const QStringList marks(columns.size(), QStringLiteral("?"));
    return QStringLiteral("%1 INTO [%2] (%3) VALUES (%4);").arg(verb, table, columns.join(QLatin1Char(',')),
                                                                  marks.join(QLatin1Char(',')));
}

QString UpdateText(const QString& table, const QStringList& columns, const QString& idColumn)
{
    QStringList assignments;
    for (const QString& column : columns)
        assignments << QStringLiteral("[%1] = ?").arg(column);
    return QStringLiteral("UPDATE [%1] SET %2 WHERE [%3] = ?;").arg(table, assignments.join(QStringLiteral(", ")), idColumn);
}

QVariantList BindProduct(const CProductDataReg& product)
{
    const CPLSourceLink& link = product.PLSourceLink();
    // Texts go in as texts, never NULL: Reference is NOT NULL even when empty.
    return {product.GetAccListId(), product.GetElementType(), product.GetManufacturer(), product.GetDescription(),
        product.GetReference(), product.GetStoredImagePath(), product.GetStoredDocumentation(),
        product.GetCertificate(), qint32(product.GetPLDataSource()), link.GetLibName(), link.GetFileName(),
        qint64(link.GetCRC32()), link.GetDeviceVDMA(), link.GetLibVersionAsString(), product.GetValidationFile(),
        product.GetValidationId()};
}

QVariantList BindAccessory(const CAccessoryReg& accessory)
{
    return {accessory.GetFamilyId(), accessory.GetApplyToElementType(), accessory.GetManufacturer(),
        accessory.GetDescription(), accessory.GetReference(), accessory.GetDocumentationURL(), accessory.GetImageURL()};
}

// A link column cleared by an empty text holds NULL.
QVariant LinkValue(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

CProductDatabase::ContextText Fixed(const QString& text)
{
    return [text] { return text; };
}
} // namespace

// ---- fills

bool CProductDatabase::FillProductRecord(const CppSQLite3Query& query, CProductDataReg& product)
{
    if (query.eof())
        return false;
    product.SetId(ReadInteger(query, IdOfProduct, 0));
    product.SetAccListId(ReadInteger(query, IdOfAccList, 0));
    if (!product.SetElementType(ReadField<elementDbTypes>(query, ElementType, -1)))
        product.SetElementType(-1);
    product.SetManufacturer(ReadText(query, Manufacturer));
    product.SetDescription(ReadText(query, Description));
    product.SetReference(ReadText(query, Reference));
    product.SetStoredImagePath(ReadText(query, ImagePathOrURL));
    product.SetStoredDocumentation(ReadText(query, DocumentationURL));
    product.SetStoredCertificate(ReadText(query, CertificateURL));
    product.SetValidationFile(ReadText(query, ValidationSourceFileName));
    product.SetValidationId(ReadInteger(query, ValidationId, 0));
    product.SetPLSource(PLSourceFrom(ReadField<qint32>(query, PLSource, PLSourceNone)));
    return FillPLSourceLink(query, product.PLSourceLink());
}

bool CProductDatabase::FillPLSourceLink(const CppSQLite3Query& query, CPLSourceLink& link)
{
    if (query.eof())
        return false;
    link = CPLSourceLink(ReadText(query, PLSourceFileName), ReadText(query, PLSourceName), ReadText(query, PLSourceVer),
                         ReadText(query, PLSourceLink), ReadField<quint32>(query, PLSourceCRC32, 0));
    return true;
}

bool CProductDatabase::FillAccessoriesRecord(const CppSQLite3Query& query, CAccessoryReg& accessory, bool qualified)
{
    if (query.eof())
        return false;
    const auto column = [qualified](const QString& name) { return ColumnName(ACCESSORIES, name, qualified); };
    accessory.SetId(ReadInteger(query, column(IdOfAccessory), 0));
    accessory.SetFamily(ReadInteger(query, column(IdOfFamily), 0));
    accessory.SetReference(ReadText(query, column(Reference)));
    accessory.SetManufacturer(ReadText(query, column(Manufacturer)));
    accessory.SetDescription(ReadText(query, column(Description)));
    // A local path in an old row is not taken over: accessories link to URLs only.
    accessory.SetDocumentationURL(ReadText(query, column(DocumentationURL)));
    accessory.SetImageURL(ReadText(query, column(ImagePathOrURL)));
    accessory.SetApplyToElementType(ReadField<elementDbTypes>(query, column(AppliesToElementType), -1));
    return true;
}

bool CProductDatabase::FillAccessoryListsRecord(const CppSQLite3Query& query, CAccessoryListReg& list, bool qualified)
{
    if (query.eof())
        return false;
    const auto column = [qualified](const QString& name) { return ColumnName(ACCESSORIES_LISTS, name, qualified); };
    list.SetListId(ReadInteger(query, column(IdOfAccList), 0));
    list.SetListName(ReadText(query, column(NameOfList)));
    list.SetListType(ReadField<elementDbTypes>(query, column(ElementType), -1));
    return true;
}

bool CProductDatabase::FillAccessoryListContents(const CppSQLite3Query& query, CAccessoryListContentsReg& contents,
                                                 bool qualified)
{
    if (query.eof())
        return false;
    contents.SetQuantity(ReadField<qint32>(query, ColumnName(ACCLISTS_CONTENTS, Quantity, qualified), 0));
    return true;
}

bool CProductDatabase::FillFamilyRecord(const CppSQLite3Query& query, CFamilyReg& family)
{
    if (query.eof())
        return false;
    family.SetId(ReadInteger(query, IdOfFamily, 0));
    // Reserved families keep their predefined names whatever the row says.
    family.SetName(ReadText(query, Name));
    return true;
}

// ---- single records

bool CProductDatabase::GetProductByReference(const QString& reference, CProductDataReg& product)
{
    try {
        const CppSQLite3Query query =
            QueryAllRecordsOnTable(m_db, PRODUCTS, QStringLiteral("WHERE [Reference] = ? LIMIT 1"), {}, {reference});
        return FillProductRecord(query, product);
    } catch (const CppSQLite3Exception&) {
        return false;
    }
}

bool CProductDatabase::GetAccesoryByReference(const QString& reference, CAccessoryReg& accessory)
{
    try {
        const CppSQLite3Query query =
            QueryAllRecordsOnTable(m_db, ACCESSORIES, QStringLiteral("WHERE [Reference] = ? LIMIT 1"), {}, {reference});
        return FillAccessoriesRecord(query, accessory);
    } catch (const CppSQLite3Exception&) {
        return false;
    }
}

CAccessoryReg CProductDatabase::QueryAccessory(qint64 id)
{
    CAccessoryReg accessory;
    // One row at most: the reading stops after it.
    const bool read = ReadTableRows(m_db, ACCESSORIES, QStringLiteral("WHERE [IdOfAccessory] = ? LIMIT 1"), {}, {id},
                                    [&](const CppSQLite3Query& row) {
                                        FillAccessoriesRecord(row, accessory);
                                        return false;
                                    });
    return read ? accessory : CAccessoryReg();
}

QString CProductDatabase::GetAccessoryListName(qint64 listId)
{
    CAccessoryListReg list;
    bool found = false;
    ReadTableRows(m_db, ACCESSORIES_LISTS, QStringLiteral("WHERE [IdOfAccList] = ? LIMIT 1"), {}, {listId},
                  [&](const CppSQLite3Query& row) {
                      found = FillAccessoryListsRecord(row, list);
                      return false;
                  });
    return found ? list.GetListName() : QString();
}

std::list<CAccessoryEntry> CProductDatabase::QueryAccessoryEntries(qint64 listId)
{
    std::list<CAccessoryEntry> entries;
    ShowingJoinFailure(ACCLISTS_CONTENTS, [&] {
        CppSQLite3Query query = JoinRecordsOnTables(ACCESSORIES, ACCLISTS_CONTENTS, IdOfAccessory,
            QStringLiteral("%1.%2 = ?").arg(CppSQLite3DB::quotedIdentifier(ACCLISTS_CONTENTS), IdOfAccList), Description,
            {listId});
        for (CAccessoryEntry entry; FillAccessoriesRecord(query, entry.Accessory(), true); query.nextRow()) {
            FillAccessoryListContents(query, entry.Contents(), true);
            entry.SetWorkDone(CAccessoryEntry::Unchanged);
            entries.push_back(entry);
        }
    });
    return entries;
}

std::vector<CFamilyReg> CProductDatabase::QueryAllFamilies()
{
    std::vector<CFamilyReg> families;
    if (!IsOpen())
        return families;
    ReadTableRows(m_db, FAMILY_ACCESSORIES, {}, IdOfFamily, {}, [&](const CppSQLite3Query& row) {
        CFamilyReg family;
        if (!FillFamilyRecord(row, family))
            return false;
        families.push_back(family);
        return true;
    });
    return families;
}

CListInfoMap CProductDatabase::QueryAllListsInfo(const QString& where, const QString& orderColumn)
{
    CListInfoMap lists;
    ShowingJoinFailure(ACCESSORIES_LISTS, [&] {
        CppSQLite3Query query = JoinRecordsOnThreeTables(ACCESSORIES_LISTS, ACCLISTS_CONTENTS, ACCESSORIES, IdOfAccList,
                                                         IdOfAccessory, where, orderColumn);
        for (; !query.eof(); query.nextRow()) {
            CAccessoryEntry entry;
            CAccessoryListReg list;
            FillAccessoriesRecord(query, entry.Accessory(), true);
            FillAccessoryListContents(query, entry.Contents(), true);
            FillAccessoryListsRecord(query, list, true);
            lists.emplace(list, entry);
        }
    });
    return lists;
}

void CProductDatabase::ShowingJoinFailure(const QString& table, const std::function<void()>& read)
{
    try {
        read();
    } catch (const CppSQLite3Exception& e) {
        DisplayExceptionError(
            TableContext(QStringLiteral("CProductDatabase::JoinRecordsOnTables: Failed to query records on table."), m_db,
                         table),
            e);
        throw;
    }
}

std::list<CAccessoryListReg> CProductDatabase::QueryAllAccessoryLists(const QString& where, const QString& orderColumn,
                                                                      const QVariantList& params)
{
    std::list<CAccessoryListReg> lists;
    if (!m_open)
        return lists;
    const bool read = ReadTableRows(m_db, ACCESSORIES_LISTS, where, orderColumn, params, [&](const CppSQLite3Query& row) {
        CAccessoryListReg list;
        if (!FillAccessoryListsRecord(row, list))
            return false;
        lists.push_back(list);
        return true;
    });
    return read ? lists : std::list<CAccessoryListReg>();
}

// ---- joins

QString CProductDatabase::AliasedColumns(const QString& table)
{
    // The column names come from the file: any of them may hold a space, a quote or a dot.
    QStringList aliases;
    for (const QString& column : m_db.tableColumns(table))
        aliases << QStringLiteral("%1.%2 AS %3")
                       .arg(CppSQLite3DB::quotedIdentifier(table), CppSQLite3DB::quotedIdentifier(column),
                            CppSQLite3DB::quotedIdentifier(ColumnName(table, column, true)));
    return aliases.join(QLatin1Char(','));
}

QString CProductDatabase::JoinedColumns(const QStringList& tables)
{
    QStringList columns;
    for (const QString& table : tables) {
        const QString aliased = AliasedColumns(table);
        if (aliased.isEmpty())
            throw CppSQLite3Exception(CppSQLite3Exception::CPPSQLITE_ERROR,
                                      QStringLiteral("Table '%1' has no fields").arg(table));
        columns << aliased;
    }
    return columns.join(QLatin1Char(','));
}

namespace {
// The order of a join: by a column of its first table, which no column of the others can hide.
QString JoinOrder(const QString& firstTable, const QString& orderColumn)
{
    return orderColumn.isEmpty() ? QString()
                                 : QStringLiteral(" ORDER BY %1.%2 ASC")
                                       .arg(CppSQLite3DB::quotedIdentifier(firstTable),
                                            CppSQLite3DB::quotedIdentifier(orderColumn));
}
} // namespace

CppSQLite3Query CProductDatabase::JoinRecordsOnTables(const QString& first, const QString& second, const QString& key,
                                                      const QString& where, const QString& orderColumn,
                                                      const QVariantList& params)
{
    const QString columns = JoinedColumns({first, second});
    const QString one = CppSQLite3DB::quotedIdentifier(first);
    const QString two = CppSQLite3DB::quotedIdentifier(second);
    const QString sql = QStringLiteral("SELECT %1 FROM %2 INNER JOIN %3 ON %2.%4 = %3.%4 WHERE (%5)")
                            .arg(columns, one, two, CppSQLite3DB::quotedIdentifier(key), where);
    return m_db.execQuery(sql + JoinOrder(first, orderColumn) + QLatin1Char(';'), params);
}

CppSQLite3Query CProductDatabase::JoinRecordsOnThreeTables(const QString& first, const QString& second,
                                                           const QString& third, const QString& key12,
                                                           const QString& key23, const QString& where,
                                                           const QString& orderColumn)
{
    const QString columns = JoinedColumns({first, second, third});
    const QString one = CppSQLite3DB::quotedIdentifier(first);
    const QString two = CppSQLite3DB::quotedIdentifier(second);
    const QString three = CppSQLite3DB::quotedIdentifier(third);
    QString sql = QStringLiteral("SELECT %1 FROM %2 LEFT JOIN %3 ON %2.%4 = %3.%4 LEFT JOIN %5 ON %3.%6 = %5.%6")
                      .arg(columns, one, two, CppSQLite3DB::quotedIdentifier(key12), three,
                           CppSQLite3DB::quotedIdentifier(key23));
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE (%1)").arg(where);
    return m_db.execQuery(sql + JoinOrder(first, orderColumn) + QLatin1Char(';'));
}

// ---- tests and counts

qint64 CProductDatabase::CountOrSum(const QString& sql, const QVariantList& params, const QString& contextName)
{
    const ContextText context = contextName.isEmpty()
        ? ContextText()
        : Fixed(QStringLiteral("CProductDatabase::%1: Failed to count records for query: %2").arg(contextName, sql));
    return Guarded(false, context, [&] {
        const CppSQLite3Query query = m_db.execQuery(sql, params);
        return query.eof() ? qint64(0) : query.getInt64Field(0, 0);
    });
}

bool CProductDatabase::ProductReferenceExists(const QString& reference)
{
    return CountOrSum(QStringLiteral("SELECT COUNT([Reference]) FROM [PRODUCTS] WHERE [Reference] = ?"), {reference},
               QStringLiteral("ProductReferenceExists"))
        > 0;
}

bool CProductDatabase::AccessoryReferenceExists(const QString& reference)
{
    return CountOrSum(QStringLiteral("SELECT COUNT(*) FROM [ACCESSORIES] WHERE [Reference] = ?"), {reference},
               QStringLiteral("AccessoryReferenceExists"))
        > 0;
}

bool CProductDatabase::AccesoryListExists(const QString& name)
{
    return CountOrSum(QStringLiteral("SELECT COUNT(*) FROM [ACCESSORIES_LISTS] WHERE [NameOfList] = ?"), {name},
               QStringLiteral("AccesoryListExists"))
        > 0;
}

bool CProductDatabase::HasAnyProductOfType(elementDbTypes type)
{
    return CountOrSum(QStringLiteral("SELECT COUNT(*) FROM [PRODUCTS] WHERE [ElementType] = ?"), {type},
               QStringLiteral("HasAnyProductOfType"))
        > 0;
}

qint64 CProductDatabase::GetCountFrom(const QString& tableText, const QVariantList& params)
{
    return CountOrSum(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tableText), params, QStringLiteral("GetCountFrom"));
}

qint64 CProductDatabase::GetSumFrom(const QString& column, const QString& tableText, const QVariantList& params)
{
    try {
        return CountOrSum(QStringLiteral("SELECT SUM(%1) FROM %2").arg(column, tableText), params, {});
    } catch (const CppSQLite3Exception&) {
        return 0;
    }
}

qint64 CProductDatabase::GetCountOfProducts()
{
    return GetCountFrom(QStringLiteral("[PRODUCTS]"));
}

qint64 CProductDatabase::GetCountOfAccesories(qint64 listId)
{
    return GetSumFrom(Quantity, QStringLiteral("[ACCLISTS_CONTENTS] WHERE [IdOfAccList] = ?"), {listId});
}

QStringList CProductDatabase::DistinctTexts(const QString& table, const QString& column)
{
    QStringList texts;
    try {
        for (CppSQLite3Query query =
                 m_db.execQuery(QStringLiteral("SELECT DISTINCT [%1] FROM [%2] ORDER BY [%1]").arg(column, table));
             !query.eof(); query.nextRow())
            texts << query.getStringField(0);
    } catch (const CppSQLite3Exception&) {
        // The names read before the failure still serve a drop-down list.
    }
    return texts;
}

QStringList CProductDatabase::GetAllManufacturers()
{
    return DistinctTexts(PRODUCTS, Manufacturer);
}

QStringList CProductDatabase::GetAllManufacturersFromAccesories()
{
    return DistinctTexts(ACCESSORIES, Manufacturer);
}

std::list<CProductDatabase::uniquePLSource> CProductDatabase::GetAllPLSourceOrigins()
{
    std::list<uniquePLSource> origins;
    try {
        for (CppSQLite3Query query = m_db.execQuery(QStringLiteral(
                 "SELECT DISTINCT [PLSource],[PLSourceFileName],[PLSourceName],[PLSourceVer],[PLSourceCRC32] FROM "
                 "[PRODUCTS] WHERE ([PLSource] > 0 AND [PLSource] < 100) ORDER BY [PLSourceFileName]"));
             !query.eof(); query.nextRow()) {
            uniquePLSource origin;
            origin.PLSource = PLSourceFrom(ReadField<qint32>(query, PLSource, PLSourceNone));
            origin.PLSourceFileName = ReadText(query, PLSourceFileName);
            origin.PLSourceName = ReadText(query, PLSourceName);
            origin.PLSourceVer = ReadText(query, PLSourceVer);
            origin.PLSourceCRC32 = ReadField<quint32>(query, PLSourceCRC32, 0);
            origins.push_back(origin);
        }
    } catch (const CppSQLite3Exception&) {
        // The origins read before the failure are still distinct and valid.
    }
    return origins;
}

std::vector<CppSQLLite3FieldInfo> CProductDatabase::GetFieldsInfo(const QStringList& wanted, const QString& table)
{
    return m_db.getFieldsInfo(wanted, table);
}

// ---- adds

qint64 CProductDatabase::Insert(const QString& contextPrefix, const QString& sql, const QVariantList& values,
                                bool transacted)
{
    return Guarded(transacted, [&] { return QueryContext(m_db, contextPrefix, sql); },
                   [&] { return m_db.execUpdate(sql, values) == 1 ? m_db.lastRowId() : qint64(0); });
}

qint64 CProductDatabase::AddProduct(const CProductDataReg& product, bool transacted)
{
    return Insert(QStringLiteral("AddProduct Error:"), InsertText(PRODUCTS, ProductColumns()), BindProduct(product),
                  transacted);
}

qint64 CProductDatabase::AddAccessory(const CAccessoryReg& accessory, bool transacted)
{
    return Insert(QStringLiteral("AddAccessory Error:"), InsertText(ACCESSORIES, AccessoryColumns()),
                  BindAccessory(accessory), transacted);
}

qint64 CProductDatabase::AddAccessoryList(const QString& name, elementDbTypes type, bool transacted)
{
    return Insert(QStringLiteral("AddAccessoryList Error:"), InsertText(ACCESSORIES_LISTS, {NameOfList, ElementType}),
                  {name, type}, transacted);
}

bool CProductDatabase::AddAccessoryListEntry(qint64 listId, qint64 accessoryId, qint32 quantity, bool transacted)
{
    return Insert(QStringLiteral("AddAccessoryList Error:"),
               InsertText(ACCLISTS_CONTENTS, {IdOfAccList, IdOfAccessory, Quantity}), {listId, accessoryId, quantity},
               transacted)
        != 0;
}

bool CProductDatabase::AddAccessoryListEntry(qint64 listId, qint64 accessoryId, const CAccessoryListContentsReg& contents,
                                             bool transacted)
{
    return AddAccessoryListEntry(listId, accessoryId, contents.GetQuantity(), transacted);
}

// ---- updates

bool CProductDatabase::Update(const ContextText& context, const QString& sql, const QVariantList& values, bool transacted)
{
    return Guarded(transacted, context, [&] { return qint64(m_db.execUpdate(sql, values) > 0); }) != 0;
}

bool CProductDatabase::UpdateProduct(const CProductDataReg& product, bool transacted)
{
    return Update(Fixed(QStringLiteral("Could not update Product data into main database.")),
                  UpdateText(PRODUCTS, ProductColumns(), IdOfProduct), BindProduct(product) << product.GetId(),
                  transacted);
}

bool CProductDatabase::UpdateProductPLData(const CProductDataReg& product, bool transacted)
{
    return Update(Fixed(QStringLiteral("Could not update Product data into main database.")),
                  UpdateText(PRODUCTS, ProductColumns().mid(FirstPLColumn, PLColumnCount), IdOfProduct),
                  BindProduct(product).mid(FirstPLColumn, PLColumnCount) << product.GetId(), transacted);
}

bool CProductDatabase::UpdateAccessory(const CAccessoryReg& accessory, bool transacted)
{
    // An upsert, not REPLACE: replacing the row would delete it first, and the cascade
    // would take the accessory out of every list.
    QStringList assignments;
    for (const QString& column : AccessoryColumns())
        assignments << QStringLiteral("%1 = excluded.%1").arg(column);
    QString sql = InsertText(ACCESSORIES, QStringList{IdOfAccessory} + AccessoryColumns());
    sql.chop(1);
    sql += QStringLiteral(" ON CONFLICT(%1) DO UPDATE SET %2;").arg(IdOfAccessory, assignments.join(QStringLiteral(", ")));
    return Update([&] { return QueryContext(m_db, QStringLiteral("UpdateAccessory Error:"), sql); }, sql,
                  QVariantList{accessory.GetId()} + BindAccessory(accessory), transacted);
}

bool CProductDatabase::UpdateFamily(const CFamilyReg& family, bool transacted)
{
    const QString name = family.IsReserved() ? QStringLiteral("Internal") : family.GetStoredName();
    return Update(Fixed(QStringLiteral("Could not update table [%1].").arg(FAMILY_ACCESSORIES)),
                  InsertText(FAMILY_ACCESSORIES, {Name, IdOfFamily}, QStringLiteral("REPLACE")), {name, family.GetId()},
                  transacted);
}

bool CProductDatabase::UpdateColumn(const QString& table, const QString& idColumn, qint64 id, const QString& column,
                                    const QVariant& value, const QString& context, bool transacted)
{
    return Update(Fixed(context), UpdateText(table, {column}, idColumn), {value, id}, transacted);
}

bool CProductDatabase::UpdateProductColumn(qint64 id, const QString& column, const QVariant& value, bool transacted,
                                           const QString& context)
{
    return UpdateColumn(PRODUCTS, IdOfProduct, id, column, value,
                        context.isEmpty() ? QStringLiteral("Could not update table [%1].").arg(PRODUCTS) : context,
                        transacted);
}

bool CProductDatabase::UpdateAccessoryColumn(qint64 id, const QString& column, const QVariant& value, bool transacted,
                                             const QString& context)
{
    return UpdateColumn(ACCESSORIES, IdOfAccessory, id, column, value,
                        context.isEmpty() ? QStringLiteral("Could not update table [%1].").arg(ACCESSORIES) : context,
                        transacted);
}

bool CProductDatabase::UpdateProductDescription(qint64 id, const QString& text, bool transacted)
{
    return UpdateProductColumn(id, Description, text, transacted);
}

bool CProductDatabase::UpdateProductManufacturer(qint64 id, const QString& text, bool transacted)
{
    return UpdateProductColumn(id, Manufacturer, text, transacted);
}

bool CProductDatabase::UpdateProductRef(qint64 id, const QString& text, bool transacted)
{
    return UpdateProductColumn(id, Reference, text, transacted);
}

bool CProductDatabase::UpdateProductType(qint64 id, elementDbTypes type, bool transacted)
{
    return UpdateProductColumn(id, ElementType, type, transacted);
}

bool CProductDatabase::UpdateProductValidations(qint64 id, const QString& file, qint64 validationId, bool transacted)
{
    return Update(Fixed(QStringLiteral("Could not update table [%1].").arg(PRODUCTS)),
                  UpdateText(PRODUCTS, {ValidationSourceFileName, ValidationId}, IdOfProduct), {file, validationId, id},
                  transacted);
}

bool CProductDatabase::UpdateProductAccesoryList(qint64 id, qint64 listId, bool transacted)
{
    return UpdateProductColumn(id, IdOfAccList, listId, transacted,
                               QStringLiteral("Could not update accesory list in table [%1].").arg(PRODUCTS));
}

bool CProductDatabase::UpdateProductImagePath(qint64 id, const QString& path, bool transacted)
{
    return UpdateProductColumn(id, ImagePathOrURL, LinkValue(path), transacted,
                               QStringLiteral("Could not update Product image URL into main database."));
}

bool CProductDatabase::UpdateProductDocumentation(qint64 id, const QString& url, bool transacted)
{
    return IsURLOrEmpty(url)
        && UpdateProductColumn(id, DocumentationURL, LinkValue(url), transacted,
                               QStringLiteral("Could not update Product document URL into main database."));
}

bool CProductDatabase::UpdateProductCertificate(qint64 id, const QString& url, bool transacted)
{
    return IsURLOrEmpty(url)
        && UpdateProductColumn(id, CertificateURL, LinkValue(url), transacted,
                               QStringLiteral("Could not update Product certificate URL into main database."));
}

bool CProductDatabase::UpdateAccessoryDescription(qint64 id, const QString& text, bool transacted)
{
    return UpdateAccessoryColumn(id, Description, text, transacted);
}

bool CProductDatabase::UpdateAccessoryManufacturer(qint64 id, const QString& text, bool transacted)
{
    return UpdateAccessoryColumn(id, Manufacturer, text, transacted);
}

bool CProductDatabase::UpdateAccessoryRef(qint64 id, const QString& text, bool transacted)
{
    return UpdateAccessoryColumn(id, Reference, text, transacted);
}

bool CProductDatabase::UpdateAccessoryApplyTo(qint64 id, elementDbTypes type, bool transacted)
{
    return UpdateAccessoryColumn(id, AppliesToElementType, type, transacted);
}

bool CProductDatabase::UpdateAccessoryFamily(qint64 id, qint64 familyId, bool transacted)
{
    return UpdateAccessoryColumn(id, IdOfFamily, familyId, transacted);
}

bool CProductDatabase::UpdateAccessoryImageURL(qint64 id, const QString& url, bool transacted)
{
    return UpdateAccessoryColumn(id, ImagePathOrURL, LinkValue(url), transacted,
                                 QStringLiteral("Could not update accessory image URL into main database."));
}

bool CProductDatabase::UpdateAccessoryDocumentation(qint64 id, const QString& url, bool transacted)
{
    return IsURLOrEmpty(url)
        && UpdateAccessoryColumn(id, DocumentationURL, LinkValue(url), transacted,
                                 QStringLiteral("Could not update accessory document URL into main database."));
}

bool CProductDatabase::UpdateAccesoryQuantity(qint64 listId, qint64 accessoryId, qint32 quantity, bool transacted)
{
    return Update(Fixed(QStringLiteral("Could not update accesory quantity on table [%1].").arg(ACCLISTS_CONTENTS)),
                  QStringLiteral("UPDATE [ACCLISTS_CONTENTS] SET [Quantity] = ? WHERE [IdOfAccList] = ? AND "
                                 "[IdOfAccessory] = ?;"),
                  {quantity, listId, accessoryId}, transacted);
}

// ---- deletes

bool CProductDatabase::DeleteRowFromTable(const QString& table, const QString& idColumn, qint64 id, bool transacted)
{
    const QString sql = QStringLiteral("DELETE FROM [%1] WHERE [%2] = ?;").arg(table, idColumn);
    Guarded(transacted, {}, [&] { return qint64(m_db.execUpdate(sql, {id})); });
    return true;
}

bool CProductDatabase::DeleteProduct(qint64 id, bool transacted)
{
    return DeleteRowFromTable(PRODUCTS, IdOfProduct, id, transacted);
}

bool CProductDatabase::DeleteAccessory(qint64 id, bool transacted)
{
    return DeleteRowFromTable(ACCESSORIES, IdOfAccessory, id, transacted);
}

bool CProductDatabase::DeleteAccessoryList(qint64 id, bool transacted)
{
    // One transaction for both, so no product is left pointing at a deleted list.
    Guarded(transacted, {}, [&] {
        DeleteRowFromTable(ACCESSORIES_LISTS, IdOfAccList, id, false);
        return qint64(m_db.execUpdate(UpdateText(PRODUCTS, {IdOfAccList}, IdOfAccList), {qint64(0), id}));
    });
    return true;
}

bool CProductDatabase::DeleteFamily(qint64 id, bool transacted)
{
    return Guarded(transacted, Fixed(QStringLiteral("Could not update table [%1].").arg(ACCESSORIES)), [&] {
        DeleteRowFromTable(FAMILY_ACCESSORIES, IdOfFamily, id, false);
        m_db.execUpdate(UpdateText(ACCESSORIES, {IdOfFamily}, IdOfFamily), {qint64(FamilyNotAssigned), id});
        return qint64(1);
    }) != 0;
}

bool CProductDatabase::DeleteAccessoryFromList(qint64 listId, qint64 accessoryId, bool transacted)
{
    Guarded(transacted, {}, [&] {
        return qint64(m_db.execUpdate(
            QStringLiteral("DELETE FROM [ACCLISTS_CONTENTS] WHERE [IdOfAccList] = ? AND [IdOfAccessory] = ?;"),
            {listId, accessoryId}));
    });
    return true;
}

// ---- list edits

bool CProductDatabase::SaveListEntry(qint64 listId, const CAccessoryEntry& entry, qint64& newAccessoryId)
{
    switch (entry.GetWorkDone()) {
    case CAccessoryEntry::Added:
        // A stored accessory joins the list as itself; only one described anew becomes a record.
        if (entry.GetId() != 0)
            return AddAccessoryListEntry(listId, entry.GetId(), entry.GetQuantity(), false);
        newAccessoryId = AddAccessory(entry.GetAccessory(), false);
        return newAccessoryId != 0 && AddAccessoryListEntry(listId, newAccessoryId, entry.GetQuantity(), false);
    case CAccessoryEntry::Removed: return DeleteAccessoryFromList(listId, entry.GetId(), false);
    case CAccessoryEntry::QuantityChanged: return UpdateAccesoryQuantity(listId, entry.GetId(), entry.GetQuantity(), false);
    default: return true;
    }
}

int CProductDatabase::SaveListModifications(qint64 listId, std::list<CAccessoryEntry>& entries)
{
    std::vector<std::pair<CAccessoryEntry*, qint64>> added;
    const qint64 written = Guarded(true, {}, [&] {
        qint64 count = 0;
        for (CAccessoryEntry& entry : entries) {
            qint64 newId = 0;
            // The failing step has shown its error; the whole list is then left as it was.
            if (!SaveListEntry(listId, entry, newId))
                throw CppSQLite3Exception(CppSQLite3Exception::CPPSQLITE_ERROR,
                                          QStringLiteral("The accessory list could not be saved"));
            if (newId != 0)
                added.emplace_back(&entry, newId);
            const qint32 state = entry.GetWorkDone();
            count += state >= CAccessoryEntry::Added && state <= CAccessoryEntry::QuantityChanged;
        }
        return count;
    });
    // Only a committed list hands out the ids of its new accessories.
    for (const auto& [entry, id] : added)
        entry->Accessory().SetId(id);
    return int(written);
}

} // namespace UniversalDb
