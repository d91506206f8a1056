#include "productdb/CPLCsDb.h"

namespace MyDAODatabases {

const DaoSchema& CPLCsDb::Schema()
{
    using Presence = DaoColumn::Presence;
    static const DaoSchema schema{
        {QStringLiteral("MANUFACTURERS"),
            {{QStringLiteral("Id"), QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT"), Presence::Required},
                {QStringLiteral("Name"), QStringLiteral("TEXT CHECK (length(Name) <= 64)"), Presence::Required}}},
        {QStringLiteral("PARAMETERS"),
            {{QStringLiteral("Id"), QStringLiteral("INTEGER NOT NULL"), Presence::Required},
                {QStringLiteral("IO"), QStringLiteral("INTEGER NOT NULL"), Presence::Optional},
                {QStringLiteral("Ordering"), QStringLiteral("INTEGER NOT NULL"), Presence::Required},
                {QStringLiteral("Description"), QStringLiteral("TEXT CHECK (length(Description) <= 255)"),
                    Presence::Required}}},
    };
    return schema;
}

int CPLCsDb::Create(const QString& path)
{
    return CreateFile(path, Schema(), QStringLiteral("PLC file already exists, deleted."));
}

int CPLCsDb::Open(const QString& path)
{
    return OpenFile(path, Schema());
}

int CPLCsDb::GetManufacturers(ManuList& manufacturers)
{
    // Access sorts names without regard to letter case.
    return ReadRecords(QStringLiteral("SELECT * FROM [MANUFACTURERS] ORDER BY [Name] COLLATE NOCASE"), {},
        manufacturers, [](const CppSQLite3Query& row) {
            return ManuData{ReadLong(row, QStringLiteral("Id")), ReadText(row, QStringLiteral("Name"))};
        });
}

int CPLCsDb::GetPLCsParamsFromManufacturers(qint32 manufacturerId, qint32 io, PLCList& parameters)
{
    return ReadRecords(QStringLiteral("SELECT * FROM [PARAMETERS] WHERE [Id]=? AND [IO]=? ORDER BY [Ordering]"),
        {manufacturerId, io}, parameters, [](const CppSQLite3Query& row) {
            return PLCData{ReadLong(row, QStringLiteral("Id")), ReadLong(row, QStringLiteral("IO")),
                ReadText(row, QStringLiteral("Description"))};
        });
}

} // namespace MyDAODatabases
