#include "productdb/FirebirdStatement.h"

#include "platform/LazyFirebird.h"
#include "productdb/FirebirdClientLocale.h"
#include "productdb/FirebirdException.h"
#include "productdb/FirebirdWatchdog.h"

#include <iberror.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace {
int baseType(const XSQLVAR& column)
{
    return column.sqltype & ~1;
}

FirebirdException incompatible(const XSQLVAR& column, const char* wanted)
{
    return FirebirdException(QByteArrayLiteral("Incompatible types: column ")
                             + QByteArray(column.aliasname, column.aliasname_length) + " cannot be read as "
                             + wanted);
}

// A scaled whole number (NUMERIC, DECIMAL) as the number it stands for.
double scaled(int64_t number, short scale)
{
    return double(number) * std::pow(10.0, scale);
}

template <typename T> T read(const XSQLVAR& column)
{
    T number;
    std::memcpy(&number, column.sqldata, sizeof number);
    return number;
}

int statementType(FirebirdHandle* statement)
{
    static const char request[] = {isc_info_sql_stmt_type};
    char answer[16] = {};
    const FirebirdClientLocale neutral;
    ISC_STATUS_ARRAY status;
    LazyFirebird::isc_dsql_sql_info(status, statement, sizeof request, request, sizeof answer, answer);
    FirebirdException::throwOnError(status);
    const short length = short(LazyFirebird::isc_vax_integer(answer + 1, 2));
    return int(LazyFirebird::isc_vax_integer(answer + 3, length));
}
} // namespace

// The output columns of a prepared statement and the buffers the client fills for each row.
struct FirebirdStatement::Descriptor
{
    // Here, not in the anonymous namespace: a member's type must not come from there.
    struct FreeArea
    {
        void operator()(XSQLDA* area) const { std::free(area); }
    };
    using Area = std::unique_ptr<XSQLDA, FreeArea>;

    static Area makeArea(int count)
    {
        const int capacity = std::max(count, 1);
        Area area(static_cast<XSQLDA*>(std::calloc(1, XSQLDA_LENGTH(capacity))));
        if (!area)
            throw FirebirdException(QByteArrayLiteral("Out of memory"));
        area->version = SQLDA_VERSION1;
        area->sqln = short(capacity);
        return area;
    }

    Area area;
    std::vector<std::vector<char>> buffers;
    std::vector<ISC_SHORT> nulls;

    XSQLVAR& at(int column) const { return area->sqlvar[column - 1]; }
    int count() const { return area->sqld; }

    void allocate()
    {
        buffers.resize(size_t(count()));
        nulls.assign(size_t(count()), 0);
        for (int i = 0; i < count(); ++i) {
            XSQLVAR& column = area->sqlvar[i];
            const size_t size = baseType(column) == SQL_VARYING ? column.sqllen + sizeof(ISC_SHORT) : column.sqllen;
            buffers[size_t(i)].assign(std::max<size_t>(size, 1), 0);
            column.sqldata = buffers[size_t(i)].data();
            column.sqlind = &nulls[size_t(i)];
        }
    }
};

FirebirdStatementPtr FirebirdStatement::Create(const FirebirdTransactionPtr& transaction)
{
    if (!transaction)
        throw FirebirdException(QByteArrayLiteral("Statement without a transaction"));
    return FirebirdStatementPtr(new FirebirdStatement(transaction));
}

FirebirdStatement::FirebirdStatement(const FirebirdTransactionPtr& transaction)
    : m_transaction(transaction)
{
}

FirebirdStatement::~FirebirdStatement()
{
    release();
}

void FirebirdStatement::release()
{
    m_output.reset();
    m_cursorOpen = false;
    m_hasRow = false;
    m_engineTime = {};
    if (m_handle == 0)
        return;
    const FirebirdClientLocale neutral;
    ISC_STATUS_ARRAY status;
    LazyFirebird::isc_dsql_free_statement(status, &m_handle, DSQL_drop);
    m_handle = 0;
}

void FirebirdStatement::Execute(const QByteArray& sql, const QByteArrayList& parameters)
{
    release();
    if (!m_transaction->Started())
        throw FirebirdException(QByteArrayLiteral("Transaction is not started"));
    const FirebirdClientLocale neutral;
    ISC_STATUS_ARRAY status;
    LazyFirebird::isc_dsql_allocate_statement(status, m_transaction->Database()->Handle(), &m_handle);
    FirebirdException::throwOnError(status);

    auto output = std::make_unique<Descriptor>();
    output->area = Descriptor::makeArea(1);
    inEngine([&] {
        LazyFirebird::isc_dsql_prepare(status, m_transaction->Handle(), &m_handle, 0, sql.constData(), SQL_DIALECT_V6,
                                       output->area.get());
    });
    FirebirdException::throwOnError(status);
    if (output->area->sqld > output->area->sqln) {
        output->area = Descriptor::makeArea(output->area->sqld);
        LazyFirebird::isc_dsql_describe(status, &m_handle, SQL_DIALECT_V6, output->area.get());
        FirebirdException::throwOnError(status);
    }
    output->allocate();

    Descriptor::Area input = Descriptor::makeArea(int(parameters.size()));
    LazyFirebird::isc_dsql_describe_bind(status, &m_handle, SQL_DIALECT_V6, input.get());
    FirebirdException::throwOnError(status);
    if (input->sqld != parameters.size())
        throw FirebirdException(QByteArrayLiteral("Wrong number of parameters: the statement takes ")
                                + QByteArray::number(input->sqld) + ", " + QByteArray::number(parameters.size())
                                + " given");
    for (int i = 0; i < input->sqld; ++i) {
        XSQLVAR& parameter = input->sqlvar[i];
        const QByteArray& text = parameters[i];
        if (text.size() > std::numeric_limits<ISC_SHORT>::max())
            throw FirebirdException(QByteArrayLiteral("Parameter too long"));
        // The client converts the text to the parameter's own type.
        parameter.sqltype = SQL_TEXT;
        parameter.sqllen = ISC_SHORT(text.size());
        parameter.sqldata = const_cast<char*>(text.constData());
        parameter.sqlind = nullptr;
    }

    const bool query = statementType(&m_handle) == isc_info_sql_stmt_select;
    inEngine([&] {
        LazyFirebird::isc_dsql_execute(status, m_transaction->Handle(), &m_handle, SQL_DIALECT_V6,
                                       input->sqld > 0 ? input.get() : nullptr);
    });
    FirebirdException::throwOnError(status);
    m_output = std::move(output);
    m_cursorOpen = query;
}

bool FirebirdStatement::Fetch()
{
    if (!m_cursorOpen)
        throw FirebirdException(QByteArrayLiteral("No query is open to fetch from"));
    const FirebirdClientLocale neutral;
    ISC_STATUS_ARRAY status;
    ISC_STATUS result = 0;
    inEngine([&] { result = LazyFirebird::isc_dsql_fetch(status, &m_handle, SQL_DIALECT_V6, m_output->area.get()); });
    if (result == 100) {
        m_cursorOpen = false;
        m_hasRow = false;
        return false;
    }
    FirebirdException::throwOnError(status);
    if (m_rowsLeft) {
        if (*m_rowsLeft <= 0)
            throw FirebirdException(QByteArrayLiteral("Row allowance used up"), FirebirdException::Cause::RowLimit);
        --*m_rowsLeft;
    }
    m_hasRow = true;
    return true;
}

void FirebirdStatement::inEngine(const std::function<void()>& call)
{
    FirebirdDatabase& database = *m_transaction->Database();
    const std::optional<std::chrono::milliseconds> limit = database.TimeLimit();
    if (!limit) {
        call();
        return;
    }
    const auto left = *limit - m_engineTime;
    const auto start = std::chrono::steady_clock::now();
    // A statement whose time is spent goes no further, though its last call ended just in time.
    const bool cancelled = left <= left.zero() || database.Watchdog().Run(left, call);
    m_engineTime += std::chrono::steady_clock::now() - start;
    if (cancelled)
        throw FirebirdException(QByteArrayLiteral("Statement cancelled after ") + QByteArray::number(qint64(limit->count()))
                                    + " ms",
                                FirebirdException::Cause::TimeLimit);
}

int FirebirdStatement::Columns() const
{
    return m_output ? m_output->count() : 0;
}

QByteArray FirebirdStatement::ColumnName(int column) const
{
    ColumnType(column);
    const XSQLVAR& described = m_output->at(column);
    return QByteArray(described.aliasname, described.aliasname_length);
}

FirebirdStatement::ColumnKind FirebirdStatement::ColumnType(int column) const
{
    if (column < 1 || column > Columns())
        throw FirebirdException(QByteArrayLiteral("Column index out of range: ") + QByteArray::number(column));
    switch (baseType(m_output->at(column))) {
    case SQL_TEXT:
    case SQL_VARYING:
        return ColumnKind::Text;
    case SQL_SHORT:
        return ColumnKind::Smallint;
    case SQL_LONG:
        return ColumnKind::Integer;
    case SQL_INT64:
        return ColumnKind::Largeint;
    case SQL_FLOAT:
        return ColumnKind::Float;
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return ColumnKind::Double;
    case SQL_TIMESTAMP:
        return ColumnKind::Timestamp;
    case SQL_TYPE_DATE:
        return ColumnKind::Date;
    case SQL_TYPE_TIME:
        return ColumnKind::Time;
    case SQL_BLOB:
        return ColumnKind::Blob;
    case SQL_BOOLEAN:
        return ColumnKind::Boolean;
    default:
        return ColumnKind::Other;
    }
}

int FirebirdStatement::columnOf(const QByteArray& name) const
{
    for (int column = 1; column <= Columns(); ++column) {
        const XSQLVAR& described = m_output->at(column);
        if (QByteArray(described.aliasname, described.aliasname_length) == name)
            return column;
    }
    throw FirebirdException(QByteArrayLiteral("Column name not found: ") + name);
}

const void* FirebirdStatement::value(int column) const
{
    ColumnType(column);
    if (!m_hasRow)
        throw FirebirdException(QByteArrayLiteral("No row has been fetched"));
    const XSQLVAR& described = m_output->at(column);
    return (described.sqltype & 1) && *described.sqlind < 0 ? nullptr : described.sqldata;
}

bool FirebirdStatement::Get(int column, QByteArray& text)
{
    if (!value(column))
        return true;
    const XSQLVAR& described = m_output->at(column);
    switch (baseType(described)) {
    case SQL_TEXT: {
        // CHAR values come padded with blanks to their declared length.
        QByteArray padded(described.sqldata, described.sqllen);
        qsizetype end = padded.size();
        while (end > 0 && padded[end - 1] == ' ')
            --end;
        text = padded.left(std::min(end, m_textLimit.value_or(end)));
        return false;
    }
    case SQL_VARYING: {
        const qsizetype length = read<ISC_SHORT>(described);
        text = QByteArray(described.sqldata + sizeof(ISC_SHORT), std::min(length, m_textLimit.value_or(length)));
        return false;
    }
    case SQL_BLOB:
        text = readBlob(column);
        return false;
    default:
        throw incompatible(described, "text");
    }
}

bool FirebirdStatement::Get(int column, double& number)
{
    if (!value(column))
        return true;
    const XSQLVAR& described = m_output->at(column);
    switch (baseType(described)) {
    case SQL_SHORT:
        number = scaled(read<ISC_SHORT>(described), described.sqlscale);
        return false;
    case SQL_LONG:
        number = scaled(read<ISC_LONG>(described), described.sqlscale);
        return false;
    case SQL_INT64:
        number = scaled(read<ISC_INT64>(described), described.sqlscale);
        return false;
    case SQL_FLOAT:
        number = read<float>(described);
        return false;
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        number = read<double>(described);
        return false;
    default:
        throw incompatible(described, "a number");
    }
}

bool FirebirdStatement::Get(int column, int32_t& number)
{
    if (!value(column))
        return true;
    const XSQLVAR& described = m_output->at(column);
    if (described.sqlscale != 0)
        throw incompatible(described, "an integer");
    switch (baseType(described)) {
    case SQL_SHORT:
        number = read<ISC_SHORT>(described);
        return false;
    case SQL_LONG:
        number = read<ISC_LONG>(described);
        return false;
    case SQL_INT64: {
        const ISC_INT64 wide = read<ISC_INT64>(described);
        if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max())
            throw FirebirdException(QByteArrayLiteral("Value out of range of an integer in column ")
                                    + QByteArray(described.aliasname, described.aliasname_length));
        number = int32_t(wide);
        return false;
    }
    case SQL_BOOLEAN:
        number = read<FB_BOOLEAN>(described) ? 1 : 0;
        return false;
    default:
        throw incompatible(described, "an integer");
    }
}

QByteArray FirebirdStatement::readBlob(int column)
{
    ISC_QUAD id = read<ISC_QUAD>(m_output->at(column));
    FirebirdHandle blob = 0;
    const FirebirdClientLocale neutral;
    ISC_STATUS_ARRAY status;
    LazyFirebird::isc_open_blob2(status, m_transaction->Database()->Handle(), m_transaction->Handle(), &blob, &id, 0, nullptr);
    FirebirdException::throwOnError(status);
    QByteArray contents;
    char segment[8192];
    const qsizetype limit = m_textLimit.value_or(std::numeric_limits<qsizetype>::max());
    bool full = false;
    while (!full) {
        unsigned short length = 0;
        const ISC_STATUS result = LazyFirebird::isc_get_segment(status, &blob, &length, sizeof segment, segment);
        if (result != 0 && result != isc_segment)
            break;
        contents.append(segment, std::min(qsizetype(length), limit - contents.size()));
        full = contents.size() >= limit;
    }
    const bool ended = full || status[1] == isc_segstr_eof;
    ISC_STATUS_ARRAY closing;
    LazyFirebird::isc_close_blob(closing, &blob);
    if (!ended)
        FirebirdException::throwOnError(status);
    return contents;
}
