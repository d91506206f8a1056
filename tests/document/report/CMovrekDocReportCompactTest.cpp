#include "CompactReportFixture.h"
#include "GoldenFile.h"
#include "TestData.h"

#include <QRegularExpression>

#include <vector>

namespace {

using RisksAssessmentSpace::RiskGenData;

class CompactHazardEntry : public CompactReportFixture
{
protected:
    void withGap(int reported, int applied, int hrn)
    {
        document.SetPrintHRNGap(reported);
        hazard->GetGapData().SetApplicable(applied);
        score(*hazard, userDefHRN::HRNGap, Significant);
        hazard->GetGapData().SetHRN(hrn);
    }
    RiskGenData& entry() { return *point->GetGenericRiskData()[0]; }
    // The rows of the compact table: mode, states, abbreviations, values, pictures.
    static std::vector<RtfReader::Row> tableRows(const RtfReader& rtf)
    {
        std::vector<RtfReader::Row> rows = rtf.rows();
        EXPECT_GE(rows.size(), 5u);
        rows.resize(std::min<size_t>(rows.size(), 5));
        return rows;
    }
    static std::vector<int> legendEdges() { return {283, 2551, 2834, 5102, 5385, 7653, 7936, 10204}; }
    static int legendRows(const RtfReader& rtf)
    {
        int count = 0;
        for (const RtfReader::Row& row : rtf.rows())
            count += row.edges() == legendEdges() ? 1 : 0;
        return count;
    }
};

std::vector<int> factorEdges(int first, int column, int count)
{
    std::vector<int> edges{first};
    for (int k = 1; k <= count; ++k)
        edges.push_back(first + k * column);
    return edges;
}

} // namespace

TEST_F(CompactHazardEntry, TheTableHasABlockPerStateAndAColumnPerFactorAndHRN)
{
    const struct
    {
        const char* name;
        int reported;
        int applied;
        int gapHRN;
        std::vector<int> stateEdges;
        std::vector<int> factorEdges;
        QStringList labels;
    } cases[] = {
        {"no gap analysis", 0, 1, 20, {2551, 6378, 10206}, factorEdges(2551, 765, 10), {"HRNi:", "HRNf:"}},
        {"gap computed", 1, 1, 20, {2041, 4762, 7483, 10206}, factorEdges(2041, 544, 15),
         {"HRNi:", "HRNg:", "HRNf:"}},
        {"gap not computed", 1, 1, 0, {2551, 6378, 10206}, factorEdges(2551, 765, 10), {"HRNi:", "HRNf:"}},
        {"gap not applied", 1, 0, 20, {2551, 6378, 10206}, factorEdges(2551, 765, 10), {"HRNi:", "HRNf:"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        withGap(c.reported, c.applied, c.gapHRN);
        open();
        document.DoPrintHRNsCompactTable(&file, 0, *point, *hazard, 0, *mode);
        const std::vector<RtfReader::Row> rows = tableRows(closed());
        ASSERT_EQ(rows.size(), 5u);
        EXPECT_EQ(rows[0].edges(), (std::vector<int>{c.stateEdges.front(), 10206})) << "mode row";
        EXPECT_EQ(rows[1].edges(), c.stateEdges);
        EXPECT_EQ(rows[2].edges(), c.factorEdges);
        EXPECT_EQ(rows[3].edges(), c.factorEdges);
        EXPECT_TRUE(rows[1].cells[0].has("clvmgf"));
        for (size_t r = 2; r < 5; ++r)
            EXPECT_TRUE(rows[r].cells[0].has("clvmrg")) << r;
        QStringList labels;
        for (size_t k = 1; k < rows[1].cells.size(); ++k)
            labels << rows[1].cells[k].text.section(QLatin1Char(' '), 0, 0);
        EXPECT_EQ(labels, c.labels);
        QStringList abbreviations;
        for (size_t k = 1; k <= 5; ++k)
            abbreviations << rows[2].cells[k].text.trimmed();
        EXPECT_EQ(abbreviations.join(QLatin1Char(' ')), QStringLiteral("FE LO DPH NP HRN"));
        ASSERT_TRUE(QFile::remove(path));
    }
}

TEST_F(CompactHazardEntry, HRNValuesShowInTheColourOfTheirBand)
{
    open();
    EXPECT_EQ(document.DoPrintHRNsCompactTable(&file, 0, *point, *hazard, 0, *mode), 2) << "the initial band";
    const std::vector<RtfReader::Row> rows = tableRows(closed());
    ASSERT_EQ(rows.size(), 5u);
    const userDefHRN& scoring = document.GetHRNFactorsObj();
    const QString bandName = scoring.GetHRNName(2);
    EXPECT_EQ(rows[1].cells[1].text.trimmed(), QStringLiteral("HRNi: %1").arg(bandName));
    EXPECT_EQ(rows[1].cells[2].text.trimmed(), QStringLiteral("HRNf: %1").arg(scoring.GetHRNName(1)));
    EXPECT_TRUE(rows[1].cells[0].text.startsWith(QStringLiteral("\n") + point->GetAccessPointTag()
                                                 + QStringLiteral(".1 - Crushing\n\n")))
        << rows[1].cells[0].text.toStdString();
    EXPECT_EQ(rows[3].cells[5].text.trimmed(), QStringLiteral("20.00"));
    const QByteArray colour = "\\cbpat" + QByteArray::number(document.GetHRNColorIndex(scoring.GetHRNColor(2)));
    EXPECT_TRUE(rows[3].source.contains(colour)) << rows[3].source.toStdString();
}

TEST_F(CompactHazardEntry, AStateWithoutABandShowsADashWithoutColour)
{
    // A factor value outside the shipped table leaves the final HRN without a value.
    hazard->SetFactorValue(userDefHRN::HRNFinal, userDefHRN::Perdida, 99, nullptr, 0);
    open();
    document.DoPrintHRNsCompactTable(&file, 0, *point, *hazard, 0, *mode);
    const std::vector<RtfReader::Row> rows = tableRows(closed());
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[1].cells[2].text.trimmed(), QStringLiteral("HRNf: -"));
    EXPECT_EQ(rows[3].cells[10].text.trimmed(), QStringLiteral("-"));
}

TEST_F(CompactHazardEntry, PictureCellsFollowTheStatesThatHaveTheirOwnPicture)
{
    point->SetPictureAsBmp(picture(400, 100, Qt::blue), 1);
    point->SetUsesImg(1);
    const struct
    {
        const char* name;
        bool gap;
        bool initial;
        bool final;
        int finalUsesInitial;
        int gapUsesInitial;
        std::vector<int> edges;
        int pictures;
    } cases[] = {
        {"no picture at all", true, false, false, 0, 0, {2041, 10206}, 1},
        {"no gap, final as initial", false, true, false, 1, 0, {2551, 10206}, 1},
        {"no gap, own final picture", false, true, true, 0, 0, {2551, 6378, 10206}, 2},
        {"no gap, final missing", false, true, false, 0, 0, {2551, 6378, 10206}, 2},
        {"gap and final as initial", true, true, true, 1, 1, {2041, 10206}, 1},
        {"gap as initial, own final", true, true, true, 0, 1, {2041, 7483, 10206}, 2},
        {"own gap cell left empty", true, true, false, 1, 0, {2041, 4762, 7483, 10206}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        withGap(c.gap ? 1 : 0, 1, 20);
        RiskGenData& definition = entry();
        definition.Free();
        if (c.initial)
            definition.SetInitialDetailPicture(picture(100, 100), 640, 480);
        if (c.final)
            definition.SetFinalDetailPicture(picture(100, 50), 640, 480);
        definition.SetUseInitialImg(c.finalUsesInitial);
        definition.SetGapUseInitialImg(c.gapUsesInitial);
        open();
        document.DoPrintHRNsCompactTable(&file, 0, *point, *hazard, 0, *mode);
        const RtfReader rtf = closed();
        const std::vector<RtfReader::Row> rows = tableRows(rtf);
        ASSERT_EQ(rows.size(), 5u);
        EXPECT_EQ(rows[4].edges(), c.edges);
        EXPECT_EQ(int(rtf.pictures().size()), c.pictures);
        ASSERT_TRUE(QFile::remove(path));
    }
}

TEST_F(CompactHazardEntry, MeasuresFollowOnlyAboveTheLowestBandOfTheMainAnalysis)
{
    document.EnablePrintAdditionalHeadings(1);
    const struct
    {
        const char* name;
        Scores initial;
        std::initializer_list<int> options;
        bool measures;
        bool aboveTopBand; // the top band ends below the figure, which the hazard table shows in it
    } cases[] = {
        {"band 2", Significant, {107, 109}, true, false},
        {"band 1", Negligible, {107, 109}, false, false},
        {"no main analysis", Significant, {109}, false, false},
        {"above a bounded top band", Significant, {107, 109}, true, true},
    };
    const QString tag = point->GetAccessPointTag();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.aboveTopBand) {
            // Negligible and Low up to 10 only: HRN 20 is above them, and shown as Low.
            userDefHRN& scoring = document.GetHRNFactorsObj();
            while (scoring.GetHRNMap().size() > 2)
                ASSERT_EQ(scoring.DeleteHRNRange(scoring.GetHRNMap().rbegin()->first), 1);
            ASSERT_EQ(scoring.SetHRNMaxFactor(2, 10), 1);
        }
        score(*hazard, userDefHRN::HRNInitial, c.initial);
        options(c.options);
        open();
        document.DoPrintRiskModeCompact(&file, *point, *hazard, 0, *mode, 0);
        const RtfReader rtf = closed();
        const QString text = rtf.text();
        EXPECT_TRUE(text.contains(QStringLiteral("Hazard Analysis: %1.1\n").arg(tag)));
        EXPECT_EQ(text.contains(QStringLiteral("Proposed Corrective Measures: %1.1\n").arg(tag)), c.measures);
        EXPECT_EQ(rtf.count("bkmkstart"), 1);
        EXPECT_EQ(rtf.count("bkmkend"), 1);
        EXPECT_EQ(int(rtf.source().count("\\v TC ")), 1) << "the hazard's table-of-contents entry";
        ASSERT_TRUE(QFile::remove(path));
    }
}

TEST_F(CompactHazardEntry, AGroupShowsTheScoringLegendOnceAfterItsLastTable)
{
    auto made = ZoneTest::makeZone({{HazardCode, 2}, {HazardCode, 2}, {HazardCode, 2}});
    made->SetID(9);
    CRiskZone& grouped = *made;
    document.GetAccessPointsArray().Add(std::move(made));
    ModeData& normal = *ZoneTest::modeNamed(grouped, QStringLiteral("Normal"));
    std::vector<std::pair<int, RiskData*>> group;
    for (int index = 2; index >= 0; --index) {
        score(*normal.GetAt(index), userDefHRN::HRNInitial, Significant);
        group.emplace_back(index, normal.GetAt(index));
    }
    normal.GetAt(1)->SetApplied(0);
    const QString tag = grouped.GetAccessPointTag();
    const struct
    {
        std::initializer_list<int> options;
        int legends;
    } cases[] = {{{107}, 1}, {{107, 109}, 0}};
    for (const auto& c : cases) {
        options(c.options);
        open();
        document.DoPrintRiskGroupCompact(&file, grouped, group, 0, 2, normal, 0);
        const RtfReader rtf = closed();
        QStringList hazards;
        int lastTableRow = -1;
        int legendRow = -1;
        const std::vector<RtfReader::Row> rows = rtf.rows();
        for (size_t r = 0; r < rows.size(); ++r) {
            if (rows[r].cells.size() > 1 && rows[r].cells[1].text.startsWith(QStringLiteral("HRNi:"))) {
                hazards << rows[r].cells[0].text.section(QLatin1Char(' '), 0, 0).trimmed();
                lastTableRow = int(r);
            }
            if (rows[r].edges() == legendEdges())
                legendRow = int(r);
        }
        EXPECT_EQ(hazards, (QStringList{tag + QStringLiteral(".1"), tag + QStringLiteral(".3")}))
            << "members in ascending order, the one not applied left out";
        EXPECT_EQ(legendRows(rtf), c.legends);
        if (c.legends) {
            EXPECT_GT(legendRow, lastTableRow);
        }
        EXPECT_EQ(rtf.count("bkmkstart"), 2);
        ASSERT_TRUE(QFile::remove(path));
    }
}

// The whole entry of a hazard in compact style from its first table row on, without pictures
// (regenerated as GoldenFile.h says).
TEST_F(CompactHazardEntry, TheEntryIsTheGoldenFragment)
{
    options({107});
    document.EnablePrintAdditionalHeadings(0);
    hazard->SetPreResultStr(QStringLiteral("Guard missing\r\nReach through the infeed"));
    withGap(1, 1, 20);
    open();
    document.DoPrintRiskModeCompact(&file, *point, *hazard, 0, *mode, 0);
    const QByteArray source = closed().source();
    EXPECT_TRUE(GoldenFile::Matches(source.mid(source.indexOf("\\trowd")), QStringLiteral("rtf/hazard-compact.rtf")));
}
