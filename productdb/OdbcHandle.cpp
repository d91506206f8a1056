#include "productdb/OdbcHandle.h"

#include "platform/LazyOdbc.h"
#include "productdb/OdbcText.h"

OdbcHandle::OdbcHandle(Kind kind, void* parent)
    : m_kind(kind)
{
    SQLHANDLE handle = SQL_NULL_HANDLE;
    if (SQL_SUCCEEDED(LazyOdbc::SQLAllocHandle(m_kind, parent ? parent : SQL_NULL_HANDLE, &handle)))
        m_handle = handle;
}

OdbcHandle::~OdbcHandle()
{
    if (m_handle)
        LazyOdbc::SQLFreeHandle(m_kind, m_handle);
}

OdbcHandle::Diagnostic OdbcHandle::LastDiagnostic() const
{
    Diagnostic diagnostic;
    if (!m_handle)
        return diagnostic;
    SQLWCHAR state[6] = {};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    // A first call measures the message, so that a long one is read whole.
    if (!SQL_SUCCEEDED(LazyOdbc::SQLGetDiagRecW(m_kind, m_handle, 1, state, &native, nullptr, 0, &length)))
        return diagnostic;
    std::vector<SQLWCHAR> message(length + 1);
    LazyOdbc::SQLGetDiagRecW(m_kind, m_handle, 1, state, &native, message.data(), SQLSMALLINT(message.size()), &length);
    diagnostic.state = OdbcText::ToQString(state);
    diagnostic.nativeError = native;
    diagnostic.message = OdbcText::ToQString(message.data());
    return diagnostic;
}
