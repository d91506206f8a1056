#include "productdb/CProductDatabase.h"

#include "platform/CWaitCursor.h"
#include "platform/CppSQLite3Exception.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/ProductDbNames.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QtDebug>

#include <filesystem>
#include <system_error>

namespace UniversalDb {

using namespace ProductDbNames;

CProductDatabase::~CProductDatabase()
{
    MarkClosed();
    m_fileName.clear();
    m_db.close();
}

void CProductDatabase::DisplayExceptionError(const QString& context, const CppSQLite3Exception& e)
{
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(e.displayText(context), MsgBox::MB_OK | MsgBox::MB_ICONERROR);
}

QString CProductDatabase::QueryContext(const CppSQLite3DB& db, const QString& prefix, const QString& query)
{
    return QStringLiteral("%1\nQuery: '%2'\nExtended error code: %3").arg(prefix, query).arg(db.extendedErrorCode());
}

void CProductDatabase::MarkClosed()
{
    m_open = false;
    ClearPermissions();
}

bool CProductDatabase::Create(const QString& path)
{
    if (path.isEmpty() || QFileInfo::exists(path))
        return false;
    CppSQLite3DB db;
    try {
        db.open(path, CppSQLite3DB::OpenReadWrite | CppSQLite3DB::OpenCreate | CppSQLite3DB::OpenFullMutex);
        const bool created = InitTables(db);
        db.close();
        return created;
    } catch (const CppSQLite3Exception& e) {
        DisplayExceptionError(QStringLiteral("Create Products database error: "), e);
        return false;
    }
}

bool CProductDatabase::Open(const QString& path, int flags, bool showErrors)
{
    if (m_open && m_fileName == path)
        return true;
    if (m_open) {
        MarkClosed();
        m_db.close();
    }
    try {
        m_db.openUntrusted(path, flags, AllTables);
        m_open = true;
        if (m_db.isReadOnly()) {
            qDebug() << "\nCProductDatabase::Open: Opening file for reading only.";
            m_fileName = path;
            ClearPermissions();
            return true;
        }
        if (!InitTables(m_db)) {
            qDebug() << "\nCProductDatabase::Open: ERROR: Failure initializing UDM tables.";
            MarkClosed();
            m_fileName.clear();
            m_db.close();
            return false;
        }
        m_allowEditProducts = ReadConfigurationFlag(AllowEditProducts);
        m_allowEditAcc = ReadConfigurationFlag(AllowEditAcc);
        m_allowEditAccLists = ReadConfigurationFlag(AllowEditAccLists);
        m_fileName = path;
        return true;
    } catch (const CppSQLite3Exception& e) {
        if (showErrors)
            DisplayExceptionError(OpenContext(path, e), e);
        else
            qDebug().noquote() << QStringLiteral("\nCProductDatabase::Open: SQL Exception code %1: Error Message: %2")
                                      .arg(e.errorCode())
                                      .arg(e.errorMessage());
        m_fileName.clear();
        MarkClosed();
        m_db.close();
        return false;
    }
}

void CProductDatabase::ClearPermissions()
{
    m_allowEditProducts = m_allowEditAcc = m_allowEditAccLists = false;
}

bool CProductDatabase::ReadConfigurationFlag(const QString& column)
{
    const CppSQLite3Query query = QueryRecordFieldOnTable(m_db, CONFIGURATION, column);
    if (query.isNull() || query.eof() || query.fieldIsNull(0))
        return true;
    return query.getInt64Field(0) != 0;
}

bool CProductDatabase::Close()
{
    if (!m_open)
        return false;
    MarkClosed();
    m_db.close();
    return true;
}

bool CProductDatabase::SaveAsNew(const QString& path)
{
    if (!m_open || path.isEmpty())
        return false;
    const QFileInfo target(path);
    // Replacing the open file would leave this connection on a file that no longer exists.
    if (target.exists() && target.canonicalFilePath() == QFileInfo(m_fileName).canonicalFilePath())
        return false;
    const CWaitCursor wait;
    // The copy is made beside the target and takes its name only once complete, so that a
    // failure leaves no partial database and keeps a file that was there.
    QTemporaryFile copy(target.absoluteFilePath() + QStringLiteral(".XXXXXX"));
    if (!copy.open())
        return false;
    copy.close();
    try {
        m_db.backup(copy.fileName());
    } catch (const CppSQLite3Exception& e) {
        qDebug().noquote() << "\nCProductDatabase::SaveAsNew: ERROR:" << e.errorMessage();
        return false;
    }
    std::error_code failed;
    std::filesystem::rename(QFile::encodeName(copy.fileName()).toStdString(),
                            QFile::encodeName(target.absoluteFilePath()).toStdString(), failed);
    if (failed) {
        qDebug().noquote() << "\nCProductDatabase::SaveAsNew: ERROR:" << QString::fromStdString(failed.message());
        return false;
    }
    copy.setAutoRemove(false);
    return true;
}

bool CProductDatabase::TableExists(const QString& table)
{
    try {
        return m_db.tableExists(table);
    } catch (const CppSQLite3Exception&) {
        return false;
    }
}

bool CProductDatabase::ColumnExists(const QString& table, const QString& column)
{
    return m_db.columnExists(table, column);
}

int CProductDatabase::GetConfigurationValue(const QString& column, int defaultValue)
{
    if (!m_open)
        return defaultValue;
    // A failed query has shown its error box; the configuration then keeps its default.
    const CppSQLite3Query query = QueryRecordFieldOnTable(m_db, CONFIGURATION, column);
    return query.isNull() || query.eof() ? defaultValue : query.getIntField(0, defaultValue);
}

int CProductDatabase::GetSchemaVersion()
{
    return GetConfigurationValue(SchemaVersion, CurrentSchemaVersion);
}

int CProductDatabase::GetControlVersion()
{
    return GetConfigurationValue(ControlVersion, 1);
}

bool CProductDatabase::SetControlVersion(int version)
{
    return ChangeConfigurationFlag(ControlVersion, version);
}

bool CProductDatabase::SetPermission(const QString& column, bool allow, bool& cached)
{
    if (ChangeConfigurationFlag(column, allow ? 1 : 0))
        cached = allow;
    return cached;
}

bool CProductDatabase::SetAllowProductChanges(bool allow)
{
    return SetPermission(AllowEditProducts, allow, m_allowEditProducts);
}

bool CProductDatabase::SetAllowAccesoryChanges(bool allow)
{
    return SetPermission(AllowEditAcc, allow, m_allowEditAcc);
}

bool CProductDatabase::SetAllowAccesoryListChanges(bool allow)
{
    return SetPermission(AllowEditAccLists, allow, m_allowEditAccLists);
}

bool CProductDatabase::AllowAccesoryListChanges()
{
    return GetConfigurationValue(AllowEditAccLists, 1) != 0;
}

bool CProductDatabase::ChangeConfigurationFlag(const QString& column, qint64 value)
{
    // A NULL or negative value is not matched, so such a row cannot be changed this way.
    const QString sql = QStringLiteral("UPDATE [%1] SET [%2] = ? WHERE [%2] >= 0;").arg(CONFIGURATION, column);
    return Guarded(true, [] { return QStringLiteral("Failed trying to change configuration table."); },
               [&] { return m_db.execUpdate(sql, {value}) == 1; })
        != 0;
}

int CProductDatabase::BeginTransaction()
{
    return m_db.beginTransaction();
}

int CProductDatabase::CommitTransaction()
{
    return m_db.commitTransaction();
}

int CProductDatabase::RollBackTransaction()
{
    return m_db.rollbackTransaction();
}

void CProductDatabase::EndInterruptedTransaction()
{
    try {
        RollBackTransaction();
    } catch (const CppSQLite3Exception& e) {
        // SQLite may already have rolled back on the error that interrupted the write.
        qDebug().noquote() << "\nCProductDatabase: rollback:" << e.errorMessage();
    }
}

qint64 CProductDatabase::Guarded(bool transacted, const ContextText& context, const std::function<qint64()>& write)
{
    bool begun = false;
    try {
        if (transacted) {
            BeginTransaction();
            begun = true;
        }
        const qint64 result = write();
        if (begun)
            CommitTransaction();
        return result;
    } catch (const CppSQLite3Exception& e) {
        // The context may quote the connection's error code, which the rollback would reset.
        const QString text = context ? context() : QString();
        // A write that stops half-way leaves nothing of itself behind, nor an open transaction.
        if (begun)
            EndInterruptedTransaction();
        if (!context)
            throw;
        DisplayExceptionError(text, e);
        return 0;
    }
}

namespace {
QString SelectText(const QString& columns, const QString& table, const QString& where, const QString& orderColumn)
{
    const QString whereText = where.isEmpty() ? QString() : where + QLatin1Char(' ');
    if (orderColumn.isEmpty())
        return QStringLiteral("SELECT %1 FROM [%2] %3;").arg(columns, table, whereText.trimmed());
    return QStringLiteral("SELECT %1 FROM [%2] %3ORDER BY [%4];").arg(columns, table, whereText, orderColumn);
}
} // namespace

CppSQLite3Query CProductDatabase::QueryAllRecordsOnTable(CppSQLite3DB& db, const QString& table, const QString& where,
                                                         const QString& orderColumn, const QVariantList& params)
{
    return QueryTable(db, QStringLiteral("QueryAllRecordsOnTable error:"),
                      table.isEmpty() ? QString() : SelectText(QStringLiteral("*"), table, where, orderColumn), params);
}

CppSQLite3Query CProductDatabase::QueryRecordFieldOnTable(CppSQLite3DB& db, const QString& table, const QString& column,
                                                          const QString& where, const QString& orderColumn,
                                                          const QVariantList& params)
{
    return QueryTable(db, QStringLiteral("QueryRecordFieldOnTable error:"),
                      table.isEmpty() ? QString()
                                      : SelectText(QLatin1Char('[') + column + QLatin1Char(']'), table, where, orderColumn),
                      params);
}

bool CProductDatabase::ReadTableRows(CppSQLite3DB& db, const QString& table, const QString& where,
                                     const QString& orderColumn, const QVariantList& params,
                                     const std::function<bool(const CppSQLite3Query&)>& readRow)
{
    CppSQLite3Query rows = QueryAllRecordsOnTable(db, table, where, orderColumn, params);
    if (rows.isNull())
        return false;
    try {
        while (readRow(rows))
            rows.nextRow();
        return true;
    } catch (const CppSQLite3Exception& e) {
        DisplayExceptionError(TableContext(QStringLiteral("QueryAllRecordsOnTable error:"), db, table), e);
        return false;
    }
}

// The databases of a folder open one after another at start-up: a failure that does not say
// which file it met leaves the user to guess which of them is lost. The refusals of a file
// name it themselves.
QString CProductDatabase::OpenContext(const QString& path, const CppSQLite3Exception& e)
{
    const QString context = QStringLiteral("Open Products database error: ");
    return e.errorMessage().contains(path) ? context : QStringLiteral("%1\nDatabase: '%2'").arg(context, path);
}

QString CProductDatabase::TableContext(const QString& prefix, const CppSQLite3DB& db, const QString& table)
{
    return QStringLiteral("%1\nDatabase: '%2'\nTable: '%3'").arg(prefix, db.fileName(), table);
}

CppSQLite3Query CProductDatabase::QueryTable(CppSQLite3DB& db, const QString& contextPrefix, const QString& sql,
                                             const QVariantList& params)
{
    if (sql.isEmpty())
        return {};
    try {
        return db.execQuery(sql, params);
    } catch (const CppSQLite3Exception& e) {
        DisplayExceptionError(QueryContext(db, contextPrefix, sql), e);
        return {};
    }
}

} // namespace UniversalDb
