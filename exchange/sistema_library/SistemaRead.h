#pragma once

#include "productdb/FirebirdStatement.h"
#include "productdb/IBPPDb.h"

#include <QByteArrayList>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class IBPPDb;

// One read of a SISTEMA library: a read-only transaction of its own and the statements run
// on it, all released without a commit when it ends. Every failure throws FirebirdException.
// The rows it may fetch are bounded by the library's limits; a read begun while another is in
// progress (a subsystem's fill reading its blocks) shares that one's allowance, so that a
// library cannot multiply it by nesting. Reads run on the program's main thread.
class SistemaRead
{
public:
    // True when the library object is there and its file attached.
    static bool CanRead(const IBPPDb* library);
    // Runs the read in a read of its own; a failure is shown and answers false. A limit the
    // library reached ends the read in progress too, when there is one: thrown on, it is told
    // once, by that read, and no more of the library is asked for.
    static bool Attempt(const IBPPDb& library, const std::function<void(SistemaRead&)>& read);
    // True for a failure that ends the read it happened in, whatever the read would keep of
    // what it read: a limit the library reached.
    static bool EndsTheRead(const FirebirdException& error);

    explicit SistemaRead(const IBPPDb& library);
    SistemaRead(const SistemaRead&) = delete;
    SistemaRead& operator=(const SistemaRead&) = delete;

    // A statement that has run the SQL text with the keys bound to its '?' places.
    FirebirdStatement& Run(const QByteArray& sql, const QByteArrayList& keys = {});

private:
    std::shared_ptr<qsizetype> m_rowsLeft;
    FirebirdTransactionPtr m_transaction;
    std::vector<FirebirdStatementPtr> m_statements;
};

// Typed reads of the current row of a statement, by column name. Library texts are
// Windows-1252; a NULL column reads as an empty text or, for numbers, as none.
class SistemaRow
{
public:
    static constexpr qsizetype LongestText = IBPPDb::LongestText;

    explicit SistemaRow(FirebirdStatement& statement)
        : m_statement(statement)
    {
    }

    QString Text(const char* column) const;
    // None for a NULL column.
    std::optional<QString> TextIfAny(const char* column) const;
    // A text kept as the library holds it, for keys and codes.
    QByteArray Code(const char* column) const;
    std::optional<double> Number(const char* column) const;
    // A NULL column counts as 0.
    double NumberOrZero(const char* column) const { return Number(column).value_or(0.0); }
    std::optional<int32_t> Integer(const char* column) const;

private:
    FirebirdStatement& m_statement;
};
