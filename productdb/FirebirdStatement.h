#pragma once

#include "productdb/FirebirdTransaction.h"

#include <QByteArray>
#include <QByteArrayList>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

// An SQL statement run on a transaction, with the rows of a query read one at a time.
// Columns are numbered from 1. Every failure throws FirebirdException with the client's
// message (or the wrapper's, for a wrong column or a read of an incompatible type). Under
// its attachment's time limit, the engine's time on the statement counts from Execute
// through every Fetch; a statement that outlasts it throws with Cause::TimeLimit.
class FirebirdStatement
{
public:
    // The SQL type of a column.
    enum class ColumnKind { Text, Smallint, Integer, Largeint, Float, Double, Timestamp, Date, Time, Blob, Boolean, Other };

    static std::shared_ptr<FirebirdStatement> Create(const FirebirdTransactionPtr& transaction);
    ~FirebirdStatement();
    FirebirdStatement(const FirebirdStatement&) = delete;
    FirebirdStatement& operator=(const FirebirdStatement&) = delete;

    // Prepares and runs the SQL text. Each '?' in it takes the next parameter as text, so
    // keys read from a library never have to be pasted into the SQL.
    void Execute(const QByteArray& sql, const QByteArrayList& parameters = {});
    // Moves to the next row of the query; false after the last one.
    bool Fetch();

    int Columns() const;
    QByteArray ColumnName(int column) const;
    ColumnKind ColumnType(int column) const;

    // Reads a column of the current row, by position or by its exact name. The result is
    // true when the column holds NULL; the value is then left unchanged.
    // Text reads CHAR (without its padding), VARCHAR and blob columns; double reads every
    // number; an integer reads SMALLINT, INTEGER, a BIGINT that fits and BOOLEAN as 0/1.
    bool Get(int column, QByteArray& value);
    bool Get(int column, double& value);
    bool Get(int column, int32_t& value);
    bool Get(const QByteArray& name, QByteArray& value) { return Get(columnOf(name), value); }
    bool Get(const QByteArray& name, double& value) { return Get(columnOf(name), value); }
    bool Get(const QByteArray& name, int32_t& value) { return Get(columnOf(name), value); }
    // Texts read from now on keep at most this many bytes; the rest of a longer blob is not
    // read at all. Without a limit a text is read whole.
    void SetTextLimit(qsizetype bytes) { m_textLimit = bytes; }
    // Rows fetched from now on are taken from the allowance, which statements may share; a row
    // beyond it throws with Cause::RowLimit. Without an allowance every row is read.
    void SetRowAllowance(std::shared_ptr<qsizetype> rowsLeft) { m_rowsLeft = std::move(rowsLeft); }

private:
    struct Descriptor;

    explicit FirebirdStatement(const FirebirdTransactionPtr& transaction);
    void release();
    int columnOf(const QByteArray& name) const;
    // The column's value in the current row, or null when it holds NULL.
    const void* value(int column) const;
    QByteArray readBlob(int column);
    // Runs a call into the engine for this statement within what is left of its time limit.
    void inEngine(const std::function<void()>& call);

    FirebirdTransactionPtr m_transaction;
    FirebirdHandle m_handle = 0;
    std::unique_ptr<Descriptor> m_output;
    bool m_cursorOpen = false;
    bool m_hasRow = false;
    std::optional<qsizetype> m_textLimit;
    std::shared_ptr<qsizetype> m_rowsLeft;
    std::chrono::steady_clock::duration m_engineTime{};
};

using FirebirdStatementPtr = std::shared_ptr<FirebirdStatement>;
