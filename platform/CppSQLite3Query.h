#pragma once

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

struct sqlite3_stmt;

// The rows of a query, read one at a time. A query owns its prepared statement; an empty
// query (default-constructed, or after finalize) throws on every access, so a reader that
// may receive one tests isNull first.
class CppSQLite3Query
{
public:
    CppSQLite3Query() = default;
    // Takes ownership of a statement that has been stepped once (eof tells the result).
    CppSQLite3Query(sqlite3_stmt* vm, bool eof);
    ~CppSQLite3Query();
    CppSQLite3Query(CppSQLite3Query&& other) noexcept;
    CppSQLite3Query& operator=(CppSQLite3Query&& other) noexcept;
    CppSQLite3Query(const CppSQLite3Query&) = delete;
    CppSQLite3Query& operator=(const CppSQLite3Query&) = delete;

    bool isNull() const { return m_vm == nullptr; }
    bool eof() const;
    void nextRow();
    void finalize();

    int numFields() const;
    int fieldIndex(const QString& name) const;
    QString fieldName(int column) const;
    // SQLite's storage class of the value in the current row (5 is NULL).
    int fieldDataType(int column) const;
    bool fieldIsNull(int column) const;
    bool fieldIsNull(const QString& name) const;

    // Values of the current row; a NULL value gives the caller's default. A text or blob longer
    // than the connection's length limit, or one there is no memory for, throws.
    int getIntField(int column, int nullValue = 0) const;
    int getIntField(const QString& name, int nullValue = 0) const;
    qint64 getInt64Field(int column, qint64 nullValue = 0) const;
    qint64 getInt64Field(const QString& name, qint64 nullValue = 0) const;
    double getFloatField(int column, double nullValue = 0.0) const;
    double getFloatField(const QString& name, double nullValue = 0.0) const;
    QString getStringField(int column, const QString& nullValue = {}) const;
    QString getStringField(const QString& name, const QString& nullValue = {}) const;
    QByteArray getBlobField(int column) const;
    QByteArray getBlobField(const QString& name) const;

private:
    friend class CppSQLite3Statement;

    void checkVM() const;
    // Throws, ending the query, for a row that brings in more than a row may
    // (CppSQLite3WorkBound::requireRowWithinBound).
    void requireRowWithinBound();
    // Checks the statement and the index; gives whether the value is NULL.
    bool checkField(int column) const;
    // The column's value, fetched as data, copied by copy(data, bytes).
    template <typename Value, typename Copy>
    Value boundedCopy(int column, const void* data, Copy copy) const;

    sqlite3_stmt* m_vm = nullptr;
    bool m_eof = true;
    // The columns asked for by name so far: a reader asks for the same few at every row.
    mutable std::vector<std::pair<QString, int>> m_fieldIndexes;
};
