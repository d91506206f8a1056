#include "PLReportPartFixture.h"
#include "PLTreeProject.h"
#include "RtfReader.h"

#include "document/CMovrekDoc.h"
#include "modules/common/ModuleSupport.h"
#include "modules/common/ModuleTexts.h"
#include "modules/plcalcmodule/report/PLTreeReport.h"
#include "modules/plcalcmodule/report/PLTreeSummaries.h"
#include "plcalc/FuncData.h"
#include "plcalc/Subsistema.h"
#include "reports/CRTFWriter.h"
#include "reports/QentarPrint.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/RiskGraph.h"

#include <gtest/gtest.h>

namespace PLTreeReportTest {

using namespace DocumentTestHost;
using namespace PerformanceLevelCalculation;
using RisksAssessmentSpace::CRiskZone;
using namespace PLReportRtf;

const std::vector<int> PLrSummaryEdges{2693, 8363, 8788, 9213, 10064};
const std::vector<int> PLSummaryEdges{4536, 8363, 8788, 9213, 10064};
const QString SummaryTitle = QStringLiteral("PLr Summary by Access Point");
const QString WithSBTitle = QStringLiteral("PL Summary (With Subsystems)");
const QString SFSummaryTitle = QStringLiteral("SF Summary");

struct PLTreeReportFixture : PLReportPartFixture
{
    int print() { return PLTreeReport::DoPrintSetOfAP(file, &document.GetAccessPointsArray(), &selected); }

    // type 2 tags the access point "A", 3 "Z".
    CRiskZone& addAccessPoint(int id, const QString& description, quint16 type = 2)
    {
        CRiskZone& added = PLReportPartFixture::addAccessPoint(id, description);
        added.SetAccessPointType(type);
        return added;
    }
    // A function of the access point with one subsystem of the given PFH entered directly;
    // passing the checks of the tree unless told otherwise.
    FuncData& addFunction(CRiskZone& accessPoint, quint32 code, const QString& name, char plr, double pfh,
                          bool correct = true)
    {
        FuncData function(1);
        function.SetName(name);
        function.SetPLrOption(PLrDirect);
        function.SetDirectPLr(plr);
        auto* logic = new Subsistema();
        logic->SetName(name + QStringLiteral(" logic"));
        logic->SetPLFrom(PLDirect);
        logic->EnablePLPFhBind(1);
        logic->SetDirectPFh(pfh);
        if (!correct) {
            // Category 1 asks an MTTFd of 30 years of it.
            logic->SetCategory(Category1);
            logic->SetMTTFdFrom(MTTFdDirect);
            logic->SetDirectMTTFd(10);
        }
        function.AddSubsistema(logic);
        accessPoint.AddSF(code, function);
        return *accessPoint.GetSFByCode(code);
    }
};

// ---------------------------------------------------------------- entry

TEST_F(PLTreeReportFixture, OnlyAProjectWithAccessPointsAndAnOptionOnGetsItsSectionsWritten)
{
    options({QentarPrint::TableEN13894, QentarPrint::PLSummary});
    EXPECT_EQ(print(), 0) << "no access points";
    PLTreeProject::Fill(document);
    selected = {PLTreeProject::RobotCellId, PLTreeProject::ConveyorId};
    EXPECT_EQ(PLTreeReport::DoPrintSetOfAP(file, nullptr, &selected), 0) << "no collection";
    // With every option of the part off the entry succeeds without writing a paragraph.
    options({QentarPrint::EN13894});
    EXPECT_EQ(print(), 1);
    EXPECT_FALSE(document.GetPrintPageBreakBefore());
    options({QentarPrint::TableEN13894});
    document.SetFrame(nullptr);
    EXPECT_EQ(print(), 0) << "no active document to take the options from";
    EXPECT_EQ(PLTreeReport::ReportSFList, nullptr) << "the list lives for one run";
    const RtfReader part = closed();
    EXPECT_FALSE(part.source().contains("\\pard")) << "not one paragraph";
    EXPECT_TRUE(part.rows().empty());
}

TEST_F(PLTreeReportFixture, TheListHoldsTheSelectedAccessPointsFunctionsByIdThenListOrder)
{
    CRiskZone& hopper = addAccessPoint(4, QStringLiteral("Hopper"));
    CRiskZone& door = addAccessPoint(2, QStringLiteral("Door"));
    CRiskZone& unselected = addAccessPoint(9, QStringLiteral("Unselected"));
    addFunction(hopper, 1, QStringLiteral("On hopper"), 'c', 5e-7);
    addFunction(door, 7, QStringLiteral("First on door"), 'c', 5e-7);
    addFunction(door, 3, QStringLiteral("Second on door"), 'c', 5e-7);
    addFunction(unselected, 1, QStringLiteral("Elsewhere"), 'c', 5e-7);
    selected = {4, 2, 77};
    const std::vector<PLTreeReport::FuncionData> list =
        PLTreeReport::CollectReportSFList(document.GetAccessPointsArray(), selected);
    QStringList names;
    for (const PLTreeReport::FuncionData& entry : list) {
        names << entry.accessPoint->GetDescription() + QLatin1Char('/') + entry.safetyFunction->GetName();
        EXPECT_EQ(entry.reserved, 0);
    }
    EXPECT_EQ(names, (QStringList{QStringLiteral("Door/First on door"), QStringLiteral("Door/Second on door"),
                                  QStringLiteral("Hopper/On hopper")}));
}

TEST_F(PLTreeReportFixture, TheThreeSectionsFollowTheirOptionsInOrderWithPageBreaksByTheState)
{
    PLTreeProject::Fill(document);
    selected = {PLTreeProject::RobotCellId, PLTreeProject::ConveyorId};
    document.SetPrintHeadingStartingLevel(2);
    struct Case
    {
        bool breakBefore;
        int pages;
    };
    // Off: the first section continues the previous part; on: it starts a page as well.
    for (const Case c : {Case{false, 2}, Case{true, 3}}) {
        SCOPED_TRACE(c.breakBefore);
        CRTFWriter part;
        const QString partPath = folder.filePath(QStringLiteral("part%1.rtf").arg(c.pages));
        ASSERT_EQ(part.Open(partPath, QStringLiteral("Times New Roman;Arial"), document.BuildColorList(),
                            document.ReportPartFormat()),
                  CRTFWriter::Success);
        document.SetPrintPageBreakBefore(c.breakBefore ? 1 : 0);
        options({QentarPrint::TableEN13894, QentarPrint::PLSummary, QentarPrint::SFSummary});
        ASSERT_EQ(PLTreeReport::DoPrintSetOfAP(part, &document.GetAccessPointsArray(), &selected), 1);
        EXPECT_TRUE(document.GetPrintPageBreakBefore()) << "what follows starts on a new page";
        ASSERT_EQ(part.Close(), CRTFWriter::Success);
        const RtfReader rtf = RtfReader::fromFile(partPath);
        ASSERT_TRUE(rtf.isWellFormed());
        QStringList titles = headingTexts(rtf);
        titles.removeIf([](const QString& heading) {
            return heading != SummaryTitle && heading != WithSBTitle && heading != SFSummaryTitle;
        });
        EXPECT_EQ(titles, QStringList({SummaryTitle, WithSBTitle, SFSummaryTitle}));
        for (const RtfReader::Paragraph& heading : rtf.headings())
            if (titles.contains(heading.text)) {
                EXPECT_EQ(heading.outlineLevel(), 1) << qPrintable(heading.text);
            }
        EXPECT_GE(rtf.count("page"), c.pages);
        EXPECT_FALSE(rowsWithEdges(rtf, PLrSummaryEdges).empty());
        EXPECT_FALSE(rowsWithEdges(rtf, PLSummaryEdges).empty());
    }
}

TEST_F(PLTreeReportFixture, PageBreaksComeOnlyBetweenSectionsWhenNoneIsPending)
{
    PLTreeProject::Fill(document);
    selected = {PLTreeProject::RobotCellId};
    for (const int pending : {0, 1}) {
        SCOPED_TRACE(pending);
        CRTFWriter part;
        const QString partPath = folder.filePath(QStringLiteral("breaks%1.rtf").arg(pending));
        ASSERT_EQ(part.Open(partPath, QStringLiteral("Times New Roman;Arial"), document.BuildColorList(),
                            document.ReportPartFormat()),
                  CRTFWriter::Success);
        document.SetPrintPageBreakBefore(pending);
        options({QentarPrint::TableEN13894, QentarPrint::PLSummary});
        ASSERT_EQ(PLTreeReport::DoPrintSetOfAP(part, &document.GetAccessPointsArray(), &selected), 1);
        ASSERT_EQ(part.Close(), CRTFWriter::Success);
        EXPECT_EQ(RtfReader::fromFile(partPath).count("page"), 1 + pending);
    }
}

TEST_F(PLTreeReportFixture, HeadingsInTheTemplateLeaveOutTheSectionTitlesButNotTheAccessPointTitles)
{
    CRiskZone& door = addAccessPoint(3, QStringLiteral("Door"), 3);
    addFunction(door, 1, QStringLiteral("Interlock"), 'c', 5e-7);
    ASSERT_EQ(door.GetAccessPointTag(), QStringLiteral("Z03"));
    selected = {3};
    document.SetHeadingIsInTemplate(1);
    options({QentarPrint::TableEN13894, QentarPrint::PLSummary});
    ASSERT_EQ(print(), 1);
    const RtfReader rtf = closed();
    EXPECT_EQ(headingTexts(rtf), QStringList{QStringLiteral("A03: Door")}) << "every kind is titled with A";
    EXPECT_FALSE(rowsWithEdges(rtf, PLrSummaryEdges).empty());
}

TEST_F(PLTreeReportFixture, TitlesAndHeadersComeFromTheLanguageDatabaseInTheReportFontSize)
{
    CRiskZone& door = addAccessPoint(1, QStringLiteral("Door"));
    addFunction(door, 1, QStringLiteral("Interlock"), 'c', 5e-7);
    selected = {1};
    translations()[{QStringLiteral("REPORT_MSG"), QStringLiteral("PLRSUMMARYBYACCESSPOINT_LABEL")}] =
        QStringLiteral("Resumen PLr");
    translations()[{QStringLiteral("REPORT_MSG"), QStringLiteral("FUNC_LABEL")}] = QStringLiteral("Funcion");
    document.SetReportGlobalFontsize(11);
    EXPECT_EQ(PLTreeReport::GetReportFontSize(), 22);
    options({QentarPrint::TableEN13894});
    ASSERT_EQ(print(), 1);
    const RtfReader rtf = closed();
    EXPECT_EQ(headingTexts(rtf), QStringList{QStringLiteral("Resumen PLr")});
    const std::vector<RtfReader::Row> rows = rowsWithEdges(rtf, PLrSummaryEdges);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].cellTexts(), (QStringList{QStringLiteral("Zone"), QStringLiteral("Funcion"), QStringLiteral("PLr"),
                                                QStringLiteral("PL"), QStringLiteral("PFh")}));
    EXPECT_TRUE(paragraphOf(rtf, QStringLiteral("Zone")).has("fs20")) << "one point below 11";
}

TEST(PLTreeReportFontSize, WithoutADocumentItIs9Points)
{
    ASSERT_EQ(CMovrekDoc::GetActiveMovrekDoc(), nullptr);
    EXPECT_EQ(PLTreeReport::GetReportFontSize(), 18);
}

TEST(PLTreeReportPictures, EveryRowKindAndRequirementMarkHasTheModulesOwn16PixelPicture)
{
    // Subsystem, channel, test channel, block, element; requirement met, not met.
    for (const int bitmap : {1008, 1156, 1007, 1029, 1057, 1058, 1038})
        EXPECT_EQ(ModuleSupport::Image(bitmap).size(), QSize(16, 16)) << bitmap;
}

// ---------------------------------------------------------------- PLr summary

TEST_F(PLTreeReportFixture, PLrSummaryMergesEachAccessPointsRowsAndMarksWhatFails)
{
    CRiskZone& door = addAccessPoint(2, QStringLiteral("Door"));
    CRiskZone& hopper = addAccessPoint(4, QStringLiteral("Hopper"));
    addFunction(door, 1, QStringLiteral("Reached"), 'c', 5e-7);
    addFunction(door, 2, QStringLiteral("Below"), 'c', 5e-6);
    addFunction(door, 3, QStringLiteral("No PFH"), 'd', 0.0);
    addFunction(hopper, 1, QStringLiteral("Incorrect"), 'b', 5e-7, false);
    addFunction(hopper, 12, QStringLiteral("Too high"), 'a', 2e-4);
    selected = {2, 4};
    options({QentarPrint::TableEN13894});
    ASSERT_EQ(print(), 1);
    const RtfReader rtf = closed();

    const std::vector<RtfReader::Row> rows = rowsWithEdges(rtf, PLrSummaryEdges);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_TRUE(rows[0].source.contains("\\trhdr\\trkeep"));
    EXPECT_EQ(rows[0].cellTexts(), (QStringList{QStringLiteral("Zone"), QStringLiteral("Function"), QStringLiteral("PLr"),
                                                QStringLiteral("PL"), QStringLiteral("PFh")}));
    const QString doorCell = QStringLiteral("A02 - Door");
    const QString hopperCell = QStringLiteral("A04 - Hopper");
    const std::vector<ExpectedRow> expected = {
        {{doorCell, "A02.01 - Reached", "c", "d", "5.00e-07"}, "clvmgf"},
        {{doorCell, "A02.02 - Below", "c", "b", "5.00e-06"}, "clvmrg"},
        {{doorCell, "A02.03 - No PFH", "d", "", "-"}, "clvmrg"},
        // Its PFH alone would read d, but a subsystem that fails its checks reaches no PL.
        {{hopperCell, "A04.01 - Incorrect", "b", "-", "5.00e-07"}, "clvmgf"},
        {{hopperCell, "A04.12 - Too high", "a", "-", "2.00e-04"}, "clvmrg"},
    };
    expectBodyRows(rows, expected);
    EXPECT_EQ(colourOf(paragraphOf(rtf, QStringLiteral("b"))), 1) << "PL b below PLr c";
    EXPECT_EQ(colourOf(paragraphOf(rtf, QStringLiteral("-"))), 1) << "PFH 0";
    EXPECT_EQ(colourOf(paragraphOf(rtf, QStringLiteral("A02.01 - Reached"))), 0);
    EXPECT_EQ(colourOf(paragraphOf(rtf, QStringLiteral("A04.01 - Incorrect"))), 1) << "components not correct";
    EXPECT_EQ(colourOf(paragraphOf(rtf, QStringLiteral("5.00e-06"))), 0);
    const RtfReader::Paragraph accessPointCell = paragraphOf(rtf, hopperCell);
    EXPECT_TRUE(accessPointCell.has("b") && accessPointCell.has("qc"));
    for (const RtfReader::Paragraph& paragraph : rtf.paragraphs())
        if (paragraph.text == QStringLiteral("d")) {
            EXPECT_EQ(colourOf(paragraph), 0) << "d reaches PLr c, and a PLr is never marked";
        }
}

// In a project of IEC 62061 each stored level is a SIL: PL d reaches SIL 2 (stored as b) and
// misses SIL 3 (stored as c), which needs PL e.
TEST_F(PLTreeReportFixture, UnderIEC62061ThePLrSummaryNamesTheSILAndJudgesThePLItNeeds)
{
    document.SetNormativeGraph(RisksAssessmentSpace::RiskGraph::IEC62061);
    CRiskZone& door = addAccessPoint(2, QStringLiteral("Door"));
    addFunction(door, 1, QStringLiteral("Two"), 'b', 5e-7);
    addFunction(door, 2, QStringLiteral("Three"), 'c', 5e-7);
    selected = {2};
    options({QentarPrint::TableEN13894});
    ASSERT_EQ(print(), 1);
    const RtfReader rtf = closed();
    const QString doorCell = QStringLiteral("A02 - Door");
    expectBodyRows(rowsWithEdges(rtf, PLrSummaryEdges),
                   {{{doorCell, "A02.01 - Two", "SIL 2", "d", "5.00e-07"}, "clvmgf"},
                    {{doorCell, "A02.02 - Three", "SIL 3", "d", "5.00e-07"}, "clvmrg"}});
    std::vector<int> colours;
    for (const RtfReader::Paragraph& paragraph : rtf.paragraphs())
        if (paragraph.text == QStringLiteral("d"))
            colours.push_back(colourOf(paragraph));
    EXPECT_EQ(colours, (std::vector<int>{0, 1}));
}

TEST_F(PLTreeReportFixture, AProjectJustOpenedReportsEveryFunctionsPLAndPFhAgainstItsPLr)
{
    // As opening leaves it: no function was shown in the tree, so none holds its PFH yet.
    PLTreeProject::Fill(document);
    selected = {PLTreeProject::RobotCellId, PLTreeProject::ConveyorId};
    options({QentarPrint::TableEN13894});
    ASSERT_EQ(print(), 1);
    const RtfReader rtf = closed();
    const std::vector<RtfReader::Row> rows = rowsWithEdges(rtf, PLrSummaryEdges);
    ASSERT_EQ(rows.size(), 4u);
    // Worked by hand from the subsystems' PFH of ISO 13849-1 Table K.1: door 1.01e-7 + 5e-9 +
    // 2.29e-7; curtain 1.61e-8 + 5.71e-6 of the category B motor of 20 years, PL b below its
    // PLr e; emergency stop 1.14e-6 of the category 1 button of 100 years, the cable excluded.
    const QString cell = QStringLiteral("A01 - Robot cell"), conveyor = QStringLiteral("A02 - Conveyor");
    const std::vector<ExpectedRow> expected = {
        {{cell, "A01.01 - Door interlock", "d", "d", "3.35e-07"}, "clvmgf"},
        {{cell, "A01.02 - Light curtain", "e", "b", "5.73e-06"}, "clvmrg"},
        {{conveyor, "A02.01 - Emergency stop", "-", "c", "1.14e-06"}, "clvmgf"},
    };
    expectBodyRows(rows, expected);
    EXPECT_EQ(colourOf(paragraphOf(rtf, QStringLiteral("b"))), 1) << "PL b below PLr e";
}

// ---------------------------------------------------------------- PL summary with subsystems

TEST_F(PLTreeReportFixture, PLSummaryTitlesEachAccessPointAndListsItsFunctionsWithTheirSubsystems)
{
    PLTreeProject::Fill(document);
    addAccessPoint(12, QStringLiteral("Without functions"));
    selected = {PLTreeProject::RobotCellId, PLTreeProject::ConveyorId, 12};
    document.SetPrintHeadingStartingLevel(2);
    CRiskZone& cell = *document.GetAccessPointsArray().GetById(PLTreeProject::RobotCellId);
    FuncData& door = *cell.GetSFByCode(PLTreeProject::DoorInterlockSF);
    // The safety PLC without a PFH.
    (*std::next(door.GetSubsistemas()->begin()))->SetDirectPFh(0.0);
    options({QentarPrint::PLSummary});
    ASSERT_EQ(print(), 1);
    const RtfReader rtf = closed();

    EXPECT_EQ(headingTexts(rtf), (QStringList{WithSBTitle, QStringLiteral("A01: Robot cell"),
                                              QStringLiteral("A02: Conveyor")}))
        << "an access point without functions gets no table";
    for (const RtfReader::Paragraph& heading : rtf.headings())
        EXPECT_EQ(heading.outlineLevel(), heading.text == WithSBTitle ? 1 : 2);
    const std::vector<RtfReader::Row> rows = rowsWithEdges(rtf, PLSummaryEdges);
    // Robot cell: header, 2 functions, 3 + 2 subsystems; conveyor: header, 1 + 2.
    ASSERT_EQ(rows.size(), 8u + 4u);
    EXPECT_TRUE(rows[0].source.contains("\\trhdr\\trkeep"));
    EXPECT_EQ(rows[0].cellTexts(), (QStringList{QStringLiteral("Function"), QStringLiteral("Subsystem"),
                                                QStringLiteral("PLr"), QStringLiteral("PL"), QStringLiteral("PFh")}));
    EXPECT_EQ(rows[1].cellTexts()[0], QStringLiteral("A01.01 - Door interlock"));
    EXPECT_EQ(rows[1].cellTexts()[2], QStringLiteral("d"));
    ASSERT_GT(door.GetPFh(), 0.0);
    EXPECT_EQ(rows[1].cellTexts()[4], QString::asprintf("%.2e", door.GetPFh()));
    EXPECT_EQ(mergeOf(rows[1].cells[0]), QByteArray("clvmgf"));
    const QStringList subsystems{QStringLiteral("Door switches"), QStringLiteral("Safety PLC"),
                                 QStringLiteral("Contactors")};
    auto subsystem = door.GetSubsistemas()->begin();
    for (int i = 0; i < 3; ++i, ++subsystem) {
        SCOPED_TRACE(i);
        const RtfReader::Row& row = rows[2 + i];
        EXPECT_EQ(mergeOf(row.cells[0]), QByteArray("clvmrg"));
        EXPECT_TRUE(row.cells[0].text.isEmpty());
        EXPECT_EQ(row.cells[1].text.trimmed(), subsystems[i]);
        EXPECT_TRUE(row.cells[2].text.isEmpty() && row.cells[3].text.isEmpty());
        const double pfh = (*subsystem)->GetPFh();
        EXPECT_EQ(row.cells[4].text, pfh == 0.0 ? QStringLiteral("-") : QString::asprintf("%.2e", pfh));
        EXPECT_TRUE(row.source.contains("pngblip")) << "the subsystem icon";
    }
    EXPECT_EQ(rows[3].cells[4].text, QStringLiteral("-"));
    EXPECT_EQ(colourOf(paragraphOf(rtf, QStringLiteral("-"))), 1) << "a subsystem without PFH fails";
    EXPECT_EQ(rows[5].cellTexts()[0], QStringLiteral("A01.02 - Light curtain"));
    EXPECT_EQ(rtf.count("brdrb"), 2) << "a rule after each table";
    for (const RtfReader::Picture& icon : rtf.pictures())
        EXPECT_FALSE(icon.image.isNull());
}

TEST_F(PLTreeReportFixture, TheLineSeparatorIsABottomRuleOfItsSizeThatLaterParagraphsLose)
{
    file.GetParagraphFormat().spaceBefore = 30;
    PLTreeReport::PrintLineSeparator(file, 9);
    EXPECT_EQ(file.GetParagraphFormat().spaceBefore, 30);
    EXPECT_FALSE(file.GetParagraphFormat().borderOn);
    file.StartParagraph(QStringLiteral("after"), true);
    const RtfReader rtf = closed();
    EXPECT_EQ(rtf.count("brdrb"), 1);
    EXPECT_TRUE(rtf.source().contains("\\brdrb\\brdrs\\brdrw9"));
    EXPECT_FALSE(paragraphOf(rtf, QStringLiteral("after")).has("brdrb"));
}

} // namespace PLTreeReportTest
