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

// The access points the options propose: a single row selected in the list is no choice,
// since the list always has one; several are.
TEST_F(WordReport, TheOptionsProposeEveryAccessPointUnlessSeveralWereSelected)
{
    const long infeed = sample.accessPoint(0).GetID();
    const long press = sample.accessPoint(1).GetID();
    sample.addAccessPoint(3, QStringLiteral("Outfeed"), false);
    dialogs.reportOptions.reset();
    struct Case
    {
        const char* name;
        std::set<long> selected;
        std::set<long> proposed;
    };
    const Case cases[] = {
        {"none selected", {}, {infeed, press, 3}},
        {"one selected", {press}, {infeed, press, 3}},
        {"two selected", {infeed, 3}, {infeed, 3}},
        {"one and an unknown id", {press, 99}, {infeed, press, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sample.document.GenerateWordReport(c.selected);
        EXPECT_EQ(dialogs.proposedReportAccessPoints, c.proposed);
    }
}

// A report of some access points leaves the others out of every part, says so first and is
// proposed a file name that names them; one of every access point says nothing of the kind.
TEST_F(WordReport, AReportOfSomeAccessPointsSaysSoFirstAndInItsFileName)
{
    const RisksAssessmentSpace::CRiskZone& chosen = sample.accessPoint(1);
    const RisksAssessmentSpace::CRiskZone& other = sample.accessPoint(0);
    const QString scope = QStringLiteral("Access points in this report: A02 of 2");
    for (const int contents : {0, 1}) {
        SCOPED_TRACE(contents);
        sample.document.SetCreateTOC(contents);
        dialogs.reportAccessPoints = std::set<long>{long(chosen.GetID())};
        dialogs.saveFileRequests.clear();
        sample.document.GenerateWordReport({});

        ASSERT_EQ(dialogs.saveFileRequests.size(), 1);
        EXPECT_TRUE(dialogs.saveFileRequests.first().startsWith(
            QDir(sample.app.reportsPath).filePath(QStringLiteral("Sample press line_A02.rtf|"))))
            << qPrintable(dialogs.saveFileRequests.first());
        const RtfReader report = RtfReader::fromFile(target);
        ASSERT_TRUE(report.isWellFormed());
        std::vector<QString> paragraphs;
        for (const RtfReader::Paragraph& paragraph : report.paragraphs())
            if (!paragraph.text.trimmed().isEmpty())
                paragraphs.push_back(paragraph.text.trimmed());
        ASSERT_FALSE(paragraphs.empty());
        EXPECT_EQ(paragraphs.front(), scope);
        // Nothing before it breaks the page.
        const qsizetype at = report.source().indexOf("Access points in this report");
        for (const RtfReader::Token& token : report.tokens())
            if (token.offset < at && token.kind == RtfReader::Kind::Word) {
                EXPECT_TRUE(token.name != "page" && token.name != "pagebb" && token.name != "sect")
                    << token.name.data();
            }
        const QString text = report.text();
        EXPECT_TRUE(text.contains(chosen.GetDescription()));
        EXPECT_FALSE(text.contains(other.GetDescription()));
        EXPECT_TRUE(text.contains(chosen.GetAccessPointTag() + QStringLiteral(".1")));
        EXPECT_FALSE(text.contains(other.GetAccessPointTag() + QStringLiteral(".1")));

        dialogs.reportAccessPoints = std::set<long>{long(chosen.GetID()), long(other.GetID())};
        dialogs.saveFileRequests.clear();
        sample.document.GenerateWordReport({});
        ASSERT_EQ(dialogs.saveFileRequests.size(), 1);
        EXPECT_TRUE(dialogs.saveFileRequests.first().startsWith(
            QDir(sample.app.reportsPath).filePath(QStringLiteral("Sample press line.rtf|"))));
        const QString whole = reportText();
        EXPECT_FALSE(whole.contains(QStringLiteral("Access points in this report"))) << qPrintable(whole.left(400));
        EXPECT_TRUE(whole.contains(chosen.GetDescription()) && whole.contains(other.GetDescription()));
    }
}

// The file name of a report names its access points, a long list cut after a few.
TEST_F(WordReport, TheFileNameOfAPartialReportNamesItsAccessPointsAndCountsThoseBeyondAFew)
{
    for (int id = 3; id <= 7; ++id)
        sample.addAccessPoint(id, QStringLiteral("Cell %1").arg(id), false);
    struct Case
    {
        std::set<long> reported;
        const char* suffix;
    };
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 6, 7}, ""},
        {{3}, "_A03"},
        {{1, 7}, "_A01_A07"},
        {{1, 2, 3, 4}, "_A01_A02_A03_A04"},
        {{1, 2, 3, 4, 5, 6}, "_A01_A02_A03_A04_+2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sample.document.ReportScopeFileSuffix(c.reported).toStdString(), c.suffix);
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
