#pragma once

#include "platform/CppSQLLite3FieldInfo.h"
#include "productdb/OdbcConnection.h"
#include "productdb/OdbcStatement.h"

#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace UniversalDb {

// One row of a table read into memory: a value per entry of the field list it was read with.
using ODBCRow = std::vector<QVariant>;
using ODBCRows = std::vector<ODBCRow>;

// Foreign data files (workbooks, text files, SQLite files, FoxPro databases) read through
// an installed ODBC driver, for the import of products and accessories.
class CODBCDataSource
{
public:
    // The most the rows of one table may hold in memory: a bigger table is not read at all, as
    // an import that must fit in memory beside the program. A product catalog of a hundred
    // thousand records stays far below it.
    static constexpr qint64 MaxTableBytes = qint64(1) << 30;

    explicit CODBCDataSource(qint64 tableBytes = MaxTableBytes) : m_maxTableBytes(tableBytes) {}

    // The installed drivers as (description, first attribute entry), sorted by description.
    static std::vector<std::pair<QString, QString>> GetDrivers(int odbcVersion);

    // Non-zero when the file could be opened through the driver.
    int Connect(const QString& filePath, const QString& driverDescription);
    void Close();
    bool IsOpen() const { return m_database.IsOpen(); }
    int IsSQLiteSource() const { return m_isSQLiteSource; }
    int IsExcelSource() const { return m_isExcelSource; }

    QStringList GetTables();
    std::vector<CppSQLLite3FieldInfo> GetTableColumns(const QString& tableName);
    // Appends the table's rows to rows and returns their number afterwards. A row that
    // cannot be read whole, or that holds a value past the read limits, is left out, so that
    // no import takes half a record; a table past the memory limit gives no rows.
    size_t OpenTable(const QString& tableName, const std::vector<CppSQLLite3FieldInfo>& fields, ODBCRows& rows);
    // Reads the recordset's current record into row; when a field could not be read, or was too
    // long, its column is named in failedColumn.
    OdbcStatement::ReadResult ReadRow(OdbcStatement& recordset, const std::vector<CppSQLLite3FieldInfo>& fields, ODBCRow& row,
                                      QString& failedColumn);
    // The table name quoted for the statement that reads it, given the driver's identifier quote
    // (empty for none); empty when the driver has no way to quote it.
    static QString QuotedTable(const QString& tableName, const QString& driverQuote);

private:

    qint64 m_maxTableBytes;
    int m_isSQLiteSource = 0;
    int m_isExcelSource = 0;
    OdbcConnection m_database;
};

} // namespace UniversalDb
