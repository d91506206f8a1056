#include "productdb/ODBCConnectString.h"

namespace UniversalDb {

namespace {
// The path without its last element; old paths may use either separator.
QString folderOf(const QString& filePath)
{
    const qsizetype separator = std::max(filePath.lastIndexOf(QLatin1Char('/')), filePath.lastIndexOf(QLatin1Char('\\')));
    return separator < 0 ? QString() : filePath.left(separator);
}

// The value between braces, as the driver manager reads it: a closing brace inside is doubled.
QString braced(const QString& value)
{
    return QLatin1Char('{') + QString(value).replace(QLatin1Char('}'), QStringLiteral("}}")) + QLatin1Char('}');
}

// A "key=value" pair that says only what the value says: a separator, an opening brace first or
// a blank at either end of the value would otherwise end the pair early, start a braced value
// or be dropped. Braces inside a value are read as they stand, and drivers that read no braced
// values (SQLite's among them) open such paths as before.
QString attribute(const QString& key, const QString& value)
{
    const bool plain = !value.contains(QLatin1Char(';'))
        && (value.isEmpty() || (value.front() != QLatin1Char('{') && !value.front().isSpace() && !value.back().isSpace()));
    return key + QLatin1Char('=') + (plain ? value : braced(value));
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
    result.text = QStringLiteral("DRIVER=") + braced(driverDescription) + QLatin1Char(';') + attribute(key, value) + options;
    return result;
}

} // namespace UniversalDb
