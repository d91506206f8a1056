#include "DeviceSheetsFixture.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutResetElement.h"
#include "layout/ValidationParam.h"

#include <gtest/gtest.h>

using namespace LayoutMatrixSpace;
using Edge = ExcelCellStyle::Edge;

namespace {

struct PLCSheets : DeviceSheetsFixture
{
    CLayoutPLC& plc(long id, const QString& description, bool inputParameters)
    {
        auto& placed = layout.place<CLayoutPLC>(id, 8);
        placed.SetDescription(description);
        const CParamData::ParamMap inputs{{1, "Address"}};
        if (inputParameters)
            placed.SetParamMap(CParamData::InputParams, &inputs);
        return placed;
    }
    template <class Element>
    Element& assigned(long id, qint16 type, long plcId)
    {
        auto& placed = layout.place<Element>(id, type);
        placed.SetPLC(plcId, 0);
        return placed;
    }
    int emitPLCTables() { return writer.EmitPLCTables(book, writer.HeaderFormat(), {}, {}, &colors); }
    const XlsWorksheet* sheetNamed(const QString& name) const
    {
        for (const auto& sheet : book.Sheets())
            if (sheet->Name() == name)
                return sheet.get();
        return nullptr;
    }
};

TEST_F(PLCSheets, EachPLCGetsTheSheetsOfWhatIsAssignedToIt)
{
    plc(5, "Press", true);
    assigned<CLayoutInputElement>(103, 3, 5);
    plc(1, "Line", true);
    assigned<CLayoutInputElement>(100, 3, 1);
    assigned<CLayoutOutputElement>(200, 4, 1);
    plc(2, "Line", true);
    assigned<CLayoutAuxRelay>(300, 31, 2);
    plc(3, "Idle", true);
    plc(4, "Unconfigured", false);
    assigned<CLayoutInputElement>(102, 3, 4);
    assigned<CLayoutOutputElement>(201, 4, 4);

    EXPECT_EQ(emitPLCTables(), 5) << "every PLC, also the one without sheets";
    EXPECT_EQ(sheetNames(), (QStringList{"1-INPUTS-Line", "1-OUTPUTS-Line", "2-OUTPUTS-Line", "4-INPUTS-Unconfigured",
                                         "4-OUTPUTS-Unconfigured", "5-INPUTS-Press"}));
    const XlsWorksheet* inputs = sheetNamed("1-INPUTS-Line");
    ASSERT_NE(inputs, nullptr);
    EXPECT_EQ(inputs->Text(5, 1), "SAFETY INPUT ELEMENTS");
    EXPECT_EQ(inputs->Text(FirstRow, 1), "0100");
    const XlsWorksheet* outputs = sheetNamed("1-OUTPUTS-Line");
    ASSERT_NE(outputs, nullptr);
    EXPECT_EQ(outputs->Text(1, 1), "PLC:");
    EXPECT_EQ(outputs->Text(FirstRow, 1), "0200");
    EXPECT_EQ(outputs->Text(5, 1), "") << "the outputs title has no English text";
    EXPECT_EQ(sheetNamed("2-OUTPUTS-Line")->Text(FirstRow, 1), "0300") << "an auxiliary relay makes the sheet";
    // Without address parameters the elements are listed all the same.
    const std::pair<const char*, const char*> unconfigured[] = {{"4-INPUTS-Unconfigured", "0102"},
                                                                {"4-OUTPUTS-Unconfigured", "0201"}};
    for (const auto& [name, code] : unconfigured) {
        const XlsWorksheet* sheet = sheetNamed(QString::fromLatin1(name));
        ASSERT_NE(sheet, nullptr) << name;
        EXPECT_EQ(sheet->Text(FirstRow, 1), code) << name;
    }
}

TEST_F(PLCSheets, NoPLCNoSheet)
{
    EXPECT_EQ(emitPLCTables(), 0);
    EXPECT_EQ(writer.EmitSafetyRelayMatrix(book, writer.HeaderFormat(), {}, {}, &colors), 0);
    EXPECT_EQ(writer.EmitSafetyRelayInfo(book, writer.HeaderFormat(), &colors), 0);
    EXPECT_TRUE(book.Sheets().empty());
}

TEST_F(PLCSheets, LongNamesKeepIdAndKindAndFitIn31)
{
    plc(7, "Main controller of the assembly line", true);
    assigned<CLayoutInputElement>(100, 3, 7);
    assigned<CLayoutOutputElement>(200, 4, 7);
    ASSERT_EQ(emitPLCTables(), 1);
    EXPECT_EQ(sheetNames(), (QStringList{"7-INPUTS-Maincontrolleroftheass", "7-OUTPUTS-Maincontrolleroftheas"}));
}

TEST_F(PLCSheets, APLCsInputsSheetListsItsResetElementsAfterItsInputs)
{
    plc(1, "Line", true);
    plc(2, "Other", true);
    auto& input = assigned<CLayoutInputElement>(100, 3, 1);
    input.SetAccessPointId(7, 0);
    input.SetDescription(QStringLiteral("Door"));
    input.SetReset(1);
    input.GetPLCParams()->Add(1, QStringLiteral("I0.0"));
    elementAddInfo info;
    info.SetIOModule(QStringLiteral("I0.0"));
    info.SetChNumber(3);
    info.SetChNumber2(4);
    info.SetCompRefFault(QStringLiteral("F1"));
    input.SetAddInfo(&info);
    assigned<CLayoutResetElement>(401, 10, 2);
    assigned<CLayoutResetElement>(400, 10, 1);
    ASSERT_EQ(emitPLCTables(), 2);
    const XlsWorksheet* sheet = sheetNamed("1-INPUTS-Line");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(rowTexts(*sheet, FirstRow, 1),
              (QStringList{"0100", "", "07-Press", "Door", "", "I0.0", "3,4", "", "", "", "I0.0", "F1", "AUTO"}));
    EXPECT_EQ(sheet->Text(FirstRow + 1, 1), "R0400");
    EXPECT_EQ(cellAt(*sheet, FirstRow + 2, 1), nullptr) << "the other PLC's reset stays off";
    EXPECT_EQ(sheet->Text(6, 11), "HARDWARE CONFIGURATION");
    EXPECT_EQ(sheet->Text(7, 11), "Address");
    EXPECT_EQ(sheet->Text(6, 12), "COMPONENT REFERENCE FOR FAULT") << "the reset rows' column";
}

TEST_F(PLCSheets, ValidationWorkbooksAddTheValidationColumnsToTheInputs)
{
    plc(1, "Line", true);
    auto& input = assigned<CLayoutInputElement>(100, 3, 1);
    input.SetSoftValidation(1);
    input.SetTestOtherComment(QStringLiteral("see log"));
    auto test = std::make_unique<ValidationParam>();
    test->SetTestNum(2);
    input.GetValidationParams().push_back(std::move(test));
    writer.SetPrinting(1);
    ASSERT_EQ(emitPLCTables(), 1);
    const XlsWorksheet* sheet = sheetNamed("1-INPUTS-Line");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->Text(1, 1), "Responsible:");
    // F = 1 + 10 + 1; the validation columns from F + 4.
    EXPECT_EQ(sheet->Text(5, 16), "VALIDATION");
    EXPECT_EQ(rowTexts(*sheet, FirstRow, 16), (QStringList{"-", "OK", "-", "2", "", "see log"}));
    EXPECT_EQ(border(*sheet, FirstRow, 21, Edge::Right), Excel::xlMedium);
}

// Relay 10 is described by its manufacturer alone and fed by inputs 110 and 105; it drives
// output 210. Relay 11 drives only an auxiliary relay; relay 12 has no input. PLC 10 has the
// relay's name too.
struct RelaySheets : PLCSheets
{
    RelaySheets()
    {
        auto& named = plc(10, "PNOZ X2", true);
        assigned<CLayoutInputElement>(90, 3, named.GetId());
        first = &layout.place<CLayoutSafetyRelay>(10, 6);
        first->SetManufacturerDescription(QStringLiteral("PNOZ X2"));
        layout.link(layout.place<CLayoutInputElement>(110, 3), *first);
        layout.link(layout.place<CLayoutInputElement>(105, 3), *first);
        layout.link(*first, layout.place<CLayoutOutputElement>(210, 4));
        second = &layout.place<CLayoutSafetyRelay>(11, 6);
        second->SetDescription(QStringLiteral("Gate"));
        layout.link(layout.place<CLayoutInputElement>(111, 3), *second);
        layout.link(*second, layout.place<CLayoutAuxRelay>(310, 31));
        third = &layout.place<CLayoutSafetyRelay>(12, 6);
        third->SetDescription(QStringLiteral("Idle"));
        layout.link(*third, layout.place<CLayoutOutputElement>(212, 4));
    }

    CLayoutSafetyRelay* first;
    CLayoutSafetyRelay* second;
    CLayoutSafetyRelay* third;
};

TEST_F(RelaySheets, InputsAndOutputsSheetsByConnections)
{
    ASSERT_EQ(emitPLCTables(), 1);
    EXPECT_EQ(writer.EmitSafetyRelayMatrix(book, writer.HeaderFormat(), {}, {}, &colors), 2);
    EXPECT_EQ(sheetNames(), (QStringList{"10-INPUTS-PNOZ X2", "10-INPUTS-PNOZ X2 (2)", "10-OUTPUTS-PNOZ X2",
                                         "11-INPUTS-Gate", "12-OUTPUTS-Idle"}));
    const XlsWorksheet* inputs = sheetNamed("10-INPUTS-PNOZ X2 (2)");
    ASSERT_NE(inputs, nullptr);
    EXPECT_EQ(rowTexts(*inputs, 1, 1), (QStringList{"Safety Relay:", "PNOZ X2"}));
    EXPECT_EQ(inputs->Text(5, 1), "SAFETY INPUT ELEMENTS");
    EXPECT_EQ(inputs->Text(FirstRow, 1), "0105");
    EXPECT_EQ(inputs->Text(FirstRow + 1, 1), "0110");
    EXPECT_EQ(cellAt(*inputs, FirstRow + 2, 1), nullptr);
    EXPECT_EQ(sheetNamed("10-OUTPUTS-PNOZ X2")->Text(FirstRow, 1), "0210");
}

TEST_F(RelaySheets, SummaryHasOneBlockPerRelay)
{
    const CParamData::ParamMap inputs{{1, "Start"}, {2, "Stop"}};
    const CParamData::ParamMap outputs{{1, "K1"}};
    first->SetParamMap(CParamData::InputParams, &inputs);
    first->SetParamMap(CParamData::OutputParams, &outputs);
    const CParamData::ParamMap thirdOutputs{{3, "K3"}};
    third->SetParamMap(CParamData::OutputParams, &thirdOutputs);

    EXPECT_EQ(writer.EmitSafetyRelayInfo(book, writer.HeaderFormat(), &colors), 3);
    ASSERT_EQ(sheetNames(), QStringList{"SAFETY RELAYS"});
    const XlsWorksheet& sheet = *book.Sheets().front();
    const std::vector<QStringList> expected{
        {},
        {"Relay:", "PNOZ X2"},
        {"INPUT PARAMETERS:"},
        {"Start"},
        {"Stop"},
        {"OUTPUT PARAMETERS:"},
        {"K1"},
        {},
        {"Relay:", "Gate"},
        {},
        {"Relay:", "Idle"},
        {"OUTPUT PARAMETERS:"},
        {"K3"},
    };
    for (int row = 0; row < int(expected.size()); ++row)
        EXPECT_EQ(rowTexts(sheet, row, 1), expected[size_t(row)]) << "row " << row;
    EXPECT_EQ(cellAt(sheet, 13, 1), nullptr);
    EXPECT_TRUE(rowTexts(sheet, 0, 0).isEmpty());
    EXPECT_EQ(widthOf(sheet, 1), 20480);
    for (int row : {2, 3, 4, 5, 6})
        EXPECT_TRUE(merged(sheet, row, 1, row, 2)) << "row " << row;
    EXPECT_EQ(styleAt(sheet, 2, 1).fill, GreyRef);
    EXPECT_EQ(styleAt(sheet, 2, 2).fill, GreyRef);
    for (int row : {3, 4, 6})
        for (int column : {1, 2})
            for (Edge edge : {Edge::Top, Edge::Bottom, Edge::Left, Edge::Right})
                EXPECT_EQ(border(sheet, row, column, edge), Excel::xlThin) << row << "," << column;
    EXPECT_EQ(border(sheet, 1, 2, Edge::Left), Excel::xlThin);
    EXPECT_TRUE(styleAt(sheet, 1, 2).bold);
    EXPECT_FALSE(styleAt(sheet, 6, 1).bold);
}

TEST_F(RelaySheets, RelayBlockNeedsSheetRelayAndColours)
{
    XlsWorksheet* sheet = book.AddSheet(QStringLiteral("S"));
    CLayoutSafetyRelay* relay = second;
    EXPECT_EQ(writer.EmitRelayInfo(nullptr, nullptr, {}, relay, &colors, 0, 1, 4), 4);
    EXPECT_EQ(writer.EmitRelayInfo(sheet, nullptr, {}, nullptr, &colors, 0, 1, 4), 4);
    EXPECT_EQ(writer.EmitRelayInfo(sheet, nullptr, {}, relay, nullptr, 0, 1, 4), 4);
    EXPECT_TRUE(sheet->Model().CellsByPosition().empty());
    EXPECT_EQ(writer.EmitRelayInfo(sheet, nullptr, {}, relay, &colors, 0, 1, 4), 6);
}

} // namespace
