#pragma once

#include <QString>
#include <QVariant>

#include <initializer_list>

// A printf-style text from the language database filled with arguments in order: a
// conversion takes the next argument whatever its letter, so a translated text can never
// read an argument of the wrong type; conversions without an argument stay as they are.
QString SafeFormat(const QString& format, std::initializer_list<QVariant> arguments);
