#include "platform/CppSQLite3Exception.h"

#include <sqlite3.h>

CppSQLite3Exception::CppSQLite3Exception(int errorCode, const QString& text)
    : m_code(errorCode),
      m_message(QStringLiteral("%1[%2]: %3").arg(errorCodeAsString(errorCode)).arg(errorCode).arg(text)),
      m_utf8(m_message.toUtf8())
{
}

QString CppSQLite3Exception::displayText(const QString& context) const
{
    return QStringLiteral("SQL Error code %1: \n%2\nError Message: %3").arg(m_code).arg(context, m_message);
}

QString CppSQLite3Exception::errorCodeAsString(int errorCode)
{
    switch (errorCode) {
    case SQLITE_OK: return QStringLiteral("SQLITE_OK");
    case SQLITE_ERROR: return QStringLiteral("SQLITE_ERROR");
    case SQLITE_INTERNAL: return QStringLiteral("SQLITE_INTERNAL");
    case SQLITE_PERM: return QStringLiteral("SQLITE_PERM");
    case SQLITE_ABORT: return QStringLiteral("SQLITE_ABORT");
    case SQLITE_BUSY: return QStringLiteral("SQLITE_BUSY");
    case SQLITE_LOCKED: return QStringLiteral("SQLITE_LOCKED");
    case SQLITE_NOMEM: return QStringLiteral("SQLITE_NOMEM");
    case SQLITE_READONLY: return QStringLiteral("SQLITE_READONLY");
    case SQLITE_INTERRUPT: return QStringLiteral("SQLITE_INTERRUPT");
    case SQLITE_IOERR: return QStringLiteral("SQLITE_IOERR");
    case SQLITE_CORRUPT: return QStringLiteral("SQLITE_CORRUPT");
    case SQLITE_NOTFOUND: return QStringLiteral("SQLITE_NOTFOUND");
    case SQLITE_FULL: return QStringLiteral("SQLITE_FULL");
    case SQLITE_CANTOPEN: return QStringLiteral("SQLITE_CANTOPEN");
    case SQLITE_PROTOCOL: return QStringLiteral("SQLITE_PROTOCOL");
    case SQLITE_EMPTY: return QStringLiteral("SQLITE_EMPTY");
    case SQLITE_SCHEMA: return QStringLiteral("SQLITE_SCHEMA");
    case SQLITE_TOOBIG: return QStringLiteral("SQLITE_TOOBIG");
    case SQLITE_CONSTRAINT: return QStringLiteral("SQLITE_CONSTRAINT");
    case SQLITE_MISMATCH: return QStringLiteral("SQLITE_MISMATCH");
    case SQLITE_MISUSE: return QStringLiteral("SQLITE_MISUSE");
    case SQLITE_NOLFS: return QStringLiteral("SQLITE_NOLFS");
    case SQLITE_AUTH: return QStringLiteral("SQLITE_AUTH");
    case SQLITE_FORMAT: return QStringLiteral("SQLITE_FORMAT");
    case SQLITE_RANGE: return QStringLiteral("SQLITE_RANGE");
    case SQLITE_NOTADB: return QStringLiteral("SQLITE_NOTADB");
    case SQLITE_ROW: return QStringLiteral("SQLITE_ROW");
    case SQLITE_DONE: return QStringLiteral("SQLITE_DONE");
    case CPPSQLITE_ERROR: return QStringLiteral("CPPSQLITE_ERROR");
    default: return QStringLiteral("UNKNOWN_ERROR");
    }
}
