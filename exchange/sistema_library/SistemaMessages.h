#pragma once

#include <QString>
#include <QVariant>
#include <initializer_list>

class FirebirdException;
class IBPPDb;

// The message boxes of the SISTEMA library reads, through the running application.
namespace SistemaMessages {

// The failure of a read of the library as its user reads it, with the OK button and no icon.
void ShowClientError(const IBPPDb& library, const FirebirdException& error);
void Show(const QString& text, unsigned style);
// A warning of section "PL_UI" filled with the values: shown only when the language
// database has a text for the key, since the program has none of its own.
void ShowWarning(const char* key, std::initializer_list<QVariant> values = {});

} // namespace SistemaMessages
