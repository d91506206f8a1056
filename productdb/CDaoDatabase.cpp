#include "productdb/CDaoDatabase.h"

#include "services/IAppInterface.h"
#include "platform/CppSQLite3Exception.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/MdbImporter.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <limits>
#include <sqlite3.h>

namespace MyDAODatabases {

CDaoDatabase::~CDaoDatabase()
{
    Close();
}

int CDaoDatabase::Close()
{
    if (!m_db.isOpen())
        return 0;
    m_db.close();
    m_path.clear();
    return 1;
}

int CDaoDatabase::IsOpen() const
{
    return m_db.isOpen() ? 1 : 0;
}

QString CDaoDatabase::GetPath() const
{
    return m_path;
}

void CDaoDatabase::ShowErrorBox(const CppSQLite3Exception& error)
{
    // SQLite errors carry no help file, so the box only tells; it asks nothing.
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(QStringLiteral("%1   (%2)").arg(error.errorMessage()).arg(error.errorCode()),
            MsgBox::MB_OK | MsgBox::MB_ICONERROR);
}

int CDaoDatabase::CreateFile(const QString& path, const DaoSchema& schema, const QString& replacedTrace)
{
    if (QFile::exists(path)) {
        // A file that stays would receive our tables beside its own.
        if (!QFile::remove(path))
            return 0;
        qDebug().noquote() << replacedTrace;
    }
    CppSQLite3DB db;
    try {
        db.open(path, CppSQLite3DB::OpenReadWrite | CppSQLite3DB::OpenCreate);
        for (const DaoTable& table : schema)
            db.execDML(table.CreateStatement());
        db.close();
        return 1;
    } catch (const CppSQLite3Exception&) {
        db.close();
        QFile::remove(path);
        return 0;
    }
}

int CDaoDatabase::OpenFile(const QString& path, const DaoSchema& schema)
{
    Close();
    try {
        OpenChecked(path, schema);
        if (!HasRequiredColumns(schema)) {
            Close();
            return 0;
        }
        AddMissingColumns(schema);
        return 1;
    } catch (const CppSQLite3Exception& error) {
        Close();
        ShowErrorBox(error);
        return 0;
    }
}

void CDaoDatabase::OpenChecked(const QString& path, const DaoSchema& schema)
{
    QString file = path;
    if (MdbImporter::IsAccessFile(path)) {
        file = MdbImporter::ImportedPath(path);
        // The newer of the two wins: the copy keeps the changes made to it, and an Access
        // file edited since the import is read again.
        const QFileInfo copy(file);
        if (!copy.exists() || QFileInfo(path).lastModified() > copy.lastModified())
            MdbImporter::Import(path, file, schema);
    }
    QStringList tables;
    for (const DaoTable& table : schema)
        tables << table.name;
    m_db.openUntrusted(file, CppSQLite3DB::OpenReadWrite | CppSQLite3DB::OpenFullMutex, tables);
    m_path = file;
}

bool CDaoDatabase::HasRequiredColumns(const DaoSchema& schema)
{
    for (const DaoTable& table : schema) {
        const QStringList present = m_db.tableColumns(table.name);
        for (const DaoColumn& column : table.columns) {
            if (column.presence == DaoColumn::Presence::Required && !present.contains(column.name))
                return false;
        }
    }
    return true;
}

void CDaoDatabase::AddMissingColumns(const DaoSchema& schema)
{
    for (const DaoTable& table : schema) {
        const QStringList present = m_db.tableColumns(table.name);
        for (const DaoColumn& column : table.columns) {
            if (column.presence == DaoColumn::Presence::AddedWhenMissing && !present.contains(column.name))
                m_db.execDML(QStringLiteral("ALTER TABLE [%1] ADD COLUMN [%2] %3")
                                 .arg(table.name, column.name, column.declaration));
        }
    }
}

qint32 CDaoDatabase::ReadLong(const CppSQLite3Query& row, const QString& column)
{
    const int index = row.fieldIndex(column);
    switch (row.fieldDataType(index)) {
    case SQLITE_NULL:
        return 0;
    case SQLITE_INTEGER: {
        const qint64 value = row.getInt64Field(index);
        if (value >= std::numeric_limits<qint32>::min() && value <= std::numeric_limits<qint32>::max())
            return qint32(value);
        break;
    }
    default:
        break;
    }
    throw CppSQLite3Exception(SQLITE_MISMATCH, QStringLiteral("Column %1 does not hold a 32-bit number").arg(column));
}

QString CDaoDatabase::ReadText(const CppSQLite3Query& row, const QString& column)
{
    const int index = row.fieldIndex(column);
    if (row.fieldDataType(index) == SQLITE_BLOB)
        throw CppSQLite3Exception(SQLITE_MISMATCH, QStringLiteral("Column %1 does not hold a text").arg(column));
    return row.getStringField(index);
}

} // namespace MyDAODatabases
