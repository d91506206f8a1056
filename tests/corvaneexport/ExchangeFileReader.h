#pragma once

#include <rapidxml/rapidxml.hpp>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// An exchange file read back as the tool reads it: children found by exact name, the first of
// a name; texts as UTF-8.
class ExchangeFileReader
{
public:
    using Node = rapidxml::xml_node<char>;

    explicit ExchangeFileReader(const QByteArray& bytes) : m_buffer(bytes.begin(), bytes.end())
    {
        m_buffer.push_back('\0');
        try {
            m_doc.parse<rapidxml::parse_declaration_node>(m_buffer.data());
            m_parsed = true;
        } catch (const rapidxml::parse_error&) {
            m_parsed = false;
        }
    }
    bool parsed() const { return m_parsed; }
    Node* root() const { return m_doc.first_node("QentarData"); }

    // The node at the slash-separated path below the node (the root for null); null when a
    // step is missing.
    Node* at(const char* path, Node* from = nullptr) const
    {
        Node* node = from ? from : root();
        for (const QString& step : QString::fromLatin1(path).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            if (!node)
                return nullptr;
            node = node->first_node(step.toLatin1().constData());
        }
        return node;
    }
    QString text(const char* path, Node* from = nullptr) const
    {
        const Node* node = at(path, from);
        return node ? QString::fromUtf8(node->value(), qsizetype(node->value_size())) : QStringLiteral("<missing>");
    }
    static std::vector<Node*> children(Node* parent, const char* name)
    {
        std::vector<Node*> found;
        for (Node* child = parent ? parent->first_node(name) : nullptr; child; child = child->next_sibling(name))
            found.push_back(child);
        return found;
    }
    // The names of the node's children in order.
    static QStringList names(Node* parent)
    {
        QStringList found;
        for (Node* child = parent ? parent->first_node() : nullptr; child; child = child->next_sibling())
            found << QString::fromLatin1(child->name(), qsizetype(child->name_size()));
        return found;
    }

private:
    std::vector<char> m_buffer;
    rapidxml::xml_document<char> m_doc;
    bool m_parsed = false;
};
