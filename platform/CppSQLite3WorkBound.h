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

    // A row is read whole, each of its values copied: one row brings in at most this many of
    // the connection's longest values (a picture and the texts beside it), so that a row of
    // many columns at the length limit cannot take many times the limit.
    static constexpr int MaxLongestValuesPerRow = 2;
    // Fails with SQLITE_TOOBIG, before anything of it is copied, for a row that the statement
    // has just stepped onto and that holds more bytes than that.
    static void requireRowWithinBound(sqlite3_stmt* vm);
};
