#include "CodeText.h"

namespace {

void blank(QString& code, int from, int to)
{
    for (int j = std::max(from, 0); j < to && j < code.size(); ++j)
        if (code[j] != QLatin1Char('\n'))
            code[j] = QLatin1Char(' ');
}

// Whether the quote at i separates the digits of a number (1'000) rather than opening a literal.
bool inNumber(const QString& text, int i)
{
    int start = i;
    while (start > 0 && CodeText::IsWordChar(text[start - 1]))
        --start;
    return start < i && text[start].isDigit();
}

} // namespace

CodeText CodeText::Read(const QString& text)
{
    CodeText read;
    read.code = text;
    const int n = int(text.size());
    for (int i = 0; i < n;) {
        const QChar c = text[i];
        if (c == QLatin1Char('/') && i + 1 < n && text[i + 1] == QLatin1Char('/')) {
            const int end = text.indexOf(QLatin1Char('\n'), i);
            blank(read.code, i, end < 0 ? n : end);
            i = end < 0 ? n : end;
        } else if (c == QLatin1Char('/') && i + 1 < n && text[i + 1] == QLatin1Char('*')) {
            const int end = text.indexOf(QLatin1String("*/"), i + 2);
            blank(read.code, i, end < 0 ? n : end + 2);
            i = end < 0 ? n : end + 2;
        } else if (c == QLatin1Char('"') && i > 0 && text[i - 1] == QLatin1Char('R')
                   && (i < 2 || !CodeText::IsWordChar(text[i - 2]) || text[i - 2] == QLatin1Char('8')
                       || text[i - 2] == QLatin1Char('u') || text[i - 2] == QLatin1Char('L'))) {
            const int open = text.indexOf(QLatin1Char('('), i);
            const QString close = QLatin1Char(')') + text.mid(i + 1, open - i - 1) + QLatin1Char('"');
            const int end = open < 0 ? -1 : text.indexOf(close, open);
            const int past = end < 0 ? n : end + int(close.size());
            read.literals.push_back({i, past, text.mid(open + 1, end - open - 1)});
            i = past;
        } else if (c == QLatin1Char('\'') && inNumber(text, i)) {
            ++i;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            int j = i + 1;
            while (j < n && text[j] != c && text[j] != QLatin1Char('\n'))
                j += text[j] == QLatin1Char('\\') ? 2 : 1;
            (c == QLatin1Char('"') ? read.literals : read.characters).push_back({i, j + 1, text.mid(i + 1, j - i - 1)});
            i = j + 1;
        } else {
            ++i;
        }
    }
    return read;
}

QString CodeText::Statements() const
{
    QString statements = code;
    for (const auto* kind : {&literals, &characters})
        for (const Literal& literal : *kind)
            blank(statements, literal.start + 1, literal.end - 1);
    for (int line = 0; line < statements.size();) {
        int end = statements.indexOf(QLatin1Char('\n'), line);
        if (end < 0)
            end = int(statements.size());
        int first = line;
        while (first < end && statements[first].isSpace())
            ++first;
        if (first < end && statements[first] == QLatin1Char('#')) {
            // A directive goes on over the lines its backslashes join.
            while (end > line && end < statements.size() && statements[end - 1] == QLatin1Char('\\')) {
                const int next = statements.indexOf(QLatin1Char('\n'), end + 1);
                end = next < 0 ? int(statements.size()) : next;
            }
            blank(statements, first, end);
        }
        line = end + 1;
    }
    return statements;
}
