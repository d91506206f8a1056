#pragma once

#include <QtGlobal>

class QLineEdit;

namespace CustomUICtrls {

// Reads an integer field of a dialog's data. A text that is no integer, or one outside
// [minimum, maximum], is refused with the framework's message through the message service,
// the field gets the focus with its text selected, and value is left as it was.
bool ReadIntInRange(QLineEdit* field, int minimum, int maximum, int& value);
// The same for an unsigned 32-bit field: anything else is refused as no positive integer.
bool ReadUnsigned(QLineEdit* field, quint32& value);

// Lets only digits be typed into the field, as a number edit does.
void AllowDigitsOnly(QLineEdit* field);
// Lets only a number without sign be typed: digits with one decimal point or comma.
void AllowUnsignedDecimalOnly(QLineEdit* field);

} // namespace CustomUICtrls
