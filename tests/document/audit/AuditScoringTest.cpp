#include "document/audit/CAuditDoc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace Audit;

struct Offered
{
    const char* answer;
    Score score;
};

// A question whose offered answers carry the given texts and scores.
CScoreQuestions question(const char* text, const std::vector<Offered>& offered, bool personnel = false)
{
    std::list<Score*> scores;
    std::vector<Score> held;
    held.reserve(offered.size());
    for (const Offered& o : offered)
        scores.push_back(&held.emplace_back(o.score));
    CScoreQuestions made(QString::fromUtf8(text), scores, personnel);
    auto answer = offered.begin();
    for (CScoreAnswers* a : made.getScoreAnswers())
        a->setAnswer(QString::fromUtf8((answer++)->answer));
    return made;
}

CriteriosDeAnalisis criterion(const char* name, std::list<CScoreQuestions*> questions)
{
    CriteriosDeAnalisis made(QString::fromUtf8(name), 0x808080u);
    made.setQuestions(questions);
    return made;
}

const Score A(QStringLiteral("A"), 2.0f, 0.5f, 0x0000FFu, QString());
const Score B(QStringLiteral("B"), 1.0f, 0.25f, 0x00FF00u, QString());
const Score C(QStringLiteral("C"), 4.0f, 1.0f, 0xFF0000u, QString());

// "Guards" offers "Yes" twice on Q1; "Signs" offers an empty answer; "Doors" is there twice
// with the same question, the second one scoring it otherwise.
AuditTemplate scoringTemplate()
{
    CScoreQuestions q1 = question("Q1", {{"Yes", A}, {"No", B}, {"Yes", C}});
    CScoreQuestions q3 = question("Q3", {{"Yes", A}, {"", B}});
    CScoreQuestions q5First = question("Q5", {{"Yes", A}});
    CScoreQuestions q5Last = question("Q5", {{"Yes", B}});
    CScoreQuestions other = question("Other", {{"Yes", C}});
    CriteriosDeAnalisis guards = criterion("Guards", {&q1});
    CriteriosDeAnalisis signs = criterion("Signs", {&q3});
    CriteriosDeAnalisis doors = criterion("Doors", {&q5First});
    CriteriosDeAnalisis doorsAgain = criterion("Doors", {&other, &q5Last});
    CriteriosDeAnalisis doorsWithout = criterion("Doors", {&other});
    AuditTemplate made;
    made.setScores({const_cast<Score*>(&A), const_cast<Score*>(&B), const_cast<Score*>(&C)});
    made.setCriteriosDeAnalisis({&guards, &signs, &doors, &doorsAgain, &doorsWithout});
    return made;
}

struct Given
{
    const char* criterion;
    const char* question;
    const char* answer;
    int personnel;
};

Criterio given(const Given& g)
{
    Criterio answer;
    answer.setCriterio(QString::fromUtf8(g.criterion));
    answer.setDesc(QString::fromUtf8(g.question));
    answer.setPrioridad(QString::fromUtf8(g.answer));
    answer.setPersonnelAccess(g.personnel);
    return answer;
}

TEST(AuditScoringTest, TotalAddsTheScoresOfEveryOfferedAnswerWithTheChosenText)
{
    struct Case
    {
        const char* what;
        std::vector<Given> answers;
        float total;
    };
    const Case cases[] = {
        {"no answers", {}, 0.0f},
        {"equal answer texts both add", {{"Guards", "Q1", "Yes", 0}}, 6.0f},
        {"personnel access adds the personnel values", {{"Guards", "Q1", "Yes", 1}}, 7.5f},
        {"one answer of its text", {{"Guards", "Q1", "No", 0}}, 1.0f},
        {"one answer with personnel access", {{"Guards", "Q1", "No", 1}}, 1.25f},
        {"answers add up", {{"Guards", "Q1", "Yes", 0}, {"Guards", "Q1", "No", 1}, {"Signs", "Q3", "Yes", 0}}, 9.25f},
        {"the chosen text in another case", {{"Guards", "Q1", "yes", 0}}, 0.0f},
        {"unanswered", {{"Guards", "Q1", "", 1}}, 0.0f},
        {"unanswered where an empty answer is offered", {{"Signs", "Q3", "", 0}}, 1.0f},
        {"criterion named twice: the last holding the question scores", {{"Doors", "Q5", "Yes", 0}}, 1.0f},
        {"unknown criterion", {{"Gates", "Q1", "Yes", 0}}, 0.0f},
        {"question in another case", {{"Guards", "q1", "Yes", 0}}, 0.0f},
        {"question of another criterion", {{"Signs", "Q1", "Yes", 0}}, 0.0f},
    };
    CAuditDoc audit(1.0);
    audit.setAuditTemplate(scoringTemplate());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CAuditMachine machine;
        for (const Given& g : c.answers) {
            Criterio answer = given(g);
            machine.AddCriterios({&answer});
        }
        EXPECT_EQ(audit.CalculateTotalScore(machine), c.total);
    }
}

TEST(AuditScoringTest, OfferedAnswersComeFromTheLastCriterionHoldingTheQuestion)
{
    const AuditTemplate scoring = scoringTemplate();
    const std::list<CScoreAnswers*> doors = scoring.getAnswersForCriteriaQuestion(QStringLiteral("Doors"), QStringLiteral("Q5"));
    ASSERT_EQ(doors.size(), 1u);
    EXPECT_EQ(*doors.front()->getscore(), B);
    // Owned by the template: the same objects each time.
    EXPECT_EQ(scoring.getAnswersForCriteriaQuestion(QStringLiteral("Doors"), QStringLiteral("Q5")).front(), doors.front());

    const std::list<CScoreAnswers*> guards = scoring.getAnswersForCriteriaQuestion(QStringLiteral("Guards"), QStringLiteral("Q1"));
    std::vector<QString> names;
    for (const CScoreAnswers* answer : guards)
        names.push_back(answer->getAnswer() + QLatin1Char('/') + answer->getscore()->getName());
    EXPECT_EQ(names, (std::vector<QString>{"Yes/A", "No/B", "Yes/C"}));

    EXPECT_TRUE(scoring.getAnswersForCriteriaQuestion(QStringLiteral("Guards"), QStringLiteral("Q5")).empty());
    EXPECT_TRUE(scoring.getAnswersForCriteriaQuestion(QStringLiteral("guards"), QStringLiteral("Q1")).empty());
    EXPECT_TRUE(AuditTemplate().getAnswersForCriteriaQuestion(QStringLiteral("Guards"), QStringLiteral("Q1")).empty());
}

TEST(AuditScoringTest, PriorityIsTheFirstRangeHoldingTheNumberBoundsIncluded)
{
    Priorities low(QStringLiteral("Low"), 0.0f, 10.0f, 0x00FF00u);
    Priorities mid(QStringLiteral("Mid"), 10.0f, 20.0f, 0x00FFFFu);
    Priorities high(QStringLiteral("High"), 15.0f, 30.0f, 0x0000FFu);
    AuditTemplate ranges;
    ranges.setPriorities({&low, &mid, &high});
    struct Case
    {
        float number;
        const char* range; // null: none
    };
    const Case cases[] = {
        {-0.5f, nullptr}, {0.0f, "Low"},  {5.0f, "Low"},   {10.0f, "Low"},   {10.5f, "Mid"}, {15.0f, "Mid"},
        {20.0f, "Mid"},   {20.5f, "High"}, {30.0f, "High"}, {30.01f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const Priorities* found = ranges.getPriorityForNum(c.number);
        if (!c.range) {
            EXPECT_EQ(found, nullptr);
            continue;
        }
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->getName(), QString::fromUtf8(c.range));
        // The template's own range, not a copy.
        const std::list<Priorities*> owned = ranges.getPriorities();
        EXPECT_NE(std::find(owned.begin(), owned.end(), found), owned.end());
    }
    EXPECT_EQ(AuditTemplate().getPriorityForNum(0.0f), nullptr);
}

} // namespace
