#include "HazardReportSupport.h"

#include "reports/CRTFWriter.h"

#include <gtest/gtest.h>

using namespace HazardReportTest;

namespace {

// The cells the value-cell writer fills are declared by its caller.
RtfReader valueCells(HazardPart& part, int cells, int state, const RiskData& hazard, int& result)
{
    part.open();
    part.file.StartTableRow();
    for (int c = 1; c <= cells; ++c)
        part.file.StartTableCell(1000 * c);
    result = part.document.DoPrintHRNFactorsValuesCompact(&part.file, state, hazard);
    part.file.EndTableRow();
    return part.closed();
}

std::vector<QString> cellTexts(const RtfReader::Row& row)
{
    std::vector<QString> texts;
    for (const auto& cell : row.cells)
        texts.push_back(cell.text);
    return texts;
}

} // namespace

TEST(CMovrekDocReportHRN, ValueCellsShowEachStatesChoiceInTheReportStyle)
{
    const struct
    {
        int style;
        int state;
        std::vector<QString> texts;
    } cases[] = {
        {0, userDefHRN::HRNInitial, {QStringLiteral("2 - mid"), QStringLiteral("2 - mid")}},
        {1, userDefHRN::HRNInitial, {QStringLiteral("2"), QStringLiteral("2")}},
        {1, userDefHRN::HRNFinal, {QStringLiteral("1"), QStringLiteral("1")}},
        {0, userDefHRN::HRNGap, {QStringLiteral("5 - high"), QStringLiteral("5 - high")}},
    };
    for (const auto& c : cases) {
        HazardPart part;
        part.document.SetRptStyle(c.style);
        RiskData& hazard = part.hazard(0);
        part.score(hazard, userDefHRN::HRNInitial, 2);
        part.score(hazard, userDefHRN::HRNFinal, 1);
        part.score(hazard, userDefHRN::HRNGap, 3);
        int result = -1;
        const RtfReader read = valueCells(part, 2, c.state, hazard, result);
        EXPECT_EQ(result, 0);
        ASSERT_EQ(read.rows().size(), 1u);
        EXPECT_EQ(cellTexts(read.rows()[0]), c.texts) << c.style << " " << c.state;
    }
}

TEST(CMovrekDocReportHRN, AValueOutsideTheFactorsListLeavesItsCellEmptyWithoutFailure)
{
    HazardPart part(1);
    part.document.SetRptStyle(0);
    RiskData& hazard = part.hazard(0);
    hazard.SetFactorValue(userDefHRN::HRNInitial, 1, 9, nullptr, 0);
    int result = -1;
    const RtfReader read = valueCells(part, 1, userDefHRN::HRNInitial, hazard, result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(cellTexts(read.rows().at(0)), std::vector<QString>{QString()});
}

TEST(CMovrekDocReportHRN, AFunctionFactorThatCannotBeComputedFailsTheCellsAndShowsADashInTheLines)
{
    HazardPart part(2);
    userDefHRN& scoring = part.document.GetHRNFactorsObj();
    // Factor 2 becomes the function factor of factor 1; without a choice for factor 1 it
    // has no value.
    ASSERT_TRUE(scoring.SetFunctionFactor(2, "F1 * 2"));
    RiskData& hazard = part.hazard(0);
    int result = -1;
    const RtfReader cells = valueCells(part, 2, userDefHRN::HRNInitial, hazard, result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(cells.rows().at(0).cells.at(1).text, QString());

    HazardPart lines(2);
    ASSERT_TRUE(lines.document.GetHRNFactorsObj().SetFunctionFactor(2, "F1 * 2"));
    lines.open();
    EXPECT_EQ(lines.document.DoPrintHRNFactorValuesReduced(&lines.file, userDefHRN::HRNInitial, lines.hazard(0)), 1);
    EXPECT_TRUE(lines.closed().text().contains(QStringLiteral("Factor 2: -")));
}

TEST(CMovrekDocReportHRN, FactorLinesNameEachFactorWithItsValueOneLineEach)
{
    HazardPart part(3);
    RiskData& hazard = part.hazard(0);
    part.score(hazard, userDefHRN::HRNFinal, 3);
    part.open();
    EXPECT_EQ(part.document.DoPrintHRNFactorValuesReduced(&part.file, userDefHRN::HRNFinal, hazard), 1);
    const RtfReader read = part.closed();
    EXPECT_TRUE(read.text().contains(
        QStringLiteral("Factor 1: 5 - high\nFactor 2: 5 - high\nFactor 3: 5 - high")))
        << read.text().toStdString();
    // The names are bold, the values not.
    EXPECT_TRUE(hasRun(read, QStringLiteral("Factor 1: "), true));
    EXPECT_TRUE(hasRun(read, QStringLiteral("5 - high"), false));
}

TEST(CMovrekDocReportHRN, ATemplateWithoutFactorsWritesNothing)
{
    HazardPart part(0);
    part.open();
    part.file.StartTableRow();
    part.file.StartTableCell(10206);
    EXPECT_EQ(part.document.DoPrintHRNFactorsValuesCompact(&part.file, 0, part.hazard(0)), 0);
    EXPECT_EQ(part.document.DoPrintHRNFactorValuesReduced(&part.file, 0, part.hazard(0)), 0);
    part.document.DoPrintHRNFactors(&part.file, 10206, 20, 18, 1);
    part.file.EndTableRow();
    const RtfReader read = part.closed();
    ASSERT_EQ(read.rows().size(), 1u);
    EXPECT_EQ(read.rows()[0].cells.at(0).text, QString());
}

TEST(CMovrekDocReportHRN, TheLegendSharesTheWidthBetweenAbbreviationAndValueCells)
{
    const struct
    {
        int factors;
        int width;
        std::vector<int> edges;
    } cases[] = {
        {4, 10206, {283, 2551, 2834, 5102, 5385, 7653, 7936, 10204}},
        {1, 10206, {283, 10206}},
        {3, 9000, {283, 3000, 3283, 6000, 6283, 9000}},
    };
    for (const auto& c : cases) {
        HazardPart part(c.factors);
        part.open();
        part.document.DoPrintHRNFactors(&part.file, c.width, 16, 14, 1);
        const RtfReader read = part.closed();
        ASSERT_EQ(read.rows().size(), 1u);
        EXPECT_EQ(read.rows()[0].edges(), c.edges) << c.factors;
    }
}

TEST(CMovrekDocReportHRN, TheLegendListsValuesInlineOrAsParagraphs)
{
    for (const int inlineValues : {1, 0}) {
        HazardPart part(1);
        mapOfFactors* factor = part.document.GetHRNFactorsObj().GetMapByType(1);
        factor->GetMap().clear();
        factor->AddFactorValue(1, descAndFactor(QStringLiteral("A"), QString(), 1));
        factor->AddFactorValue(2, descAndFactor(QStringLiteral("B"), QString(), 2));
        factor->AddFactorValue(3, descAndFactor(QStringLiteral("C"), QString(), 5));
        part.open();
        part.document.DoPrintHRNFactors(&part.file, 10206, 16, 14, inlineValues);
        const RtfReader read = part.closed();
        const auto rows = read.rows();
        const auto& cells = rows.at(0).cells;
        ASSERT_EQ(cells.size(), 2u);
        EXPECT_EQ(cells[0].text, QStringLiteral("F1"));
        EXPECT_EQ(cells[1].text, inlineValues ? QStringLiteral("1 - A, 2 - B, 5 - C")
                                              : QStringLiteral("1 - A\n2 - B\n5 - C"))
            << inlineValues;
        // The abbreviation in the header size, the values in the value size.
        EXPECT_TRUE(hasRun(read, QStringLiteral("F1"), true, 16));
        EXPECT_TRUE(hasRun(read, inlineValues ? QStringLiteral("1 - A, ") : QStringLiteral("1 - A"), false, 14));
        // Left as the next text expects: the report's size, not bold, left-aligned.
        const RTF_PARAGRAPH_FORMAT& after = part.file.GetParagraphFormat();
        EXPECT_EQ(after.fontSize, 2 * part.document.GetReportGlobalFontsize());
        EXPECT_FALSE(after.bold);
        EXPECT_EQ(after.alignment, 0);
    }
}

TEST(CMovrekDocReportHRN, TheLegendOfAFunctionFactorListsItsRanges)
{
    HazardPart part(2);
    userDefHRN& scoring = part.document.GetHRNFactorsObj();
    ASSERT_TRUE(scoring.SetFunctionFactor(2, "F1 * 2"));
    userDefHRN::FuncRangeVector ranges;
    ranges.push_back(std::make_unique<min_max_range>(QStringLiteral("rare"), 0, 4, 0));
    ranges.push_back(std::make_unique<min_max_range>(QStringLiteral("often"), 4, 10, 0));
    ASSERT_TRUE(scoring.ReplaceFuncRanges(ranges));
    part.open();
    part.document.DoPrintHRNFactors(&part.file, 10206, 16, 14, 1);
    const RtfReader read = part.closed();
    EXPECT_EQ(read.rows().at(0).cells.at(3).text, QStringLiteral(">0 <= 4 - rare,>4 <= 10 - often"));
}
