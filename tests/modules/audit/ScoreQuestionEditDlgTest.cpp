#include "TemplateDialogFixture.h"
#include "modules/audit/CScoreQuestionEditDlg.h"

#include <QPlainTextEdit>

namespace ScoreQuestionEditDlgTest {

using Audit::CScoreQuestionEditDlg;
using DialogControl::control;
using DialogControl::retype;

class AnswerDetails : public TemplateDialogFixture
{
protected:
    void open(const QString& text, const QString& comments)
    {
        Audit::CScoreAnswers answer;
        answer.setAnswer(text);
        answer.setComents(comments);
        answer.setScore(Score(QStringLiteral("High"), 3.0f, 1.0f, 0x0000FFu, QStringLiteral("Act now")));
        dialog.SetAnswer(answer);
        dialog.show();
    }
    QPushButton& ok() { return *control<QPushButton>(dialog, 1); }
    QPlainTextEdit& comments() { return *control<QPlainTextEdit>(dialog, CScoreQuestionEditDlg::IDC_COMMENTS); }

    CScoreQuestionEditDlg dialog;
};

TEST_F(AnswerDetails, OkAndTheCommentsAreUsableOnlyWhileTheAnswerHasText)
{
    open(QString(), QStringLiteral("old note"));
    EXPECT_FALSE(ok().isEnabled());
    EXPECT_FALSE(comments().isEnabled());
    EXPECT_TRUE(comments().isReadOnly());
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible()) << "OK without an answer text is ignored";

    retype(dialog, CScoreQuestionEditDlg::IDC_ANSWER, QStringLiteral("y"));
    EXPECT_TRUE(ok().isEnabled());
    EXPECT_TRUE(comments().isEnabled());
    EXPECT_FALSE(comments().isReadOnly());
    retype(dialog, CScoreQuestionEditDlg::IDC_ANSWER, QString());
    EXPECT_FALSE(ok().isEnabled());
    EXPECT_TRUE(comments().isReadOnly());
}

TEST_F(AnswerDetails, OkTakesTheTextsAndKeepsTheScore)
{
    open(QStringLiteral("Yes"), QStringLiteral("fine"));
    EXPECT_TRUE(ok().isEnabled());
    retype(dialog, CScoreQuestionEditDlg::IDC_ANSWER, QStringLiteral("No"));
    comments().setPlainText(QStringLiteral("two lines\nof comment"));
    ok().click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetAnswer().getAnswer(), QStringLiteral("No"));
    EXPECT_EQ(dialog.GetAnswer().getComents(), QStringLiteral("two lines\nof comment"));
    EXPECT_EQ(*dialog.GetAnswer().getscore(), Score(QStringLiteral("High"), 3.0f, 1.0f, 0x0000FFu, QStringLiteral("Act now")));
}

} // namespace ScoreQuestionEditDlgTest
