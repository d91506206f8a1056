#pragma once

#include <QString>

namespace UniversalDb {

// The connection string for one data file through one driver, and what kind of source the
// driver's description makes it. Workbook drivers open the file writable, text drivers
// open the file's folder, where every text file is a table.
struct ODBCConnectString
{
    QString text;
    bool isSQLiteSource = false;
    bool isExcelSource = false;

    static ODBCConnectString For(const QString& filePath, const QString& driverDescription);
};

} // namespace UniversalDb
