#include "AuditSamples.h"
#include "ScopedDefaultLocale.h"
#include "TemplateDialogFixture.h"
#include "modules/audit/AuditColorButton.h"
#include "modules/audit/CDefPlantilla.h"
#include "modules/audit/CScoreDlg.h"
#include "platform/ColorRef.h"

namespace ScoreDlgTest {

using Audit::CScoreDlg;
using DialogControl::control;
using DialogControl::retype;

const QString RangeTaken = QStringLiteral("Part of the priority range is already assigned.");

class ScorePage : public TemplateDialogFixture
{
protected:
    void open()
    {
        page = std::make_unique<CScoreDlg>(workingCopy);
        recordChanges(*page);
        page->resize(900, 600);
        page->show();
    }
    CustomUICtrls::CListCtrlEx& scores() { return *control<CustomUICtrls::CListCtrlEx>(*page, CScoreDlg::IDC_SCORES); }
    CustomUICtrls::CListCtrlEx& priorities() { return *control<CustomUICtrls::CListCtrlEx>(*page, CScoreDlg::IDC_PRIORITIES); }
    void addScore(const QString& name, const QString& value = QStringLiteral("0"), const QString& personnel = QStringLiteral("0"))
    {
        retype(*page, CScoreDlg::IDC_SCORENAME, name);
        retype(*page, CScoreDlg::IDC_SCOREVALUE, value);
        retype(*page, CScoreDlg::IDC_SCOREPERSONNEL, personnel);
        click(*page, CScoreDlg::IDC_SCOREADD);
    }
    void addRange(const QString& name, float minimum, float maximum)
    {
        retype(*page, CScoreDlg::IDC_PRIORITYNAME, name);
        retype(*page, CScoreDlg::IDC_PRIORITYMIN, CScoreDlg::NumberText(minimum));
        retype(*page, CScoreDlg::IDC_PRIORITYMAX, CScoreDlg::NumberText(maximum));
        click(*page, CScoreDlg::IDC_PRIORITYADD);
    }
    QStringList scoreNames() const
    {
        QStringList names;
        for (const Score* score : workingCopy.getScores())
            names << score->getName();
        return names;
    }
    // Per question of the template, the names of its answers' scores.
    std::vector<QStringList> answerScores() const
    {
        std::vector<QStringList> all;
        for (const Audit::CriteriosDeAnalisis* criterion : workingCopy.getCriteriosDeAnalisis()) {
            for (const Audit::CScoreQuestions* question : criterion->getQuestions()) {
                QStringList names;
                for (const Audit::CScoreAnswers* answer : question->getScoreAnswers())
                    names << answer->getscore()->getName();
                all.push_back(names);
            }
        }
        return all;
    }

    // The numbers typed below are read as an English-speaking user types them.
    ScopedDefaultLocale english{QLocale(QLocale::English, QLocale::UnitedStates)};
    Audit::AuditTemplate workingCopy;
    std::unique_ptr<CScoreDlg> page;
};

TEST_F(ScorePage, RangesThatMeetAListedRangeAreRefused)
{
    const struct
    {
        float listedMin, listedMax, min, max;
        bool accepted;
    } cases[] = {
        {0, 10, 10, 20, false},   // shares the bound 10
        {0, 10, 11, 20, true},
        {10, 20, 0, 100, false},  // encloses the listed range
        {10, 20, 12, 15, false},  // lies inside it
        {0, 10, 50, 40, true},    // minimum above maximum, meeting nothing
        {0, 10, -5, -1, true},
        {0, 10, 2.5f, 2.75f, false},
    };
    for (const auto& each : cases) {
        workingCopy.DeleteContents();
        workingCopy.addPriority(Priorities(QStringLiteral("Listed"), each.listedMin, each.listedMax, 0xFF0000u));
        open();
        host->boxes.clear();
        addRange(QStringLiteral("New"), each.min, each.max);
        const auto context = QStringLiteral("[%1, %2] beside [%3, %4]").arg(each.min).arg(each.max).arg(each.listedMin).arg(each.listedMax);
        EXPECT_EQ(priorities().GetItemCount(), each.accepted ? 2 : 1) << qPrintable(context);
        EXPECT_EQ(workingCopy.getPriorities().size(), each.accepted ? 2u : 1u) << qPrintable(context);
        EXPECT_EQ(host->prompts(), each.accepted ? std::vector<QString>{} : std::vector<QString>{RangeTaken}) << qPrintable(context);
    }
}

TEST_F(ScorePage, EditingABoundIsCheckedAgainstTheOtherRowsOnly)
{
    workingCopy.addPriority(Priorities(QStringLiteral("Low"), 0, 10, 0x00FF00u));
    workingCopy.addPriority(Priorities(QStringLiteral("High"), 20, 30, 0x0000FFu));
    open();
    const Priorities* low = workingCopy.getPriorities().front();

    editCell(priorities(), 0, CScoreDlg::PriorityMin, QStringLiteral("5"));
    EXPECT_EQ(low->getMin(), 5.0f) << "the row is never checked against itself";
    EXPECT_TRUE(host->boxes.empty());

    editCell(priorities(), 0, CScoreDlg::PriorityMax, QStringLiteral("25"));
    EXPECT_EQ(low->getMax(), 10.0f);
    EXPECT_EQ(priorities().GetItemText(0, CScoreDlg::PriorityMax), QStringLiteral("10"));
    EXPECT_EQ(host->prompts(), std::vector<QString>{RangeTaken});

    editCell(priorities(), 0, CScoreDlg::PriorityMax, QStringLiteral("12.5"));
    EXPECT_EQ(low->getMax(), 12.5f);
    editCell(priorities(), 0, CScoreDlg::PriorityName, QStringLiteral("Medium"));
    EXPECT_EQ(low->getName(), QStringLiteral("Medium"));
    EXPECT_EQ(low->getMax(), 12.5f);
}

TEST_F(ScorePage, AnAddedScoreGivesEveryQuestionAnAnswerNamedAfterIt)
{
    workingCopy = AuditSamples::Template();
    open();
    retype(*page, CScoreDlg::IDC_SCOREDESCRIPTION, QStringLiteral("Plan it"));
    addScore(QStringLiteral("Medium"), QStringLiteral("2"));
    EXPECT_EQ(scoreNames(), QStringList({QStringLiteral("High"), QStringLiteral("Low"), QStringLiteral("Medium")}));
    const std::vector<QStringList> expected{{QStringLiteral("High"), QStringLiteral("Low"), QStringLiteral("Medium")},
                                            {QStringLiteral("Low"), QStringLiteral("Medium")}};
    EXPECT_EQ(answerScores(), expected);
    const Audit::CScoreAnswers* added = workingCopy.getCriteriosDeAnalisis().front()->getQuestion(1)->getScoreAnswers().back();
    EXPECT_EQ(added->getAnswer(), QStringLiteral("Medium"));
    EXPECT_EQ(added->getComents(), QStringLiteral("Plan it"));
    EXPECT_EQ(changes, (std::vector<Audit::TemplatePageChange>{Audit::TemplatePageChange::Scores, Audit::TemplatePageChange::Lists}));
}

TEST_F(ScorePage, RenamingAScoreRenamesItsAnswersScoreButNotTheirTexts)
{
    workingCopy = AuditSamples::Template();
    Audit::CScoreAnswers* answer = workingCopy.getCriteriosDeAnalisis().front()->getQuestion(0)->getScoreAnswers().front();
    answer->setAnswer(QStringLiteral("Guards missing"));
    open();
    editCell(scores(), 0, CScoreDlg::ScoreName, QStringLiteral("Severe"));
    EXPECT_EQ(scoreNames().front(), QStringLiteral("Severe"));
    EXPECT_EQ(answer->getscore()->getName(), QStringLiteral("Severe"));
    EXPECT_EQ(answer->getAnswer(), QStringLiteral("Guards missing"));
    EXPECT_EQ(changes, std::vector<Audit::TemplatePageChange>{Audit::TemplatePageChange::Scores});

    editCell(scores(), 0, CScoreDlg::ScoreValue, QStringLiteral("4.5"));
    EXPECT_EQ(answer->getscore()->getValue(), 4.5f);
    EXPECT_EQ(scores().GetItemText(0, CScoreDlg::ScoreValue), QStringLiteral("4.5"));
}

TEST_F(ScorePage, TheColourEditorsRecolourTheRowsObjectAndTheScoresAnswers)
{
    workingCopy = AuditSamples::Template();
    open();
    const Audit::CScoreAnswers* answer = workingCopy.getCriteriosDeAnalisis().front()->getQuestion(0)->getScoreAnswers().front();
    ASSERT_TRUE(scores().DisplayEditor(0, CScoreDlg::ScoreColor));
    steps.push_back(pickColour(QColor(1, 2, 3)));
    click(*page, CScoreDlg::IDC_SCORECOLOREDITOR);
    EXPECT_EQ(workingCopy.getScores().front()->getColor(), RGBValue(1, 2, 3));
    EXPECT_EQ(answer->getscore()->getColor(), RGBValue(1, 2, 3));
    EXPECT_EQ(control<Audit::AuditColorButton>(*page, CScoreDlg::IDC_SCORECOLOR)->GetColor(), RGBValue(1, 2, 3));
    EXPECT_EQ(changes, std::vector<Audit::TemplatePageChange>{Audit::TemplatePageChange::Scores});

    ASSERT_TRUE(priorities().DisplayEditor(0, CScoreDlg::PriorityColor));
    steps.push_back([](QDialog&) { return int(MsgBox::IDCANCEL); });
    click(*page, CScoreDlg::IDC_PRIORITYCOLOREDITOR);
    EXPECT_EQ(workingCopy.getPriorities().front()->getColor(), 0xFF0000u) << "Cancel keeps the colour";
    ASSERT_TRUE(priorities().DisplayEditor(0, CScoreDlg::PriorityColor));
    steps.push_back(pickColour(QColor(4, 5, 6)));
    click(*page, CScoreDlg::IDC_PRIORITYCOLOREDITOR);
    EXPECT_EQ(workingCopy.getPriorities().front()->getColor(), RGBValue(4, 5, 6));
    EXPECT_EQ(modalsOpened, 3);
}

TEST_F(ScorePage, EscapeDropsAnEditAndTextThatIsNoNumberIsRefused)
{
    workingCopy = AuditSamples::Template();
    open();
    editCell(scores(), 0, CScoreDlg::ScoreName, QStringLiteral("Dropped"), Qt::Key_Escape);
    EXPECT_EQ(scoreNames().front(), QStringLiteral("High"));
    EXPECT_EQ(scores().GetItemText(0, CScoreDlg::ScoreName), QStringLiteral("High"));
    EXPECT_TRUE(changes.empty());

    editCell(scores(), 0, CScoreDlg::ScoreValue, QStringLiteral("three"));
    EXPECT_EQ(workingCopy.getScores().front()->getValue(), 3.0f);
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("Please enter a number.")});
}

TEST_F(ScorePage, NumberFieldsTakeDecimalAndNegativeNumbersInTheUsersLocale)
{
    open();
    addScore(QStringLiteral("Half"), QStringLiteral("2.5"), QStringLiteral("-1"));
    ASSERT_EQ(workingCopy.getCountScores(), 1);
    EXPECT_EQ(workingCopy.getScores().front()->getValue(), 2.5f);
    EXPECT_EQ(workingCopy.getScores().front()->getAccessPersonnelValue(), -1.0f);
    EXPECT_EQ(scores().GetItemText(0, CScoreDlg::ScoreValue), QStringLiteral("2.5"));

    addScore(QStringLiteral("Bad"), QStringLiteral("2.5.1"));
    EXPECT_EQ(workingCopy.getCountScores(), 1);
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("Please enter a number.")});

    const ScopedDefaultLocale german(QLocale(QLocale::German, QLocale::Germany));
    addScore(QStringLiteral("Komma"), QStringLiteral("2,5"), QStringLiteral("-0,5"));
    ASSERT_EQ(workingCopy.getCountScores(), 2);
    EXPECT_EQ(workingCopy.getScores().back()->getValue(), 2.5f);
    EXPECT_EQ(workingCopy.getScores().back()->getAccessPersonnelValue(), -0.5f);
    EXPECT_EQ(scores().GetItemText(1, CScoreDlg::ScoreValue), QStringLiteral("2,5"));
}

TEST_F(ScorePage, RowsMoveWithinTheListAndNotBeyondItsEnds)
{
    workingCopy = AuditSamples::Template();
    workingCopy.addScore(Score(QStringLiteral("None"), 0.0f, 0xFFFFFFu));
    open();
    const QStringList start{QStringLiteral("High"), QStringLiteral("Low"), QStringLiteral("None")};
    const struct
    {
        int selected;
        int button;
        QStringList order;
    } moves[] = {
        {-1, CScoreDlg::IDC_SCOREDOWN, start},
        {0, CScoreDlg::IDC_SCOREUP, start},
        {2, CScoreDlg::IDC_SCOREDOWN, start},
        {0, CScoreDlg::IDC_SCOREDOWN, {QStringLiteral("Low"), QStringLiteral("High"), QStringLiteral("None")}},
        {1, CScoreDlg::IDC_SCOREDOWN, {QStringLiteral("Low"), QStringLiteral("None"), QStringLiteral("High")}},
    };
    for (const auto& move : moves) {
        scores().SelectItem(-1, false);
        if (move.selected >= 0)
            scores().SelectItem(move.selected, true);
        click(*page, move.button);
        EXPECT_EQ(columnTexts(scores(), CScoreDlg::ScoreName), move.order) << move.selected;
        EXPECT_EQ(scoreNames(), move.order) << "the working copy follows the rows";
    }
    EXPECT_EQ(scores().GetSelectedRows(), QList<int>{2}) << "the selection moves with the row";
}

TEST_F(ScorePage, RemovingOneOfTwoEqualScoresLeavesTheOtherRowValid)
{
    workingCopy = AuditSamples::Template();
    open();
    addScore(QStringLiteral("Twin"));
    addScore(QStringLiteral("Twin"));
    ASSERT_EQ(scores().GetItemCount(), 4);
    const Score* first = *std::next(workingCopy.getScores().begin(), 2);

    host->boxAnswers.push_back(MsgBox::IDNO);
    scores().SelectItem(3, true);
    click(*page, CScoreDlg::IDC_SCOREREMOVE);
    EXPECT_EQ(workingCopy.getCountScores(), 4) << "No keeps the score";

    host->boxAnswers.push_back(MsgBox::IDYES);
    click(*page, CScoreDlg::IDC_SCOREREMOVE);
    ASSERT_EQ(workingCopy.getCountScores(), 3);
    EXPECT_EQ(*std::next(workingCopy.getScores().begin(), 2), first) << "the row's own score went";
    EXPECT_EQ(reinterpret_cast<const Score*>(scores().GetItemData(2)), first);
    const std::vector<QStringList> expected{{QStringLiteral("High"), QStringLiteral("Low"), QStringLiteral("Twin")},
                                            {QStringLiteral("Low"), QStringLiteral("Twin")}};
    EXPECT_EQ(answerScores(), expected) << "one answer of the twin per question went";

    editCell(scores(), 2, CScoreDlg::ScoreName, QStringLiteral("Single"));
    EXPECT_EQ(first->getName(), QStringLiteral("Single"));
    EXPECT_EQ(answerScores().back().back(), QStringLiteral("Single"));
}

// Moves reach the project's template when the definition ends with OK.
class ScoreOrder : public TemplateDialogFixture
{
};

TEST_F(ScoreOrder, MovedRowsKeepTheirOrderAfterOk)
{
    audit.setAuditTemplate(AuditSamples::Template());
    Audit::CDefPlantilla dialog(audit);
    dialog.show();
    CScoreDlg& page = *dialog.ScorePage();
    control<CustomUICtrls::CListCtrlEx>(page, CScoreDlg::IDC_SCORES)->SelectItem(1, true);
    click(page, CScoreDlg::IDC_SCOREUP);
    dialog.accept();
    QStringList names;
    for (const Score* score : audit.getAuditTemplate()->getScores())
        names << score->getName();
    EXPECT_EQ(names, QStringList({QStringLiteral("Low"), QStringLiteral("High")}));
}

} // namespace ScoreDlgTest
