#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <istream>
#include <locale>
#include <sstream>
#include <string>

// The text forms of numbers in framework XML, independent of the user's locale.

QByteArray realText(double value);
// Compared as float, so a float member gets the shortest text of its own precision.
QByteArray realText(float value);

// Reals are read with "." or "," as the separator; no blank or plus sign before them.
// On failure the value is 0.
bool parseReal(QByteArrayView text, double& value);
bool parseReal(QByteArrayView text, float& value);

// A whole decimal number: blanks and a sign before it, nothing after it, no overflow.
bool parseWholeNumber(QByteArrayView text, long long& value);

template <class Integer>
QByteArray integerText(Integer value)
{
    return QByteArray::number(value);
}

// Formatted stream extraction: blanks skipped, the longest leading number taken and
// the rest ignored; 0 when no number starts the text, the type's limit when out of range.
template <class Integer>
Integer extractInteger(QByteArrayView text)
{
    std::istringstream stream(std::string(text.data(), size_t(text.size())));
    stream.imbue(std::locale::classic());
    Integer value{};
    stream >> value;
    return value;
}
