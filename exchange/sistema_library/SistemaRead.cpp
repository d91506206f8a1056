#include "exchange/sistema_library/SistemaRead.h"

#include "exchange/sistema_library/SistemaMessages.h"
#include "platform/Windows1252.h"
#include "productdb/FirebirdException.h"
#include "productdb/IBPPDb.h"
#include "serialization/XMLFileText.h"

namespace {
// The allowance of rows of the read in progress; expired when none is.
std::weak_ptr<qsizetype>& allowanceInProgress()
{
    static std::weak_ptr<qsizetype> allowance;
    return allowance;
}
} // namespace

bool SistemaRead::CanRead(const IBPPDb* library)
{
    return library && library->IsConnected();
}

bool SistemaRead::Attempt(const IBPPDb& library, const std::function<void(SistemaRead&)>& read)
{
    const bool nested = !allowanceInProgress().expired();
    try {
        SistemaRead transaction(library);
        read(transaction);
        return true;
    } catch (const FirebirdException& error) {
        if (nested && EndsTheRead(error))
            throw;
        SistemaMessages::ShowClientError(library, error);
        return false;
    }
}

bool SistemaRead::EndsTheRead(const FirebirdException& error)
{
    return error.cause() != FirebirdException::Cause::Client;
}

SistemaRead::SistemaRead(const IBPPDb& library)
    : m_rowsLeft(allowanceInProgress().lock())
    , m_transaction(FirebirdTransaction::Create(library.GetDb()))
{
    if (!m_rowsLeft) {
        m_rowsLeft = std::make_shared<qsizetype>(library.GetReadLimits().rowsPerRead);
        allowanceInProgress() = m_rowsLeft;
    }
    m_transaction->StartReadOnly();
}

FirebirdStatement& SistemaRead::Run(const QByteArray& sql, const QByteArrayList& keys)
{
    m_statements.push_back(FirebirdStatement::Create(m_transaction));
    // One byte beyond the longest text, so that a longer one is known and cut with its mark;
    // a hostile file's text of any size costs no more.
    m_statements.back()->SetTextLimit(SistemaRow::LongestText + 1);
    m_statements.back()->SetRowAllowance(m_rowsLeft);
    m_statements.back()->Execute(sql, keys);
    return *m_statements.back();
}

QString SistemaRow::Text(const char* column) const
{
    return cutText(fromWindows1252(Code(column)), LongestText);
}

std::optional<QString> SistemaRow::TextIfAny(const char* column) const
{
    QByteArray value;
    if (m_statement.Get(QByteArray(column), value))
        return std::nullopt;
    return cutText(fromWindows1252(value), LongestText);
}

QByteArray SistemaRow::Code(const char* column) const
{
    QByteArray value;
    m_statement.Get(QByteArray(column), value);
    return value;
}

std::optional<double> SistemaRow::Number(const char* column) const
{
    double value = 0.0;
    if (m_statement.Get(QByteArray(column), value))
        return std::nullopt;
    return value;
}

std::optional<int32_t> SistemaRow::Integer(const char* column) const
{
    int32_t value = 0;
    if (m_statement.Get(QByteArray(column), value))
        return std::nullopt;
    return value;
}
