#include "../../riskdata/HRNTestSupport.h"
#include "../../riskdata/ZoneTestSupport.h"
#include "../DocumentTestHost.h"
#include "RtfReader.h"

#include "document/CMovrekDoc.h"
#include "reports/CRTFWriter.h"
#include "reports/QentarPrint.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace RisksAssessmentSpace;

namespace {

// The main analysis of ZoneTest's access point (hazards of codes 7, 3 and 1 in the modes
// "Normal" and "Setting" and the task step "Step 1") over the shipped scoring; each entry is
// told by the bookmarks of the hazards it wrote.
class MainAnalysisTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { OpenShippedLanguageDb(); }
    static void TearDownTestSuite() { GetLanguageDb().Close(); }

    MainAnalysisTest()
    {
        document.SetPrintPageBreakBefore(0);
        document.EnablePrintAdditionalHeadings(0);
    }

    // The access point, in a project assessed as given (which only a project without access
    // points takes).
    void build(int assessmentType = OperationModes)
    {
        document.SetAssessmentType(assessmentType);
        auto made = ZoneTest::makeZone();
        zone = made.get();
        document.GetAccessPointsArray().Add(std::move(made));
        for (const auto& mode : zone->GetModesLst())
            for (int i = 0; i < mode->GetCount(); ++i)
                score(*mode->GetAt(i), High, Lowest);
    }

    // Possible, daily, major bone, one or two persons: an HRN of 20; and the lowest values.
    using Factors = std::map<int, int>;
    inline static const Factors High{
        {userDefHRN::Probability, 4}, {userDefHRN::Frequency, 4}, {userDefHRN::Perdida, 4}, {userDefHRN::Personas, 1}};
    inline static const Factors Lowest{
        {userDefHRN::Probability, 1}, {userDefHRN::Frequency, 1}, {userDefHRN::Perdida, 1}, {userDefHRN::Personas, 1}};
    void score(RiskData& hazard, const Factors& initial, const Factors& final)
    {
        userDefHRN& scoring = document.GetHRNFactorsObj();
        for (const auto& [factor, value] : initial)
            hazard.SetFactorValue(userDefHRN::HRNInitial, factor, value, &scoring, 1);
        for (const auto& [factor, value] : final)
            hazard.SetFactorValue(userDefHRN::HRNFinal, factor, value, &scoring, 1);
        // The stored final level the report reads, as the hazard's editing leaves it.
        int code = 0;
        ASSERT_EQ(scoring.GetHRNCode(scoring.CalculateHRNFromIds(final), code), 1);
        hazard.SetHRNf(code);
    }
    RiskData& hazard(const char* mode, int index) const { return *ZoneTest::modeNamed(*zone, QLatin1String(mode))->GetAt(index); }
    void mainOptions(std::initializer_list<int> codes)
    {
        CPrintWorkList works;
        auto main = std::make_unique<CPrintWorkWord>();
        main->SetKind(CPrintWorkList::MainReportKind);
        for (int code : codes)
            main->AddOption(code, QString());
        works.Add(std::move(main));
        document.SetPrintWork(works);
    }

    struct Written
    {
        int entries = 0;
        RtfReader rtf{QByteArray()};
    };
    Written write(const std::set<long>& ids = {})
    {
        CRTFWriter file;
        EXPECT_EQ(document.OpenReportPart(file, path), 1);
        Written written;
        written.entries = document.GenerateMainAnalisysRTF(&file, ids);
        EXPECT_EQ(file.Close(), CRTFWriter::Success);
        written.rtf = RtfReader::fromFile(path);
        EXPECT_TRUE(written.rtf.isWellFormed());
        return written;
    }
    // The hazard bookmarks in the order they begin.
    static QStringList hazardBookmarks(const RtfReader& rtf)
    {
        QStringList names;
        static const QRegularExpression start(QStringLiteral("\\\\bkmkstart (H_[^}]*)\\}"));
        auto found = start.globalMatch(QString::fromLatin1(rtf.source()));
        while (found.hasNext())
            names << found.next().captured(1);
        return names;
    }

    DocumentTestHost::DocumentApp app;
    LanguageDbServices services;
    DocumentTestHost::FixedClock clock;
    CMovrekDoc document{&clock};
    CRiskZone* zone = nullptr;
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("analysis.rtf"));
};

} // namespace

TEST_F(MainAnalysisTest, AppliedHazardsComeByModeAndIndexInBothStyles)
{
    build();
    hazard("Normal", 1).SetApplied(0);
    for (const int style : {0, 1}) {
        SCOPED_TRACE(style);
        document.SetRptStyle(style);

        const Written written = write();

        EXPECT_EQ(written.entries, 5);
        const QString tag = zone->GetAccessPointTag();
        EXPECT_EQ(hazardBookmarks(written.rtf),
                  QStringList({"H_" + tag + ".1.Normal", "H_" + tag + ".3.Normal", "H_" + tag + ".1.Setting",
                               "H_" + tag + ".2.Setting", "H_" + tag + ".3.Setting"}));
    }
}

TEST_F(MainAnalysisTest, NoRowOfAHazardsTablesBreaksAcrossAPageAndTheRowsAfterAreFree)
{
    build();
    mainOptions({QentarPrint::MainAnalisys});
    for (const int style : {0, 1}) {
        SCOPED_TRACE(style);
        document.SetRptStyle(style);
        CRTFWriter file;
        ASSERT_EQ(document.OpenReportPart(file, path), 1);
        ASSERT_GT(document.GenerateMainAnalisysRTF(&file, {}), 0);
        EXPECT_FALSE(file.GetTableRowFormat().keepTogether) << "what follows the analysis is not kept";
        ASSERT_EQ(file.Close(), CRTFWriter::Success);
        const std::vector<RtfReader::Row> rows = RtfReader::fromFile(path).rows();
        ASSERT_FALSE(rows.empty());
        for (const RtfReader::Row& row : rows)
            EXPECT_TRUE(row.has("trkeep")) << row.cellTexts().join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(MainAnalysisTest, AssessedByTasksOnlyTheStepsAreWritten)
{
    build(TaskSteps);

    const Written written = write();

    EXPECT_EQ(written.entries, 3);
    for (const QString& name : hazardBookmarks(written.rtf))
        EXPECT_TRUE(name.endsWith(QLatin1String(".Step_1"))) << qPrintable(name);
}

TEST_F(MainAnalysisTest, OnlyTheAccessPointsOfTheSetAreWritten)
{
    build();
    auto other = ZoneTest::makeZone();
    other->SetID(9);
    document.GetAccessPointsArray().Add(std::move(other));

    EXPECT_EQ(write().entries, 12);
    EXPECT_EQ(write({9}).entries, 6);
    EXPECT_EQ(write({42}).entries, 0);
}

TEST_F(MainAnalysisTest, ResidualOnlyLeavesOutHazardsWhoseFinalLevelIsNegligible)
{
    build();
    score(hazard("Normal", 0), High, High);
    mainOptions({111});
    ASSERT_TRUE(document.GetHRNFactorsObj().IsHRNGreaterThanNegligible(hazard("Normal", 0).GetHRNf()));
    ASSERT_FALSE(document.GetHRNFactorsObj().IsHRNGreaterThanNegligible(hazard("Normal", 1).GetHRNf()));

    const Written written = write();

    EXPECT_EQ(written.entries, 1);
    EXPECT_EQ(hazardBookmarks(written.rtf), QStringList({"H_" + zone->GetAccessPointTag() + ".1.Normal"}));
}

TEST_F(MainAnalysisTest, AGroupIsOneEntryWhereItsFirstReportedMemberStands)
{
    build();
    ZoneTest::linkGroup(hazard("Normal", 0), hazard("Normal", 2), 5);
    mainOptions({107});
    for (const int style : {0, 1}) {
        SCOPED_TRACE(style);
        document.SetRptStyle(style);

        const Written written = write();

        // Normal: the group (0 and 2) and hazard 1; Setting: three hazards.
        EXPECT_EQ(written.entries, 5);
    }
}

TEST_F(MainAnalysisTest, AdditionalHeadingsNameTheAccessPointOnceAndEachMode)
{
    build();
    document.EnablePrintAdditionalHeadings(1);

    const QString text = write().rtf.text();

    const QString pointHeading = zone->GetAccessPointTag() + QStringLiteral(" Infeed");
    EXPECT_EQ(text.count(pointHeading + QLatin1Char('\n')), 1) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Setting\n")));
}

TEST_F(MainAnalysisTest, PageBreaksComeBeforeEveryEntryButTheFirstOfItsMode)
{
    build();
    hazard("Setting", 0).SetApplied(0);
    hazard("Setting", 1).SetApplied(0);
    hazard("Setting", 2).SetApplied(0);
    document.SetRptStyle(0);
    const int without = write().rtf.count("page");
    document.SetPrintPageBreakBefore(1);

    const int with = write().rtf.count("page");

    EXPECT_EQ(with - without, 2);
}

TEST_F(MainAnalysisTest, ARunStartsWithTheReportInformationUnprinted)
{
    document.SetReportInfoPrinted(1);

    EXPECT_EQ(document.GenerateRTFforWord(), 1);

    EXPECT_EQ(document.GetReportInfoPrinted(), 0);
}
