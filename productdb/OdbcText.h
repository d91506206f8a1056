#pragma once

#include <QString>

#include <sqltypes.h>

#include <vector>

// Texts between QString and the driver manager's wide characters, which are UTF-16 as
// QString is; included only by the files that call the driver manager.
namespace OdbcText {

static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "the driver manager's wide characters must be UTF-16");

// A null-terminated copy of text for an argument.
std::vector<SQLWCHAR> FromQString(const QString& text);
// The text up to the first null character.
QString ToQString(const SQLWCHAR* text);

} // namespace OdbcText
