#include "plcalc/CorvaneXMLNodes.h"

#include "services/IAppInterface.h"
#include "platform/IGuidSource.h"
#include "platform/MessageBoxStyles.h"
#include "serialization/XMLFileText.h"

namespace CorvaneXMLNodes {

XMLNode* AppendElement(XMLDocument& doc, XMLNode& parent, const char* name)
{
    XMLNode* element = doc.allocate_node(rapidxml::node_element, name);
    parent.append_node(element);
    return element;
}

const char* PoolCopy(XMLDocument& doc, const QByteArray& utf8)
{
    // The terminator is copied too, so that an empty text is a valid one.
    return doc.allocate_string(utf8.constData(), size_t(utf8.size()) + 1);
}

XMLNode* AppendText(XMLDocument& doc, XMLNode& parent, const char* name, const QByteArray& utf8)
{
    XMLNode* element = AppendElement(doc, parent, name);
    if (!utf8.isEmpty())
        element->value(PoolCopy(doc, utf8), size_t(utf8.size()));
    return element;
}

XMLNode* AppendText(XMLDocument& doc, XMLNode& parent, const char* name, const QString& text)
{
    return AppendText(doc, parent, name, xmlLegalText(text).toUtf8());
}

QString NewIdentifier()
{
    const QUuid id = IGuidSource::Current().NewGuid();
    return id.isNull() ? QString() : id.toString(QUuid::WithoutBraces).toLower();
}

QByteArray OperationsPerYearText(double operations)
{
    return QByteArray::number(operations, 'f', 0);
}

void ShowError(const QString& text)
{
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(text, MsgBox::MB_OK | MsgBox::MB_ICONERROR);
}

} // namespace CorvaneXMLNodes
