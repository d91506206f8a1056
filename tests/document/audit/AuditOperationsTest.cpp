#include "AuditSamples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace Audit;

std::vector<QString> machineNames(const CAuditDoc& audit)
{
    std::vector<QString> names;
    for (const auto& machine : audit.getMachines())
        names.push_back(machine->GetName());
    return names;
}

// Three machines "A", "B", "C"; the second one active.
void fillMachines(CAuditDoc& audit)
{
    for (const char* name : {"A", "B", "C"})
        audit.CreateNewMachine()->SetName(QString::fromUtf8(name));
    audit.SetActiveMachine(audit.getMachine(1));
}

TEST(AuditOperationsTest, MachinesByIndexNameAndActivity)
{
    CAuditDoc audit(1.0);
    EXPECT_FALSE(audit.HasMachines());
    EXPECT_EQ(audit.getMachine(0), nullptr);
    fillMachines(audit);
    EXPECT_TRUE(audit.HasMachines());

    struct IndexCase
    {
        int index;
        const char* name; // null: none
    };
    for (const IndexCase& c : {IndexCase{-1, nullptr}, IndexCase{0, "A"}, IndexCase{2, "C"}, IndexCase{3, nullptr}}) {
        SCOPED_TRACE(c.index);
        const CAuditMachine* machine = audit.getMachine(c.index);
        if (c.name)
            EXPECT_EQ(machine ? machine->GetName() : QString(), QString::fromUtf8(c.name));
        else
            EXPECT_EQ(machine, nullptr);
    }

    struct NameCase
    {
        const char* name;
        bool exists;
    };
    audit.getMachine(0)->SetName(QStringLiteral("Press Ä"));
    for (const NameCase& c : {NameCase{"Press Ä", true}, NameCase{"pRESS ä", true}, NameCase{"Press", false}, NameCase{"", false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(audit.MachineNameExists(QString::fromUtf8(c.name)), c.exists);
    }

    // A new machine is empty and appended; the active machine stays.
    CAuditMachine* created = audit.CreateNewMachine();
    EXPECT_EQ(audit.getMachine(3), created);
    EXPECT_TRUE(created->GetName().isEmpty());
    EXPECT_TRUE(created->GetListOfCriterios().empty());
    EXPECT_EQ(audit.getMachine()->GetName(), "B");
}

TEST(AuditOperationsTest, DeletingTheActiveMachine)
{
    CAuditDoc audit(1.0);
    EXPECT_FALSE(audit.DeleteActiveMachine());
    fillMachines(audit);
    EXPECT_TRUE(audit.DeleteActiveMachine());
    EXPECT_EQ(audit.getMachine(), nullptr);
    EXPECT_EQ(machineNames(audit), (std::vector<QString>{"A", "C"}));

    // A machine that is not the document's is not deleted, and no longer active.
    CAuditMachine stranger;
    audit.SetActiveMachine(&stranger);
    EXPECT_FALSE(audit.DeleteActiveMachine());
    EXPECT_EQ(audit.getMachine(), nullptr);
    EXPECT_EQ(machineNames(audit), (std::vector<QString>{"A", "C"}));
}

TEST(AuditOperationsTest, SortingTakesAListHoldingEveryMachine)
{
    CAuditDoc audit(1.0);
    audit.setMachinesSorted({});
    EXPECT_FALSE(audit.HasMachines());
    fillMachines(audit);
    CAuditMachine* a = audit.getMachine(0);
    CAuditMachine* b = audit.getMachine(1);
    CAuditMachine* c = audit.getMachine(2);
    CAuditMachine stranger;

    struct Case
    {
        const char* what;
        std::list<CAuditMachine*> sorted;
        std::vector<QString> order;
    };
    const Case cases[] = {
        {"reversed", {c, b, a}, {"C", "B", "A"}},
        {"one missing", {a, b}, {"C", "B", "A"}},
        {"empty", {}, {"C", "B", "A"}},
        {"another order", {b, a, c}, {"B", "A", "C"}},
        // Only the document's own machines are kept, each once.
        {"with a stranger and a repeat", {a, &stranger, c, a, b}, {"A", "C", "B"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        audit.setMachinesSorted(k.sorted);
        EXPECT_EQ(machineNames(audit), k.order);
        EXPECT_EQ(audit.getMachine(), b);
    }
    EXPECT_EQ(audit.getMachines().size(), 3u);
}

TEST(AuditOperationsTest, AnswersGoToTheActiveMachineOnly)
{
    CAuditDoc audit(1.0);
    const Criterio sample = AuditSamples::Answer(QStringLiteral("Q"), QStringLiteral("High"));
    EXPECT_EQ(audit.addEmptyCriterio(), nullptr);
    EXPECT_EQ(audit.addCriterio(sample), nullptr);
    EXPECT_EQ(audit.getCriterios(), nullptr);
    EXPECT_EQ(audit.getCriteriosCount(), 0);
    EXPECT_FALSE(audit.emptyMachineCriterios());

    fillMachines(audit);
    Criterio* empty = audit.addEmptyCriterio();
    Criterio* copy = audit.addCriterio(sample);
    ASSERT_NE(empty, nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &sample);
    EXPECT_EQ(copy->getPrioridad(), "High");
    EXPECT_TRUE(empty->getDesc().isEmpty());
    EXPECT_EQ(audit.getCriteriosCount(), 2);
    EXPECT_EQ(audit.getCriterios(), &audit.getMachine(1)->GetListOfCriterios());
    EXPECT_TRUE(audit.getMachine(0)->GetListOfCriterios().empty());

    EXPECT_EQ(audit.getMachine()->GetCriterioWithCritQuestion(QStringLiteral("Guards"), QStringLiteral("Q")), copy);
    EXPECT_EQ(audit.getMachine()->GetCriterioWithCritQuestion(QStringLiteral("Guards"), QStringLiteral("q")), nullptr);
    EXPECT_EQ(audit.getMachine()->GetCriterioWithCritQuestion(QString(), QString()), empty);

    Criterio other = sample;
    EXPECT_FALSE(audit.RemoveCriterio(&other));
    EXPECT_FALSE(audit.RemoveCriterio(nullptr));
    EXPECT_TRUE(audit.RemoveCriterio(empty));
    EXPECT_EQ(audit.getCriteriosCount(), 1);

    // Emptying keeps the machine, active and listed.
    CAuditMachine* active = audit.getMachine();
    EXPECT_TRUE(audit.emptyMachineCriterios());
    EXPECT_EQ(audit.getMachine(), active);
    EXPECT_EQ(audit.getMachine(1), active);
    EXPECT_EQ(audit.getCriteriosCount(), 0);
    CAuditMachine stranger;
    audit.SetActiveMachine(&stranger);
    stranger.AddCriterios({&other});
    EXPECT_FALSE(audit.emptyMachineCriterios());
    EXPECT_EQ(stranger.GetListOfCriterios().size(), 1u);
}

TEST(AuditOperationsTest, TemplatesCopyAndCompareTheirListsOnly)
{
    CAuditDoc audit(1.0);
    const AuditTemplate sample = AuditSamples::Template();
    EXPECT_EQ(audit.CompareTemplate(sample), 0);
    audit.copyAuditTemplate(sample);
    EXPECT_EQ(audit.CompareTemplate(sample), 1);
    EXPECT_EQ(audit.getAuditTemplate()->getVersion(), AuditTemplate::DefaultVersion);

    AuditTemplate changed = sample;
    changed.setVersion(0x00050000u);
    EXPECT_EQ(audit.CompareTemplate(changed), 1);
    changed.getPriorities().front()->setMax(11.0f);
    EXPECT_EQ(audit.CompareTemplate(changed), 0);
    audit.setAuditTemplate(changed);
    EXPECT_EQ(audit.CompareTemplate(changed), 1);
    EXPECT_NE(audit.getAuditTemplate()->getPriorities().front(), changed.getPriorities().front());
    EXPECT_TRUE(audit.CloseTab());
}

TEST(AuditOperationsTest, NoMachinesAreLoadedBesideTheProject)
{
    CAuditDoc audit(1.0);
    AuditSamples::Fill(audit);
    CAuditMachine stranger;
    std::list<CAuditMachine*> loaded{&stranger};
    EXPECT_EQ(audit.GetLoadedMachines(loaded), 0);
    EXPECT_TRUE(loaded.empty());
    Criterio answer;
    std::list<Criterio*> answers{&answer};
    EXPECT_EQ(audit.GetCriteriosForLoadedTab(0, answers), 1);
    EXPECT_EQ(answers.front(), &answer);
    EXPECT_EQ(audit.GetCriterioForLoadedTab(0, 0), nullptr);
    audit.DeleteTempLoadedData();
    EXPECT_EQ(audit.getMachines().size(), 2u);
}

// ---- template editing

TEST(AuditOperationsTest, TemplateListsTakeCopiesAndRemoveTheFirstEqual)
{
    AuditTemplate edited;
    const Score score(QStringLiteral("S"), 1.0f, 0xFFu);
    Score* added = edited.addScore(score);
    edited.addScore(score);
    EXPECT_NE(added, &score);
    EXPECT_EQ(*added, score);
    EXPECT_EQ(edited.getCountScores(), 2);
    EXPECT_EQ(edited.getScores().front(), added);
    EXPECT_TRUE(edited.removeScore(score));
    EXPECT_EQ(edited.getCountScores(), 1);
    EXPECT_NE(edited.getScores().front(), added);
    EXPECT_FALSE(edited.removeScore(Score(QStringLiteral("S"), 1.0f, 0xFEu)));

    const Priorities range(QStringLiteral("P"), 0.0f, 1.0f, 0u);
    EXPECT_EQ(*edited.addPriority(range), range);
    EXPECT_FALSE(edited.removePriority(Priorities(QStringLiteral("P"), 0.0f, 2.0f, 0u)));
    EXPECT_TRUE(edited.removePriority(range));
    EXPECT_TRUE(edited.getPriorities().empty());

    const CriteriosDeAnalisis criterion = *AuditSamples::Template().getCriteriosDeAnalisis().front();
    CriteriosDeAnalisis* copy = edited.addCriterioDeAnalisis(criterion);
    EXPECT_EQ(*copy, criterion);
    EXPECT_NE(copy->getQuestions().front(), criterion.getQuestions().front());
    CriteriosDeAnalisis fewer = criterion;
    fewer.removeQuestion(QStringLiteral("Doors interlocked?"));
    EXPECT_FALSE(edited.removeCriterioDeAnalisis(fewer));
    EXPECT_TRUE(edited.removeCriterioDeAnalisis(criterion));
    EXPECT_EQ(edited.getCountCriterios(), 0);
}

TEST(AuditOperationsTest, QuestionsOfACriterion)
{
    CriteriosDeAnalisis criterion(QStringLiteral("Guards"), 0u);
    CScoreQuestions first(QStringLiteral("Q"), {}, false);
    CScoreQuestions flagged(QStringLiteral("Q"), {}, true);
    EXPECT_EQ(criterion.addQuestion(first), 0);
    EXPECT_EQ(criterion.addQuestion(flagged), 1);
    EXPECT_EQ(criterion.addQuestion(CScoreQuestions(QStringLiteral("R"), {}, false)), 2);
    EXPECT_NE(criterion.getQuestion(0), &first);
    EXPECT_EQ(criterion.getQuestion(1)->isAcessPersonal(), 1);
    EXPECT_EQ(criterion.getQuestion(3), nullptr);
    EXPECT_TRUE(criterion.QuestionExists(QStringLiteral("R")));
    EXPECT_FALSE(criterion.QuestionExists(QStringLiteral("r")));

    // By equality text and flag count: the flagged one goes, not the first of its text.
    EXPECT_TRUE(criterion.removeQuestion(flagged));
    EXPECT_EQ(criterion.getQuestion(0)->isAcessPersonal(), 0);
    EXPECT_EQ(criterion.getQuestion(1)->getQuestion(), "R");
    EXPECT_FALSE(criterion.removeQuestion(flagged));
    EXPECT_TRUE(criterion.removeQuestion(QStringLiteral("Q")));
    EXPECT_FALSE(criterion.removeQuestion(QStringLiteral("Q")));
    EXPECT_EQ(criterion.getQuestions().size(), 1u);
    criterion.removeAllQuestions();
    EXPECT_TRUE(criterion.getQuestions().empty());
}

TEST(AuditOperationsTest, AnswersOfAQuestion)
{
    CScoreQuestions question(QStringLiteral("Q"), {}, false);
    const Score score(QStringLiteral("Fine"), 2.0f, 0.5f, 0xFFu, QStringLiteral("No action"));
    CScoreAnswers* fromScore = question.addAnswer(score);
    EXPECT_EQ(fromScore->getAnswer(), "Fine");
    EXPECT_EQ(fromScore->getComents(), "No action");
    EXPECT_EQ(*fromScore->getscore(), score);

    CScoreAnswers* copy = question.addAnswer(*fromScore);
    EXPECT_NE(copy, fromScore);
    EXPECT_EQ(question.getScoreAnswers().size(), 2u);
    // Only the very object is removed, not an equal one.
    const CScoreAnswers equal(*fromScore);
    EXPECT_EQ(question.removeAnswer(equal), 0);
    EXPECT_EQ(question.removeAnswer(*fromScore), 1);
    EXPECT_EQ(question.getScoreAnswers(), std::list<CScoreAnswers*>{copy});
    question.DeleteAnswers();
    EXPECT_TRUE(question.getScoreAnswers().empty());
}

// Two criteria; answers scored "High" in both, "Low" in one.
AuditTemplate scoredTemplate()
{
    AuditTemplate scored = AuditSamples::Template();
    CriteriosDeAnalisis signs(QStringLiteral("Signs"), 0u);
    CScoreQuestions posted(QStringLiteral("Posted?"), {}, true);
    posted.addAnswer(*scored.getScores().front());
    signs.addQuestion(posted);
    scored.addCriterioDeAnalisis(signs);
    return scored;
}

std::vector<QString> questionsOf(const std::list<CScoreAnswers*>& answers, const AuditTemplate& owner)
{
    std::vector<QString> found;
    for (const CriteriosDeAnalisis* criterion : owner.getCriteriosDeAnalisis())
        for (const CScoreQuestions* question : criterion->getQuestions())
            for (CScoreAnswers* answer : question->getScoreAnswers())
                if (std::find(answers.begin(), answers.end(), answer) != answers.end())
                    found.push_back(question->getQuestion());
    return found;
}

TEST(AuditOperationsTest, AnswersOfAScoreAreFoundAndRemovedEverywhere)
{
    AuditTemplate scored = scoredTemplate();
    const Score high = *scored.getScores().front();
    const Score low = *scored.getScores().back();
    const Score unused(QStringLiteral("None"), 0.0f, 0u);

    const std::list<CScoreAnswers*> highAnswers = scored.getAnswersFromScore(high);
    EXPECT_EQ(questionsOf(highAnswers, scored), (std::vector<QString>{"Fixed guards in place?", "Posted?"}));
    EXPECT_EQ(scored.getAnswersFromScore(low).size(), 2u);
    EXPECT_EQ(scored.isScoreExistsOnAnswers(high), 1);
    EXPECT_EQ(scored.isScoreExistsOnAnswers(unused), 0);

    // Given one of the answers' own scores, which goes with them.
    scored.removeAnswersFromScore(*highAnswers.front()->getscore());
    EXPECT_EQ(scored.isScoreExistsOnAnswers(high), 0);
    EXPECT_EQ(scored.getAnswersFromScore(low).size(), 2u);
    EXPECT_EQ(scored.getCountScores(), 2);

    // A machine that chose a removed answer keeps its text, which scores nothing.
    CAuditDoc audit(1.0);
    audit.setAuditTemplate(scoredTemplate());
    CAuditMachine machine;
    Criterio chosen = AuditSamples::Answer(QStringLiteral("Posted?"), QStringLiteral("High"));
    chosen.setCriterio(QStringLiteral("Signs"));
    machine.AddCriterios({&chosen});
    EXPECT_EQ(audit.CalculateTotalScore(machine), 4.5f);
    AuditTemplate without = scoredTemplate();
    without.removeAnswersFromScore(high);
    audit.setAuditTemplate(without);
    EXPECT_EQ(audit.CalculateTotalScore(machine), 0.0f);
    EXPECT_EQ(machine.GetListOfCriterios().begin()->get()->getPrioridad(), "High");
}

TEST(AuditOperationsTest, PersonnelAccessOfAQuestion)
{
    const AuditTemplate scored = scoredTemplate();
    struct Case
    {
        const char* criterion;
        const char* question;
        int flag;
    };
    for (const Case& c : {Case{"Guards", "Fixed guards in place?", 1}, Case{"Guards", "Doors interlocked?", 0},
                          Case{"Signs", "Posted?", 1}, Case{"Signs", "Fixed guards in place?", 0}, Case{"guards", "Fixed guards in place?", 0}}) {
        SCOPED_TRACE(c.question);
        EXPECT_EQ(scored.getPersonnelAccessForCriterio(QString::fromUtf8(c.criterion), QString::fromUtf8(c.question)), c.flag);
    }
}

// ---- machine pictures

TEST(AuditOperationsTest, MachinePicturesAreCopiedOnWhite)
{
    CAuditMachine machine;
    QImage translucent(4, 3, QImage::Format_ARGB32);
    translucent.fill(Qt::transparent);
    translucent.setPixelColor(1, 1, QColor(255, 0, 0));
    EXPECT_EQ(machine.SetMachinePic1(translucent), 1);
    ASSERT_TRUE(machine.getMachinePic1()->IsBitmap());
    EXPECT_EQ(machine.getMachinePic1()->GetBitmap().size(), QSize(4, 3));
    EXPECT_EQ(machine.getMachinePic1()->GetBitmap().pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(machine.getMachinePic1()->GetBitmap().pixelColor(1, 1), QColor(255, 0, 0));

    // A null bitmap keeps the picture.
    EXPECT_EQ(machine.SetMachinePic1(QImage()), 0);
    EXPECT_TRUE(machine.getMachinePic1()->IsBitmap());
    // A picture given as its own source stays.
    EXPECT_EQ(machine.SetMachinePic1(machine.getMachinePic1()), 1);
    EXPECT_TRUE(machine.getMachinePic1()->IsBitmap());
    // From another picture: a copy; a null one or one without a bitmap empties it.
    CPicture source(testBitmap(5, 5));
    EXPECT_EQ(machine.SetMachinePic2(&source), 1);
    EXPECT_TRUE(samePixels(machine.getMachinePic2()->GetBitmap(), testBitmap(5, 5)));
    EXPECT_NE(machine.getMachinePic2Handle(), source.GetHandle());
    EXPECT_EQ(machine.SetMachinePic1(static_cast<const CPicture*>(nullptr)), 0);
    EXPECT_EQ(machine.getMachinePic1Handle(), nullptr);
    const CPicture empty;
    EXPECT_EQ(machine.SetMachinePic2(&empty), 0);
    EXPECT_EQ(machine.getMachinePic2Handle(), nullptr);

    EXPECT_EQ(machine.SetMachinePic2(translucent), 1);
    EXPECT_EQ(machine.deleteMachinePic2(), 1);
    EXPECT_EQ(machine.getMachinePic2Handle(), nullptr);
    EXPECT_EQ(machine.deleteMachinePic1(), 1);
}

} // namespace
