#pragma once

#include "modules/audit/ListSelectionMark.h"
#include "modules/audit/TemplatePageChange.h"

#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

class Priorities;
class QLineEdit;
class QPushButton;
class Score;

namespace CustomUICtrls {
class CListCtrlEx;
class CMFCButtonEx;
} // namespace CustomUICtrls

namespace Audit {

class AuditColorButton;
class AuditTemplate;
class CScoreAnswers;
class CScoreQuestions;

// The "Score" page of the template definition: the scores answers can earn and the priority
// ranges a machine's total falls into, edited in the dialog's working copy. A score added
// gives every question one more answer, a score removed takes its answers along, a changed
// score is copied into its answers, and no two ranges may overlap.
class CScoreDlg : public QWidget
{
    Q_OBJECT
public:
    static constexpr int IDD = 108;
    static constexpr int IDC_SCOREVALUE = 1004;
    static constexpr int IDC_PRIORITYMIN = 1005;
    static constexpr int IDC_PRIORITYMAX = 1006;
    static constexpr int IDC_NUMBEREDITOR = 1007;
    static constexpr int IDC_SCOREADD = 1010;
    static constexpr int IDC_SCOREREMOVE = 1011;
    static constexpr int IDC_SCORES = 1012;
    static constexpr int IDC_SCORENAME = 1013;
    static constexpr int IDC_SCORECOLOR = 1014;
    static constexpr int IDC_PRIORITYNAME = 1015;
    static constexpr int IDC_PRIORITIES = 1016;
    static constexpr int IDC_PRIORITYADD = 1017;
    static constexpr int IDC_PRIORITYREMOVE = 1018;
    static constexpr int IDC_PRIORITYCOLOR = 1019;
    static constexpr int IDC_SCOREDOWN = 1020;
    static constexpr int IDC_PRIORITYDOWN = 1021;
    static constexpr int IDC_TEXTEDITOR = 1022;
    static constexpr int IDC_SCOREUP = 1023;
    static constexpr int IDC_PRIORITYUP = 1024;
    static constexpr int IDC_SCOREDESCRIPTION = 1025;
    static constexpr int IDC_SCORECOLOREDITOR = 1026;
    static constexpr int IDC_PRIORITYCOLOREDITOR = 1037;
    static constexpr int IDC_SCOREPERSONNEL = 1058;

    enum ScoreColumn
    {
        ScoreName = 0,
        ScoreValue = 1,
        ScorePersonnel = 2,
        ScoreColor = 3,
        ScoreDescription = 4,
    };
    enum PriorityColumn
    {
        PriorityName = 0,
        PriorityMin = 1,
        PriorityMax = 2,
        PriorityColor = 3,
    };

    // Lists the template's scores and ranges; a range that overlaps one listed before it is
    // reported and gets no row.
    CScoreDlg(AuditTemplate& workingCopy, QWidget* parent = nullptr);
    ~CScoreDlg() override;

    // Appends a row for the score. Added to the template, a copy is stored, the row carries
    // it and every question gets an answer for it; otherwise the row carries the score given.
    Score* AddScoreRow(Score& score, bool addToTemplate);
    // The same for a range, refused with the error box when it overlaps a listed one: null then.
    Priorities* AddPriorityRow(Priorities& range, bool addToTemplate);
    // Every listed score and range leaves the working copy, and both lists are emptied.
    void RemoveListedRows();

    // A number of the fields and the lists as the user reads and types it: "%g" in the user's
    // locale, without group separators; none for a text that is no finite number.
    static QString NumberText(float value);
    static std::optional<float> ReadNumber(const QString& text);

signals:
    void templatePageChanged(Audit::TemplatePageChange change);

protected:
    // Enter ends no dialog from here: the page is one of several.
    void keyPressEvent(QKeyEvent* event) override;

private:
    using AnswerLink = std::pair<CScoreQuestions*, CScoreAnswers*>;

    void buildControls();
    void setUpLists();
    Score* scoreOfRow(int row) const;
    Priorities* priorityOfRow(int row) const;
    void fillScoreRow(int row, const Score& score);
    void fillPriorityRow(int row, const Priorities& range);
    void showScoreFields(const Score& score);
    void showPriorityFields(const Priorities& range);
    // The answers that carry this very score: of equal scores, the nth in the template owns the
    // nth answer of each question that carries one of them.
    std::vector<AnswerLink> answersOf(const Score& score) const;
    // Whether [minimum, maximum] meets a listed range other than the one of the row skipped.
    bool overlapsListedRange(float minimum, float maximum, int skippedRow) const;
    // Steps of the page's commands.
    void OnAddScore();
    void OnRemoveScore();
    void OnMoveScore(int step);
    void OnChooseScoreColor();
    void OnAddPriority();
    void OnRemovePriority();
    void OnMovePriority(int step);
    void OnChoosePriorityColor();
    int EndScoreEdit(int column, quintptr data, QString& text, int update);
    int EndPriorityEdit(int row, int column, quintptr data, QString& text, int update);
    void updateRemoveButtons();

    AuditTemplate& m_template;
    QLineEdit* m_scoreName;
    QLineEdit* m_scoreDescription;
    QLineEdit* m_scoreValue;
    QLineEdit* m_scorePersonnel;
    AuditColorButton* m_scoreColor;
    CustomUICtrls::CMFCButtonEx* m_scoreAdd;
    CustomUICtrls::CMFCButtonEx* m_scoreRemove;
    CustomUICtrls::CMFCButtonEx* m_scoreUp;
    CustomUICtrls::CMFCButtonEx* m_scoreDown;
    CustomUICtrls::CListCtrlEx* m_scores;
    QLineEdit* m_priorityName;
    QLineEdit* m_priorityMin;
    QLineEdit* m_priorityMax;
    AuditColorButton* m_priorityColor;
    CustomUICtrls::CMFCButtonEx* m_priorityAdd;
    CustomUICtrls::CMFCButtonEx* m_priorityRemove;
    CustomUICtrls::CMFCButtonEx* m_priorityUp;
    CustomUICtrls::CMFCButtonEx* m_priorityDown;
    CustomUICtrls::CListCtrlEx* m_priorities;
    QLineEdit* m_textEditor;
    QLineEdit* m_numberEditor;
    QPushButton* m_scoreColorEditor;
    QPushButton* m_priorityColorEditor;
    ListSelectionMark m_scoreMark;
    ListSelectionMark m_priorityMark;
};

} // namespace Audit
