#pragma once

#include "platform/CppSQLite3DB.h"

#include <QString>
#include <QStringList>

#include <sqlite3.h>

// The UPDATE statements a connection runs, with their bound values, while it lives.
class UpdateLog
{
public:
    explicit UpdateLog(CppSQLite3DB& db) : m_db(db.handle())
    {
        sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, &UpdateLog::trace, this);
    }
    ~UpdateLog() { sqlite3_trace_v2(m_db, 0, nullptr, nullptr); }
    UpdateLog(const UpdateLog&) = delete;
    UpdateLog& operator=(const UpdateLog&) = delete;

    QStringList updates;

private:
    static int trace(unsigned type, void* context, void* statement, void*)
    {
        if (type != SQLITE_TRACE_STMT)
            return 0;
        char* expanded = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
        const QString text = QString::fromUtf8(expanded);
        sqlite3_free(expanded);
        if (text.startsWith(QLatin1String("UPDATE")))
            static_cast<UpdateLog*>(context)->updates << text;
        return 0;
    }
    sqlite3* m_db;
};
