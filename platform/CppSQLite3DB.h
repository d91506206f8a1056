#pragma once

#include "platform/CppSQLLite3FieldInfo.h"
#include "platform/CppSQLite3Query.h"
#include "platform/CppSQLite3Statement.h"

#include <QStringList>
#include <QVariantList>
#include <vector>

struct sqlite3;

// One connection to an SQLite file. Every failure throws CppSQLite3Exception; a closed
// connection throws "Database not open" (code 1000). Values go into SQL as bound
// parameters: the variants with a parameter list bind them in the order of the `?`s.
class CppSQLite3DB
{
public:
    // SQLite's open flags, under names that need no SQLite header.
    enum OpenFlag : int {
        OpenReadOnly = 0x00000001,
        OpenReadWrite = 0x00000002,
        OpenCreate = 0x00000004,
        OpenFullMutex = 0x00010000, // serialized: one connection may serve several threads
    };
    static constexpr int DefaultBusyTimeoutMs = 60000;
    // The longest text, blob or row a file from outside may hand us. The program's products and
    // accessories hold texts of some kilobytes; the largest values are pictures imported as blobs
    // (ODBC), a few megabytes each. Ten times a large photo is still a picture; beyond it a value
    // is made to exhaust memory (as a text it becomes a QString of twice its bytes).
    static constexpr int MaxUntrustedValueBytes = 32 << 20;

    CppSQLite3DB() = default;
    ~CppSQLite3DB();
    CppSQLite3DB(const CppSQLite3DB&) = delete;
    CppSQLite3DB& operator=(const CppSQLite3DB&) = delete;

    void open(const QString& path, int flags = OpenReadWrite | OpenCreate | OpenFullMutex);
    // A file from outside, read as data only: SQLite's defensive mode, no function of its schema
    // trusted, every step bounded in work (CppSQLite3WorkBound), no value longer than
    // MaxUntrustedValueBytes. A schema that holds a trigger, a virtual table, a generated column,
    // or a view under the name of a table read, is refused, and so is a file opened for writing
    // that fails SQLite's quick integrity check (CPPSQLITE_ERROR, naming the file); the file is
    // then left closed and unchanged.
    void openUntrusted(const QString& path, int flags, const QStringList& tablesRead);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    // The file of the open database; empty while closed or for one in memory.
    QString fileName() const;
    // SQLite's own connection, for what the wrapper does not cover (statement traces).
    sqlite3* handle() const { return m_db; }
    // The file was opened, or could only be opened, for reading.
    bool isReadOnly() const;
    void setBusyTimeout(int milliseconds);

    // Runs every statement of the text to its end; 0 on success.
    int execDML(const QString& sql);
    // Runs one statement with bound values; gives the number of rows changed.
    int execUpdate(const QString& sql, const QVariantList& params);
    CppSQLite3Query execQuery(const QString& sql, const QVariantList& params = {});
    // A query of text that a user wrote, run only when it is one statement that reads:
    // anything but blanks and comments after it, or a statement that writes, is refused with
    // CPPSQLITE_ERROR before anything runs.
    CppSQLite3Query execReadOnlyQuery(const QString& sql);
    // The first column of the first row, or nullValue for no row or NULL.
    int execScalar(const QString& sql, const QVariantList& params = {}, int nullValue = 0);
    CppSQLite3Statement compileStatement(const QString& sql);

    qint64 lastRowId() const;
    int extendedErrorCode() const;

    int beginTransaction();
    int commitTransaction();
    int rollbackTransaction();

    // Column names of a table in table order (a view's too); empty when there is no such
    // table. The name may be written in brackets or double quotes.
    QStringList tableColumns(const QString& table);
    bool tableExists(const QString& table);
    // Case-sensitive on the column name; false when either name is empty.
    bool columnExists(const QString& table, const QString& column);

    // Descriptions of the wanted columns (all when the list is empty), sorted by name.
    // Never throws: a missing table gives an empty list, a failure what was read before it.
    std::vector<CppSQLLite3FieldInfo> getFieldsInfo(const QStringList& wanted, const QString& table);
    // The distinct values of a TEXT, INTEGER or REAL column as texts ("NULL" for SQL NULL),
    // at most limit of them when limit > 0. typeCode receives the column's sqlDataType; it
    // is left alone, and the list is empty, when the column is missing or a BLOB.
    QStringList getDistinctValues(const QString& table, const QString& column, qint16& typeCode, qint32 limit);

    // SQLite's quick integrity check; false with SQLite's report when the file is damaged.
    bool quickCheck(QString* problem = nullptr);
    // Copies the whole database, while it stays in use, into a new file (replaced if present).
    void backup(const QString& targetPath);

    // A table or column name, whatever it holds, as an SQL identifier: in double quotes, inner
    // ones doubled. Names read from a file reach SQL text only this way.
    static QString quotedIdentifier(const QString& name);

    // Whether a table or column name may stand in SQL text: letters, digits, '_' and '-'
    // (names are written in brackets, so the hyphen is safe).
    static bool isPlainName(const QString& name);

private:
    void checkDB() const;
    void refuseActiveSchema(const QString& path, const QStringList& tablesRead);
    void refuseTriggers(const QString& path, int listedObjects);
    void refuseComputedColumns(const QString& path, const QStringList& tables);
    void refuseDamagedFile(const QString& path);
    bool holdsNoStatement(const char* text) const;
    [[noreturn]] void throwLastError(int code) const;

    sqlite3* m_db = nullptr;
};

// The text with every single quote doubled, for an SQL literal written by hand.
QString EscapeSQLQuotes(const QString& text);
