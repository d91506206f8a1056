#include "platform/CppSQLite3DB.h"

#include "platform/CppSQLite3Exception.h"
#include "platform/CppSQLite3WorkBound.h"

#include <sqlite3.h>
#include <algorithm>
#include <memory>

static_assert(CppSQLite3DB::OpenReadOnly == SQLITE_OPEN_READONLY);
static_assert(CppSQLite3DB::OpenReadWrite == SQLITE_OPEN_READWRITE);
static_assert(CppSQLite3DB::OpenCreate == SQLITE_OPEN_CREATE);
static_assert(CppSQLite3DB::OpenFullMutex == SQLITE_OPEN_FULLMUTEX);

namespace {
QString unbracketed(const QString& table)
{
    const bool brackets = table.startsWith(QLatin1Char('[')) && table.endsWith(QLatin1Char(']'));
    const bool quotes = table.startsWith(QLatin1Char('"')) && table.endsWith(QLatin1Char('"'));
    return table.size() >= 2 && (brackets || quotes) ? table.mid(1, table.size() - 2) : table;
}

qint16 sqlTypeOfDeclaredType(const QString& declared)
{
    // Only the exact upper-case names: anything with a size, a constraint or another case is unknown.
    if (declared == QLatin1String("INTEGER"))
        return CppSQLLite3FieldInfo::SqlBigInt;
    if (declared == QLatin1String("REAL"))
        return CppSQLLite3FieldInfo::SqlReal;
    if (declared == QLatin1String("TEXT"))
        return CppSQLLite3FieldInfo::SqlWVarChar;
    if (declared == QLatin1String("BLOB"))
        return CppSQLLite3FieldInfo::SqlLongVarBinary;
    return 0;
}

QString distinctValueText(const CppSQLite3Query& query, qint16 typeCode)
{
    if (query.fieldIsNull(0))
        return QStringLiteral("NULL");
    switch (typeCode) {
    case CppSQLLite3FieldInfo::SqlBigInt: return QString::number(query.getInt64Field(0));
    // Every digit the double needs: the value goes back into a condition that must match its row.
    case CppSQLLite3FieldInfo::SqlReal: return QString::number(query.getFloatField(0), 'g', QLocale::FloatingPointShortest);
    default: return query.getStringField(0);
    }
}
} // namespace

QString EscapeSQLQuotes(const QString& text)
{
    QString escaped = text;
    return escaped.replace(QLatin1Char('\''), QStringLiteral("''"));
}

CppSQLite3DB::~CppSQLite3DB()
{
    close();
}

void CppSQLite3DB::checkDB() const
{
    if (!m_db)
        throw CppSQLite3Exception(CppSQLite3Exception::CPPSQLITE_ERROR, QStringLiteral("Database not open"));
}

void CppSQLite3DB::throwLastError(int code) const
{
    throw CppSQLite3Exception(code, CppSQLite3WorkBound::errorText(m_db, code));
}

void CppSQLite3DB::open(const QString& path, int flags)
{
    close();
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close(db);
        throw CppSQLite3Exception(rc, message);
    }
    m_db = db;
    setBusyTimeout(DefaultBusyTimeoutMs);
}

void CppSQLite3DB::openUntrusted(const QString& path, int flags, const QStringList& tablesRead)
{
    open(path, flags);
    try {
        if (sqlite3_db_config(m_db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr) != SQLITE_OK
            || sqlite3_db_config(m_db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr) != SQLITE_OK)
            throwLastError(sqlite3_errcode(m_db));
        // SQLite then refuses a longer value wherever it would make one: read from the file or
        // computed (printf, replace, zeroblob...), so one row cannot take the program's memory.
        sqlite3_limit(m_db, SQLITE_LIMIT_LENGTH, MaxUntrustedValueBytes);
        CppSQLite3WorkBound::install(m_db);
        refuseActiveSchema(path, tablesRead);
        refuseDamagedFile(path);
    } catch (const CppSQLite3Exception&) {
        close();
        throw;
    }
}

namespace {
[[noreturn]] void refuseFile(const QString& path, const QString& why)
{
    throw CppSQLite3Exception(CppSQLite3Exception::CPPSQLITE_ERROR,
                              QStringLiteral("The database '%1' is not used: %2").arg(path, why));
}
} // namespace

// A trigger would run on the program's own writes, a view read as a table can compute anything,
// a virtual table runs its module's code on every read; none of them is data, so such a file is
// not used at all. What the schema holds comes from SQLite's parsed schema, never from the text
// of its rows (a row's type column is only checked by SQLite without regard to case, and up to
// a NUL): SQLite makes one object of every schema row with SQL, and it lists every table, view
// and index it made, so a row it made none of these from holds a trigger.
void CppSQLite3DB::refuseActiveSchema(const QString& path, const QStringList& tablesRead)
{
    QStringList tables;
    int listedObjects = 0;
    for (CppSQLite3Query query = execQuery(QStringLiteral("PRAGMA main.table_list")); !query.eof(); query.nextRow()) {
        const QString name = query.getStringField(QStringLiteral("name"));
        const QString type = query.getStringField(QStringLiteral("type"));
        if (type == QLatin1String("virtual"))
            refuseFile(path, QStringLiteral("'%1' is not a table but a virtual table.").arg(name));
        if (type == QLatin1String("view") && tablesRead.contains(name, Qt::CaseInsensitive))
            refuseFile(path, QStringLiteral("'%1' is not a table but a view.").arg(name));
        if (type == QLatin1String("table"))
            tables << name;
        // The schema table itself is made by SQLite, from no row.
        if (name != QLatin1String("sqlite_schema"))
            listedObjects += 1 + execScalar(
                QStringLiteral("SELECT count(*) FROM pragma_index_list(?, 'main') WHERE origin = 'c'"), {name});
    }
    refuseTriggers(path, listedObjects);
    refuseComputedColumns(path, tables);
}

// SQLite makes an object of a schema row whose SQL is a text that does not start with a NUL
// (an index of a constraint has none); its name for the message is the one the row gives.
void CppSQLite3DB::refuseTriggers(const QString& path, int listedObjects)
{
    int madeObjects = 0;
    QString unlisted;
    for (CppSQLite3Query query = execQuery(QStringLiteral("SELECT type, name, sql FROM main.sqlite_schema"));
         !query.eof(); query.nextRow()) {
        const QString sql = query.getStringField(2);
        if (sql.isEmpty() || sql.front() == QChar(0))
            continue;
        ++madeObjects;
        const QString type = query.getStringField(0);
        if (unlisted.isEmpty() && type != QLatin1String("table") && type != QLatin1String("view")
            && type != QLatin1String("index"))
            unlisted = query.getStringField(1);
    }
    if (madeObjects <= listedObjects)
        return;
    refuseFile(path, (unlisted.isEmpty() ? QStringLiteral("it holds a trigger")
                                         : QStringLiteral("it holds the trigger '%1'").arg(unlisted))
                         + QStringLiteral(", which would run on the program's own changes."));
}

// A generated column is an expression of the schema evaluated at every read of its row, so one
// short row can make any text; stored data are what the program reads.
void CppSQLite3DB::refuseComputedColumns(const QString& path, const QStringList& tables)
{
    for (const QString& table : tables) {
        // hidden 2 and 3: a generated column, virtual or stored.
        const CppSQLite3Query query = execQuery(
            QStringLiteral("SELECT name FROM pragma_table_xinfo(?, 'main') WHERE hidden IN (2, 3)"), {table});
        if (!query.eof())
            refuseFile(path, QStringLiteral("the column '%1' of the table '%2' is computed (a generated column), "
                                            "not stored data.")
                                 .arg(query.getStringField(0), table));
    }
}

// The program's first changes (its reserved rows) would spread a damage and hide it: a file to be
// written is checked before.
void CppSQLite3DB::refuseDamagedFile(const QString& path)
{
    if (sqlite3_db_readonly(m_db, "main") != 0)
        return;
    QString problem;
    try {
        if (quickCheck(&problem))
            return;
    } catch (const CppSQLite3Exception& e) {
        problem = e.errorMessage();
    }
    refuseFile(path, QStringLiteral("it is damaged, and changes would spread the damage. SQLite's integrity check "
                                    "reports:\n%1")
                         .arg(problem));
}

void CppSQLite3DB::close()
{
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
}

bool CppSQLite3DB::isReadOnly() const
{
    checkDB();
    return sqlite3_db_readonly(m_db, "main") == 1;
}

void CppSQLite3DB::setBusyTimeout(int milliseconds)
{
    checkDB();
    sqlite3_busy_timeout(m_db, milliseconds);
}

int CppSQLite3DB::execDML(const QString& sql)
{
    checkDB();
    const QByteArray utf8 = sql.toUtf8();
    const char* next = utf8.constData();
    while (next && *next) {
        sqlite3_stmt* vm = nullptr;
        const char* tail = nullptr;
        const int rc = sqlite3_prepare_v2(m_db, next, -1, &vm, &tail);
        if (rc != SQLITE_OK)
            throwLastError(rc);
        next = tail;
        if (!vm) // only white space or a comment was left
            continue;
        CppSQLite3Statement statement(vm);
        while (CppSQLite3WorkBound::step(vm) == SQLITE_ROW) {
        }
        // Resetting reports the result code with which the statement ended.
        const int result = sqlite3_reset(vm);
        if (result != SQLITE_OK)
            throwLastError(result);
    }
    return SQLITE_OK;
}

int CppSQLite3DB::execUpdate(const QString& sql, const QVariantList& params)
{
    CppSQLite3Statement statement = compileStatement(sql);
    statement.bind(params);
    return statement.execDML();
}

CppSQLite3Query CppSQLite3DB::execQuery(const QString& sql, const QVariantList& params)
{
    CppSQLite3Statement statement = compileStatement(sql);
    statement.bind(params);
    return std::move(statement).execQuery();
}

CppSQLite3Query CppSQLite3DB::execReadOnlyQuery(const QString& sql)
{
    checkDB();
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* vm = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v3(m_db, utf8.constData(), int(utf8.size()), 0, &vm, &tail);
    if (rc != SQLITE_OK)
        throwLastError(rc);
    if (!vm)
        throw CppSQLite3Exception(CppSQLite3Exception::CPPSQLITE_ERROR, QStringLiteral("Empty SQL statement"));
    CppSQLite3Statement statement(vm);
    if (!holdsNoStatement(tail))
        throw CppSQLite3Exception(CppSQLite3Exception::CPPSQLITE_ERROR,
                                  QStringLiteral("Only one statement may be run"));
    if (!sqlite3_stmt_readonly(vm))
        throw CppSQLite3Exception(CppSQLite3Exception::CPPSQLITE_ERROR,
                                  QStringLiteral("The statement would change the database"));
    return std::move(statement).execQuery();
}

// Compiling the rest is how SQLite itself tells blanks, comments and empty statements from a
// statement; a rest that does not compile is not nothing either.
bool CppSQLite3DB::holdsNoStatement(const char* text) const
{
    while (text && *text) {
        sqlite3_stmt* vm = nullptr;
        const char* next = nullptr;
        if (sqlite3_prepare_v3(m_db, text, -1, 0, &vm, &next) != SQLITE_OK)
            return false;
        if (vm) {
            sqlite3_finalize(vm);
            return false;
        }
        if (next == text)
            break;
        text = next;
    }
    return true;
}

int CppSQLite3DB::execScalar(const QString& sql, const QVariantList& params, int nullValue)
{
    const CppSQLite3Query query = execQuery(sql, params);
    if (query.eof() || query.numFields() < 1)
        return nullValue;
    return query.getIntField(0, nullValue);
}

CppSQLite3Statement CppSQLite3DB::compileStatement(const QString& sql)
{
    checkDB();
    sqlite3_stmt* vm = nullptr;
    const int rc = sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &vm, nullptr);
    if (rc != SQLITE_OK)
        throwLastError(rc);
    if (!vm)
        throw CppSQLite3Exception(CppSQLite3Exception::CPPSQLITE_ERROR, QStringLiteral("Empty SQL statement"));
    return CppSQLite3Statement(vm);
}

qint64 CppSQLite3DB::lastRowId() const
{
    checkDB();
    return sqlite3_last_insert_rowid(m_db);
}

int CppSQLite3DB::extendedErrorCode() const
{
    return m_db ? sqlite3_extended_errcode(m_db) : SQLITE_OK;
}

int CppSQLite3DB::beginTransaction()
{
    return execDML(QStringLiteral("BEGIN TRANSACTION;"));
}

int CppSQLite3DB::commitTransaction()
{
    return execDML(QStringLiteral("COMMIT TRANSACTION;"));
}

int CppSQLite3DB::rollbackTransaction()
{
    return execDML(QStringLiteral("ROLLBACK TRANSACTION;"));
}

QStringList CppSQLite3DB::tableColumns(const QString& table)
{
    QStringList columns;
    for (CppSQLite3Query query = execQuery(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {unbracketed(table)});
         !query.eof(); query.nextRow())
        columns << query.getStringField(0);
    return columns;
}

bool CppSQLite3DB::tableExists(const QString& table)
{
    return !table.isEmpty() && !tableColumns(table).isEmpty();
}

bool CppSQLite3DB::columnExists(const QString& table, const QString& column)
{
    return !table.isEmpty() && !column.isEmpty() && tableColumns(table).contains(column, Qt::CaseSensitive);
}

std::vector<CppSQLLite3FieldInfo> CppSQLite3DB::getFieldsInfo(const QStringList& wanted, const QString& table)
{
    std::vector<CppSQLLite3FieldInfo> fields;
    if (table.isEmpty())
        return fields;
    try {
        for (CppSQLite3Query query = execQuery(
                 QStringLiteral("SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?)"),
                 {unbracketed(table)});
             !query.eof(); query.nextRow()) {
            CppSQLLite3FieldInfo field;
            field.columnName = query.getStringField(0);
            if (!wanted.isEmpty() && !wanted.contains(field.columnName, Qt::CaseSensitive))
                continue;
            field.typeName = query.getStringField(1);
            field.sqlDataType = sqlTypeOfDeclaredType(field.typeName);
            field.nullable = qint16(query.getIntField(2));
            field.isNullable = field.nullable != 0 ? QStringLiteral("YES") : QStringLiteral("NO");
            field.columnDefault = query.getStringField(3);
            // In a composite key only the first column counts as the key.
            field.isPrimaryKey = query.getIntField(4) == 1;
            fields.push_back(field);
        }
    } catch (const CppSQLite3Exception&) {
        // What was read before the failure is still a valid description of those columns.
    }
    std::sort(fields.begin(), fields.end(), [](const CppSQLLite3FieldInfo& left, const CppSQLLite3FieldInfo& right) {
        return left.columnName < right.columnName;
    });
    return fields;
}

QStringList CppSQLite3DB::getDistinctValues(const QString& table, const QString& column, qint16& typeCode,
                                            qint32 limit)
{
    QStringList values;
    const std::vector<CppSQLLite3FieldInfo> fields = getFieldsInfo({column}, table);
    if (fields.size() != 1 || fields.front().sqlDataType == CppSQLLite3FieldInfo::SqlLongVarBinary)
        return values;
    typeCode = fields.front().sqlDataType;
    if (typeCode == 0)
        return values;
    const QString name = quotedIdentifier(column);
    QString sql = QStringLiteral("SELECT DISTINCT %1 FROM %2 ORDER BY %1").arg(name, quotedIdentifier(unbracketed(table)));
    if (limit > 0)
        sql += QStringLiteral(" LIMIT %1").arg(limit);
    try {
        for (CppSQLite3Query query = execQuery(sql); !query.eof(); query.nextRow())
            values << distinctValueText(query, typeCode);
    } catch (const CppSQLite3Exception&) {
        // The values read before the failure are still worth offering.
    }
    return values;
}

bool CppSQLite3DB::quickCheck(QString* problem)
{
    QStringList report;
    for (CppSQLite3Query query = execQuery(QStringLiteral("PRAGMA quick_check")); !query.eof(); query.nextRow())
        report << query.getStringField(0);
    const bool ok = report == QStringList{QStringLiteral("ok")};
    if (problem)
        *problem = ok ? QString() : report.join(QLatin1Char('\n'));
    return ok;
}

void CppSQLite3DB::backup(const QString& targetPath)
{
    checkDB();
    CppSQLite3DB target;
    target.open(targetPath, OpenReadWrite | OpenCreate | OpenFullMutex);
    std::unique_ptr<sqlite3_backup, int (*)(sqlite3_backup*)> job(
        sqlite3_backup_init(target.m_db, "main", m_db, "main"), sqlite3_backup_finish);
    if (!job)
        target.throwLastError(sqlite3_errcode(target.m_db));
    const int rc = sqlite3_backup_step(job.get(), -1);
    if (rc != SQLITE_DONE)
        throw CppSQLite3Exception(rc, QString::fromUtf8(sqlite3_errstr(rc)));
    const int finished = sqlite3_backup_finish(job.release());
    if (finished != SQLITE_OK)
        target.throwLastError(finished);
}

QString CppSQLite3DB::quotedIdentifier(const QString& name)
{
    QString quoted = name;
    return QLatin1Char('"') + quoted.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString CppSQLite3DB::fileName() const
{
    const char* name = m_db ? sqlite3_db_filename(m_db, "main") : nullptr;
    return name ? QString::fromUtf8(name) : QString();
}

bool CppSQLite3DB::isPlainName(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name) {
        const bool plain = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_') || c == QLatin1Char('-');
        if (!plain)
            return false;
    }
    return true;
}
