#include "platform/CppSQLite3Statement.h"

#include "platform/CppSQLite3Exception.h"
#include "platform/CppSQLite3WorkBound.h"

#include <sqlite3.h>
#include <utility>

namespace {
QString lastError(sqlite3_stmt* vm, int resultCode = SQLITE_ERROR)
{
    return CppSQLite3WorkBound::errorText(sqlite3_db_handle(vm), resultCode);
}
} // namespace

CppSQLite3Statement::CppSQLite3Statement(sqlite3_stmt* vm) : m_vm(vm) {}

CppSQLite3Statement::~CppSQLite3Statement()
{
    finalize();
}

CppSQLite3Statement::CppSQLite3Statement(CppSQLite3Statement&& other) noexcept
    : m_vm(std::exchange(other.m_vm, nullptr))
{
}

CppSQLite3Statement& CppSQLite3Statement::operator=(CppSQLite3Statement&& other) noexcept
{
    if (this != &other) {
        finalize();
        m_vm = std::exchange(other.m_vm, nullptr);
    }
    return *this;
}

void CppSQLite3Statement::checkVM() const
{
    if (!m_vm)
        throw CppSQLite3Exception(CppSQLite3Exception::CPPSQLITE_ERROR, QStringLiteral("Null Virtual Machine pointer"));
}

void CppSQLite3Statement::checkBind(int result) const
{
    if (result != SQLITE_OK)
        throw CppSQLite3Exception(result, lastError(m_vm));
}

void CppSQLite3Statement::bind(int param, int value)
{
    checkVM();
    checkBind(sqlite3_bind_int(m_vm, param, value));
}

void CppSQLite3Statement::bind(int param, qint64 value)
{
    checkVM();
    checkBind(sqlite3_bind_int64(m_vm, param, value));
}

void CppSQLite3Statement::bind(int param, double value)
{
    checkVM();
    checkBind(sqlite3_bind_double(m_vm, param, value));
}

void CppSQLite3Statement::bind(int param, const QString& value)
{
    checkVM();
    const QByteArray utf8 = value.toUtf8();
    checkBind(sqlite3_bind_text(m_vm, param, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT));
}

void CppSQLite3Statement::bind(int param, const QByteArray& blob)
{
    checkVM();
    checkBind(sqlite3_bind_blob(m_vm, param, blob.constData(), int(blob.size()), SQLITE_TRANSIENT));
}

void CppSQLite3Statement::bindNull(int param)
{
    checkVM();
    checkBind(sqlite3_bind_null(m_vm, param));
}

void CppSQLite3Statement::bind(int param, const QVariant& value)
{
    if (value.isNull())
        return bindNull(param);
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
        return bind(param, value.toInt());
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
        return bind(param, qint64(value.toLongLong()));
    case QMetaType::Double:
    case QMetaType::Float:
        return bind(param, value.toDouble());
    case QMetaType::QByteArray:
        return bind(param, value.toByteArray());
    default:
        return bind(param, value.toString());
    }
}

void CppSQLite3Statement::bind(const QVariantList& values)
{
    for (int i = 0; i < values.size(); ++i)
        bind(i + 1, values.at(i));
}

int CppSQLite3Statement::execDML()
{
    checkVM();
    const int rc = CppSQLite3WorkBound::step(m_vm);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW)
        return sqlite3_changes(sqlite3_db_handle(m_vm));
    const QString message = lastError(m_vm, rc);
    sqlite3_reset(m_vm);
    throw CppSQLite3Exception(rc, message);
}

CppSQLite3Query CppSQLite3Statement::execQuery() &&
{
    checkVM();
    const int rc = CppSQLite3WorkBound::step(m_vm);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) {
        CppSQLite3Query query(std::exchange(m_vm, nullptr), rc == SQLITE_DONE);
        query.requireRowWithinBound();
        return query;
    }
    const QString message = lastError(m_vm, rc);
    finalize();
    throw CppSQLite3Exception(rc, message);
}

void CppSQLite3Statement::reset()
{
    checkVM();
    sqlite3_reset(m_vm);
    sqlite3_clear_bindings(m_vm);
}

void CppSQLite3Statement::finalize()
{
    if (m_vm)
        sqlite3_finalize(m_vm);
    m_vm = nullptr;
}
