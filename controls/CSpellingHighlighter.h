#pragma once

#include <QSyntaxHighlighter>
#include <vector>

namespace CustomUICtrls {

// Underlines misspelt words of a text document with a red zigzag. It draws the marks it is
// given and checks nothing itself, so the owner decides when a check is worth its time.
class CSpellingHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    // A stretch of the document, by position.
    struct Mark
    {
        int start = 0;
        int length = 0;
    };

    explicit CSpellingHighlighter(QTextDocument* document);

    // Shows these marks in place of the ones there were; an empty list removes them all.
    void SetMarks(std::vector<Mark> marks);

protected:
    void highlightBlock(const QString& text) override;

private:
    std::vector<Mark> m_marks; // by start
};

} // namespace CustomUICtrls
