#include "productdb/DaoTable.h"

#include <QStringList>

namespace MyDAODatabases {

QString DaoTable::CreateStatement() const
{
    QStringList definitions;
    for (const DaoColumn& column : columns)
        definitions << QStringLiteral("[%1] %2").arg(column.name, column.declaration);
    return QStringLiteral("CREATE TABLE [%1] (%2)").arg(name, definitions.join(QStringLiteral(", ")));
}

QString DaoTable::DeclarationOf(const QString& column) const
{
    for (const DaoColumn& known : columns) {
        if (known.name == column)
            return known.declaration;
    }
    return {};
}

} // namespace MyDAODatabases
