#include "MachineViewFixture.h"

#include "controls/CSpellCheckEdit.h"
#include "modules/audit/CAnswerPickDlg.h"
#include "modules/audit/CRadioColorListBox.h"
#include "platform/MessageBoxStyles.h"

#include <QLabel>
#include <QPushButton>

#include <deque>

namespace {

using Audit::CAnswerPickDlg;
using Audit::CriteriaGrid;
using DialogControl::control;

class QuestionnaireTest : public MachineViewFixture
{
protected:
    enum Step { ConfirmYes, ConfirmNo, Skip, Exit, Previous };
    // What one dialog showed.
    struct Asked
    {
        QString question;
        bool exitShown;
        bool previousShown;
        bool previousEnabled;
    };

    void SetUp() override
    {
        MachineViewFixture::SetUp();
        host->modal = [this](QDialog& dialog) { return answer(dynamic_cast<CAnswerPickDlg&>(dialog)); };
    }

    int answer(CAnswerPickDlg& dialog)
    {
        auto* previous = control<QPushButton>(dialog, CAnswerPickDlg::IDC_PREVIOUS);
        asked.push_back({control<QLabel>(dialog, CAnswerPickDlg::IDC_QUESTION)->text(),
                         !control<QPushButton>(dialog, CAnswerPickDlg::IDC_EXIT)->isHidden(), !previous->isHidden(),
                         previous->isEnabled()});
        EXPECT_FALSE(steps.empty()) << "a dialog more than scripted";
        const Step step = steps.empty() ? Skip : steps.front();
        if (!steps.empty())
            steps.pop_front();
        auto* list = control<CustomUICtrls::CRadioColorListBox>(dialog, CAnswerPickDlg::IDC_ANSWERS);
        switch (step) {
        case ConfirmYes:
        case ConfirmNo:
            list->setCurrentRow(step == ConfirmYes ? 0 : 1);
            control<CustomUICtrls::CSpellCheckEdit>(dialog, CAnswerPickDlg::IDC_COMMENT)->setPlainText(comment);
            control<QPushButton>(dialog, CAnswerPickDlg::IDC_OK)->click();
            break;
        case Skip:
            control<QPushButton>(dialog, CAnswerPickDlg::IDC_CANCEL)->click();
            break;
        case Exit:
            control<QPushButton>(dialog, CAnswerPickDlg::IDC_EXIT)->click();
            break;
        case Previous:
            previous->click();
            break;
        }
        return dialog.result() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
    }

    QStringList questionsAsked() const
    {
        QStringList questions;
        for (const Asked& one : asked)
            questions << one.question;
        return questions;
    }
    QStringList answers() const
    {
        QStringList given;
        for (const Audit::Criterio* criterion : criteria())
            given << criterion->getPrioridad();
        return given;
    }
    void run() { DialogControl::control<QPushButton>(*view, Audit::MachineTabs::IDC_QUESTIONNAIRE)->click(); }

    std::deque<Step> steps;
    std::vector<Asked> asked;
    QString comment = QStringLiteral("Seen");
};

TEST_F(QuestionnaireTest, ARunThatConfirmsSkipsAndExitsChangesOnlyTheFirstRow)
{
    openTemplateMachine();
    grid().SelectRows(1, 3);
    steps = {ConfirmNo, Skip, Exit};
    run();
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(questionsAsked(),
              (QStringList{QStringLiteral("Fixed guards?"), QStringLiteral("Doors interlocked?"), QStringLiteral("Stop works?")}));
    EXPECT_EQ(answers(), (QStringList{QStringLiteral("No"), QString(), QString()}));
    EXPECT_EQ(criteria()[0]->getComment(), QStringLiteral("Seen"));
    EXPECT_EQ(criteria()[1]->getComment(), QString());
    EXPECT_EQ(text(1, CriteriaGrid::ColPriority), QStringLiteral("No"));
    EXPECT_EQ(text(1, CriteriaGrid::ColComment), QStringLiteral("Seen"));
    // The skipped questions leave the machine without a range.
    EXPECT_EQ(view->findChild<QLabel*>(QString::number(Audit::MachineTabs::IDC_TOTAL))->text(),
              QStringLiteral("12.50"));
}

TEST_F(QuestionnaireTest, TheAnswerColumnWidensToAConfirmedAnswerAsReopeningWouldSizeIt)
{
    const QString longAnswer = QStringLiteral("No, the interlock is bridged and must be replaced");
    audit().setAuditTemplate(MachineTemplate(longAnswer));
    openTemplateMachine();
    const long before = table().GetColWidth(CriteriaGrid::ColPriority);
    steps = {ConfirmNo, Exit};
    run();
    ASSERT_EQ(text(1, CriteriaGrid::ColPriority), longAnswer);
    const long shown = table().GetColWidth(CriteriaGrid::ColPriority);
    EXPECT_GT(shown, before);
    view->FillFromMachine();
    EXPECT_EQ(table().GetColWidth(CriteriaGrid::ColPriority), shown);
}

TEST_F(QuestionnaireTest, PreviousAsksTheRowBeforeAgainAndTheRunGoesOn)
{
    openTemplateMachine();
    grid().SelectRows(1, 3);
    steps = {ConfirmYes, Previous, ConfirmNo, ConfirmYes, ConfirmYes};
    run();
    EXPECT_EQ(questionsAsked(), (QStringList{QStringLiteral("Fixed guards?"), QStringLiteral("Doors interlocked?"),
                                             QStringLiteral("Fixed guards?"), QStringLiteral("Doors interlocked?"),
                                             QStringLiteral("Stop works?")}));
    EXPECT_EQ(answers(), (QStringList{QStringLiteral("No"), QStringLiteral("Yes"), QStringLiteral("Yes")}));
}

TEST_F(QuestionnaireTest, TheButtonRightAfterOpeningRunsOverEveryRow)
{
    openTemplateMachine();
    steps = {Skip, Skip, ConfirmYes};
    run();
    EXPECT_EQ(asked.size(), 3u);
    EXPECT_EQ(answers(), (QStringList{QString(), QString(), QStringLiteral("Yes")}));
}

TEST_F(QuestionnaireTest, ARunOffersExitAndPreviousWithPreviousOffOnItsFirstRow)
{
    openTemplateMachine();
    grid().SelectRows(2, 3);
    steps = {Skip, Skip};
    run();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_TRUE(asked[0].exitShown);
    EXPECT_TRUE(asked[0].previousShown);
    EXPECT_FALSE(asked[0].previousEnabled);
    EXPECT_TRUE(asked[1].previousEnabled);
}

TEST_F(QuestionnaireTest, AClickedQuestionIsAskedAloneAndItsConfirmedCommentReplacesEvenWithEmpty)
{
    openTemplateMachine();
    criteria()[1]->setComment(QStringLiteral("Old note"));
    view->FillFromMachine();
    grid().SelectRows(2, 2);
    comment.clear();
    steps = {ConfirmYes};
    EXPECT_LT(grid().OnCellClick(2, CriteriaGrid::ColDescription, true), 0);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].question, QStringLiteral("Doors interlocked?"));
    EXPECT_FALSE(asked[0].exitShown);
    EXPECT_FALSE(asked[0].previousShown);
    EXPECT_EQ(criteria()[1]->getPrioridad(), QStringLiteral("Yes"));
    EXPECT_EQ(criteria()[1]->getComment(), QString());
    EXPECT_EQ(text(2, CriteriaGrid::ColComment), QString());

    steps = {Skip};
    grid().OnCellClick(2, CriteriaGrid::ColDescription, true);
    EXPECT_EQ(criteria()[1]->getPrioridad(), QStringLiteral("Yes")) << "a cancelled pick changes nothing";

    grid().SelectRows(1, 2);
    grid().OnCellClick(2, CriteriaGrid::ColDescription, true);
    EXPECT_EQ(asked.size(), 2u) << "no pick while several rows are selected";
}

} // namespace
