#include "productdb/CODBCDataSource.h"

#include "services/IAppInterface.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/ODBCConnectString.h"
#include "productdb/OdbcStatement.h"

#include <QDebug>

#include <algorithm>

namespace UniversalDb {

namespace {
constexpr int MaxErrorLength = 255;

void showMessage(const QString& text, unsigned style)
{
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(text, style);
}

// The text of a result column of the current row; empty when null or unreadable.
QString textAt(OdbcStatement& statement, int column)
{
    QVariant value;
    statement.Read(column, value);
    return value.toString();
}

template<typename Integer>
Integer integerAt(OdbcStatement& statement, int column)
{
    QVariant value;
    statement.Read(column, value);
    return Integer(value.toLongLong());
}

// What a row holds in memory, its values' texts and bytes with it.
qint64 bytesOf(const ODBCRow& row)
{
    qint64 bytes = qint64(sizeof(ODBCRow) + row.size() * sizeof(QVariant));
    for (const QVariant& value : row)
        if (value.typeId() == QMetaType::QString)
            bytes += qint64(value.toString().size()) * qint64(sizeof(QChar));
        else if (value.typeId() == QMetaType::QByteArray)
            bytes += value.toByteArray().size();
    return bytes;
}

// The first "keyword=value" entry of a driver's attribute list.
QString firstAttribute(const QString& attributes)
{
    return attributes.left(attributes.indexOf(QChar(0)));
}
} // namespace

std::vector<std::pair<QString, QString>> CODBCDataSource::GetDrivers(int odbcVersion)
{
    std::vector<std::pair<QString, QString>> drivers = OdbcEnvironment(odbcVersion).Drivers();
    for (auto& driver : drivers)
        driver.second = firstAttribute(driver.second);
    std::stable_sort(drivers.begin(), drivers.end(),
                     [](const auto& left, const auto& right) { return left.first < right.first; });
    return drivers;
}

int CODBCDataSource::Connect(const QString& filePath, const QString& driverDescription)
{
    if (driverDescription.isEmpty()) {
        showMessage(QStringLiteral("ODBC Driver name is empty!"), MsgBox::MB_OK);
        return 0;
    }
    Close();
    const ODBCConnectString connectString = ODBCConnectString::For(filePath, driverDescription);
    m_isSQLiteSource = connectString.isSQLiteSource;
    m_isExcelSource = connectString.isExcelSource;
    OdbcHandle::Diagnostic failure;
    if (m_database.Open(connectString.text, failure))
        return 1;
    showMessage(QStringLiteral("Database connection error:\n\n%1").arg(failure.message.left(MaxErrorLength)),
                MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION);
    return 0;
}

void CODBCDataSource::Close()
{
    m_database.Close();
}

QStringList CODBCDataSource::GetTables()
{
    QStringList names;
    OdbcStatement statement(m_database.Handle());
    if (!statement.IsValid() || !statement.Tables())
        return names;
    constexpr int NameColumn = 3, TypeColumn = 4;
    while (statement.Fetch()) {
        const QString name = textAt(statement, NameColumn);
        // Workbook drivers report sheets and named ranges under types of their own.
        if (m_isExcelSource || textAt(statement, TypeColumn).compare(QLatin1String("TABLE"), Qt::CaseInsensitive) == 0)
            names << name;
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<CppSQLLite3FieldInfo> CODBCDataSource::GetTableColumns(const QString& tableName)
{
    std::vector<CppSQLLite3FieldInfo> columns;
    OdbcStatement statement(m_database.Handle());
    if (!statement.IsValid() || !statement.Columns(tableName))
        return columns;
    while (statement.Fetch()) {
        CppSQLLite3FieldInfo field;
        field.tableCatalog = textAt(statement, 1);
        field.tableSchema = textAt(statement, 2);
        field.tableName = textAt(statement, 3);
        field.columnName = textAt(statement, 4);
        field.dataType = integerAt<qint16>(statement, 5);
        field.typeName = textAt(statement, 6);
        field.columnSize = integerAt<qint32>(statement, 7);
        field.bufferLength = integerAt<qint32>(statement, 8);
        field.decimalDigits = integerAt<qint16>(statement, 9);
        field.numPrecRadix = integerAt<qint16>(statement, 10);
        field.nullable = integerAt<qint16>(statement, 11);
        field.remarks = textAt(statement, 12);
        field.columnDefault = textAt(statement, 13);
        field.sqlDataType = integerAt<qint16>(statement, 14);
        field.sqlDatetimeSub = integerAt<qint16>(statement, 15);
        field.charOctetLength = integerAt<qint32>(statement, 16);
        field.ordinalPosition = integerAt<qint32>(statement, 17);
        field.isNullable = textAt(statement, 18);
        columns.push_back(field);
    }
    return columns;
}

QString CODBCDataSource::QuotedTable(const QString& tableName, const QString& driverQuote)
{
    // Brackets suit the workbook and desktop drivers, whose sheet names end in '$'; a name that
    // holds a closing bracket needs the driver's own quotes, doubled inside the name. Without
    // them such a name would end the brackets and say the rest of the statement itself.
    if (!tableName.contains(QLatin1Char(']')))
        return QLatin1Char('[') + tableName + QLatin1Char(']');
    if (driverQuote.isEmpty())
        return QString();
    return driverQuote + QString(tableName).replace(driverQuote, driverQuote + driverQuote) + driverQuote;
}

size_t CODBCDataSource::OpenTable(const QString& tableName, const std::vector<CppSQLLite3FieldInfo>& fields, ODBCRows& rows)
{
    if (tableName.isEmpty())
        return rows.size();
    const QString quoted = QuotedTable(tableName, m_database.IdentifierQuote());
    if (quoted.isEmpty()) {
        showMessage(QStringLiteral("The table [%1] cannot be read: its name holds a ']' and the driver has no quotes "
                                   "for such a name. Rename the table and import it again.")
                        .arg(tableName),
                    MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        return rows.size();
    }
    OdbcStatement recordset(m_database.Handle());
    if (!recordset.IsValid() || !recordset.Execute(QStringLiteral("SELECT * FROM %1").arg(quoted))) {
        const OdbcHandle::Diagnostic error = recordset.LastDiagnostic();
        showMessage(QStringLiteral("Database error: '%1', '%2'\nReturn Code: %3")
                        .arg(error.message, QStringLiteral("State:%1,Native:%2").arg(error.state).arg(error.nativeError))
                        .arg(recordset.LastReturnCode()),
                    MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        return rows.size();
    }
    const size_t before = rows.size();
    size_t dropped = 0, refused = 0, position = 0;
    qint64 held = 0;
    QString firstRefusal;
    while (recordset.Fetch()) {
        ++position;
        ODBCRow row;
        QString column;
        switch (ReadRow(recordset, fields, row, column)) {
        case OdbcStatement::ReadResult::Read:
            held += bytesOf(row);
            if (held > m_maxTableBytes) {
                rows.resize(before);
                showMessage(QStringLiteral("The table [%1] holds more than the %2 bytes an import may take in memory; "
                                           "nothing of it was read. Split it into smaller tables.")
                                .arg(tableName)
                                .arg(m_maxTableBytes),
                            MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
                return rows.size();
            }
            rows.push_back(std::move(row));
            break;
        case OdbcStatement::ReadResult::Failed: ++dropped; break;
        case OdbcStatement::ReadResult::TooLong:
            if (!refused++)
                firstRefusal = QStringLiteral("row %1, column [%2]").arg(position).arg(column);
            break;
        }
    }
    if (dropped)
        qDebug().noquote() << QStringLiteral("\nERROR: CODBCDataSource::OpenTable: %1 row(s) of [%2] could not be read whole and were left out")
                                  .arg(dropped)
                                  .arg(tableName);
    if (refused)
        showMessage(QStringLiteral("%1 row(s) of [%2] were left out: they hold a value longer than the %3 characters of "
                                   "text or %4 bytes of binary data that a field may take. The first is %5.")
                        .arg(refused)
                        .arg(tableName)
                        .arg(OdbcStatement::MaxTextCharacters)
                        .arg(OdbcStatement::MaxBinaryBytes)
                        .arg(firstRefusal),
                    MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    return rows.size();
}

OdbcStatement::ReadResult CODBCDataSource::ReadRow(OdbcStatement& recordset, const std::vector<CppSQLLite3FieldInfo>& fields,
                                                   ODBCRow& row, QString& failedColumn)
{
    if (!recordset.HasRow())
        return OdbcStatement::ReadResult::Failed;
    row.assign(fields.size(), QVariant());
    // Many drivers give the columns of a row only in ascending order.
    std::vector<std::pair<int, size_t>> reads;
    for (size_t index = 0; index < fields.size(); ++index)
        if (!fields[index].columnName.isEmpty())
            reads.emplace_back(recordset.ColumnNumber(fields[index].columnName), index);
    std::stable_sort(reads.begin(), reads.end());
    for (const auto& [column, index] : reads) {
        const OdbcStatement::ReadResult result = recordset.Read(column, row[index]);
        if (result != OdbcStatement::ReadResult::Read) {
            failedColumn = fields[index].columnName;
            return result;
        }
    }
    return OdbcStatement::ReadResult::Read;
}

} // namespace UniversalDb
