#include "../document/DocumentTestHost.h"
#include "../document/report/ReportTestSupport.h"
#include "GoldenFile.h"
#include "GraphicModelTestSupport.h"
#include "PLDiagramFormFixture.h"
#include "PLDiagramProject.h"
#include "PLReportPartFixture.h"
#include "RtfReader.h"
#include "RtfReportCells.h"
#include "ScopedDefaultLocale.h"

#include "app/CViewMessage.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutElement.h"
#include "layout/drawing/CElementImage.h"
#include "modules/common/PLReportTable.h"
#include "modules/pldiagram/CMFCPropertyGridPropertyColor.h"
#include "modules/pldiagram/CTreeCtrlPL.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/report/PLReport.h"
#include "platform/NumberText.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "reports/CRTFWriter.h"
#include "reports/QentarPrint.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/RiskGraph.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>

namespace PLReportTest {

using namespace DocumentTestHost;
using namespace PerformanceLevelCalculation;
using namespace PLReportRtf;

const std::vector<int> PLrSummaryEdges{2693, 8363, 8788, 9213, 10064};
const std::vector<int> PLSummaryEdges{4536, 8363, 8788, 9213, 10064};
const std::vector<int> ReplacementEdges{1417, 5386, 7087, 8079, 9072, 10064};
const QString SummaryTitle = QStringLiteral("PLr Summary by Access Point");
const QString WithSBTitle = QStringLiteral("PL Summary (With Subsystems)");
const QString ReplacementTitle = QStringLiteral("Component replacement summary (Tm/T10d)");
const QString SFSummaryTitle = QStringLiteral("SF Summary");
const QString ReplacementNote =
    QStringLiteral("Components in red do not have Tm or T10d because they have not been assigned to an SF");

// The part's fixture with the graphic model's report list emptied after each test.
struct ReportFixture : PLReportPartFixture
{
    void TearDown() override
    {
        ReportSFList.clear();
        PLReportPartFixture::TearDown();
    }

    int print() { return PLReport::DoPrintSetOfAP(file, &document.GetAccessPointsArray(), &selected); }
    CPLDiagramData& model() { return document.GetPLGfxData(); }
    // A safety function of the access point at its place there, with a subsystem of its own
    // whose PL 'e' and PFH are given directly: the PFH decides the achieved PL.
    FuncDataPLGfx& addFunction(long id, const QString& name, char plr, double pfh, int accessPoint, unsigned order)
    {
        SubsistemaPLGfx logic;
        logic.SetName(name + QStringLiteral(" logic"));
        logic.SetPLFrom(PLDirect);
        logic.SetPL('e');
        logic.SetDirectPFh(pfh);
        model().InsertSBPair(FirstDirectSB + id, logic);
        FuncDataPLGfx& function = model().GetSafetyFunctionMap()[id];
        function.SetName(name);
        function.SetPLrOption(PLrDirect);
        function.SetDirectPLr(plr);
        function.SetAccessPointId(accessPoint);
        function.SetApOrder(order);
        function.GetPLGfxSubsystems()->IdRefAdd(FirstDirectSB + id);
        return function;
    }
    static constexpr long FirstDirectSB = 100;
};

// ---------------------------------------------------------------- conventions

TEST(PLReportNumbers, FormatsHoldInAnyLocaleAndOperationsRoundUp)
{
    const ScopedDefaultLocale german(QLocale(QLocale::German, QLocale::Germany));
    struct Case
    {
        double value;
        const char* wholeOperations;
    };
    const Case cases[] = {{52.5, "53"}, {52.3, "53"}, {1234567.01, "1234568"}, {7, "7"}, {-0.4, "0"}, {0, "0"}};
    for (const Case& c : cases)
        EXPECT_EQ(NumberText::OperationsRoundedUp(c.value), QLatin1String(c.wholeOperations)) << c.value;
    EXPECT_EQ(PLReport::Fixed2(12.5), QStringLiteral("12.50"));
    EXPECT_EQ(PLReport::Exponent2(2.474e-8), QStringLiteral("2.47e-08"));
}

TEST_F(ReportFixture, TablesRestoreTheirMarginsHeaderRowsRepeatAndFaultExclusionsAreBoldOrange)
{
    RTF_TABLEROW_FORMAT& row = file.GetTableRowFormat();
    row.cellPaddingLeft = row.cellPaddingTop = row.cellPaddingRight = row.cellPaddingBottom = 11;
    {
        PLReportTable table(file, document, PLReportTable::DetailMargin);
        EXPECT_EQ(file.GetTableRowFormat().cellPaddingTop, 43);
        file.GetParagraphFormat().tableText = true;
        file.GetParagraphFormat().keepTogether = true;
        table.StartRow({1000, 2000}, true);
        table.Cell(QStringLiteral("Head"), PLReportTable::Left, PLReportTable::Black, true);
        table.EmptyCell();
        table.EndRow();
        table.SetShading(PLReportTable::BodyShade);
        table.StartRow({1000, 2000});
        PLReport::FaultExcludedCell(table, document);
        table.Cell(QStringLiteral("low"), PLReportTable::Right, PLReportTable::Failing);
        table.EndRow();
    }
    EXPECT_EQ(file.GetTableRowFormat().cellPaddingTop, 11);
    EXPECT_FALSE(file.GetParagraphFormat().tableText);
    EXPECT_FALSE(file.GetParagraphFormat().keepTogether);
    EXPECT_FALSE(file.GetParagraphFormat().bold) << "a cell's weight lasts for the cell";
    EXPECT_EQ(file.GetParagraphFormat().fontColour, 0);

    const RtfReader rtf = closed();
    const std::vector<RtfReader::Row> rows = rtf.rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0].has("trhdr") && rows[0].has("trkeep"));
    EXPECT_FALSE(rows[1].has("trhdr"));
    EXPECT_TRUE(rows[0].cells[0].has("clcbpat2"));
    EXPECT_TRUE(rows[1].cells[0].has("clcbpat3"));
    EXPECT_TRUE(rows[1].has("trpaddt43"));
    const RtfReader::Paragraph fe = paragraphOf(rtf, QStringLiteral("FE"));
    EXPECT_TRUE(fe.has("b") && fe.has("qc"));
    const int colour = colourOf(fe);
    ASSERT_GT(colour, 0);
    ASSERT_LT(size_t(colour), rtf.colours().size());
    EXPECT_EQ(rtf.colours()[colour], qRgb(255, 180, 70));
    const RtfReader::Paragraph low = paragraphOf(rtf, QStringLiteral("low"));
    EXPECT_EQ(colourOf(low), 1);
    EXPECT_EQ(rtf.colours()[1], qRgb(255, 101, 101));
    EXPECT_TRUE(low.has("b0") && low.has("qr"));
}

// ---------------------------------------------------------------- driver

TEST_F(ReportFixture, WithoutADocumentOrAccessPointsNothingIsWritten)
{
    options({QentarPrint::TableEN13894});
    EXPECT_EQ(print(), 0) << "no access points";
    addAccessPoint(1, QStringLiteral("Door"));
    EXPECT_EQ(PLReport::DoPrintSetOfAP(file, nullptr, &selected), 0);
    document.SetFrame(nullptr);
    EXPECT_EQ(print(), 0) << "no active document";
    const RtfReader rtf = closed();
    EXPECT_TRUE(rtf.text().trimmed().isEmpty());
    EXPECT_TRUE(rtf.rows().empty());
}

TEST_F(ReportFixture, WithEveryOptionOffOnlyTheListIsBuilt)
{
    PLDiagramProject::Fill(document);
    selected = {PLDiagramProject::PressId, PLDiagramProject::CellId};
    options({QentarPrint::EN13894});
    EXPECT_EQ(print(), 1);
    EXPECT_EQ(ReportSFList.size(), 2u);
    EXPECT_FALSE(document.GetPrintPageBreakBefore());
    const RtfReader rtf = closed();
    EXPECT_FALSE(rtf.source().contains("\\pard")) << "not one paragraph";
    EXPECT_TRUE(rtf.rows().empty());
}

TEST_F(ReportFixture, TheListHoldsTheSelectedAccessPointsFunctionsByIdThenPlace)
{
    addAccessPoint(4, QStringLiteral("Hopper"));
    addAccessPoint(2, QStringLiteral("Door"));
    addAccessPoint(9, QStringLiteral("Unselected"));
    addFunction(1, QStringLiteral("Second on door"), 'c', 5e-7, 2, 2);
    addFunction(2, QStringLiteral("First on door"), 'c', 5e-7, 2, 1);
    addFunction(3, QStringLiteral("On hopper"), 'c', 5e-7, 4, 1);
    addFunction(4, QStringLiteral("Shared onto the door"), 'c', 5e-7, 9, 1);
    // The function of the unselected access point has a measure on the door: it is listed
    // under its own access point only.
    GraphicModelTestSupport::addHazardWithMeasures(*document.GetAccessPointsArray().GetById(2), {4});
    ASSERT_TRUE(model().GetSFAPRefs(4).count(2)) << "function 4 is shared on the door";
    selected = {4, 2, 77};
    PLReport::BuildReportSFList(document.GetAccessPointsArray(), selected);
    std::vector<std::pair<long, int>> listed;
    for (const FuncionData& entry : ReportSFList) {
        listed.emplace_back(entry.id, entry.accessPoint->GetID());
        EXPECT_EQ(entry.safetyFunction, &model().GetSafetyFunctionMap()[entry.id]);
        EXPECT_EQ(entry.reserved, 0);
    }
    EXPECT_EQ(listed, (std::vector<std::pair<long, int>>{{2, 2}, {1, 2}, {3, 4}}));
}

TEST_F(ReportFixture, EachOptionWritesItsSectionUnderItsHeadingInTheFixedOrder)
{
    PLDiagramProject::Fill(document);
    selected = {PLDiagramProject::PressId, PLDiagramProject::CellId};
    struct Case
    {
        int option;
        QString title;
        std::vector<int> edges;
    };
    const Case cases[] = {
        {QentarPrint::TableEN13894, SummaryTitle, PLrSummaryEdges},
        {QentarPrint::PLSummary, WithSBTitle, PLSummaryEdges},
        {QentarPrint::PLSBMTT10d, ReplacementTitle, ReplacementEdges},
        {QentarPrint::SFSummary, SFSummaryTitle, {}},
    };
    // The safety-function summary breaks pages of its own between access points and functions.
    int sfSummaryOwnBreaks = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        CRTFWriter part;
        const QString partPath = openPart(part, QStringLiteral("%1.rtf").arg(c.option));
        document.SetPrintPageBreakBefore(0);
        options({c.option});
        EXPECT_EQ(PLReport::DoPrintSetOfAP(part, &document.GetAccessPointsArray(), &selected), 1);
        EXPECT_TRUE(document.GetPrintPageBreakBefore()) << "the next chapter starts on a new page";
        ASSERT_EQ(part.Close(), CRTFWriter::Success);
        const RtfReader rtf = RtfReader::fromFile(partPath);
        const std::vector<RtfReader::Paragraph> headings = rtf.headings();
        ASSERT_FALSE(headings.empty());
        EXPECT_EQ(headings.front().text, c.title);
        EXPECT_EQ(headings.front().outlineLevel(), document.GetPrintHeadingStartingLevel() - 1);
        if (c.option == QentarPrint::SFSummary)
            sfSummaryOwnBreaks = rtf.count("page");
        else
            EXPECT_EQ(rtf.count("page"), 0) << "the first section continues the previous part";
        if (!c.edges.empty()) {
            EXPECT_FALSE(rowsWithEdges(rtf, c.edges).empty());
        }
    }

    options({QentarPrint::TableEN13894, QentarPrint::PLSummary, QentarPrint::PLSBMTT10d, QentarPrint::SFSummary});
    document.SetPrintPageBreakBefore(0);
    ASSERT_EQ(print(), 1);
    const RtfReader rtf = closed();
    QStringList sectionTitles = headingTexts(rtf);
    sectionTitles.removeIf([&](const QString& heading) {
        return heading != SummaryTitle && heading != WithSBTitle && heading != ReplacementTitle && heading != SFSummaryTitle;
    });
    EXPECT_EQ(sectionTitles, QStringList({SummaryTitle, WithSBTitle, ReplacementTitle, SFSummaryTitle}));
    ASSERT_GE(sfSummaryOwnBreaks, 0);
    EXPECT_EQ(rtf.count("page"), 3 + sfSummaryOwnBreaks) << "a page break between sections";
    for (const RtfReader::Row& row : rtf.rows()) {
        if (row.has("trhdr")) {
            EXPECT_TRUE(row.has("trkeep"));
        }
    }
}

TEST_F(ReportFixture, HeadingsInTheTemplateLeaveOutTheTitlesButNotThePageBreaks)
{
    PLDiagramProject::Fill(document);
    selected = {PLDiagramProject::PressId};
    document.SetHeadingIsInTemplate(1);
    document.SetPrintPageBreakBefore(1);
    options({QentarPrint::TableEN13894, QentarPrint::PLSBMTT10d});
    ASSERT_EQ(print(), 1);
    const RtfReader rtf = closed();
    const QStringList headings = headingTexts(rtf);
    EXPECT_FALSE(headings.contains(SummaryTitle));
    EXPECT_FALSE(headings.contains(ReplacementTitle));
    EXPECT_EQ(rtf.count("page"), 2) << "a pending break starts the first section on a new page too";
    EXPECT_FALSE(rowsWithEdges(rtf, PLrSummaryEdges).empty());
    EXPECT_FALSE(rowsWithEdges(rtf, ReplacementEdges).empty());
}

TEST_F(ReportFixture, TitlesComeFromTheLanguageDatabaseAtTheStartingLevel)
{
    PLDiagramProject::Fill(document);
    selected = {PLDiagramProject::PressId};
    translations()[{QStringLiteral("REPORT_MSG"), QStringLiteral("PLRSUMMARYBYACCESSPOINT_LABEL")}] =
        QStringLiteral("Resumen PLr");
    document.SetPrintHeadingStartingLevel(3);
    document.SetReportGlobalFontsize(11);
    options({QentarPrint::TableEN13894});
    ASSERT_EQ(print(), 1);
    const RtfReader rtf = closed();
    const std::vector<RtfReader::Paragraph> headings = rtf.headings();
    ASSERT_EQ(headings.size(), 1u);
    EXPECT_EQ(headings[0].text, QStringLiteral("Resumen PLr"));
    EXPECT_EQ(headings[0].outlineLevel(), 2);
    EXPECT_TRUE(paragraphOf(rtf, QStringLiteral("Access Point")).has("fs20")) << "one point below 11";
}

// ---------------------------------------------------------------- PLr summary

TEST_F(ReportFixture, PLrSummaryMergesEachRunOfOneAccessPointAndMarksWhatFails)
{
    RisksAssessmentSpace::CRiskZone& door = addAccessPoint(2, QStringLiteral("Door"));
    RisksAssessmentSpace::CRiskZone& hopper = addAccessPoint(4, QStringLiteral("Hopper"));
    FuncDataPLGfx& reached = addFunction(1, QStringLiteral("Reached"), 'd', 5e-7, 2, 1);
    FuncDataPLGfx& below = addFunction(2, QStringLiteral("Below"), 'd', 2e-6, 2, 2);
    FuncDataPLGfx& unset = addFunction(3, QStringLiteral("No PFH"), 'c', 0.0, 4, 1);
    FuncDataPLGfx& again = addFunction(4, QStringLiteral("Door again"), 'b', 5e-7, 2, 3);
    // A function whose PFH reaches no PL: "-" sorts below every letter.
    FuncDataPLGfx& none = addFunction(5, QStringLiteral("Too high"), 'a', 2e-4, 2, 4);
    const std::vector<FuncionData> list{{1, &reached, &door, 0},
                                        {2, &below, &door, 0},
                                        {3, &unset, &hopper, 0},
                                        {4, &again, &door, 0},
                                        {5, &none, &door, 0}};
    // The components of "Too high" are not correct: one of its subsystems has no architecture.
    SubsistemaPLGfx empty;
    empty.SetName(QStringLiteral("Empty"));
    empty.SetCategory(Category3);
    model().InsertSBPair(51, empty);
    none.GetPLGfxSubsystems()->IdRefAdd(51);
    PLReport::DoPrintPLrSummaryByAP(file, list);
    const RtfReader rtf = closed();

    const std::vector<RtfReader::Row> rows = rowsWithEdges(rtf, PLrSummaryEdges);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_TRUE(rows[0].has("trhdr") && rows[0].has("trkeep"));
    EXPECT_EQ(rows[0].cellTexts(),
              (QStringList{QStringLiteral("Access Point"), QStringLiteral("Function"), QStringLiteral("PLr"),
                           QStringLiteral("PL"), QStringLiteral("PFh")}));
    const QString doorCell = door.GetAccessPointTag() + QStringLiteral(" - Door");
    const QString hopperCell = hopper.GetAccessPointTag() + QStringLiteral(" - Hopper");
    const QString tag = door.GetAccessPointTag();
    const std::vector<ExpectedRow> expected = {
        {{doorCell, tag + QStringLiteral(".01 - Reached"), "d", "d", "5.00e-07"}, "clvmgf"},
        {{doorCell, tag + QStringLiteral(".02 - Below"), "d", "c", "2.00e-06"}, "clvmrg"},
        {{hopperCell, hopper.GetAccessPointTag() + QStringLiteral(".03 - No PFH"), "c", "", "-"}, "clvmgf"},
        {{doorCell, tag + QStringLiteral(".04 - Door again"), "b", "d", "5.00e-07"}, "clvmgf"},
        {{doorCell, tag + QStringLiteral(".05 - Too high"), "a", "-", "2.00e-04"}, "clvmrg"},
    };
    expectBodyRows(rows, expected);
    EXPECT_EQ(colourOf(paragraphOf(rtf, tag + QStringLiteral(".05 - Too high"))), 1) << "components not correct";
    EXPECT_EQ(colourOf(paragraphOf(rtf, tag + QStringLiteral(".02 - Below"))), 0) << "only the PL fails";
    EXPECT_EQ(colourOf(paragraphOf(rtf, QStringLiteral("c"))), 1) << "PL c below PLr d";
    EXPECT_EQ(colourOf(paragraphOf(rtf, QStringLiteral("-"))), 1) << "no PL reached";
    EXPECT_EQ(colourOf(paragraphOf(rtf, QStringLiteral("2.00e-06"))), 0) << "only the PL cell fails";
    const RtfReader::Paragraph accessPointCell = paragraphOf(rtf, hopperCell);
    EXPECT_TRUE(accessPointCell.has("b") && accessPointCell.has("qc"));
    EXPECT_TRUE(paragraphOf(rtf, QStringLiteral("5.00e-07")).has("b0"));
}

// Given PLr b, the guard door would reach it on its PFH, but its contactors score 64.9 against
// common cause failures: the verification fails it, the tree shows it red and it reaches no PL.
TEST_F(ReportFixture, PLrSummaryJudgesEachFunctionAsTheVerificationDoesWhenWritten)
{
    PLDiagramProject::Fill(document);
    model().GetSafetyFunctionById(PLDiagramProject::GuardDoorSF)->SetDirectPLr('b');
    selected = {PLDiagramProject::PressId, PLDiagramProject::CellId};
    options({QentarPrint::TableEN13894});
    ASSERT_EQ(print(), 1);
    const RtfReader rtf = closed();

    double guardDoorPFh = 0;
    for (long id : {PLDiagramProject::GuardSwitchesSB, PLDiagramProject::IoModuleSB, PLDiagramProject::PlcSB,
                    PLDiagramProject::ContactorsSB})
        guardDoorPFh += model().GetSBById(id)->GetPFh();
    const QString label = document.GetAccessPointsArray().GetById(PLDiagramProject::PressId)->GetAccessPointTag()
        + QStringLiteral(".01 - Guard door");
    const std::vector<RtfReader::Row> rows = rowsWithEdges(rtf, PLrSummaryEdges);
    const auto guardDoor = std::find_if(rows.begin(), rows.end(), [&](const RtfReader::Row& row) {
        return row.cells.size() == 5 && row.cells[1].text.trimmed() == label;
    });
    ASSERT_NE(guardDoor, rows.end());
    EXPECT_EQ(guardDoor->cells[3].text.trimmed(), QStringLiteral("-"));
    EXPECT_EQ(guardDoor->cells[4].text.trimmed(), PLReport::Exponent2(guardDoorPFh)) << "summed from its subsystems";
    EXPECT_EQ(colourOf(paragraphOf(rtf, label)), 1) << "its contactors fail";
    EXPECT_EQ(colourOf(paragraphOf(rtf, QStringLiteral("-"))), 1) << "no PL reached";
    // The project keeps the marks the tree shows.
    EXPECT_EQ(model().GetSBById(PLDiagramProject::ContactorsSB)->IsCorrect(), 0);
}

// Under IEC 62061 a function's stored 'c' is SIL 3, which only PL e reaches: with PL c the
// grid, the PLr summary and the SF summary fail the function, with PL e they pass it.
TEST_F(ReportFixture, UnderIEC62061ASILIsJudgedByThePLItNeeds)
{
    PLDiagramProject::Fill(document);
    document.SetNormativeGraph(RisksAssessmentSpace::RiskGraph::IEC62061);
    SubsistemaPLGfx& solution = *model().GetSBById(PLDiagramProject::SolutionSB);
    solution.SetPL('c');
    solution.SetPLDirectNoBind(QStringLiteral("c"));
    solution.SetDirectPFh(2e-6);
    const RisksAssessmentSpace::CRiskZone& door = addAccessPoint(2, QStringLiteral("Door"));
    struct Case
    {
        long id;
        long subsystem;
        const char* pl;
        bool fails;
    };
    // The safety solution and the safety PLC, each alone in a function of SIL 3.
    const Case cases[] = {{11, PLDiagramProject::SolutionSB, "c", true}, {12, PLDiagramProject::PlcSB, "e", false}};
    for (const Case& c : cases) {
        FuncDataPLGfx function;
        function.SetName(QStringLiteral("Reaches %1").arg(QLatin1String(c.pl)));
        function.SetPLrOption(PLrDirect);
        function.SetDirectPLr('c');
        function.SetNop(8760);
        function.SetAccessPointId(door.GetID());
        function.GetPLGfxSubsystems()->IdRefAdd(c.subsystem);
        ASSERT_EQ(model().AddSafetyFunction(c.id, function), 1);
    }

    CPlDiagramForm form;
    SetUpPLDiagramForm(form, document, folder.path());
    form.show();
    CViewMessage::Send(&form, CViewMessage::UpdateView, nullptr, 1);
    CTreeCtrlPL* tree = form.GetTree();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pl);
        QTreeWidgetItem* node = tree->FindItemByData(c.id, CTreeCtrlPL::ImageSafetyFunction, nullptr);
        ASSERT_NE(node, nullptr);
        tree->scrollToItem(node);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
        ASSERT_EQ(tree->currentItem(), node);
        EXPECT_EQ(form.GetRow(CPlDiagramForm::SafetyFunctionGroup, CPlDiagramForm::SFPLr)->text(1),
                  QStringLiteral("SIL 3"));
        const auto* pl = form.GetRow(CPlDiagramForm::SafetyFunctionGroup, CPlDiagramForm::SFPL);
        EXPECT_EQ(pl->text(1), QLatin1String(c.pl));
        EXPECT_EQ(pl->IsError(), c.fails);
    }
    g_pFormObj = nullptr;

    selected = {door.GetID()};
    options({QentarPrint::TableEN13894, QentarPrint::SFSummary, QentarPrint::PL});
    ASSERT_EQ(print(), 1);
    const RtfReader rtf = closed();
    const std::vector<RtfReader::Row> summary = rowsWithEdges(rtf, PLrSummaryEdges);
    std::vector<RtfReader::Row> calculated;
    for (const RtfReader::Row& row : rtf.rows())
        if (!row.cells.empty() && row.cells.front().text.trimmed() == QStringLiteral("PL CALCULATED:"))
            calculated.push_back(row);
    ASSERT_EQ(summary.size(), 3u);
    ASSERT_EQ(calculated.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.pl);
        const RtfReader::Row& row = summary[i + 1];
        ASSERT_EQ(row.cells.size(), 5u);
        EXPECT_EQ(row.cells[2].text.trimmed(), QStringLiteral("SIL 3"));
        EXPECT_EQ(row.cells[3].text.trimmed(), QLatin1String(c.pl));
        EXPECT_EQ(RtfReportCells::colourOf(row.source.mid(row.source.indexOf("SIL 3")), QLatin1String(c.pl)),
                  c.fails ? 1 : 0);
        ASSERT_EQ(calculated[i].cells.size(), 3u);
        EXPECT_EQ(calculated[i].cells[2].text.trimmed(), QLatin1String(c.pl));
        EXPECT_TRUE(calculated[i].cells[2].has(c.fails ? "clcbpat6" : "clcbpat4"));
    }

    // The stored 'c' is still SIL 3 in the project read back.
    const QString saved = folder.filePath(QStringLiteral("sil.zub"));
    ASSERT_TRUE(document.OnSaveDocument(saved));
    CMovrekDoc reread{&clock};
    ASSERT_TRUE(reread.OnOpenDocument(saved));
    for (const Case& c : cases) {
        FuncDataPLGfx* function = reread.GetPLGfxData().GetSafetyFunctionById(c.id);
        ASSERT_NE(function, nullptr);
        EXPECT_EQ(function->GetPLr(), 'c');
        EXPECT_EQ(reread.GetPLGfxData().Verify(function), c.fails ? 0 : 1) << c.pl;
    }
}

TEST_F(ReportFixture, AnEmptyListGivesTheHeaderRowAlone)
{
    PLReport::DoPrintPLrSummaryByAP(file, {});
    const std::vector<RtfReader::Row> rows = closed().rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].edges(), PLrSummaryEdges);
    EXPECT_TRUE(rows[0].has("trhdr"));
}

// ---------------------------------------------------------------- PL summary with subsystems

TEST_F(ReportFixture, PLSummaryListsEachFunctionWithItsSubsystemsUnderTheAccessPointsHeading)
{
    PLDiagramProject::Fill(document);
    addAccessPoint(12, QStringLiteral("Without functions"));
    selected = {PLDiagramProject::PressId, PLDiagramProject::CellId, 12};
    document.SetPrintHeadingStartingLevel(2);
    options({QentarPrint::PLSummary});
    ASSERT_EQ(print(), 1);
    const RtfReader rtf = closed();

    EXPECT_EQ(headingTexts(rtf),
              (QStringList{WithSBTitle, QStringLiteral("A03: Cell"), QStringLiteral("A07: Press")}));
    for (const RtfReader::Paragraph& heading : rtf.headings())
        EXPECT_EQ(heading.outlineLevel(), heading.text == WithSBTitle ? 1 : 2);
    const std::vector<RtfReader::Row> rows = rowsWithEdges(rtf, PLSummaryEdges);
    // Per access point a header, one row per function, one per subsystem.
    ASSERT_EQ(rows.size(), 2u + 2u + 8u);
    EXPECT_EQ(rows[0].cellTexts(), (QStringList{QStringLiteral("Function"), QStringLiteral("Subsystem"),
                                                QStringLiteral("PLr"), QStringLiteral("PL"), QStringLiteral("PFh")}));
    const RisksAssessmentSpace::CRiskZone& cell = *document.GetAccessPointsArray().GetById(PLDiagramProject::CellId);
    const QStringList function = rows[1].cellTexts();
    EXPECT_EQ(function[0], cell.GetAccessPointTag() + QStringLiteral(".02 - Emergency stop"));
    EXPECT_EQ(function[1], QString());
    EXPECT_EQ(function[2], QStringLiteral("b"));
    EXPECT_EQ(mergeOf(rows[1].cells[0]), QByteArray("clvmgf"));
    for (int i = 2; i <= 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(mergeOf(rows[i].cells[0]), QByteArray("clvmrg"));
        EXPECT_TRUE(rows[i].cells[0].text.isEmpty());
        EXPECT_TRUE(rows[i].cells[2].text.isEmpty() && rows[i].cells[3].text.isEmpty());
        EXPECT_TRUE(rows[i].source.contains("pngblip")) << "the subsystem icon";
    }
    // Input, logic, output.
    const CPLDiagramData& data = model();
    EXPECT_EQ(rows[2].cells[1].text.trimmed(), data.GetSBById(PLDiagramProject::EmergencyStopSB)->GetName());
    EXPECT_EQ(rows[3].cells[1].text.trimmed(), data.GetSBById(PLDiagramProject::PlcSB)->GetName());
    EXPECT_EQ(rows[5].cells[1].text.trimmed(), data.GetSBById(PLDiagramProject::ValveSB)->GetName());
    EXPECT_TRUE(rows[6].has("trhdr")) << "the next access point's table";
    EXPECT_EQ(rtf.count("brdrb"), 2) << "a rule after each table";
    EXPECT_FALSE(rtf.source().contains("Without functions"));
    EXPECT_EQ(rtf.pictures().size(), 8u);
    for (const RtfReader::Picture& icon : rtf.pictures())
        EXPECT_FALSE(icon.image.isNull());
}

TEST_F(ReportFixture, ASubsystemWithoutPFHShowsAFailingDash)
{
    PLDiagramProject::Fill(document);
    selected = {PLDiagramProject::CellId};
    SubsistemaPLGfx* valve = model().GetSBById(PLDiagramProject::ValveSB);
    ASSERT_NE(valve, nullptr);
    // An MTTFd below the tables gives it none, when the function is judged too.
    valve->SetMTTFdFrom(MTTFdDirect);
    valve->SetDirectMTTFd(1.0);
    valve->SetChannelsPFh(0.0);
    ASSERT_EQ(valve->GetPFh(), 0.0);
    options({QentarPrint::PLSummary});
    ASSERT_EQ(print(), 1);
    const RtfReader rtf = closed();
    const std::vector<RtfReader::Row> rows = rowsWithEdges(rtf, PLSummaryEdges);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[5].cells[4].text, QStringLiteral("-"));
    EXPECT_EQ(colourOf(paragraphOf(rtf, QStringLiteral("-"))), 1);
}

// ---------------------------------------------------------------- replacement summary

// A component that wears out by operations: T10d = B10d / nop, at 1000 operations a year.
BElement elementWithT10d(const QString& name, double t10d)
{
    BElement element;
    element.SetName(name);
    element.SetMTTFdFrom(ElementMTTFdFromB10d);
    element.SetB10d(t10d * 1000.0);
    element.SetNop(1000);
    return element;
}

struct ReplacementFixture : ReportFixture
{
    // A subsystem due for replacement: its T10d, or its Tm when its PL is given directly.
    SubsistemaPLGfx& addSubsystem(long id, sbCategories category, std::initializer_list<std::vector<long>> first,
                                  std::initializer_list<std::vector<long>> second = {},
                                  std::initializer_list<std::vector<long>> test = {})
    {
        SubsistemaPLGfx subsystem;
        subsystem.SetName(QStringLiteral("SB%1").arg(id));
        subsystem.SetCategory(category);
        subsystem.SetT10d(5.0);
        const auto fill = [](SCanalPLGfx& channel, std::initializer_list<std::vector<long>> blocks) {
            for (const std::vector<long>& ids : blocks) {
                BloquePLGfx block;
                for (long element : ids)
                    block.AddElementRefToBl(element);
                channel.AddBlock(block);
            }
        };
        fill(*subsystem.GetFirstChannelGfx(), first);
        fill(*subsystem.GetRealSecondChannel(), second);
        fill(*subsystem.GetTestChannelGfx(), test);
        model().InsertSBPair(id, subsystem);
        return *model().GetSBById(id);
    }
    void addElement(long id, const BElement& element) { model().GetMapOfElements()[id] = element; }
    // A function that uses the subsystems.
    void useInFunction(std::initializer_list<long> subsystems)
    {
        FuncDataPLGfx& function = model().GetSafetyFunctionMap()[long(model().GetSFCount() + 1)];
        for (long id : subsystems)
            function.GetPLGfxSubsystems()->IdRefAdd(id);
    }
    std::vector<QStringList> bodyRows(const RtfReader& rtf)
    {
        std::vector<QStringList> texts;
        for (const RtfReader::Row& row : rowsWithEdges(rtf, ReplacementEdges))
            if (!row.has("trhdr"))
                texts.push_back(row.cellTexts().mid(1));
        return texts;
    }
};

TEST_F(ReplacementFixture, EveryComponentThatWearsOutShowsItsT10dWhetherDueOrNot)
{
    addElement(1, elementWithT10d(QStringLiteral("E1 long"), 40));
    addElement(2, elementWithT10d(QStringLiteral("E2 short"), 15));
    addElement(3, elementWithT10d(QStringLiteral("E3 long"), 40));
    BElement worn;
    worn.SetName(QStringLiteral("E4 worn"));
    worn.SetMTTFdFrom(ElementMTTFdFromB10d);
    // Round and long figures both with all their digits.
    worn.SetB10d(2000000);
    worn.SetNop(1234567);
    addElement(4, worn);
    addSubsystem(1, Category1, {{1, 2, 3}, {4}});
    useInFunction({1});
    PLReport::DoPrintComponentReplacementSummary(file);
    const RtfReader rtf = closed();
    const std::vector<RtfReader::Row> rows = rowsWithEdges(rtf, ReplacementEdges);
    ASSERT_FALSE(rows.empty());
    EXPECT_TRUE(rows[0].has("trhdr") && rows[0].has("trkeep"));
    EXPECT_EQ(rows[0].cellTexts(), (QStringList{QStringLiteral("Image"), QStringLiteral("Components"),
                                                QStringLiteral("User code"), QStringLiteral("Tm / T10d"),
                                                QStringLiteral("B10d"), QStringLiteral("Nop")}));
    EXPECT_EQ(bodyRows(rtf), (std::vector<QStringList>{{"E1 long", "", "40.00", "40000", "1000"},
                                                       {"E2 short", "", "15.00", "15000", "1000"},
                                                       {"E3 long", "", "40.00", "40000", "1000"},
                                                       {"E4 worn", "", "1.62", "2000000", "1234567"}}));
    EXPECT_EQ(colourOf(paragraphOf(rtf, QStringLiteral("E2 short"))), 0);
    EXPECT_FALSE(rtf.text().contains(ReplacementNote)) << "no red row for the note to explain";
}

TEST_F(ReplacementFixture, SubsystemsWithoutAFunctionComeLastInTheFailingColour)
{
    addElement(1, elementWithT10d(QStringLiteral("Orphan"), 15));
    addElement(2, elementWithT10d(QStringLiteral("Used"), 15));
    addElement(3, elementWithT10d(QStringLiteral("Fine"), 30));
    addSubsystem(1, Category1, {{1}});
    addSubsystem(2, Category1, {{2}});
    addSubsystem(3, Category1, {{3}}).SetT10d(30.0);
    useInFunction({2, 3});
    PLReport::DoPrintComponentReplacementSummary(file);
    const RtfReader rtf = closed();
    EXPECT_EQ(bodyRows(rtf), (std::vector<QStringList>{{"Used", "", "15.00", "15000", "1000"},
                                                       {"Fine", "", "30.00", "30000", "1000"},
                                                       {"Orphan", "", "-", "-", "-"}}));
    EXPECT_EQ(colourOf(paragraphOf(rtf, QStringLiteral("Orphan"))), 1);
    EXPECT_EQ(colourOf(paragraphOf(rtf, QStringLiteral("Used"))), 0);
    const RtfReader::Paragraph note = paragraphOf(rtf, ReplacementNote);
    EXPECT_TRUE(note.has("sb120"));
    EXPECT_FALSE(note.has("intbl")) << "the note stands below the table";
}

TEST_F(ReplacementFixture, ChannelsExaminedFollowTheCategoryAndTheSameComponentMark)
{
    struct Case
    {
        const char* name;
        sbCategories category;
        std::initializer_list<std::vector<long>> second;
        std::initializer_list<std::vector<long>> test;
        QStringList listed;
    };
    const Case cases[] = {
        {"category 2: the test channel, not the second channel", Category2, {{3}}, {{4}}, {"First", "Test"}},
        {"category 3: both channels", Category3, {{3}}, {{4}}, {"First", "Second"}},
        {"the same component in both channels: channel 1 only", Category3, {{2}}, {}, {"First"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model().DeleteAll();
        addElement(2, elementWithT10d(QStringLiteral("First"), 10));
        addElement(3, elementWithT10d(QStringLiteral("Second"), 10));
        addElement(4, elementWithT10d(QStringLiteral("Test"), 10));
        addSubsystem(1, c.category, {{2}}, c.second, c.test);
        useInFunction({1});
        CRTFWriter part;
        const QString partPath = openPart(part, QStringLiteral("channels.rtf"));
        PLReport::DoPrintComponentReplacementSummary(part);
        ASSERT_EQ(part.Close(), CRTFWriter::Success);
        QStringList names;
        for (const QStringList& row : bodyRows(RtfReader::fromFile(partPath)))
            names << row.first();
        EXPECT_EQ(names, c.listed);
    }
}

TEST_F(ReplacementFixture, DirectPLSubsystemsGoByTheirMissionTime)
{
    addElement(1, elementWithT10d(QStringLiteral("Channel one"), 100));
    addElement(2, elementWithT10d(QStringLiteral("Channel two"), 100));
    addElement(3, elementWithT10d(QStringLiteral("Direct element"), 100));
    SubsistemaPLGfx& direct = addSubsystem(1, Category3, {{1}}, {{2}});
    direct.SetPLFrom(PLDirect);
    direct.SetMT(12.5);
    SubsistemaPLGfx& onlyElement = addSubsystem(2, Category1, {});
    onlyElement.SetPLFrom(PLDirect);
    onlyElement.SetMT(8);
    onlyElement.SetDirectElementRef(3);
    SubsistemaPLGfx& longLived = addSubsystem(3, Category1, {{1}});
    longLived.SetPLFrom(PLDirect);
    longLived.SetMT(20);
    useInFunction({1, 2, 3});
    PLReport::DoPrintComponentReplacementSummary(file);
    EXPECT_EQ(bodyRows(closed()), (std::vector<QStringList>{{"SB1", "", "12.50", "-", "-"},
                                                           {"SB1", "", "12.50", "-", "-"},
                                                           {"SB2", "", "8.00", "-", "-"}}));
}

TEST_F(ReplacementFixture, AnUnknownT10dIsAnErrorWhereAFunctionUsesItAndEmptyChannelsGiveNothing)
{
    BElement endless = elementWithT10d(QStringLiteral("Endless"), 10);
    endless.SetB10d(std::numeric_limits<double>::infinity());
    addElement(1, endless);
    BElement idle = elementWithT10d(QStringLiteral("Idle"), 10);
    idle.SetNop(0); // no operations: B10d / nop is no number of years
    addElement(4, idle);
    addElement(2, elementWithT10d(QStringLiteral("Endless orphan"), 10));
    model().GetMapOfElements()[2].SetB10d(std::numeric_limits<double>::infinity());
    addSubsystem(1, Category1, {{1}, {4}});
    addSubsystem(2, Category1, {{2}});
    addSubsystem(3, Category1, {});
    useInFunction({1, 3});
    PLReport::DoPrintComponentReplacementSummary(file);
    const RtfReader rtf = closed();
    EXPECT_EQ(bodyRows(rtf), (std::vector<QStringList>{{"Endless", "", "Error", "", ""},
                                                       {"Idle", "", "Error", "", ""},
                                                       {"Endless orphan", "", "-", "-", "-"}}));
    EXPECT_TRUE(paragraphOf(rtf, ReplacementNote).text == ReplacementNote);
}

TEST_F(ReplacementFixture, OnlyComponentsWithAB10dHaveAT10dWhateverTheSubsystemsFigure)
{
    // An MTTFd of 150 years given directly holds for the mission time: no T10d of 15 years.
    BElement sensor;
    sensor.SetName(QStringLiteral("Light curtain"));
    sensor.SetMTTFdFrom(ElementMTTFdDirect);
    sensor.SetMTTFdDirect(150);
    addElement(1, sensor);
    addElement(2, elementWithT10d(QStringLiteral("Interlock"), 12.5));
    addElement(3, elementWithT10d(QStringLiteral("Contactor"), 60));
    // Two channels of unequal MTTFd: the subsystem's tenth of their MTTFd is above 20 years.
    addSubsystem(1, Category3, {{1}, {2}}, {{3}}).SetT10d(67.0);
    useInFunction({1});
    PLReport::DoPrintComponentReplacementSummary(file);
    EXPECT_EQ(bodyRows(closed()), (std::vector<QStringList>{{"Interlock", "", "12.50", "12500", "1000"},
                                                           {"Contactor", "", "60.00", "60000", "1000"}}));
}

TEST_F(ReplacementFixture, TheUserCodeTitleLosesItsColons)
{
    translations()[{QStringLiteral("RODEDEZAV_UI"), QStringLiteral("LABEL_USERCODE")}] = QStringLiteral("Code: user:");
    addElement(1, elementWithT10d(QStringLiteral("Fine"), 100));
    addSubsystem(1, Category1, {{1}}).SetT10d(25.0);
    useInFunction({1});
    PLReport::DoPrintComponentReplacementSummary(file);
    const std::vector<RtfReader::Row> rows = closed().rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].cellTexts()[2], QStringLiteral("Code user"));
}

TEST_F(ReplacementFixture, WithNothingThatWearsOutTheSectionIsLeftOutHeadingAndAll)
{
    BElement sensor;
    sensor.SetName(QStringLiteral("Light curtain"));
    sensor.SetMTTFdFrom(ElementMTTFdDirect);
    sensor.SetMTTFdDirect(150);
    addElement(1, sensor);
    addSubsystem(1, Category1, {{1}});
    useInFunction({1});
    EXPECT_FALSE(PLReport::HasComponentReplacements());
    addAccessPoint(1, QStringLiteral("Door"));
    options({QentarPrint::PLSBMTT10d});
    ASSERT_EQ(print(), 1);
    const RtfReader rtf = closed();
    EXPECT_FALSE(rtf.text().contains(ReplacementTitle)) << qPrintable(rtf.text());
    EXPECT_TRUE(rtf.rows().empty());

    // One component with a B10d is enough for the section.
    addElement(2, elementWithT10d(QStringLiteral("Door switch"), 40));
    addSubsystem(2, Category1, {{2}});
    useInFunction({2});
    EXPECT_TRUE(PLReport::HasComponentReplacements());
}

TEST_F(ReportFixture, ReplacementRowsShowTheLayoutElementsPictureElseTheirOwnAndTheUserCode)
{
    PLDiagramProject::Fill(document);
    BElement* relay = model().GetElById(PLDiagramProject::ElementAuxRelay);
    auto* layout = dynamic_cast<LayoutMatrixSpace::CElementImage*>(
        model().FindLayoutElementByLayoutId(PLDiagramProject::AuxRelay));
    ASSERT_TRUE(relay && layout);
    ASSERT_EQ(layout->GetImage(), nullptr) << "the fixture's relay is drawn without a picture of its own";
    // The element's picture stands up, the layout's lies: each fills the 567-twip box its way.
    QImage upright(20, 40, QImage::Format_RGB32);
    upright.fill(Qt::blue);
    relay->SetPicture(&upright);
    QImage lying(40, 20, QImage::Format_RGB32);
    lying.fill(Qt::green);
    struct Case
    {
        const char* name;
        bool layoutPicture;
        int width;
        int height;
    };
    for (const Case& c : {Case{"the element's own picture", false, 283, 567}, Case{"the layout's picture", true, 567, 283}}) {
        SCOPED_TRACE(c.name);
        if (c.layoutPicture)
            layout->SetImage(lying);
        CRTFWriter part;
        const QString partPath = openPart(part, QStringLiteral("pictures.rtf"));
        PLReport::DoPrintComponentReplacementSummary(part);
        ASSERT_EQ(part.Close(), CRTFWriter::Success);
        const RtfReader rtf = RtfReader::fromFile(partPath);
        const auto* layoutElement = model().FindLayoutElementByLayoutId(PLDiagramProject::AuxRelay);
        bool found = false;
        for (const RtfReader::Row& row : rowsWithEdges(rtf, ReplacementEdges)) {
            if (row.cells[1].text != relay->GetName())
                continue;
            found = true;
            EXPECT_EQ(row.cells[2].text, layoutElement->GetUserCode());
            EXPECT_EQ(row.cells[3].text, PLReport::Fixed2(relay->GetT10d()));
            EXPECT_EQ(RtfReader(row.source).pictures().size(), 1u);
        }
        EXPECT_TRUE(found) << "the relay worn before its T10d is listed";
        const std::vector<RtfReader::Picture> pictures = rtf.pictures();
        ASSERT_EQ(pictures.size(), 1u) << "no other element of the fixture has a picture";
        EXPECT_EQ(pictures[0].widthGoal, c.width);
        EXPECT_EQ(pictures[0].heightGoal, c.height);
    }
}

// ---------------------------------------------------------------- golden

TEST_F(ReportFixture, TheSummariesOfTheFixtureProjectKeepTheirForm)
{
    PLDiagramProject::Fill(document);
    // Verified as the tab verifies the diagram, which gives each function its PFH.
    for (auto& [id, function] : model().GetSafetyFunctionMap())
        model().Verify(&function);
    selected = {PLDiagramProject::PressId, PLDiagramProject::CellId};
    options({QentarPrint::TableEN13894, QentarPrint::PLSummary, QentarPrint::PLSBMTT10d});
    ASSERT_EQ(print(), 1);
    const RtfReader rtf = closed();
    ASSERT_TRUE(rtf.isWellFormed());
    static const QRegularExpression pictureData(QStringLiteral("(\\\\pichgoal-?\\d+)\\s[0-9a-f\\s]+\\}"));
    QByteArray body = rtf.source().mid(rtf.source().indexOf("\\pard"));
    body.chop(body.size() - body.lastIndexOf('}'));
    EXPECT_TRUE(GoldenFile::Matches(QString::fromLatin1(body).replace(pictureData, QStringLiteral("\\1 ...}")).toLatin1(),
                                    QStringLiteral("rtf/pl-summary.rtf")));
}

} // namespace PLReportTest
