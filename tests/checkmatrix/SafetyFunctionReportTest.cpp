#include "AppServicesFixture.h"
#include "DocumentLayoutBuilder.h"
#include "PLReportRtf.h"
#include "RtfReader.h"
#include "RtfReportCells.h"
#include "ValidationProject.h"
#include "ValidationTabFixture.h"

#include "document/CPrintWorkList.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "modules/checkmatrix/CValidationView.h"
#include "modules/checkmatrix/reports/CSafetyFunctionReport.h"
#include "modules/checkmatrix/reports/CValidationReport.h"
#include "modules/checkmatrix/reports/OutLinkPairs.h"
#include "modules/checkmatrix/reports/ReportPartFlags.h"
#include "modules/checkmatrix/reports/StatusMarking.h"
#include "modules/common/ModuleSupport.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "reports/QentarPrint.h"
#include "riskdata/CRiskZone.h"
#include "reports/CRTFWriter.h"
#include "riskdata/RiskGraph.h"
#include "serialization/CPicture.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace SafetyFunctionReportTest {

using namespace LayoutMatrixSpace;
using PLReportRtf::mergeOf;
using PLReportRtf::rowsWithEdges;

constexpr int W = CValidationReport::PortraitWidth;
constexpr int L = CValidationReport::LandscapeWidth;
const std::vector<int> SummaryHeadingEdges{1701, 4536, 8505, L - 2268, L - 1559, L - 850, L};
// A body row of a function without a picture: access point, function, reaction, element
// picture, kind, element, PLr/PL, nop, status.
const std::vector<int> SummaryBodyEdges{1701, 4536, 8505, 9072, 9780, L - 2268, L - 1559, L - 850, L};
const std::vector<int> ComponentEdges{992, 1559, 2835, 4252, 5433, W - 2268, W - 1559, W - 850, W};

constexpr long InputsSubsystem = 101;
constexpr long OutputsSubsystem = 102;
constexpr long LogicSubsystem = 103;

// The validation project with the drive function (on Press) realised by the door switch and
// the emergency stop as inputs, the IO module as logic and the contactor as output; the
// other two functions have no elements.
class SafetyFunctionReportTest : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        logOnEditor();
        knowOnlyElementTypes(ValidationProject::ElementTypes());
        // The shipped database's report tables, empty here: texts keep their defaults.
        exec(QStringLiteral("CREATE TABLE [REPORT_MSG_EN] (CtrlID TEXT, Descripcion TEXT);"
                            "CREATE TABLE [CHECKMATRIX_UI_EN] (CtrlID TEXT, Descripcion TEXT);"));
        document = ValidationProject::Open();
        ASSERT_NE(document, nullptr);
        host->document = document.get();
        auto element = [this](long id) { return dynamic_cast<CLayoutElement*>(document->LayoutFindElementById(id)); };
        input1 = element(1001);
        input2 = element(3001);
        ioModule = element(32001);
        output = element(9001);
        ASSERT_TRUE(input1 && input2 && ioModule && output);
        DocumentLayoutBuilder layout(*document);
        layout.subsystem(InputsSubsystem, true, {input1, input2});
        layout.subsystem(LogicSubsystem, true, {ioModule});
        layout.subsystem(OutputsSubsystem, true, {output});
        auto& functions = document->GetPLGfxData().GetSafetyFunctionMap();
        for (long subsystem : {InputsSubsystem, LogicSubsystem, OutputsSubsystem})
            functions[MatrixLayout::DriveFunction].GetPLGfxSubsystems()->IdRefAdd(subsystem);
        functions[MatrixLayout::DriveFunction].SetName(QStringLiteral("Guard stop"));
        functions[MatrixLayout::DriveFunction].SetReaction(QStringLiteral("Drive off"));
        report = std::make_unique<CValidationReport>(*document, ZubFormatRpt{});
        writer = std::make_unique<CSafetyFunctionReport>(*report);
        StatusMarking::SetMarked(true);
        // Reconciled once beforehand, so the report runs without asking.
        host->boxAnswers = {MsgBox::IDYES};
        ASSERT_TRUE(ReassignInconsistentTests(document.get()));
        host->boxes.clear();
        host->boxAnswers.clear();
    }

    void TearDown() override
    {
        StatusMarking::SetMarked(true);
        g_pfnUIGetCtrlText = nullptr;
        PLReportRtf::translations().clear();
        writer.reset();
        report.reset();
        host->document = nullptr;
        AppServicesFixture::TearDown();
    }

    // The pass and fail texts known to the language database, as a marked report shows them.
    static void knowStatusTexts()
    {
        PLReportRtf::translations()[{QStringLiteral("RODEDEZAV_UI"), QStringLiteral("LABEL_PASS")}] = "Pass";
        PLReportRtf::translations()[{QStringLiteral("RODEDEZAV_UI"), QStringLiteral("LABEL_FAIL")}] = "Fail";
        ModuleSupport::StoreLookup(PLReportRtf::lookup);
    }

    RtfReader headerPart(int flags = 0)
    {
        const QString path = folder.filePath(QStringLiteral("header.rtf"));
        EXPECT_TRUE(writer->WriteValidationHeaderPart(path, true, flags));
        return RtfReader::fromFile(path);
    }

    RtfReader functionPart(long id, std::vector<CLayoutElement*>& elements, int flags = 0)
    {
        const QString path = folder.filePath(QStringLiteral("function.rtf"));
        auto& function = document->GetPLGfxData().GetSafetyFunctionMap()[id];
        EXPECT_TRUE(writer->WriteSafetyFunctionPart(path, id, function, elements, flags));
        return RtfReader::fromFile(path);
    }

    // The safety functions' report, as the host's report writer asks the tab's view for it.
    RtfReader reportAsTheHostAsks()
    {
        CValidationView view;
        view.SetDocument(document.get());
        CPrintWorkWord work;
        work.SetKind(QentarPrint::StepByStep);
        work.AddOption(QentarPrint::StepByStepSF, QString());
        const QString target = folder.filePath(QStringLiteral("report.rtf"));
        ZubFormatRpt format;
        RTF_DOCUMENT_FORMAT paper;
        EXPECT_EQ(view.SaveViewData(target, {}, format, paper, &work, 0), 1);
        return RtfReader::fromFile(target);
    }

    // Every element complete: its tests passed and its validations done.
    void completeAll()
    {
        for (CLayoutElement* element : {input1, input2, ioModule, output})
            if (auto* validable = dynamic_cast<CValidableElement*>(element)) {
                for (auto& test : validable->GetValidationParams())
                    test->SetPassed(1);
                validable->SetSoftValidation(1);
                validable->SetDrawingValidation(1);
                validable->SetFuncValidation(1);
            }
    }

    QTemporaryDir folder;
    std::unique_ptr<CMovrekDoc> document;
    std::unique_ptr<CValidationReport> report;
    std::unique_ptr<CSafetyFunctionReport> writer;
    CLayoutElement* input1 = nullptr;
    CLayoutElement* input2 = nullptr;
    CLayoutElement* ioModule = nullptr;
    CLayoutElement* output = nullptr;
};

TEST_F(SafetyFunctionReportTest, SummaryIsLandscapeWithItsEdgesAndMergesRepeatedKinds)
{
    // The function's operations up to a whole count: 52 would read as a better MTTFd.
    document->GetPLGfxData().GetSafetyFunctionMap()[MatrixLayout::DriveFunction].SetNop(52.2);
    const RtfReader read = headerPart();
    ASSERT_TRUE(read.isWellFormed());
    // The summary's section turns the page.
    EXPECT_TRUE(std::any_of(read.tokens().begin(), read.tokens().end(), [](const RtfReader::Token& token) {
        return token.name == "pgwsxn" && token.value == 16839;
    }));
    EXPECT_GE(read.count("lndscpsxn"), 1);

    const std::vector<RtfReader::Row> headings = rowsWithEdges(read, SummaryHeadingEdges);
    ASSERT_EQ(headings.size(), 1u);
    EXPECT_TRUE(headings[0].has("trhdr"));
    EXPECT_EQ(headings[0].cellTexts(), (QStringList{"ACCESS POINT", "SAFETY FUNCTION", "REACTION", "ELEMENT",
                                                    "PLr/PL", "Nop", "Status"}));

    // The guard stop's four elements, then a row for each of the functions without elements.
    const std::vector<RtfReader::Row> body = rowsWithEdges(read, SummaryBodyEdges);
    ASSERT_EQ(body.size(), 6u);
    const QByteArray kindMerges[] = {"clvmgf", "clvmrg", "", ""};
    // The IO module is of no kind.
    const QString kinds[] = {"Inputs", "", "", "Outputs"};
    for (size_t r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(mergeOf(body[r].cells[4]), kindMerges[r]);
        EXPECT_EQ(body[r].cells[4].text.trimmed(), kinds[r]);
        // The function's cells span its four rows, its texts in the first.
        EXPECT_EQ(mergeOf(body[r].cells[1]), r == 0 ? "clvmgf" : "clvmrg");
        EXPECT_EQ(mergeOf(body[r].cells[8]), r == 0 ? "clvmgf" : "clvmrg");
    }
    EXPECT_EQ(body[0].cells[0].text.trimmed(), "A01 - Press");
    EXPECT_EQ(body[0].cells[1].text.trimmed(), "A01.01 - Guard stop");
    EXPECT_EQ(body[0].cells[2].text.trimmed(), "Drive off");
    EXPECT_TRUE(body[1].cells[1].text.trimmed().isEmpty());
    EXPECT_EQ(body[0].cells[5].text.trimmed(), "1001 : Type 1\nFront guard switch");
    EXPECT_EQ(body[0].cells[7].text.trimmed(), "53");
    // The contactor's row closes the function with a thick bottom border.
    EXPECT_TRUE(body[3].cells[5].format.end() != std::find(body[3].cells[5].format.begin(),
                                                             body[3].cells[5].format.end(), "brdrw25"));
}

TEST_F(SafetyFunctionReportTest, SummaryCountsFunctionsWithoutElementsAndGivesThemARow)
{
    CRTFWriter rtf;
    const QString path = folder.filePath(QStringLiteral("summary.rtf"));
    ASSERT_EQ(report->OpenReportPart(rtf, path, true), L);
    int flags = 0;
    const int edges[CSafetyFunctionReport::SummaryEdges] = {1701, 4536, 8505, L - 2268, L - 1559, L - 850, L};
    EXPECT_EQ(writer->WriteSafetyFunctionSummary(rtf, edges, flags), 3);
    ASSERT_EQ(rtf.Close(), CRTFWriter::Success);
    const RtfReader read = RtfReader::fromFile(path);
    EXPECT_EQ(rowsWithEdges(read, SummaryBodyEdges).size(), 6u);
    // Without headings for titles the title is a repeated row of its own, in capitals.
    const std::vector<RtfReader::Row> title = rowsWithEdges(read, {L});
    ASSERT_EQ(title.size(), 1u);
    EXPECT_TRUE(title[0].has("trhdr"));
    EXPECT_EQ(title[0].cellTexts(), QStringList{"SUMMARY OF SAFETY FUNCTIONS FOR VALIDATION"});
}

TEST_F(SafetyFunctionReportTest, FunctionPictureGetsACellMergedOverTheFunctionsRows)
{
    QImage drawn(40, 30, QImage::Format_RGB32);
    drawn.fill(Qt::darkGreen);
    CPicture picture;
    ASSERT_NE(picture.CreateFromTrueColorBitmap(drawn), 0);
    document->GetPLGfxData().GetSafetyFunctionMap()[MatrixLayout::DriveFunction].SetPicture(&picture);

    std::vector<int> edges = SummaryBodyEdges;
    edges.insert(edges.begin() + 1, 1701 + 737);
    const RtfReader read = headerPart();
    const std::vector<RtfReader::Row> body = rowsWithEdges(read, edges);
    ASSERT_EQ(body.size(), 4u);
    for (size_t r = 0; r < body.size(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(mergeOf(body[r].cells[1]), r == 0 ? "clvmgf" : "clvmrg");
    }
    EXPECT_EQ(body[0].cells[2].text.trimmed(), "A01.01 - Guard stop");
    // The 40 x 30 picture fits 623 twips square.
    const std::vector<RtfReader::Picture> pictures = read.pictures();
    EXPECT_TRUE(std::any_of(pictures.begin(), pictures.end(), [](const RtfReader::Picture& shown) {
        return shown.widthGoal == 623 && shown.heightGoal == 467 && shown.image.width() == 40;
    }));
}

TEST_F(SafetyFunctionReportTest, ComponentsTableHasItsNineEdgesAndListsTheFunctionsElements)
{
    // The door switch wears by its operations, shown up to a whole count as one lower would
    // read as a better MTTFd; the other elements have no count.
    PerformanceLevelCalculation::CPLDiagramData& model = document->GetPLGfxData();
    PerformanceLevelCalculation::BElement& worn = model.GetMapOfElements()[model.GetElRefByLayoutId(1001)];
    worn.SetMTTFdFrom(PerformanceLevelCalculation::ElementMTTFdFromB10d);
    worn.SetB10d(2000000);
    worn.SetNop(7999.2);
    std::vector<CLayoutElement*> elements;
    const RtfReader read = functionPart(MatrixLayout::DriveFunction, elements);
    EXPECT_EQ(elements, (std::vector<CLayoutElement*>{input1, input2, ioModule, output}));

    const std::vector<RtfReader::Row> rows = rowsWithEdges(read, ComponentEdges);
    ASSERT_EQ(rows.size(), 5u);
    const RtfReader::Row& heading = rows[0];
    EXPECT_TRUE(heading.cells[1].has("clmgf"));
    EXPECT_TRUE(heading.cells[2].has("clmrg"));
    EXPECT_EQ(heading.cells[1].text.trimmed(), "Matrix Code");
    EXPECT_EQ(heading.cells[5].text.trimmed(), "Funtional Description");
    EXPECT_EQ(heading.cells[7].text.trimmed(), "MT /\nT10d");
    const QByteArray kindMerges[] = {"clvmgf", "clvmrg", "", ""};
    for (size_t r = 1; r < rows.size(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(mergeOf(rows[r].cells[0]), kindMerges[r - 1]);
        EXPECT_TRUE(rows[r].cells[0].has("clcbpat2"));
        EXPECT_EQ(rows[r].cells[6].text.trimmed(), r == 1 ? "8000" : "-");
    }
    EXPECT_EQ(rows[1].cells[7].text.trimmed(), "250.0");
    EXPECT_EQ(rows[1].cells[0].text.trimmed(), "Inputs");
    EXPECT_EQ(rows[4].cells[0].text.trimmed(), "Outputs");

    const std::vector<RtfReader::Row> title = rowsWithEdges(read, {W});
    ASSERT_FALSE(title.empty());
    EXPECT_EQ(title.back().cellTexts(), QStringList{"COMPONENTS OF THE SAFETY FUNCTION FOR VALIDATION"});
    // Identification row above the function's data.
    const auto [identification, index] = RtfReportCells::rowWithCell(read, QStringLiteral("ACCESS POINT:"));
    ASSERT_GE(index, 0);
    EXPECT_EQ(identification.edges(), (std::vector<int>{2835, 6520, W}));
    EXPECT_EQ(identification.cells[1].text.trimmed(), "A01 - Press");
    EXPECT_EQ(identification.cells[2].text.trimmed(), "SAFETY FUNCTION:\n01 - Guard stop");
}

TEST_F(SafetyFunctionReportTest, FunctionWithoutElementsHasNoComponentsTable)
{
    std::vector<CLayoutElement*> elements{input1};
    const RtfReader read = functionPart(MatrixLayout::RelayFunction, elements);
    EXPECT_TRUE(elements.empty());
    EXPECT_TRUE(rowsWithEdges(read, ComponentEdges).empty());
    EXPECT_FALSE(read.text().contains(QStringLiteral("COMPONENTS OF THE SAFETY FUNCTION")));
    EXPECT_TRUE(read.text().contains(QStringLiteral("Performance Level (PLr):")));
}

// Under IEC 62061 the function's stored letter is a SIL: SIL 3 must not read as PLr c.
TEST_F(SafetyFunctionReportTest, UnderIEC62061TheRequiredLevelIsTheFunctionsSIL)
{
    PerformanceLevelCalculation::FuncDataPLGfx& function =
        document->GetPLGfxData().GetSafetyFunctionMap()[MatrixLayout::DriveFunction];
    function.SetPLrOption(PerformanceLevelCalculation::PLrDirect);
    function.SetDirectPLr('c');
    document->SetNormativeGraph(RisksAssessmentSpace::RiskGraph::IEC62061);
    const std::vector<RtfReader::Row> body = rowsWithEdges(headerPart(), SummaryBodyEdges);
    ASSERT_FALSE(body.empty());
    const QString summaryLevels = body[0].cells[6].text.trimmed();
    EXPECT_TRUE(summaryLevels.startsWith(QStringLiteral("SIL 3/"))) << summaryLevels.toStdString();

    std::vector<CLayoutElement*> elements;
    EXPECT_EQ(RtfReportCells::valueAfter(functionPart(MatrixLayout::DriveFunction, elements),
                                         QStringLiteral("Performance Level (PLr):"))
                  .first,
              QStringLiteral("SIL 3"));
}

TEST_F(SafetyFunctionReportTest, NoteUnderTheComponentsOnlyWhenTheDatabaseHasOne)
{
    std::vector<CLayoutElement*> elements;
    EXPECT_FALSE(functionPart(MatrixLayout::DriveFunction, elements).text().contains(QStringLiteral("Read me")));

    PLReportRtf::translations()[{QStringLiteral("REPORT_MSG"), QStringLiteral("LABEL_STTABNOTE")}] = "Read me";
    ModuleSupport::StoreLookup(PLReportRtf::lookup);
    const RtfReader read = functionPart(MatrixLayout::DriveFunction, elements);
    const std::vector<RtfReader::Row> single = rowsWithEdges(read, {W});
    ASSERT_FALSE(single.empty());
    EXPECT_EQ(single.back().cellTexts(), QStringList{"Read me"});
    EXPECT_TRUE(PLReportRtf::paragraphOf(read, QStringLiteral("Read me")).has("i"));
}

struct HeadingCase
{
    int flags;
    bool headingInTemplate;
    QStringList headings;
};

class HeaderHeadingCases : public SafetyFunctionReportTest, public ::testing::WithParamInterface<HeadingCase>
{
};

TEST_P(HeaderHeadingCases, HeaderWritesTheHeadingsItsFlagsAsk)
{
    document->SetHeadingIsInTemplate(GetParam().headingInTemplate ? 1 : 0);
    document->SetPrintPageBreakBefore(1);
    const RtfReader read = headerPart(GetParam().flags);
    // The host capitalizes the summary's title as a heading.
    EXPECT_EQ(PLReportRtf::headingTexts(read), GetParam().headings);
    // The summary's title is a row of the table only where it is no heading.
    EXPECT_EQ(rowsWithEdges(read, {L}).size(), GetParam().flags & ReportPartFlags::TitlesAsHeadings ? 0u : 1u);
    EXPECT_EQ(document->GetPrintPageBreakBefore(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, HeaderHeadingCases,
    ::testing::Values(HeadingCase{0, false, {}},
                      HeadingCase{ReportPartFlags::TitlesAsHeadings, false,
                                  {"Step by Step validation", "Summary of safety functions for validation"}},
                      HeadingCase{ReportPartFlags::TitlesAsHeadings, true,
                                  {"Summary of safety functions for validation"}}));

struct StatusCase
{
    bool marked;
    bool complete;
    // Colour index and text of the status cells of the summary and of an input's row, and of
    // the IO module's row.
    int colour;
    QString text;
    int ioColour;
    QString ioText;
};

class StatusMarkingCases : public SafetyFunctionReportTest, public ::testing::WithParamInterface<StatusCase>
{
};

TEST_P(StatusMarkingCases, StatusCellsFollowTheMarking)
{
    const StatusCase c = GetParam();
    knowStatusTexts();
    StatusMarking::SetMarked(c.marked);
    if (c.complete)
        completeAll();

    const std::vector<RtfReader::Row> summary = rowsWithEdges(headerPart(), SummaryBodyEdges);
    ASSERT_FALSE(summary.empty());
    const RtfReader::Cell& functionStatus = summary[0].cells.back();
    EXPECT_EQ(functionStatus.text.trimmed(), c.text);
    // A passed function keeps its status cell white.
    EXPECT_TRUE(functionStatus.has("clcbpat" + QByteArray::number(c.complete ? 3 : c.colour)));

    std::vector<CLayoutElement*> elements;
    const std::vector<RtfReader::Row> rows = rowsWithEdges(functionPart(MatrixLayout::DriveFunction, elements),
                                                           ComponentEdges);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[1].cells[8].text.trimmed(), c.text);
    EXPECT_TRUE(rows[1].cells[8].has("clcbpat" + QByteArray::number(c.colour)));
    EXPECT_EQ(rows[3].cells[8].text.trimmed(), c.ioText);
    EXPECT_TRUE(rows[3].cells[8].has("clcbpat" + QByteArray::number(c.ioColour)));
}

INSTANTIATE_TEST_SUITE_P(Modes, StatusMarkingCases,
                         ::testing::Values(StatusCase{true, false, 1, "Fail", 3, "-"},
                                           StatusCase{true, true, 4, "Pass", 3, "-"},
                                           StatusCase{false, false, 3, "", 3, "-"},
                                           StatusCase{false, true, 3, "", 3, "-"}));

// A sheet part that names its element, so the joined report shows where each sheet went.
CSafetyFunctionReport::SheetWriter namingSheets(CValidationReport& report)
{
    return [&report](const QString& file, CLayoutElement* element, bool, int&) {
        CRTFWriter rtf;
        if (!report.OpenReportPart(rtf, file, false))
            return false;
        rtf.StartParagraph(QStringLiteral("SHEET %1").arg(element->GetId()), true);
        return rtf.Close() == CRTFWriter::Success;
    };
}

TEST_F(SafetyFunctionReportTest, RunJoinsHeaderThenEachFunctionFollowedByItsSheets)
{
    writer->SetSheetWriter(namingSheets(*report));
    const QString target = folder.filePath(QStringLiteral("report.rtf"));
    int flags = ReportPartFlags::ReportStart;
    writer->WriteSafetyFunctionReport(target, true, flags);
    EXPECT_EQ(flags, ReportPartFlags::TitlesAsHeadings);
    EXPECT_TRUE(host->boxes.empty());

    const RtfReader read = RtfReader::fromFile(target);
    ASSERT_TRUE(read.isWellFormed());
    const QString text = read.text();
    QStringList order;
    for (const QString& mark : {QStringLiteral("Step by Step validation"), QStringLiteral("SAFETY FUNCTION:\n01 - "),
                                QStringLiteral("SHEET 1001"), QStringLiteral("SHEET 3001"),
                                QStringLiteral("SHEET 32001"), QStringLiteral("SHEET 9001"),
                                QStringLiteral("SAFETY FUNCTION:\n02 - "), QStringLiteral("SAFETY FUNCTION:\n03 - ")})
        order << QString::number(text.indexOf(mark));
    QStringList ascending = order;
    std::sort(ascending.begin(), ascending.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    EXPECT_FALSE(order.contains(QStringLiteral("-1"))) << qPrintable(order.join(u','));
    EXPECT_EQ(order, ascending);
    EXPECT_EQ(text.count(QStringLiteral("SHEET")), 4);
    // The report's heading once, in the first function's part; the header's own heading too.
    EXPECT_EQ(PLReportRtf::headingTexts(read).count(QStringLiteral("Validation report")), 1);
    EXPECT_LT(text.indexOf(QStringLiteral("Validation report")),
              text.indexOf(QStringLiteral("SAFETY FUNCTION:\n01 - Guard stop")));
    EXPECT_EQ(PLReportRtf::headingTexts(read).count(QStringLiteral("Step by Step validation")), 1);
}

TEST_F(SafetyFunctionReportTest, ElementOfTwoFunctionsGetsItsSheetAfterEach)
{
    document->GetPLGfxData().GetSafetyFunctionMap()[MatrixLayout::RelayFunction].GetPLGfxSubsystems()->IdRefAdd(
        OutputsSubsystem);
    writer->SetSheetWriter(namingSheets(*report));
    const QString target = folder.filePath(QStringLiteral("report.rtf"));
    int flags = ReportPartFlags::ReportStart;
    writer->WriteSafetyFunctionReport(target, false, flags);
    const QString text = RtfReader::fromFile(target).text();
    EXPECT_EQ(text.count(QStringLiteral("SHEET 9001")), 2);
    EXPECT_GT(text.lastIndexOf(QStringLiteral("SHEET 9001")), text.indexOf(QStringLiteral("SAFETY FUNCTION:\n03 - ")));
}

TEST_F(SafetyFunctionReportTest, NothingIsWrittenWithoutElementsOrWhenReconciliationIsDeclined)
{
    const QString target = folder.filePath(QStringLiteral("report.rtf"));
    int flags = ReportPartFlags::ReportStart;

    // The project as read holds a stale step list: the user is asked and declines.
    std::unique_ptr<CMovrekDoc> stale = ValidationProject::Open();
    ASSERT_NE(stale, nullptr);
    host->boxes.clear();
    CValidationReport staleReport(*stale, ZubFormatRpt{});
    CSafetyFunctionReport(staleReport).WriteSafetyFunctionReport(target, true, flags);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_TRUE(host->boxes[0].prompt.startsWith(QStringLiteral("Inconsistencies"))) << qPrintable(host->boxes[0].prompt);
    EXPECT_FALSE(QFile::exists(target));

    CMovrekDoc empty;
    CValidationReport emptyReport(empty, ZubFormatRpt{});
    CSafetyFunctionReport(emptyReport).WriteSafetyFunctionReport(target, true, flags);
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_EQ(flags, ReportPartFlags::ReportStart);
}

// A function nothing realises yet has nothing validated: the summary the engineer signs lists it
// as failing rather than leaving it out, while the function beside it passes.
TEST_F(SafetyFunctionReportTest, FunctionsWithoutElementsFailInTheSummaryOfTheReport)
{
    knowStatusTexts();
    completeAll();
    const std::vector<RtfReader::Row> body = rowsWithEdges(reportAsTheHostAsks(), SummaryBodyEdges);
    EXPECT_TRUE(host->boxes.empty());
    ASSERT_EQ(body.size(), 6u);
    QStringList functions;
    QStringList states;
    for (const RtfReader::Row& row : body) {
        functions << row.cells[1].text.trimmed();
        states << row.cells[8].text.trimmed();
    }
    const auto functionText = [this](long id) {
        const auto& function = document->GetPLGfxData().GetSafetyFunctionMap()[id];
        const RisksAssessmentSpace::CRiskZone* point = document->GetAccesPointById(function.GetAccessPointId());
        return (point->GetAccessPointTag() + QString::asprintf(".%02ld - ", id) + function.GetName()).trimmed();
    };
    EXPECT_EQ(functions.mid(4),
              (QStringList{functionText(MatrixLayout::DirectFunction), functionText(MatrixLayout::RelayFunction)}));
    EXPECT_EQ(states, (QStringList{"Pass", "", "", "", "Fail", "Fail"}));
    for (size_t r = 4; r < body.size(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_TRUE(body[r].cells[5].text.trimmed().isEmpty()) << "no element";
        EXPECT_TRUE(mergeOf(body[r].cells[1]).isEmpty()) << "a row of its own";
    }
}

// The emergency stop was validated on all its outputs when it came to act on the contactor as
// well; the report the user asks for reconciles the contactor's steps, which were never run.
TEST_F(SafetyFunctionReportTest, StepsTheReportReassignsAreUntestedAndFailTheirFunction)
{
    knowStatusTexts();
    completeAll();
    CLayoutLink* stopToContactor = nullptr;
    for (CLayoutObject* object : document->GetLayoutLinkLst()) {
        auto* link = static_cast<CLayoutLink*>(object);
        if (link->GetInputElement() == input2 && link->GetOutputElement() == output)
            stopToContactor = link;
    }
    ASSERT_NE(stopToContactor, nullptr);
    stopToContactor->DeleteValidationForOutput(output->GetId());

    host->boxAnswers = {MsgBox::IDYES};
    const RtfReader read = reportAsTheHostAsks();
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_TRUE(host->boxes[0].prompt.startsWith(QStringLiteral("Inconsistencies")));

    const ValidationParamList* steps = stopToContactor->GetStepbyStepValParams(output->GetId(), 0);
    ASSERT_NE(steps, nullptr);
    ASSERT_FALSE(steps->empty());
    for (const auto& step : *steps) {
        EXPECT_EQ(step->GetPassed(), 0) << qPrintable(step->GetDescription());
        EXPECT_TRUE(step->GetNote().isEmpty());
    }
    EXPECT_EQ(dynamic_cast<CValidableElement*>(input2)->HasValTestCompleted(), 0);

    const std::vector<RtfReader::Row> body = rowsWithEdges(read, SummaryBodyEdges);
    ASSERT_GE(body.size(), 4u);
    EXPECT_EQ(body[0].cells[1].text.trimmed(), "A01.01 - Guard stop");
    EXPECT_EQ(body[0].cells[8].text.trimmed(), "Fail");
}

} // namespace SafetyFunctionReportTest

namespace SafetyFunctionReportTest {

// With the tab's view the header part ends in the layout drawing, on a landscape page whose
// top and bottom margins leave room for the page header and footer.
class HeaderWithView : public ValidationTabFixture
{
};

TEST_F(HeaderWithView, HeaderPartEndsInTheLayoutDrawing)
{
    exec(QStringLiteral("CREATE TABLE [REPORT_MSG_EN] (CtrlID TEXT, Descripcion TEXT);"));
    QTemporaryDir folder;
    CValidationReport report(*document, ZubFormatRpt{});
    const QString path = folder.filePath(QStringLiteral("header.rtf"));
    ASSERT_TRUE(CSafetyFunctionReport(report).WriteValidationHeaderPart(path, false, 0));
    const RtfReader read = RtfReader::fromFile(path);
    ASSERT_TRUE(read.isWellFormed());
    const std::vector<RtfReader::Token>& tokens = read.tokens();
    const auto drawingSection = std::find_if(tokens.begin(), tokens.end(), [](const RtfReader::Token& token) {
        return token.name == "margtsxn" && token.value == 567 + 850;
    });
    ASSERT_NE(drawingSection, tokens.end());
    EXPECT_TRUE(std::any_of(drawingSection, tokens.end(),
                            [](const RtfReader::Token& token) { return token.name == "pngblip"; }));
    // Without the summary the part has no landscape section before the drawing's.
    EXPECT_FALSE(std::any_of(tokens.begin(), drawingSection,
                             [](const RtfReader::Token& token) { return token.name == "lndscpsxn"; }));
}

} // namespace SafetyFunctionReportTest
