#include "productdb/OdbcStatement.h"

#include "platform/LazyOdbc.h"
#include "productdb/OdbcText.h"

#include <QDateTime>

namespace {
// Long values arrive in pieces of this size.
constexpr SQLLEN ChunkSize = 4096;

enum class ValueKind { Integer, Real, Text, Bytes, DateTime };

ValueKind kindOf(SQLSMALLINT sqlType)
{
    switch (sqlType) {
    case SQL_BIT: case SQL_TINYINT: case SQL_SMALLINT: case SQL_INTEGER: case SQL_BIGINT:
        return ValueKind::Integer;
    case SQL_REAL: case SQL_FLOAT: case SQL_DOUBLE:
        return ValueKind::Real;
    case SQL_BINARY: case SQL_VARBINARY: case SQL_LONGVARBINARY:
        return ValueKind::Bytes;
    case SQL_DATE: case SQL_TIME: case SQL_TIMESTAMP: case SQL_TYPE_DATE: case SQL_TYPE_TIME: case SQL_TYPE_TIMESTAMP:
        return ValueKind::DateTime;
    default:
        // Decimals too: their digits would not survive a double.
        return ValueKind::Text;
    }
}

template<typename Value>
bool readFixed(SQLHSTMT statement, int column, SQLSMALLINT cType, Value& fixed, bool& isNull)
{
    SQLLEN indicator = 0;
    if (!SQL_SUCCEEDED(LazyOdbc::SQLGetData(statement, SQLUSMALLINT(column), cType, &fixed, sizeof fixed, &indicator)))
        return false;
    isNull = indicator == SQL_NULL_DATA;
    return true;
}
} // namespace

OdbcStatement::OdbcStatement(void* connection)
    : m_handle(OdbcHandle::Statement, connection)
{
}

bool OdbcStatement::succeeded(short returnCode)
{
    if (SQL_SUCCEEDED(returnCode))
        return true;
    m_lastReturnCode = returnCode;
    return false;
}

bool OdbcStatement::Execute(const QString& sql)
{
    std::vector<SQLWCHAR> text = OdbcText::FromQString(sql);
    return succeeded(LazyOdbc::SQLExecDirectW(m_handle.Get(), text.data(), SQL_NTS)) && describeColumns();
}

bool OdbcStatement::Tables()
{
    return succeeded(LazyOdbc::SQLTablesW(m_handle.Get(), nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0)) && describeColumns();
}

bool OdbcStatement::Columns(const QString& tableNamePattern)
{
    std::vector<SQLWCHAR> table = OdbcText::FromQString(tableNamePattern);
    return succeeded(LazyOdbc::SQLColumnsW(m_handle.Get(), nullptr, 0, nullptr, 0, table.data(), SQL_NTS, nullptr, 0))
        && describeColumns();
}

bool OdbcStatement::describeColumns()
{
    SQLSMALLINT count = 0;
    if (!succeeded(LazyOdbc::SQLNumResultCols(m_handle.Get(), &count)))
        return false;
    m_columnNames.clear();
    m_columnTypes.clear();
    for (SQLUSMALLINT column = 1; column <= count; ++column) {
        SQLWCHAR name[256] = {};
        SQLSMALLINT nameLength = 0, type = 0, digits = 0, nullable = 0;
        SQLULEN size = 0;
        if (!succeeded(LazyOdbc::SQLDescribeColW(m_handle.Get(), column, name, 256, &nameLength, &type, &size, &digits, &nullable)))
            return false;
        m_columnNames.push_back(OdbcText::ToQString(name));
        m_columnTypes.push_back(type);
    }
    return true;
}

bool OdbcStatement::Fetch()
{
    m_hasRow = succeeded(LazyOdbc::SQLFetch(m_handle.Get()));
    return m_hasRow;
}

int OdbcStatement::ColumnNumber(const QString& name)
{
    for (size_t index = 0; index < m_columnNames.size(); ++index)
        if (m_columnNames[index] == name)
            return int(index) + 1;
    return 0;
}

OdbcStatement::ReadResult OdbcStatement::Read(int column, QVariant& value)
{
    value = QVariant();
    if (column < 1 || size_t(column) > m_columnTypes.size())
        return ReadResult::Failed;
    SQLHSTMT statement = m_handle.Get();
    bool isNull = false;
    switch (kindOf(m_columnTypes[column - 1])) {
    case ValueKind::Integer: {
        SQLBIGINT integer = 0;
        if (!readFixed(statement, column, SQL_C_SBIGINT, integer, isNull))
            return ReadResult::Failed;
        if (!isNull)
            value = qlonglong(integer);
        return ReadResult::Read;
    }
    case ValueKind::Real: {
        double real = 0;
        if (!readFixed(statement, column, SQL_C_DOUBLE, real, isNull))
            return ReadResult::Failed;
        if (!isNull)
            value = real;
        return ReadResult::Read;
    }
    case ValueKind::DateTime: {
        SQL_TIMESTAMP_STRUCT stamp = {};
        if (!readFixed(statement, column, SQL_C_TYPE_TIMESTAMP, stamp, isNull))
            return ReadResult::Failed;
        // A stored time names no zone: UTC keeps it as written, whatever the user's zone.
        if (!isNull)
            value = QDateTime(QDate(stamp.year, stamp.month, stamp.day),
                              QTime(stamp.hour, stamp.minute, stamp.second, int(stamp.fraction / 1000000)), Qt::UTC);
        return ReadResult::Read;
    }
    case ValueKind::Bytes:
        return readChunks(column, SQL_C_BINARY, value);
    case ValueKind::Text:
        return readChunks(column, SQL_C_WCHAR, value);
    }
    return ReadResult::Failed;
}

// Reads a text or binary value piece by piece until the driver has no more of it, and gives up
// as soon as the value is known to pass its limit.
OdbcStatement::ReadResult OdbcStatement::readChunks(int column, short cType, QVariant& value)
{
    const bool isText = cType == SQL_C_WCHAR;
    const SQLLEN limit = isText ? SQLLEN(MaxTextCharacters * qsizetype(sizeof(SQLWCHAR))) : SQLLEN(MaxBinaryBytes);
    // A text piece ends with a null character that is not part of the value.
    const SQLLEN usable = isText ? ChunkSize - SQLLEN(sizeof(SQLWCHAR)) : ChunkSize;
    QByteArray chunk(ChunkSize, '\0');
    QByteArray whole;
    for (;;) {
        SQLLEN indicator = 0;
        const SQLRETURN result = LazyOdbc::SQLGetData(m_handle.Get(), SQLUSMALLINT(column), cType, chunk.data(), ChunkSize, &indicator);
        if (result == SQL_NO_DATA)
            break;
        if (!succeeded(result))
            return ReadResult::Failed;
        if (indicator == SQL_NULL_DATA)
            return ReadResult::Read;
        // The indicator tells what is left of the value, when the driver knows it.
        if (indicator != SQL_NO_TOTAL && indicator > limit - SQLLEN(whole.size()))
            return ReadResult::TooLong;
        const SQLLEN piece = (result == SQL_SUCCESS_WITH_INFO || indicator == SQL_NO_TOTAL || indicator > usable) ? usable : indicator;
        if (piece > limit - SQLLEN(whole.size()))
            return ReadResult::TooLong;
        whole.append(chunk.constData(), piece);
        if (result == SQL_SUCCESS)
            break;
    }
    if (isText)
        value = QString::fromUtf16(reinterpret_cast<const char16_t*>(whole.constData()), whole.size() / 2);
    else if (!whole.isEmpty())
        value = whole;
    return ReadResult::Read;
}
