#include "platform/CppSQLite3Query.h"

#include "platform/CppSQLite3Exception.h"
#include "platform/CppSQLite3WorkBound.h"

#include <sqlite3.h>
#include <new>
#include <utility>

namespace {
// Enough for the columns of any one reader; names past it are looked up each time.
constexpr std::size_t MostKeptFieldNames = 64;
} // namespace

CppSQLite3Query::CppSQLite3Query(sqlite3_stmt* vm, bool eof) : m_vm(vm), m_eof(eof) {}

CppSQLite3Query::~CppSQLite3Query()
{
    finalize();
}

CppSQLite3Query::CppSQLite3Query(CppSQLite3Query&& other) noexcept
    : m_vm(std::exchange(other.m_vm, nullptr)), m_eof(std::exchange(other.m_eof, true)),
      m_fieldIndexes(std::exchange(other.m_fieldIndexes, {}))
{
}

CppSQLite3Query& CppSQLite3Query::operator=(CppSQLite3Query&& other) noexcept
{
    if (this != &other) {
        finalize();
        m_vm = std::exchange(other.m_vm, nullptr);
        m_eof = std::exchange(other.m_eof, true);
        m_fieldIndexes = std::exchange(other.m_fieldIndexes, {});
    }
    return *this;
}

void CppSQLite3Query::finalize()
{
    if (m_vm)
        sqlite3_finalize(m_vm);
    m_vm = nullptr;
    m_eof = true;
    m_fieldIndexes.clear();
}

void CppSQLite3Query::checkVM() const
{
    if (!m_vm)
        throw CppSQLite3Exception(CppSQLite3Exception::CPPSQLITE_ERROR, QStringLiteral("Null Virtual Machine pointer"));
}

bool CppSQLite3Query::eof() const
{
    checkVM();
    return m_eof;
}

void CppSQLite3Query::nextRow()
{
    checkVM();
    const int rc = CppSQLite3WorkBound::step(m_vm);
    if (rc == SQLITE_ROW) {
        requireRowWithinBound();
        return;
    }
    m_eof = true;
    if (rc != SQLITE_DONE) {
        const QString message = CppSQLite3WorkBound::errorText(sqlite3_db_handle(m_vm), rc);
        sqlite3_reset(m_vm);
        throw CppSQLite3Exception(rc, message);
    }
}

// A row beyond the bound ends the query before anything of it is copied.
void CppSQLite3Query::requireRowWithinBound()
{
    if (m_eof)
        return;
    try {
        CppSQLite3WorkBound::requireRowWithinBound(m_vm);
    } catch (const CppSQLite3Exception&) {
        m_eof = true;
        sqlite3_reset(m_vm);
        throw;
    }
}

int CppSQLite3Query::numFields() const
{
    checkVM();
    return sqlite3_column_count(m_vm);
}

int CppSQLite3Query::fieldIndex(const QString& name) const
{
    checkVM();
    for (const auto& [known, column] : m_fieldIndexes)
        if (known == name)
            return column;
    const QByteArray wanted = name.toUtf8();
    for (int column = 0, count = sqlite3_column_count(m_vm); column < count; ++column) {
        if (wanted == sqlite3_column_name(m_vm, column)) {
            if (m_fieldIndexes.size() < MostKeptFieldNames)
                m_fieldIndexes.emplace_back(name, column);
            return column;
        }
    }
    throw CppSQLite3Exception(CppSQLite3Exception::CPPSQLITE_ERROR, QStringLiteral("Invalid field name requested"));
}

QString CppSQLite3Query::fieldName(int column) const
{
    checkVM();
    if (column < 0 || column >= sqlite3_column_count(m_vm))
        throw CppSQLite3Exception(CppSQLite3Exception::CPPSQLITE_ERROR, QStringLiteral("Invalid field index requested"));
    return QString::fromUtf8(sqlite3_column_name(m_vm, column));
}

bool CppSQLite3Query::checkField(int column) const
{
    checkVM();
    if (column < 0 || column >= sqlite3_column_count(m_vm))
        throw CppSQLite3Exception(CppSQLite3Exception::CPPSQLITE_ERROR, QStringLiteral("Invalid field index requested"));
    if (m_eof)
        throw CppSQLite3Exception(CppSQLite3Exception::CPPSQLITE_ERROR, QStringLiteral("No current row"));
    return sqlite3_column_type(m_vm, column) == SQLITE_NULL;
}

int CppSQLite3Query::fieldDataType(int column) const
{
    checkField(column);
    return sqlite3_column_type(m_vm, column);
}

bool CppSQLite3Query::fieldIsNull(int column) const
{
    return checkField(column);
}

bool CppSQLite3Query::fieldIsNull(const QString& name) const
{
    return fieldIsNull(fieldIndex(name));
}

int CppSQLite3Query::getIntField(int column, int nullValue) const
{
    return checkField(column) ? nullValue : sqlite3_column_int(m_vm, column);
}

int CppSQLite3Query::getIntField(const QString& name, int nullValue) const
{
    return getIntField(fieldIndex(name), nullValue);
}

qint64 CppSQLite3Query::getInt64Field(int column, qint64 nullValue) const
{
    return checkField(column) ? nullValue : sqlite3_column_int64(m_vm, column);
}

qint64 CppSQLite3Query::getInt64Field(const QString& name, qint64 nullValue) const
{
    return getInt64Field(fieldIndex(name), nullValue);
}

double CppSQLite3Query::getFloatField(int column, double nullValue) const
{
    return checkField(column) ? nullValue : sqlite3_column_double(m_vm, column);
}

double CppSQLite3Query::getFloatField(const QString& name, double nullValue) const
{
    return getFloatField(fieldIndex(name), nullValue);
}

// A value beyond the connection's length limit is refused before it is copied, and a copy that
// finds no memory fails like any other read: neither may end the program.
template <typename Value, typename Copy>
Value CppSQLite3Query::boundedCopy(int column, const void* data, Copy copy) const
{
    sqlite3* db = sqlite3_db_handle(m_vm);
    const int bytes = sqlite3_column_bytes(m_vm, column);
    if (!data && bytes > 0)
        throw CppSQLite3Exception(SQLITE_NOMEM, QString::fromUtf8(sqlite3_errstr(SQLITE_NOMEM)));
    const int limit = sqlite3_limit(db, SQLITE_LIMIT_LENGTH, -1);
    if (bytes > limit)
        throw CppSQLite3Exception(SQLITE_TOOBIG, CppSQLite3WorkBound::valueTooLongText(limit));
    try {
        return copy(data, bytes);
    } catch (const std::bad_alloc&) {
        throw CppSQLite3Exception(SQLITE_NOMEM,
                                  QStringLiteral("A value of the database of %1 bytes does not fit in memory").arg(bytes));
    }
}

QString CppSQLite3Query::getStringField(int column, const QString& nullValue) const
{
    if (checkField(column))
        return nullValue;
    return boundedCopy<QString>(column, sqlite3_column_text(m_vm, column), [](const void* text, int bytes) {
        return QString::fromUtf8(static_cast<const char*>(text), bytes);
    });
}

QString CppSQLite3Query::getStringField(const QString& name, const QString& nullValue) const
{
    return getStringField(fieldIndex(name), nullValue);
}

QByteArray CppSQLite3Query::getBlobField(int column) const
{
    if (checkField(column))
        return {};
    return boundedCopy<QByteArray>(column, sqlite3_column_blob(m_vm, column), [](const void* data, int bytes) {
        return QByteArray(static_cast<const char*>(data), bytes);
    });
}

QByteArray CppSQLite3Query::getBlobField(const QString& name) const
{
    return getBlobField(fieldIndex(name));
}
