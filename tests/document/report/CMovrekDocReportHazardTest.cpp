#include "HazardReportSupport.h"

#include "reports/CRTFWriter.h"
#include "reports/QentarPrint.h"
#include "riskdata/ExpData.h"
#include "riskdata/SustanciaData.h"

#include <gtest/gtest.h>

using namespace HazardReportTest;

namespace {

// The first cell of each table row: what tells the blocks of an entry apart.
QStringList firstCells(const RtfReader& read)
{
    QStringList texts;
    for (const auto& row : read.rows())
        texts << (row.cells.empty() ? QString() : row.cells.front().text);
    return texts;
}

// The titles of the entry's tables, in order, by the first cell of their first row.
QStringList blocks(const RtfReader& read)
{
    static const QStringList titles = {
        QStringLiteral("G07"),           QStringLiteral("Initial Risk Evaluation"), QStringLiteral("Final Risk Evaluation"),
        QStringLiteral("Current state (HRN Gap):"), QStringLiteral("Hazardous substances")};
    QStringList found;
    for (const QString& text : firstCells(read)) {
        if (titles.contains(text))
            found << text;
        else if (text.startsWith(QStringLiteral("Current corrective policies")))
            found << QStringLiteral("policies");
    }
    return found;
}

struct EntryPart : HazardPart
{
    EntryPart()
    {
        document.EnablePrintAdditionalHeadings(0);
        document.SetPrintHRNGap(0);
    }
    RtfReader single(int index, const char* modeName, int pageBreak = 0)
    {
        open();
        document.DoPrintRisk(&file, *zone, hazard(index, modeName), index, mode(modeName), pageBreak);
        return closed();
    }
};

} // namespace

TEST(CMovrekDocReportHazard, TheAccessPointHeaderHasAModeCellOnlyByHazards)
{
    const struct
    {
        int assessment;
        const char* mode;
        std::vector<int> edges;
        QStringList texts;
    } cases[] = {
        {0, "Normal", {1000, 4000, 10206},
         {QStringLiteral("G07"), QStringLiteral("Mode: Normal operation"), QStringLiteral("Access Point: G07 - Infeed")}},
        {1, "Step 1", {1000, 10206}, {QStringLiteral("G07"), QStringLiteral("Access Point: G07 Infeed")}},
    };
    for (const auto& c : cases) {
        HazardPart part(2, c.assessment);
        part.document.SetRptStyle(0);
        part.open();
        part.document.DoPrintAPHeader(&part.file, *part.zone, part.mode(c.mode));
        const RTF_PARAGRAPH_FORMAT after = part.file.GetParagraphFormat();
        const RtfReader read = part.closed();
        const auto rows = read.rows();
        ASSERT_EQ(rows.size(), 1u);
        const auto& row = rows[0];
        EXPECT_EQ(row.edges(), c.edges) << c.assessment;
        QStringList texts;
        for (const auto& cell : row.cells) {
            texts << cell.text;
            EXPECT_TRUE(cell.has("clcbpat2"));
        }
        EXPECT_EQ(texts, c.texts);
        // The text cell is left-aligned by hazards and centred by tasks.
        const QByteArray last = row.source.mid(row.source.lastIndexOf("\\pard"));
        EXPECT_EQ(last.contains("\\qc"), c.assessment == 1) << last.toStdString();
        EXPECT_FALSE(after.tableText);
        EXPECT_FALSE(after.keepTogether);
        EXPECT_FALSE(after.bold);
        EXPECT_EQ(after.leftIndent, 0);
        EXPECT_EQ(part.file.GetTableCellFormat().cellColourIndex, 3);
    }
}

TEST(CMovrekDocReportHazard, ThePreliminaryResultIsOneParagraphPerNonEmptyLine)
{
    HazardPart part;
    part.open();
    part.hazard(0).SetPreResultStr(QStringLiteral("a\r\n\r\nb\n"));
    part.hazard(1).SetPreResultStr(QString());
    part.document.DoPrintPreResult(&part.file, &part.hazard(0));
    part.document.DoPrintPreResult(&part.file, &part.hazard(1));
    part.document.DoPrintPreResult(&part.file, nullptr);
    const RtfReader read = part.closed();
    ASSERT_EQ(read.rows().size(), 1u);
    EXPECT_EQ(read.rows()[0].edges(), std::vector<int>{10206});
    EXPECT_EQ(read.rows()[0].cells[0].text.trimmed(), QStringLiteral("Preliminary result: \na\nb"));
}

TEST(CMovrekDocReportHazard, TheEntrysBlocksFollowTheOptionsAndTheInitialLevel)
{
    using namespace QentarPrint;
    // Hazard 0 of "Setting" has no measure; it is scored 2 x 2 = 4 ("Low", level 2) or
    // 1 x 1 ("Negligible", level 1) initially.
    const struct
    {
        std::initializer_list<int> options;
        int initialValue;
        bool gapApplied;
        QStringList blocks;
    } cases[] = {
        {{}, 2, false, {QStringLiteral("G07")}},
        {{MainAnalisys}, 1, false, {QStringLiteral("G07"), QStringLiteral("Initial Risk Evaluation")}},
        {{MainAnalisys},
         2,
         false,
         {QStringLiteral("G07"), QStringLiteral("Initial Risk Evaluation"), QStringLiteral("Final Risk Evaluation")}},
        {{HRNGap}, 2, false, {QStringLiteral("G07")}},
        {{HRNGap},
         2,
         true,
         {QStringLiteral("G07"), QStringLiteral("Current state (HRN Gap):"), QStringLiteral("policies")}},
        {{MainAnalisys, HRNGap},
         1,
         true,
         {QStringLiteral("G07"), QStringLiteral("Initial Risk Evaluation"), QStringLiteral("Current state (HRN Gap):"),
          QStringLiteral("policies")}},
    };
    for (const auto& c : cases) {
        EntryPart part;
        part.options(c.options);
        RiskData& hazard = part.hazard(0, "Setting");
        part.score(hazard, userDefHRN::HRNInitial, c.initialValue);
        hazard.GetGapData().SetApplicable(c.gapApplied);
        hazard.GetGapData().AddStatus(QStringLiteral("Guard"));
        const RtfReader read = part.single(0, "Setting");
        EXPECT_EQ(blocks(read), c.blocks) << c.options.size() << " " << c.initialValue << " " << c.gapApplied;
        // The entry is the hazard's bookmark.
        EXPECT_EQ(read.source().count("H_G07.1.Setting"), 2) << read.source().toStdString();
    }
}

// High ends at 20 here, so 5 x 5 lies above every band: the hazard table shows it High, and
// its entry, alone or in a group, goes on to its measures and final evaluation.
TEST(CMovrekDocReportHazard, AnEntryAboveEveryBandHasItsFinalEvaluation)
{
    for (const bool grouped : {false, true}) {
        SCOPED_TRACE(grouped);
        EntryPart part;
        part.options({QentarPrint::MainAnalisys});
        ASSERT_EQ(part.document.GetHRNFactorsObj().SetHRNMaxFactor(3, 20), 1);
        RiskData& first = part.hazard(0, "Setting");
        RiskData& second = part.hazard(1, "Setting");
        for (RiskData* hazard : {&first, &second}) {
            part.score(*hazard, userDefHRN::HRNInitial, 3);
            // The band the hazard table stores as it shows the hazard.
            hazard->SetHRNi(hazard->ScoredBand(userDefHRN::HRNInitial, part.document.GetHRNFactorsObj()));
            ASSERT_EQ(hazard->GetHRNi(), 3);
        }
        part.open();
        if (grouped)
            part.document.DoPrintRiskGroup(&part.file, *part.zone, {{1, &second}, {0, &first}}, 0, 1,
                                           part.mode("Setting"), 0);
        else
            part.document.DoPrintRisk(&part.file, *part.zone, first, 0, part.mode("Setting"), 0);
        const QStringList shown = blocks(part.closed());
        EXPECT_EQ(shown.count(QStringLiteral("Final Risk Evaluation")), grouped ? 2 : 1)
            << shown.join(QLatin1Char('|')).toStdString();
    }
}

TEST(CMovrekDocReportHazard, AdditionalHeadingsReplaceTheAccessPointHeaderAndTitleTheTables)
{
    EntryPart part;
    part.document.EnablePrintAdditionalHeadings(1);
    part.options({QentarPrint::MainAnalisys});
    RiskData& hazard = part.hazard(0, "Setting");
    part.score(hazard, userDefHRN::HRNInitial, 2);
    const RtfReader read = part.single(0, "Setting");
    EXPECT_FALSE(firstCells(read).contains(QStringLiteral("G07")));
    EXPECT_TRUE(read.text().contains(QStringLiteral("Initial Risk Evaluation G07.1")));
    EXPECT_TRUE(read.text().contains(QStringLiteral("Final Risk Evaluation G07.1")));
}

TEST(CMovrekDocReportHazard, APageBreakComesFirstWhenAsked)
{
    for (const int pageBreak : {0, 1}) {
        EntryPart part;
        const RtfReader read = part.single(0, "Setting", pageBreak);
        EXPECT_EQ(read.count("page"), pageBreak);
        if (pageBreak) {
            EXPECT_LT(read.source().indexOf("\\page"), read.source().indexOf("\\trowd"));
        }
    }
}

TEST(CMovrekDocReportHazard, AChemicalHazardShowsItsSubstancesFirst)
{
    EntryPart part;
    RiskData& hazard = part.hazard(1, "Setting");
    SustanciaData substance;
    substance.SetName(QStringLiteral("Toluene"));
    substance.SetFrasesR(QStringLiteral("R11"));
    substance.SetVLAEDppm(50);
    substance.SetVLAEDmg(192);
    substance.SetVLAECppm(SustanciaData::NoLimit);
    substance.SetVLAECmg(SustanciaData::NoLimit);
    hazard.AddSubstance(substance);
    ExpData exposure;
    exposure.SetTime(2.5f);
    hazard.AddExposure(exposure);
    const RtfReader read = part.single(1, "Setting");
    EXPECT_EQ(blocks(read), (QStringList{QStringLiteral("G07"), QStringLiteral("Hazardous substances")}));
    EXPECT_TRUE(read.text().contains(QStringLiteral("Toluene|R11|50 ppm / 192 mg/m3|- / -|")))
        << read.text().toStdString();
    EXPECT_TRUE(read.text().contains(QStringLiteral("Exposure time|Toluene|")));
    EXPECT_TRUE(read.text().contains(QStringLiteral("2.5|-|")));

    // Without substances nothing is written for them.
    EXPECT_EQ(part.document.DoPrintSustancias(nullptr, hazard), 0);
    EntryPart none;
    EXPECT_EQ(blocks(none.single(1, "Setting")), QStringList{QStringLiteral("G07")});
}

TEST(CMovrekDocReportHazard, AGroupListsItsReportedMembersInAscendingOrder)
{
    using namespace QentarPrint;
    const struct
    {
        std::initializer_list<int> options;
        bool secondApplied;
        int secondFinal; // value id of the second member's final choice
        QStringList initialTables;
    } cases[] = {
        {{MainAnalisys}, true, 2, {QStringLiteral("G07.1"), QStringLiteral("G07.2")}},
        {{MainAnalisys}, false, 2, {QStringLiteral("G07.1")}},
        {{MainAnalisys, ResidualHazardsOnly}, true, 1, {QStringLiteral("G07.1")}},
        {{MainAnalisys, ResidualHazardsOnly}, true, 2, {QStringLiteral("G07.1"), QStringLiteral("G07.2")}},
    };
    for (const auto& c : cases) {
        EntryPart part;
        part.options(c.options);
        RiskData& first = part.hazard(0, "Setting");
        RiskData& second = part.hazard(1, "Setting");
        part.score(first, userDefHRN::HRNInitial, 2);
        part.score(first, userDefHRN::HRNFinal, 2);
        part.score(second, userDefHRN::HRNInitial, 2);
        part.score(second, userDefHRN::HRNFinal, c.secondFinal);
        second.SetApplied(c.secondApplied);
        // Sorted by descending index: the representative at position 0 is the last member.
        const std::vector<CMovrekDoc::sortRiskPair> group = {{1, &second}, {0, &first}};
        part.open();
        part.document.DoPrintRiskGroup(&part.file, *part.zone, group, 0, 1, part.mode("Setting"), 0);
        const RtfReader read = part.closed();
        QStringList initial;
        const auto rows = read.rows();
        for (size_t r = 0; r + 1 < rows.size(); ++r) {
            if (rows[r].cells.front().text == QLatin1String("Initial Risk Evaluation"))
                initial << rows[r + 1].cells.front().text.section(QLatin1Char(' '), 0, 0);
        }
        EXPECT_EQ(initial, c.initialTables) << c.options.size() << c.secondApplied << c.secondFinal;
        // One bookmark begun and ended per listed member.
        EXPECT_EQ(read.source().count("H_G07.2.Setting"), c.initialTables.size() == 2 ? 2 : 0);
        EXPECT_EQ(blocks(read).count(QStringLiteral("Final Risk Evaluation")), c.initialTables.size());
    }
}

TEST(CMovrekDocReportHazard, AGroupsMeasureHeadingNamesItsReportedMembers)
{
    using namespace QentarPrint;
    const struct
    {
        std::initializer_list<int> options;
        int secondFinal;
        QString heading;
    } cases[] = {
        {{MainAnalisys}, 1, QStringLiteral("Proposed Corrective Measures: G07.1, G07.2")},
        {{MainAnalisys, ResidualHazardsOnly}, 2, QStringLiteral("Proposed Corrective Measures: G07.1, G07.2")},
        // A final level that is negligible, or never scored, is no residual hazard.
        {{MainAnalisys, ResidualHazardsOnly}, 1, QStringLiteral("Proposed Corrective Measures: G07.1")},
        {{MainAnalisys, ResidualHazardsOnly}, 0, QStringLiteral("Proposed Corrective Measures: G07.1")},
    };
    for (const auto& c : cases) {
        EntryPart part;
        part.document.EnablePrintAdditionalHeadings(1);
        part.options(c.options);
        RiskData& first = part.hazard(0, "Setting");
        RiskData& second = part.hazard(1, "Setting");
        part.score(first, userDefHRN::HRNFinal, 3);
        if (c.secondFinal)
            part.score(second, userDefHRN::HRNFinal, c.secondFinal);
        const std::vector<CMovrekDoc::sortRiskPair> group = {{1, &second}, {0, &first}};
        part.open();
        part.document.DoPrintRiskGroup(&part.file, *part.zone, group, 0, 1, part.mode("Setting"), 0);
        const QString text = part.closed().text();
        EXPECT_TRUE(text.contains(c.heading + QLatin1Char('\n'))) << c.secondFinal << text.toStdString();
    }
}

TEST(CMovrekDocReportHazard, PositionsOutsideTheGroupAreRefusedBeforeAnythingIsWritten)
{
    EntryPart part;
    RiskData& first = part.hazard(0, "Setting");
    const std::vector<CMovrekDoc::sortRiskPair> group = {{0, &first}};
    part.open();
    EXPECT_THROW(part.document.DoPrintRiskGroup(&part.file, *part.zone, group, 0, 1, part.mode("Setting"), 0),
                 std::out_of_range);
    EXPECT_THROW(part.document.DoPrintRisk(&part.file, *part.zone, first, 5, part.mode("Setting"), 0),
                 std::out_of_range);
    EXPECT_TRUE(part.closed().rows().empty());
}

TEST(CMovrekDocReportHazard, AFullEntryMatchesTheGoldenFragment)
{
    EntryPart part;
    part.options({QentarPrint::MainAnalisys, QentarPrint::HRNGap});
    RiskData& hazard = part.hazard(0, "Setting");
    part.score(hazard, userDefHRN::HRNInitial, 3);
    part.score(hazard, userDefHRN::HRNFinal, 2);
    part.score(hazard, userDefHRN::HRNGap, 2);
    hazard.SetPreResultStr(QStringLiteral("Guard needed\r\nbefore start-up"));
    hazard.GetGapData().SetApplicable(1);
    hazard.GetGapData().AddStatus(QStringLiteral("Warning sign"));
    expectGolden(part.single(0, "Setting"), "hazard-full.rtf");
}
