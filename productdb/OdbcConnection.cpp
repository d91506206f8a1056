#include "productdb/OdbcConnection.h"

#include "platform/LazyOdbc.h"
#include "productdb/OdbcText.h"

OdbcConnection::OdbcConnection()
    : m_environment(SQL_OV_ODBC3)
{
}

OdbcConnection::~OdbcConnection()
{
    Close();
}

bool OdbcConnection::Open(const QString& connectString, OdbcHandle::Diagnostic& failure)
{
    Close();
    if (!m_environment.IsValid()) {
        failure.message = QStringLiteral("The ODBC driver manager is not available.");
        return false;
    }
    m_connection = std::make_unique<OdbcHandle>(OdbcHandle::Connection, m_environment.Handle());
    if (!m_connection->IsValid()) {
        failure.message = QStringLiteral("No ODBC connection could be allocated.");
        return false;
    }
    std::vector<SQLWCHAR> text = OdbcText::FromQString(connectString);
    SQLSMALLINT completedLength = 0;
    const SQLRETURN result = LazyOdbc::SQLDriverConnectW(m_connection->Get(), nullptr, text.data(), SQL_NTS, nullptr, 0,
                                               &completedLength, SQL_DRIVER_NOPROMPT);
    m_connected = SQL_SUCCEEDED(result);
    if (!m_connected) {
        failure = m_connection->LastDiagnostic();
        m_connection.reset();
    }
    return m_connected;
}

QString OdbcConnection::IdentifierQuote() const
{
    if (!m_connected)
        return {};
    SQLWCHAR quote[8] = {};
    SQLSMALLINT length = 0;
    if (!SQL_SUCCEEDED(LazyOdbc::SQLGetInfoW(m_connection->Get(), SQL_IDENTIFIER_QUOTE_CHAR, quote, sizeof(quote), &length)))
        return {};
    quote[7] = 0;
    return OdbcText::ToQString(quote).trimmed();
}

void OdbcConnection::Close()
{
    if (m_connected)
        LazyOdbc::SQLDisconnect(m_connection->Get());
    m_connected = false;
    m_connection.reset();
}
