#include "reports/CReportContents.h"

#include "reports/RtfGroups.h"

#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

namespace {

const QByteArray ContentsFieldStart = "{\\field{\\*\\fldinst";

// A run group "{\\f1\\fs20 text}" split into its format words and its text.
struct ContentsRun
{
    QByteArray format;
    QByteArray text;
};

ContentsRun contentsRun(const QByteArray& group)
{
    const QByteArray inner = group.mid(1, group.size() - 2);
    qsizetype i = 0;
    while (i + 1 < inner.size() && inner[i] == '\\' && std::isalpha(uchar(inner[i + 1]))) {
        ++i;
        while (i < inner.size() && std::isalpha(uchar(inner[i])))
            ++i;
        if (i < inner.size() && inner[i] == '-')
            ++i;
        while (i < inner.size() && std::isdigit(uchar(inner[i])))
            ++i;
        if (i < inner.size() && inner[i] == ' ') {
            ++i;
            break;
        }
    }
    return {inner.left(i).trimmed(), inner.mid(i)};
}

// A place the tables list: its level (1 to 9), its text in RTF, and for TC entries the type.
struct ContentsEntry
{
    qsizetype at; // where its bookmark goes
    int level;
    QByteArray text;
    char type; // 0 for a heading
};

// The quoted text of a TC instruction, its field escapes (\\ and \") undone; the RTF escapes
// of the text stay.
QByteArray contentsQuoted(const QByteArray& instruction, qsizetype& end)
{
    QByteArray text;
    qsizetype i = instruction.indexOf('"');
    if (i < 0)
        return {};
    for (++i; i < instruction.size(); ++i) {
        if (instruction.mid(i, 4) == "\\\\\\\\") {
            text += "\\\\";
            i += 3;
        } else if (instruction.mid(i, 3) == "\\\\\"") {
            text += '"';
            i += 2;
        } else if (instruction[i] == '"') {
            break;
        } else {
            text += instruction[i];
        }
    }
    end = i;
    return text;
}

int contentsNumber(const QString& text, const char* pattern, int otherwise)
{
    const QRegularExpressionMatch match = QRegularExpression(QLatin1String(pattern)).match(text);
    return match.hasMatch() ? match.captured(1).toInt() : otherwise;
}

// The type letter of a TC or TOC instruction (\f X); C, the default, without one.
char contentsType(const QString& instruction)
{
    static const QRegularExpression type(QStringLiteral(R"(\\\\f (\S))"));
    const QRegularExpressionMatch match = type.match(instruction);
    return match.hasMatch() ? match.captured(1).at(0).toLatin1() : 'C';
}

std::vector<ContentsEntry> contentsHeadings(const QByteArray& document)
{
    std::vector<ContentsEntry> entries;
    static const QByteArray word = "\\outlinelevel";
    for (qsizetype at = document.indexOf(word); at >= 0; at = document.indexOf(word, at + 1)) {
        qsizetype digits = at + word.size();
        int level = 0;
        while (digits < document.size() && std::isdigit(uchar(document[digits])))
            level = 10 * level + (document[digits++] - '0');
        const qsizetype run = document.indexOf('{', digits);
        if (run < 0)
            break;
        QByteArray text = contentsRun(RtfGroups::GroupAt(document, run)).text.trimmed();
        text.replace("\\line ", " ");
        if (!text.isEmpty())
            entries.push_back({run, level + 1, text, 0});
    }
    return entries;
}

struct ContentsTable
{
    qsizetype at;
    qsizetype length;
    QByteArray format;
    QString instruction;
};

void contentsFields(const QByteArray& document, std::vector<ContentsEntry>& entries, std::vector<ContentsTable>& tables)
{
    for (qsizetype at = document.indexOf(ContentsFieldStart); at >= 0; at = document.indexOf(ContentsFieldStart, at + 1)) {
        const QByteArray field = RtfGroups::GroupAt(document, at);
        const ContentsRun instruction = contentsRun(RtfGroups::GroupAt(document, at + ContentsFieldStart.size()));
        if (instruction.text.startsWith("TOC ")) {
            tables.push_back({at, field.size(), instruction.format, QString::fromLatin1(instruction.text)});
        } else if (instruction.text.startsWith("TC ")) {
            qsizetype end = 0;
            const QByteArray text = contentsQuoted(instruction.text, end);
            const QString options = QString::fromLatin1(instruction.text.mid(end));
            if (!text.isEmpty())
                entries.push_back({at, contentsNumber(options, R"(\\\\l (\d+))", 1), text,
                                   contentsType(options)});
        }
    }
}

// What a table lists: headings of levels 1 to n (\o), else TC entries of its type (\f) and
// levels (\l); within the bookmark it names (\b) when the document has it.
std::vector<const ContentsEntry*> contentsListed(const QByteArray& document, const ContentsTable& table,
                                    const std::vector<ContentsEntry>& headings, const std::vector<ContentsEntry>& fields)
{
    const bool byHeadings = table.instruction.contains(QLatin1String("\\\\o "));
    const int last = contentsNumber(table.instruction, byHeadings ? R"re(\\\\o "\d+-(\d+)")re" : R"re(\\\\l "\d+-(\d+)")re", 9);
    const char type = contentsType(table.instruction);
    qsizetype from = 0;
    qsizetype to = document.size();
    static const QRegularExpression bookmarkWord(QStringLiteral(R"(\\\\b (\S+))"));
    const QRegularExpressionMatch bookmark = bookmarkWord.match(table.instruction);
    if (bookmark.hasMatch()) {
        const QByteArray name = bookmark.captured(1).toLatin1();
        const qsizetype start = document.indexOf("{\\*\\bkmkstart " + name + "}");
        const qsizetype end = document.indexOf("{\\*\\bkmkend " + name + "}");
        if (start >= 0 && end > start) {
            from = start;
            to = end;
        }
    }
    std::vector<const ContentsEntry*> listed;
    for (const ContentsEntry& entry : byHeadings ? headings : fields)
        if (entry.level <= last && entry.at >= from && entry.at < to && (byHeadings || entry.type == type))
            listed.push_back(&entry);
    return listed;
}

QByteArray contentsWord(const char* name, qint64 value)
{
    return QByteArray("\\") + name + QByteArray::number(value);
}

struct ContentsEdit
{
    qsizetype at;
    qsizetype length;
    QByteArray text;
};

} // namespace

QByteArray CReportContents::Fill(const QByteArray& document)
{
    std::vector<ContentsEntry> fields;
    std::vector<ContentsTable> tables;
    contentsFields(document, fields, tables);
    if (tables.empty())
        return document;
    const std::vector<ContentsEntry> headings = contentsHeadings(document);
    // The page numbers stand at the right margin of the document's paper.
    const QString header = QString::fromLatin1(document.left(document.indexOf("\\sectd")));
    const int right = contentsNumber(header, R"(\\paperw(\d+))", 11907) - contentsNumber(header, R"(\\margl(\d+))", 1800)
        - contentsNumber(header, R"(\\margr(\d+))", 1800);

    // Each listed place gets one bookmark, numbered in the document's order.
    std::vector<std::vector<const ContentsEntry*>> lists;
    std::map<qsizetype, QByteArray> bookmarks;
    for (const ContentsTable& table : tables) {
        lists.push_back(contentsListed(document, table, headings, fields));
        for (const ContentsEntry* entry : lists.back())
            bookmarks[entry->at];
    }
    int number = 0;
    for (auto& [at, name] : bookmarks)
        name = "_Toc" + QByteArray::number(++number);

    std::vector<ContentsEdit> edits;
    for (size_t t = 0; t < tables.size(); ++t) {
        const ContentsTable& table = tables[t];
        const std::vector<const ContentsEntry*>& listed = lists[t];
        if (listed.empty())
            continue;
        const bool links = table.instruction.contains(QRegularExpression(QStringLiteral(R"(\\\\h\b)")));
        QByteArray text;
        for (const ContentsEntry* entry : listed) {
            const QByteArray& name = bookmarks[entry->at];
            text += "\\pard\\ql" + contentsWord("li", 220 * (entry->level - 1)) + "\\ri0\\tqr\\tldot" + contentsWord("tx", right);
            const QByteArray run = "{" + table.format + " ";
            if (links)
                text += ContentsFieldStart + run + "HYPERLINK \\\\l \"" + name + "\"}}{\\fldrslt" + run + entry->text + "}}}" + run
                    + "\\tab}";
            else
                text += run + entry->text + "\\tab}";
            text += ContentsFieldStart + run + "PAGEREF " + name + " \\\\h}}{\\fldrslt" + run + "}}}\\par\n";
        }
        edits.push_back({table.at, table.length, text + "\\pard"});
    }
    for (const auto& [at, name] : bookmarks)
        edits.push_back({at, 0, "{\\*\\bkmkstart " + name + "}{\\*\\bkmkend " + name + "}"});
    std::sort(edits.begin(), edits.end(), [](const ContentsEdit& a, const ContentsEdit& b) { return a.at > b.at; });
    QByteArray filled = document;
    for (const ContentsEdit& edit : edits)
        filled.replace(edit.at, edit.length, edit.text);
    return filled;
}
