#include "productdb/MdbImporter.h"
#include "platform/OpenRegularFile.h"

#include "platform/CppSQLite3DB.h"
#include "platform/CppSQLite3Exception.h"
#include "platform/CppSQLite3Transaction.h"
#include "productdb/CsvReader.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>

namespace MyDAODatabases {

namespace {

constexpr int ProgramTimeoutMs = 120000;
constexpr int PollMs = 1000;
constexpr qsizetype MaxErrorBytes = 4096;

[[noreturn]] void Fail(const QString& text)
{
    throw CppSQLite3Exception(CppSQLite3Exception::CPPSQLITE_ERROR, text);
}

} // namespace

bool MdbImporter::IsAccessFile(const QString& path)
{
    QFile file;
    if (!OpenRegularFile(file, path))
        return false;
    const QByteArray signature = file.read(19).mid(4);
    return signature == "Standard Jet DB" || signature == "Standard ACE DB";
}

QString MdbImporter::ImportedPath(const QString& accessPath)
{
    const QFileInfo access(accessPath);
    return access.dir().filePath(access.completeBaseName() + QStringLiteral(".imported.mdb"));
}

void MdbImporter::Import(const QString& accessPath, const QString& targetPath, const DaoSchema& schema)
{
    // Built under another name first, so an interrupted import is never taken for a finished one.
    const QString partial = targetPath + QStringLiteral(".part");
    QFile::remove(partial);
    try {
        CppSQLite3DB db;
        db.open(partial, CppSQLite3DB::OpenReadWrite | CppSQLite3DB::OpenCreate);
        ImportTables(db, accessPath, schema);
        db.close();
        QFile::remove(targetPath);
        if (!QFile::rename(partial, targetPath))
            Fail(QStringLiteral("Could not write %1").arg(targetPath));
    } catch (const CppSQLite3Exception&) {
        QFile::remove(partial);
        throw;
    }
    qDebug().noquote() << QStringLiteral("Access database %1 imported into %2").arg(accessPath, targetPath);
}

void MdbImporter::ImportTables(CppSQLite3DB& db, const QString& accessPath, const DaoSchema& schema)
{
    const QStringList names
        = Run(QStringLiteral("mdb-tables"), {QStringLiteral("-1"), accessPath}).split(u'\n', Qt::SkipEmptyParts);
    CppSQLite3Transaction transaction(db);
    for (const DaoTable& table : schema) {
        // Access, like SQLite, does not tell table names apart by letter case.
        for (const QString& name : names) {
            if (name.trimmed().compare(table.name, Qt::CaseInsensitive) == 0) {
                ImportTable(db, accessPath, DaoTable{name.trimmed(), table.columns});
                break;
            }
        }
    }
    transaction.commit();
}

void MdbImporter::ImportTable(CppSQLite3DB& db, const QString& accessPath, const DaoTable& table)
{
    const std::vector<CsvReader::Row> rows = CsvReader::Parse(
        Run(QStringLiteral("mdb-export"), {QStringLiteral("-b"), QStringLiteral("strip"), accessPath, table.name}));
    if (rows.empty())
        Fail(QStringLiteral("Table %1 of %2 could not be read").arg(table.name, accessPath));

    const CsvReader::Row& header = rows.front();
    QStringList definitions;
    for (const QVariant& column : header)
        definitions << (CppSQLite3DB::quotedIdentifier(column.toString()) + u' ' + table.DeclarationOf(column.toString())).trimmed();
    db.execDML(QStringLiteral("CREATE TABLE %1 (%2)").arg(CppSQLite3DB::quotedIdentifier(table.name), definitions.join(u',')));

    QStringList placeholders;
    placeholders.fill(QStringLiteral("?"), qsizetype(header.size()));
    CppSQLite3Statement insert = db.compileStatement(
        QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(CppSQLite3DB::quotedIdentifier(table.name), placeholders.join(u',')));
    for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
        if (row->size() != header.size())
            Fail(QStringLiteral("A row of table %1 of %2 has %3 values for %4 columns")
                     .arg(table.name, accessPath)
                     .arg(row->size())
                     .arg(header.size()));
        insert.bind(QVariantList(row->begin(), row->end()));
        insert.execDML();
        insert.reset();
    }
}

QString MdbImporter::Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted())
        Fail(QStringLiteral("%1 could not be started: reading Access files needs mdbtools").arg(program));
    // Read as it comes, so a file of any size never makes us hold more than the bound.
    const QDeadlineTimer deadline(ProgramTimeoutMs);
    QByteArray output;
    QByteArray errors;
    const auto take = [&] {
        output += process.readAllStandardOutput();
        errors += process.readAllStandardError();
        errors.truncate(MaxErrorBytes);
    };
    while (process.state() != QProcess::NotRunning && output.size() <= MaxExportBytes && !deadline.hasExpired()) {
        process.waitForReadyRead(int(std::min<qint64>(deadline.remainingTime(), PollMs)));
        take();
    }
    const bool unfinished = process.state() != QProcess::NotRunning;
    if (unfinished) {
        process.kill();
        process.waitForFinished();
    }
    take();
    if (output.size() > MaxExportBytes)
        Fail(QStringLiteral("%1 %2 gave more than %3 MB, more than any table of tests or PLCs holds")
                 .arg(program, arguments.join(u' '))
                 .arg(MaxExportBytes / (1024 * 1024)));
    if (unfinished)
        Fail(QStringLiteral("%1 did not finish").arg(program));
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        Fail(QStringLiteral("%1 %2 failed: %3").arg(program, arguments.join(u' '), QString::fromUtf8(errors).trimmed()));
    return QString::fromUtf8(output);
}

} // namespace MyDAODatabases
