#pragma once

#include <QString>
#include <vector>

namespace MyDAODatabases {

// One column of a database table as this program expects it.
struct DaoColumn
{
    enum class Presence
    {
        Required, // a file without it is not a database of this kind
        AddedWhenMissing, // files older than the column gain it on opening
        Optional, // read when present, never looked for
    };

    QString name;
    QString declaration; // SQL type and constraints
    Presence presence = Presence::Required;
};

// One table of a database kind: what Create makes, Open checks and an import declares.
struct DaoTable
{
    QString name;
    std::vector<DaoColumn> columns;

    // The CREATE TABLE statement of a new database.
    QString CreateStatement() const;
    // The declaration of a column of this name, or an empty text for a column we do not know.
    QString DeclarationOf(const QString& column) const;
};

using DaoSchema = std::vector<DaoTable>;

} // namespace MyDAODatabases
