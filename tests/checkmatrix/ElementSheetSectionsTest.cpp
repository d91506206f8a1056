#include "AppServicesFixture.h"
#include "GoldenFile.h"
#include "PLReportRtf.h"
#include "RtfReader.h"
#include "RtfReportCells.h"
#include "ValidationProject.h"

#include "app/ExModuleExports.h"
#include "layout/CLayoutESSElement.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "modules/checkmatrix/reports/CElementSheetSections.h"
#include "modules/checkmatrix/reports/CValidationReport.h"
#include "modules/checkmatrix/reports/OutLinkPairs.h"
#include "modules/checkmatrix/reports/StatusMarking.h"
#include "reports/CRTFWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace ElementSheetSectionsTest {

using namespace LayoutMatrixSpace;
using Edges = std::vector<int>;

// The sections written into a part of the fixture's project and read back; the pass and fail
// texts and the texts a test adds known to the module's lookup.
class ElementSheetSections : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PLReportRtf::translations().clear();
        translate("RODEDEZAV_UI", "LABEL_PASS", "Pass");
        translate("RODEDEZAV_UI", "LABEL_FAIL", "Fail");
        g_pfnUIGetCtrlText = PLReportRtf::lookup;
        StatusMarking::SetMarked(true);
        document = ValidationProject::Open();
        ASSERT_NE(document, nullptr);
        report = std::make_unique<CValidationReport>(*document, ZubFormatRpt{});
        ASSERT_TRUE(report->IsValid());
    }

    void TearDown() override
    {
        g_pfnUIGetCtrlText = nullptr;
        PLReportRtf::translations().clear();
        StatusMarking::SetMarked(true);
    }

    static void translate(const char* section, const char* key, const char* text)
    {
        PLReportRtf::translations()[{QString::fromLatin1(section), QString::fromLatin1(key)}] = QString::fromUtf8(text);
    }

    template <class Element = CLayoutElement>
    Element* element(long id) const
    {
        return dynamic_cast<Element*>(document->LayoutFindElementById(id));
    }

    // A portrait part holding what write puts there.
    RtfReader written(const std::function<void(CElementSheetSections&, CRTFWriter&, int width)>& write)
    {
        const QString path = report->PartPath(QStringLiteral("section.rtf"));
        CRTFWriter rtf;
        const int width = report->OpenReportPart(rtf, path, false);
        EXPECT_EQ(width, CValidationReport::PortraitWidth);
        CElementSheetSections sections(*report);
        write(sections, rtf, width);
        EXPECT_EQ(rtf.Close(), CRTFWriter::Success);
        return RtfReader::fromFile(path);
    }

    OutLinkPairs outputs(std::initializer_list<long> ids) const
    {
        OutLinkPairs pairs;
        for (long id : ids)
            pairs.push_back({element(id), nullptr, {}});
        return pairs;
    }

    struct Collected
    {
        OutLinkPairs outputs;
        ResetLinkPairs resets;
        LogicBlockList blocks;
    };
    Collected collected(long inputId) const
    {
        Collected result;
        SeenOutLinks seen;
        CollectOutLinkPairs(document.get(), seen, element(inputId), result.outputs, result.resets, result.blocks);
        return result;
    }

    static std::vector<QStringList> texts(const RtfReader& read)
    {
        std::vector<QStringList> rows;
        for (const RtfReader::Row& row : read.rows()) {
            QStringList cells;
            for (const RtfReader::Cell& cell : row.cells)
                cells << cell.text.trimmed();
            rows.push_back(cells);
        }
        return rows;
    }

    std::unique_ptr<CMovrekDoc> document;
    std::unique_ptr<CValidationReport> report;
};

QStringList cells(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list << QString::fromUtf8(text);
    return list;
}

// ---------------------------------------------------------------- outputs

TEST_F(ElementSheetSections, FiveOutputsFillTheLeftPairFirstOverThreeRows)
{
    const OutLinkPairs pairs = outputs({9001, 10001, 11001, 9002, 38001});
    const RtfReader read = written([&](auto& sections, auto& rtf, int width) {
        sections.WriteOutputsSection(rtf, &pairs, 1134, width);
    });

    const std::vector<RtfReader::Row> rows = read.rows();
    ASSERT_EQ(rows.size(), 4u);
    for (const RtfReader::Row& row : rows) {
        EXPECT_EQ(row.edges(), (Edges{1134, 4962, 5244, 6378, 10207}));
        // The spacer between the pairs shows no rule above or below.
        EXPECT_FALSE(row.cells[2].has("clbrdrt") || row.cells[2].has("clbrdrb"));
        EXPECT_TRUE(row.cells[2].has("clcbpat3") && row.cells[2].has("clbrdrl"));
    }
    const std::vector<QStringList> shown = texts(read);
    EXPECT_EQ(shown[0], cells({"OUTPUTS", "DESCRIPTION", "", "OUTPUTS", "DESCRIPTION"}));
    // A user code follows the tag in a paragraph of its own; without one the tag stands alone.
    EXPECT_EQ(shown[1], cells({"9001\nK1", "Main contactor", "", "9002", "Robot contactor"}));
    EXPECT_EQ(shown[2], cells({"10001", "Press drive", "", "38001", "Warning lamp"}));
    EXPECT_EQ(shown[3], cells({"11001\nY1", "Clamp valve", "", "", ""}));
    // Titles on silver, outputs on white.
    EXPECT_TRUE(rows[0].cells[0].has("clcbpat2"));
    EXPECT_TRUE(rows[1].cells[0].has("clcbpat3"));
}

TEST_F(ElementSheetSections, OutputsKeepTheirGoldenForm)
{
    const OutLinkPairs pairs = outputs({9001, 10001, 11001, 9002, 38001});
    const RtfReader read = written([&](auto& sections, auto& rtf, int width) {
        sections.WriteOutputsSection(rtf, &pairs, 1134, width);
    });
    EXPECT_TRUE(GoldenFile::Matches(RtfReportCells::goldenFragment(read), QStringLiteral("rtf/val-outputs.rtf")));
}

TEST_F(ElementSheetSections, OneOutputLeavesTheRightPairEmptyAndNoListWritesNothing)
{
    const OutLinkPairs pairs = outputs({10001});
    const RtfReader one = written([&](auto& sections, auto& rtf, int width) {
        sections.WriteOutputsSection(rtf, &pairs, 1134, width);
    });
    ASSERT_EQ(one.rows().size(), 2u);
    EXPECT_EQ(texts(one)[1], cells({"10001", "Press drive", "", "", ""}));

    const RtfReader none = written([](auto& sections, auto& rtf, int width) {
        sections.WriteOutputsSection(rtf, nullptr, 1134, width);
    });
    EXPECT_TRUE(none.rows().empty());
}

// ---------------------------------------------------------------- logic expressions

TEST_F(ElementSheetSections, LogicBlockShowsItsStoredExpressionAboveTheUserCodedOne)
{
    const Collected door = collected(1001);
    const RtfReader read = written([&](auto& sections, auto& rtf, int width) {
        sections.WriteLogicExpressionsSection(rtf, &door.blocks, 1134, 3969, width - 2268, width - 1134, width);
    });

    // The door switch meets its reset logic block and its logic block, in that order.
    const std::vector<RtfReader::Row> rows = read.rows();
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].edges(), (Edges{10207}));
    EXPECT_EQ(rows[1].edges(), (Edges{1134, 3969, 7939, 9073, 10207}));
    const std::vector<QStringList> shown = texts(read);
    EXPECT_EQ(shown[0], cells({"LOGIC EXPRESSIONS"}));
    EXPECT_EQ(shown[1], cells({"LOGIC", "DESCRIPTION", "LOGIC EXPRESSION", "Outputs ON", "Outputs OFF"}));
    EXPECT_EQ(shown[2], cells({"RL24001", "Press reset logic", "", "", ""}));
    EXPECT_EQ(shown[4], cells({"L15001", "Guard and stop", "1001 AND 3001", "9001", "10001,11001"}));
    // The emergency stop and the drive have no user code.
    EXPECT_EQ(shown[5], cells({"", "", "S1 AND !NO USERCODE!", "K1", "10001,Y1"}));
    EXPECT_EQ(PLReportRtf::mergeOf(rows[4].cells[0]), "clvmgf");
    EXPECT_EQ(PLReportRtf::mergeOf(rows[5].cells[1]), "clvmrg");
    EXPECT_EQ(RtfReportCells::colourOf(rows[5].source, QStringLiteral("S1 AND !NO USERCODE!")),
              StatusMarking::MarkedFailColour);
    EXPECT_EQ(RtfReportCells::colourOf(rows[5].source, QStringLiteral("K1")), 0);
    EXPECT_EQ(RtfReportCells::colourOf(rows[5].source, QStringLiteral("10001,Y1")), StatusMarking::MarkedFailColour);
    EXPECT_EQ(RtfReportCells::colourOf(rows[4].source, QStringLiteral("10001,11001")), 0);
}

TEST_F(ElementSheetSections, NoLogicBlocksWriteNothing)
{
    const LogicBlockList empty;
    const RtfReader read = written([&](auto& sections, auto& rtf, int width) {
        sections.WriteLogicExpressionsSection(rtf, &empty, 1134, 3969, width - 2268, width - 1134, width);
        sections.WriteLogicExpressionsSection(rtf, nullptr, 1134, 3969, width - 2268, width - 1134, width);
    });
    EXPECT_TRUE(read.rows().empty());
}

// ---------------------------------------------------------------- detection devices and resets

TEST_F(ElementSheetSections, DetectionDevicesListTheInputsOSSDsByCode)
{
    translate("RODEDEZAV_UI", "LABEL_DFIELD", "Sensing fields");
    const RtfReader read = written([&](auto& sections, auto& rtf, int width) {
        sections.WriteDetectionDevicesSection(rtf, element(1001), width);
        sections.WriteDetectionDevicesSection(rtf, element(2001), width);
    });

    const std::vector<QStringList> shown = texts(read);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], cells({"SENSING FIELDS"}));
    EXPECT_EQ(shown[1], cells({"2001.DF01", "OSSD1"}));
    EXPECT_EQ(shown[2], cells({"2001.DF02", "OSSD2"}));
    EXPECT_EQ(read.rows()[1].edges(), (Edges{1134, 10207}));
    // Only the curtain wrote its empty paragraph before the table.
    EXPECT_EQ(read.source().count("\\pard"), read.source().count("\\pard\\intbl") + 1);
}

// The program's services for a user working in Turkish.
struct TurkishUser : ServicesHost
{
    TurkishUser() : ServicesHost(nullptr) {}
    QString GetUserLocaleName() override { return QStringLiteral("tr-TR"); }
};

TEST_F(ElementSheetSections, TitlesAreUpperCasedInTheUsersLanguage)
{
    TurkishUser services;
    translate("RODEDEZAV_UI", "LABEL_DFIELD", "Sinyal alanları");
    const RtfReader read = written([&](auto& sections, auto& rtf, int width) {
        sections.WriteDetectionDevicesSection(rtf, element(2001), width);
    });
    ASSERT_FALSE(read.rows().empty());
    EXPECT_EQ(texts(read)[0], QStringList{QStringLiteral("S\u0130NYAL ALANLARI")});
}

TEST_F(ElementSheetSections, ResetsShowDirectOrTheirLogicBlocksExpression)
{
    const Collected door = collected(1001);
    const Collected curtain = collected(2001);
    ResetLinkPairs resets = door.resets;
    resets.insert(resets.end(), curtain.resets.begin(), curtain.resets.end());
    // A pair of an element that is no reset is passed over.
    resets.push_back({element(1001), nullptr, nullptr});
    ASSERT_EQ(resets.size(), 3u);
    auto* block = element<CLayoutLogicBlock>(24001);
    ASSERT_NE(block, nullptr);
    LogicParam offending;
    block->GetLogicExp().ParseStringToExpr(QStringLiteral("21001"), offending);
    QString stored;
    block->GetLogicExp().ComputeExp(stored);

    const RtfReader read = written([&](auto& sections, auto& rtf, int width) {
        sections.WriteResetsSection(rtf, &resets, 1134, 5103, width);
    });

    const std::vector<QStringList> shown = texts(read);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], cells({"RESETS"}));
    EXPECT_EQ(shown[1], cells({"R21001", "Press reset", "21001"}));
    EXPECT_EQ(shown[2], cells({"R21002", "Cell reset", "<Direct>"}));
    EXPECT_EQ(read.rows()[2].edges(), (Edges{1134, 5103, 10207}));
}

// ---------------------------------------------------------------- comments

struct CommentCase
{
    const char* name;
    bool marked;
    const char* testComment;
    const char* otherComment;
    Edges edges; // of the header row; none: no section
    QStringList titles;
};

class CommentBoxes : public ElementSheetSections, public ::testing::WithParamInterface<CommentCase>
{
};

TEST_P(CommentBoxes, ShowWhatIsWrittenOrBothBoxesInABlankForm)
{
    const CommentCase& c = GetParam();
    StatusMarking::SetMarked(c.marked);
    auto* data = element<CValidableElement>(1001);
    ASSERT_NE(data, nullptr);
    data->SetTestValComment(QString::fromUtf8(c.testComment));
    data->SetTestOtherComment(QString::fromUtf8(c.otherComment));
    translate("CHECKMATRIX_UI", "LABEL_TVALCO", "Test comments:");

    const RtfReader read = written([&](auto& sections, auto& rtf, int width) {
        sections.WriteCommentsSection(rtf, data, width, c.marked);
    });

    const std::vector<RtfReader::Row> rows = read.rows();
    if (c.edges.empty()) {
        EXPECT_TRUE(rows.empty());
        return;
    }
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].edges(), c.edges);
    EXPECT_EQ(rows[1].edges(), c.edges);
    QStringList titles = rows[0].cellTexts();
    for (QString& title : titles)
        title = title.trimmed();
    EXPECT_EQ(titles, c.titles);
    if (c.edges.size() == 3) {
        EXPECT_FALSE(rows[1].cells[1].has("clbrdrl") || rows[1].cells[1].has("clbrdrt"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommentBoxes,
    ::testing::Values(CommentCase{"MarkedWithoutComments", true, "", "", {}, {}},
                      CommentCase{"MarkedOtherOnly", true, "", "Cable tray open", {10207}, cells({"OTHER COMMENTS"})},
                      CommentCase{"MarkedBoth", true, "All passed", "Cable tray open", {4962, 5244, 10207},
                                  cells({"TEST COMMENTS", "", "OTHER COMMENTS"})},
                      CommentCase{"BlankForm", false, "", "", {4962, 5244, 10207},
                                  cells({"TEST COMMENTS", "", "OTHER COMMENTS"})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ElementSheetSections, BlankFormLeavesSixLinesInTheOtherCommentsBox)
{
    StatusMarking::SetMarked(false);
    auto* data = element<CValidableElement>(1001);
    data->SetTestOtherComment(QStringLiteral("Cable tray open"));
    const RtfReader read = written([&](auto& sections, auto& rtf, int width) {
        sections.WriteCommentsSection(rtf, data, width, false);
        sections.WriteCommentsSection(rtf, nullptr, width, false);
    });
    ASSERT_EQ(read.rows().size(), 2u);
    EXPECT_EQ(read.rows()[1].cells[2].text, QStringLiteral("Cable tray open\n \n \n \n \n \n "));
    EXPECT_EQ(read.rows()[1].cells[0].text, QString());
}

// ---------------------------------------------------------------- embedded solutions

TEST_F(ElementSheetSections, EmbeddedSolutionsListElementsThenExistingSubsystems)
{
    translate("RODEDEZAV_UI", "LABEL_ESS", "Embedded kits");
    auto* kit = element<CLayoutESSElement>(ValidationProject::KitId);
    ASSERT_NE(kit, nullptr);
    kit->IdRefAdd(99); // no such subsystem
    auto* kitSwitch = element<CValidableElement>(ValidationProject::KitSwitchId);
    ASSERT_EQ(kitSwitch->GetValidationParams().size(), 1u);
    kitSwitch->ValidateAll();
    int count = -1;
    const RtfReader read = written([&](auto& sections, auto& rtf, int width) {
        count = sections.WriteEmbeddedSolutionsSection(rtf, kit, 2835, 3969, 8505, width);
    });

    EXPECT_EQ(count, 2);
    const std::vector<RtfReader::Row> rows = read.rows();
    const std::vector<QStringList> shown = texts(read);
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[0], cells({"EMBEDDED KITS"}));
    EXPECT_EQ(shown[1], cells({"MATRIX CODE", "User Code", "TYPE", "FUNTIONAL DESCRIPTION", "STATUS"}));
    EXPECT_EQ(shown[2], cells({"47001.1002", "", "Input", "Kit guard switch", "Fail 0 / Pass 1"}));
    EXPECT_EQ(shown[3], cells({"47001.9003", "", "Output", "Kit contactor", "Fail 1 / Pass 0"}));
    EXPECT_EQ(shown[4], cells({"47001", "", "Generic", "Kit logic A", "Fail 1 / Pass 0"}));
    EXPECT_EQ(shown[5], cells({"47001", "", "Generic", "Kit logic B", "Fail 0 / Pass 0"}));
    EXPECT_EQ(rows[2].edges(), (Edges{1417, 2835, 3969, 8505, 10207}));
    EXPECT_TRUE(rows[2].cells[4].has("clcbpat4"));
    EXPECT_TRUE(rows[3].cells[4].has("clcbpat1"));
    EXPECT_TRUE(rows[5].cells[4].has("clcbpat4"));
}

TEST_F(ElementSheetSections, BlankFormShowsOnlyTheCountsOnWhite)
{
    StatusMarking::SetMarked(false);
    auto* kit = element<CLayoutESSElement>(ValidationProject::KitId);
    const RtfReader read = written([&](auto& sections, auto& rtf, int width) {
        sections.WriteEmbeddedSolutionsSection(rtf, kit, 2835, 3969, 8505, width);
    });
    const std::vector<RtfReader::Row> rows = read.rows();
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[3].cells[4].text.trimmed(), QStringLiteral("1 /  0"));
    EXPECT_TRUE(rows[3].cells[4].has("clcbpat3"));
}

TEST_F(ElementSheetSections, NoEmbeddedDeviceOrAnEmptyOneWritesNothing)
{
    CLayoutESSElement empty;
    empty.IdRefAdd(ValidationProject::KitSubsystemA);
    int counts[2] = {-1, -1};
    const RtfReader read = written([&](auto& sections, auto& rtf, int width) {
        counts[0] = sections.WriteEmbeddedSolutionsSection(rtf, nullptr, 2835, 3969, 8505, width);
        counts[1] = sections.WriteEmbeddedSolutionsSection(rtf, &empty, 2835, 3969, 8505, width);
    });
    EXPECT_EQ(counts[0], 0);
    EXPECT_EQ(counts[1], 0);
    EXPECT_TRUE(read.rows().empty());
}

// ---------------------------------------------------------------- parameters

TEST_F(ElementSheetSections, InputParametersNameThePLCAndEachParameter)
{
    auto* plc = element<CLayoutPLC>(30001);
    ASSERT_NE(plc, nullptr);
    bool wrote = false;
    const RtfReader read = written([&](auto& sections, auto& rtf, int width) {
        wrote = sections.WriteInputParametersSection(rtf, element(1001), width);
    });
    EXPECT_TRUE(wrote);
    const std::vector<QStringList> shown = texts(read);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], cells({"#", "INPUT PARAMETERS (LOGIC: 30001 , PLC1)\nSafety PLC"}));
    EXPECT_EQ(shown[1], cells({"1", "Input address", "I0.0"}));
    EXPECT_EQ(shown[2], cells({"2", "Test pulse", "T1"}));
    EXPECT_EQ(read.rows()[1].edges(), (Edges{567, 9357, 10207}));
    // Only the title row has more room below and right.
    EXPECT_TRUE(read.rows()[0].has("trpaddb70") && read.rows()[0].has("trpaddr70"));
    EXPECT_FALSE(read.rows()[1].has("trpaddb70"));
}

struct InputParameterCase
{
    const char* name;
    std::vector<std::pair<quint32, const char*>> values;
    bool plcUserCode;
    bool assignedPLC;
    std::vector<QStringList> shown; // empty: nothing written
};

class InputParameters : public ElementSheetSections, public ::testing::WithParamInterface<InputParameterCase>
{
};

TEST_P(InputParameters, WriteOnlyWithValuesAndAPLC)
{
    const InputParameterCase& c = GetParam();
    auto* input = element<CLayoutInputElement>(3001);
    ASSERT_NE(input, nullptr);
    if (!c.assignedPLC)
        input->SetPLC(-1, 1);
    input->GetPLCParams()->Clear();
    for (const auto& [index, value] : c.values)
        input->GetPLCParams()->Add(index, QString::fromUtf8(value));
    if (!c.plcUserCode)
        element<CLayoutPLC>(30001)->SetUserCode(QString());

    bool result = false;
    const RtfReader read = written([&](auto& sections, auto& rtf, int width) {
        result = sections.WriteInputParametersSection(rtf, input, width);
    });
    EXPECT_EQ(result, !c.shown.empty());
    EXPECT_EQ(texts(read), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InputParameters,
    ::testing::Values(
        InputParameterCase{"OnlyEmptyValues", {{1, ""}, {2, ""}}, true, true, {}},
        InputParameterCase{"NoPLC", {{1, "I0.2"}}, true, false, {}},
        InputParameterCase{"PLCWithoutUserCode", {{1, "I0.2"}}, false, true,
                           {cells({"#", "INPUT PARAMETERS (LOGIC: 30001)\nSafety PLC"}),
                            cells({"1", "Input address", "I0.2"})}},
        // The second index is the only entry: the first, described but without a value, stays empty.
        InputParameterCase{"IndexWithoutValue", {{2, "T9"}}, true, true,
                           {cells({"#", "INPUT PARAMETERS (LOGIC: 30001 , PLC1)\nSafety PLC"}),
                            cells({"", "", ""})}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ElementSheetSections, OutputParametersSetFeedbackBesideTheOutputsOwn)
{
    auto* contactor = element<CLayoutOutputElement>(9001);
    ASSERT_NE(contactor, nullptr);
    for (quint32 index : {2u, 3u})
        contactor->GetPLCParams()->Add(index, QStringLiteral("Q0.%1").arg(index + 4));
    for (quint32 index = 1; index <= 5; ++index)
        contactor->GetPLCFeedbackParams()->Add(index, QStringLiteral("I1.%1").arg(index));
    bool result = false;
    const RtfReader read = written([&](auto& sections, auto& rtf, int width) {
        result = sections.WriteOutputParametersSection(rtf, contactor, width);
    });

    EXPECT_TRUE(result);
    const std::vector<RtfReader::Row> rows = read.rows();
    const std::vector<QStringList> shown = texts(read);
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(rows[0].edges(), (Edges{567, 4962, 5244, 5670, 10207}));
    EXPECT_EQ(shown[0], cells({"#", "OUTPUT PARAMETERS (LOGIC: 30001 , PLC1)\nSafety PLC", "", "#",
                               "OUTPUT FEEDBACK PARAMETERS (LOGIC: 30001 , PLC1)\nSafety PLC"}));
    EXPECT_EQ(rows[1].edges(), (Edges{567, 4253, 4962, 5244, 5670, 9357, 10207}));
    EXPECT_EQ(shown[1], cells({"1", "Output address", "Q0.0", "", "1", "Input address", "I1.1"}));
    EXPECT_EQ(shown[2], cells({"2", "", "Q0.6", "", "2", "Test pulse", "I1.2"}));
    EXPECT_EQ(shown[4], cells({"", "", "", "", "4", "", "I1.4"}));
    EXPECT_EQ(shown[5], cells({"", "", "", "", "5", "", "I1.5"}));
}

TEST_F(ElementSheetSections, PLCParametersListBothDescriptionMapsWithoutValues)
{
    auto* plc = element<CLayoutPLC>(30001);
    const RtfReader read = written([&](auto& sections, auto& rtf, int width) {
        sections.WritePLCParametersSection(rtf, plc, 378, width);
        sections.WritePLCParametersSection(rtf, nullptr, 378, width);
    });

    const std::vector<RtfReader::Row> rows = read.rows();
    const std::vector<QStringList> shown = texts(read);
    ASSERT_EQ(shown.size(), 3u);
    for (const RtfReader::Row& row : rows)
        EXPECT_EQ(row.edges(), (Edges{378, 4962, 5244, 5622, 10207}));
    EXPECT_EQ(shown[0], cells({"#", "OUTPUT PARAMETERS", "", "#", "INPUT PARAMETERS"}));
    EXPECT_EQ(shown[1], cells({"1", "Output address", "", "1", "Input address"}));
    EXPECT_EQ(shown[2], cells({"", "", "", "2", "Test pulse"}));
}

TEST_F(ElementSheetSections, PLCWithoutDescriptionsWritesNothing)
{
    auto* plc = element<CLayoutPLC>(30001);
    plc->CParamData::Clear();
    const RtfReader read = written([&](auto& sections, auto& rtf, int width) {
        sections.WritePLCParametersSection(rtf, plc, 378, width);
    });
    EXPECT_TRUE(read.rows().empty());
    EXPECT_EQ(read.source().count("\\pard"), 0);
}

} // namespace ElementSheetSectionsTest
