#pragma once

#include "modules/audit/ListSelectionMark.h"
#include "modules/audit/TemplatePageChange.h"

#include <QWidget>

class QLineEdit;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;

namespace CustomUICtrls {
class CListBoxST;
class CListCtrlEx;
class CMFCButtonEx;
class CMultiLineCheckListBox;
} // namespace CustomUICtrls

namespace Audit {

class AuditTemplate;
class CriteriosDeAnalisis;
class CScoreQuestions;

// The "Criterion" page of the template definition: edits the criteria of the dialog's working
// copy in place, their questions with the personnel-access ticks, and the details of the
// answer offered for each score. Whether the edits reach the project is the dialog's choice.
class CCriterioDlg : public QWidget
{
    Q_OBJECT
public:
    static constexpr int IDD = 106;
    static constexpr int IDC_ADDCRITERION = 1000;
    static constexpr int IDC_REMOVECRITERION = 1001;
    static constexpr int IDC_REMOVEQUESTION = 1002;
    static constexpr int IDC_NAME = 1003;
    static constexpr int IDC_QUESTION = 1004;
    static constexpr int IDC_ADDQUESTION = 1005;
    static constexpr int IDC_CRITERIA = 1006;
    static constexpr int IDC_QUESTIONS = 1009;
    static constexpr int IDC_COLOREDITOR = 1015;
    static constexpr int IDC_NAMEEDITOR = 1040;
    static constexpr int IDC_ANSWERS = 1053;
    static constexpr int NameColumn = 0;
    static constexpr int ColorColumn = 1;

    CCriterioDlg(AuditTemplate& workingCopy, QWidget* parent = nullptr);
    ~CCriterioDlg() override;

    // Refills the answers list from the question of the question list's current row.
    void ShowQuestionAnswers();
    int CriteriaRowCount() const;
    int QuestionRowCount() const;
    // Stores a copy of the criterion in the working copy and lists it; the stored copy.
    CriteriosDeAnalisis* AppendCriterion(const CriteriosDeAnalisis& criterion);
    // Every listed criterion leaves the working copy, and the lists are emptied.
    void RemoveListedCriteria();

signals:
    void templatePageChanged(Audit::TemplatePageChange change);

protected:
    // Enter ends no dialog from here: the page is one of several.
    void keyPressEvent(QKeyEvent* event) override;
    // A double click on a question row edits the question's text.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void setUpCriteriaList();
    CriteriosDeAnalisis* markedCriterion() const;
    CScoreQuestions* currentQuestion() const;
    // Steps of the page's commands.
    void OnAddCriterion();
    void OnRemoveCriterion();
    void OnCriteriaClicked(int row);
    void ShowCriterion(int row);
    void OnChooseColor();
    void OnAddQuestion();
    void OnRemoveQuestion();
    void OnQuestionTicked(QListWidgetItem* item);
    void OnEditQuestion(QListWidgetItem* item);
    void OnAnswerDetails(int index);
    // The in-place rename: refuses an empty name and one another criterion has.
    int EndNameEdit(quintptr criterion, QString& text, int update);
    void appendCriterionRow(const CriteriosDeAnalisis& criterion);
    void appendQuestionRow(const QString& text, bool ticked, int position);
    void emptyQuestionSide();
    // The question box, the question list and their buttons follow whether a criterion is shown.
    void enableQuestionSide(bool criterionShown);

    AuditTemplate& m_template;
    QLineEdit* m_name;
    CustomUICtrls::CMFCButtonEx* m_addCriterion;
    CustomUICtrls::CMFCButtonEx* m_removeCriterion;
    CustomUICtrls::CListCtrlEx* m_criteria;
    QPlainTextEdit* m_question;
    CustomUICtrls::CMFCButtonEx* m_addQuestion;
    CustomUICtrls::CMFCButtonEx* m_removeQuestion;
    CustomUICtrls::CMultiLineCheckListBox* m_questions;
    CustomUICtrls::CListBoxST* m_answers;
    QLineEdit* m_nameEditor;
    QPushButton* m_colorEditor;
    ListSelectionMark m_mark;
};

} // namespace Audit
