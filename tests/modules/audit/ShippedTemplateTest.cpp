#include "AppServicesFixture.h"

#include "document/audit/AuditTemplate.h"

#include <QDir>

namespace {

using ShippedTemplateTest = AppServicesFixture;

// The sample the program folder offers: three criteria whose every question offers each of
// the four scores with an answer text of its own, and three ranges that follow each other without overlapping.
TEST_F(ShippedTemplateTest, TheProgramFolderHoldsTheMachineSafetyTemplate)
{
    Audit::AuditTemplate shipped;
    ASSERT_EQ(shipped.ReadXML(QDir(builtProgramFolder()).filePath(QStringLiteral("Templates/Audit/machine-safety.xml"))), 1);
    EXPECT_EQ(shipped.getCountCriterios(), 3);
    EXPECT_EQ(shipped.getCountScores(), 4);
    ASSERT_EQ(shipped.getPriorities().size(), 3u);
    for (const Audit::CriteriosDeAnalisis* criterion : shipped.getCriteriosDeAnalisis()) {
        EXPECT_FALSE(criterion->getQuestions().empty()) << qPrintable(criterion->getCriterio());
        for (const Audit::CScoreQuestions* question : criterion->getQuestions()) {
            EXPECT_EQ(question->getScoreAnswers().size(), 4u) << qPrintable(question->getQuestion());
            // The picker lists the answers by their text and stores the text picked.
            for (const Audit::CScoreAnswers* answer : question->getScoreAnswers())
                EXPECT_FALSE(answer->getAnswer().isEmpty()) << qPrintable(question->getQuestion());
        }
    }
    float previousMaximum = -1.0f;
    for (const Priorities* range : shipped.getPriorities()) {
        EXPECT_GT(range->getMin(), previousMaximum) << qPrintable(range->getName());
        EXPECT_LE(range->getMin(), range->getMax());
        previousMaximum = range->getMax();
    }
    EXPECT_EQ(shipped.getPriorityForNum(0.0f)->getName(), QStringLiteral("Acceptable"));
}

} // namespace
