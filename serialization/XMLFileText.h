#pragma once

#include <QByteArray>

#include <string>

// The bytes of framework XML files. Files are written as Windows text files (CR LF line
// ends); a carriage return inside a value is written as a character reference so that
// it survives the line-end normalisation of the reader.
QByteArray toXMLFileBytes(const std::string& printed);

// UTF-8 text ready for parsing: without a byte-order mark, older files that are not
// valid UTF-8 taken as Windows-1252, and line ends normalised as XML wants them.
QByteArray fromXMLFileBytes(QByteArray bytes);
