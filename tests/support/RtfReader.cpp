#include "RtfReader.h"

#include "platform/AnsiCodePage.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <set>

namespace {

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

QByteArray written(const RtfReader::Token& token)
{
    return token.hasValue ? token.name + QByteArray::number(token.value) : token.name;
}

bool contains(const std::vector<QByteArray>& words, const QByteArray& word)
{
    return std::find(words.begin(), words.end(), word) != words.end();
}

} // namespace

bool RtfReader::Cell::has(const QByteArray& word) const
{
    return contains(format, word);
}

bool RtfReader::Row::has(const QByteArray& word) const
{
    return contains(format, word);
}

QStringList RtfReader::Row::cellTexts() const
{
    QStringList texts;
    for (const Cell& cell : cells)
        texts << cell.text;
    return texts;
}

std::vector<int> RtfReader::Row::edges() const
{
    std::vector<int> result;
    for (const Cell& cell : cells)
        result.push_back(cell.rightEdge);
    return result;
}

bool RtfReader::Paragraph::has(const QByteArray& word) const
{
    return contains(format, word);
}

int RtfReader::Paragraph::outlineLevel() const
{
    for (const QByteArray& word : format)
        if (word.startsWith("outlinelevel"))
            return word.mid(12).toInt();
    return -1;
}

RtfReader::RtfReader(const QByteArray& source)
    : m_source(source)
{
    tokenize();
    m_codePage = value("ansicpg", 1252);
}

QString RtfReader::decode(const QByteArray& bytes) const
{
    return AnsiCodePage(m_codePage).decode(bytes);
}

RtfReader RtfReader::fromFile(const QString& path)
{
    QFile file(path);
    return RtfReader(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
}

void RtfReader::tokenize()
{
    const QByteArray& s = m_source;
    qsizetype i = 0;
    while (i < s.size()) {
        const char c = s[i];
        Token token;
        token.offset = i;
        if (c == '{' || c == '}') {
            token.kind = c == '{' ? Kind::GroupStart : Kind::GroupEnd;
            ++i;
        } else if (c == '\r' || c == '\n') {
            ++i;
            continue;
        } else if (c == '\\' && i + 1 < s.size() && isLetter(s[i + 1])) {
            qsizetype end = i + 1;
            while (end < s.size() && isLetter(s[end]))
                ++end;
            token.kind = Kind::Word;
            token.name = s.mid(i + 1, end - i - 1);
            qsizetype digits = end;
            if (digits < s.size() && s[digits] == '-')
                ++digits;
            while (digits < s.size() && s[digits] >= '0' && s[digits] <= '9')
                ++digits;
            if (digits > end && !(digits == end + 1 && s[end] == '-')) {
                token.hasValue = true;
                token.value = s.mid(end, digits - end).toInt();
                end = digits;
            }
            if (end < s.size() && s[end] == ' ')
                ++end;
            i = end;
        } else if (c == '\\' && i + 1 < s.size()) {
            token.kind = Kind::Symbol;
            token.name = QByteArray(1, s[i + 1]);
            i += 2;
            if (token.name == "'" && i + 2 <= s.size()) {
                token.hasValue = true;
                token.value = s.mid(i, 2).toInt(nullptr, 16);
                i += 2;
            }
        } else {
            qsizetype end = i;
            while (end < s.size() && s[end] != '\\' && s[end] != '{' && s[end] != '}' && s[end] != '\r'
                   && s[end] != '\n')
                ++end;
            token.kind = Kind::Text;
            token.name = s.mid(i, end - i);
            i = end;
        }
        m_tokens.push_back(token);
    }
}

bool RtfReader::isWellFormed() const
{
    if (m_tokens.size() < 2 || m_tokens[0].kind != Kind::GroupStart || m_tokens[1].name != "rtf"
        || m_tokens[1].value != 1)
        return false;
    int depth = 0;
    for (size_t i = 0; i < m_tokens.size(); ++i) {
        depth += m_tokens[i].kind == Kind::GroupStart ? 1 : m_tokens[i].kind == Kind::GroupEnd ? -1 : 0;
        if (depth < 0 || (depth == 0 && i + 1 < m_tokens.size()))
            return false;
    }
    return depth == 0;
}

int RtfReader::value(const QByteArray& word, int fallback) const
{
    for (const Token& token : m_tokens)
        if (token.kind == Kind::Word && token.name == word)
            return token.hasValue ? token.value : fallback;
    return fallback;
}

int RtfReader::count(const QByteArray& word) const
{
    return int(std::count_if(m_tokens.begin(), m_tokens.end(),
                             [&](const Token& token) { return token.kind == Kind::Word && token.name == word; }));
}

size_t RtfReader::groupEnd(size_t open) const
{
    int depth = 0;
    for (size_t i = open; i < m_tokens.size(); ++i) {
        depth += m_tokens[i].kind == Kind::GroupStart ? 1 : m_tokens[i].kind == Kind::GroupEnd ? -1 : 0;
        if (depth == 0)
            return i;
    }
    return m_tokens.size();
}

QByteArray RtfReader::destination(size_t open) const
{
    if (open + 1 < m_tokens.size()) {
        const Token& first = m_tokens[open + 1];
        if (first.kind == Kind::Word || (first.kind == Kind::Symbol && first.name == "*"))
            return first.name;
    }
    return {};
}

QString RtfReader::textOf(size_t from, size_t to) const
{
    static const std::set<QByteArray> hidden{"fonttbl", "colortbl", "pict", "footer", "header", "stylesheet", "info",
                                             "*"};
    QString text;
    // Bytes \'hh in a row make the characters of the code page together (two-byte code pages).
    QByteArray bytes;
    const auto flush = [&] {
        if (!bytes.isEmpty())
            text += decode(bytes);
        bytes.clear();
    };
    bool skipFallback = false;
    for (size_t i = from; i < to && i < m_tokens.size(); ++i) {
        const Token& token = m_tokens[i];
        if (!(token.kind == Kind::Symbol && token.name == "'"))
            flush();
        switch (token.kind) {
        case Kind::GroupStart:
            if (hidden.count(destination(i)))
                i = groupEnd(i);
            break;
        case Kind::GroupEnd:
            break;
        case Kind::Word:
            if (token.name == "par" || token.name == "line")
                text += QLatin1Char('\n');
            else if (token.name == "cell")
                text += QLatin1Char('|');
            else if (token.name == "tab")
                text += QLatin1Char('\t');
            else if (token.name == "u") {
                text += QChar(char16_t(token.value & 0xFFFF));
                skipFallback = true;
                continue;
            }
            break;
        case Kind::Symbol:
            if (token.name == "'") {
                if (!skipFallback)
                    bytes += char(token.value);
            } else if (token.name == "\\" || token.name == "{" || token.name == "}") {
                text += QLatin1Char(token.name[0]);
            }
            break;
        case Kind::Text:
            text += decode(skipFallback ? token.name.mid(1) : token.name);
            break;
        }
        skipFallback = false;
    }
    flush();
    return text;
}

QString RtfReader::text() const
{
    return textOf(0, m_tokens.size());
}

std::vector<RtfReader::Row> RtfReader::rows() const
{
    std::vector<Row> rows;
    for (size_t i = 0; i < m_tokens.size(); ++i) {
        if (m_tokens[i].kind != Kind::Word || m_tokens[i].name != "trowd")
            continue;
        Row row;
        std::vector<QByteArray> cellFormat;
        bool inCells = false;
        size_t at = i + 1;
        for (; at < m_tokens.size() && m_tokens[at].kind == Kind::Word && m_tokens[at].name != "pard"; ++at) {
            const Token& word = m_tokens[at];
            inCells = inCells || word.name.startsWith("cl");
            if (word.name == "cellx") {
                row.cells.push_back(Cell{word.value, cellFormat, QString()});
                cellFormat.clear();
            } else if (inCells) {
                cellFormat.push_back(written(word));
            } else {
                row.format.push_back(written(word));
            }
        }
        size_t cellStart = at;
        size_t filled = 0;
        for (; at < m_tokens.size(); ++at) {
            const Token& token = m_tokens[at];
            if (token.kind == Kind::GroupStart) {
                at = groupEnd(at);
                continue;
            }
            if (token.kind != Kind::Word)
                continue;
            if (token.name == "cell") {
                QString content = textOf(cellStart, at);
                if (filled < row.cells.size())
                    row.cells[filled].text = content;
                ++filled;
                cellStart = at + 1;
            } else if (token.name == "row") {
                break;
            }
        }
        const qsizetype end = at < m_tokens.size() ? m_tokens[at].offset + 4 : m_source.size();
        row.source = m_source.mid(m_tokens[i].offset, end - m_tokens[i].offset);
        rows.push_back(row);
        i = at;
    }
    return rows;
}

std::vector<RtfReader::Picture> RtfReader::pictures() const
{
    std::vector<Picture> pictures;
    for (size_t i = 0; i < m_tokens.size(); ++i) {
        if (m_tokens[i].kind != Kind::GroupStart || destination(i) != "pict")
            continue;
        const size_t end = groupEnd(i);
        Picture picture;
        QByteArray hex;
        for (size_t at = i + 2; at < end; ++at) {
            const Token& token = m_tokens[at];
            if (token.kind == Kind::Text)
                hex += token.name;
            else if (token.name.endsWith("blip"))
                picture.kind = token.name;
            else if (token.name == "picwgoal")
                picture.widthGoal = token.value;
            else if (token.name == "pichgoal")
                picture.heightGoal = token.value;
        }
        picture.image = QImage::fromData(QByteArray::fromHex(hex));
        pictures.push_back(picture);
        i = end;
    }
    return pictures;
}

std::vector<QRgb> RtfReader::colours() const
{
    std::vector<QRgb> colours;
    for (size_t i = 0; i < m_tokens.size(); ++i) {
        if (m_tokens[i].kind != Kind::GroupStart || destination(i) != "colortbl")
            continue;
        int red = 0, green = 0, blue = 0;
        for (size_t at = i + 2; at < groupEnd(i); ++at) {
            const Token& token = m_tokens[at];
            if (token.name == "red")
                red = token.value;
            else if (token.name == "green")
                green = token.value;
            else if (token.name == "blue")
                blue = token.value;
            else if (token.kind == Kind::Text)
                for (qsizetype n = token.name.count(';'); n > 0; --n) {
                    colours.push_back(qRgb(red, green, blue));
                    red = green = blue = 0;
                }
        }
        break;
    }
    return colours;
}

QStringList RtfReader::fonts() const
{
    QStringList fonts;
    for (size_t i = 0; i < m_tokens.size(); ++i) {
        if (m_tokens[i].kind != Kind::GroupStart || destination(i) != "fonttbl")
            continue;
        const size_t end = groupEnd(i);
        for (size_t at = i + 2; at < end; ++at)
            if (m_tokens[at].kind == Kind::GroupStart) {
                const size_t fontEnd = groupEnd(at);
                fonts << textOf(at + 1, fontEnd).section(QLatin1Char(';'), 0, 0).trimmed();
                at = fontEnd;
            }
        break;
    }
    return fonts;
}

std::vector<RtfReader::Paragraph> RtfReader::paragraphs() const
{
    static const std::set<QByteArray> hidden{"fonttbl", "colortbl", "pict", "footer", "header", "stylesheet", "info",
                                             "*", "listtable", "listoverridetable"};
    static const std::set<QByteArray> endings{"par", "cell", "row"};
    std::vector<Paragraph> result;
    Paragraph current;
    size_t textFrom = 0;
    bool started = false;
    const auto finish = [&](size_t at) {
        if (started) {
            current.text = textOf(textFrom, at);
            result.push_back(current);
        }
        current = Paragraph{};
        started = false;
    };
    for (size_t i = 0; i < m_tokens.size(); ++i) {
        const Token& token = m_tokens[i];
        if (token.kind == Kind::GroupStart && hidden.count(destination(i))) {
            i = groupEnd(i);
            continue;
        }
        if (token.kind == Kind::Word && endings.count(token.name)) {
            finish(i);
            continue;
        }
        if (token.kind == Kind::Word && (token.name == "pard" || token.name == "trowd" || token.name == "sectd")) {
            // A paragraph starts afresh: what it carried before its text is no paragraph.
            if (started && textOf(textFrom, i).isEmpty())
                current = Paragraph{};
            else if (started)
                finish(i);
            if (token.name != "pard")
                continue;
        }
        if (!started && (token.kind == Kind::Word || token.kind == Kind::Text || token.kind == Kind::Symbol)) {
            if (token.kind == Kind::Word && (token.name == "trowd" || token.name == "sectd"))
                continue;
            started = true;
            textFrom = i;
        }
        if (started && token.kind == Kind::Word)
            current.format.push_back(written(token));
    }
    finish(m_tokens.size());
    return result;
}

std::vector<RtfReader::Paragraph> RtfReader::headings() const
{
    std::vector<Paragraph> result;
    for (const Paragraph& paragraph : paragraphs())
        if (paragraph.outlineLevel() >= 0)
            result.push_back(paragraph);
    return result;
}

std::vector<RtfReader::Bookmark> RtfReader::bookmarks() const
{
    std::vector<Bookmark> result;
    for (size_t i = 0; i + 2 < m_tokens.size(); ++i) {
        if (m_tokens[i].kind != Kind::GroupStart || destination(i) != "*")
            continue;
        const Token& word = m_tokens[i + 2];
        if (word.kind != Kind::Word || (word.name != "bkmkstart" && word.name != "bkmkend"))
            continue;
        Bookmark bookmark;
        bookmark.start = word.name == "bkmkstart";
        const size_t end = groupEnd(i);
        for (size_t at = i + 3; at < end; ++at) {
            const Token& token = m_tokens[at];
            if (token.kind == Kind::Text)
                bookmark.name += token.name;
            else if (token.kind == Kind::Symbol)
                bookmark.name += token.name == "'" ? QByteArray(1, char(token.value)) : token.name;
        }
        result.push_back(bookmark);
        i = end;
    }
    return result;
}

std::vector<RtfReader::Field> RtfReader::fields() const
{
    std::vector<Field> result;
    for (size_t i = 0; i < m_tokens.size(); ++i) {
        if (m_tokens[i].kind != Kind::GroupStart || destination(i) != "field")
            continue;
        const size_t end = groupEnd(i);
        Field field;
        for (size_t at = i + 2; at < end; ++at) {
            if (m_tokens[at].kind != Kind::GroupStart)
                continue;
            const size_t partEnd = groupEnd(at);
            if (destination(at) == "*" && at + 2 < end && m_tokens[at + 2].name == "fldinst") {
                // The instruction is hidden from text(): read it as if it were shown.
                for (size_t part = at + 3; part < partEnd; ++part) {
                    if (m_tokens[part].kind == Kind::GroupStart) {
                        field.instruction += textOf(part + 1, groupEnd(part));
                        part = groupEnd(part);
                    } else if (m_tokens[part].kind == Kind::Text) {
                        field.instruction += decode(m_tokens[part].name);
                    }
                }
            } else if (destination(at) == "fldrslt") {
                field.result = textOf(at + 2, partEnd);
            }
            at = partEnd;
        }
        field.instruction = field.instruction.trimmed();
        result.push_back(field);
        i = end;
    }
    return result;
}
