#include "controls/CSpellingHighlighter.h"

#include <QTextBlock>
#include <algorithm>

namespace CustomUICtrls {

CSpellingHighlighter::CSpellingHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document)
{
}

void CSpellingHighlighter::SetMarks(std::vector<Mark> marks)
{
    std::sort(marks.begin(), marks.end(), [](const Mark& a, const Mark& b) { return a.start < b.start; });
    m_marks = std::move(marks);
    rehighlight();
}

void CSpellingHighlighter::highlightBlock(const QString& text)
{
    const int blockStart = currentBlock().position();
    const int blockEnd = blockStart + int(text.size());
    QTextCharFormat misspelt;
    misspelt.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    misspelt.setUnderlineColor(Qt::red);
    auto mark = std::lower_bound(m_marks.begin(), m_marks.end(), blockStart,
                                 [](const Mark& m, int position) { return m.start + m.length <= position; });
    for (; mark != m_marks.end() && mark->start < blockEnd; ++mark) {
        const int from = std::max(mark->start, blockStart);
        const int to = std::min(mark->start + mark->length, blockEnd);
        setFormat(from - blockStart, to - from, misspelt);
    }
}

} // namespace CustomUICtrls
