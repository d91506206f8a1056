#include "AuditSamples.h"
#include "MetafileBytes.h"
#include "ScopedClockAndGuids.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace {

using namespace Audit;

// A change made to a copy of the base, and whether the two then still compare equal.
template <class T>
struct ComparisonCase
{
    const char* what;
    std::function<void(T&)> change;
    bool equal;
};

template <class T>
void expectComparisons(const T& base, std::initializer_list<ComparisonCase<T>> cases)
{
    for (const ComparisonCase<T>& c : cases) {
        SCOPED_TRACE(c.what);
        T changed(base);
        c.change(changed);
        EXPECT_EQ(changed == base, c.equal);
        EXPECT_EQ(base == changed, c.equal);
        EXPECT_EQ(changed != base, !c.equal);
    }
}

TEST(AuditModelTest, ScoresAndPrioritiesCompareEveryField)
{
    const Score score(QStringLiteral("S"), 1.0f, 0.5f, 0xFFu, QStringLiteral("D"));
    expectComparisons<Score>(score, {
        {"same", [](Score&) {}, true},
        {"name in another case", [](Score& s) { s.setName(QStringLiteral("s")); }, false},
        {"value", [](Score& s) { s.setValue(1.0001f); }, false},
        {"personnel value", [](Score& s) { s.setAccessPersonnelValue(0.0f); }, false},
        {"colour", [](Score& s) { s.setColor(0xFEu); }, false},
        {"description only", [](Score& s) { s.setDescription(QStringLiteral("d")); }, false},
    });
    EXPECT_EQ(score.getTotalValue(), 1.5f);
    EXPECT_EQ(Score(QStringLiteral("S"), 1.0f, 0xFFu).getAccessPersonnelValue(), 0.0f);

    const Priorities range(QStringLiteral("P"), 1.0f, 5.0f, 0xFFu);
    expectComparisons<Priorities>(range, {
        {"same", [](Priorities&) {}, true},
        {"name", [](Priorities& p) { p = Priorities(QStringLiteral("Q"), 1.0f, 5.0f, 0xFFu); }, false},
        {"minimum", [](Priorities& p) { p.setMin(0.0f); }, false},
        {"maximum", [](Priorities& p) { p.setMax(6.0f); }, false},
        {"colour", [](Priorities& p) { p.setColor(0u); }, false},
    });
}

TEST(AuditModelTest, QuestionsAndCriteriaCompareTextFlagAndQuestions)
{
    const CScoreQuestions question(QStringLiteral("Q"), {}, true);
    Score score(QStringLiteral("S"), 1.0f, 0xFFu);
    expectComparisons<CScoreQuestions>(question, {
        {"same", [](CScoreQuestions&) {}, true},
        {"answers only", [&](CScoreQuestions& q) { q = CScoreQuestions(QStringLiteral("Q"), {&score}, true); }, true},
        {"text", [](CScoreQuestions& q) { q.setQuestion(QStringLiteral("q")); }, false},
        {"flag", [](CScoreQuestions& q) { q.setAccessPersonal(0); }, false},
    });

    const AuditTemplate sample = AuditSamples::Template();
    const CriteriosDeAnalisis criterion = *sample.getCriteriosDeAnalisis().front();
    expectComparisons<CriteriosDeAnalisis>(criterion, {
        {"same", [](CriteriosDeAnalisis&) {}, true},
        {"name", [](CriteriosDeAnalisis& c) { c.setCriterio(QStringLiteral("guards")); }, false},
        {"colour", [](CriteriosDeAnalisis& c) { c.setColor(0u); }, false},
        {"question list only shorter",
         [](CriteriosDeAnalisis& c) { c.setQuestions({c.getQuestions().front()}); }, false},
        {"a question's flag", [](CriteriosDeAnalisis& c) { c.getQuestions().back()->setAccessPersonal(1); }, false},
    });

    Priorities other(QStringLiteral("Other"), 0.0f, 1.0f, 0u);
    expectComparisons<AuditTemplate>(sample, {
        {"same", [](AuditTemplate&) {}, true},
        {"version only", [](AuditTemplate& t) { t.setVersion(0x00020000u); }, true},
        {"one priority more",
         [&](AuditTemplate& t) {
             auto ranges = t.getPriorities();
             ranges.push_back(&other);
             t.setPriorities(ranges);
         },
         false},
        {"a score's description", [](AuditTemplate& t) { t.getScores().back()->setDescription(QStringLiteral("x")); }, false},
        {"scores in another order",
         [](AuditTemplate& t) {
             auto scores = t.getScores();
             scores.reverse();
             t.setScores(scores);
         },
         false},
        {"no criteria", [](AuditTemplate& t) { t.emptyCriterios(); }, false},
    });
}

// The fields of an answer, for comparing copies.
auto criterioFields(const Criterio& c)
{
    return std::make_tuple(c.getCriterio(), c.getColor(), c.getDesc(), c.getPrioridad(), c.getFechaI(), c.getFechaF(),
                           c.getResponsable(), c.getComment(), c.getCoste(), c.getEstado(), c.getPersonnelAccess());
}

std::vector<QString> answerTexts(const CScoreQuestions& question)
{
    std::vector<QString> texts;
    for (const CScoreAnswers* answer : question.getScoreAnswers())
        texts.push_back(answer->getscore()->getName() + QLatin1Char('/') + answer->getAnswer());
    return texts;
}

TEST(AuditModelTest, CopiesAreDeep)
{
    const AuditTemplate sample = AuditSamples::Template();
    const CScoreQuestions& question = *sample.getCriteriosDeAnalisis().front()->getQuestions().front();
    const CScoreQuestions questionCopy(question);
    EXPECT_EQ(answerTexts(questionCopy), answerTexts(question));
    EXPECT_NE(questionCopy.getScoreAnswers().front(), question.getScoreAnswers().front());

    const CriteriosDeAnalisis& criterion = *sample.getCriteriosDeAnalisis().front();
    CriteriosDeAnalisis criterionCopy;
    criterionCopy = criterion;
    EXPECT_EQ(criterionCopy, criterion);
    EXPECT_NE(criterionCopy.getQuestions().front(), criterion.getQuestions().front());
    EXPECT_EQ(answerTexts(*criterionCopy.getQuestions().front()), answerTexts(question));

    AuditTemplate templateCopy;
    templateCopy.setVersion(0x00030001u);
    templateCopy = sample;
    EXPECT_EQ(templateCopy, sample);
    EXPECT_EQ(templateCopy.getVersion(), 0x00030001u);
    EXPECT_NE(templateCopy.getScores().front(), sample.getScores().front());
    templateCopy.getScores().front()->setValue(99.0f);
    EXPECT_EQ(sample.getScores().front()->getValue(), 3.0f);

    const Criterio answer = AuditSamples::Answer(QStringLiteral("Q"), QStringLiteral("A"));
    Criterio answerCopy;
    answerCopy.deepCopy(answer);
    EXPECT_EQ(criterioFields(answerCopy), criterioFields(answer));
    EXPECT_EQ(criterioFields(Criterio(answer)), criterioFields(answer));

    CScoreAnswers offered;
    offered.setAnswer(QStringLiteral("Yes"));
    CScoreAnswers offeredCopy;
    offeredCopy = &offered;
    EXPECT_EQ(offeredCopy.getAnswer(), "Yes");
    offeredCopy = static_cast<const CScoreAnswers*>(nullptr);
    EXPECT_EQ(offeredCopy.getAnswer(), "Yes");
}

TEST(AuditModelTest, MachineCopyTakesTextsPicturesAndAnswers)
{
    const std::unique_ptr<CAuditMachine> source = AuditSamples::Machine(QStringLiteral("Press"));
    ASSERT_TRUE(source->getMachinePic2()->CreateFromEnhMetafile(enhancedMetafile(corners(0, 0, 99, 99), corners(0, 0, 2000, 2000))));
    CAuditMachine copy;
    copy.getMachinePic2()->CreateFromTrueColorBitmap(testBitmap(2, 2));
    copy.deepCopy(*source);

    EXPECT_EQ(copy.GetName(), "Press");
    EXPECT_EQ(copy.GetModel(), "P-200");
    EXPECT_EQ(copy.GetSerial(), "SN 7");
    EXPECT_EQ(copy.GetComment(), "Line 2");
    ASSERT_TRUE(copy.getMachinePic1()->IsBitmap());
    EXPECT_TRUE(samePixels(copy.getMachinePic1()->GetBitmap(), testBitmap()));
    EXPECT_NE(copy.getMachinePic1()->GetBitmap().constBits(), source->getMachinePic1()->GetBitmap().constBits());
    // The source's second picture is no bitmap: the copy's goes.
    EXPECT_EQ(copy.getMachinePic2Handle(), nullptr);
    ASSERT_EQ(copy.GetListOfCriterios().size(), 2u);
    EXPECT_NE(copy.GetListOfCriterios().begin()->get(), source->GetListOfCriterios().begin()->get());
    EXPECT_EQ(criterioFields(**copy.GetListOfCriterios().begin()), criterioFields(**source->GetListOfCriterios().begin()));

    copy = copy;
    EXPECT_EQ(copy.GetListOfCriterios().size(), 2u);
    EXPECT_TRUE(copy.getMachinePic1()->IsBitmap());
}

TEST(AuditModelTest, AnswerListsSkipNullEntries)
{
    Criterio answer = AuditSamples::Answer(QStringLiteral("Q"), QStringLiteral("A"));
    const std::list<Criterio*> answers{&answer, nullptr, &answer};
    EXPECT_EQ(CAuditMachine(&answers).GetListOfCriterios().size(), 2u);
    EXPECT_TRUE(CAuditMachine(static_cast<const std::list<Criterio*>*>(nullptr)).GetListOfCriterios().empty());

    CAuditMachine machine;
    EXPECT_EQ(machine.AddCriterios(answers), 2);
    EXPECT_EQ(machine.AddCriterios({nullptr}), 0);
    EXPECT_EQ(machine.GetListOfCriterios().size(), 2u);
    machine.emptyCriterios();
    EXPECT_TRUE(machine.GetListOfCriterios().empty());

    Score score(QStringLiteral("S"), 2.0f, 0.5f, 0xFFu, QStringLiteral("D"));
    const CScoreQuestions question(QStringLiteral("Q"), {&score, nullptr, &score}, false);
    const std::list<CScoreAnswers*> offered = question.getScoreAnswers();
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(*offered.front()->getscore(), score);
    EXPECT_TRUE(offered.front()->getAnswer().isEmpty());
    EXPECT_TRUE(offered.front()->getComents().isEmpty());
}

TEST(AuditModelTest, NewAnswerIsDatedNowToTheSecond)
{
    const ScopedClockAndGuids clock(QDateTime::fromMSecsSinceEpoch(1600000000750));
    const Criterio answer;
    EXPECT_EQ(answer.getFechaI(), QDateTime::fromSecsSinceEpoch(1600000000));
    EXPECT_EQ(answer.getFechaF(), answer.getFechaI());
    EXPECT_EQ(answer.getCoste(), 0.0);
    EXPECT_EQ(answer.getEstado(), 0);
    EXPECT_EQ(answer.getPersonnelAccess(), 0);
}

TEST(AuditModelTest, AuditFontsScaleWithTheScreen)
{
    struct FontCase
    {
        double scale;
        int normal;
        int medium;
    };
    for (const FontCase& c : {FontCase{1.0, 27, 13}, FontCase{1.25, 33, 16}, FontCase{1.5, 40, 19}, FontCase{2.0, 54, 26}}) {
        SCOPED_TRACE(c.scale);
        const CAuditDoc audit(c.scale);
        EXPECT_EQ(audit.GetNormalFont().pixelSize(), c.normal);
        EXPECT_EQ(audit.GetMediumFont().pixelSize(), c.medium);
        EXPECT_EQ(audit.GetNormalFont().weight(), QFont::Bold);
        EXPECT_EQ(audit.GetMediumFont().weight(), QFont::Normal);
    }
    EXPECT_EQ(CAuditDoc::ScaledFontHeight(CAuditDoc::NormalFontHeight, 1.25), -33);
}

TEST(AuditModelTest, DeleteContentsEmptiesMachinesAndTemplateButKeepsItsVersion)
{
    CAuditDoc audit(1.0);
    AuditSamples::Fill(audit);
    ASSERT_NE(audit.getMachine(), nullptr);
    EXPECT_EQ(audit.addMachine(nullptr), nullptr);
    EXPECT_EQ(audit.getMachines().size(), 2u);

    audit.DeleteContents();
    EXPECT_TRUE(audit.getMachines().empty());
    EXPECT_EQ(audit.getMachine(), nullptr);
    EXPECT_EQ(audit.getAuditTemplate()->getCountScores(), 0);
    EXPECT_EQ(audit.getAuditTemplate()->getCountCriterios(), 0);
    EXPECT_TRUE(audit.getAuditTemplate()->getPriorities().empty());
    EXPECT_EQ(audit.getAuditTemplate()->getVersion(), AuditTemplate::DefaultVersion);
}

} // namespace
