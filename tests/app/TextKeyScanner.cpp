#include "TextKeyScanner.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

// The position past the bracket that closes the one at open, in code whose literals are masked.
int closingBracket(const QString& code, int open)
{
    int depth = 0;
    for (int i = open; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{'))
            ++depth;
        else if ((c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) && --depth == 0)
            return i + 1;
    }
    return int(code.size());
}

// Calls that only make a string of a literal: the call a key stands in is the one around them.
const QSet<QString> Quoters = {QStringLiteral("QStringLiteral"), QStringLiteral("QLatin1String"),
                               QStringLiteral("QLatin1StringView"), QStringLiteral("fromLatin1"),
                               QStringLiteral("fromUtf8"), QStringLiteral("QString"), QStringLiteral("u8")};

const QSet<QString> Keywords = {QStringLiteral("if"), QStringLiteral("while"), QStringLiteral("for"),
                                QStringLiteral("switch"), QStringLiteral("return"), QStringLiteral("sizeof")};

} // namespace

TextKeyScanner::TextKeyScanner(QSet<QString> sections, QSet<QString> notKeys)
    : m_sections(std::move(sections))
    , m_notKeys(std::move(notKeys))
{
}

TextKeyScanner::Parsed TextKeyScanner::parse(const SourceFile& file)
{
    Parsed parsed;
    parsed.path = file.path;
    const CodeText read = CodeText::Read(file.text);
    const QString& code = read.code;
    const int n = int(code.size());
    parsed.literals = read.literals;
    parsed.code = code;
    parsed.masked = code;
    for (const Literal& literal : parsed.literals)
        for (int j = literal.start + 1; j < literal.end - 1 && j < n; ++j)
            parsed.masked[j] = QLatin1Char('x');
    static const QRegularExpression include(QStringLiteral(R"re(#include\s+"([^"]+)")re"));
    for (auto it = include.globalMatch(code); it.hasNext();)
        parsed.includes << QFileInfo(it.next().captured(1)).fileName();
    static const QRegularExpression keyMember(
        QStringLiteral(R"re((const\s+char\s*\*|QString|QLatin1String)\s+\w*[kK]ey\s*;)re"));
    // Tables of keys: rows of a struct with a key member, or of pairs of a control and its key.
    static const QRegularExpression keyPair(QStringLiteral(R"re(std::pair<\s*[\w:]+\s*\*?\s*,\s*const\s+char\s*\*\s*>)re"));
    parsed.declaresKeyMember = code.contains(keyMember) || code.contains(keyPair);
    return parsed;
}

void TextKeyScanner::collectConstants(std::vector<Parsed>& parsed)
{
    const QString names = QStringList(m_sections.begin(), m_sections.end()).join(QLatin1Char('|'));
    const QRegularExpression definition(QStringLiteral(R"re(\b([A-Za-z_]\w*)\s*(?:\[\s*\])?\s*(?:=|\{)\s*)re"
                                                       R"re((?:QStringLiteral\(|QLatin1String\(|QString::fromLatin1\(|u8?)?\s*"(%1)")re")
                                            .arg(names));
    for (Parsed& file : parsed)
        for (auto it = definition.globalMatch(file.code); it.hasNext();) {
            const auto found = it.next();
            file.constants.insert(found.captured(1), found.captured(2));
            m_constants[found.captured(1)].insert(found.captured(2));
        }
    // A constant may stand for another ("Section = DeviceTexts::RodeSection").
    static const QRegularExpression alias(QStringLiteral(R"re(\b([A-Za-z_]\w*)\s*(?:=|\{)\s*(?:\w+::)*([A-Za-z_]\w*)\s*[;},])re"));
    for (int round = 0; round < 3; ++round)
        for (Parsed& file : parsed)
            for (auto it = alias.globalMatch(file.code); it.hasNext();) {
                const auto found = it.next();
                const QString name = found.captured(1);
                const QString other = found.captured(2);
                if (name == other || file.constants.contains(name))
                    continue;
                // Only a declaration makes a constant others may name; a plain assignment
                // ("page = pane;") gives a variable of its own file.
                const qsizetype lineStart = file.code.lastIndexOf(QLatin1Char('\n'), found.capturedStart(1)) + 1;
                const bool declared =
                    !QStringView(file.code).mid(lineStart, found.capturedStart(1) - lineStart).trimmed().isEmpty();
                QString section = file.constants.value(other);
                if (section.isEmpty() && m_constants.value(other).size() == 1)
                    section = *m_constants.value(other).begin();
                if (!section.isEmpty()) {
                    file.constants.insert(name, section);
                    if (declared)
                        m_constants[name].insert(section);
                }
            }
}

void TextKeyScanner::collectLookups(const std::vector<Parsed>& parsed)
{
    m_lookups = {QStringLiteral("GetUICtrlTxt"), QStringLiteral("Text"), QStringLiteral("TextOf")};
    static const QRegularExpression keyParameter(
        QStringLiteral(R"re(\b(\w+)\s*\(((?:[^;{}()]|\(\))*\b(?:const\s+char\s*\*|QString\s*&|QLatin1String|QStringView)\s*\w*[kK]ey\b(?:[^;{}()]|\(\))*)\))re"));
    for (const Parsed& file : parsed)
        for (auto it = keyParameter.globalMatch(file.masked); it.hasNext();)
            m_lookups.insert(it.next().captured(1));
    for (const QString& keyword : Keywords)
        m_lookups.remove(keyword);
}

void TextKeyScanner::collectWrappers(std::vector<Parsed>& parsed)
{
    static const QRegularExpression definition(
        QStringLiteral(R"re(\b(\w+)\s*\(((?:[^;{}()]|\(\))*)\)\s*(?:const\s*)?(?:override\s*)?\{)re"));
    static const QRegularExpression sectionParameter(QStringLiteral(R"re([sS]ection|Ui\b|UI\b)re"));
    const QString names = QStringList(m_sections.begin(), m_sections.end()).join(QLatin1Char('|'));
    const QRegularExpression defaulted(
        QStringLiteral(R"re(\b(\w+)\s*\(([^;{}()]*\w*[sS]ection\s*=\s*(?:QStringLiteral\()?"(%1)"[^;{}()]*)\))re").arg(names));
    for (Parsed& file : parsed) {
        for (auto it = definition.globalMatch(file.masked); it.hasNext();) {
            const auto found = it.next();
            const QString name = found.captured(1);
            if (!m_lookups.contains(name) || found.captured(2).contains(sectionParameter))
                continue;
            const int open = int(found.capturedEnd()) - 1;
            const QSet<QString> read = sectionsIn(file, open, closingBracket(file.masked, open));
            if (read.size() == 1)
                file.wrappers.insert(name, *read.begin());
        }
        for (auto it = defaulted.globalMatch(file.code); it.hasNext();) {
            const auto found = it.next();
            file.wrappers.insert(found.captured(1), found.captured(3));
        }
    }
    // A function that only hands its key on to one wrapper reads that wrapper's section
    // ("CTableOpDlg::Text" calls "CalculatorDialogSupport::Text").
    static const QRegularExpression call(QStringLiteral(R"re(\b(?:(\w+)::)?(\w+)\s*\()re"));
    for (int round = 0; round < 2; ++round)
        for (Parsed& file : parsed)
            for (auto it = definition.globalMatch(file.masked); it.hasNext();) {
                const auto found = it.next();
                const QString name = found.captured(1);
                if (!m_lookups.contains(name) || file.wrappers.contains(name) || found.captured(2).contains(sectionParameter))
                    continue;
                const int open = int(found.capturedEnd()) - 1;
                const QString body = file.masked.mid(open, closingBracket(file.masked, open) - open);
                if (!sectionsIn(file, open, open + int(body.size())).isEmpty())
                    continue;
                QSet<QString> read;
                for (auto calls = call.globalMatch(body); calls.hasNext();) {
                    const auto called = calls.next();
                    const QString owner = called.captured(1);
                    const QString function = called.captured(2);
                    QString section;
                    if (!owner.isEmpty()) {
                        for (const QString& source : {owner + QStringLiteral(".cpp"), owner + QStringLiteral(".h")})
                            if (const auto known = m_byFileName.find(source); known != m_byFileName.end())
                                section = known->second->wrappers.value(function, section);
                    } else if (function != name) {
                        section = wrapperSection(function, file);
                    }
                    if (!section.isEmpty())
                        read.insert(section);
                }
                if (read.size() == 1)
                    file.wrappers.insert(name, *read.begin());
            }
}

QSet<QString> TextKeyScanner::sectionsIn(const Parsed& file, int from, int to) const
{
    QSet<QString> found;
    for (const Literal& literal : file.literals)
        if (literal.start >= from && literal.end <= to && m_sections.contains(literal.text))
            found.insert(literal.text);
    // Names are read from the code with the literals masked: a word of a default text ("PL data",
    // "the report") that happens to name a constant somewhere says nothing about the section.
    static const QRegularExpression word(QStringLiteral(R"re(\b[A-Za-z_]\w*\b)re"));
    for (auto it = word.globalMatch(file.masked.mid(from, to - from)); it.hasNext();) {
        const QString name = it.next().captured();
        if (file.constants.contains(name))
            found.insert(file.constants.value(name));
        else if (m_constants.value(name).size() == 1)
            found.insert(*m_constants.value(name).begin());
    }
    return found;
}

QString TextKeyScanner::wrapperSection(const QString& function, const Parsed& file) const
{
    if (file.wrappers.contains(function))
        return file.wrappers.value(function);
    // A wrapper declared in a header the file includes, itself or through other headers (a
    // base class's), is defined there or in the header's source file.
    QStringList headers = file.includes;
    QSet<QString> seen(headers.begin(), headers.end());
    for (int i = 0; i < headers.size(); ++i) {
        const QString header = headers[i];
        for (const QString& name : {header, QFileInfo(header).completeBaseName() + QStringLiteral(".cpp")}) {
            const auto known = m_byFileName.find(name);
            if (known == m_byFileName.end())
                continue;
            if (known->second->wrappers.contains(function))
                return known->second->wrappers.value(function);
            if (name == header)
                for (const QString& next : known->second->includes)
                    if (!seen.contains(next)) {
                        seen.insert(next);
                        headers << next;
                    }
        }
    }
    return {};
}

TextKeyScanner::Enclosing TextKeyScanner::enclosing(const QString& code, int position)
{
    int depth = 0;
    for (int i = position - 1; i >= 0; --i) {
        const QChar c = code[i];
        if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
            ++depth;
        } else if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
            if (depth > 0) {
                --depth;
                continue;
            }
            if (c == QLatin1Char('['))
                return {};
            if (c == QLatin1Char('{'))
                return {c, QString(), i};
            int end = i;
            while (end > 0 && code[end - 1].isSpace())
                --end;
            int start = end;
            while (start > 0 && CodeText::IsWordChar(code[start - 1]))
                --start;
            const QString function = code.mid(start, end - start);
            if (Quoters.contains(function))
                continue;
            return {c, function, i};
        } else if (c == QLatin1Char(';') && depth == 0) {
            return {};
        }
    }
    return {};
}

bool TextKeyScanner::assignedToKey(const QString& code, int position)
{
    // "const QString key = choice ? QStringLiteral("A_KEY") : QStringLiteral("B_KEY");"
    const int start = std::max({int(code.lastIndexOf(QLatin1Char(';'), position)), int(code.lastIndexOf(QLatin1Char('{'), position)),
                                int(code.lastIndexOf(QLatin1Char('}'), position))});
    static const QRegularExpression key(QStringLiteral(R"re(\b\w*[kK]ey\s*=[^=])re"));
    return code.mid(start + 1, position - start - 1).contains(key);
}

bool TextKeyScanner::followedByDefault(const Parsed& file, size_t literal)
{
    static const QRegularExpression next(
        QStringLiteral(R"re(\G\)?\s*,\s*(?:QStringLiteral\(|QLatin1String\(|u8|u)?\s*)re"));
    const auto found = next.match(file.code, file.literals[literal].end);
    return found.hasMatch() && literal + 1 < file.literals.size()
        && file.literals[literal + 1].start == found.capturedEnd();
}

bool TextKeyScanner::isKeyShaped(const QString& text) const
{
    static const QRegularExpression shape(QStringLiteral(R"re(^[A-Z][A-Z0-9]*_[A-Za-z0-9_]*[A-Za-z0-9]$)re"));
    return text.contains(shape) && !m_sections.contains(text) && !m_notKeys.contains(text);
}

std::vector<TextKeyScanner::KeyUse> TextKeyScanner::Scan(const std::vector<SourceFile>& files)
{
    std::vector<Parsed> parsed;
    parsed.reserve(files.size());
    for (const SourceFile& file : files)
        parsed.push_back(parse(file));
    for (const Parsed& file : parsed)
        m_byFileName.emplace(QFileInfo(file.path).fileName(), &file);
    collectConstants(parsed);
    collectLookups(parsed);
    collectWrappers(parsed);

    std::vector<KeyUse> uses;
    for (const Parsed& file : parsed) {
        const QString& masked = file.masked;
        for (size_t i = 0; i < file.literals.size(); ++i) {
            const Literal& literal = file.literals[i];
            if (!isKeyShaped(literal.text))
                continue;
            const Enclosing around = enclosing(masked, literal.start);
            const bool call = around.bracket == QLatin1Char('(');
            const bool row = around.bracket == QLatin1Char('{');
            const bool withDefault = followedByDefault(file, i) && !isKeyShaped(file.literals[i + 1].text);
            if (!(call && m_lookups.contains(around.function)) && !withDefault && !(row && file.declaresKeyMember)
                && !assignedToKey(masked, literal.start))
                continue;
            KeyUse use{file.path, int(file.code.left(literal.start).count(QLatin1Char('\n'))) + 1, literal.text, {}};
            // The sections named inside the brackets, literals included.
            if (call || row)
                use.sections = sectionsIn(file, around.open, closingBracket(masked, around.open));
            if (use.sections.isEmpty() && call) {
                const QString wrapped = wrapperSection(around.function, file);
                if (!wrapped.isEmpty())
                    use.sections.insert(wrapped);
            }
            uses.push_back(std::move(use));
        }
    }
    return uses;
}
