#pragma once

#include "document/audit/Criterio.h"

#include <QDialog>

#include <list>

class QLabel;
namespace CustomUICtrls {
class CMFCButtonEx;
class CRadioColorListBox;
class CSpellCheckEdit;
} // namespace CustomUICtrls

namespace Audit {

class CScoreAnswers;

// Asks for the answer to one question of a machine's criterion: the template's answers as
// coloured radio rows, the comments of the one selected, and the criterion's comment. It
// changes nothing itself: the caller applies the selected answer and the comment after OK.
// In a questionnaire run it also offers to go back one question or to leave the run.
class CAnswerPickDlg : public QDialog
{
    Q_OBJECT
public:
    enum ControlId {
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_CRITERION = 1054,
        IDC_QUESTION = 1055,
        IDC_ANSWER_COMMENTS = 1056,
        IDC_ANSWERS = 1057,
        IDC_EXIT = 1070,
        IDC_PREVIOUS = 1071,
        IDC_COMMENT = 1077,
    };
    // How a run goes on after the dialog was left without an answer.
    enum ExitCode { Skip = 0, ExitRun = 1, Previous = 2 };

    // criterion: copied, its question being the one asked. The answers stay the caller's.
    // Rows first, last and current are those of a run (navigation set), else unused.
    CAnswerPickDlg(bool navigation, const Criterio& criterion, const std::list<CScoreAnswers*>& answers,
                   QWidget* parent, int first = 0, int last = 0, int current = 0);
    ~CAnswerPickDlg() override;

    // Null until a row is selected.
    CScoreAnswers* GetSelectedAnswer() const { return m_selected; }
    QString GetComment() const;
    int GetExitCode() const { return m_exitCode; }

    // Ends the dialog as accepted only with an answer selected.
    void OnOK();
    void OnExit();
    void OnPrevious();

private:
    void BuildLayout();
    void Translate();
    void FillAnswers();
    void OnSelectionChanged();

    const Criterio m_criterion;
    const std::list<CScoreAnswers*> m_answers;
    const bool m_navigation;
    const int m_first;
    const int m_current;
    int m_exitCode = Skip;
    CScoreAnswers* m_selected = nullptr;

    QLabel* m_criterionText;
    QLabel* m_questionText;
    QLabel* m_answerComments;
    CustomUICtrls::CRadioColorListBox* m_list;
    CustomUICtrls::CSpellCheckEdit* m_comment;
    CustomUICtrls::CMFCButtonEx* m_exit;
    CustomUICtrls::CMFCButtonEx* m_cancel;
    CustomUICtrls::CMFCButtonEx* m_previous;
    CustomUICtrls::CMFCButtonEx* m_ok;
};

} // namespace Audit
