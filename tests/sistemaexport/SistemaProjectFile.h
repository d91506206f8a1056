#pragma once

#include <rapidxml/rapidxml.hpp>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

// A SISTEMA project file read back as its reader sees it: the root's children, the tiopf
// element, and each table with its declared fields and its rows' attributes in order.
class SistemaProjectFile
{
public:
    struct FieldDecl
    {
        QString name, kind, size;
    };
    struct Table
    {
        QString name;
        QStringList childNames; // of the table element
        std::vector<FieldDecl> fields;
        std::vector<std::vector<std::pair<QString, QString>>> rows;

        QStringList fieldNames() const
        {
            QStringList names;
            for (const FieldDecl& field : fields)
                names << field.name;
            return names;
        }
        // The value of the field in the row; a null text when the row lacks it.
        QString value(size_t row, const QString& field) const
        {
            for (const auto& [name, text] : rows.at(row))
                if (name == field)
                    return text;
            return {};
        }
        // The values of the field in row order.
        QStringList column(const QString& field) const
        {
            QStringList values;
            for (size_t row = 0; row < rows.size(); ++row)
                values << value(row, field);
            return values;
        }
        // The first row whose field holds the value; -1 for none.
        int find(const QString& field, const QString& text) const
        {
            for (size_t row = 0; row < rows.size(); ++row)
                if (value(row, field) == text)
                    return int(row);
            return -1;
        }
    };

    explicit SistemaProjectFile(const QByteArray& bytes) : m_text(bytes)
    {
        m_text.append('\0');
        try {
            m_document->parse<rapidxml::parse_declaration_node>(m_text.data());
        } catch (const rapidxml::parse_error&) {
            return;
        }
        m_parsed = true;
        for (rapidxml::xml_node<>* node = m_document->first_node(); node; node = node->next_sibling())
            topLevel << QString::fromUtf8(node->name()) + (node->type() == rapidxml::node_declaration ? QStringLiteral("?") : QString());
        rapidxml::xml_node<>* root = m_document->first_node("xmldocdata");
        if (!root)
            return;
        for (rapidxml::xml_node<>* node = root->first_node(); node; node = node->next_sibling())
            rootChildren << QString::fromUtf8(node->name());
        if (rapidxml::xml_node<>* tiopf = root->first_node("tiopf")) {
            tiopfChildren = tiopf->first_node() != nullptr;
            for (rapidxml::xml_attribute<>* a = tiopf->first_attribute(); a; a = a->next_attribute())
                tiopfAttributes.emplace_back(QString::fromUtf8(a->name()), QString::fromUtf8(a->value()));
        }
        rapidxml::xml_node<>* tablesNode = root->first_node("tables");
        for (rapidxml::xml_node<>* t = tablesNode ? tablesNode->first_node() : nullptr; t; t = t->next_sibling())
            tables.push_back(readTable(t));
    }

    bool parsed() const { return m_parsed; }
    const Table* table(const QString& name) const
    {
        for (const Table& t : tables)
            if (t.name == name)
                return &t;
        return nullptr;
    }
    QStringList tableNames() const
    {
        QStringList names;
        for (const Table& t : tables)
            names << t.name;
        return names;
    }

    QStringList topLevel;
    QStringList rootChildren;
    bool tiopfChildren = false;
    std::vector<std::pair<QString, QString>> tiopfAttributes;
    std::vector<Table> tables;

private:
    static QString attribute(rapidxml::xml_node<>* node, const char* name)
    {
        rapidxml::xml_attribute<>* a = node->first_attribute(name);
        return a ? QString::fromUtf8(a->value()) : QString();
    }
    static Table readTable(rapidxml::xml_node<>* node)
    {
        Table table;
        table.name = attribute(node, "table_name");
        for (rapidxml::xml_node<>* child = node->first_node(); child; child = child->next_sibling())
            table.childNames << QString::fromUtf8(child->name());
        if (rapidxml::xml_node<>* fields = node->first_node("fields"))
            for (rapidxml::xml_node<>* f = fields->first_node(); f; f = f->next_sibling())
                table.fields.push_back({attribute(f, "field_name"), attribute(f, "field_kind"), attribute(f, "field_Size")});
        if (rapidxml::xml_node<>* rows = node->first_node("rows"))
            for (rapidxml::xml_node<>* r = rows->first_node(); r; r = r->next_sibling()) {
                std::vector<std::pair<QString, QString>> row;
                for (rapidxml::xml_attribute<>* a = r->first_attribute(); a; a = a->next_attribute())
                    row.emplace_back(QString::fromUtf8(a->name()), QString::fromUtf8(a->value()));
                table.rows.push_back(std::move(row));
            }
        return table;
    }

    QByteArray m_text;
    // On the heap: the document holds its first memory pool inline.
    std::unique_ptr<rapidxml::xml_document<>> m_document = std::make_unique<rapidxml::xml_document<>>();
    bool m_parsed = false;
};
