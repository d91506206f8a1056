#pragma once

#include <QString>

// One handle of the ODBC driver manager (environment, connection or statement), freed
// with its owner. The driver manager's headers stay out of this header: their type names
// (BOOL, DWORD, ...) would leak into every file that includes it.
class OdbcHandle
{
public:
    enum Kind : short { Environment = 1, Connection = 2, Statement = 3 };

    // The first diagnostic record of a failed call.
    struct Diagnostic
    {
        QString state;
        int nativeError = 0;
        QString message;
    };

    // Allocates a handle of the kind below parent (null for an environment); IsValid tells
    // whether the driver manager gave one.
    OdbcHandle(Kind kind, void* parent);
    ~OdbcHandle();
    OdbcHandle(const OdbcHandle&) = delete;
    OdbcHandle& operator=(const OdbcHandle&) = delete;

    bool IsValid() const { return m_handle != nullptr; }
    void* Get() const { return m_handle; }
    Diagnostic LastDiagnostic() const;

private:
    Kind m_kind;
    void* m_handle = nullptr;
};
