#include "app/NormTableReader.h"

#include "app/CQentarLanguageDb.h"

namespace NormTableReader {

namespace {
// Every row of the table through makeRow; none when the table cannot be read, which is shown
// with the reader's name.
template <class Row, class MakeRow>
std::vector<Row> readRows(CQentarLanguageDb& db, const QString& table, const QString& reader, MakeRow makeRow)
{
    std::vector<Row> rows;
    try {
        for (CppSQLite3Query q = db.GetRecordsFromTable(table); !q.isNull() && !q.eof(); q.nextRow())
            rows.push_back(makeRow(q));
    } catch (const CppSQLite3Exception& e) {
        CQentarLanguageDb::DisplayExceptionError(reader + QStringLiteral(" error: "), e);
        rows.clear();
    }
    return rows;
}
} // namespace

NormativeDialogs::ReachingOverTable ReadReachingOver(CQentarLanguageDb& db, const QString& table,
                                                     const QString& hazardColumn, const QString& structureColumn,
                                                     const QString& distanceColumn)
{
    return NormativeDialogs::ReachingOverTable(readRows<NormativeDialogs::ReachingOverRow>(
        db, table, QStringLiteral("ReadReachingOver"), [&](const CppSQLite3Query& q) {
            return NormativeDialogs::ReachingOverRow{q.getIntField(hazardColumn), q.getIntField(structureColumn),
                                                     q.getIntField(distanceColumn)};
        }));
}

NormativeDialogs::OpeningTable ReadOpenings(CQentarLanguageDb& db, const QString& table)
{
    return NormativeDialogs::OpeningTable(
        readRows<NormativeDialogs::OpeningRow>(db, table, QStringLiteral("ReadOpenings"), [](const CppSQLite3Query& q) {
            return NormativeDialogs::OpeningRow{q.getIntField(QStringLiteral("ID")), q.getIntField(QStringLiteral("TipoAbertura")),
                                                q.getIntField(QStringLiteral("Parte")), q.getIntField(QStringLiteral("MinAbertura")),
                                                q.getIntField(QStringLiteral("MaxAbertura")),
                                                q.getIntField(QStringLiteral("DistanciaSeguridad"))};
        }));
}

NormativeDialogs::OpeningTable ReadAccessCases(CQentarLanguageDb& db, const QString& table)
{
    return NormativeDialogs::OpeningTable(
        readRows<NormativeDialogs::OpeningRow>(db, table, QStringLiteral("ReadAccessCases"), [](const CppSQLite3Query& q) {
            return NormativeDialogs::OpeningRow{q.getIntField(QStringLiteral("ID")), q.getIntField(QStringLiteral("Modo")), 0,
                                                q.getIntField(QStringLiteral("MinAbertura")),
                                                q.getIntField(QStringLiteral("MaxAbertura")),
                                                q.getIntField(QStringLiteral("DistanciaSeguridad"))};
        }));
}

std::vector<NormativeDialogs::EN349Data> ReadCrushingGaps(CQentarLanguageDb& db, const QString& table)
{
    return readRows<NormativeDialogs::EN349Data>(db, table, QStringLiteral("ReadCrushingGaps"), [](const CppSQLite3Query& q) {
        return NormativeDialogs::EN349Data{q.getIntField(QStringLiteral("ID")), q.getStringField(QStringLiteral("Parte")),
                                           q.getIntField(QStringLiteral("Espacio")), q.getStringField(QStringLiteral("Figura"))};
    });
}

} // namespace NormTableReader
