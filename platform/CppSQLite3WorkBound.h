#pragma once

#include <QString>

struct sqlite3;
struct sqlite3_stmt;

// Bounds the work of one step of a statement on a connection to a file from outside, so that
// a damaged or hostile schema (an endless recursive view) cannot hang the program: past the
// bound SQLite ends the step with SQLITE_INTERRUPT. Every step of the wrapper goes through step.
class CppSQLite3WorkBound
{
public:
    // SQLite's virtual-machine instructions one step may take: far beyond what a query over
    // a sound product or test database needs, and about a second of work.
    static constexpr long long MaxInstructionsPerStep = 100'000'000;

    // Bounds every later step on the connection.
    static void install(sqlite3* db);
    // sqlite3_step with the whole bound for this step.
    static int step(sqlite3_stmt* vm);
    // The message of the connection's last failure: the bound's own when it ended the step.
    static QString errorText(sqlite3* db, int resultCode);
    // The message for a value beyond the connection's longest one (SQLite's length limit).
    static QString valueTooLongText(qint64 limitBytes);
};
