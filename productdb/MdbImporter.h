#pragma once

#include "productdb/DaoTable.h"

#include <QString>
#include <QStringList>

class CppSQLite3DB;

namespace MyDAODatabases {

// Copies the tables of an Access (Jet) file into a new SQLite file with mdbtools' programs,
// which only read Access files.
class MdbImporter
{
public:
    // The most text a program may hand over for one table: far more than any list of tests or
    // PLCs, and little enough to hold, parse and copy.
    static constexpr qint64 MaxExportBytes = 32 * 1024 * 1024;

    // Whether the file begins as a Jet or ACE database does.
    static bool IsAccessFile(const QString& path);
    // The SQLite file an Access file is imported into: beside it, so changes made to the
    // imported tables survive the session.
    static QString ImportedPath(const QString& accessPath);
    // Imports the tables of the schema that the Access file has, with every column it has;
    // the schema's columns keep their declarations; replaces the target. Throws
    // CppSQLite3Exception and leaves no new file behind on failure.
    static void Import(const QString& accessPath, const QString& targetPath, const DaoSchema& schema);

private:
    static void ImportTables(CppSQLite3DB& db, const QString& accessPath, const DaoSchema& schema);
    static void ImportTable(CppSQLite3DB& db, const QString& accessPath, const DaoTable& table);
    // The program's standard output; throws when it cannot run or fails.
    static QString Run(const QString& program, const QStringList& arguments);
};

} // namespace MyDAODatabases
