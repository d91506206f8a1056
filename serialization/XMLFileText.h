#pragma once

#include "platform/ReadFileUpTo.h"

#include <QByteArray>
#include <QString>

#include <string>

// The bytes of framework XML files. Files are written as Windows text files (CR LF line
// ends); a carriage return inside a value is written as a character reference so that
// it survives the line-end normalisation of the reader.
QByteArray toXMLFileBytes(const std::string& printed);

// The text with a blank for each character that XML cannot hold, not even as a reference
// (controls other than tab, line feed and carriage return, U+FFFE, U+FFFF, lone surrogates):
// pasted texts bring them, and one of them makes the whole file unreadable to a conforming
// reader.
QString xmlLegalText(QString text);

// A conforming reader turns every line break and tab of an attribute value into a blank, and
// the printer writes them as they stand: attribute values go to the printer as UTF-8 with
// marks in their place, marks that no legal text holds, and the printed file's bytes get
// character references for the marks. Carriage returns need no mark, the file's own line
// ends make them references already.
QByteArray xmlAttributeText(const QString& value);

// The text within the length (UTF-16 units) a field of a file format holds: a longer one is cut
// and ends in a mark that says so, and a character outside the basic plane is not split in two.
QString cutText(const QString& text, qsizetype length);
QByteArray withAttributeReferences(QByteArray bytes);

// UTF-8 text ready for parsing: without a byte-order mark, older files that are not
// valid UTF-8 taken as Windows-1252, and line ends normalised as XML wants them.
QByteArray fromXMLFileBytes(QByteArray bytes);

// Libraries, templates, catalogs and validation lists come from makers, downloads and other
// programs. The largest of them hold well under a megabyte: a file past this size is damaged
// or hostile and is refused unread rather than held whole in memory.
constexpr qint64 MaxXMLFileBytes = qint64(64) << 20;

// The bytes of the XML file at path when it is a plain file of no more than MaxXMLFileBytes;
// Failed when it cannot be opened or read.
FileUpToRead ReadXMLFileBytes(const QString& path, QByteArray& bytes);
