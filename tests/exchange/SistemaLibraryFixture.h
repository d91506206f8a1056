#pragma once

#include "../productdb/FirebirdFixture.h"
#include "TestData.h"
#include "productdb/FirebirdException.h"
#include "productdb/IBPPDb.h"

#include <QByteArrayList>
#include <map>

// The language tables the library browser reads, as a test sets them.
struct SistemaLibraryHost : RecordingApp
{
    std::map<QString, std::map<QString, AliasDataTab>> aliases;
    std::map<QString, int> technologyIds;
    std::map<QString, QString> technologyNames;
    std::map<QString, QString> determinations;

    int ReadSISTEMATableAlias(const QString& table, std::map<QString, AliasDataTab>& result) override
    {
        const auto found = aliases.find(table);
        result = found == aliases.end() ? std::map<QString, AliasDataTab>() : found->second;
        return !result.empty();
    }
    int ReadSISTEMATechMap(std::map<QString, int>& ids, std::map<QString, QString>& names) override
    {
        ids = technologyIds;
        names = technologyNames;
        return !ids.empty();
    }
    int ReadSISTEMADeterminationMap(std::map<QString, QString>& result) override
    {
        result = determinations;
        return !result.empty();
    }
};

// The statements of the fixture library, each ending with a semicolon at a line's end.
inline QByteArrayList sistemaFixtureStatements()
{
    QByteArrayList statements;
    QByteArray current;
    for (const QByteArray& line : fileBytes(testDataPath(QStringLiteral("exchange/sistema-library.sql"))).split('\n')) {
        const QByteArray text = line.trimmed();
        if (text.isEmpty() || text.startsWith("--"))
            continue;
        current += (current.isEmpty() ? "" : " ") + text;
        if (current.endsWith(';')) {
            current.chop(1);
            statements << current;
            current.clear();
        }
    }
    return statements;
}

// The fixture library's statements with one column of a table made a text blob and filled by
// the update: a hostile library that ignores SISTEMA's lengths.
inline QByteArrayList statementsWithOverlongText(const QByteArray& table, const QByteArray& column,
                                                 const QByteArray& update)
{
    QByteArrayList statements = sistemaFixtureStatements();
    for (QByteArray& statement : statements)
        if (statement.startsWith("CREATE TABLE " + table + ' '))
            statement.replace(column, column.left(column.indexOf(' ')) + " BLOB SUB_TYPE TEXT,");
    statements << update;
    return statements;
}

// The fixture library's statements with the table made a view of a thousand numbers joined
// with themselves four times: a trillion rows, hours of reading on any machine. Each row holds
// the values (SQL literals, one for each column). Without values no row ever comes, and each
// column depends on all four numbers, so that no condition on it ends the join early.
inline QByteArrayList statementsWithEndlessView(const QByteArray& table, const QByteArrayList& columns,
                                                const QByteArrayList& values = {})
{
    const bool rows = !values.isEmpty();
    QByteArrayList statements = sistemaFixtureStatements();
    statements << "DROP TABLE " + table
               << "CREATE VIEW " + table + " (" + columns.join(", ")
            + ") AS WITH RECURSIVE N (I) AS (SELECT 1 FROM RDB$DATABASE UNION ALL SELECT I + 1 FROM N WHERE I < 1000) "
              "SELECT "
            + (rows ? values : QByteArrayList(columns.size(), "CAST(A.I + B.I + C.I + D.I AS VARCHAR(38))")).join(", ")
            + " FROM N A, N B, N C, N D" + (rows ? "" : " WHERE A.I + B.I + C.I + D.I < 0");
    return statements;
}

// Rows of a library held by an attachment of its own: the statements run in one transaction,
// prepared for a two-phase commit that never comes, so that their rows stay locked in limbo
// until the holder goes and rolls them back.
class PreparedUpdate
{
public:
    PreparedUpdate(const QString& file, const QByteArrayList& statements)
        : m_database(FirebirdDatabase::Create({}, QFile::encodeName(file), "SYSDBA", {}))
    {
        m_database->Connect();
        m_transaction = FirebirdTransaction::Create(m_database);
        m_transaction->Start();
        for (const QByteArray& sql : statements)
            FirebirdStatement::Create(m_transaction)->Execute(sql);
        const FirebirdClientLocale neutral;
        ISC_STATUS_ARRAY status;
        isc_prepare_transaction(status, m_transaction->Handle());
        FirebirdException::throwOnError(status);
    }

private:
    FirebirdDatabasePtr m_database;
    FirebirdTransactionPtr m_transaction;
};

// Library files made from the fixture library's SQL by the embedded engine, and the library
// object that attaches them. Its host is the current application of the test.
class SistemaLibraryFixture : public FirebirdFixture
{
protected:
    // A library file of the fixture, changed by the extra statements run after it.
    QString fixtureLibrary(const QString& name = QStringLiteral("fixture.SLB"), const QByteArrayList& extra = {})
    {
        return createFile(name, sistemaFixtureStatements() + extra);
    }

    // The fixture library attached without its metadata check.
    void attachFixture(const QByteArrayList& extra = {})
    {
        ASSERT_EQ(library.Open(fixtureLibrary(QStringLiteral("fixture.SLB"), extra)), 1);
    }

    // A PL-model text key of section "PL_UI" given a format, so that its warning is shown.
    void giveText(const char* key, const QString& text)
    {
        host.texts[{QStringLiteral("PL_UI"), QLatin1String(key)}] = text;
    }

    SistemaLibraryHost host;
    IBPPDb library{SistemaLogin{{}, "SYSDBA", "plumtrove"}};
};
