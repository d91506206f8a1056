#pragma once

#include <QSyntaxHighlighter>
#include <functional>

namespace SpellCheckerAPI {
class CSpellChecker;
}

namespace CustomUICtrls {

// Underlines the misspelt words of a text document with a red zigzag. The checker is
// asked for each time a paragraph is highlighted, so a checker that changes language
// or goes away is followed at the next rehighlight; without one nothing is marked.
class CSpellingHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    using CheckerSource = std::function<const SpellCheckerAPI::CSpellChecker*()>;

    CSpellingHighlighter(QTextDocument* document, CheckerSource checker);

protected:
    void highlightBlock(const QString& text) override;

private:
    CheckerSource m_checker;
};

} // namespace CustomUICtrls
