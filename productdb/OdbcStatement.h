#pragma once

#include "productdb/OdbcHandle.h"

#include <QString>
#include <QVariant>

#include <vector>

// A statement on an open connection and the result it produced, read row by row. Values
// come as QVariant in their natural type: null, integer, real, text, bytes or date-time.
class OdbcStatement
{
public:
    explicit OdbcStatement(void* connection);

    bool IsValid() const { return m_handle.IsValid(); }

    // Each runs one statement or catalog call; false when it failed.
    bool Execute(const QString& sql);
    bool Tables();
    bool Columns(const QString& tableNamePattern);

    // Moves to the next row; false at the end or on failure.
    bool Fetch();
    bool HasRow() const { return m_hasRow; }

    // The 1-based number of the result column of that name; 0 when there is none.
    int ColumnNumber(const QString& name);
    // Reads one column of the current row; false when the driver could not give it.
    bool Read(int column, QVariant& value);

    // The return code of the latest call that failed, and its diagnostic.
    int LastReturnCode() const { return m_lastReturnCode; }
    OdbcHandle::Diagnostic LastDiagnostic() const { return m_handle.LastDiagnostic(); }

private:
    bool succeeded(short returnCode);
    bool describeColumns();
    bool readChunks(int column, short cType, QVariant& value);

    OdbcHandle m_handle;
    bool m_hasRow = false;
    int m_lastReturnCode = 0;
    std::vector<QString> m_columnNames;
    std::vector<short> m_columnTypes;
};
