#pragma once

#include "document/audit/CScoreAnswers.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;

namespace CustomUICtrls {
class CMFCButtonEx;
}

namespace Audit {

// Sets the text and the comments of one answer of a template question, on a copy of the
// answer: the opener takes the copy back after OK. The answer's score never changes here.
class CScoreQuestionEditDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int IDD = 107;
    static constexpr int IDC_ANSWER = 1003;
    static constexpr int IDC_COMMENTS = 1004;

    explicit CScoreQuestionEditDlg(QWidget* parent = nullptr);

    // The copy to edit; its text and comments fill the edits.
    void SetAnswer(const CScoreAnswers& answer);
    const CScoreAnswers& GetAnswer() const { return m_answer; }

public slots:
    // Ignored while the answer text is empty.
    void accept() override;

private:
    // OK and the comments follow the answer text: usable only while it is not empty.
    void OnAnswerChanged();

    CScoreAnswers m_answer;
    QLineEdit* m_text;
    QPlainTextEdit* m_comments;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};

} // namespace Audit
