#include "ReportSampleProject.h"
#include "RtfReader.h"

#include "document/CMovrekDoc.h"
#include "reports/QentarPrint.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class WordReport : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { OpenShippedLanguageDb(); }
    static void TearDownTestSuite() { GetLanguageDb().Close(); }

    WordReport()
    {
        sample.app.reportsPath = folder.filePath(QStringLiteral("reports"));
        sample.document.SetDialogs(&dialogs);
        dialogs.saveFile = target;
        dialogs.reportOptions = std::set<int>{QentarPrint::ProjectInfo, QentarPrint::APDistribution,
                                              QentarPrint::RiskSum, QentarPrint::HRNiHRNf,
                                              QentarPrint::MainAnalisys, QentarPrint::ScoringDefinition};
    }

    QString reportText() const
    {
        const RtfReader report = RtfReader::fromFile(target);
        EXPECT_TRUE(report.isWellFormed());
        return report.text();
    }
    std::vector<QString> prompts() const { return sample.app.prompts(); }

    ReportSampleProject sample;
    DocumentTestHost::ScriptedDialogs dialogs;
    QTemporaryDir folder;
    QString target = folder.filePath(QStringLiteral("chosen.rtf"));
};

} // namespace

TEST_F(WordReport, TheCommandWritesTheProjectAndEveryHazardOfEveryAccessPointInEitherStyle)
{
    ASSERT_FALSE(sample.hazardFacts.isEmpty());
    for (const int style : {0, 1}) {
        SCOPED_TRACE(style);
        sample.document.SetRptStyle(style);
        dialogs.saveFileRequests.clear();
        ASSERT_TRUE(sample.document.OnCommand(CMovrekDoc::GenerateReportCommand));

        ASSERT_EQ(dialogs.saveFileRequests.size(), 1);
        EXPECT_TRUE(dialogs.saveFileRequests.first().startsWith(
            QDir(sample.app.reportsPath).filePath(QStringLiteral("Sample press line.rtf|*.rtf|"))))
            << qPrintable(dialogs.saveFileRequests.first());
        ASSERT_TRUE(QFile::exists(target));
        const QString text = reportText();
        EXPECT_TRUE(text.contains(QStringLiteral("Sample press line")));
        for (int position = 0; position < sample.document.GetAccessPointCount(); ++position)
            EXPECT_TRUE(text.contains(sample.accessPoint(position).GetDescription())) << position;
        for (const QString& fact : std::as_const(sample.hazardFacts))
            EXPECT_TRUE(text.contains(fact)) << qPrintable(fact);
        ASSERT_FALSE(prompts().empty());
        EXPECT_EQ(prompts().back(),
                  QStringLiteral("The report was written to '%1'.").arg(QDir::toNativeSeparators(target)));
    }
    EXPECT_EQ(dialogs.reportOptionsShown, 2);
}

TEST_F(WordReport, TheChosenOptionsDecideTheSectionsAndCancellingThemAsksNoFile)
{
    // Without the risk analysis the hazards' entries are left out, the project is not.
    dialogs.reportOptions = std::set<int>{QentarPrint::ProjectInfo};
    sample.document.GenerateWordReport({});
    const QString text = reportText();
    EXPECT_TRUE(text.contains(QStringLiteral("Sample press line")));
    EXPECT_FALSE(text.contains(sample.hazardFacts.at(1))) << qPrintable(sample.hazardFacts.at(1));

    dialogs.reportOptions.reset();
    dialogs.saveFileRequests.clear();
    sample.document.GenerateWordReport({});
    EXPECT_EQ(dialogs.reportOptionsShown, 2);
    EXPECT_TRUE(dialogs.saveFileRequests.isEmpty());
}

TEST_F(WordReport, TheReportOfChosenAccessPointsLeavesTheOthersOut)
{
    const RisksAssessmentSpace::CRiskZone& chosen = sample.accessPoint(1);
    const RisksAssessmentSpace::CRiskZone& other = sample.accessPoint(0);
    // The distribution and summary sections are the whole project's; the analysis is the chosen point's.
    dialogs.reportOptions = std::set<int>{QentarPrint::ProjectInfo, QentarPrint::MainAnalisys};
    sample.document.GenerateWordReport({long(chosen.GetID())});

    const QString text = reportText();
    EXPECT_TRUE(text.contains(QStringLiteral("Sample press line")));
    EXPECT_TRUE(text.contains(chosen.GetDescription()));
    EXPECT_FALSE(text.contains(other.GetDescription()));
    EXPECT_TRUE(text.contains(chosen.GetAccessPointTag() + QStringLiteral(".1")));
    EXPECT_FALSE(text.contains(other.GetAccessPointTag() + QStringLiteral(".1")));
}

TEST_F(WordReport, CancelWritesNothingAndAnUnwritableTargetSaysSo)
{
    dialogs.saveFile.clear();
    sample.document.GenerateWordReport({});
    EXPECT_EQ(dialogs.saveFileRequests.size(), 1);
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_TRUE(prompts().empty());

    const QString unwritable = folder.filePath(QStringLiteral("missing/chosen.rtf"));
    dialogs.saveFile = unwritable;
    sample.document.GenerateWordReport({});
    EXPECT_FALSE(QFile::exists(unwritable));
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_TRUE(prompts().back().startsWith(
        QStringLiteral("The report could not be written to '%1'.\n").arg(QDir::toNativeSeparators(unwritable))))
        << qPrintable(prompts().back());
    EXPECT_FALSE(prompts().back().contains(QStringLiteral("was written")));
}
