#include "ReportTestSupport.h"

#include "riskdata/descAndFactor.h"
#include "riskdata/mapOfFactors.h"
#include "riskdata/min_max_range.h"
#include "riskdata/userDefHRN.h"

using RisksAssessmentSpace::descAndFactor;
using RisksAssessmentSpace::mapOfFactors;
using RisksAssessmentSpace::min_max_range;
using RisksAssessmentSpace::userDefHRN;

namespace {

using Edges = std::vector<int>;
const Edges FactorEdges{3024, 9072, 10206};
const Edges BandEdges{7938, 9072, 10206};

struct ScoringDefinition : ReportTest::ReportPartTest
{
    userDefHRN& scoring = document.GetHRNFactorsObj();

    // Factors 1 to count named "Factor n" ("Fn"), each with the values 0.5, 10 and 1e-05; the
    // first two with a guidance unless unguided.
    void factors(int count, bool guided = true)
    {
        scoring.ClearScoring(0);
        for (int id = 1; id <= count; ++id) {
            mapOfFactors factor;
            factor.SetName(QStringLiteral("Factor %1").arg(id));
            factor.SetAbbreviation(QStringLiteral("F%1").arg(id));
            factor.AddFactorValue(
                1, descAndFactor(QStringLiteral("Seldom"), guided ? QStringLiteral("once a year") : QString(), 0.5));
            factor.AddFactorValue(2, descAndFactor(QStringLiteral("Often"), guided ? QStringLiteral("daily") : QString(), 10));
            factor.AddFactorValue(3, descAndFactor(QStringLiteral("Never"), QString(), 1e-05));
            ASSERT_EQ(scoring.AddFactorMap(id, factor), 1);
        }
    }
    void band(const QString& name, double min, double max, quint32 colour)
    {
        int code = 0;
        scoring.AddHRNRange(name, code);
        scoring.SetHRNMinFactor(code, min);
        scoring.SetHRNMaxFactor(code, max);
        scoring.SetHRNColor(code, colour);
    }
    // Factor 3 computed as F1*F2 in the ranges "Low" (0, 10] and "High" (10, 20], factor 1
    // the severity; its first value gives "Acceptable" in both ranges, its second
    // "Acceptable" and "Intolerable", its third is added after the matrix and has no cells.
    void matrixTemplate()
    {
        factors(3);
        ASSERT_EQ(scoring.SetFunctionFactor(3, QStringLiteral("F1*F2")), 1);
        ASSERT_EQ(scoring.SetSeverityFactor(1), 1);
        ASSERT_EQ(scoring.GetMapByType(1)->DeleteFactor(3), 1);
        userDefHRN::FuncRangeVector ranges;
        ranges.push_back(std::make_unique<min_max_range>(QStringLiteral("Low"), 0, 10, 0));
        ranges.push_back(std::make_unique<min_max_range>(QStringLiteral("High"), 10, 20, 0));
        ASSERT_TRUE(scoring.ReplaceFuncRanges(ranges));
        int acceptable = 0, intolerable = 0;
        scoring.AddHRNMatrixValue(QStringLiteral("Acceptable"), acceptable, 0x00FF00);
        scoring.AddHRNMatrixValue(QStringLiteral("Intolerable"), intolerable, 0x0000FF);
        const int cells[] = {acceptable, acceptable, acceptable, intolerable};
        ASSERT_EQ(scoring.SetHRNMatrixValues(cells, 2, 2), 1);
        scoring.GetMapByType(1)->AddFactorValue(3, descAndFactor(QStringLiteral("Fatal"), QStringLiteral("death"), 9));
    }
    std::vector<RtfReader::Row> written(int pageBreak = 0)
    {
        open();
        document.DoPrintHRNProjectScoring(&file, pageBreak);
        return closed().rows();
    }
    // The background colour index of each cell of the row.
    static std::vector<int> colours(const RtfReader::Row& row)
    {
        std::vector<int> indexes;
        for (const RtfReader::Cell& cell : row.cells) {
            int index = -1;
            for (const QByteArray& word : cell.format)
                if (word.startsWith("clcbpat"))
                    index = word.mid(7).toInt();
            indexes.push_back(index);
        }
        return indexes;
    }
};

} // namespace

TEST_F(ScoringDefinition, AMultiplyingTemplateGetsOneTablePerFactorThenItsBands)
{
    factors(4);
    band(QStringLiteral("Negligible"), 0, 5, 0x00FF00);
    band(QStringLiteral("High"), 5, 500, 0x0000FF);
    const std::vector<RtfReader::Row> rows = written();

    ASSERT_EQ(rows.size(), 4u * 4u + 3u) << "four factor tables of a header and three values, the band table";
    for (int factor = 0; factor < 4; ++factor) {
        const size_t header = size_t(factor) * 4;
        EXPECT_EQ(rows[header].edges(), FactorEdges);
        EXPECT_EQ(rows[header].cellTexts(), (QStringList{QStringLiteral("F%1 - Factor %1").arg(factor + 1),
                                                    QStringLiteral("Guidance"), QStringLiteral("Factor")}));
        EXPECT_EQ(colours(rows[header]), (std::vector<int>{2, 2, 2}));
        EXPECT_EQ(rows[header + 1].cellTexts(),
                  (QStringList{QStringLiteral("Seldom"), QStringLiteral("once a year"), QStringLiteral("0.5")}));
        EXPECT_EQ(rows[header + 2].cellTexts().last(), QStringLiteral("10"));
        EXPECT_EQ(rows[header + 3].cellTexts().last(), QStringLiteral("1e-05"));
        EXPECT_EQ(colours(rows[header + 3]), (std::vector<int>{3, 3, 3}));
    }
    EXPECT_EQ(rows[16].edges(), BandEdges);
    EXPECT_EQ(rows[16].cellTexts(),
              (QStringList{QStringLiteral("HRN Result"), QStringLiteral("Min. value"), QStringLiteral("Max. value")}));
    EXPECT_EQ(rows[17].cellTexts(), (QStringList{QStringLiteral("Negligible"), QStringLiteral("0"), QStringLiteral("5")}));
    EXPECT_EQ(rows[18].cellTexts(), (QStringList{QStringLiteral("High"), QStringLiteral("5"), QStringLiteral("500")}));
    const int high = document.GetHRNColorIndex(0x0000FF);
    EXPECT_EQ(colours(rows[18]), (std::vector<int>{3, high, high}));
    EXPECT_NE(high, document.GetHRNColorIndex(0x00FF00));
}

TEST_F(ScoringDefinition, WithoutGuidanceTheColumnIsLeftOutAndBandLimitsReadAsWholeNumbers)
{
    factors(2, false);
    band(QStringLiteral("Low"), 0, 0.5, 0x00FF00);
    band(QStringLiteral("Extreme"), 1.5, 1e10, 0x0000FF);
    const std::vector<RtfReader::Row> rows = written();

    ASSERT_EQ(rows.size(), 2u * 4u + 3u);
    for (const size_t header : {size_t(0), size_t(4)}) {
        EXPECT_EQ(rows[header].edges(), (Edges{9072, 10206}));
        EXPECT_FALSE(rows[header].cellTexts().contains(QStringLiteral("Guidance")));
        EXPECT_EQ(rows[header + 1].cellTexts(), (QStringList{QStringLiteral("Seldom"), QStringLiteral("0.5")}));
    }
    // A limit reads as the figure it is, not as "1e+10".
    EXPECT_EQ(rows[9].cellTexts(), (QStringList{QStringLiteral("Low"), QStringLiteral("0"), QStringLiteral("0.50")}));
    EXPECT_EQ(rows[10].cellTexts(),
              (QStringList{QStringLiteral("Extreme"), QStringLiteral("1.50"), QStringLiteral("10,000,000,000")}));
}

TEST_F(ScoringDefinition, AMatrixRowWithoutGuidanceShowsTheDescriptionAlone)
{
    matrixTemplate();
    scoring.GetMapByType(1)->SetGuidance(1, QString());
    const std::vector<RtfReader::Row> rows = written();
    ASSERT_GT(rows.size(), 12u);
    EXPECT_EQ(rows[12].cellTexts().value(0), QStringLiteral("Seldom"));
}

TEST_F(ScoringDefinition, TheSectionHasItsHeadingAndLeavesTheFormatsAsTheyWere)
{
    factors(1);
    translate("MOVREK_UI", "CHECK_SCORINGDEF", QStringLiteral("Bewertung"));
    translate("MOVREK_UI", "COL_FACTOR", QStringLiteral("Faktor"));
    open();
    file.GetParagraphFormat().alignment = 2;
    file.GetParagraphFormat().fontSize = 31;
    file.GetTableCellFormat().cellColourIndex = 7;
    file.GetTableRowFormat().cellPaddingLeft = 11;
    document.DoPrintHRNProjectScoring(&file, 1);
    EXPECT_EQ(file.GetParagraphFormat().alignment, 2);
    EXPECT_EQ(file.GetParagraphFormat().fontSize, 31);
    EXPECT_EQ(file.GetTableCellFormat().cellColourIndex, 7);
    EXPECT_EQ(file.GetTableRowFormat().cellPaddingLeft, 11);
    const RtfReader rtf = closed();
    EXPECT_EQ(rtf.count("page"), 1);
    EXPECT_TRUE(rtf.text().contains(QStringLiteral("Bewertung"))) << qPrintable(rtf.text());
    EXPECT_EQ(rtf.count("outlinelevel"), 1);
    EXPECT_EQ(rtf.rows()[0].cellTexts().last(), QStringLiteral("Faktor"));
}

TEST_F(ScoringDefinition, AFunctionFactorShowsItsFormulaAndTheMatrixReplacesTheBands)
{
    matrixTemplate();
    band(QStringLiteral("Ignored"), 0, 5, 0x00FF00);
    const std::vector<RtfReader::Row> rows = written();

    // Factor 1 (severity, three values), factor 2, factor 3 (function), the matrix.
    ASSERT_EQ(rows.size(), 4u + 4u + 2u + 1u + 1u + 3u);
    EXPECT_EQ(rows[8].cellTexts(), QStringList{QStringLiteral("F3 - Factor 3")});
    EXPECT_EQ(rows[9].edges(), Edges{10206});
    EXPECT_EQ(rows[9].cellTexts(), QStringList{QStringLiteral("F1*F2")});
    EXPECT_EQ(colours(rows[9]), Edges{3});

    EXPECT_EQ(rows[10].cellTexts(), QStringList{QStringLiteral("HRN matrix")});
    EXPECT_EQ(colours(rows[10]), Edges{2});
    const Edges columns{3402, 6804, 10206};
    EXPECT_EQ(rows[11].edges(), columns);
    EXPECT_EQ(rows[11].cellTexts(), (QStringList{QString(), QStringLiteral("Low"), QStringLiteral("High")}));
    EXPECT_EQ(rows[12].edges(), columns);
    EXPECT_EQ(rows[12].cellTexts(), (QStringList{QStringLiteral("Seldom - once a year"), QStringLiteral("Acceptable"),
                                            QStringLiteral("Acceptable")}));
    const int green = document.GetHRNColorIndex(0x00FF00);
    const int red = document.GetHRNColorIndex(0x0000FF);
    EXPECT_EQ(colours(rows[13]), (Edges{3, green, red}));
    EXPECT_EQ(rows[13].cellTexts().last(), QStringLiteral("Intolerable"));
    // The value added after the matrix has no cells: the undefined text in grey.
    EXPECT_EQ(rows[14].cellTexts(), (QStringList{QStringLiteral("Fatal - death"), userDefHRN::g_strNotDefined,
                                            userDefHRN::g_strNotDefined}));
    const int grey = document.GetHRNColorIndex(userDefHRN::Grey);
    EXPECT_EQ(colours(rows[14]), (Edges{3, grey, grey}));
    for (const RtfReader::Row& row : rows)
        EXPECT_NE(row.cellTexts().value(0), QStringLiteral("HRN Result")) << "no band table";
}

TEST_F(ScoringDefinition, WithoutASeverityFactorTheSectionEndsAfterTheFactors)
{
    matrixTemplate();
    ASSERT_EQ(scoring.SetSeverityFactor(0), 1);
    const std::vector<RtfReader::Row> rows = written();
    ASSERT_EQ(rows.size(), 4u + 4u + 2u);
    EXPECT_EQ(rows.back().cellTexts(), QStringList{QStringLiteral("F1*F2")});
}
