#include "platform/CppSQLite3WorkBound.h"

#include "platform/CppSQLite3Exception.h"

#include <sqlite3.h>

namespace {
// The handler runs on the thread that steps, inside the step: the count is that step's.
constexpr int InstructionsPerCall = 10000;
thread_local long long t_calls = 0;
thread_local bool t_stopped = false;

int onProgress(void*)
{
    if (++t_calls * InstructionsPerCall <= CppSQLite3WorkBound::MaxInstructionsPerStep)
        return 0;
    t_stopped = true;
    return 1;
}
} // namespace

void CppSQLite3WorkBound::install(sqlite3* db)
{
    sqlite3_progress_handler(db, InstructionsPerCall, onProgress, nullptr);
}

int CppSQLite3WorkBound::step(sqlite3_stmt* vm)
{
    t_calls = 0;
    t_stopped = false;
    return sqlite3_step(vm);
}

QString CppSQLite3WorkBound::errorText(sqlite3* db, int resultCode)
{
    if (t_stopped && (resultCode & 0xff) == SQLITE_INTERRUPT)
        return QStringLiteral("The query was stopped: it took more work than any query over a sound database "
                              "needs, so the database file may be damaged");
    if ((resultCode & 0xff) == SQLITE_TOOBIG)
        return valueTooLongText(sqlite3_limit(db, SQLITE_LIMIT_LENGTH, -1));
    return QString::fromUtf8(sqlite3_errmsg(db));
}

QString CppSQLite3WorkBound::valueTooLongText(qint64 limitBytes)
{
    return QStringLiteral("A value of the database is longer than %1 MB, more than any text or picture of a sound "
                          "database holds, so the database file may be damaged or made to exhaust memory")
        .arg(limitBytes >> 20);
}

void CppSQLite3WorkBound::requireRowWithinBound(sqlite3_stmt* vm)
{
    const qint64 limit = qint64(MaxLongestValuesPerRow) * sqlite3_limit(sqlite3_db_handle(vm), SQLITE_LIMIT_LENGTH, -1);
    qint64 bytes = 0;
    for (int column = 0, count = sqlite3_column_count(vm); column < count; ++column) {
        const int type = sqlite3_column_type(vm, column);
        if (type == SQLITE_TEXT || type == SQLITE_BLOB)
            bytes += sqlite3_column_bytes(vm, column);
        else if (type != SQLITE_NULL)
            bytes += qint64(sizeof(qint64));
    }
    if (bytes > limit)
        throw CppSQLite3Exception(SQLITE_TOOBIG,
                                  QStringLiteral("A row of the database holds %1 bytes, more than the %2 bytes any row "
                                                 "of a sound database holds, so the database file may be damaged or "
                                                 "made to exhaust memory")
                                      .arg(bytes)
                                      .arg(limit));
}
