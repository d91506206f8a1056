#pragma once

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

// The SQLite ODBC driver's library, wherever the distribution put it; empty when not installed.
inline QString SQLiteOdbcDriverLibrary()
{
    QStringList folders = {QStringLiteral("/usr/lib/odbc"), QStringLiteral("/usr/lib64/odbc"), QStringLiteral("/usr/local/lib/odbc")};
    for (const QString& arch : QDir(QStringLiteral("/usr/lib")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        folders << QStringLiteral("/usr/lib/%1/odbc").arg(arch);
    for (const QString& folder : folders)
        if (QFile::exists(folder + QStringLiteral("/libsqlite3odbc.so")))
            return folder + QStringLiteral("/libsqlite3odbc.so");
    return {};
}

// The driver manager reads the drivers from an odbcinst.ini of this process only, never the
// machine's: the driver sections in the order given, the one named sqliteDriver on the SQLite
// driver and the others on a library that does not exist. It must be in place before the
// first call to the manager, and stays for the whole process.
struct OdbcDriverConfig
{
    QTemporaryDir folder;
    QString driverLibrary = SQLiteOdbcDriverLibrary();

    OdbcDriverConfig(const QStringList& sections, const QString& sqliteDriver)
    {
        QFile ini(folder.filePath(QStringLiteral("odbcinst.ini")));
        if (!ini.open(QIODevice::WriteOnly))
            return;
        for (const QString& section : sections) {
            const QString library = section == sqliteDriver ? driverLibrary : folder.filePath(QStringLiteral("none.so"));
            ini.write(QStringLiteral("[%1]\nDriver=%2\nSetup=%2\n\n").arg(section, library).toUtf8());
        }
        ini.close();
        qputenv("ODBCSYSINI", QFile::encodeName(folder.path()));
        qputenv("ODBCINSTINI", "odbcinst.ini");
        qputenv("ODBCINI", QFile::encodeName(folder.filePath(QStringLiteral("odbc.ini"))));
    }
};
