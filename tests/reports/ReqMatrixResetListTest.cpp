#include "DocumentLayoutBuilder.h"
#include "RecordingApp.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutResetElement.h"
#include "reports/spreadsheets/CExcelWs.h"
#include "reports/spreadsheets/ExcelCellFormat.h"
#include "reports/spreadsheets/XlsWorkbook.h"
#include "reports/workbooks/ReqMatrix.h"
#include "riskdata/CRiskZone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace LayoutMatrixSpace;

namespace {

constexpr int ResetListType = 10;
// Light yellow in the default palette, 0xFFFF99 as a COLORREF.
constexpr int ResetListYellow = 43;
constexpr quint32 ResetListYellowRef = 0x0099FFFF;
constexpr quint32 ResetListWhiteRef = 0x00FFFFFF;

struct ResetListMatrix : ReqMatrix
{
    using ReqMatrix::EmitInputMatrix;
    using ReqMatrix::EmitResetList;
    ResetListMatrix(CMovrekDoc& doc, XlsWorkbook& book)
    {
        m_pDoc = &doc;
        PrepareFonts(book);
    }
    void printing(int printing) { m_nPrinting = printing; }
    const XlsFormat* center() const { return m_xfCenter; }
    const XlsFormat* header() const { return m_xfHeaderCenter; }
};

// Writes reset rows from (row 4, column 2) of a sheet; access point 7 is the press.
struct ResetList : testing::Test
{
    ResetList()
    {
        auto press = std::make_unique<RisksAssessmentSpace::CRiskZone>();
        press->SetID(7);
        press->SetDescription(QStringLiteral("Press"));
        document.GetAccessPointsArray().Add(std::move(press));
        const CParamData::ParamMap inputs{{1, "Address"}, {4, "Channel"}};
        plc.SetParamMap(CParamData::InputParams, &inputs);
    }

    CLayoutResetElement& reset(long id)
    {
        auto& element = *new CLayoutResetElement;
        owned.emplace_back(&element);
        element.SetId(id);
        element.SetType(ResetListType, nullptr);
        resets[id] = &element;
        return element;
    }

    int write(CLayoutPLC* withPLC) { return matrix.EmitResetList(sheet, withPLC, &colors, resets, column, row); }

    const ExcelCell* cell(int r, int c) const
    {
        const auto& cells = sheet->Model().CellsByPosition();
        const auto found = cells.find({r + 1, c + 1});
        return found == cells.end() ? nullptr : &found->second;
    }
    // The texts of a row from column 2 on, up to the last cell written.
    std::vector<QString> rowTexts(int r) const
    {
        std::vector<QString> texts;
        for (const auto& [position, written] : sheet->Model().CellsByPosition())
            if (position.first == r + 1) {
                texts.resize(size_t(position.second - 2));
                texts.back() = written.text;
            }
        return texts;
    }
    bool boxed(int r, int c) const
    {
        const ExcelCell* found = cell(r, c);
        return found && found->text.isEmpty()
               && found->style.borders
                      == std::array<int, 4>{Excel::xlThin, Excel::xlThin, Excel::xlThin, Excel::xlThin};
    }

    RecordingApp app;
    CMovrekDoc document;
    XlsWorkbook book;
    XlsWorksheet* sheet = book.AddSheet(QStringLiteral("Inputs"));
    ResetListMatrix matrix{document, book};
    CLayoutPLC plc;
    ReqMatrix::ColorMap colors{{ResetListType, 0x1200 | ResetListYellow}};
    std::vector<std::unique_ptr<CLayoutElement>> owned;
    ReqMatrix::ElementsById resets;
    int column = 2;
    int row = 4;
};

TEST_F(ResetList, WritesOneRowPerResetElementInTheInputColumns)
{
    CLayoutResetElement& element = reset(7);
    element.SetUserCode(QStringLiteral("S1"));
    element.SetAccessPointId(7, 0);
    element.SetManufacturerDescription(QStringLiteral("Reset push button"));
    element.SetReference(QStringLiteral("XB4"));
    element.SetLocation(QStringLiteral("Desk"));
    element.GetPLCParams()->Add(1, QStringLiteral("I2.0"));
    element.GetPLCParams()->Add(4, QStringLiteral("ch 5"));
    elementAddInfo info;
    info.SetIOModule(QStringLiteral("I0.1"));
    info.SetIOModule2(QStringLiteral("I0.2"));
    info.SetChNumber(3);
    info.SetChNumber2(4);
    info.SetModule(QStringLiteral("DI8"));
    info.SetSlot(QStringLiteral("2"));
    info.SetCompRefFault(QStringLiteral("F12"));
    info.SetAutomatismPage(QStringLiteral("A7"));
    info.SetElectricalPage(QStringLiteral("E9"));
    element.SetAddInfo(&info);

    EXPECT_EQ(write(&plc), 1);
    EXPECT_EQ(column, 2);
    EXPECT_EQ(row, 5);
    EXPECT_EQ(rowTexts(4), (std::vector<QString>{"R0007", "S1", "07-Press", "Reset push button", "XB4", "I0.1,I0.2",
                                                 "3,4", "Desk", "DI8", "2", "I2.0", "ch 5", "F12", "", "A7", "E9"}));

    // The code cell is a header cell in the colour of the element's type.
    ExcelCellStyle code = book.StyleOf(matrix.header());
    code.fill = ResetListYellowRef;
    EXPECT_EQ(cell(4, 2)->style, code);
    for (int c = 3; c <= 17; ++c) {
        ExcelCellStyle expected = book.StyleOf(matrix.center());
        // Modules, module and slot stand on their side.
        if (c == 7 || c == 10 || c == 11)
            expected.orientation = 90;
        EXPECT_EQ(cell(4, c)->style, expected) << "column " << c;
    }
    EXPECT_EQ(cell(4, 18), nullptr);
}

struct ResetCodeCase
{
    long id;
    const char* code;
};

class ResetCodes : public ResetList, public testing::WithParamInterface<ResetCodeCase>
{
};

TEST_P(ResetCodes, CodeHasAtLeastFourDigits)
{
    reset(GetParam().id);
    EXPECT_EQ(write(nullptr), 1);
    EXPECT_EQ(sheet->Text(4, 2), QString::fromLatin1(GetParam().code));
}

INSTANTIATE_TEST_SUITE_P(Cases, ResetCodes,
                         testing::Values(ResetCodeCase{7, "R0007"}, ResetCodeCase{12345, "R12345"},
                                         ResetCodeCase{0, "R0000"}));

struct ResetChannelCase
{
    int first;
    int second;
    const char* text;
};

class ResetChannels : public ResetList, public testing::WithParamInterface<ResetChannelCase>
{
};

TEST_P(ResetChannels, ChannelBelowZeroIsLeftOut)
{
    elementAddInfo info;
    info.SetChNumber(GetParam().first);
    info.SetChNumber2(GetParam().second);
    reset(3).SetAddInfo(&info);
    EXPECT_EQ(write(nullptr), 1);
    EXPECT_EQ(sheet->Text(4, 8), QString::fromLatin1(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Cases, ResetChannels,
                         testing::Values(ResetChannelCase{3, 4, "3,4"}, ResetChannelCase{3, -1, "3"},
                                         ResetChannelCase{-1, 4, ",4"}, ResetChannelCase{-1, -1, ""},
                                         ResetChannelCase{0, 0, "0,0"}));

TEST_F(ResetList, ValuesThatDoNotMatchThePLCLeaveBorderedGaps)
{
    // Two parameters on the PLC, one value on the element.
    CLayoutResetElement& element = reset(2);
    element.GetPLCParams()->Add(1, QStringLiteral("I2.0"));
    elementAddInfo info;
    info.SetCompRefFault(QStringLiteral("F12"));
    element.SetAddInfo(&info);

    EXPECT_EQ(write(&plc), 1);
    EXPECT_TRUE(boxed(4, 12));
    EXPECT_TRUE(boxed(4, 13));
    EXPECT_EQ(sheet->Text(4, 14), QStringLiteral("F12"));
    EXPECT_EQ(rowTexts(4).size(), 16u);
}

TEST_F(ResetList, WithoutPLCTheFaultReferenceFollowsTheSlot)
{
    elementAddInfo info;
    info.SetSlot(QStringLiteral("4"));
    info.SetCompRefFault(QStringLiteral("F12"));
    info.SetElectricalPage(QStringLiteral("E9"));
    reset(2).SetAddInfo(&info);

    EXPECT_EQ(write(nullptr), 1);
    const std::vector<QString> texts = rowTexts(4);
    ASSERT_EQ(texts.size(), 14u);
    EXPECT_EQ(texts[9], QStringLiteral("4"));
    EXPECT_EQ(texts[10], QStringLiteral("F12"));
    EXPECT_EQ(texts[13], QStringLiteral("E9"));
}

TEST_F(ResetList, ValidationWorkbookBoxesSixEmptyColumnsAfterTheRow)
{
    reset(2);
    matrix.printing(1);
    EXPECT_EQ(write(nullptr), 1);
    for (int c = 16; c < 22; ++c)
        EXPECT_TRUE(boxed(4, c)) << "column " << c;
    EXPECT_EQ(cell(4, 22), nullptr);
    EXPECT_EQ(column, 2);
    EXPECT_EQ(row, 5);
}

TEST_F(ResetList, RowsFollowInIdOrderAndOtherElementsAreSkipped)
{
    CLayoutInputElement input;
    input.SetId(5);
    reset(9).SetDescription(QStringLiteral("Second"));
    reset(3).SetDescription(QStringLiteral("First"));
    resets[5] = &input;
    resets[6] = nullptr;
    // An access point the project lacks names nothing; a type without colour is white.
    reset(4).SetAccessPointId(12, 0);
    colors.clear();

    EXPECT_EQ(write(&plc), 1);
    EXPECT_EQ(row, 7);
    EXPECT_EQ(column, 2);
    EXPECT_EQ(sheet->Text(4, 2), QStringLiteral("R0003"));
    EXPECT_EQ(sheet->Text(5, 2), QStringLiteral("R0004"));
    EXPECT_EQ(sheet->Text(5, 4), QString());
    EXPECT_EQ(sheet->Text(6, 5), QStringLiteral("Second"));
    EXPECT_EQ(cell(5, 2)->style.fill, ResetListWhiteRef);
    EXPECT_EQ(cell(7, 2), nullptr);
}

TEST_F(ResetList, NothingIsWrittenWithoutSheetOrColoursOrResets)
{
    reset(2);
    EXPECT_EQ(matrix.EmitResetList(nullptr, &plc, &colors, resets, column, row), 0);
    EXPECT_EQ(matrix.EmitResetList(sheet, &plc, nullptr, resets, column, row), 0);
    ReqMatrix::ElementsById none;
    EXPECT_EQ(matrix.EmitResetList(sheet, &plc, &colors, none, column, row), 1);
    EXPECT_EQ(column, 2);
    EXPECT_EQ(row, 4);
    EXPECT_TRUE(sheet->Model().CellsByPosition().empty());
}

TEST_F(ResetList, APLCsInputsSheetEndsWithTheResetElementsAssignedToIt)
{
    DocumentLayoutBuilder layout(document);
    auto& controller = layout.place<CLayoutPLC>(60, LayoutFixtureTypes::PLCType);
    const CParamData::ParamMap inputs{{1, "Address"}};
    controller.SetParamMap(CParamData::InputParams, &inputs);
    auto& input = layout.place<CLayoutInputElement>(1, LayoutFixtureTypes::InputType);
    input.SetDescription(QStringLiteral("Light curtain"));
    input.SetPLC(60, 0);
    auto& own = layout.place<CLayoutResetElement>(7, LayoutFixtureTypes::ResetType);
    own.SetDescription(QStringLiteral("Reset at the press"));
    own.SetPLC(60, 0);
    layout.place<CLayoutResetElement>(8, LayoutFixtureTypes::ResetType).SetPLC(61, 0);

    const CLayoutObjectList listed{&input};
    EXPECT_EQ(matrix.EmitInputMatrix(sheet, nullptr, QStringLiteral("INPUTS"), &controller, listed, &colors, 0, 0, 0),
              1);
    int inputRow = -1;
    int resetRow = -1;
    int lastRow = -1;
    for (const auto& [position, cell] : sheet->Model().CellsByPosition()) {
        lastRow = std::max(lastRow, position.first - 1);
        if (cell.text == QStringLiteral("Light curtain"))
            inputRow = position.first - 1;
        if (cell.text == QStringLiteral("R0007"))
            resetRow = position.first - 1;
        EXPECT_NE(cell.text, QStringLiteral("R0008")) << "another PLC's reset";
    }
    ASSERT_GE(inputRow, 0);
    EXPECT_EQ(resetRow, lastRow);
    EXPECT_GT(resetRow, inputRow);
    EXPECT_EQ(sheet->Text(resetRow, 3), QStringLiteral("Reset at the press"));
}

} // namespace
