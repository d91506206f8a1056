#pragma once

#include <QString>

namespace NormativeDialogs {

// The "Descripcion" of a norm table's row by its "ID", in the user's language; false and an
// empty text without the row, the table or a language database.
bool NormTableText(const QString& table, int id, QString& text);

} // namespace NormativeDialogs
