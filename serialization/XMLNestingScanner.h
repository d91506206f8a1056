#pragma once

#include <rapidxml/rapidxml.hpp>

#include <cstring>

// The parser descends on the stack once per level of nested elements, so a damaged or hostile
// file of deep elements would exhaust it. Files are scanned first, in one pass and without
// recursion, and refused beyond this depth. Header-only: the component-library reader, which
// links none of the program's libraries, parses through it too.
constexpr int MaxXMLNestingDepth = 256;

// Follows the parser's reading of zero-terminated text with its default flags (markup, comments,
// CDATA, processing instructions, DOCTYPE subsets, quoted attribute values), so that it counts
// the levels exactly where the parser will descend; it stops where the parser would stop on a
// malformed text.
class XMLNestingScanner
{
public:
    XMLNestingScanner(const char* text, int maxDepth) : m_at(text), m_maxDepth(maxDepth) {}

    // The start tag of the first element inside maxDepth others; null when there is none before
    // the end of the text or the point where the parser fails.
    const char* FirstTooDeep()
    {
        m_doctype = nullptr;
        if (std::strncmp(m_at, "\xEF\xBB\xBF", 3) == 0)
            m_at += 3;
        int depth = 0;
        for (;;) {
            skipSpace();
            if (!*m_at)
                return nullptr;
            if (*m_at != '<') {
                if (depth == 0)
                    return nullptr;
                skipText();
                continue;
            }
            const char* tag = m_at++;
            if (depth > 0 && *m_at == '/') {
                if (!skipEndTag())
                    return nullptr;
                --depth;
                continue;
            }
            if (startsElement() && depth + 1 > m_maxDepth)
                return tag;
            const Node node = nextNode();
            if (node == Node::Broken)
                return nullptr;
            if (node == Node::Open)
                ++depth;
        }
    }

    // The first document type declaration that FirstTooDeep passed; null when there was none.
    const char* FirstDoctype() const { return m_doctype; }

private:
    // Whether a node leaves an element open: markup and empty elements close where they start.
    enum class Node { Broken, Closed, Open };

    static bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
    static bool isNameChar(char c) { return c && !isSpace(c) && c != '/' && c != '>' && c != '?'; }
    static bool isAttributeNameChar(char c) { return isNameChar(c) && c != '<' && c != '=' && c != '!'; }

    void skipSpace()
    {
        while (isSpace(*m_at))
            ++m_at;
    }
    void skipName()
    {
        while (isNameChar(*m_at))
            ++m_at;
    }
    void skipText()
    {
        while (*m_at && *m_at != '<')
            ++m_at;
    }
    bool skipPast(const char* terminator)
    {
        const char* found = std::strstr(m_at, terminator);
        if (!found)
            return false;
        m_at = found + std::strlen(terminator);
        return true;
    }
    bool skipChar(char c)
    {
        if (*m_at != c)
            return false;
        ++m_at;
        return true;
    }

    // After "</": the name, spaces and '>'.
    bool skipEndTag()
    {
        ++m_at;
        skipName();
        skipSpace();
        return skipChar('>');
    }

    // After '<': anything but a declaration, instruction, comment, CDATA or DOCTYPE.
    bool startsElement() const { return *m_at != '?' && *m_at != '!'; }

    // After '<': a declaration, instruction, comment, CDATA, DOCTYPE or element.
    Node nextNode()
    {
        if (*m_at == '?') {
            ++m_at;
            return skipPast("?>") ? Node::Closed : Node::Broken;
        }
        if (*m_at == '!')
            return skipExclamationNode() ? Node::Closed : Node::Broken;
        return startTag();
    }

    bool skipExclamationNode()
    {
        if (std::strncmp(m_at, "!--", 3) == 0) {
            m_at += 3;
            return skipPast("-->");
        }
        if (std::strncmp(m_at, "![CDATA[", 8) == 0) {
            m_at += 8;
            return skipPast("]]>");
        }
        if (std::strncmp(m_at, "!DOCTYPE", 8) == 0 && isSpace(m_at[8])) {
            if (!m_doctype)
                m_doctype = m_at - 1;
            m_at += 9;
            return skipDoctype();
        }
        return skipPast(">");
    }

    // Up to the '>' outside the internal subset, whose brackets nest.
    bool skipDoctype()
    {
        while (*m_at != '>') {
            if (!*m_at)
                return false;
            if (*m_at++ != '[')
                continue;
            for (int brackets = 1; brackets > 0; ++m_at) {
                if (!*m_at)
                    return false;
                brackets += *m_at == '[' ? 1 : *m_at == ']' ? -1 : 0;
            }
        }
        ++m_at;
        return true;
    }

    // An element's name and attributes; a '>' or '/' inside a quoted value ends nothing.
    Node startTag()
    {
        const char* name = m_at;
        skipName();
        if (m_at == name)
            return Node::Broken;
        skipSpace();
        while (isAttributeNameChar(*m_at)) {
            while (isAttributeNameChar(*m_at))
                ++m_at;
            skipSpace();
            if (!skipChar('='))
                return Node::Broken;
            skipSpace();
            const char quote = *m_at;
            if (quote != '"' && quote != '\'')
                return Node::Broken;
            const char* end = std::strchr(m_at + 1, quote);
            if (!end)
                return Node::Broken;
            m_at = end + 1;
            skipSpace();
        }
        if (skipChar('>'))
            return Node::Open;
        return skipChar('/') && skipChar('>') ? Node::Closed : Node::Broken;
    }

    const char* m_at;
    int m_maxDepth;
    const char* m_doctype = nullptr;
};

// The one way the program parses XML text (zero-terminated, parsed in place, default flags):
// text nested beyond MaxXMLNestingDepth is refused with the parser's own error, before the
// parser descends, so every reader reports it as it reports any malformed file.
// A document type declaration is refused the same way: the parser skips it and leaves each
// reference to an entity it declares as the literal "&name;", which would come into the
// project as the value; no file the program reads or writes has one.
inline void parseNestingLimitedXML(rapidxml::xml_document<char>& document, char* text)
{
    XMLNestingScanner scanner(text, MaxXMLNestingDepth);
    if (const char* tooDeep = scanner.FirstTooDeep())
        throw rapidxml::parse_error("elements nested too deep", const_cast<char*>(tooDeep));
    if (const char* doctype = scanner.FirstDoctype())
        throw rapidxml::parse_error("document type declarations are not read", const_cast<char*>(doctype));
    document.parse<rapidxml::parse_default>(text);
}
