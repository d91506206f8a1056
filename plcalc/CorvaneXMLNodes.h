#pragma once

#include "serialization/NodeWriter.h"

#include <QByteArray>
#include <QString>

// The pieces the exchange file of the Corvane safety design tool is made of: elements with a
// text or with children, never attributes; texts copied into the document's pool as UTF-8,
// names literals that outlive the document.
namespace CorvaneXMLNodes {

// A new element, appended as the last child of parent.
XMLNode* AppendElement(XMLDocument& doc, XMLNode& parent, const char* name);
// An element holding the text; an empty text gives an element without text.
XMLNode* AppendText(XMLDocument& doc, XMLNode& parent, const char* name, const QByteArray& utf8);
XMLNode* AppendText(XMLDocument& doc, XMLNode& parent, const char* name, const QString& text);
// A name or value copied into the document's pool.
const char* PoolCopy(XMLDocument& doc, const QByteArray& utf8);

// A new exchange identifier in its lower-case text form without braces, from the current
// identifier source; empty when the source gives none.
QString NewIdentifier();
// The operations per year as the file holds them: whole operations, in the C locale's digits
// whatever the user's locale.
QByteArray OperationsPerYearText(double operations);
// A failure the user is told of with the error icon.
void ShowError(const QString& text);

} // namespace CorvaneXMLNodes
