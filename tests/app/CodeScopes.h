#pragma once

#include <QString>

#include <vector>

// The scopes that the braces of a file's statements (CodeText::Statements) open, told apart by
// what stands before each brace: a namespace, a class, a function's body (with the function's
// name and class), a block within a function, or an initializer.
class CodeScopes
{
public:
    enum class Kind { Namespace, Class, Function, Block, Initializer };
    struct Scope
    {
        Kind kind;
        // A class's name; a function's (or its block's) unqualified name and class, the
        // class empty for a free function.
        QString name;
        QString owner;
        int open = 0;  // the opening brace
        int close = 0; // the closing brace
        int parent = -1;
        int head = 0; // where the text the brace ends starts
    };

    explicit CodeScopes(const QString& statements);

    // False when a brace closes none or one is never closed: then the scopes mean nothing.
    bool IsBalanced() const { return m_balanced; }
    const std::vector<Scope>& All() const { return m_scopes; }
    // The innermost class or function body around the position, a block standing for its
    // function; null at namespace scope.
    const Scope* Around(int position) const;

private:
    Scope opened(const QString& statements, int head, int brace, int parent) const;

    std::vector<Scope> m_scopes; // by opening brace
    bool m_balanced = true;
};
