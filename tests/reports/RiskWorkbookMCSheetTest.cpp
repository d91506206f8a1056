#include "RiskWorkbookSheetHost.h"

#include "XlsxSheetReader.h"
#include "plcalc/FuncData.h"
#include "reports/spreadsheets/CExcelRange.h"
#include "riskdata/GapInitialStatus.h"
#include "riskdata/MCData.h"
#include "riskdata/RiskGraph.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>

namespace {

using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::MCData;
using RisksAssessmentSpace::RiskData;

const QString mcSheetTitle = QStringLiteral("Corrective Measures");

struct MCSheetTestHost : RiskWorkbookSheetHost
{
    MCSheetTestHost()
    {
        app.descriptions[{QStringLiteral("MC_RIESGOS"), 11}] = QStringLiteral("Fixed guard");
        app.descriptions[{QStringLiteral("MC_RIESGOS"), 12}] = QStringLiteral("Interlock");
    }

    // The hazard's measures, each with its option path and safety function.
    static std::vector<MCData*> giveMeasures(RiskData& hazard, const std::vector<std::pair<int, quint32>>& measures)
    {
        std::vector<MCData> made;
        for (const auto& [option, function] : measures)
            made.push_back(HazardTest::measure({option}, 3, function));
        HazardTest::giveMeasures(hazard, made);
        std::vector<MCData*> given;
        for (const auto& measure : *hazard.GetMCData())
            given.push_back(measure.get());
        return given;
    }
    int write(int withPictures = 0) { return document.OutputMCSheet(sheet, mcSheetTitle, withPictures); }
    // The risk sheet's column function on its own sheet, at row 10 and column 2 + 3.
    CExcelWs& riskSheet = *ExcelAddSheet(ExcelGetSheets(workbook), 1, Excel::xlWorksheet);
    CExcelRange riskCells{riskSheet, QRect(5, 10, 1, 2)};
    template <class Function>
    void runColumn(Function function, CRiskZone& point, RiskData& hazard, int hazardIndex)
    {
        (document.*function)(10, 2, 3, hazardIndex, point, *point.GetModesLst().front(), hazard, riskCells,
                             riskSheet, 0);
    }
    QString riskText(int row) const
    {
        const auto found = riskSheet.CellsByPosition().find({row, 5});
        return found == riskSheet.CellsByPosition().end() ? QString() : found->second.text;
    }
    QString riskLink(int row) const
    {
        const auto found = riskSheet.Hyperlinks().find({row, 5});
        return found == riskSheet.Hyperlinks().end() ? QString() : found->second;
    }
};

TEST(RiskWorkbookMCSheet, TitlesFollowTheLanguageAndThePicturesOption)
{
    for (const int withPictures : {0, 1}) {
        MCSheetTestHost host;
        host.app.texts[{"REPORT_MSG", "LABEL_REF"}] = QStringLiteral("Referenz");
        // The texts of the dialogs' labels: a column title has no colon.
        host.app.texts[{"MOVREK_UI", "IDC_INPUT_MANUALINFO"}] = QStringLiteral("Information for the instruction manual:");
        host.app.texts[{"MOVREK_UI", "IDC_STATICADDINFO"}] = QStringLiteral("Additional information: ");
        host.write(withPictures);
        QStringList expected{"Referenz",
                             "#",
                             "SF",
                             "Description",
                             "Additional information",
                             "Information for the instruction manual",
                             "Current safeguards"};
        if (withPictures)
            expected << "Current safeguards images";
        EXPECT_EQ(host.rowTexts(3, 9), expected + QStringList(9 - expected.size(), QString()));
        EXPECT_TRUE(host.style(3, 1).bold);
        EXPECT_EQ(host.style(3, 1).fill, 0xC8C8C8u);
        EXPECT_EQ(host.lastRow(), 3);
    }
}

TEST(RiskWorkbookMCSheet, MeasuresOfTheFirstHazardFillRowsFourAndFive)
{
    MCSheetTestHost host;
    CRiskZone& point = host.addPoint(3, 3, 2);
    host.document.SFSheetRows[QStringLiteral("Z03.02")] = 7;
    const auto measures = MCSheetTestHost::giveMeasures(MCSheetTestHost::hazard(point, 0), {{11, 2}, {12, 5}});
    measures[0]->SetInfoStr(QStringLiteral("Bolted"));
    measures[1]->SetManualInfoStr(QStringLiteral("See manual"));
    RiskData& first = MCSheetTestHost::hazard(point, 0);
    first.GetGapData().AddStatus(QStringLiteral("Fence"));
    first.GetGapData().AddStatus(QStringLiteral("Sign"));

    EXPECT_EQ(host.write(), 1);

    EXPECT_EQ(host.rowTexts(4, 8), (QStringList{"MC01.Z03.H01", "1", "Z03.02", "Fixed guard\r\n", "Bolted", "",
                                                "Fence\r\nSign\r\n", ""}));
    EXPECT_EQ(host.rowTexts(5, 7),
              (QStringList{"MC02.Z03.H01", "2", "Z03.05", "Interlock\r\n", "", "See manual", ""}));
    EXPECT_EQ(host.link(4, 3), "'Safety Functions'!A7");
    EXPECT_EQ(host.link(5, 3), QString());
    EXPECT_EQ(host.mergedBelowTitle(), std::vector<QRect>{QRect(7, 4, 1, 2)});
    EXPECT_EQ(host.document.MCSheetRows.size(), 1u);
    const auto entry = host.document.MCSheetRows.at(first.GetMCData());
    EXPECT_EQ(std::make_pair(entry.hazardIndex, entry.firstRow), std::make_pair(0, 4L));
    const std::vector<double> widths{10, 2, 6, 80, 80, 64, 64};
    for (int column = 1; column <= 7; ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(host.width(column), widths[size_t(column - 1)]);
        for (int row = 4; row <= 5; ++row) {
            const ExcelCellStyle cell = host.style(row, column);
            EXPECT_EQ(cell.fill, 0xFFFFFFu);
            EXPECT_FALSE(cell.bold);
            EXPECT_EQ(cell.borders, (std::array<int, 4>{Excel::xlThin, Excel::xlThin, Excel::xlThin, Excel::xlThin}));
            EXPECT_EQ(cell.vertical, Excel::xlCenter);
            EXPECT_EQ(cell.horizontal, column <= 3 ? Excel::xlCenter : Excel::xlLeft);
            EXPECT_EQ(cell.wrap, column <= 6);
        }
    }
    EXPECT_EQ(host.document.m_excelFormat.flags, 7u);
    EXPECT_EQ(host.document.m_excelFormat.fillColor, 0xFFFFFFu);
    EXPECT_EQ(host.document.m_excelFormat.rowHeight, 40.0);
}

TEST(RiskWorkbookMCSheet, LeftOutHazardsStillCountInTheProgress)
{
    MCSheetTestHost host;
    CRiskZone& first = host.addPoint(1, 3, 5, {QStringLiteral("Normal"), QStringLiteral("Setting")});
    host.addPoint(2);
    host.addPoint(3);
    MCSheetTestHost::giveMeasures(MCSheetTestHost::hazard(first, 0), {{11, 0}});
    MCSheetTestHost::giveMeasures(MCSheetTestHost::hazard(first, 1), {{11, 0}});
    MCSheetTestHost::hazard(first, 1).SetApplied(0);
    MCSheetTestHost::giveMeasures(MCSheetTestHost::hazard(first, 2), {{12, 0}});
    ZoneTest::linkGroup(MCSheetTestHost::hazard(first, 2), MCSheetTestHost::hazard(first, 3), 5);
    host.app.texts[{"REPORT_MSG", "LABEL_GENERATINGCM"}] = QStringLiteral("AP %d/%d %s/%d %d/%d %d");

    host.write();

    EXPECT_EQ(host.rowTexts(4, 1), QStringList{"MC01.Z01.H01"});
    EXPECT_EQ(host.rowTexts(5, 1), QStringList{"MC01.Z01.H03"});
    EXPECT_EQ(host.lastRow(), 5);
    QStringList progress;
    for (const QString& step : host.frame.steps)
        if (step.startsWith(QStringLiteral("SetStatusBarText ")))
            progress << step.mid(17);
    ASSERT_EQ(progress.size(), 12);
    EXPECT_EQ(progress[1], "AP 1/3 1/2 2/5 %d");
    EXPECT_EQ(progress[9], "AP 1/3 2/2 5/5 %d");
    EXPECT_EQ(progress[11], "AP 3/3 1/1 1/1 %d");
}

TEST(RiskWorkbookMCSheet, ProgressTextHasAnEnglishDefault)
{
    MCSheetTestHost host;
    host.addPoint(1, 3, 5, {QStringLiteral("Normal"), QStringLiteral("Setting")});
    host.addPoint(2);
    host.addPoint(3);
    host.write();
    EXPECT_TRUE(host.frame.steps.contains(
        QStringLiteral("SetStatusBarText Generating CM for AP 1 of 3, mode/step 1 of 2, hazard 2 of 5")));
}

TEST(RiskWorkbookMCSheet, EmptyListRecordsWhereTheNextBlockStarts)
{
    MCSheetTestHost host;
    CRiskZone& point = host.addPoint(4, 2, 2);
    MCSheetTestHost::giveMeasures(MCSheetTestHost::hazard(point, 0), {});
    MCSheetTestHost::giveMeasures(MCSheetTestHost::hazard(point, 1), {{11, 0}});

    host.write();

    EXPECT_EQ(host.document.MCSheetRows.at(MCSheetTestHost::hazard(point, 0).GetMCData()).firstRow, 4);
    // A measure without a safety function has no code in column C.
    EXPECT_EQ(host.rowTexts(4, 3), (QStringList{"MC01.A04.H02", "1", ""}));
    EXPECT_EQ(host.lastRow(), 4);
}

TEST(RiskWorkbookMCSheet, UnknownAccessPointGivesAnEmptyTag)
{
    MCSheetTestHost host;
    RiskData hazard;
    MCSheetTestHost::giveMeasures(hazard, {{11, 0}});
    EXPECT_EQ(host.document.GenMCListInSheet(hazard.GetMCData(), 1, 77, host.sheet, 4, 1, {}, {}, 0), 1);
    EXPECT_EQ(host.text(4, 1), "MC01..H02");
    EXPECT_EQ(host.document.GenMCListInSheet(nullptr, 1, 77, host.sheet, 5, 1, {}, {}, 0), 0);
}

TEST(RiskWorkbookMCSheet, RowWithAFirstPictureIsAtLeast120PointsWithoutThePicturesOption)
{
    MCSheetTestHost host;
    CRiskZone& point = host.addPoint(1, 3, 1);
    const auto measures = MCSheetTestHost::giveMeasures(MCSheetTestHost::hazard(point, 0), {{11, 0}, {12, 0}});
    ASSERT_EQ(measures[0]->CopyToPicture1(riskWorkbookPicture().get()), 1);

    host.write();

    EXPECT_EQ(host.sheet.RowHeight(4), 120.0);
    EXPECT_LT(host.sheet.RowHeight(5), 120.0);
    EXPECT_TRUE(host.sheet.Pictures().empty());
}

TEST(RiskWorkbookMCSheet, MeasurePicturesStandSideBySide)
{
    MCSheetTestHost host;
    CRiskZone& point = host.addPoint(1, 3, 1);
    const auto measures = MCSheetTestHost::giveMeasures(MCSheetTestHost::hazard(point, 0), {{11, 0}, {12, 0}, {11, 0}});
    const auto picture = riskWorkbookPicture();
    measures[0]->CopyToPicture1(picture.get());
    measures[1]->CopyToPicture1(picture.get());
    measures[1]->CopyToPicture2(picture.get());
    measures[2]->CopyToPicture3(picture.get());

    host.write(1);

    std::vector<std::tuple<int, int, double, double>> placed;
    for (const CExcelWs::Picture& shown : host.sheet.Pictures()) {
        EXPECT_EQ(shown.size, QSizeF(100, 100));
        placed.emplace_back(shown.row, shown.column, shown.left, shown.top);
    }
    EXPECT_EQ(placed, (std::vector<std::tuple<int, int, double, double>>{
                          {4, 1, 61, 20}, {5, 1, 2, 20}, {5, 1, 104, 20}, {6, 1, 2, 20}}));
    EXPECT_EQ(host.width(1), 40.0);
    for (int row = 4; row <= 6; ++row) {
        EXPECT_GE(host.sheet.RowHeight(row), 120.0) << row;
        EXPECT_EQ(host.style(row, 1).vertical, Excel::xlTop);
        EXPECT_EQ(host.style(row, 1).horizontal, Excel::xlCenter);
    }
    // No safeguard pictures: an empty merged cell in the block's borders and fill.
    EXPECT_EQ(host.mergedBelowTitle(), (std::vector<QRect>{QRect(7, 4, 1, 3), QRect(8, 4, 1, 3)}));
    for (int row = 4; row <= 6; ++row) {
        EXPECT_EQ(host.text(row, 8), QString());
        EXPECT_EQ(host.style(row, 8).fill, 0xFFFFFFu);
        EXPECT_EQ(host.style(row, 8).borders[ExcelCellStyle::Right], Excel::xlThin);
    }
}

TEST(RiskWorkbookMCSheet, SafeguardPicturesFillTheBlocksLastColumn)
{
    MCSheetTestHost host;
    CRiskZone& point = host.addPoint(2, 3, 2);
    const auto measures = MCSheetTestHost::giveMeasures(MCSheetTestHost::hazard(point, 0), {{11, 0}});
    MCSheetTestHost::giveMeasures(MCSheetTestHost::hazard(point, 1), {{12, 0}});
    const auto picture = riskWorkbookPicture();
    measures[0]->CopyToPicture1(picture.get());
    for (const int index : {0, 1}) {
        for (const char* text : {"Fence", "Light curtain"}) {
            RisksAssessmentSpace::GapInitialStatus status{QString::fromLatin1(text)};
            status.SetStatusPic(picture.get());
            MCSheetTestHost::hazard(point, index).GetGapData().AddStatus(status);
        }
    }

    host.write(1);

    std::vector<std::tuple<int, double, double>> safeguards;
    for (const CExcelWs::Picture& shown : host.sheet.Pictures())
        if (shown.column == 8)
            safeguards.emplace_back(shown.row, shown.left, shown.top);
    EXPECT_EQ(safeguards,
              (std::vector<std::tuple<int, double, double>>{{4, 2, 2}, {4, 104, 2}, {5, 2, 2}, {5, 104, 2}}));
    EXPECT_EQ(host.width(8), 40.0);
    EXPECT_EQ(host.text(4, 7), "Fence\r\nLight curtain\r\n");
    // A row keeps the height of its measure's picture; a row of text grows to the safeguards'.
    EXPECT_EQ(host.sheet.RowHeight(4), 120.0);
    EXPECT_EQ(host.sheet.RowHeight(5), 102.0);
}

TEST(RiskWorkbookMCSheet, TwoModesWithEqualCodesLinkToTheirOwnRows)
{
    MCSheetTestHost host;
    CRiskZone& point = host.addPoint(6, 3, 1, {QStringLiteral("Normal"), QStringLiteral("Setting")});
    RiskData& normal = MCSheetTestHost::hazard(point, 0, 0);
    RiskData& setting = MCSheetTestHost::hazard(point, 0, 1);
    MCSheetTestHost::giveMeasures(normal, {{11, 0}, {12, 0}});
    MCSheetTestHost::giveMeasures(setting, {{12, 0}});

    host.write();
    host.runColumn(&CMovrekDoc::FuncPrintMCReference, point, setting, 0);

    EXPECT_EQ(host.text(4, 1), "MC01.Z06.H01");
    EXPECT_EQ(host.text(6, 1), "MC01.Z06.H01");
    EXPECT_EQ(host.riskText(10), "MC01.Z06.H01");
    EXPECT_EQ(host.riskLink(10), "'Corrective Measures'!A6");

    host.riskSheet.Cell(10, 5) = {};
    host.runColumn(&CMovrekDoc::FuncPrintMCReference, point, normal, 0);
    EXPECT_EQ(host.riskLink(10), "'Corrective Measures'!A4");
    EXPECT_EQ(host.riskText(11), "MC02.Z06.H01");
    EXPECT_EQ(host.riskLink(11), "'Corrective Measures'!A5");
}

TEST(RiskWorkbookMCSheet, ReferencesColumnLinksEachMeasureToItsRow)
{
    MCSheetTestHost host;
    host.app.texts[{"REPORT_MSG", "MC_LABEL"}] = QStringLiteral("Mesures d'action");
    CRiskZone& point = host.addPoint(2, 1, 3);
    MCSheetTestHost::giveMeasures(MCSheetTestHost::hazard(point, 1), {{11, 0}, {12, 0}, {11, 0}});
    host.write();

    for (const int hazardIndex : {1, 0}) {
        SCOPED_TRACE(hazardIndex);
        host.runColumn(&CMovrekDoc::FuncPrintMCReference, point, MCSheetTestHost::hazard(point, 1), hazardIndex);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(host.riskText(10 + k), QString::asprintf("MC%02d.G02.H02", k + 1));
            EXPECT_EQ(host.riskLink(10 + k), QStringLiteral("'Mesures d''action'!A%1").arg(4 + k));
            EXPECT_EQ(host.riskSheet.Cell(10 + k, 5).style.horizontal, Excel::xlCenter);
        }
        // The first hazard's block sets the column; the others leave it fitted to the codes.
        if (hazardIndex == 0)
            EXPECT_EQ(host.riskSheet.ColumnWidth(5), 19.0);
        else
            EXPECT_NE(host.riskSheet.ColumnWidth(5), 19.0);
    }
}

TEST(RiskWorkbookMCSheet, ReferencesColumnWritesNothingWithoutABlock)
{
    MCSheetTestHost host;
    CRiskZone& point = host.addPoint(2, 3, 3);
    MCSheetTestHost::giveMeasures(MCSheetTestHost::hazard(point, 0), {{11, 0}});
    MCSheetTestHost::giveMeasures(MCSheetTestHost::hazard(point, 1), {{11, 0}});
    MCSheetTestHost::hazard(point, 1).SetApplied(0);
    host.write();
    // Measures added after the sheet was written have no rows there.
    MCSheetTestHost::giveMeasures(MCSheetTestHost::hazard(point, 2), {{11, 0}});
    MCSheetTestHost::hazard(point, 0).SetApplied(0);

    for (const int index : {0, 1, 2})
        host.runColumn(&CMovrekDoc::FuncPrintMCReference, point, MCSheetTestHost::hazard(point, index), index);

    EXPECT_TRUE(host.riskSheet.CellsByPosition().empty());
    EXPECT_TRUE(host.riskSheet.Hyperlinks().empty());
}

TEST(RiskWorkbookMCSheet, CloneReferencesItsKeysBlockUnderItsOwnAccessPoint)
{
    MCSheetTestHost host;
    CRiskZone& key = host.addPoint(1, 3, 3);
    CRiskZone& other = host.addPoint(2, 2, 1);
    MCSheetTestHost::giveMeasures(MCSheetTestHost::hazard(key, 2), {{11, 0}});
    ZoneTest::linkGroup(MCSheetTestHost::hazard(key, 2), MCSheetTestHost::hazard(other, 0), 9);
    host.write();

    host.runColumn(&CMovrekDoc::FuncPrintMCReference, other, MCSheetTestHost::hazard(other, 0), 0);

    EXPECT_EQ(host.riskText(10), "MC01.A02.H03");
    EXPECT_EQ(host.riskLink(10), "'Corrective Measures'!A4");
}

// Under IEC 62061 a measure's stored letter is a SIL: SIL 3 must not read as c.
TEST(RiskWorkbookMCSheet, UnderIEC62061ThePLrColumnWritesSILs)
{
    MCSheetTestHost host;
    host.document.SetNormativeGraph(RisksAssessmentSpace::RiskGraph::IEC62061);
    CRiskZone& point = host.addPoint(1, 3, 2);
    const auto measures = MCSheetTestHost::giveMeasures(MCSheetTestHost::hazard(point, 1), {{11, 0}, {12, 0}});
    measures[1]->SetPlrOrSIL(0, 0);
    host.runColumn(&CMovrekDoc::FuncPrintMCPLr, point, MCSheetTestHost::hazard(point, 1), 1);
    EXPECT_EQ(host.riskText(10), "SIL 3");
    EXPECT_EQ(host.riskText(11), "-");
}

TEST(RiskWorkbookMCSheet, PLrColumnWritesBoldLetters)
{
    MCSheetTestHost host;
    CRiskZone& point = host.addPoint(1, 3, 2);
    const auto measures = MCSheetTestHost::giveMeasures(MCSheetTestHost::hazard(point, 1), {{11, 0}, {12, 0}});
    measures[1]->SetPlrOrSIL(0, 0);
    host.document.m_excelFormat.flags = 7;

    for (const int hazardIndex : {1, 0}) {
        host.runColumn(&CMovrekDoc::FuncPrintMCPLr, point, MCSheetTestHost::hazard(point, 1), hazardIndex);
        if (hazardIndex == 0)
            EXPECT_EQ(host.riskSheet.ColumnWidth(5), 4.0);
        else
            EXPECT_NE(host.riskSheet.ColumnWidth(5), 4.0);
    }

    EXPECT_EQ(host.riskText(10), "c");
    EXPECT_EQ(host.riskText(11), "-");
    EXPECT_TRUE(host.riskSheet.Cell(10, 5).style.bold);
    EXPECT_TRUE(host.riskSheet.Cell(11, 5).style.bold);
    EXPECT_TRUE(host.riskSheet.Hyperlinks().empty());
    EXPECT_EQ(host.document.m_excelFormat.flags, 0xFu);

    // A non-applicable hazard shows no letters and leaves the format alone.
    host.riskSheet.Cell(10, 5) = {};
    host.document.m_excelFormat.flags = 7;
    MCSheetTestHost::hazard(point, 1).SetApplied(0);
    host.runColumn(&CMovrekDoc::FuncPrintMCPLr, point, MCSheetTestHost::hazard(point, 1), 1);
    EXPECT_EQ(host.riskText(10), QString());
    EXPECT_EQ(host.document.m_excelFormat.flags, 7u);
}

TEST(RiskWorkbookMCSheet, WrittenWorkbookKeepsTheLinksAndPictures)
{
    MCSheetTestHost host;
    host.document.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
    CRiskZone& point = host.addPoint(3, 3, 1);
    auto function = std::make_unique<PerformanceLevelCalculation::FuncData>();
    function->SetCode(2);
    point.GetSFList().push_back(std::move(function));
    const auto measures = MCSheetTestHost::giveMeasures(MCSheetTestHost::hazard(point, 0), {{11, 2}});
    measures[0]->CopyToPicture1(riskWorkbookPicture().get());
    CExcelWs& functions = *ExcelAddSheet(ExcelGetSheets(host.workbook), 1, Excel::xlWorksheet);
    ASSERT_TRUE(functions.SetName(QStringLiteral("Safety Functions")));
    ASSERT_TRUE(host.sheet.SetName(mcSheetTitle));
    host.document.OutputSFSheet(functions, functions.Name(), 1);
    host.write(1);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("risk.xlsx"));

    ASSERT_TRUE(host.workbook.SaveAs(path));

    const std::vector<QString> names = readXlsxSheetNames(path);
    const auto found = std::find(names.begin(), names.end(), mcSheetTitle);
    ASSERT_NE(found, names.end());
    const int sheet = int(found - names.begin()) + 1;
    EXPECT_EQ(readXlsxHyperlinks(path, sheet),
              (std::map<std::pair<quint32, quint32>, QString>{{{3, 2}, "'Safety Functions'!A4"}}));
    const std::vector<XlsxPicture> pictures = readXlsxPictures(path, sheet);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(std::make_pair(pictures[0].row, pictures[0].column), std::make_pair(3u, 0u));
    EXPECT_NEAR(pictures[0].left, 61.0, 0.5);
    EXPECT_NEAR(pictures[0].top, 20.0, 0.5);
    EXPECT_NEAR(pictures[0].width, 100.0, 0.5);
    EXPECT_NEAR(pictures[0].height, 100.0, 0.5);
    EXPECT_EQ(pictures[0].editAs, QString());
}

} // namespace
