#include "productdb/CValidationsDb.h"

#include "platform/CppSQLite3Exception.h"
#include "platform/CppSQLite3Transaction.h"

#include <sqlite3.h>

namespace MyDAODatabases {

namespace {
const QString Validations = QStringLiteral("VALIDATIONS");
}

const DaoSchema& CValidationsDb::Schema()
{
    using Presence = DaoColumn::Presence;
    static const DaoSchema schema{
        {Validations,
            {{QStringLiteral("ElementType"), QStringLiteral("INTEGER NOT NULL"), Presence::Required},
                {QStringLiteral("TestType"), QStringLiteral("INTEGER"), Presence::AddedWhenMissing},
                {QStringLiteral("TestNum"), QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT"), Presence::Required},
                {QStringLiteral("Descripcion"), QStringLiteral("TEXT"), Presence::Required},
                {QStringLiteral("Comments"), QStringLiteral("TEXT"), Presence::Required}}},
    };
    return schema;
}

int CValidationsDb::Create(const QString& path)
{
    return CreateFile(path, Schema(), QStringLiteral("Validation database already exists, deleted."));
}

int CValidationsDb::Open(const QString& path)
{
    return OpenFile(path, Schema());
}

int CValidationsDb::GetAllValidations(ValidationList& validations)
{
    return ReadRecords(QStringLiteral("SELECT * FROM [VALIDATIONS]"), {}, validations, &ReadValidation);
}

int CValidationsDb::GetValidationsByType(int elementType, ValidationList& validations)
{
    return ReadRecords(QStringLiteral("SELECT * FROM [VALIDATIONS] WHERE [ElementType]=? ORDER BY [TestNum]"),
        {elementType}, validations, &ReadValidation);
}

int CValidationsDb::AddValidation(valdata* validation)
{
    if (!IsOpen() || !validation)
        return 0;
    try {
        InsertValidation(*validation);
        return 1;
    } catch (const CppSQLite3Exception&) {
        return 0;
    }
}

int CValidationsDb::UpdateValidation(const valdata& validation)
{
    if (!IsOpen())
        return 0;
    m_db.execUpdate(QStringLiteral("UPDATE [VALIDATIONS] SET [Descripcion]=?, [Comments]=?, [ElementType]=?, "
                                   "[TestType]=? WHERE [TestNum]=?"),
        {validation.Descripcion, validation.Comments, validation.ElementType, int(validation.TestType),
            validation.TestNum});
    return 1;
}

int CValidationsDb::DeleteValidation(const valdata* validation)
{
    if (!IsOpen() || !validation)
        return 0;
    m_db.execUpdate(QStringLiteral("DELETE FROM [VALIDATIONS] WHERE [TestNum]=?"), {validation->TestNum});
    return 1;
}

valdata CValidationsDb::ReadValidation(const CppSQLite3Query& row)
{
    valdata validation;
    validation.ElementType = ReadLong(row, QStringLiteral("ElementType"));
    validation.TestNum = ReadLong(row, QStringLiteral("TestNum"));
    const qint32 testType = ReadLong(row, QStringLiteral("TestType"));
    // Only the three known kinds exist; anything else is read as the first.
    validation.TestType = testType >= 0 && testType <= 2 ? quint8(testType) : 0;
    validation.Descripcion = ReadText(row, QStringLiteral("Descripcion"));
    validation.Comments = ReadText(row, QStringLiteral("Comments"));
    return validation;
}

void CValidationsDb::InsertValidation(valdata& validation)
{
    // The number is read back inside the insert's transaction, so a row whose number the
    // database did not assign is never left behind.
    CppSQLite3Transaction transaction(m_db);
    m_db.execUpdate(QStringLiteral("INSERT INTO [VALIDATIONS] ([Descripcion], [Comments], [ElementType], [TestType]) "
                                   "VALUES (?, ?, ?, ?)"),
        {validation.Descripcion, validation.Comments, validation.ElementType, int(validation.TestType)});
    CppSQLite3Query added
        = m_db.execQuery(QStringLiteral("SELECT [TestNum] FROM [VALIDATIONS] WHERE rowid=?"), {m_db.lastRowId()});
    if (added.eof() || added.fieldIsNull(0))
        throw CppSQLite3Exception(SQLITE_MISMATCH, QStringLiteral("The database assigned no TestNum"));
    const qint32 testNum = ReadLong(added, QStringLiteral("TestNum"));
    added.finalize();
    transaction.commit();
    validation.TestNum = testNum;
}

} // namespace MyDAODatabases
