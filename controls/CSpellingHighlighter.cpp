#include "controls/CSpellingHighlighter.h"

#include "platform/CEnumSpellingError.h"
#include "platform/CSpellChecker.h"

namespace CustomUICtrls {

CSpellingHighlighter::CSpellingHighlighter(QTextDocument* document, CheckerSource checker)
    : QSyntaxHighlighter(document)
    , m_checker(std::move(checker))
{
}

void CSpellingHighlighter::highlightBlock(const QString& text)
{
    const SpellCheckerAPI::CSpellChecker* checker = m_checker ? m_checker() : nullptr;
    SpellCheckerAPI::CEnumSpellingError errors;
    if (!checker || text.isEmpty() || !checker->Check(text, errors))
        return;
    QTextCharFormat misspelt;
    misspelt.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    misspelt.setUnderlineColor(Qt::red);
    SpellCheckerAPI::CSpellingError error;
    while (errors.GetNext(error))
        setFormat(int(error.GetStartIndex()), int(error.GetLength()), misspelt);
}

} // namespace CustomUICtrls
