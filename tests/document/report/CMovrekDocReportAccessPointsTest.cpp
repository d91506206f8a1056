#include "ReportRowTexts.h"
#include "ReportTestSupport.h"

#include "../../riskdata/ZoneTestSupport.h"
#include "document/CPrintWorkList.h"
#include "reports/QentarPrint.h"
#include "riskdata/descAndFactor.h"
#include "riskdata/mapOfFactors.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <tuple>

using namespace RisksAssessmentSpace;

namespace {

// ZoneTest's access point "Infeed" (hazards 7, 3 and 1 in the modes "Normal" and "Setting" and
// in "Step 1" of the task "Cleaning", all applied) scored by one factor whose values 1, 2 and 3
// weigh 1, 5 and 20, in two bands: 1 "Low" up to 2 (green, colour 4), 2 "High" above (red, 5).
class APTablesTest : public ReportTest::ReportPartTest
{
protected:
    void SetUp() override { setUpProject(0); }
    // With the first band removed, "Low" and "High" are bands 2 and 3.
    void setUpProject(int assessment, bool firstBandRemoved = false)
    {
        document.SetAssessmentType(assessment);
        userDefHRN& scoring = document.GetHRNFactorsObj();
        scoring.DeleteFactors();
        scoring.ClearHRNMap();
        mapOfFactors exposure;
        exposure.SetName(QStringLiteral("Exposure"));
        exposure.SetAbbreviation(QStringLiteral("E"));
        exposure.AddFactorValue(1, descAndFactor(QStringLiteral("rare"), QString(), 1));
        exposure.AddFactorValue(2, descAndFactor(QStringLiteral("often"), QString(), 5));
        exposure.AddFactorValue(3, descAndFactor(QStringLiteral("always"), QString(), 20));
        ASSERT_TRUE(scoring.AddFactorMap(1, exposure));
        int id = 0;
        if (firstBandRemoved)
            scoring.AddHRNRange(QStringLiteral("Removed"), id);
        for (const auto& [name, min, max, colour] :
             {std::tuple{"Low", 0.0, 2.0, 0x00FF00u}, std::tuple{"High", 2.0, 100.0, 0x0000FFu}}) {
            scoring.AddHRNRange(QString::fromLatin1(name), id);
            scoring.SetHRNMinFactor(id, min);
            scoring.SetHRNMaxFactor(id, max);
            scoring.SetHRNColor(id, colour);
        }
        if (firstBandRemoved)
            ASSERT_EQ(scoring.DeleteHRNRange(1), 1);
        services.riskDescriptions = {{7, QStringLiteral("Cutting")}, {3, QStringLiteral("Crushing")},
                                     {1, QStringLiteral("Burn")}};
        point = &addZone(7);
        tag = point->GetAccessPointTag();
        open();
    }
    RiskData& hazard(const char* mode, int index) { return HazardDocument::hazard(*point, mode, index); }
    void score(RiskData& scored, int state, int value)
    {
        scored.SetFactorValue(state, 1, value, &document.GetHRNFactorsObj(), 1);
    }
    // The first hazard, scored 3 before measures, 2 by the gap analysis and 1 after them.
    RiskData& highWithGap()
    {
        RiskData& high = hazard("Normal", 0);
        score(high, userDefHRN::HRNInitial, 3);
        score(high, userDefHRN::HRNFinal, 1);
        score(high, userDefHRN::HRNGap, 2);
        high.GetGapData().SetApplicable(1);
        high.GetGapData().SetHRN(2);
        return high;
    }
    void residualOnly()
    {
        CPrintWorkList& works = document.GetPrintWork();
        works.Add(std::make_unique<CPrintWorkWord>());
        ASSERT_EQ(works.AddOption(CPrintWorkList::MainReportKind, 111, QString()), 1);
    }
    // Column header rows (the repeated rows that name the HRN columns) and hazard rows (the
    // others of more than three cells), in file order.
    static std::vector<RtfReader::Row> headerRows(const RtfReader& part)
    {
        std::vector<RtfReader::Row> rows;
        for (const RtfReader::Row& row : part.rows())
            if (row.has("trhdr") && !row.cells.empty() && row.cells.back().text.startsWith(QLatin1String("HRNf")))
                rows.push_back(row);
        return rows;
    }
    static std::vector<RtfReader::Row> hazardRows(const RtfReader& part)
    {
        std::vector<RtfReader::Row> rows;
        for (const RtfReader::Row& row : part.rows())
            if (!row.has("trhdr") && row.cells.size() > 3)
                rows.push_back(row);
        return rows;
    }

    CRiskZone* point = nullptr;
    QString tag;
};

class APTaskTablesTest : public APTablesTest
{
protected:
    void SetUp() override { setUpProject(1); }
};

class APTablesWithoutBandOneTest : public APTablesTest
{
protected:
    void SetUp() override { setUpProject(0, true); }
};

TEST_F(APTablesTest, ColumnEdgesFollowTheGapColumn)
{
    // Two tables, without and with the gap column, of two modes each.
    for (const int gap : {0, 1}) {
        document.SetPrintHRNGap(gap);
        ASSERT_EQ(document.DoPrintAPTableByHazard(&file, point, 0, 0), 1);
    }
    const RtfReader part = closed();
    const std::vector<int> withoutGap{1500, 4000, 8704, 9454, 10206};
    const std::vector<int> withGap{1500, 4000, 7954, 8704, 9454, 10206};
    const std::vector<RtfReader::Row> headers = headerRows(part);
    ASSERT_EQ(headers.size(), 4u);
    const std::vector<RtfReader::Row> rows = hazardRows(part);
    ASSERT_EQ(rows.size(), 12u);
    for (size_t i = 0; i < 4; ++i) {
        const std::vector<int>& expected = i < 2 ? withoutGap : withGap;
        EXPECT_EQ(headers[i].edges(), expected) << i;
        for (size_t r = 3 * i; r < 3 * i + 3; ++r)
            EXPECT_EQ(rows[r].edges(), expected) << r;
    }
    EXPECT_EQ(ReportTest::cellTexts(headers[0]), (QStringList{QStringLiteral("Access Point ") + tag, QStringLiteral("Risk"),
                                              QStringLiteral("Description"), QStringLiteral("HRNi"),
                                              QStringLiteral("HRNf")}));
    EXPECT_EQ(ReportTest::cellTexts(headers[2]).at(4), QStringLiteral("HRNg"));
    // Header cells are grey as declared; the rows below are white.
    EXPECT_TRUE(headers[0].cells[1].has("clcbpat2"));
    EXPECT_TRUE(rows[0].cells[1].has("clcbpat3"));
}

TEST_F(APTablesTest, HRNValuesArePrintedInTheirBandColours)
{
    document.SetPrintHRNGap(1);
    RiskData& high = highWithGap();
    RiskData& low = hazard("Normal", 1);
    score(low, userDefHRN::HRNInitial, 1);
    score(low, userDefHRN::HRNFinal, 3);
    score(low, userDefHRN::HRNGap, 3);
    // A value the template does not know leaves the HRN without a number.
    score(hazard("Normal", 2), userDefHRN::HRNInitial, 9);
    ASSERT_EQ(document.DoPrintAPTableByHazard(&file, point, 0, 0), 1);
    const std::vector<RtfReader::Row> rows = hazardRows(closed());
    ASSERT_GE(rows.size(), 3u);

    struct Case
    {
        int row;
        QStringList values; // initial, gap, final
    } cases[] = {
        // High initially: every value; the gap is printed because it is applied and computed.
        {0, {QStringLiteral("20.00"), QStringLiteral("5.00"), QStringLiteral("1.00")}},
        // Low initially: no final value; a gap not applied shows "-".
        {1, {QStringLiteral("1.00"), QStringLiteral("-"), QString()}},
        // Not computable: "-" and no final value.
        {2, {QStringLiteral("-"), QStringLiteral("-"), QString()}},
    };
    for (const Case& c : cases) {
        const QStringList cells = ReportTest::cellTexts(rows[size_t(c.row)]);
        ASSERT_EQ(cells.size(), 6) << c.row;
        EXPECT_EQ(cells.mid(3), c.values) << c.row;
    }
    EXPECT_TRUE(rows[0].source.contains("\\cbpat5")) << "the High band's colour";
    EXPECT_TRUE(rows[0].source.contains("\\cbpat4")) << "the Low band's colour";
    EXPECT_TRUE(rows[1].source.contains("\\cbpat4"));
    EXPECT_FALSE(rows[1].source.contains("\\cbpat5"));
    EXPECT_FALSE(rows[2].source.contains("\\cbpat"));
}

// The final value follows a hazard above the template's negligible band, which need not be
// band 1: a hazard in "Low", band 2 here, has none, as in the hazard table's final rows.
TEST_F(APTablesWithoutBandOneTest, OnlyAHazardAboveTheNegligibleBandHasAFinalValue)
{
    score(hazard("Normal", 0), userDefHRN::HRNInitial, 1);
    score(hazard("Normal", 0), userDefHRN::HRNFinal, 3);
    score(hazard("Normal", 1), userDefHRN::HRNInitial, 3);
    score(hazard("Normal", 1), userDefHRN::HRNFinal, 1);
    ASSERT_EQ(document.DoPrintAPTableByHazard(&file, point, 0, 0), 1);
    const std::vector<RtfReader::Row> rows = hazardRows(closed());
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(ReportTest::cellTexts(rows[0]).mid(3), (QStringList{QStringLiteral("1.00"), QString()}));
    EXPECT_EQ(ReportTest::cellTexts(rows[1]).mid(3), (QStringList{QStringLiteral("20.00"), QStringLiteral("1.00")}));
}

// The HRN columns chosen for the report's hazard tables are the ones shown, whatever the gap
// analysis; a report that never chose shows the gap column with the gap analysis. The final
// value still follows an initial value above the negligible band where the initial one is hidden.
TEST_F(APTablesTest, TheHRNColumnsChosenForTheReportAreTheOnesShown)
{
    RiskData& high = highWithGap();
    struct Case
    {
        const char* name;
        bool mainWork;
        std::vector<int> options;
        int gapAnalysis;
        QStringList values; // of the first hazard row, after the description
    };
    const QString initial = QStringLiteral("20.00"), gap = QStringLiteral("5.00"), reduced = QStringLiteral("1.00");
    const Case cases[] = {
        {"no main report", false, {}, 0, {initial, reduced}},
        {"no main report, gap analysis", false, {}, 1, {initial, gap, reduced}},
        {"a main report that never chose, gap analysis", true, {}, 1, {initial, gap, reduced}},
        {"initial and final, gap analysis", true, {QentarPrint::HRNiHRNf}, 1, {initial, reduced}},
        {"initial, gap and final", true, {QentarPrint::HRNiHRNGapHRNf}, 0, {initial, gap, reduced}},
        {"gap and final", true, {QentarPrint::HRNGapHRNf}, 0, {gap, reduced}},
        {"gap and final, gap analysis", true, {QentarPrint::HRNGapHRNf}, 1, {gap, reduced}},
    };
    const std::map<QString, QString> headerOf{{initial, QStringLiteral("HRNi")}, {gap, QStringLiteral("HRNg")},
                                              {reduced, QStringLiteral("HRNf")}};
    for (const Case& c : cases) {
        CPrintWorkList& works = document.GetPrintWork();
        works.RemoveAll();
        if (c.mainWork)
            works.Add(std::make_unique<CPrintWorkWord>());
        for (const int option : c.options)
            ASSERT_EQ(works.AddOption(CPrintWorkList::MainReportKind, option, QString()), 1);
        document.SetPrintHRNGap(c.gapAnalysis);
        ASSERT_EQ(document.DoPrintAPTableByHazard(&file, point, 0, 0), 1) << c.name;
    }
    const RtfReader part = closed();
    const std::vector<RtfReader::Row> headers = headerRows(part);
    const std::vector<RtfReader::Row> rows = hazardRows(part);
    // Two modes and six hazard rows a table.
    ASSERT_EQ(headers.size(), 2 * std::size(cases));
    ASSERT_EQ(rows.size(), 6 * std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        QStringList expectedHeaders;
        for (const QString& value : c.values)
            expectedHeaders << headerOf.at(value);
        EXPECT_EQ(ReportTest::cellTexts(headers[2 * i]).mid(3), expectedHeaders);
        EXPECT_EQ(ReportTest::cellTexts(rows[6 * i]).mid(3), c.values);
        const std::vector<int> edges = c.values.size() == 3 ? std::vector<int>{1500, 4000, 7954, 8704, 9454, 10206}
                                                            : std::vector<int>{1500, 4000, 8704, 9454, 10206};
        EXPECT_EQ(headers[2 * i].edges(), edges);
        for (size_t r = 6 * i; r < 6 * i + 6; ++r)
            EXPECT_EQ(rows[r].edges(), edges) << r;
    }
}

// The hazard table shows an HRN above the last band in that band: so does the table of the
// access point, in the band's colour and with the final value that follows a high band.
TEST_F(APTablesTest, AnHRNAboveTheLastBandIsInItAndHasItsFinalValue)
{
    ASSERT_EQ(document.GetHRNFactorsObj().SetHRNMaxFactor(2, 10), 1);
    RiskData& above = hazard("Normal", 0);
    score(above, userDefHRN::HRNInitial, 3);
    score(above, userDefHRN::HRNFinal, 1);
    ASSERT_EQ(above.ScoredBand(userDefHRN::HRNInitial, document.GetHRNFactorsObj()), 2);
    ASSERT_EQ(document.DoPrintAPTableByHazard(&file, point, 0, 0), 1);
    const std::vector<RtfReader::Row> rows = hazardRows(closed());
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(ReportTest::cellTexts(rows[0]).mid(3), (QStringList{QStringLiteral("20.00"), QStringLiteral("1.00")}));
    EXPECT_TRUE(rows[0].source.contains("\\cbpat5")) << "the High band's colour";
}

TEST_F(APTablesTest, ASmallHRNKeepsItsFiguresAndNeverReadsAsNone)
{
    document.GetHRNFactorsObj().GetMapByType(1)->SetFactorValue(1, 0.033);
    score(hazard("Normal", 0), userDefHRN::HRNInitial, 1);
    ASSERT_EQ(document.DoPrintAPTableByHazard(&file, point, 0, 0), 1);
    const std::vector<RtfReader::Row> rows = hazardRows(closed());
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(ReportTest::cellTexts(rows[0]).at(3), QStringLiteral("0.033"));
}

TEST_F(APTablesTest, HazardRowsLinkToTheHazardsEntries)
{
    ASSERT_EQ(document.DoPrintAPTableByHazard(&file, point, 0, 0), 1);
    const RtfReader part = closed();
    const std::vector<RtfReader::Row> rows = hazardRows(part);
    ASSERT_EQ(rows.size(), 6u);
    // The access point's cell is merged down over the rows of its mode.
    EXPECT_TRUE(rows[0].cells[0].has("clvmgf"));
    EXPECT_TRUE(rows[1].cells[0].has("clvmrg"));
    EXPECT_TRUE(rows[3].cells[0].has("clvmgf")) << "a new mode starts a new merge";
    EXPECT_EQ(ReportTest::cellTexts(rows[0]).mid(0, 3), (QStringList{tag + QStringLiteral(" - Infeed"), tag + QStringLiteral(".1 - Cutting"),
                                                     QStringLiteral("7@Normal")}));
    EXPECT_EQ(ReportTest::cellTexts(rows[5]).at(1), tag + QStringLiteral(".3 - Burn"));
    for (const char* name : {"H_%1.1.Normal", "H_%1.3.Setting"})
        EXPECT_TRUE(part.source().contains("\"" + QString::fromLatin1(name).arg(tag).toLatin1() + "\"")) << name;
}

TEST_F(APTablesTest, ModesAreNamedByTheirKindUnlessTheyHaveNone)
{
    services.modeNames = {{1, QStringLiteral("Normal operation")}};
    ASSERT_EQ(document.DoPrintAPTableByHazard(&file, point, 0, 0), 1);
    const QString text = closed().text();
    EXPECT_TRUE(text.contains(QStringLiteral("Mode: Normal operation|"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Mode: Setting|"))) << qPrintable(text);
    EXPECT_FALSE(text.contains(QStringLiteral("Step 1"))) << "steps belong to tasks";
}

TEST_F(APTablesTest, ResidualHazardsOnlyLeaveOutModesWithoutThem)
{
    residualOnly();
    score(hazard("Normal", 1), userDefHRN::HRNFinal, 2);
    score(hazard("Setting", 0), userDefHRN::HRNFinal, 1); // the lowest band is negligible
    ASSERT_EQ(document.DoPrintAPTableByHazard(&file, point, 0, 0), 1);
    const RtfReader part = closed();
    const std::vector<RtfReader::Row> rows = hazardRows(part);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(ReportTest::cellTexts(rows[0]).at(1), tag + QStringLiteral(".2 - Crushing"));
    EXPECT_EQ(headerRows(part).size(), 1u);
    EXPECT_FALSE(part.text().contains(QStringLiteral("Setting")));
}

TEST_F(APTablesTest, TheAccessPointHeadingComesEvenWithoutHazards)
{
    CRiskZone empty;
    empty.SetDescription(QStringLiteral("Outfeed"));
    EXPECT_EQ(document.DoPrintAPTableByHazard(&file, &empty, 0, 1), 0);
    EXPECT_EQ(document.DoPrintAPTableByHazard(&file, nullptr, 0, 1), 0);
    const RtfReader part = closed();
    EXPECT_TRUE(part.rows().empty());
    EXPECT_EQ(part.text().trimmed(), QStringLiteral("Outfeed"));
    EXPECT_EQ(part.count("outlinelevel"), 1);
}

TEST_F(APTablesTest, WithHeadingsModesAreHeadingsInsteadOfTitleRows)
{
    ASSERT_EQ(document.DoPrintAPTableByHazard(&file, point, 0, 1), 1);
    const RtfReader part = closed();
    // The access point and its two modes.
    EXPECT_EQ(part.count("outlinelevel"), 3);
    for (const RtfReader::Row& row : part.rows())
        EXPECT_FALSE(row.cells.size() == 1) << "no title row";
}

TEST_F(APTaskTablesTest, ColumnEdgesFollowTheGapColumn)
{
    for (const int gap : {0, 1}) {
        document.SetPrintHRNGap(gap);
        ASSERT_EQ(document.DoPrintAPTableByTask(&file, point, 0, 0), 1);
    }
    const RtfReader part = closed();
    const std::vector<RtfReader::Row> headers = headerRows(part);
    ASSERT_EQ(headers.size(), 2u);
    const std::vector<int> withoutGap{1500, 3000, 6000, 8704, 9454, 10206};
    const std::vector<int> withGap{1500, 3000, 6000, 7954, 8704, 9454, 10206};
    EXPECT_EQ(headers[0].edges(), withoutGap);
    EXPECT_EQ(headers[1].edges(), withGap);
    const std::vector<RtfReader::Row> rows = hazardRows(part);
    ASSERT_EQ(rows.size(), 6u);
    for (size_t r = 0; r < rows.size(); ++r)
        EXPECT_EQ(rows[r].edges(), r < 3 ? withoutGap : withGap) << r;
}

TEST_F(APTaskTablesTest, TasksAreNumberedFromOneAndStepsHoldTheirHazards)
{
    ASSERT_EQ(document.DoPrintAPTableByTask(&file, point, 0, 0), 1);
    const RtfReader part = closed();
    const QString text = part.text();
    EXPECT_TRUE(text.contains(QStringLiteral("Access Point %1 : Infeed|").arg(tag))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Task 1: Cleaning|Description: Clean the rollers|"))) << qPrintable(text);
    const std::vector<RtfReader::Row> rows = hazardRows(part);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(ReportTest::cellTexts(rows[0]).mid(1, 3), (QStringList{QStringLiteral("Step 1"), tag + QStringLiteral(".1 - Cutting"),
                                                     QStringLiteral("7@Step 1")}));
    EXPECT_TRUE(rows[0].cells[1].has("clvmgf"));
    EXPECT_TRUE(rows[1].cells[1].has("clvmrg"));
    EXPECT_TRUE(rows[2].cells[0].has("clvmrg")) << "the task column stays merged";
    EXPECT_EQ(ReportTest::cellTexts(headerRows(part)[0]).at(1), QStringLiteral("Step:"));
    EXPECT_TRUE(part.source().contains(("\"H_" + tag + ".2.Step_1\"").toLatin1()));
}

TEST_F(APTaskTablesTest, WithoutHazardsInStepsOnlyTheAccessPointRowIsWritten)
{
    for (int i = 0; i < 3; ++i)
        hazard("Step 1", i).SetApplied(0);
    ASSERT_EQ(document.DoPrintAPTableByTask(&file, point, 0, 0), 1);
    const std::vector<RtfReader::Row> rows = closed().rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].cells.at(0).text.trimmed(), QStringLiteral("Access Point %1 : Infeed").arg(tag));
}

TEST_F(APTaskTablesTest, AnAccessPointWithoutTaskStepsGivesNoTable)
{
    CRiskZone empty;
    empty.SetDescription(QStringLiteral("Outfeed"));
    EXPECT_EQ(document.DoPrintAPTableByTask(&file, &empty, 0, 0), 0);
    EXPECT_EQ(document.DoPrintAPTableByTask(&file, nullptr, 0, 0), 0);
    EXPECT_TRUE(closed().rows().empty());
}

} // namespace
