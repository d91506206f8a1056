#pragma once

#include "CodeText.h"
#include "ProgramSources.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

// Finds the user-interface text keys that program sources name, with the language sections
// their lookups read, by reading the sources as text.
//
// A key is a string literal shaped like one ("LABEL_NAME", "IDC_X1") that is passed to a text
// lookup (a function with a key parameter), that is followed by its English default text, or
// that stands in a table of a file declaring a key member. Its sections are those named by the
// call it is passed to (a section literal or a constant holding one), else the fixed section of
// the wrapper it is passed to (a function whose body reads one section, or whose section
// parameter has a default), else those named in its table row. A key whose section is chosen
// where a table is read, or passed through variables, has no section of its own: it must be in
// one of the sections.
class TextKeyScanner
{
public:
    struct KeyUse
    {
        QString file;
        int line = 0;
        QString key;
        // Empty when the section is chosen elsewhere.
        QSet<QString> sections;
    };

    // sections: the language database's text sections; notKeys: other names the sources
    // spell like keys (the database's tables).
    TextKeyScanner(QSet<QString> sections, QSet<QString> notKeys);

    std::vector<KeyUse> Scan(const std::vector<SourceFile>& files);

private:
    using Literal = CodeText::Literal;
    struct Parsed
    {
        QString path;
        QString code;   // comments blanked
        QString masked; // the code with the literals' contents masked, so that brackets in texts do not count
        std::vector<Literal> literals;
        QStringList includes; // file names of the included headers
        QHash<QString, QString> constants;
        QHash<QString, QString> wrappers;
        bool declaresKeyMember = false;
    };
    struct Enclosing
    {
        QChar bracket; // '(' or '{', null when the literal stands alone
        QString function;
        int open = 0; // the bracket's position
    };

    static Parsed parse(const SourceFile& file);
    void collectConstants(std::vector<Parsed>& parsed);
    void collectLookups(const std::vector<Parsed>& parsed);
    void collectWrappers(std::vector<Parsed>& parsed);
    // The sections named between from and to: section literals, and constants holding one.
    QSet<QString> sectionsIn(const Parsed& file, int from, int to) const;
    QString wrapperSection(const QString& function, const Parsed& file) const;
    static Enclosing enclosing(const QString& code, int position);
    static bool followedByDefault(const Parsed& file, size_t literal);
    // Whether the literal is the value given to a variable named like a key.
    static bool assignedToKey(const QString& code, int position);
    bool isKeyShaped(const QString& text) const;

    QSet<QString> m_sections;
    QSet<QString> m_notKeys;
    QHash<QString, QSet<QString>> m_constants;
    QSet<QString> m_lookups;
    std::map<QString, const Parsed*> m_byFileName;
};
