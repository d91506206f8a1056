#include "norms/dialogs/NormTableRows.h"

#include "app/CMovrekAppServices.h"
#include "app/CQentarLanguageDb.h"

namespace NormativeDialogs {

namespace {

CQentarLanguageDb* languageDb()
{
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    return services ? &services->GetLanguageDb() : nullptr;
}

} // namespace

QList<NormRow> NormTableRows(const QString& table, const QString& keyColumn, const QString& where,
                             const QVariantList& values)
{
    QList<NormRow> rows;
    CQentarLanguageDb* db = languageDb();
    if (!db)
        return rows;
    for (CppSQLite3Query query = db->GetRecordsFromTable(table, where, {}, values); !query.eof(); query.nextRow())
        rows.append({query.getIntField(keyColumn, 0), query.getStringField(QStringLiteral("Descripcion"))});
    return rows;
}

bool NormTableText(const QString& table, int id, QString& text)
{
    text.clear();
    CQentarLanguageDb* db = languageDb();
    return db && db->GetDescByID(table, QStringLiteral("ID"), id, text) != 0;
}

bool NormTableExists(const QString& table)
{
    CQentarLanguageDb* db = languageDb();
    return db && db->TableExists(table) != 0;
}

} // namespace NormativeDialogs
