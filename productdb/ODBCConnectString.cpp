#include "productdb/ODBCConnectString.h"

namespace UniversalDb {

namespace {
// The path without its last element; old paths may use either separator.
QString folderOf(const QString& filePath)
{
    const qsizetype separator = std::max(filePath.lastIndexOf(QLatin1Char('/')), filePath.lastIndexOf(QLatin1Char('\\')));
    return separator < 0 ? QString() : filePath.left(separator);
}
} // namespace

ODBCConnectString ODBCConnectString::For(const QString& filePath, const QString& driverDescription)
{
    ODBCConnectString result;
    QString key = QStringLiteral("DBQ");
    QString value = filePath;
    QString options;
    // The first test that holds decides, so "SQLite" wins over "csv" in one description.
    if (driverDescription.contains(QLatin1String("Microsoft Excel"))) {
        options = QStringLiteral(";ReadOnly=0;");
        result.isExcelSource = true;
    } else if (driverDescription.contains(QLatin1String("SQLite"))) {
        key = QStringLiteral("Database");
        result.isSQLiteSource = true;
    } else if (driverDescription.contains(QLatin1String("Visual FoxPro"))) {
        key = QStringLiteral("SourceDB");
    } else if (driverDescription.contains(QLatin1String("csv")) || driverDescription.contains(QLatin1String("txt"))) {
        value = folderOf(filePath);
        options = QStringLiteral(";Extensions=asc,csv,tab,txt;");
    }
    result.text = QStringLiteral("DRIVER={%1};%2=%3%4").arg(driverDescription, key, value, options);
    return result;
}

} // namespace UniversalDb
