#pragma once

#include "platform/CppSQLite3DB.h"
#include "platform/CppSQLite3Exception.h"
#include "productdb/DaoTable.h"

#include <QString>
#include <QVariantList>
#include <list>

namespace MyDAODatabases {

// A database file of a few fixed tables, as the validation-test and PLC databases are.
// The program writes SQLite files; an Access (Jet) file is imported into an SQLite file
// beside it on opening and is itself never written.
class CDaoDatabase
{
public:
    CDaoDatabase() = default;
    virtual ~CDaoDatabase();
    CDaoDatabase(const CDaoDatabase&) = delete;
    CDaoDatabase& operator=(const CDaoDatabase&) = delete;

    // 0 when nothing was open, else 1 after closing.
    int Close();
    int IsOpen() const;
    // The file in use (the imported copy for an Access file); empty while closed.
    QString GetPath() const;

    // The error box of a failed database operation.
    static void ShowErrorBox(const CppSQLite3Exception& error);

protected:
    // Replaces any file at the path by a new database with the tables; 1 or 0, no message.
    static int CreateFile(const QString& path, const DaoSchema& schema, const QString& replacedTrace);
    // Opens the file when every required column exists; 0 without a message when one is missing,
    // 0 after the error box when the file cannot be read.
    int OpenFile(const QString& path, const DaoSchema& schema);

    // Empties the list and appends one record per row of the query; 0 when not open, or after
    // the error box when the query or a value fails (the list is then empty).
    template <class Record, class ReadRow>
    int ReadRecords(const QString& sql, const QVariantList& params, std::list<Record>& records, ReadRow readRow);

    // Values of the current row. A NULL number reads as 0 and a NULL text as empty; a value of
    // another kind than the column's throws, as a type mismatch.
    static qint32 ReadLong(const CppSQLite3Query& row, const QString& column);
    static QString ReadText(const CppSQLite3Query& row, const QString& column);

    CppSQLite3DB m_db;

private:
    void OpenChecked(const QString& path, const DaoSchema& schema);
    bool HasRequiredColumns(const DaoSchema& schema);
    void AddMissingColumns(const DaoSchema& schema);

    QString m_path;
};

template <class Record, class ReadRow>
int CDaoDatabase::ReadRecords(
    const QString& sql, const QVariantList& params, std::list<Record>& records, ReadRow readRow)
{
    if (!IsOpen())
        return 0;
    records.clear();
    try {
        for (CppSQLite3Query query = m_db.execQuery(sql, params); !query.eof(); query.nextRow())
            records.push_back(readRow(query));
    } catch (const CppSQLite3Exception& error) {
        records.clear();
        ShowErrorBox(error);
        return 0;
    }
    return 1;
}

} // namespace MyDAODatabases
