#pragma once

#include <QString>

#include <vector>

// A source file's text read as code: its comments blanked, line breaks kept so that positions
// and lines stay those of the file, with where its literals stand.
struct CodeText
{
    struct Literal
    {
        int start; // the opening quote
        int end;   // past the closing quote
        QString text;
    };

    QString code;
    // The string literals, raw ones included.
    std::vector<Literal> literals;
    // The character literals.
    std::vector<Literal> characters;

    static CodeText Read(const QString& text);
    // A letter, digit or underscore: a character of a name.
    static bool IsWordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }
    // The code with every literal's contents and every preprocessor line blanked, so that
    // brackets, names and directives in them do not count.
    QString Statements() const;
};
