#include "modules/pldiagram/ExportListCtrlToXML.h"

#include "serialization/XMLFileText.h"

#include <rapidxml/rapidxml.hpp>
#include <rapidxml/rapidxml_print.hpp>

#include <QAbstractItemModel>
#include <QSaveFile>
#include <QString>

#include <iterator>
#include <memory>
#include <string>

namespace PLDiagram {

namespace {
// A caption is read into a buffer of 256 characters.
constexpr int CaptionCapacity = 255;
const QString DroppedCharacters = QStringLiteral(" .,:<>!\u00e1\u00e0\u00f3\u00f2\u00ed\u00ec\u00e9\u00e8\u00fa\u00f9()");

bool isNameCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-');
}

char* text(rapidxml::xml_document<char>& document, const QString& value)
{
    const QByteArray utf8 = xmlLegalText(value).toUtf8();
    return document.allocate_string(utf8.constData(), size_t(utf8.size()) + 1);
}
} // namespace

QString ColumnElementName(const QString& caption, int column)
{
    QString name;
    for (const QChar c : caption.left(CaptionCapacity))
        if (!DroppedCharacters.contains(c) && isNameCharacter(c))
            name += c;
    if (name.isEmpty())
        return QStringLiteral("Column%1").arg(column + 1);
    if (name.front().isDigit() || name.front() == QLatin1Char('-'))
        name.front() = QLatin1Char('_');
    return name;
}

int ExportListCtrlToXML(const QAbstractItemModel& list, const QString& path)
{
    if (path.isEmpty())
        return 0;
    // On the heap: the document holds its first memory pool inline.
    auto owned = std::make_unique<rapidxml::xml_document<char>>();
    rapidxml::xml_document<char>& document = *owned;
    rapidxml::xml_node<char>* declaration = document.allocate_node(rapidxml::node_declaration);
    declaration->append_attribute(document.allocate_attribute("version", "1.0"));
    declaration->append_attribute(document.allocate_attribute("encoding", "utf-8"));
    document.append_node(declaration);
    rapidxml::xml_node<char>* root = document.allocate_node(rapidxml::node_element, "ListCtrlContents");
    document.append_node(root);

    std::vector<char*> names;
    for (int column = 0; column < list.columnCount(); ++column)
        names.push_back(text(document, ColumnElementName(list.headerData(column, Qt::Horizontal).toString(), column)));
    for (int row = 0; row < list.rowCount(); ++row) {
        rapidxml::xml_node<char>* item = document.allocate_node(rapidxml::node_element, "Item");
        root->append_node(item);
        for (int column = 0; column < list.columnCount(); ++column) {
            const QString cell = list.data(list.index(row, column)).toString();
            item->append_node(document.allocate_node(rapidxml::node_element, names[size_t(column)], text(document, cell)));
        }
    }
    std::string printed;
    rapidxml::print(std::back_inserter(printed), document);
    // Lines end as the program's other text exports end, with CR LF.
    const QByteArray bytes = toXMLFileBytes(printed);

    // Written whole or not at all, so a failed export leaves an earlier file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return 0;
    if (file.write(bytes) != bytes.size())
        return 0;
    return file.commit() ? 1 : 0;
}

} // namespace PLDiagram
