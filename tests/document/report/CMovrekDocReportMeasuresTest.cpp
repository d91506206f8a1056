#include "ReportTestSupport.h"

#include "QtPrinters.h"

#include "PictureSamples.h"
#include "plcalc/FuncData.h"
#include "plcalc/FuncDataPLGfx.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/RiskData.h"

#include <QFile>
#include <QRegularExpression>

#include <memory>
#include <set>
#include <vector>

using namespace RisksAssessmentSpace;

namespace {

// The measure options of the fixture and what the measure tree calls them.
constexpr int GuardOption = 505;
constexpr int SignOption = 42;

struct MeasuresPart : ReportTest::ReportPart
{
    RiskData hazard;

    MeasuresPart()
    {
        app.descriptions[{QStringLiteral("MC_RIESGOS"), GuardOption}] = QStringLiteral("Fixed guard");
        app.descriptions[{QStringLiteral("MC_RIESGOS"), SignOption}] = QStringLiteral("Warning sign");
        open();
    }
    MCData& addMeasure(std::vector<int> options = {SignOption})
    {
        if (!hazard.GetMCData())
            hazard.AllocateMCArray(0);
        auto measure = std::make_unique<MCData>();
        measure->ReplaceOptions(options);
        hazard.GetMCData()->push_back(std::move(measure));
        return *hazard.GetMCData()->back();
    }
    static void givePicture(MCData& measure, int slot, const QImage& image)
    {
        const CPicture picture(image);
        if (slot == 1)
            measure.CopyToPicture1(&picture);
        else if (slot == 2)
            measure.CopyToPicture2(&picture);
        else
            measure.CopyToPicture3(&picture);
    }
    // Rows after the header row.
    static std::vector<RtfReader::Row> measureRows(const RtfReader& rtf)
    {
        std::vector<RtfReader::Row> rows = rtf.rows();
        if (!rows.empty())
            rows.erase(rows.begin());
        return rows;
    }
};

struct MeasuresPartTest : ::testing::Test, MeasuresPart
{
};

} // namespace

TEST_F(MeasuresPartTest, AHazardWithoutMeasuresWritesNothing)
{
    EXPECT_EQ(document.DoPrintMC(&file, nullptr, nullptr, 0, 0), 0);
    EXPECT_EQ(document.DoPrintMC(&file, &hazard, nullptr, 0, 0), 0);
    hazard.AllocateMCArray(0);
    EXPECT_EQ(document.DoPrintMC(&file, &hazard, nullptr, 0, 0), 0);
    const RtfReader rtf = closed();
    EXPECT_TRUE(rtf.rows().empty());
    EXPECT_EQ(rtf.text().trimmed(), QString());
}

TEST_F(MeasuresPartTest, EachMeasureIsARowUnderTheHeaderWithTitleOptionsAndResult)
{
    MCData& first = addMeasure({GuardOption, SignOption});
    first.SetRefElement(QStringLiteral("Door 1"));
    first.SetResultStr(QStringLiteral("Distance 850 mm\nChecked"));
    addMeasure({});
    EXPECT_EQ(document.DoPrintMC(&file, &hazard, nullptr, 0, 0), 2);

    const RtfReader rtf = closed();
    const std::vector<RtfReader::Row> rows = rtf.rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].edges(), std::vector<int>{10206});
    EXPECT_EQ(rows[0].cells[0].text.trimmed(), QStringLiteral("Corrective Measures"));
    EXPECT_TRUE(rows[0].cells[0].has("clcbpat2")) << "the header is grey";
    EXPECT_TRUE(rows[1].cells[0].has("clcbpat3")) << "measure rows are white";
    EXPECT_EQ(rows[1].cells[0].text,
              QStringLiteral("Corrective measure num. 1, Door 1: \nFixed guard, Warning sign, \n\nResult:\n"
                             "Distance 850 mm\nChecked"));
    EXPECT_EQ(rows[2].cells[0].text, QStringLiteral("Corrective measure num. 2: Not applied\n"))
        << "no comma without a reference element; the not-applied text on the title's line";
}

TEST(MeasuresPictures, CellsAndTheirBoxesFollowThePictureCount)
{
    // Wide pictures fill the cell's width; tall ones are held to the row's height, which is
    // greater for the guard options.
    const QImage wide = testBitmap(400, 100);
    const QImage tall = testBitmap(100, 400);
    const struct
    {
        int pictures;
        std::vector<int> options;
        QImage image;
        std::vector<int> edges;
        int width, height;
    } cases[] = {
        {0, {SignOption}, wide, {10206}, 0, 0},
        {1, {SignOption}, wide, {6520, 10206}, 2268, 567},
        {1, {SignOption}, tall, {6520, 10206}, 425, 1701},
        {2, {SignOption}, tall, {6804, 8505, 10206}, 425, 1701},
        {2, {GuardOption}, tall, {6804, 8505, 10206}, 637, 2551},
        {3, {514}, wide, {5103, 6804, 8505, 10206}, 1701, 425},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pictures << " pictures, option " << c.options.front());
        MeasuresPart part;
        MCData& measure = part.addMeasure(c.options);
        for (int slot = 1; slot <= c.pictures; ++slot)
            MeasuresPart::givePicture(measure, slot, c.image);
        part.document.DoPrintMC(&part.file, &part.hazard, nullptr, 0, 0);

        const RtfReader rtf = part.closed();
        const std::vector<RtfReader::Row> rows = MeasuresPart::measureRows(rtf);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].edges(), c.edges);
        const std::vector<RtfReader::Picture> pictures = rtf.pictures();
        ASSERT_EQ(int(pictures.size()), c.pictures);
        for (const RtfReader::Picture& picture : pictures) {
            EXPECT_EQ(picture.widthGoal, c.width);
            EXPECT_EQ(picture.heightGoal, c.height);
        }
    }
}

TEST_F(MeasuresPartTest, PrintingForOneFunctionKeepsTheNumbersOfTheWholeList)
{
    addMeasure().SetSFId(1);
    addMeasure().SetSFId(2);
    addMeasure();
    EXPECT_EQ(document.DoPrintMC(&file, &hazard, nullptr, 1, 2), 3);

    const std::vector<RtfReader::Row> rows = measureRows(closed());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].cells[0].text.startsWith(QStringLiteral("Corrective measure num. 2: ")));
}

TEST_F(MeasuresPartTest, AMeasureLinksToItsSafetyFunctionInEitherModel)
{
    CRiskZone& point = addZone(7);
    const QString tag = point.GetAccessPointTag();
    PerformanceLevelCalculation::FuncDataPLGfx graphic;
    graphic.SetName(QStringLiteral("Stop {door}"));
    graphic.SetPLrOption(PerformanceLevelCalculation::PLrDirect);
    graphic.SetDirectPLr('d');
    graphic.SetCategory(3);
    ASSERT_EQ(document.GetPLGfxData().AddSafetyFunction(3, graphic), 1);
    PerformanceLevelCalculation::FuncData standard;
    standard.SetName(QStringLiteral("Light curtain"));
    standard.SetPLrOption(PerformanceLevelCalculation::PLrDirect);
    standard.SetDirectPLr('c');
    point.AddSF(12, standard);

    const struct
    {
        int model;
        int graph;
        quint32 function;
        QString level;
        QString link;     // empty: no link
        QByteArray mark;  // the bookmark the link names
    } cases[] = {
        {CMovrekDoc::PLDiagramModel, 0, 3, "Assigned PLr = d", tag + ".03 - Stop {door}", "SF_" + tag.toLatin1() + "-03_Stop__door_"},
        {CMovrekDoc::StandardPLModel, 0, 12, "Assigned PLr = c", tag + ".12 - Light curtain", "SF_" + tag.toLatin1() + "-12_Light_curtain"},
        {CMovrekDoc::PLDiagramModel, 1, 3, "Assigned PLr = d", tag + ".03 - Stop {door}", "SF_" + tag.toLatin1() + "-03_Stop__door_"},
        // Under IEC 62061 the stored letter is a SIL.
        {CMovrekDoc::PLDiagramModel, 2, 3, "Assigned PLr = SIL 4", tag + ".03 - Stop {door}", "SF_" + tag.toLatin1() + "-03_Stop__door_"},
        {CMovrekDoc::StandardPLModel, 0, 3, "Assigned PLr = -", {}, {}},
        {CMovrekDoc::PLDiagramModel, 0, 12, "Assigned PLr = -", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "model " << c.model << ", function " << c.function);
        document.SetPLCalculationModule(c.model);
        document.SetNormativeGraph(c.graph);
        // The category follows the level on the graphs other than ISO 13849-1.
        translate("REPORT_MSG", "PLR_LEVEL", QStringLiteral("Assigned PLr = %c") + (c.graph ? " Cat %d" : ""));
        document.ClearReportTexts();
        hazard.AllocateMCArray(0);
        addMeasure().SetSFId(c.function);
        CRTFWriter part;
        const QString path = folder.filePath(QStringLiteral("sf.rtf"));
        ASSERT_EQ(document.OpenReportPart(part, path), 1);
        document.DoPrintMC(&part, &hazard, &point, 0, 0);
        ASSERT_EQ(part.Close(), CRTFWriter::Success);
        const RtfReader rtf = RtfReader::fromFile(path);
        const QString text = measureRows(rtf).at(0).cells[0].text;
        const QString level = c.level + (c.graph ? QStringLiteral(" Cat 3") : QString());
        EXPECT_TRUE(text.contains(QStringLiteral("\n\n") + level)) << qPrintable(text);
        if (c.link.isEmpty()) {
            EXPECT_FALSE(text.contains(QStringLiteral("Safety Function Name:")));
            EXPECT_EQ(rtf.source().indexOf("SF_"), -1);
        } else {
            EXPECT_TRUE(text.contains(level + QStringLiteral("\n\nSafety Function Name: ") + c.link))
                << qPrintable(text);
            EXPECT_NE(rtf.source().indexOf(c.mark), -1) << c.mark.constData();
        }
    }
    // Without an access point no measure shows its function.
    addMeasure().SetSFId(3);
    document.DoPrintMC(&file, &hazard, nullptr, 0, 0);
    EXPECT_FALSE(closed().text().contains(QStringLiteral("PLr")));
}

TEST_F(MeasuresPartTest, AdditionalInformationIsARowOfItsOwn)
{
    addMeasure().SetInfoStr(QStringLiteral("Check weekly\nby the operator"));
    addMeasure();
    document.DoPrintMC(&file, &hazard, nullptr, 0, 0);

    const std::vector<RtfReader::Row> rows = measureRows(closed());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].edges(), std::vector<int>{10206});
    EXPECT_EQ(rows[1].cells[0].text, QStringLiteral("Additional information: Check weekly\nby the operator"));
    EXPECT_TRUE(rows[2].cells[0].text.startsWith(QStringLiteral("Corrective measure num. 2")));
}

TEST_F(MeasuresPartTest, TheAppliedNormsRowFollowsTheOptionAndTheRequiredLevel)
{
    services.norms[SignOption] = {QStringLiteral("ISO 7010"), QStringLiteral("Safety signs")};
    services.norms[GuardOption] = {QStringLiteral("ISO 12100:2010, 3.28.3"), QStringLiteral("Hold-to-run")};
    // The editions the program computes by: one edition of a standard on the row.
    const QString basic = QStringLiteral("ISO 12100:2010");
    const QString pl = QStringLiteral("ISO 13849-1:2015, ISO 13849-2:2012");
    const struct
    {
        bool option;
        std::vector<int> options;
        int PLr;
        QString row; // empty: no norms row
    } cases[] = {
        {true, {GuardOption, SignOption}, 4, "Applied Normative/s: " + basic + ", " + pl + ", ISO 12100:2010, 3.28.3, ISO 7010"},
        {true, {SignOption}, 0, "Applied Normative/s: " + basic + ", ISO 7010"},
        {true, {7}, 4, {}},
        {false, {SignOption}, 4, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "option " << c.option << ", PLr " << c.PLr);
        document.GetPrintWork().RemoveAll();
        document.GetPrintWork().Add(std::make_unique<CPrintWorkWord>());
        if (c.option)
            document.GetPrintWork().AddOption(CPrintWorkList::MainReportKind, QentarPrint::StandardsForMC, QString());
        hazard.AllocateMCArray(0);
        addMeasure(c.options).SetPlrOrSIL(c.PLr, 0);
        CRTFWriter part;
        const QString path = folder.filePath(QStringLiteral("norms.rtf"));
        ASSERT_EQ(document.OpenReportPart(part, path), 1);
        document.DoPrintMC(&part, &hazard, nullptr, 0, 0);
        ASSERT_EQ(part.Close(), CRTFWriter::Success);
        const std::vector<RtfReader::Row> rows = measureRows(RtfReader::fromFile(path));
        ASSERT_EQ(rows.size(), c.row.isEmpty() ? 1u : 2u);
        if (!c.row.isEmpty()) {
            EXPECT_EQ(rows.back().cells[0].text, c.row);
        }
    }
}

TEST_F(MeasuresPartTest, TheTableLeavesTheFormatsAsTheNextTextExpects)
{
    file.GetTableRowFormat().cellPaddingRight = 55;
    addMeasure();
    document.DoPrintMC(&file, &hazard, nullptr, 0, 0);

    const RTF_PARAGRAPH_FORMAT& paragraph = file.GetParagraphFormat();
    EXPECT_EQ(paragraph.leftIndent, 170);
    EXPECT_FALSE(paragraph.tableText);
    EXPECT_FALSE(paragraph.keepTogether);
    EXPECT_FALSE(paragraph.bold);
    EXPECT_EQ(paragraph.alignment, 0);
    EXPECT_EQ(paragraph.fontSize, 2 * document.GetReportGlobalFontsize());
    EXPECT_EQ(file.GetTableCellFormat().cellColourIndex, 3);
    const RTF_TABLEROW_FORMAT& row = file.GetTableRowFormat();
    for (const int padding : {row.cellPaddingLeft, row.cellPaddingTop, row.cellPaddingRight, row.cellPaddingBottom})
        EXPECT_EQ(padding, 55);
    const std::vector<RtfReader::Row> rows = measureRows(closed());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].has("trpaddb0")) << "the measure row has no bottom padding";
}

namespace {

// Two access points whose hazards of every mode carry one measure, its result naming the
// hazard's code and mode; hazard types by code: 7 -> 2, 3 -> 1, 1 -> 3.
struct MeasureSummaryPart : ReportTest::ReportPart
{
    QString base = folder.filePath(QStringLiteral("Report"));
    QString written;

    MeasureSummaryPart()
    {
        services.riskTypes = {{7, 2}, {3, 1}, {1, 3}};
        for (const int id : {1, 2}) {
            CRiskZone& point = addZone(id);
            point.SetDescription(QStringLiteral("Point %1").arg(id));
            for (const auto& mode : point.GetModesLst())
                for (int i = 0; i < mode->GetCount(); ++i) {
                    RiskData& hazard = *mode->GetAt(i);
                    MCData measure = HazardTest::measure({});
                    measure.SetResultStr(QStringLiteral("P%1 %2").arg(id).arg(hazard.GetDescription()));
                    HazardTest::giveMeasures(hazard, {measure});
                }
        }
        // An unapplied hazard keeps its measures out.
        hazard(*document.GetAccessPointsArray().GetAt(0), "Setting", 2).SetApplied(0);
    }
    // The results of the measures written, in order.
    QStringList results()
    {
        QStringList found;
        static const QRegularExpression result(QStringLiteral("Result:\\n(P\\d \\d+@[A-Za-z0-9 ]+)"));
        for (auto m = result.globalMatch(RtfReader::fromFile(written).text()); m.hasNext();)
            found << m.next().captured(1);
        return found;
    }
};

} // namespace

TEST(MeasureSummary, MeasuresOfTheChosenHazardTypesFollowEachAccessPointsSummaryByHazard)
{
    MeasureSummaryPart part;
    CRTFWriter file;
    ASSERT_EQ(part.document.DoPrintMCResum(file, part.base, 1, 2, {2, 3}, part.written), 1);

    EXPECT_EQ(part.written, part.base + QStringLiteral("_MCResum.rtf"));
    const RtfReader rtf = RtfReader::fromFile(part.written);
    EXPECT_TRUE(rtf.isWellFormed());
    EXPECT_EQ(rtf.fonts().size(), 2) << "no Symbol font";
    const QString text = rtf.text();
    EXPECT_LT(text.indexOf(QStringLiteral("Point 1")), text.indexOf(QStringLiteral("P1 7@Normal")));
    EXPECT_LT(text.indexOf(QStringLiteral("P1 1@Step 1")), text.indexOf(QStringLiteral("Point 2")));
    EXPECT_EQ(part.results(), QStringList({"P1 7@Normal", "P1 7@Setting", "P1 7@Step 1", "P1 1@Normal", "P1 1@Step 1",
                                           "P2 7@Normal", "P2 7@Setting", "P2 7@Step 1", "P2 1@Normal",
                                           "P2 1@Setting", "P2 1@Step 1"}));
}

TEST(MeasureSummary, RangesWithoutMeasuresOrOutsideTheAccessPoints)
{
    const struct
    {
        int first, last;
        std::set<long> types;
        int result;
        bool summaries;
    } cases[] = {
        {1, 2, {}, 1, true},
        {2, 1, {2}, 1, false},
        {0, 1, {2}, 0, false},
        {1, 3, {2}, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " to " << c.last);
        MeasureSummaryPart part;
        CRTFWriter file;
        EXPECT_EQ(part.document.DoPrintMCResum(file, part.base, c.first, c.last, c.types, part.written), c.result);
        EXPECT_EQ(QFile::exists(part.written), c.result == 1) << "no file for a range outside the access points";
        if (c.result) {
            EXPECT_TRUE(part.results().isEmpty());
            EXPECT_EQ(RtfReader::fromFile(part.written).text().contains(QStringLiteral("Point 1")), c.summaries);
        }
    }
}

TEST(MeasureSummary, AFileThatCannotBeCreatedIsToldAndAnswersZero)
{
    MeasureSummaryPart part;
    CRTFWriter file;
    EXPECT_EQ(part.document.DoPrintMCResum(file, part.folder.filePath(QStringLiteral("missing/Report")), 1, 2, {2},
                                           part.written),
              0);
    ASSERT_EQ(part.app.boxes.size(), 1u);
    EXPECT_TRUE(part.app.boxes[0].prompt.startsWith(QStringLiteral("File is in use by another application")));
    EXPECT_FALSE(QFile::exists(part.written));
}
