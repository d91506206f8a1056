#pragma once

#include "productdb/OdbcEnvironment.h"

#include <QString>

#include <memory>

// A connection of the driver manager opened with a connection string, closed with its owner.
class OdbcConnection
{
public:
    OdbcConnection();
    ~OdbcConnection();
    OdbcConnection(const OdbcConnection&) = delete;
    OdbcConnection& operator=(const OdbcConnection&) = delete;

    // Opens without ever letting the manager ask the user; on failure the diagnostic says why.
    bool Open(const QString& connectString, OdbcHandle::Diagnostic& failure);
    void Close();
    bool IsOpen() const { return m_connected; }
    void* Handle() const { return m_connection ? m_connection->Get() : nullptr; }
    // The character the driver quotes identifiers with; empty when it has none or says nothing.
    QString IdentifierQuote() const;

private:
    OdbcEnvironment m_environment;
    std::unique_ptr<OdbcHandle> m_connection;
    bool m_connected = false;
};
