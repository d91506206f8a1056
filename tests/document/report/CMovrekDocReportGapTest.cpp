#include "HazardReportSupport.h"

#include "reports/CRTFWriter.h"
#include "riskdata/GapInitialStatus.h"
#include "riskdata/HRNGapData.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace HazardReportTest;

namespace {

// A hazard whose gap state is scored "mid" on both factors (HRN 4, band "Low").
RiskData& gapHazard(HazardPart& part)
{
    RiskData& hazard = part.hazard(0);
    part.score(hazard, userDefHRN::HRNInitial, 3);
    part.score(hazard, userDefHRN::HRNGap, 2);
    hazard.GetGapData().SetApplicable(1);
    return hazard;
}

RtfReader gapTable(HazardPart& part, const RiskData& hazard, const char* mode = "Normal")
{
    part.open();
    part.document.DoPrintGapData(&part.file, *part.zone, 0, part.mode(mode), hazard);
    return part.closed();
}

QImage gapPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    return picture;
}

} // namespace

TEST(CMovrekDocReportGap, TheGapTableShowsModeLevelHazardFactorsAndHRN)
{
    HazardPart part;
    part.document.EnablePrintAdditionalHeadings(0);
    const RtfReader read = gapTable(part, gapHazard(part));
    const auto rows = read.rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].edges(), (std::vector<int>{3969, 6520, 10206}));
    EXPECT_EQ(rows[0].cells[0].text, QStringLiteral("Current state (HRN Gap):"));
    EXPECT_EQ(rows[0].cells[1].text, QStringLiteral("Mode: Normal operation"));
    EXPECT_EQ(rows[0].cells[2].text, QStringLiteral("Hazard level:  Low"));
    // Header cells grey, the level's cell white.
    EXPECT_TRUE(rows[0].cells[0].has("clcbpat2"));
    EXPECT_TRUE(rows[0].cells[2].has("clcbpat3"));
    EXPECT_EQ(rows[1].edges(), (std::vector<int>{3969, 10206}));
    EXPECT_EQ(rows[1].cells[0].text, QStringLiteral("G07.1 - Crushing"));
    EXPECT_EQ(rows[1].cells[1].text, QStringLiteral("7@Normal"));
    EXPECT_EQ(rows[2].edges(), (std::vector<int>{6520, 10206}));
    EXPECT_EQ(rows[2].cells[0].text,
              QStringLiteral("Factor 1: 2 - mid\nFactor 2: 2 - mid\nRisk level (HRN): 4.00"));
    // The HRN in its band's colour.
    EXPECT_TRUE(read.source().contains("\\cbpat5") || read.source().contains("\\highlight5"))
        << read.source().toStdString();
}

TEST(CMovrekDocReportGap, ASmallHRNKeepsItsFigures)
{
    HazardPart part;
    part.document.EnablePrintAdditionalHeadings(0);
    for (const int factor : {1, 2})
        part.document.GetHRNFactorsObj().GetMapByType(factor)->SetFactorValue(1, 0.033);
    RiskData& hazard = gapHazard(part);
    part.score(hazard, userDefHRN::HRNGap, 1);
    const auto rows = gapTable(part, hazard).rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[2].cells[0].text.endsWith(QStringLiteral("Risk level (HRN): 0.001089"))) << qPrintable(rows[2].cells[0].text);
}

TEST(CMovrekDocReportGap, TheGapTableByTasksHasNoModeCell)
{
    HazardPart part(2, 1);
    part.document.EnablePrintAdditionalHeadings(0);
    const RtfReader read = gapTable(part, gapHazard(part), "Step 1");
    EXPECT_EQ(read.rows().at(0).edges(), (std::vector<int>{3969, 10206}));
}

// A gap HRN above the last band is in that band, as the hazard table shows it.
TEST(CMovrekDocReportGap, AGapHRNAboveTheBandsIsInTheLastAndOneWithoutNumberIsNotAssigned)
{
    const struct
    {
        double bandMax; // of the highest band: below the gap HRN of 25 it leaves the HRN above it
        bool negativeFirstFactor;
        QString level;
        bool hrnShown;
    } cases[] = {
        {1000, false, QStringLiteral("High"), true},
        {20, false, QStringLiteral("High"), true},
    };
    for (const auto& c : cases) {
        HazardPart part;
        part.document.EnablePrintAdditionalHeadings(0);
        part.document.GetHRNFactorsObj().SetHRNMaxFactor(3, c.bandMax);
        RiskData& hazard = part.hazard(0);
        part.score(hazard, userDefHRN::HRNGap, 3);
        const RtfReader read = gapTable(part, hazard);
        const auto rows = read.rows();
        EXPECT_EQ(rows.at(0).cells.at(2).text, QStringLiteral("Hazard level:  ") + c.level);
        EXPECT_EQ(rows.at(2).cells.at(0).text.contains(QStringLiteral("Risk level (HRN): 25.00")), c.hrnShown);
    }

    // A choice outside the factor's values makes the HRN no number: the factors and nothing else.
    HazardPart part;
    part.document.EnablePrintAdditionalHeadings(0);
    RiskData& hazard = part.hazard(0);
    hazard.SetFactorValue(userDefHRN::HRNGap, 1, 9, nullptr, 0);
    hazard.SetFactorValue(userDefHRN::HRNGap, 2, 1, nullptr, 0);
    const RtfReader read = gapTable(part, hazard);
    EXPECT_FALSE(read.rows().at(2).cells.at(0).text.contains(QStringLiteral("HRN")));
    EXPECT_EQ(read.rows().at(0).cells.at(2).text, QStringLiteral("Hazard level:  Not assigned"));
}

TEST(CMovrekDocReportGap, TheGapTableShowsTheGapPictureOrTheInitialOneOnlyAsBitmaps)
{
    const struct
    {
        bool gapUsesInitial;
        bool initial;
        bool gap;
        int pictures;
    } cases[] = {
        {false, true, true, 1}, {false, true, false, 0}, {true, true, true, 1}, {true, false, true, 0},
    };
    for (const auto& c : cases) {
        HazardPart part;
        part.document.EnablePrintAdditionalHeadings(0);
        RiskGenData& entry = *part.zone->GetGenericRiskData()[0];
        entry.SetGapUseInitialImg(c.gapUsesInitial);
        if (c.initial)
            entry.SetInitialDetailPicture(gapPicture(400, 100), 4000, 4000);
        if (c.gap)
            entry.SetGapDetailPicture(gapPicture(100, 400), 4000, 4000);
        const RtfReader read = gapTable(part, gapHazard(part));
        const auto pictures = read.pictures();
        ASSERT_EQ(int(pictures.size()), c.pictures) << c.gapUsesInitial << c.initial << c.gap;
        if (pictures.empty())
            continue;
        // Fitted into 3686 x 2268: the wide initial picture by its width, the tall gap
        // picture by its height.
        if (c.gapUsesInitial)
            EXPECT_EQ(std::make_pair(pictures[0].widthGoal, pictures[0].heightGoal), std::make_pair(3686, 921));
        else
            EXPECT_EQ(std::make_pair(pictures[0].widthGoal, pictures[0].heightGoal), std::make_pair(567, 2268));
    }
}

TEST(CMovrekDocReportGap, TheStatusTableIsLeftOutWithoutEntries)
{
    HazardPart part;
    part.open();
    part.file.StartParagraph(QStringLiteral("before"), true);
    part.document.DoPrintGapStatus(&part.file, QStringLiteral("G07.1"), &part.hazard(0), 1);
    part.document.DoPrintGapStatus(&part.file, QStringLiteral("G07.1"), nullptr, 1);
    const RtfReader read = part.closed();
    EXPECT_TRUE(read.rows().empty());
    EXPECT_EQ(read.text().trimmed(), QStringLiteral("before"));
}

TEST(CMovrekDocReportGap, StatusRowsAreOneMergedCellWithoutPicturesAndTwoCellsWithOne)
{
    for (const bool withPicture : {false, true}) {
        HazardPart part;
        RiskData& hazard = part.hazard(0);
        HRNGapData& gap = hazard.GetGapData();
        gap.AddStatus(QStringLiteral("Fixed guard\r\n\r\nbolted"));
        GapInitialStatus second(QStringLiteral("Warning sign"));
        if (withPicture) {
            const CPicture picture(gapPicture(400, 100));
            ASSERT_EQ(second.SetStatusPic(&picture), 1);
        }
        gap.AddStatus(second);
        part.open();
        part.document.DoPrintGapStatus(&part.file, QStringLiteral("G07.1"), &hazard, 0);
        const RtfReader read = part.closed();
        const auto rows = read.rows();
        ASSERT_EQ(rows.size(), 3u);
        for (const auto& row : rows) {
            EXPECT_EQ(row.edges(), (std::vector<int>{6520, 10206}));
            EXPECT_EQ(row.cells[0].has("clmgf"), !withPicture);
            EXPECT_EQ(row.cells[1].has("clmrg"), !withPicture);
        }
        EXPECT_EQ(rows[0].cells[0].text, QStringLiteral("Current corrective policies G07.1"));
        EXPECT_EQ(rows[0].cells[1].text, withPicture ? QStringLiteral("Current safeguards images") : QString());
        EXPECT_EQ(rows[1].cells[0].text, QStringLiteral("Correction measure 1\nFixed guard\nbolted"));
        EXPECT_EQ(rows[2].cells[0].text, QStringLiteral("Correction measure 2\nWarning sign"));
        const auto pictures = read.pictures();
        ASSERT_EQ(pictures.size(), withPicture ? 1u : 0u);
        if (withPicture) {
            EXPECT_EQ(std::make_pair(pictures[0].widthGoal, pictures[0].heightGoal), std::make_pair(2268, 567));
        }
        // The rows' paddings all take the right padding.
        EXPECT_TRUE(rows[1].has("trpaddl70") && rows[1].has("trpaddt70") && rows[1].has("trpaddb70"));
    }
}

TEST(CMovrekDocReportGap, ATranslatedNumberLabelWithOtherPlaceholdersFallsBackToEnglish)
{
    const struct
    {
        QString translated;
        QString shown;
    } cases[] = {
        {QStringLiteral("Medida correctora %d"), QStringLiteral("Medida correctora 1")},
        {QStringLiteral("Medidas"), QStringLiteral("Medidas")},
        {QStringLiteral("Medida %s %d"), QStringLiteral("Correction measure 1")},
    };
    for (const auto& c : cases) {
        HazardPart part;
        part.translate("HRNGAP_UI", "RPT_STATUSNUM", c.translated);
        RiskData& hazard = part.hazard(0);
        hazard.GetGapData().AddStatus(QStringLiteral("Guard"));
        part.open();
        part.document.DoPrintGapStatus(&part.file, QString(), &hazard, 1);
        const RtfReader read = part.closed();
        EXPECT_EQ(read.rows().at(1).cells.at(0).text, c.shown + QStringLiteral("\nGuard")) << c.translated.toStdString();
    }
}

TEST(CMovrekDocReportGap, TheGapTableAndItsPoliciesMatchTheGoldenFragment)
{
    HazardPart part;
    part.document.EnablePrintAdditionalHeadings(0);
    RiskData& hazard = gapHazard(part);
    hazard.GetGapData().AddStatus(QStringLiteral("Fixed guard\r\nbolted"));
    hazard.GetGapData().AddStatus(QStringLiteral("Warning sign"));
    part.open();
    part.document.DoPrintGapData(&part.file, *part.zone, 0, part.mode(), hazard);
    part.document.DoPrintGapStatus(&part.file, QStringLiteral("G07.1"), &hazard, 1);
    expectGolden(part.closed(), "gap-table.rtf");
}
