#include "CodeScopes.h"

#include <QRegularExpression>

#include <algorithm>

CodeScopes::CodeScopes(const QString& statements)
{
    std::vector<int> open;
    int head = 0;
    for (int i = 0; i < statements.size(); ++i) {
        const QChar c = statements[i];
        if (c == QLatin1Char('{')) {
            m_scopes.push_back(opened(statements, head, i, open.empty() ? -1 : open.back()));
            open.push_back(int(m_scopes.size()) - 1);
        } else if (c == QLatin1Char('}')) {
            if (open.empty()) {
                m_balanced = false;
                return;
            }
            m_scopes[open.back()].close = i;
            open.pop_back();
        }
        if (c == QLatin1Char('{') || c == QLatin1Char('}') || c == QLatin1Char(';'))
            head = i + 1;
    }
    m_balanced = open.empty();
}

CodeScopes::Scope CodeScopes::opened(const QString& statements, int head, int brace, int parent) const
{
    Scope scope{Kind::Initializer, {}, {}, brace, brace, parent, head};
    const Scope* outer = parent < 0 ? nullptr : &m_scopes[parent];
    if (outer && (outer->kind == Kind::Function || outer->kind == Kind::Block)) {
        scope.kind = Kind::Block;
        scope.name = outer->name;
        scope.owner = outer->owner;
        return scope;
    }
    if (outer && outer->kind == Kind::Initializer)
        return scope;
    const QString text = statements.mid(head, brace - head);
    static const QRegularExpression namespaceHead(QStringLiteral(R"(\bnamespace\b|\bextern\s*$)"));
    static const QRegularExpression enumHead(QStringLiteral(R"(\benum\b)"));
    static const QRegularExpression classHead(
        QStringLiteral(R"(\b(?:class|struct|union)\s+(?:\w+\s+)?(\w+)\s*(?:final\s*)?(?::[^{]*)?$)"));
    static const QRegularExpression call(QStringLiteral(R"([()\]])"));
    if (text.contains(namespaceHead)) {
        scope.kind = Kind::Namespace;
    } else if (text.contains(enumHead)) {
        scope.kind = Kind::Initializer;
    } else if (const auto match = classHead.match(text); match.hasMatch()) {
        scope.kind = Kind::Class;
        scope.name = match.captured(1);
    } else if (text.contains(call)) {
        // A function: the last name before a parenthesis that opens at the outer level,
        // past any initializer list.
        static const QRegularExpression initializers(
            QStringLiteral(R"(\)\s*(?:const\s*|noexcept\s*|override\s*|final\s*)*:(?!:))"));
        static const QRegularExpression named(QStringLiteral(R"((~?\w+(?:\s*::\s*~?\w+)*)\s*$)"));
        const qsizetype listed = text.indexOf(initializers);
        const QString declarator = listed < 0 ? text : text.left(listed + 1);
        QString name;
        for (int i = 0, depth = 0; i < declarator.size(); ++i) {
            if (declarator[i] == QLatin1Char('(') && depth++ == 0)
                if (const auto match = named.match(declarator.left(i)); match.hasMatch())
                    name = match.captured(1);
            if (declarator[i] == QLatin1Char(')'))
                --depth;
        }
        name.remove(QRegularExpression(QStringLiteral(R"(\s)")));
        const QStringList parts = name.split(QStringLiteral("::"));
        scope.kind = Kind::Function;
        scope.name = parts.last();
        if (parts.size() > 1)
            scope.owner = parts[parts.size() - 2];
        for (const Scope* up = outer; up && scope.owner.isEmpty(); up = up->parent < 0 ? nullptr : &m_scopes[up->parent])
            if (up->kind == Kind::Class)
                scope.owner = up->name;
    }
    return scope;
}

const CodeScopes::Scope* CodeScopes::Around(int position) const
{
    auto after = std::upper_bound(m_scopes.begin(), m_scopes.end(), position,
                                  [](int at, const Scope& scope) { return at < scope.open; });
    if (after == m_scopes.begin())
        return nullptr;
    int index = int(after - m_scopes.begin()) - 1;
    while (index >= 0 && m_scopes[index].close < position)
        index = m_scopes[index].parent;
    for (; index >= 0; index = m_scopes[index].parent) {
        const Scope& scope = m_scopes[index];
        if (scope.kind == Kind::Function || scope.kind == Kind::Class)
            return &scope;
    }
    return nullptr;
}
