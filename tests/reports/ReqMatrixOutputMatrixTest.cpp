#include "DeviceSheetsFixture.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/ValidationParam.h"

#include <gtest/gtest.h>

using namespace LayoutMatrixSpace;
using Edge = ExcelCellStyle::Edge;

namespace {

void outputMatrixAddTests(CLayoutTypedElement& element, std::initializer_list<long> numbers)
{
    for (long number : numbers) {
        auto test = std::make_unique<ValidationParam>();
        test->SetTestNum(number);
        element.GetValidationParams().push_back(std::move(test));
    }
}

void outputMatrixSetInfo(COutputFeedbackInfo& element, const QString& io1, const QString& io2)
{
    elementAddInfo info;
    info.SetIOModule(io1);
    info.SetIOModule2(io2);
    info.SetModule(QStringLiteral("M1"));
    info.SetSlot(QStringLiteral("S2"));
    info.SetFbckDiscRefs(QStringLiteral("FB1"));
    info.SetFbckDiscTime(150);
    info.SetCtrlStopTime(300);
    info.SetAutomatismPage(QStringLiteral("A7"));
    info.SetElectricalPage(QStringLiteral("E9"));
    element.SetAddInfo(&info);
}

struct OutputMatrix : DeviceSheetsFixture
{
    XlsWorksheet* sheet = book.AddSheet(QStringLiteral("Outputs"));
};

TEST_F(OutputMatrix, NeedsASheetAndAColourMap)
{
    CLayoutPLC plc;
    CLayoutSafetyRelay relay;
    const CLayoutObjectList none;
    EXPECT_EQ(writer.EmitOutputMatrix(nullptr, nullptr, "T", &plc, none, &colors, 0, C, 1), 0);
    EXPECT_EQ(writer.EmitOutputMatrix(sheet, nullptr, "T", &plc, none, nullptr, 0, C, 1), 0);
    EXPECT_EQ(writer.EmitOutputMatrix(nullptr, nullptr, "T", &relay, &colors, 0, C, 1), 0);
    EXPECT_EQ(writer.EmitOutputMatrix(sheet, nullptr, "T", &relay, nullptr, 0, C, 1), 0);
    EXPECT_TRUE(sheet->Model().CellsByPosition().empty());
    EXPECT_TRUE(sheet->Model().MergedAreas().empty());
}

enum class Device { None, PLC, Relay };

struct ColumnCase
{
    const char* name;
    Device device;
    int printing;
    // The first column after the output parameters, the frame's last column, the width of
    // OTHER COMMENTS.
    int f;
    int lastColumn;
    int otherCommentsWidth;
};

class OutputMatrixColumns : public OutputMatrix, public testing::WithParamInterface<ColumnCase>
{
};

TEST_P(OutputMatrixColumns, FollowTheDeviceAndThePrinting)
{
    const ColumnCase& c = GetParam();
    CLayoutPLC plc;
    CLayoutSafetyRelay relay;
    const CParamData::ParamMap outputs{{2, "Q address"}, {5, "Q mirror"}};
    plc.SetParamMap(CParamData::OutputParams, &outputs);
    writer.SetPrinting(c.printing);
    const int result = c.device == Device::Relay
                           ? writer.EmitOutputMatrix(sheet, nullptr, "OUT", &relay, &colors, c.printing, C, 1)
                           : writer.EmitOutputMatrix(sheet, nullptr, "OUT", c.device == Device::PLC ? &plc : nullptr,
                                                     {}, &colors, c.printing, C, 1);
    ASSERT_EQ(result, 1);
    const int f = c.f;
    EXPECT_EQ(sheet->Text(TitleRow, C), "OUT");
    EXPECT_TRUE(merged(*sheet, TitleRow, C, TitleRow, f + 4));
    EXPECT_EQ(sheet->Text(H1, C), "Code");
    EXPECT_EQ(sheet->Text(H2, C + 5), c.device == Device::Relay ? "INPUT" : "OUTPUT");
    EXPECT_EQ(sheet->Text(H1, f), "FEEDBACK DISCREPANCY");
    EXPECT_TRUE(merged(*sheet, H1, f, H1, f + 1));
    EXPECT_EQ(sheet->Text(H1, f + 2), "CONTROLLED STOP TIME (ms):");
    EXPECT_TRUE(merged(*sheet, H1, f + 2, H2, f + 2));
    if (f > C + 9) {
        EXPECT_EQ(sheet->Text(H1, C + 9), "HARDWARE CONFIGURATION");
        EXPECT_EQ(sheet->Text(H2, C + 9), "Q address");
        EXPECT_EQ(sheet->Text(H2, C + 10), "Q mirror");
    } else {
        EXPECT_EQ(sheet->Text(H1, C + 9), "FEEDBACK DISCREPANCY");
    }
    EXPECT_EQ(styleAt(*sheet, H2, C + 4).orientation, 90) << "sub-headers read upwards";
    EXPECT_EQ(styleAt(*sheet, H1, C + 4).orientation, 0) << "group headings do not";

    const std::map<int, int> widths{{C + 5, 1024}, {C + 7, 1024}, {C + 8, 1024}, {f, 2048},
                                    {f + 1, 2048}, {f + 2, 1256}, {f + 3, 2048}, {f + 4, 2048}};
    for (const auto& [column, width] : widths)
        EXPECT_EQ(widthOf(*sheet, column), width) << "column " << column;
    EXPECT_EQ(widthOf(*sheet, C + 4), 0);
    if (c.printing) {
        EXPECT_EQ(sheet->Text(TitleRow, f + 5), "VALIDATION");
        EXPECT_TRUE(merged(*sheet, TitleRow, f + 5, TitleRow, f + 10));
        EXPECT_EQ(sheet->Text(H2, f + 9), "COMMENTS");
        EXPECT_EQ(styleAt(*sheet, H2, f + 9).orientation, 0);
        for (int column : {f + 5, f + 6, f + 7})
            EXPECT_EQ(widthOf(*sheet, column), 1024) << "column " << column;
        EXPECT_EQ(widthOf(*sheet, f + 8), 2048);
        EXPECT_EQ(widthOf(*sheet, f + 9), 6144);
        EXPECT_EQ(widthOf(*sheet, f + 10), c.otherCommentsWidth);
    } else {
        EXPECT_EQ(sheet->Text(TitleRow, f + 5), "");
        EXPECT_EQ(widthOf(*sheet, f + 10), 0);
    }
    EXPECT_EQ(sheet->Model().RowHeights().at(H1 + 1), 64.0);
    EXPECT_EQ(sheet->Model().RowHeights().at(H2 + 1), 64.0);

    // Without rows the frame closes under the second header row.
    EXPECT_EQ(border(*sheet, H2, C, Edge::Bottom), Excel::xlMedium);
    EXPECT_EQ(border(*sheet, H2, c.lastColumn, Edge::Right), Excel::xlMedium);
    EXPECT_EQ(border(*sheet, TitleRow, c.lastColumn, Edge::Top), Excel::xlMedium);
    EXPECT_EQ(border(*sheet, H1, C, Edge::Left), Excel::xlMedium);
    EXPECT_EQ(cellAt(*sheet, H2, c.lastColumn + 1), nullptr);
    EXPECT_EQ(border(*sheet, H1, C + 3, Edge::Right), Excel::xlMedium) << "separator after the description";
    EXPECT_EQ(border(*sheet, H1, C + 2, Edge::Right), Excel::xlThin);
}

constexpr int ColumnC = DeviceSheetsFixture::C;

INSTANTIATE_TEST_SUITE_P(Cases, OutputMatrixColumns,
                         testing::Values(ColumnCase{"NoDevice", Device::None, 0, ColumnC + 9, ColumnC + 13, 0},
                                         ColumnCase{"PLCWithTwoOutputParameters", Device::PLC, 0, ColumnC + 11,
                                                    ColumnC + 15, 0},
                                         ColumnCase{"PLCValidation", Device::PLC, 1, ColumnC + 11, ColumnC + 21, 6144},
                                         ColumnCase{"RelayValidation", Device::Relay, 1, ColumnC + 9, ColumnC + 19,
                                                    5120}),
                         [](const testing::TestParamInfo<ColumnCase>& info) { return info.param.name; });

// Container 3 holds output 12 of access point 7 on the PLC's address Q1.0; aux relay 12 stands
// alone without an access point or addresses; output 20 has only a manufacturer's description;
// an input in the list is no output.
struct PLCOutputs : OutputMatrix
{
    PLCOutputs()
    {
        const CParamData::ParamMap parameters{{1, "Address"}};
        plc.SetParamMap(CParamData::OutputParams, &parameters);
        plc.SetDescription(QStringLiteral("Main"));
        plc.SetMSCT(20);
        plc.SetCallTime(5);
        auto& box = layout.place<CLayoutContainer>(3, 7);
        output = &layout.place<CLayoutOutputElement>(12, 4, &box);
        output->SetAccessPointId(7, 0);
        output->SetDescription(QStringLiteral("Valve"));
        output->SetUserCode(QStringLiteral("YV1"));
        output->GetPLCParams()->Add(1, QStringLiteral("Q1.0"));
        output->SetDrawingValidation(1);
        output->SetTestValComment(QStringLiteral("checked"));
        outputMatrixSetInfo(*output, QStringLiteral("Q1.0"), QString());
        outputMatrixAddTests(*output, {1, 2, 5});
        relay = &layout.place<CLayoutAuxRelay>(12, 31);
        outputMatrixSetInfo(*relay, QString(), QString());
        relay->SetFeedbackVal(1);
        outputMatrixAddTests(*relay, {4});
        contactor = &layout.place<CLayoutOutputElement>(20, 4);
        contactor->SetManufacturerDescription(QStringLiteral("Contactor"));
        outputMatrixSetInfo(*contactor, QStringLiteral("Q2.0"), QStringLiteral("Q2.1"));
        input = &layout.place<CLayoutInputElement>(30, 3);
        list = {output, input, relay, contactor};
    }

    CLayoutPLC plc;
    CLayoutOutputElement* output;
    CLayoutAuxRelay* relay;
    CLayoutOutputElement* contactor;
    CLayoutInputElement* input;
    CLayoutObjectList list;
};

TEST_F(PLCOutputs, OneRowPerOutputOrAuxiliaryRelay)
{
    writer.SetPrinting(1);
    ASSERT_EQ(writer.EmitOutputMatrix(sheet, nullptr, "OUT", &plc, list, &colors, 1, C, 1), 1);
    // F = c + 9 + 1.
    EXPECT_EQ(rowTexts(*sheet, FirstRow, C),
              (QStringList{"0003.12", "YV1", "07-Press", "Valve", "", "Q1.0", "", "M1", "S2", "Q1.0", "FB1", "150",
                           "300", "A7", "E9", "OK", "-", "-", "1,2,5", "checked"}));
    EXPECT_EQ(rowTexts(*sheet, FirstRow + 1, C),
              (QStringList{"0012", "", "", "", "", "", "", "M1", "S2", "", "FB1", "150", "300", "A7", "E9", "-", "-",
                           "OK", "4"}));
    EXPECT_EQ(rowTexts(*sheet, FirstRow + 2, C).mid(0, 6),
              (QStringList{"0020", "", "", "Contactor", "", "Q2.0,Q2.1"}));
    EXPECT_EQ(rowTexts(*sheet, FirstRow + 2, C).value(C + 18), "") << "no tests";
    EXPECT_EQ(cellAt(*sheet, FirstRow + 3, C), nullptr) << "the input takes no row";

    EXPECT_EQ(styleAt(*sheet, FirstRow, C).fill, LightYellowRef);
    EXPECT_TRUE(styleAt(*sheet, FirstRow, C).bold);
    EXPECT_EQ(styleAt(*sheet, FirstRow + 1, C).fill, WhiteRef) << "a type without a colour";
    // The relay has no value for the PLC's parameter: an empty framed cell.
    EXPECT_EQ(border(*sheet, FirstRow + 1, C + 9, Edge::Left), Excel::xlThin);
    EXPECT_EQ(border(*sheet, FirstRow + 1, C + 9, Edge::Top), Excel::xlThin);
    EXPECT_LT(styleAt(*sheet, FirstRow, C + 19).fontSize, styleAt(*sheet, FirstRow, C + 18).fontSize)
        << "comments in the small format";

    EXPECT_EQ(progress(), (QStringList{"SetProgressBar 0", "SetProgressBar 25", "SetProgressBar 50",
                                       "SetProgressBar 75", "SetProgressBar 100"}));
    const int last = FirstRow + 2;
    EXPECT_EQ(border(*sheet, last, C + 4, Edge::Bottom), Excel::xlMedium);
    EXPECT_EQ(border(*sheet, last, C + 20, Edge::Right), Excel::xlMedium);
    EXPECT_EQ(border(*sheet, FirstRow + 1, C + 10 + 1, Edge::Right), Excel::xlMedium) << "separator F + 1";
    EXPECT_EQ(border(*sheet, FirstRow + 1, C, Edge::Left), Excel::xlMedium);
}

TEST_F(PLCOutputs, DeviceBlockNamesThePLC)
{
    ASSERT_EQ(writer.EmitOutputMatrix(sheet, nullptr, "OUT", &plc, list, &colors, 0, C, 1), 1);
    EXPECT_EQ(rowTexts(*sheet, 1, C), (QStringList{"PLC:", "Main"}));
    EXPECT_EQ(rowTexts(*sheet, 2, C), (QStringList{"Max Scan Cycle Time:", "20 ms"}));
    EXPECT_EQ(rowTexts(*sheet, 3, C), (QStringList{"Call Time:", "5 ms"}));
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(styleAt(*sheet, row, C).fill, GreyRef);
        EXPECT_FALSE(styleAt(*sheet, row, C + 1).fill.has_value());
        for (int column : {C, C + 1})
            for (Edge edge : {Edge::Top, Edge::Bottom, Edge::Left, Edge::Right})
                EXPECT_EQ(border(*sheet, row, column, edge), Excel::xlMedium) << row << "," << column;
    }
    EXPECT_TRUE(rowTexts(*sheet, 4, 0).isEmpty());
    EXPECT_EQ(rowTexts(*sheet, FirstRow + 2, C).value(3), "Contactor");
}

TEST_F(PLCOutputs, WithoutPLCNoDeviceBlockNorHardwareColumns)
{
    ASSERT_EQ(writer.EmitOutputMatrix(sheet, nullptr, "OUT", nullptr, list, &colors, 0, C, 1), 1);
    for (int row = 0; row < TitleRow; ++row)
        EXPECT_TRUE(rowTexts(*sheet, row, 0).isEmpty()) << "row " << row;
    EXPECT_EQ(sheet->Text(H1, C + 9), "FEEDBACK DISCREPANCY");
    EXPECT_EQ(rowTexts(*sheet, FirstRow, C).mid(8, 3), (QStringList{"S2", "FB1", "150"}));
    EXPECT_EQ(cellAt(*sheet, FirstRow + 3, C), nullptr);
}

// Relay 50 drives output 60 and, through a bridge-free link, the auxiliary relay 70.
TEST_F(OutputMatrix, RelayRowsAreItsOutputsThenItsAuxiliaryRelays)
{
    auto& relay = layout.place<CLayoutSafetyRelay>(50, 6);
    relay.SetManufacturerDescription(QStringLiteral("PNOZ"));
    const CParamData::ParamMap outputs{{1, "Out"}};
    relay.SetParamMap(CParamData::OutputParams, &outputs);
    relay.GetRelayParamValuesOutput().Add(1, QStringLiteral("K1"));
    auto& aux = layout.place<CLayoutAuxRelay>(70, 31);
    auto& out = layout.place<CLayoutOutputElement>(60, 4);
    layout.link(relay, aux);
    layout.link(relay, out);
    ASSERT_EQ(writer.EmitOutputMatrix(sheet, nullptr, "OUT", &relay, &colors, 0, C, 1), 1);
    EXPECT_EQ(rowTexts(*sheet, 1, C), (QStringList{"Safety Relay:", "PNOZ"}));
    EXPECT_TRUE(rowTexts(*sheet, 2, 0).isEmpty());
    EXPECT_EQ(sheet->Text(FirstRow, C), "0060");
    EXPECT_EQ(sheet->Text(FirstRow + 1, C), "0070");
    EXPECT_EQ(sheet->Text(FirstRow, C + 9), "K1") << "the relay's own value in every row";
    EXPECT_EQ(sheet->Text(FirstRow + 1, C + 9), "K1");
    EXPECT_EQ(cellAt(*sheet, FirstRow + 2, C), nullptr);
}

TEST_F(OutputMatrix, WithoutRelayOnlyTheTable)
{
    ASSERT_EQ(writer.EmitOutputMatrix(sheet, nullptr, "OUT", static_cast<CLayoutSafetyRelay*>(nullptr), &colors, 0,
                                      C, 1),
              1);
    EXPECT_TRUE(rowTexts(*sheet, 1, 0).isEmpty());
    EXPECT_EQ(sheet->Text(H2, C + 5), "INPUT");
    EXPECT_EQ(cellAt(*sheet, FirstRow, C), nullptr);
    EXPECT_EQ(border(*sheet, H2, C + 13, Edge::Bottom), Excel::xlMedium);
}

} // namespace

namespace {

// With the project block the device block takes its first two columns, row by row.
TEST_F(PLCOutputs, DeviceBlockStandsInTheProjectBlock)
{
    writer.SetPrinting(1);
    ASSERT_EQ(writer.EmitOutputMatrix(sheet, nullptr, "OUT", &plc, list, &colors, 1, C, 1), 1);
    EXPECT_EQ(sheet->Text(1, C), "PLC:");
    EXPECT_EQ(sheet->Text(3, C + 1), "5 ms");
    for (int row = 1; row <= 3; ++row)
        EXPECT_TRUE(merged(*sheet, row, C + 4, row, C + 6)) << "row " << row;
    EXPECT_EQ(sheet->Text(1, C + 3), "Machine Model:");
    EXPECT_EQ(sheet->Text(3, C + 3), "Project Description:");

    XlsWorksheet* relaySheet = book.AddSheet(QStringLiteral("Relay"));
    CLayoutSafetyRelay relay;
    relay.SetDescription(QStringLiteral("Guard"));
    ASSERT_EQ(writer.EmitOutputMatrix(relaySheet, nullptr, "OUT", &relay, &colors, 1, C, 1), 1);
    EXPECT_EQ(rowTexts(*relaySheet, 1, C).mid(0, 2), (QStringList{"Safety Relay:", "Guard"}));
    EXPECT_EQ(relaySheet->Text(2, C), "Company:");
    EXPECT_EQ(relaySheet->Text(3, C), "Date:");
}

} // namespace
