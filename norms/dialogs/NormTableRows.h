#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

// The rows of the language database's norm tables, as the calculators list them: an integer
// key and the row's "Descripcion", in the user's language. A missing table, row or database
// gives nothing.
namespace NormativeDialogs {

struct NormRow
{
    int id = 0;
    QString text;
};

// The rows in table order; where is a WHERE clause with "?" for each bound value.
QList<NormRow> NormTableRows(const QString& table, const QString& keyColumn, const QString& where = {},
                             const QVariantList& values = {});
// The description of the row whose "ID" is the id; false and empty without it.
bool NormTableText(const QString& table, int id, QString& text);
bool NormTableExists(const QString& table);

} // namespace NormativeDialogs
