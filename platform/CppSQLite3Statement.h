#pragma once

#include "platform/CppSQLite3Query.h"

#include <QVariant>
#include <QVariantList>

struct sqlite3_stmt;

// A compiled statement with `?` parameters, bound by index counted from 1. Values reach
// SQL only this way, never pasted into the text.
class CppSQLite3Statement
{
public:
    CppSQLite3Statement() = default;
    explicit CppSQLite3Statement(sqlite3_stmt* vm);
    ~CppSQLite3Statement();
    CppSQLite3Statement(CppSQLite3Statement&& other) noexcept;
    CppSQLite3Statement& operator=(CppSQLite3Statement&& other) noexcept;
    CppSQLite3Statement(const CppSQLite3Statement&) = delete;
    CppSQLite3Statement& operator=(const CppSQLite3Statement&) = delete;

    bool isNull() const { return m_vm == nullptr; }

    void bind(int param, int value);
    void bind(int param, qint64 value);
    void bind(int param, double value);
    void bind(int param, const QString& value);
    void bind(int param, const QByteArray& blob);
    void bindNull(int param);
    // By the variant's type: null, integer, real, blob (QByteArray) or text.
    void bind(int param, const QVariant& value);
    // Binds the values to the parameters 1, 2, ...
    void bind(const QVariantList& values);

    // Runs the statement to its end; gives the number of rows changed.
    int execDML();
    // Runs the statement as a query; the query takes the statement over and this object is empty.
    CppSQLite3Query execQuery() &&;
    void reset();
    void finalize();

private:
    void checkVM() const;
    void checkBind(int result) const;

    sqlite3_stmt* m_vm = nullptr;
};
