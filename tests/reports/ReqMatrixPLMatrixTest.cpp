#include "DocumentLayoutBuilder.h"
#include "QtPrinters.h"
#include "RecordingApp.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutSafetyRelay.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "reports/spreadsheets/CExcelWs.h"
#include "reports/spreadsheets/ExcelCellFormat.h"
#include "reports/spreadsheets/XlsWorkbook.h"
#include "reports/workbooks/ReqMatrix.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/RiskGraph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace LayoutMatrixSpace;
using namespace LayoutFixtureTypes;

namespace {

struct PLMatrixWriter : ReqMatrix
{
    using ReqMatrix::EmitSpansOfControlPLForZones;

    PLMatrixWriter(CMovrekDoc& document, XlsWorkbook& book)
    {
        m_pDoc = &document;
        PrepareFonts(book);
    }
};

// The sheet's arguments beside the sheet, its name and the colour map.
struct PLMatrixCall
{
    std::set<long> accessPoints;
    GroupIOBy groupBy = GROUP_IO_BY_ACCESS_POINT;
    int showModuleIO = 0;
    int sortByAP = 0;
    int omitNonLinkedInputs = 0;
    int splitZones = 0;
};

const QString MinimumOfOutputs = QStringLiteral("MINIMUM PLr OF OUTPUT DEVICE");
const QString MinimumOfInputs = QStringLiteral("MINIMUM PLr OF INPUT DEVICE");

class PLMatrixSheetTest : public ::testing::Test
{
protected:
    PLMatrixSheetTest()
    {
        auto point = std::make_unique<RisksAssessmentSpace::CRiskZone>();
        point->SetID(1);
        point->SetDescription(QStringLiteral("Press"));
        document.GetAccessPointsArray().Add(std::move(point));
    }

    template <class Element>
    Element& place(long id, qint16 type, int accessPoint = 1, CLayoutContainer* container = nullptr)
    {
        Element& element = layout.place<Element>(id, type, container);
        element.SetAccessPointId(accessPoint, 0);
        return element;
    }

    // A graphic safety function of that PLr ('-' for none) on the link.
    void function(CLayoutLink& link, long id, char plr)
    {
        PerformanceLevelCalculation::FuncDataPLGfx& added = document.GetPLGfxData().GetSafetyFunctionMap()[id];
        added.SetPLrOption(PerformanceLevelCalculation::PLrDirect);
        added.SetDirectPLr(plr);
        link.SetSFRef(id);
    }

    int writeSheet(const PLMatrixCall& call)
    {
        PLMatrixWriter writer(document, book);
        sheet = book.AddSheet(QStringLiteral("PL MATRIX"));
        return writer.EmitSpansOfControlPLForZones(sheet, QStringLiteral("PL MATRIX"), colours, call.accessPoints,
                                                   call.groupBy, call.showModuleIO, call.sortByAP,
                                                   call.omitNonLinkedInputs, call.splitZones);
    }

    QString text(int row, int column) const { return sheet->Text(row, column); }
    const ExcelCellStyle& style(int row, int column) const
    {
        return sheet->Model().CellsByPosition().at({row + 1, column + 1}).style;
    }
    int lastRow() const { return sheet->Model().CellsByPosition().rbegin()->first.first - 1; }
    // The merged areas, rows and columns from 0.
    std::vector<QRect> merges() const
    {
        std::vector<QRect> areas;
        for (const QRect& area : sheet->Model().MergedAreas())
            areas.push_back(area.translated(-1, -1));
        return areas;
    }
    bool merged(int row1, int column1, int row2, int column2) const
    {
        const auto areas = merges();
        return std::ranges::find(areas, QRect(QPoint(column1, row1), QPoint(column2, row2))) != areas.end();
    }

    RecordingApp app;
    CMovrekDoc document;
    DocumentLayoutBuilder layout{document};
    XlsWorkbook book;
    XlsWorksheet* sheet = nullptr;
    ReqMatrix::ColorMap colours{{InputType, 43}, {OutputType, 10}};
};

// One input and one output joined by a safety function of PLr c, and the same
// pair in a container.
class PLMatrixColumns : public PLMatrixSheetTest
{
protected:
    PLMatrixColumns()
    {
        input = &place<CLayoutInputElement>(1001, InputType);
        input->SetUserCode(QStringLiteral("S1"));
        input->SetDescription(QStringLiteral("Light curtain"));
        input->SetLocation(QStringLiteral("Front"));
        output = &place<CLayoutOutputElement>(2001, OutputType);
        output->SetUserCode(QStringLiteral("K1"));
        output->SetManufacturerDescription(QStringLiteral("Contactor"));
        elementAddInfo addresses;
        addresses.SetIOModule(QStringLiteral("Q1.0"));
        addresses.SetIOModule2(QStringLiteral("Q1.1"));
        output->SetAddInfo(&addresses);
        addresses.SetIOModule(QStringLiteral("I0.0"));
        addresses.SetIOModule2(QStringLiteral("I0.1"));
        input->SetAddInfo(&addresses);
        function(layout.link(*input, *output), 1, 'c');

        auto& box = place<CLayoutContainer>(5000, ContainerType);
        auto& boxedInput = place<CLayoutInputElement>(1002, InputType, 1, &box);
        auto& boxedOutput = place<CLayoutOutputElement>(2002, OutputType, 1, &box);
        function(layout.link(boxedInput, boxedOutput), 2, 'b');
    }

    CLayoutInputElement* input;
    CLayoutOutputElement* output;
};

struct PLColumnCase
{
    const char* name;
    int sortByAP;
    int showModuleIO;
    int firstOutput;
    int lastHeaderRow;
};

class PLMatrixColumnCases : public PLMatrixColumns, public ::testing::WithParamInterface<PLColumnCase>
{
};

TEST_P(PLMatrixColumnCases, ColumnsAndRowsFollowTheGroupingAndAddressColumns)
{
    const PLColumnCase& c = GetParam();
    PLMatrixCall call;
    call.sortByAP = c.sortByAP;
    call.showModuleIO = c.showModuleIO;
    ASSERT_EQ(writeSheet(call), 1);

    const int F = c.firstOutput, P = F + 2, code = c.sortByAP + 1, firstRow = c.lastHeaderRow + 1;
    EXPECT_EQ(text(1, F - 1), "Responsible:");
    EXPECT_EQ(text(5, 1), "PL MATRIX");
    EXPECT_TRUE(merged(5, 1, 5, P));
    EXPECT_DOUBLE_EQ(style(5, 1).fontSize, 16.0);
    EXPECT_EQ(text(6, F), "OUTPUT COMPONENT DESCRIPTION");
    EXPECT_TRUE(merged(6, F, 6, P - 1));
    EXPECT_EQ(text(6, P), MinimumOfInputs);
    EXPECT_EQ(text(6, code), "CODE");
    EXPECT_EQ(text(6, code + 1), "USER CODE");
    EXPECT_EQ(text(6, code + 2), "INPUT COMPONENT DESCRIPTION");
    EXPECT_EQ(text(6, code + 3), "LOCATION");
    for (int column : {code, code + 1, code + 2, code + 3, P})
        EXPECT_TRUE(merged(6, column, c.lastHeaderRow, column)) << "column " << column;
    EXPECT_TRUE(style(c.lastHeaderRow, code).fill.has_value()) << "grey code header";
    if (c.sortByAP) {
        EXPECT_EQ(text(6, 1), "ACCESS POINT");
    }

    EXPECT_EQ(text(7, F), "Press");
    EXPECT_EQ(text(8, F), "Contactor");
    EXPECT_EQ(style(8, F).orientation, 90);
    EXPECT_EQ(text(9, F), "2001");
    EXPECT_EQ(text(9, F + 1), "5000.\n2002") << "split after the first dot";
    EXPECT_EQ(text(10, F), "K1");
    EXPECT_EQ(sheet->Model().RowHeights().at(9), 2835 / 20.0);

    EXPECT_EQ(text(firstRow, code), "1001");
    EXPECT_EQ(text(firstRow + 1, code), "5000.1002") << "input codes stay whole";
    EXPECT_EQ(text(firstRow, code + 1), "S1");
    EXPECT_EQ(text(firstRow, code + 2), "Light curtain");
    EXPECT_EQ(text(firstRow, code + 3), "Front");
    EXPECT_EQ(style(firstRow, code).fill, book.ColorRef(43));
    EXPECT_EQ(style(9, F).fill, book.ColorRef(10));
    EXPECT_EQ(text(firstRow, F), "c");
    EXPECT_EQ(text(firstRow + 1, F + 1), "b");
    EXPECT_EQ(text(firstRow, P), "c");
    EXPECT_EQ(text(firstRow + 2, 1), MinimumOfOutputs);
    EXPECT_TRUE(merged(firstRow + 2, 1, firstRow + 2, F - 1));
    EXPECT_EQ(text(firstRow + 2, F), "c");
    EXPECT_EQ(text(firstRow + 2, F + 1), "b");
    EXPECT_EQ(lastRow(), firstRow + 2);

    if (c.showModuleIO) {
        EXPECT_EQ(text(6, code + 4), "Input 1");
        EXPECT_EQ(text(6, code + 5), "Input 2");
        EXPECT_EQ(text(11, F), "Q1.0");
        EXPECT_EQ(text(12, F), "Q1.1");
        EXPECT_EQ(text(firstRow, code + 4), "I0.0");
        EXPECT_EQ(text(firstRow, code + 5), "I0.1");
    }
    if (c.sortByAP) {
        EXPECT_EQ(text(firstRow, 1), "Press");
        EXPECT_TRUE(merged(firstRow, 1, firstRow + 1, 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, PLMatrixColumnCases,
                         ::testing::Values(PLColumnCase{"Plain", 0, 0, 5, 10},
                                           PLColumnCase{"BlocksAndAddresses", 1, 1, 8, 12}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PLMatrixColumns, WithTheLabelOptionUserCodesComeFirst)
{
    const int before = CMovrekDoc::LayoutGetLabelDisplayOpt();
    document.LayoutSetLabelDisplayOpt(1);
    const int result = writeSheet({});
    document.LayoutSetLabelDisplayOpt(before);
    ASSERT_EQ(result, 1);
    EXPECT_EQ(text(6, 1), "USER CODE");
    EXPECT_EQ(text(6, 2), "CODE");
    EXPECT_EQ(text(11, 1), "S1");
    EXPECT_EQ(text(11, 2), "1001");
    EXPECT_EQ(style(11, 1).fill, book.ColorRef(43));
}

// Three inputs, two outputs and two auxiliary relays of one access point, two
// logic blocks:
//   1001 -> 2001 (c), 1001 -> 4001 -> 2001 (a), 1001 -> 4002 -> 2001 (e), 4001
//   -> 3102 (d) 1002 -> 4001, 1002 -> 3101 (b, direct relay), 1002 -> 2002 (a)
//   1003 -> 2002 (no PLr), 1003 -> 2001 (no function)
class PLMatrixLetters : public PLMatrixSheetTest
{
protected:
    PLMatrixLetters()
    {
        auto& first = place<CLayoutInputElement>(1001, InputType);
        auto& second = place<CLayoutInputElement>(1002, InputType);
        auto& third = place<CLayoutInputElement>(1003, InputType);
        auto& press = place<CLayoutOutputElement>(2001, OutputType);
        auto& valve = place<CLayoutOutputElement>(2002, OutputType);
        auto& directRelay = place<CLayoutAuxRelay>(3101, AuxRelayType);
        auto& logicRelay = place<CLayoutAuxRelay>(3102, AuxRelayType);
        auto& blockA = place<CLayoutLogicBlock>(4001, LogicType);
        auto& blockB = place<CLayoutLogicBlock>(4002, LogicType);

        function(layout.link(first, press), 1, 'c');
        layout.link(first, blockA);
        layout.link(first, blockB);
        function(layout.link(blockA, press), 2, 'a');
        function(layout.link(blockB, press), 3, 'e');
        function(layout.link(blockA, logicRelay), 4, 'd');
        layout.link(second, blockA);
        function(layout.link(second, directRelay), 5, 'b');
        function(layout.link(second, valve), 6, 'a');
        function(layout.link(third, valve), 7, '-');
        // A reference the PL model does not hold.
        layout.link(third, press).SetSFRef(99);
    }
};

TEST_F(PLMatrixLetters, CellsStackTheLettersAndTheMinimumsTakeTheHighest)
{
    ASSERT_EQ(writeSheet({}), 1);
    // Columns 5 to 8: 2001, 2002, 3101, 3102; rows 11 to 13: 1001 to 1003; P = 9,
    // R = 14.
    ASSERT_EQ(text(9, 7), "3101");
    const std::vector<std::vector<QString>> expected{
        {"c,\na,\ne", "", "", "d", "e"},
        {"a", "a", "", "d", "d"},
        {"", "-", "", "", "-"},
        {"e", "a", "-", "d", ""},
    };
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 5; ++column)
            EXPECT_EQ(text(11 + row, 5 + column), expected[size_t(row)][size_t(column)])
                << "row " << 11 + row << " column " << 5 + column;
    EXPECT_EQ(text(6, 9), MinimumOfInputs);
    EXPECT_EQ(text(14, 1), MinimumOfOutputs);
}

// Under IEC 62061 the stored letters are SILs: SIL 4 must not read as PLr d.
TEST_F(PLMatrixLetters, UnderIEC62061TheLevelsReadAsSILs)
{
    document.SetNormativeGraph(RisksAssessmentSpace::RiskGraph::IEC62061);
    ASSERT_EQ(writeSheet({}), 1);
    EXPECT_EQ(text(12, 5), "SIL 1");
    EXPECT_EQ(text(11, 8), "SIL 4");
    EXPECT_EQ(text(12, 9), "SIL 4") << "the input's minimum";
    EXPECT_EQ(text(14, 8), "SIL 4") << "the output's minimum";
    EXPECT_EQ(text(13, 6), "-");
}

TEST_F(PLMatrixSheetTest, AnOutputBehindASafetyRelayShowsThePLrTheRelayRealisesForTheInput)
{
    auto& curtain = place<CLayoutInputElement>(1001, InputType);
    auto& other = place<CLayoutInputElement>(1002, InputType);
    auto& relay = place<CLayoutSafetyRelay>(5001, RelayType);
    auto& contactor = place<CLayoutOutputElement>(2001, OutputType);
    layout.link(curtain, relay);
    layout.link(other, relay);
    layout.link(relay, contactor);
    // As the program keeps it: the relay's table, not a link, holds the function.
    function(layout.link(other, contactor), 2, 'a');
    PerformanceLevelCalculation::FuncDataPLGfx& realised = document.GetPLGfxData().GetSafetyFunctionMap()[1];
    realised.SetPLrOption(PerformanceLevelCalculation::PLrDirect);
    realised.SetDirectPLr('c');
    relay.GetSFTable().Add(1, curtain.GetId(), contactor.GetId());

    ASSERT_EQ(writeSheet({}), 1);
    // Column 5: 2001, P = 6; rows 11 and 12: 1001 and 1002, R = 13.
    ASSERT_EQ(text(9, 5), "2001");
    EXPECT_EQ(text(11, 5), "c");
    EXPECT_EQ(text(11, 6), "c");
    EXPECT_EQ(text(12, 5), "a");
    EXPECT_EQ(text(13, 5), "c");
}

TEST_F(PLMatrixLetters, FrameDrawsDashedCellsInsideMediumEdges)
{
    ASSERT_EQ(writeSheet({}), 1);
    const ExcelCellStyle& inner = style(12, 6);
    EXPECT_TRUE(inner.dashed[ExcelCellStyle::Top] && inner.dashed[ExcelCellStyle::Left]);
    // The last group's end, the minimum column and the minimum row.
    const ExcelCellStyle& corner = style(14, 9);
    EXPECT_FALSE(corner.dashed[ExcelCellStyle::Right]);
    EXPECT_FALSE(corner.dashed[ExcelCellStyle::Bottom]);
    EXPECT_TRUE(corner.dashed[ExcelCellStyle::Top]);
    EXPECT_FALSE(style(14, 8).dashed[ExcelCellStyle::Right]) << "group end column";
    EXPECT_EQ(style(14, 9).borders[ExcelCellStyle::Bottom], Excel::xlMedium);
    EXPECT_EQ(style(8, 4).borders[ExcelCellStyle::Top], Excel::xlMedium) << "top of the frame";
    EXPECT_EQ(style(12, 2).borders[ExcelCellStyle::Left], Excel::xlMedium) << "left of the frame";
}

TEST_F(PLMatrixSheetTest, WithoutOutputsOnlyTheProjectBlockAndTheMessage)
{
    place<CLayoutInputElement>(1001, InputType);
    app.texts[{QStringLiteral("RODEDEZAV_UI"), QStringLiteral("LABEL_NOOUTELONAP")}] = QStringLiteral("No outputs");
    EXPECT_EQ(writeSheet({}), 0);
    EXPECT_EQ(text(1, 4), "Responsible:");
    EXPECT_EQ(text(8, 5), "No outputs");
    EXPECT_DOUBLE_EQ(style(8, 5).fontSize, 32.0);
    EXPECT_EQ(lastRow(), 8);
    for (const auto& [position, cell] : sheet->Model().CellsByPosition()) {
        if (position.first - 1 > 3) {
            EXPECT_EQ(position, std::make_pair(9, 6)) << "only the message below the project block";
        }
    }
}

TEST_F(PLMatrixSheetTest, WithoutInputsTheSheetEndsAfterTheHeaders)
{
    place<CLayoutOutputElement>(2001, OutputType);
    EXPECT_EQ(writeSheet({}), 1);
    EXPECT_EQ(text(9, 5), "2001");
    EXPECT_EQ(lastRow(), 10);
}

TEST_F(PLMatrixSheetTest, InputsLeftOutByTheFilterLeaveOnlyTheMinimumRow)
{
    auto& input = place<CLayoutInputElement>(1001, InputType);
    auto& elsewhere = place<CLayoutOutputElement>(2009, OutputType, 2);
    place<CLayoutOutputElement>(2001, OutputType);
    function(layout.link(input, elsewhere), 1, 'e');
    PLMatrixCall call;
    call.accessPoints = {1};
    call.omitNonLinkedInputs = 1;
    call.splitZones = 1;
    EXPECT_EQ(writeSheet(call), 1);
    EXPECT_EQ(text(11, 1), MinimumOfOutputs);
    EXPECT_EQ(text(11, 5), "-");
    EXPECT_FALSE(style(11, 5).dashed[ExcelCellStyle::Top]) << "no frame without rows";
    EXPECT_EQ(lastRow(), 11);
}

// Inputs 1001 and 1002 wired to IO modules 7001 and 7002, which drive outputs
// of access points 2 and 1; each input acts on its module's output.
TEST_F(PLMatrixSheetTest, ModuleLeftWithoutInputsByTheFilterIsSkipped)
{
    auto& moduleA = place<CLayoutIOModule>(7001, IOModuleType);
    auto& moduleB = place<CLayoutIOModule>(7002, IOModuleType);
    auto& first = place<CLayoutInputElement>(1001, InputType, 2);
    auto& second = place<CLayoutInputElement>(1002, InputType);
    auto& far = place<CLayoutOutputElement>(2009, OutputType, 2);
    auto& near = place<CLayoutOutputElement>(2001, OutputType);
    layout.link(first, moduleA);
    layout.link(second, moduleB);
    layout.link(moduleA, far);
    layout.link(moduleB, near);
    function(layout.link(first, far), 1, 'b');
    function(layout.link(second, near), 2, 'd');

    PLMatrixCall call;
    call.accessPoints = {1};
    call.groupBy = GROUP_IO_BY_MODULE;
    call.omitNonLinkedInputs = 1;
    call.splitZones = 1;
    ASSERT_EQ(writeSheet(call), 1);
    // G = 1: outputs from column 6, one row for 1002 at 11.
    EXPECT_EQ(text(6, 1), "MODULE IO");
    EXPECT_TRUE(merged(6, 1, 10, 1)) << "the header keeps its own rows";
    EXPECT_EQ(text(11, 2), "1002");
    EXPECT_EQ(text(11, 1), "7002");
    EXPECT_EQ(text(12, 1), MinimumOfOutputs);
    for (int row = 11; row <= lastRow(); ++row)
        EXPECT_NE(text(row, 1), "7001") << "row " << row;
    for (const QRect& area : merges())
        EXPECT_LE(area.top(), area.bottom());
}

} // namespace
