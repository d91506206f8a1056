#include "app/NormTableReader.h"

#include "app/CQentarLanguageDb.h"

namespace NormTableReader {

NormativeDialogs::ReachingOverTable ReadReachingOver(CQentarLanguageDb& db, const QString& table,
                                                     const QString& hazardColumn, const QString& structureColumn,
                                                     const QString& distanceColumn)
{
    std::vector<NormativeDialogs::ReachingOverRow> rows;
    try {
        for (CppSQLite3Query q = db.GetRecordsFromTable(table); !q.isNull() && !q.eof(); q.nextRow())
            rows.push_back({q.getIntField(hazardColumn), q.getIntField(structureColumn), q.getIntField(distanceColumn)});
    } catch (const CppSQLite3Exception& e) {
        CQentarLanguageDb::DisplayExceptionError(QStringLiteral("ReadReachingOver error: "), e);
        rows.clear();
    }
    return NormativeDialogs::ReachingOverTable(std::move(rows));
}

NormativeDialogs::OpeningTable ReadOpenings(CQentarLanguageDb& db, const QString& table)
{
    std::vector<NormativeDialogs::OpeningRow> rows;
    try {
        for (CppSQLite3Query q = db.GetRecordsFromTable(table); !q.isNull() && !q.eof(); q.nextRow())
            rows.push_back({q.getIntField(QStringLiteral("ID")), q.getIntField(QStringLiteral("TipoAbertura")),
                            q.getIntField(QStringLiteral("Parte")), q.getIntField(QStringLiteral("MinAbertura")),
                            q.getIntField(QStringLiteral("MaxAbertura")),
                            q.getIntField(QStringLiteral("DistanciaSeguridad"))});
    } catch (const CppSQLite3Exception& e) {
        CQentarLanguageDb::DisplayExceptionError(QStringLiteral("ReadOpenings error: "), e);
        rows.clear();
    }
    return NormativeDialogs::OpeningTable(std::move(rows));
}

} // namespace NormTableReader
