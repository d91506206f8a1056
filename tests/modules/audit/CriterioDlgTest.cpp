#include "AuditSamples.h"
#include "TemplateDialogFixture.h"
#include "controls/CInputDlg.h"
#include "controls/CListBoxST.h"
#include "controls/CMultiLineCheckListBox.h"
#include "modules/audit/CCriterioDlg.h"
#include "modules/audit/CDefPlantilla.h"
#include "modules/audit/CScoreDlg.h"
#include "modules/audit/CScoreQuestionEditDlg.h"
#include "platform/ColorRef.h"

#include <QPlainTextEdit>

namespace CriterioDlgTest {

using Audit::CCriterioDlg;
using DialogControl::control;
using DialogControl::retype;

const QString CriterionExists = QStringLiteral("Criteria already exists or is empty!");

class CriterionPage : public TemplateDialogFixture
{
protected:
    void open()
    {
        page = std::make_unique<CCriterioDlg>(workingCopy);
        recordChanges(*page);
        page->resize(900, 500);
        page->show();
    }
    CustomUICtrls::CListCtrlEx& criteria() { return *control<CustomUICtrls::CListCtrlEx>(*page, CCriterioDlg::IDC_CRITERIA); }
    CustomUICtrls::CMultiLineCheckListBox& questions()
    {
        return *control<CustomUICtrls::CMultiLineCheckListBox>(*page, CCriterioDlg::IDC_QUESTIONS);
    }
    CustomUICtrls::CListBoxST& answers() { return *control<CustomUICtrls::CListBoxST>(*page, CCriterioDlg::IDC_ANSWERS); }
    QPlainTextEdit& questionBox() { return *control<QPlainTextEdit>(*page, CCriterioDlg::IDC_QUESTION); }
    QStringList criterionNames() const
    {
        QStringList names;
        for (const Audit::CriteriosDeAnalisis* criterion : workingCopy.getCriteriosDeAnalisis())
            names << criterion->getCriterio();
        return names;
    }
    QStringList answerRows()
    {
        QStringList rows;
        for (int row = 0; row < answers().count(); ++row)
            rows << answers().item(row)->text();
        return rows;
    }
    void addCriterion(const QString& name)
    {
        retype(*page, CCriterioDlg::IDC_NAME, name);
        click(*page, CCriterioDlg::IDC_ADDCRITERION);
    }
    void addQuestion(const QString& text)
    {
        questionBox().setPlainText(text);
        click(*page, CCriterioDlg::IDC_ADDQUESTION);
    }
    void doubleClickQuestion(int row)
    {
        QListWidgetItem* item = questions().item(row);
        questions().scrollToItem(item);
        ASSERT_TRUE(questions().viewport()->rect().contains(questions().visualItemRect(item).center()));
        QTest::mouseDClick(questions().viewport(), Qt::LeftButton, {}, questions().visualItemRect(item).center());
    }
    void doubleClickAnswer(int row)
    {
        QTest::mouseDClick(answers().viewport(), Qt::LeftButton, {}, answers().visualItemRect(answers().item(row)).center());
    }
    Audit::CriteriosDeAnalisis& guards() { return *workingCopy.getCriteriosDeAnalisis().front(); }

    Audit::AuditTemplate workingCopy;
    std::unique_ptr<CCriterioDlg> page;
};

TEST_F(CriterionPage, NamesCompareExactlyAndAnEmptyOrTakenNameIsRefused)
{
    open();
    EXPECT_FALSE(control<QPushButton>(*page, CCriterioDlg::IDC_ADDCRITERION)->isEnabled()) << "nothing typed yet";
    addCriterion(QStringLiteral("Safety"));
    addCriterion(QStringLiteral("safety"));
    EXPECT_EQ(criterionNames(), QStringList({QStringLiteral("Safety"), QStringLiteral("safety")}));
    EXPECT_EQ(columnTexts(criteria(), CCriterioDlg::NameColumn), criterionNames());
    EXPECT_TRUE(host->boxes.empty());

    addCriterion(QStringLiteral("Safety"));
    EXPECT_EQ(criterionNames().size(), 2);
    ASSERT_EQ(host->prompts(), std::vector<QString>{CriterionExists});
    EXPECT_EQ(changes, std::vector<Audit::TemplatePageChange>(2, Audit::TemplatePageChange::Lists));

    retype(*page, CCriterioDlg::IDC_NAME, QString());
    EXPECT_FALSE(control<QPushButton>(*page, CCriterioDlg::IDC_ADDCRITERION)->isEnabled());
}

TEST_F(CriterionPage, RenamingInPlaceRefusesAnEmptyOrTakenNameAndEscapeDropsIt)
{
    workingCopy = AuditSamples::Template();
    workingCopy.addCriterioDeAnalisis(Audit::CriteriosDeAnalisis(QStringLiteral("Safety"), 0xFFFFFFu));
    open();
    const struct
    {
        QString typed;
        Qt::Key ending;
        QString stored;
        bool refused;
    } cases[] = {
        {QString(), Qt::Key_Return, QStringLiteral("Safety"), true},
        {QStringLiteral("Guards"), Qt::Key_Return, QStringLiteral("Safety"), true},
        {QStringLiteral("Dropped"), Qt::Key_Escape, QStringLiteral("Safety"), false},
        {QStringLiteral("guards"), Qt::Key_Return, QStringLiteral("guards"), false},
    };
    for (const auto& each : cases) {
        host->boxes.clear();
        editCell(criteria(), 1, CCriterioDlg::NameColumn, each.typed, each.ending);
        EXPECT_EQ(criterionNames(), QStringList({QStringLiteral("Guards"), each.stored})) << qPrintable(each.typed);
        EXPECT_EQ(criteria().GetItemText(1, CCriterioDlg::NameColumn), each.stored) << qPrintable(each.typed);
        EXPECT_EQ(host->prompts(), each.refused ? std::vector<QString>{CriterionExists} : std::vector<QString>{})
            << qPrintable(each.typed);
    }
}

TEST_F(CriterionPage, QuestionsGetOneEmptyAnswerPerScoreShownAsTheScore)
{
    workingCopy = AuditSamples::Template();
    open();
    criteria().SelectItem(0, true);
    EXPECT_EQ(questions().count(), 2);
    addQuestion(QStringLiteral("Emergency stop reachable?"));
    ASSERT_EQ(questions().count(), 3);
    const Audit::CScoreQuestions* added = guards().getQuestion(2);
    ASSERT_NE(added, nullptr);
    const auto offered = added->getScoreAnswers();
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered.front()->getscore()->getName(), QStringLiteral("High"));
    EXPECT_TRUE(offered.front()->getAnswer().isEmpty());

    questions().setCurrentRow(2);
    EXPECT_EQ(answerRows(), QStringList({QStringLiteral("High - Act now"), QStringLiteral("Low - ")}));
    EXPECT_EQ(answers().GetItemBkColor(0), 0x0000FFu);

    addQuestion(QStringLiteral("Emergency stop reachable?"));
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("The question already exits.")});
    addQuestion(QStringLiteral("emergency stop reachable?"));
    EXPECT_EQ(questions().count(), 4) << "question texts compare exactly";
}

TEST_F(CriterionPage, AnAnswerWithTextShowsItAndTheDetailsDialogEditsACopy)
{
    workingCopy = AuditSamples::Template();
    Audit::CScoreAnswers* high = guards().getQuestion(0)->getScoreAnswers().front();
    high->setAnswer(QString());
    open();
    criteria().SelectItem(0, true);
    questions().setCurrentRow(0);
    ASSERT_EQ(answerRows().size(), 2);
    EXPECT_EQ(answerRows().front(), QStringLiteral("High - Act now"));

    steps.push_back([](QDialog& dialog) {
        auto& details = dynamic_cast<Audit::CScoreQuestionEditDlg&>(dialog);
        retype(details, Audit::CScoreQuestionEditDlg::IDC_ANSWER, QStringLiteral("Guards missing"));
        control<QPlainTextEdit>(details, Audit::CScoreQuestionEditDlg::IDC_COMMENTS)->setPlainText(QStringLiteral("Fit them"));
        return int(MsgBox::IDCANCEL);
    });
    doubleClickAnswer(0);
    EXPECT_EQ(modalsOpened, 1);
    EXPECT_TRUE(high->getAnswer().isEmpty()) << "Cancel changes nothing";

    steps.push_back([](QDialog& dialog) {
        auto& details = dynamic_cast<Audit::CScoreQuestionEditDlg&>(dialog);
        EXPECT_FALSE(control<QPushButton>(details, 1)->isEnabled()) << "the answer has no text yet";
        retype(details, Audit::CScoreQuestionEditDlg::IDC_ANSWER, QStringLiteral("Guards missing"));
        control<QPlainTextEdit>(details, Audit::CScoreQuestionEditDlg::IDC_COMMENTS)->setPlainText(QStringLiteral("Fit them"));
        details.accept();
        return details.result();
    });
    doubleClickAnswer(0);
    EXPECT_EQ(high->getAnswer(), QStringLiteral("Guards missing"));
    EXPECT_EQ(high->getComents(), QStringLiteral("Fit them"));
    EXPECT_EQ(high->getscore()->getName(), QStringLiteral("High")) << "the score stays";
    EXPECT_EQ(answerRows().front(), QStringLiteral("Guards missing - Fit them"));
}

TEST_F(CriterionPage, AfterRemovingAMiddleQuestionEachRowActsOnTheQuestionItShows)
{
    workingCopy = AuditSamples::Template();
    open();
    criteria().SelectItem(0, true);
    addQuestion(QStringLiteral("Light curtain tested?"));
    ASSERT_EQ(questions().count(), 3);
    questions().setCurrentRow(1);
    click(*page, CCriterioDlg::IDC_REMOVEQUESTION);

    ASSERT_EQ(guards().getQuestions().size(), 2u);
    ASSERT_EQ(questions().count(), 2);
    EXPECT_EQ(questions().item(1)->text(), QStringLiteral("Light curtain tested?"));
    Audit::CScoreQuestions* last = guards().getQuestion(1);
    Audit::CScoreQuestions* first = guards().getQuestion(0);
    ASSERT_EQ(last->getQuestion(), QStringLiteral("Light curtain tested?"));

    questions().setCurrentRow(0);
    questions().setCurrentRow(1);
    EXPECT_EQ(questionBox().toPlainText(), QStringLiteral("Light curtain tested?"));
    EXPECT_EQ(answerRows().size(), 2);

    const int firstFlag = first->isAcessPersonal();
    questions().item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(last->isAcessPersonal(), 1);
    EXPECT_EQ(first->isAcessPersonal(), firstFlag);

    steps.push_back([](QDialog& dialog) {
        auto& input = dynamic_cast<CustomUICtrls::CInputDlg&>(dialog);
        EXPECT_EQ(input.m_inputText, QStringLiteral("Light curtain tested?"));
        input.m_inputText = QStringLiteral("Light curtain tested weekly?");
        return int(QDialog::Accepted);
    });
    doubleClickQuestion(1);
    EXPECT_EQ(modalsOpened, 1);
    EXPECT_EQ(last->getQuestion(), QStringLiteral("Light curtain tested weekly?"));
    EXPECT_EQ(first->getQuestion(), QStringLiteral("Fixed guards in place?"));
    EXPECT_EQ(questions().item(1)->text(), QStringLiteral("Light curtain tested weekly?"));
    EXPECT_EQ(questions().item(1)->checkState(), Qt::Checked);
}

TEST_F(CriterionPage, RemovingTheLastCriterionEmptiesBothListsAndDisablesRemove)
{
    workingCopy = AuditSamples::Template();
    open();
    criteria().SelectItem(0, true);
    questions().setCurrentRow(0);
    ASSERT_GT(answers().count(), 0);
    click(*page, CCriterioDlg::IDC_REMOVECRITERION);

    EXPECT_EQ(workingCopy.getCountCriterios(), 0);
    EXPECT_EQ(criteria().GetItemCount(), 0);
    EXPECT_EQ(questions().count(), 0);
    EXPECT_EQ(answers().count(), 0);
    EXPECT_FALSE(control<QPushButton>(*page, CCriterioDlg::IDC_REMOVECRITERION)->isEnabled());
    EXPECT_FALSE(control<QPushButton>(*page, CCriterioDlg::IDC_REMOVEQUESTION)->isEnabled());
    EXPECT_FALSE(questionBox().isEnabled());
    EXPECT_EQ(changes, std::vector<Audit::TemplatePageChange>{Audit::TemplatePageChange::Lists});
}

TEST_F(CriterionPage, TheColourEditorRecolorsTheCriterionOnOkOnly)
{
    workingCopy = AuditSamples::Template();
    open();
    ASSERT_TRUE(criteria().DisplayEditor(0, CCriterioDlg::ColorColumn));
    steps.push_back([](QDialog&) { return int(MsgBox::IDCANCEL); });
    click(*page, CCriterioDlg::IDC_COLOREDITOR);
    EXPECT_EQ(guards().getColor(), 0x808080u);

    ASSERT_TRUE(criteria().DisplayEditor(0, CCriterioDlg::ColorColumn));
    steps.push_back(pickColour(QColor(10, 20, 30)));
    click(*page, CCriterioDlg::IDC_COLOREDITOR);
    EXPECT_EQ(guards().getColor(), RGBValue(10, 20, 30));
    EXPECT_EQ(criteria().GetItemText(0, CCriterioDlg::NameColumn), QStringLiteral("Guards"));
}

// The pages together: a question gets an answer for each score, whenever the score came.
class CriterionAndScorePages : public TemplateDialogFixture
{
};

TEST_F(CriterionAndScorePages, AQuestionAddedBeforeAScoreGetsItsAnswerWhenTheScoreIsAdded)
{
    Audit::CDefPlantilla dialog(audit);
    dialog.show();
    Audit::CCriterioDlg& criteria = *dialog.CriterionPage();
    ASSERT_NE(dialog.ScorePage(), nullptr);
    retype(criteria, CCriterioDlg::IDC_NAME, QStringLiteral("Guards"));
    click(criteria, CCriterioDlg::IDC_ADDCRITERION);
    control<CustomUICtrls::CListCtrlEx>(criteria, CCriterioDlg::IDC_CRITERIA)->SelectItem(0, true);
    control<QPlainTextEdit>(criteria, CCriterioDlg::IDC_QUESTION)->setPlainText(QStringLiteral("Before"));
    click(criteria, CCriterioDlg::IDC_ADDQUESTION);
    auto& questionList = *control<CustomUICtrls::CMultiLineCheckListBox>(criteria, CCriterioDlg::IDC_QUESTIONS);
    questionList.setCurrentRow(0);

    retype(*dialog.ScorePage(), Audit::CScoreDlg::IDC_SCORENAME, QStringLiteral("High"));
    click(*dialog.ScorePage(), Audit::CScoreDlg::IDC_SCOREADD);
    control<QPlainTextEdit>(criteria, CCriterioDlg::IDC_QUESTION)->setPlainText(QStringLiteral("After"));
    click(criteria, CCriterioDlg::IDC_ADDQUESTION);
    retype(*dialog.ScorePage(), Audit::CScoreDlg::IDC_SCORENAME, QStringLiteral("Low"));
    click(*dialog.ScorePage(), Audit::CScoreDlg::IDC_SCOREADD);

    const Audit::CriteriosDeAnalisis* guards = dialog.WorkingCopy().getCriteriosDeAnalisis().front();
    for (const Audit::CScoreQuestions* question : guards->getQuestions()) {
        QStringList scores;
        for (const Audit::CScoreAnswers* answer : question->getScoreAnswers())
            scores << answer->getscore()->getName();
        EXPECT_EQ(scores, QStringList({QStringLiteral("High"), QStringLiteral("Low")})) << qPrintable(question->getQuestion());
    }
    // The page shows the answer the score page added to the question it shows.
    auto& answerList = *control<CustomUICtrls::CListBoxST>(criteria, CCriterioDlg::IDC_ANSWERS);
    ASSERT_EQ(answerList.count(), 2);
    EXPECT_EQ(answerList.item(1)->text(), QStringLiteral("Low - "));
}

} // namespace CriterioDlgTest
