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

    // The longest value a read takes. A workbook cell holds at most 32767 characters, and no
    // field of a product record comes near it; bytes get room for a picture. Anything longer
    // comes from a damaged or hostile file and is refused rather than held in memory.
    static constexpr qsizetype MaxTextCharacters = 32767;
    static constexpr qsizetype MaxBinaryBytes = qsizetype(16) << 20;

    enum class ReadResult { Read, Failed, TooLong };

    // The 1-based number of the result column of that name; 0 when there is none.
    int ColumnNumber(const QString& name);
    // Reads one column of the current row into value, which stays null unless it was read.
    ReadResult Read(int column, QVariant& value);

    // The return code of the latest call that failed, and its diagnostic.
    int LastReturnCode() const { return m_lastReturnCode; }
    OdbcHandle::Diagnostic LastDiagnostic() const { return m_handle.LastDiagnostic(); }

private:
    bool succeeded(short returnCode);
    bool describeColumns();
    ReadResult readChunks(int column, short cType, QVariant& value);

    OdbcHandle m_handle;
    bool m_hasRow = false;
    int m_lastReturnCode = 0;
    std::vector<QString> m_columnNames;
    std::vector<short> m_columnTypes;
};
