#include "reports/workbooks/ReqMatrix.h"

#include "DocumentLayoutBuilder.h"
#include "MatrixLayoutFixture.h"
#include "RecordingApp.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutResetElement.h"
#include "layout/CLayoutResetLogicBlock.h"
#include "plcalc/FuncDataPLGfx.h"
#include "reports/spreadsheets/CExcelWs.h"
#include "reports/spreadsheets/XlsWorkbook.h"
#include "riskdata/CRiskZone.h"

#include <gtest/gtest.h>

#include <memory>

using namespace LayoutMatrixSpace;
using namespace LayoutFixtureTypes;

namespace {

struct TestMatrix : ReqMatrix
{
    using ReqMatrix::EmitDetectionFieldDevices;
    using ReqMatrix::EmitSafetyMatrixForZones;

    TestMatrix(CMovrekDoc& document, XlsWorkbook& workbook)
    {
        m_pDoc = &document;
        m_strNoUserCode = QStringLiteral("?");
        PrepareFonts(workbook);
    }
    void setPrinting(int printing) { m_nPrinting = printing; }
    const XlsFormat* redCenter() const { return m_xfRedCenter; }
};

// How the sheet is asked for.
struct Options
{
    GroupIOBy groupBy = GROUP_IO_BY_ACCESS_POINT;
    int showModuleIO = 0;
    int sortByAP = 0;
    int omitNonLinkedInputs = 0;
    int splitZones = 0;
    std::set<long> accessPoints;
};

struct SafetyMatrix : testing::Test
{
    // The label option is the whole program's.
    ~SafetyMatrix() override { document.LayoutSetLabelDisplayOpt(0); }

    RisksAssessmentSpace::CRiskZone& accessPoint(int id, const QString& description)
    {
        auto point = std::make_unique<RisksAssessmentSpace::CRiskZone>();
        point->SetID(id);
        point->SetDescription(description);
        RisksAssessmentSpace::CRiskZone& added = *point;
        document.GetAccessPointsArray().Add(std::move(point));
        return added;
    }

    template <class Element>
    Element& place(long id, qint16 type, int accessPointId = -1, CLayoutContainer* container = nullptr)
    {
        Element& element = layout.place<Element>(id, type, container);
        element.SetAccessPointId(accessPointId, 0);
        return element;
    }

    int write(const Options& options = {})
    {
        return matrix.EmitSafetyMatrixForZones(sheet, QStringLiteral("Matrix"), colours, options.accessPoints,
                                               options.groupBy, options.showModuleIO, options.sortByAP,
                                               options.omitNonLinkedInputs, options.splitZones);
    }

    QString text(int row, int column) const { return sheet->Text(row, column); }
    const ExcelCellStyle& style(int row, int column) { return sheet->Model().Cell(row + 1, column + 1).style; }
    bool isRed(int row, int column) { return style(row, column).fontColor == book.ColorRef(Xls::ColorRed); }

    RecordingApp app;
    CMovrekDoc document;
    DocumentLayoutBuilder layout{document};
    XlsWorkbook book;
    XlsWorksheet* sheet = book.AddSheet(QStringLiteral("Matrix"));
    TestMatrix matrix{document, book};
    ReqMatrix::ColorMap colours;
};

// Without grouping or module addresses: description column 4, outputs from 5, headers down to
// row 11, inputs from row 12.
constexpr int firstInputRow = 12;
constexpr int firstOutputColumn = 5;

TEST_F(SafetyMatrix, ColumnsMoveRightForTheGroupingAndTheModuleAddresses)
{
    accessPoint(1, QStringLiteral("Press"));
    auto& input = place<CLayoutInputElement>(1000, InputType, 1);
    input.SetDescription(QStringLiteral("Light curtain"));
    auto& output = place<CLayoutOutputElement>(2000, OutputType, 1);
    output.SetDescription(QStringLiteral("Contactor"));
    layout.link(input, output);

    const struct
    {
        const char* name;
        GroupIOBy groupBy;
        int showModuleIO;
        int sortByAP;
        int description;
    } cases[] = {
        {"plain", GROUP_IO_BY_ACCESS_POINT, 0, 0, 4},
        {"by access point", GROUP_IO_BY_ACCESS_POINT, 0, 1, 5},
        {"with addresses", GROUP_IO_BY_ACCESS_POINT, 1, 0, 6},
        {"sorted with addresses", GROUP_IO_BY_ACCESS_POINT, 1, 1, 7},
        {"by module with addresses", GROUP_IO_BY_MODULE, 1, 0, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sheet = book.AddSheet(QString::fromLatin1(c.name));
        Options options;
        options.groupBy = c.groupBy;
        options.showModuleIO = c.showModuleIO;
        options.sortByAP = c.sortByAP;
        ASSERT_EQ(write(options), 1);
        const int j = c.showModuleIO;
        const int lastHeaderRow = 11 + 2 * j;
        EXPECT_EQ(text(10 + 2 * j, c.description), QStringLiteral("OUTPUT COMPONENT DESCRIPTION"));
        EXPECT_EQ(text(8, c.description), QStringLiteral("CODE"));
        EXPECT_EQ(text(8, c.description + 1), QStringLiteral("2000"));
        EXPECT_EQ(text(10 + 2 * j, c.description + 1), QStringLiteral("Contactor"));
        EXPECT_EQ(text(lastHeaderRow + 1, c.description), QStringLiteral("Light curtain"));
        EXPECT_EQ(text(lastHeaderRow + 1, c.description + 1), QStringLiteral("OFF"));
        EXPECT_EQ(text(lastHeaderRow, 1), QStringLiteral("INPUTS"));
    }
}

TEST_F(SafetyMatrix, OutputCodesBreakAfterTheirContainerInputCodesNever)
{
    auto& output = place<CLayoutOutputElement>(2000, OutputType);
    auto& box = place<CLayoutContainer>(5000, ContainerType);
    auto& boxedOutput = place<CLayoutOutputElement>(2001, OutputType, -1, &box);
    auto& boxedInput = place<CLayoutInputElement>(1001, InputType, -1, &box);
    layout.link(boxedInput, output);
    layout.link(boxedInput, boxedOutput);

    ASSERT_EQ(write(), 1);
    EXPECT_EQ(text(7, firstOutputColumn), QStringLiteral("ZONE <NOT ASSIGNED>"));
    EXPECT_EQ(text(8, firstOutputColumn), QStringLiteral("2000"));
    EXPECT_EQ(text(8, firstOutputColumn + 1), QStringLiteral("5000.\n2001"));
    EXPECT_EQ(text(firstInputRow, 2), QStringLiteral("5000.1001"));
    EXPECT_EQ(text(firstInputRow, firstOutputColumn + 1), QStringLiteral("OFF"));
}

// Four inputs against four outputs, each crossing reached in another way:
//   1000 -> 2000 directly (link validated)
//   1001 -> 2001 directly
//   1002 -> L3000 -> 2002
//   1003 -> 2003 directly (link validated) and -> L3001 (validated) -> 2003
//   1004 -> L3002 -> 2004 and -> L3003 -> 2004
struct CrossingLayout : SafetyMatrix
{
    CrossingLayout()
    {
        CLayoutInputElement* inputs[5];
        CLayoutOutputElement* outputs[5];
        for (int i = 0; i < 5; ++i) {
            inputs[i] = &place<CLayoutInputElement>(1000 + i, InputType);
            outputs[i] = &place<CLayoutOutputElement>(2000 + i, OutputType);
        }
        CLayoutLogicBlock* blocks[4];
        for (int i = 0; i < 4; ++i)
            blocks[i] = &place<CLayoutLogicBlock>(3000 + i, LogicType);
        layout.link(*inputs[0], *outputs[0]).SetValidation(1);
        layout.link(*inputs[1], *outputs[1]);
        layout.link(*inputs[2], *blocks[0]);
        layout.link(*blocks[0], *outputs[2]);
        layout.link(*inputs[3], *outputs[3]).SetValidation(1);
        layout.link(*inputs[3], *blocks[1]);
        layout.link(*blocks[1], *outputs[3]);
        blocks[1]->SetFuncValidation(1);
        layout.link(*inputs[4], *blocks[2]);
        layout.link(*blocks[2], *outputs[4]);
        layout.link(*inputs[4], *blocks[3]);
        layout.link(*blocks[3], *outputs[4]);
    }

    // The crossing cell of input 1000 + i and output 2000 + i.
    QString crossing(int i) const { return text(firstInputRow + i, firstOutputColumn + i); }
};

TEST_F(CrossingLayout, WithoutValidationDirectCellsSayOffAndLogicTextsFollowThem)
{
    ASSERT_EQ(write(), 1);
    EXPECT_EQ(crossing(0), QStringLiteral("OFF"));
    EXPECT_EQ(crossing(1), QStringLiteral("OFF"));
    EXPECT_EQ(crossing(2), QStringLiteral("L3000"));
    EXPECT_EQ(crossing(3), QStringLiteral("OFF,\nL3001"));
    EXPECT_EQ(crossing(4), QStringLiteral("L3002,\nL3003"));
    // Only the diagonal is reached.
    EXPECT_EQ(text(firstInputRow, firstOutputColumn + 1), QString());
    EXPECT_FALSE(isRed(firstInputRow + 2, firstOutputColumn + 2));

    // The blocks met are listed below the matrix, three rows each.
    const int lastInputRow = firstInputRow + 4;
    EXPECT_EQ(text(lastInputRow + 2, 2), QStringLiteral("LOGIC BLOCKS"));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(text(lastInputRow + 3 + 3 * i, 2), QStringLiteral("L%1 - ").arg(3000 + i));
}

TEST_F(CrossingLayout, WithValidationCellsTellWhetherTheLinkAndTheBlockPassed)
{
    document.SetValidationMethod(0);
    static_cast<CLayoutInputElement*>(document.LayoutFindElementById(1000))->SetFuncValComment(QStringLiteral("Seen"));
    matrix.setPrinting(1);
    ASSERT_EQ(write(), 1);
    const struct
    {
        QString text;
        bool red;
    } expected[] = {
        {QStringLiteral("PASS"), false},
        {QStringLiteral("FAIL"), true},
        {QStringLiteral("FAIL\r\nL3000"), true},
        {QStringLiteral("PASS,\nPASS\r\nL3001"), false},
        {QStringLiteral("FAIL\r\nL3002,\nFAIL\r\nL3003"), true},
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(crossing(i), expected[i].text);
        EXPECT_EQ(isRed(firstInputRow + i, firstOutputColumn + i), expected[i].red);
    }
    // Fast validation: the comments column.
    EXPECT_EQ(text(7, firstOutputColumn + 5 + 2), QStringLiteral("COMMENTS"));
    EXPECT_EQ(text(firstInputRow, firstOutputColumn + 5 + 2), QStringLiteral("Seen"));
}

TEST_F(SafetyMatrix, DriveSubFunctionsStandBeforeLogicTextsAndReplaceTheDirectAction)
{
    document.SetPLCalculationModule(1);
    app.driveSubFunctions[5].NombreCorto = QStringLiteral("SS1");
    auto& direct = place<CLayoutInputElement>(1000, InputType);
    auto& viaLogic = place<CLayoutInputElement>(1001, InputType);
    auto& first = place<CLayoutOutputElement>(2000, OutputType);
    auto& second = place<CLayoutOutputElement>(2001, OutputType);
    auto& block = place<CLayoutLogicBlock>(3000, LogicType);
    layout.link(direct, first).SetSFRef(9);
    layout.link(viaLogic, block);
    layout.link(block, second).SetSFRef(9);
    PerformanceLevelCalculation::FuncDataPLGfx& function = document.GetPLGfxData().GetSafetyFunctionMap()[9];

    const struct
    {
        const char* name;
        bool withFunction;
        int type;
        QString directText;
        QString logicText;
    } cases[] = {
        {"no function", false, 0, QStringLiteral("OFF"), QStringLiteral("L3000")},
        {"other", true, 0, QStringLiteral("OFF"), QStringLiteral("Other L3000")},
        {"no type", true, -1, QStringLiteral("OFF"), QStringLiteral(" L3000")},
        {"unknown type", true, 7, QString(), QStringLiteral(" L3000")},
        {"known type", true, 5, QStringLiteral("SS1"), QStringLiteral("SS1 L3000")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        function.SetIEC61800Type(c.type);
        for (CLayoutObject* object : document.GetLayoutLinkLst()) {
            auto* link = static_cast<CLayoutLink*>(object);
            if (link->GetOutputElement() != &block)
                link->SetSFRef(c.withFunction ? 9 : 0);
        }
        sheet = book.AddSheet(QString::fromLatin1(c.name));
        ASSERT_EQ(write(), 1);
        EXPECT_EQ(text(firstInputRow, firstOutputColumn), c.directText);
        EXPECT_EQ(text(firstInputRow + 1, firstOutputColumn + 1), c.logicText);
    }
}

TEST_F(SafetyMatrix, TheLabelOptionPutsUserCodesFirstAndNamesBlocksAndModulesByThem)
{
    auto& input = place<CLayoutInputElement>(1000, InputType);
    input.SetUserCode(QStringLiteral("B1"));
    auto& output = place<CLayoutOutputElement>(2000, OutputType);
    output.SetUserCode(QStringLiteral("Q1"));
    auto& block = place<CLayoutLogicBlock>(3000, LogicType);
    block.SetDescription(QStringLiteral("Guard logic"));
    auto& wired = place<CLayoutInputElement>(1001, InputType);
    wired.SetUserCode(QStringLiteral("B2"));
    auto& module = place<CLayoutIOModule>(4000, IOModuleType);
    module.SetUserCode(QStringLiteral("KM1"));
    layout.link(input, block);
    layout.link(block, output);
    layout.link(wired, module);
    layout.link(module, output);
    document.LayoutSetLabelDisplayOpt(1);

    ASSERT_EQ(write(), 1);
    EXPECT_EQ(text(11, 2), QStringLiteral("USER CODE"));
    EXPECT_EQ(text(11, 3), QStringLiteral("CODE"));
    EXPECT_EQ(text(firstInputRow, 2), QStringLiteral("B1"));
    EXPECT_EQ(text(firstInputRow, 3), QStringLiteral("1000"));
    EXPECT_EQ(text(9, firstOutputColumn), QStringLiteral("Q1"));
    EXPECT_EQ(text(firstInputRow, firstOutputColumn), QStringLiteral("Guard logic"));

    sheet = book.AddSheet(QStringLiteral("By module"));
    Options byModule;
    byModule.groupBy = GROUP_IO_BY_MODULE;
    ASSERT_EQ(write(byModule), 1);
    // The grouping column moves the rest one to the right.
    EXPECT_EQ(text(7, firstOutputColumn + 1), QStringLiteral("KM1"));
    EXPECT_EQ(text(11, 2), QStringLiteral("MODULE IO"));
    EXPECT_EQ(text(firstInputRow, 2), QStringLiteral("KM1"));
    EXPECT_EQ(text(firstInputRow, 3), QStringLiteral("B2"));
    EXPECT_EQ(text(firstInputRow + 1, 2), QStringLiteral("Not assigned to any IO module"));
    EXPECT_EQ(text(firstInputRow + 1, 3), QStringLiteral("B1"));
}

TEST_F(SafetyMatrix, ResetsAreListedOrAutomaticAndTestsShowWhatFailed)
{
    document.SetValidationMethod(1);
    matrix.setPrinting(1);
    auto& output = place<CLayoutOutputElement>(2000, OutputType);
    const auto input = [&](long id, std::initializer_list<int> passed) -> CLayoutInputElement& {
        auto& added = place<CLayoutInputElement>(id, InputType);
        int number = 0;
        for (int result : passed) {
            auto test = std::make_unique<ValidationParam>();
            test->SetTestNum(++number);
            test->SetPassed(result);
            added.GetValidationParams().push_back(std::move(test));
        }
        layout.link(added, output);
        return added;
    };
    auto& automatic = input(1000, {1, 0});
    automatic.SetReset(1);
    auto& withResets = input(1001, {1, 0, 0});
    input(1002, {1, 1});
    input(1003, {});
    auto& reset = place<CLayoutResetElement>(1100, ResetType);
    elementAddInfo addresses;
    addresses.SetIOModule(QStringLiteral("I4.0"));
    reset.SetAddInfo(&addresses);
    reset.SetUserCode(QStringLiteral("S1"));
    auto& resetLogic = place<CLayoutResetLogicBlock>(3100, LogicType);
    layout.link(reset, withResets);
    layout.link(resetLogic, withResets);

    Options withAddresses;
    withAddresses.showModuleIO = 1;
    ASSERT_EQ(write(withAddresses), 1);
    // D = 6, one output: resets from column 8, their addresses in 10, tests in 11.
    const int row = 14;
    EXPECT_EQ(text(7, 8), QStringLiteral("RESET"));
    EXPECT_EQ(text(7, 11), QStringLiteral("TEST"));
    EXPECT_EQ(text(row, 8), QStringLiteral("AUTO"));
    EXPECT_TRUE(sheet->Model().MergedAreas().end()
                != std::find(sheet->Model().MergedAreas().begin(), sheet->Model().MergedAreas().end(),
                             QRect(QPoint(9, row + 1), QPoint(11, row + 1))));
    EXPECT_EQ(text(row, 11), QString()) << "an automatic reset leaves its failed tests out";
    EXPECT_EQ(text(row + 1, 8), QStringLiteral("R1100,RL3100"));
    EXPECT_EQ(text(row + 1, 9), QStringLiteral("S1,RL3100"));
    EXPECT_EQ(text(row + 1, 10), QStringLiteral("I4.0,"));
    EXPECT_EQ(text(row + 1, 11), QStringLiteral("2,3"));
    EXPECT_EQ(text(row + 2, 11), QString()) << "all tests passed";
    EXPECT_EQ(text(row + 3, 8), QStringLiteral("NOT ASSIGNED"));
    EXPECT_EQ(text(row + 3, 9), QString());

    // The reset logic block is listed below the matrix, after no logic block.
    const int lastInputRow = row + 3;
    EXPECT_EQ(text(lastInputRow + 4, 2), QStringLiteral("RESET LOGIC BLOCKS"));
    EXPECT_EQ(text(lastInputRow + 5, 2), QStringLiteral("RL3100"));
}

TEST_F(SafetyMatrix, AnAccessPointWhoseInputsTriggerNothingThereShowsTheHeadersAndTheMessage)
{
    accessPoint(1, QStringLiteral("Press"));
    accessPoint(2, QStringLiteral("Robot"));
    auto& input = place<CLayoutInputElement>(1000, InputType, 1);
    place<CLayoutOutputElement>(2000, OutputType, 1);
    auto& elsewhere = place<CLayoutOutputElement>(2001, OutputType, 2);
    layout.link(input, elsewhere);

    Options split;
    split.accessPoints = {1};
    split.omitNonLinkedInputs = 1;
    split.splitZones = 1;
    ASSERT_EQ(write(split), 1);
    EXPECT_EQ(text(7, firstOutputColumn), QStringLiteral("Press"));
    EXPECT_EQ(text(8, firstOutputColumn), QStringLiteral("2000"));
    EXPECT_EQ(text(11, 1), QStringLiteral("INPUTS"));
    for (const QRect& merged : sheet->Model().MergedAreas())
        EXPECT_FALSE(merged.contains(2, 13)) << "the band stays on the header row";
    EXPECT_EQ(text(firstInputRow, 4), QString());
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_TRUE(app.boxes.front().prompt.startsWith(QStringLiteral("No inputs were generated")));

    // Without the filter the input has its row.
    sheet = book.AddSheet(QStringLiteral("All"));
    split.omitNonLinkedInputs = 0;
    ASSERT_EQ(write(split), 1);
    EXPECT_EQ(text(firstInputRow, 2), QStringLiteral("1000"));
    EXPECT_EQ(app.boxes.size(), 1u);
}

TEST_F(SafetyMatrix, WithoutOutputsOnlyTheMessageCellIsWritten)
{
    app.texts[{QStringLiteral("RODEDEZAV_UI"), QStringLiteral("LABEL_NOOUTELONAP")}] = QStringLiteral("No outputs");
    place<CLayoutInputElement>(1000, InputType);
    EXPECT_EQ(write(), 0);
    EXPECT_EQ(text(9, firstOutputColumn), QStringLiteral("No outputs"));
    // Beside it only the project block above row 4.
    for (const auto& [position, cell] : sheet->Model().CellsByPosition())
        EXPECT_TRUE(position.first <= 4 || position == std::make_pair(10, 6))
            << position.first << "," << position.second;
}

// Input 1000 carries a detection field to its output; then input 1001 runs through a logic
// block and takes its reset from a reset logic block, which moves the table down.
TEST_F(SafetyMatrix, TheDetectionFieldTableFollowsBothBlockLists)
{
    auto& input = place<CLayoutInputElement>(1000, InputType);
    input.SetDescription(QStringLiteral("Scanner"));
    input.GetOSSDs().Add("Front");
    auto& output = place<CLayoutOutputElement>(2000, OutputType);
    layout.link(input, output).ConnectOSDD(1000, 1);

    const auto expectTableAt = [&](int row) {
        EXPECT_EQ(text(row, 1), QStringLiteral("DETECTION FIELD DEVICES"));
        EXPECT_EQ(text(row + 1, 1), QStringLiteral("DF01"));
        EXPECT_EQ(text(row + 1, 2), QStringLiteral("1000"));
        EXPECT_EQ(text(row + 1, 3), QStringLiteral("Scanner"));
        EXPECT_EQ(text(row + 1, 6), QStringLiteral("Front"));
        EXPECT_EQ(text(row + 2, 1), QString()) << "only the inputs whose fields reach an output";
    };
    ASSERT_EQ(write(), 1);
    EXPECT_EQ(text(firstInputRow, firstOutputColumn), QStringLiteral("OFF\n(1000.2000.DF01)"));
    expectTableAt(firstInputRow + 5);

    auto& second = place<CLayoutInputElement>(1001, InputType);
    auto& block = place<CLayoutLogicBlock>(3000, LogicType);
    auto& resetLogic = place<CLayoutResetLogicBlock>(3100, LogicType);
    layout.link(second, block);
    layout.link(block, output);
    layout.link(resetLogic, second);
    sheet = book.AddSheet(QStringLiteral("With blocks"));
    ASSERT_EQ(write(), 1);
    const int lastInputRow = firstInputRow + 1;
    EXPECT_EQ(text(lastInputRow + 2, 2), QStringLiteral("LOGIC BLOCKS"));
    EXPECT_EQ(text(lastInputRow + 4 + 3, 2), QStringLiteral("RESET LOGIC BLOCKS"));
    expectTableAt(lastInputRow + 5 + 3 + 2);
}

TEST_F(SafetyMatrix, TheDetectionFieldTitleSpansEightGreyColumns)
{
    auto& input = place<CLayoutInputElement>(1000, InputType);
    input.GetOSSDs().Add("Left");
    input.GetOSSDs().Add("Right");
    auto& plain = place<CLayoutInputElement>(999, InputType);
    EXPECT_EQ(matrix.EmitDetectionFieldDevices(sheet, {&input, &plain}, 3, 1), 3);
    const auto& merged = sheet->Model().MergedAreas();
    EXPECT_NE(std::find(merged.begin(), merged.end(), QRect(QPoint(2, 4), QPoint(9, 4))), merged.end());
    EXPECT_EQ(style(3, 8).fill, book.ColorRef(Xls::ColorGrey25));
    // By id: the input without fields first, with an empty field cell.
    EXPECT_EQ(text(4, 2), QStringLiteral("0999"));
    EXPECT_EQ(text(4, 1), QString());
    EXPECT_EQ(text(5, 1), QStringLiteral("DF01"));
    EXPECT_EQ(text(6, 1), QStringLiteral("DF02"));
    EXPECT_EQ(text(6, 6), QStringLiteral("Right"));
    EXPECT_EQ(matrix.EmitDetectionFieldDevices(nullptr, {&input}, 3, 1), 0);
}

TEST_F(SafetyMatrix, AModuleWhoseInputsAreAllLeftOutTakesNoRows)
{
    accessPoint(1, QStringLiteral("Press"));
    accessPoint(2, QStringLiteral("Robot"));
    auto& here = place<CLayoutOutputElement>(2000, OutputType, 1);
    auto& there = place<CLayoutOutputElement>(2001, OutputType, 2);
    auto& first = place<CLayoutIOModule>(4000, IOModuleType);
    auto& second = place<CLayoutIOModule>(4001, IOModuleType);
    auto& elsewhere = place<CLayoutInputElement>(1000, InputType, 1);
    auto& local = place<CLayoutInputElement>(1001, InputType, 1);
    layout.link(elsewhere, first);
    layout.link(elsewhere, there);
    layout.link(local, second);
    layout.link(local, here);

    Options split;
    split.groupBy = GROUP_IO_BY_MODULE;
    split.accessPoints = {1};
    split.omitNonLinkedInputs = 1;
    split.splitZones = 1;
    ASSERT_EQ(write(split), 1);
    EXPECT_EQ(text(firstInputRow, 2), QStringLiteral("4001"));
    EXPECT_EQ(text(firstInputRow, 3), QStringLiteral("1001"));
    EXPECT_EQ(text(firstInputRow + 1, 3), QString());
    for (const QRect& merged : sheet->Model().MergedAreas())
        EXPECT_FALSE(merged.contains(3, firstInputRow + 1)) << "no module cell spans the input's row";
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(SafetyMatrix, BandsTitleAndCrossingsCarryTheirLooks)
{
    colours[InputType] = 0x2C;
    colours[OutputType] = 0x11A;
    auto& input = place<CLayoutInputElement>(1000, InputType);
    auto& output = place<CLayoutOutputElement>(2000, OutputType);
    layout.link(input, output);
    ASSERT_EQ(write(), 1);

    const auto& merged = sheet->Model().MergedAreas();
    const auto isMerged = [&](int row1, int column1, int row2, int column2) {
        const QRect area(QPoint(column1 + 1, row1 + 1), QPoint(column2 + 1, row2 + 1));
        return std::find(merged.begin(), merged.end(), area) != merged.end();
    };
    const quint32 grey = book.ColorRef(Xls::ColorGrey25);
    // Title over the header rows left of the description column, in 16 point.
    EXPECT_EQ(text(6, 1), QStringLiteral("Matrix"));
    EXPECT_TRUE(isMerged(6, 1, 10, 3));
    EXPECT_EQ(style(6, 1).fontSize, 16.0);
    // The outputs band runs over the output and reset columns, the inputs band down the rows.
    EXPECT_EQ(text(6, 4), QStringLiteral("OUTPUTS"));
    EXPECT_TRUE(isMerged(6, 4, 6, 7));
    EXPECT_EQ(style(6, 7).fill, grey);
    EXPECT_TRUE(isMerged(11, 1, 12, 1));
    EXPECT_EQ(style(12, 1).orientation, 90);
    EXPECT_EQ(style(12, 1).fill, grey);
    EXPECT_EQ(sheet->Model().ColumnWidth(2).value_or(0.0), 900 / 256.0);
    EXPECT_EQ(sheet->Model().RowHeights().at(7), 375 / 20.0);
    EXPECT_EQ(sheet->Model().RowHeights().at(11), 2835 / 20.0);
    // The output's description turned up, its code on the type's colour.
    EXPECT_EQ(style(10, 5).orientation, 90);
    EXPECT_EQ(style(8, 5).fill, book.ColorRef(0x1A));
    EXPECT_EQ(style(firstInputRow, 2).fill, book.ColorRef(0x2C));
    // Crossings dashed inside a medium frame.
    const ExcelCellStyle& crossing = style(firstInputRow, 5);
    EXPECT_TRUE(crossing.dashed[ExcelCellStyle::Top]);
    EXPECT_TRUE(crossing.dashed[ExcelCellStyle::Left]);
    EXPECT_FALSE(crossing.dashed[ExcelCellStyle::Bottom]);
    EXPECT_EQ(crossing.borders[ExcelCellStyle::Bottom], Excel::xlMedium);
    EXPECT_EQ(crossing.borders[ExcelCellStyle::Right], Excel::xlMedium) << "the group's end";
    EXPECT_EQ(style(9, 2).borders[ExcelCellStyle::Left], Excel::xlMedium);
    EXPECT_EQ(style(firstInputRow, 7).borders[ExcelCellStyle::Right], Excel::xlMedium);
}

// The press's sheet of the validation workbook of the shared project, by access point with
// module addresses: D = 7, outputs 8 to 11 (the lamp of no access point last), resets from 12,
// tests in 15; the light curtain of the robot cell triggers nothing at the press.
TEST(SafetyMatrixOfTheProject, ThePressSheetShowsStepByStepResults)
{
    RecordingApp app;
    app.driveSubFunctions = MatrixLayout::driveSubFunctions();
    MatrixLayout project;
    XlsWorkbook book;
    XlsWorksheet* sheet = book.AddSheet(QStringLiteral("A01"));
    TestMatrix matrix(project.document, book);
    matrix.setPrinting(1);
    ASSERT_EQ(matrix.EmitSafetyMatrixForZones(sheet, QStringLiteral("A01"), {}, {1}, GROUP_IO_BY_ACCESS_POINT, 1, 1,
                                              1, 1),
              1);
    const struct
    {
        int row;
        int column;
        QString text;
    } cells[] = {
        {7, 8, QStringLiteral("Press")},
        {7, 11, QStringLiteral("ZONE <NOT ASSIGNED>")},
        {7, 15, QStringLiteral("TEST")},
        {8, 10, QStringLiteral("34001.\n11001")},
        {10, 9, QStringLiteral("Q0.1")},
        {11, 9, QStringLiteral("Q0.2")},
        {13, 2, QStringLiteral("ACCESS POINT")},
        {14, 2, QStringLiteral("Press")},
        {14, 3, QStringLiteral("1001")},
        {14, 5, QStringLiteral("I0.0")},
        {14, 8, QStringLiteral("FAIL,\nFAIL\r\nL15001")},
        {14, 9, QStringLiteral("FAIL,\nSTO FAIL\r\nL15001")},
        {14, 12, QStringLiteral("RL24001")},
        {14, 13, QStringLiteral("Press reset logic")},
        {14, 15, QStringLiteral("1,2")},
        {15, 8, QStringLiteral("PASS,\nFAIL\r\nL15001")},
        {15, 11, QString()},
        {15, 12, QStringLiteral("AUTO")},
        {15, 15, QString()},
        {16, 3, QString()},
        {17, 3, QStringLiteral("LOGIC BLOCKS")},
        {18, 3, QStringLiteral("L15001 - Guard and stop")},
        {18, 4, QStringLiteral("1001 AND 3001 > ON(9001), OFF(10001 (STO),34001.11001)")},
        {19, 4, QStringLiteral("Guard closed and stop released")},
        {22, 3, QStringLiteral("RESET LOGIC BLOCKS")},
        {23, 3, QStringLiteral("RL24001")},
    };
    for (const auto& c : cells)
        EXPECT_EQ(sheet->Text(c.row, c.column), c.text) << c.row << "," << c.column;
    const auto& merged = sheet->Model().MergedAreas();
    EXPECT_NE(std::find(merged.begin(), merged.end(), QRect(QPoint(3, 15), QPoint(3, 16))), merged.end())
        << "the press's block spans both rows";
    EXPECT_TRUE(app.boxes.empty());
}

} // namespace
