#include "RiskWorkbookSheetHost.h"
#include "report/HazardReportSupport.h"

#include "document/CMovrekDoc.h"
#include "plcalc/FuncData.h"
#include "plcalc/Subsistema.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"
#include "riskdata/RiskGraph.h"
#include "riskdata/userDefHRN.h"

#include <gtest/gtest.h>

#include <QRect>

#include <algorithm>

namespace RiskWorkbookRiskSheetTest {

// A project scored with a template of known factors and bands, with the hazard and mode
// names of the language database, and the risk sheet written on the host's sheet.
struct RiskSheetProject : RiskWorkbookSheetHost
{
    using CRiskZone = RisksAssessmentSpace::CRiskZone;
    using RiskData = RisksAssessmentSpace::RiskData;
    using MCData = RisksAssessmentSpace::MCData;
    using RiskGraph = RisksAssessmentSpace::RiskGraph;
    using userDefHRN = RisksAssessmentSpace::userDefHRN;

    static constexpr quint32 LowColour = HazardReportTest::LowColour;
    static constexpr quint32 White = 0xFFFFFF;
    static constexpr quint32 Grey = 0x606060;
    // Value ids of every factor of the scoring template: coefficients 1, 2 and 5.
    static constexpr int Low = 1;
    static constexpr int Mid = 2;
    static constexpr int High = 3;
    // With two factors: hazard description in column 5, initial factors 7-8, level and HRN
    // 9-10, reference 11, PLr 12, safety function code 13, S 14, F 15, P 16, PL reached 17, its
    // PFH 18, category 19, final factors 20-21, level and HRN 22-23; gap factors 24-25, level
    // and HRN 26-27, safeguards 28.
    static constexpr int Description = 5;
    static constexpr int InitialFactor = 7;
    static constexpr int InitialLevel = 9;
    static constexpr int InitialHRN = 10;
    static constexpr int Reference = 11;
    static constexpr int SFCode = 13;
    static constexpr int Severity = 14;
    static constexpr int PL = 17;
    static constexpr int PFH = 18;
    static constexpr int Category = 19;
    static constexpr int FinalFactor = 20;
    static constexpr int FinalLevel = 22;
    static constexpr int FinalHRN = 23;
    static constexpr int GapHRN = 27;
    static constexpr int Safeguards = 28;

    HazardTest::ScriptedServices services;

    explicit RiskSheetProject(int factors = 2)
    {
        // The "High" band ends at 20, so that two factors at "high" (25) lie above every band.
        document.GetHRNFactorsObj() = HazardReportTest::productScoring(factors);
        document.GetHRNFactorsObj().SetHRNMaxFactor(3, 20);
        services.scoring = &document.GetHRNFactorsObj();
        services.riskDescriptions = {{1, QStringLiteral("Crushing")}, {2, QStringLiteral("Cutting")}};
        services.modeNames = {{1, QStringLiteral("Normal operation")}};
    }

    // An access point of type Z with hazards of codes 1 .. count in the mode of operation 1,
    // described "hazard <i>" and scored "mid" on every factor before and "low" after.
    CRiskZone& addPoint(int id, const QString& name, int count)
    {
        CRiskZone& added = RiskWorkbookSheetHost::addPoint(id, 3, count);
        added.SetDescription(name);
        for (int i = 0; i < count; ++i) {
            RiskData& made = hazard(added, i);
            made.SetDescription(QStringLiteral("hazard %1").arg(i));
            score(made, userDefHRN::HRNInitial, Mid);
            score(made, userDefHRN::HRNFinal, Low);
        }
        return added;
    }
    void score(RiskData& scored, int stage, int valueId)
    {
        const userDefHRN& scoring = document.GetHRNFactorsObj();
        for (const auto& factor : scoring.GetFactorsMap())
            scored.SetFactorValue(stage, factor.first, valueId, &scoring, 1);
    }

    int write(int withNonApplicable = 1, int withPictures = 0)
    {
        return document.OutputRiskAssessmentSheet(sheet, QStringLiteral("Risks"), withPictures, withNonApplicable);
    }
    bool merged(const QRect& area) const
    {
        const auto& areas = sheet.MergedAreas();
        return std::find(areas.begin(), areas.end(), area) != areas.end();
    }
};

struct Fixture : ::testing::Test, RiskSheetProject
{
};

} // namespace RiskWorkbookRiskSheetTest

using RiskWorkbookRiskSheet = RiskWorkbookRiskSheetTest::Fixture;

TEST(RiskWorkbookRiskSheetColumns, TitlesFollowTheFactorsOfTheTemplateAndTheGapData)
{
    const struct
    {
        int factors;
        bool gap;
        unsigned columns;
        std::vector<int> levelColumns;
        QString lastTitle;
    } cases[] = {
        {0, false, 19, {7, 18}, QStringLiteral("HRN")},
        {0, true, 22, {7, 18, 20}, QStringLiteral("Current Safeguards")},
        {2, false, 23, {9, 22}, QStringLiteral("HRN")},
        {2, true, 28, {9, 22, 26}, QStringLiteral("Current Safeguards")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.factors * 10 + c.gap);
        RiskWorkbookRiskSheetTest::RiskSheetProject fixture(c.factors);
        RisksAssessmentSpace::CRiskZone& point = fixture.addPoint(1, QStringLiteral("Press"), 1);
        if (c.gap)
            fixture.hazard(point, 0).GetGapData().AddStatus(QStringLiteral("Fence"));
        std::optional<CExcelRange> titles;
        EXPECT_EQ(fixture.document.GenHdrForRiskAssessmentSheet(fixture.sheet, QStringLiteral("Risks"), titles),
                  c.columns);
        ASSERT_TRUE(titles);
        EXPECT_EQ(titles->Area(), QRect(1, 4, int(c.columns), 1));
        EXPECT_EQ(fixture.document.ColumnFuncs.size(), size_t(c.columns));
        const QStringList row = fixture.rowTexts(4, int(c.columns));
        EXPECT_TRUE(fixture.text(4, int(c.columns) + 1).isEmpty());
        for (int column : c.levelColumns) {
            EXPECT_EQ(row[column - 1], QStringLiteral("Level")) << column;
            EXPECT_EQ(row[column], QStringLiteral("HRN")) << column;
        }
        EXPECT_EQ(row[c.factors + 8], QStringLiteral("Reference"));
        EXPECT_EQ(row.mid(c.factors + 14, 3), QStringList({"PL", "PFH", "Cat."}));
        EXPECT_EQ(row.last(), c.lastTitle);
        if (c.factors == 2) {
            EXPECT_EQ(row.mid(6, 2), QStringList({QStringLiteral("F1 - Factor 1"), QStringLiteral("F2 - Factor 2")}));
        }
        // The group band: merged titles over the blocks, "Gap" only with gap data.
        const int f = c.factors;
        EXPECT_TRUE(fixture.merged(QRect(7, 3, f + 2, 1)));
        EXPECT_EQ(fixture.text(3, 7), QStringLiteral("Initial Hazard Assessment"));
        EXPECT_EQ(fixture.text(3, f + 11), QStringLiteral("Safety Functions"));
        EXPECT_TRUE(fixture.merged(QRect(f + 11, 3, 7, 1)));
        EXPECT_TRUE(fixture.merged(QRect(f + 18, 3, f + 2, 1)));
        EXPECT_EQ(fixture.text(3, 2 * f + 20), c.gap ? QStringLiteral("Gap") : QString());
        EXPECT_EQ(fixture.style(3, int(c.columns)).fill, std::optional<quint32>(0xC8C8C8));
        EXPECT_TRUE(fixture.style(4, 1).bold);
        EXPECT_EQ(fixture.style(4, 1).fontSize, 10.0);
        EXPECT_EQ(fixture.style(3, 7).fontSize, 11.0);
        EXPECT_EQ(fixture.document.m_excelFormat.borderWeight, Excel::xlThin);
    }
}

TEST_F(RiskWorkbookRiskSheet, AHazardWithThreeMeasuresSpansThreeRowsMergedOutsideTheMeasureColumns)
{
    CRiskZone& point = addPoint(4, QStringLiteral("Press"), 2);
    point.AddSF(5, PerformanceLevelCalculation::FuncData());
    point.GetSFByCode(5)->SetPLrOption(PerformanceLevelCalculation::PLrDirect);
    point.GetSFByCode(5)->SetDirectPLr('d');
    document.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
    MCData linked = HazardTest::measure({1}, 0, 5);
    linked.SetLesion(2);
    HazardTest::giveMeasures(hazard(point, 0), {linked, HazardTest::measure({2}), linked});
    app.descriptions[{QStringLiteral("PATH_CATEGORIAS"), 2}] = QStringLiteral("Serious injury");

    EXPECT_EQ(write(), 1);

    // Rows 5-7 hold the first hazard, row 8 the second.
    for (int column : {1, Description, InitialFactor, InitialHRN, FinalHRN})
        EXPECT_TRUE(merged(QRect(column, 5, 1, 3))) << column;
    for (int column = Reference; column <= Category; ++column)
        for (const QRect& area : sheet.MergedAreas())
            EXPECT_FALSE(area.contains(column, 5)) << column;
    const auto lines = [this](int column) {
        return QStringList{text(5, column), text(6, column), text(7, column)};
    };
    EXPECT_EQ(lines(SFCode), QStringList({"Z04.05", "", "Z04.05"}));
    EXPECT_EQ(lines(Severity), QStringList({"Serious injury", "", "Serious injury"}));
    // The function has no subsystem: it reaches no PL, whatever its PLr.
    EXPECT_EQ(lines(PL), QStringList({"-", "", "-"}));
    EXPECT_EQ(lines(PFH), QStringList({"-", "", "-"}));
    EXPECT_TRUE(style(6, PL).bold);
    EXPECT_FALSE(style(5, SFCode).bold);
    EXPECT_EQ(text(5, 1), QStringLiteral("Z04 - Press"));
    EXPECT_EQ(text(5, 2), QStringLiteral("Normal operation"));
    EXPECT_EQ(text(5, 4), QStringLiteral("04.1 - Crushing"));
    EXPECT_EQ(text(8, 4), QStringLiteral("04.2 - Cutting"));
    EXPECT_EQ(text(8, Description), QStringLiteral("hazard 1"));
    EXPECT_EQ(style(8, Description).fill, std::optional<quint32>(0xC5FEFF));
    EXPECT_EQ(text(5, InitialFactor), QStringLiteral("2 - mid"));
    EXPECT_EQ(text(5, FinalFactor), QStringLiteral("1 - low"));
    // mid x mid = 4 and low x low = 1.
    EXPECT_EQ(text(5, InitialLevel), QStringLiteral("Low"));
    EXPECT_EQ(text(5, InitialHRN), QStringLiteral("4.00"));
    EXPECT_EQ(style(5, InitialHRN).fill, std::optional<quint32>(LowColour));
    EXPECT_EQ(text(5, FinalLevel), QStringLiteral("Negligible"));
    EXPECT_TRUE(text(9, 1).isEmpty());
    EXPECT_EQ(frame.steps.last(),
              QStringLiteral("SetStatusBarText Processing AP 'Press' mode/step 'Normal operation'"));
    EXPECT_EQ(document.m_excelFormat.fontColor, 0u);
}

TEST_F(RiskWorkbookRiskSheet, FactorsReadInTheFiguresOfTheUsersLocaleAsTheScoringSheetShowsThem)
{
    document.GetHRNFactorsObj().GetMapByType(1)->SetFactorValue(Mid, 2.5);
    CRiskZone& point = addPoint(4, QStringLiteral("Press"), 1);
    const struct
    {
        const char* locale;
        const char* factor;
    } cases[] = {{"en_US", "2.5 - mid"}, {"de_DE", "2,5 - mid"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        app.userLocaleName = QString::fromLatin1(c.locale);
        ExcelSheets otherSheets;
        CExcelWs written(otherSheets, QStringLiteral("Risks"));
        ASSERT_EQ(document.OutputRiskAssessmentSheet(written, QStringLiteral("Risks"), 0, 1), 1);
        EXPECT_EQ(written.CellsByPosition().at({5, InitialFactor}).text, QLatin1String(c.factor));
        EXPECT_EQ(written.CellsByPosition().at({5, InitialFactor + 1}).text, QStringLiteral("2 - mid"));
    }
    EXPECT_EQ(hazard(point, 0).GetFactorValue(userDefHRN::HRNInitial, 1), Mid);
}

TEST_F(RiskWorkbookRiskSheet, HazardsThatDoNotApplyAreLeftOutOrGreyWithoutBandsAndMeasures)
{
    CRiskZone& point = addPoint(2, QStringLiteral("Saw"), 2);
    RiskData& inactive = hazard(point, 1);
    inactive.SetApplied(0);
    inactive.GetGapData().AddStatus(QStringLiteral("Fence"));
    HazardTest::giveMeasures(inactive, {HazardTest::measure({1}, 0, 5), HazardTest::measure({2})});

    EXPECT_EQ(write(0), 1);
    EXPECT_EQ(text(5, Description), QStringLiteral("hazard 0"));
    EXPECT_TRUE(text(6, 1).isEmpty());

    ExcelSheets others;
    CExcelWs& all = *others.Add(nullptr, 1, Excel::xlWorksheet);
    EXPECT_EQ(document.OutputRiskAssessmentSheet(all, QStringLiteral("Risks"), 0, 1), 1);
    const auto cell = [&all](int row, int column) { return all.Cell(row, column); };
    EXPECT_EQ(cell(5, Description).style.fontColor, 0u);
    // Its two measures still give it two rows.
    EXPECT_EQ(cell(6, Description).text, QStringLiteral("hazard 1"));
    EXPECT_TRUE(std::count(all.MergedAreas().begin(), all.MergedAreas().end(), QRect(Description, 6, 1, 2)));
    EXPECT_EQ(cell(6, Description).style.fontColor, Grey);
    EXPECT_EQ(cell(6, InitialFactor).text, QStringLiteral("2 - mid"));
    for (int column : {InitialLevel, InitialHRN, FinalLevel, FinalHRN, GapHRN, Safeguards, SFCode, Severity})
        EXPECT_TRUE(cell(6, column).text.isEmpty()) << column;
    EXPECT_EQ(cell(6, InitialHRN).style.fill, std::optional<quint32>(White));
    // The last hazard was grey; what is written after the sheet is black again.
    EXPECT_EQ(document.m_excelFormat.fontColor, 0u);
}

TEST_F(RiskWorkbookRiskSheet, GapDataAddsTheGapBlockAndItsFrame)
{
    CRiskZone& point = addPoint(1, QStringLiteral("Press"), 1);
    EXPECT_EQ(write(), 1);
    // Four frames of medium lines from the titles to the last row: 1-5, 6-12, 13-19, 20-23.
    for (const auto& [left, right] : {std::pair{1, 5}, {6, 12}, {13, 19}, {20, 23}}) {
        EXPECT_EQ(style(4, left).borders[ExcelCellStyle::Left], Excel::xlMedium) << left;
        EXPECT_EQ(style(5, right).borders[ExcelCellStyle::Right], Excel::xlMedium) << right;
        EXPECT_EQ(style(5, left).borders[ExcelCellStyle::Bottom], Excel::xlMedium) << left;
    }
    EXPECT_EQ(style(5, 2).borders[ExcelCellStyle::Left], Excel::xlThin);
    EXPECT_FALSE(sheet.CellsByPosition().count({4, 24}));

    hazard(point, 0).GetGapData().AddStatus(QStringLiteral("Fence"));
    hazard(point, 0).GetGapData().AddStatus(QStringLiteral("Light curtain"));
    score(hazard(point, 0), userDefHRN::HRNGap, High);
    ExcelSheets others;
    CExcelWs& gap = *others.Add(nullptr, 1, Excel::xlWorksheet);
    EXPECT_EQ(document.OutputRiskAssessmentSheet(gap, QStringLiteral("Risks"), 0, 1), 1);
    EXPECT_EQ(gap.Cell(3, 24).text, QStringLiteral("Gap"));
    EXPECT_EQ(gap.Cell(4, 24).style.borders[ExcelCellStyle::Left], Excel::xlMedium);
    EXPECT_EQ(gap.Cell(5, 28).style.borders[ExcelCellStyle::Right], Excel::xlMedium);
    EXPECT_EQ(gap.Cell(5, Safeguards).text, QStringLiteral("Fence\r\nLight curtain\r\n"));
    // Left out of the gap analysis: no gap result, empty and white.
    EXPECT_TRUE(gap.Cell(5, GapHRN).text.isEmpty());
    EXPECT_TRUE(gap.Cell(5, GapHRN - 1).text.isEmpty());
    EXPECT_EQ(gap.Cell(5, GapHRN).style.fill, std::optional<quint32>(White));
    EXPECT_EQ(gap.Cell(5, 24).text, QStringLiteral("5 - high"));
}

// An HRN above the last band is in that band, as the hazard table shows it, with its figure.
TEST_F(RiskWorkbookRiskSheet, AnHRNAboveEveryBandIsInTheLastWithItsFigure)
{
    CRiskZone& point = addPoint(1, QStringLiteral("Press"), 1);
    // high x high = 25 lies above the last band.
    score(hazard(point, 0), userDefHRN::HRNInitial, High);

    EXPECT_EQ(write(), 1);

    EXPECT_EQ(text(5, InitialLevel), QStringLiteral("High"));
    EXPECT_EQ(text(5, InitialHRN), QStringLiteral("25.00"));
    EXPECT_EQ(sheet.Cell(5, InitialHRN).number, std::optional<double>(25.0));
    EXPECT_EQ(style(5, InitialHRN).fill, std::optional<quint32>(HazardReportTest::HighColour));
}

TEST_F(RiskWorkbookRiskSheet, OnlyAHazardInTheGapAnalysisShowsAGapResult)
{
    CRiskZone& point = addPoint(1, QStringLiteral("Press"), 1);
    RiskData& scored = hazard(point, 0);
    scored.GetGapData().AddStatus(QStringLiteral("Fence"));
    // mid x mid = 4, in the band "Low".
    score(scored, userDefHRN::HRNGap, Mid);
    for (const int applies : {1, 0}) {
        SCOPED_TRACE(applies);
        scored.GetGapData().SetApplicable(applies);
        ExcelSheets sheets;
        CExcelWs& gap = *sheets.Add(nullptr, 1, Excel::xlWorksheet);
        ASSERT_EQ(document.OutputRiskAssessmentSheet(gap, QStringLiteral("Risks"), 0, 1), 1);
        EXPECT_EQ(gap.Cell(5, GapHRN - 1).text, applies ? QStringLiteral("Low") : QString());
        EXPECT_EQ(gap.Cell(5, GapHRN).text, applies ? QStringLiteral("4.00") : QString());
        EXPECT_EQ(gap.Cell(5, GapHRN).style.fill, std::optional<quint32>(applies ? LowColour : White));
        // What the engineer found on the machine stays, as the hazard table shows it.
        EXPECT_EQ(gap.Cell(5, Safeguards).text, QStringLiteral("Fence\r\n"));
    }
}

TEST_F(RiskWorkbookRiskSheet, AProjectWithoutHazardsHasNothingToShow)
{
    EXPECT_EQ(write(), 0);
    EXPECT_EQ(text(4, 23), QStringLiteral("HRN"));
    EXPECT_FALSE(sheet.CellsByPosition().count({4, 24}));
    // The frames enclose the titles alone.
    EXPECT_EQ(style(4, 1).borders[ExcelCellStyle::Bottom], Excel::xlMedium);
    EXPECT_FALSE(sheet.CellsByPosition().count({5, 1}));

    CRiskZone& point = addPoint(1, QStringLiteral("Press"), 1);
    hazard(point, 0).SetApplied(0);
    EXPECT_EQ(write(0), 0);
}

TEST_F(RiskWorkbookRiskSheet, SafetyFunctionCodesLinkToTheirRowsWhenTheFunctionsSheetHoldsThem)
{
    CRiskZone& point = addPoint(3, QStringLiteral("Press"), 1);
    HazardTest::giveMeasures(hazard(point, 0), {HazardTest::measure({1}, 0, 2), HazardTest::measure({1}, 0, 9)});
    document.SFSheetRows[QStringLiteral("Z03.02")] = 12;
    document.SFSheetRows[QStringLiteral("Z04.09")] = 20;

    write();
    EXPECT_EQ(text(5, SFCode), QStringLiteral("Z03.02"));
    EXPECT_EQ(text(6, SFCode), QStringLiteral("Z03.09"));
    const auto& links = sheet.Hyperlinks();
    EXPECT_EQ(links.size(), 1u);
    const auto link = links.find({5, SFCode});
    ASSERT_NE(link, links.end());
    EXPECT_EQ(link->second, QStringLiteral("'Safety Functions'!A12"));
}

TEST_F(RiskWorkbookRiskSheet, TheCategoryIsTheRiskGraphsUnderANSIRIAAndTheOneReachedOtherwise)
{
    CRiskZone& point = addPoint(1, QStringLiteral("Press"), 1);
    point.AddSF(5, PerformanceLevelCalculation::FuncData());
    PerformanceLevelCalculation::FuncData& function = *point.GetSFByCode(5);
    function.SetCategory(PerformanceLevelCalculation::Category3);
    document.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
    HazardTest::giveMeasures(hazard(point, 0), {HazardTest::measure({1}, 0, 5), HazardTest::measure({1}),
                                                HazardTest::measure({1}, 0, 6)});

    document.SetNormativeGraph(RiskGraph::ISO13849);
    write();
    EXPECT_EQ(text(5, Category), QStringLiteral("-")) << "no subsystem reaches a category";
    EXPECT_EQ(text(6, Category), QStringLiteral("-"));
    for (const PerformanceLevelCalculation::sbCategories category :
         {PerformanceLevelCalculation::Category2, PerformanceLevelCalculation::Category4}) {
        auto* subsystem = new PerformanceLevelCalculation::Subsistema;
        subsystem->SetCategory(category);
        function.AddSubsistema(subsystem);
    }
    write();
    EXPECT_EQ(text(5, Category), QStringLiteral("2")) << "the weakest subsystem's";

    document.SetNormativeGraph(RiskGraph::ANSIRIA);
    write();
    EXPECT_EQ(text(5, Category), QStringLiteral("3"));
    EXPECT_EQ(text(6, Category), QStringLiteral("-"));
    EXPECT_EQ(text(7, Category), QStringLiteral("-"));
}

TEST_F(RiskWorkbookRiskSheet, TheHazardColumnsTakeTheirWidthsFromTheFirstHazardOnly)
{
    CRiskZone& point = addPoint(1, QStringLiteral("Press"), 2);
    hazard(point, 0).SetApplied(0);
    write(0);
    EXPECT_NE(sheet.ColumnWidth(4), std::optional<double>(40.0));
    EXPECT_NE(sheet.ColumnWidth(5), std::optional<double>(60.0));

    hazard(point, 0).SetApplied(1);
    write(0);
    EXPECT_EQ(sheet.ColumnWidth(4), std::optional<double>(40.0));
    EXPECT_EQ(sheet.ColumnWidth(5), std::optional<double>(60.0));
}

TEST_F(RiskWorkbookRiskSheet, TheStatusTextIsFilledSafely)
{
    app.texts[{QStringLiteral("REPORT_MSG"), QStringLiteral("LABEL_PROCAPMODE")}] = QStringLiteral("%s / %s / %s");
    addPoint(1, QStringLiteral("Press"), 1);
    write();
    EXPECT_EQ(frame.steps.last(), QStringLiteral("SetStatusBarText Press / Normal operation / %s"));
}

TEST_F(RiskWorkbookRiskSheet, HazardPicturesFillTheirCellsOnlyInTheWorkbookWithPictures)
{
    CRiskZone& point = addPoint(1, QStringLiteral("Press"), 2);
    point.GetGenericRiskData()[1]->SetInitialDetailPicture(testBitmap(40, 30), 1000, 1000);

    write(1, 0);
    EXPECT_TRUE(sheet.Pictures().empty());

    write(1, 1);
    ASSERT_EQ(sheet.Pictures().size(), 1u);
    const CExcelWs::Picture& picture = sheet.Pictures().front();
    // The second hazard's cell of the picture column, 1.5 points in from its corner.
    EXPECT_EQ(picture.row, 6);
    EXPECT_EQ(picture.column, 6);
    EXPECT_EQ(picture.top, 1.5);
    EXPECT_EQ(picture.left, 1.5);
    EXPECT_TRUE(text(6, 6).isEmpty());
}

TEST_F(RiskWorkbookRiskSheet, TheFunctionColumnsReadTheProjectsPLModelAndRiskGraph)
{
    CRiskZone& point = addPoint(1, QStringLiteral("Press"), 1);
    PerformanceLevelCalculation::FuncData standard;
    standard.SetPLrOption(PerformanceLevelCalculation::PLrDirect);
    standard.SetDirectPLr('c');
    point.AddSF(5, standard);
    PerformanceLevelCalculation::FuncDataPLGfx diagram;
    diagram.SetPLrOption(PerformanceLevelCalculation::PLrDirect);
    diagram.SetDirectPLr('c');
    document.GetPLGfxData().AddSafetyFunction(5, diagram);
    MCData linked = HazardTest::measure({1}, 0, 5);
    linked.SetLesion(1);
    linked.SetFreq(4);
    linked.SetProbability(6);
    HazardTest::giveMeasures(hazard(point, 0), {linked, HazardTest::measure({2})});
    for (const auto& [table, prefix] : {std::pair{"PATH_CATEGORIAS", "ISO"}, {"PATH_CATEGORIAS_SIL", "SIL"}})
        for (int id : {1, 4, 6})
            app.descriptions[{QLatin1String(table), id}] = QStringLiteral("%1 %2").arg(QLatin1String(prefix)).arg(id);

    const struct
    {
        int model;
        int graph;
        QString prefix;
    } cases[] = {
        {CMovrekDoc::StandardPLModel, RiskGraph::ISO13849, QStringLiteral("ISO")},
        {CMovrekDoc::PLDiagramModel, RiskGraph::IEC62061, QStringLiteral("SIL")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        document.SetPLCalculationModule(c.model);
        document.SetNormativeGraph(c.graph);
        write();
        EXPECT_EQ(rowTexts(5, PL).mid(SFCode - 1),
                  QStringList({"Z01.05", c.prefix + " 1", c.prefix + " 4", c.prefix + " 6", "-"}));
        EXPECT_EQ(rowTexts(6, Category).mid(SFCode - 1), QStringList({"", "", "", "", "", "", "-"}));
    }
}

TEST_F(RiskWorkbookRiskSheet, TheReferencesLinkToTheRowsOfTheirMeasures)
{
    CRiskZone& point = addPoint(3, QStringLiteral("Press"), 2);
    HazardTest::giveMeasures(hazard(point, 0), {HazardTest::measure({1})});
    HazardTest::giveMeasures(hazard(point, 1),
                             {HazardTest::measure({1}), HazardTest::measure({2}), HazardTest::measure({3})});
    document.MCSheetRows[hazard(point, 1).GetMCData()] = {1, 9};

    write();
    // The first hazard's measures were not listed on the measures sheet: no references.
    EXPECT_TRUE(text(5, Reference).isEmpty());
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(text(5 + k, Reference), QString::asprintf("MC%02d.Z03.H02", k)) << k;
        const auto link = sheet.Hyperlinks().find({5 + k, Reference});
        ASSERT_NE(link, sheet.Hyperlinks().end()) << k;
        EXPECT_EQ(link->second, QStringLiteral("'Corrective Measures'!A%1").arg(9 + k - 1));
    }
}
