#include "DocumentLayoutBuilder.h"
#include "MatrixLayoutFixture.h"
#include "RecordingApp.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutSafetyRelay.h"
#include "reports/spreadsheets/CExcelWs.h"
#include "reports/spreadsheets/XlsWorkbook.h"
#include "reports/workbooks/ReqMatrix.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <vector>

using namespace LayoutMatrixSpace;
using namespace LayoutFixtureTypes;

namespace {

struct ValidationsMatrix : ReqMatrix
{
    using ReqMatrix::EmitElementTest;
    using ReqMatrix::EmitElementTestValidationsStepByStep;
    using ReqMatrix::EmitTestValidationParams;
    using ReqMatrix::InputHasEmptyValidationLinks;
    ValidationsMatrix(CMovrekDoc& doc, XlsWorkbook& book)
    {
        m_pDoc = &doc;
        PrepareFonts(book);
    }
    const XlsFormat* black() const { return m_xfCenter; }
    const XlsFormat* red() const { return m_xfRedCenter; }
};

// A test result as the validation module records it.
struct ValidationStep
{
    bool passed;
    const char* note;
};

ValidationParamList validationSteps(const std::vector<ValidationStep>& steps)
{
    ValidationParamList list;
    for (const ValidationStep& step : steps) {
        auto& test = *list.emplace_back(std::make_unique<ValidationParam>());
        test.SetTestNum(long(list.size()));
        test.SetPassed(step.passed ? 1 : 0);
        test.SetNote(QString::fromUtf8(step.note));
    }
    return list;
}

struct Validations : testing::Test
{
    // The row's cells from the given column on, each as its text and whether it is red.
    std::vector<std::pair<QString, bool>> rowCells(int row, int fromColumn) const
    {
        std::vector<std::pair<QString, bool>> cells;
        for (const auto& [position, cell] : sheet->Model().CellsByPosition()) {
            if (position.first != row + 1 || position.second <= fromColumn)
                continue;
            EXPECT_EQ(position.second, fromColumn + 1 + int(cells.size())) << "no gap in the row";
            const bool red = cell.style == book.StyleOf(matrix.red());
            EXPECT_TRUE(red || cell.style == book.StyleOf(matrix.black())) << cell.text.toStdString();
            cells.emplace_back(cell.text, red);
        }
        return cells;
    }
    size_t rowCount() const
    {
        std::set<int> rows;
        for (const auto& entry : sheet->Model().CellsByPosition())
            rows.insert(entry.first.first);
        return rows.size();
    }

    RecordingApp app;
    CMovrekDoc document;
    DocumentLayoutBuilder layout{document};
    XlsWorkbook book;
    XlsWorksheet* sheet = book.AddSheet(QStringLiteral("TEST VALIDATIONS"));
    ValidationsMatrix matrix{document, book};
};

struct ValidationParamsCase
{
    const char* name;
    int validated;
    // No list at all for the element when null.
    std::optional<std::vector<ValidationStep>> steps;
    int testCount;
    std::vector<std::pair<QString, bool>> cells;
};

class TestValidationParams : public Validations, public testing::WithParamInterface<ValidationParamsCase>
{
};

const QString FailText = QStringLiteral("FAIL");
const QString PassText = QStringLiteral("PASS");

TEST_P(TestValidationParams, WritesTheTagThenOneCellPerStep)
{
    const ValidationParamsCase& c = GetParam();
    CLayoutOutputElement output;
    output.SetId(3);
    output.SetUserCode(QStringLiteral("K1"));
    CLayoutLink link;
    if (c.steps)
        link.ReplaceStepByStepValParams(3, validationSteps(*c.steps));
    // A list kept for another output counts for nothing.
    link.ReplaceStepByStepValParams(4, validationSteps({{true, "other"}}));
    link.SetValidation(c.validated);

    EXPECT_EQ(matrix.EmitTestValidationParams(sheet, &link, 1, 2, &output, FailText, PassText, c.testCount), 1);
    std::vector<std::pair<QString, bool>> expected{{QStringLiteral("0003,K1"), false}};
    expected.insert(expected.end(), c.cells.begin(), c.cells.end());
    EXPECT_EQ(rowCells(2, 1), expected);
    EXPECT_EQ(rowCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TestValidationParams,
    testing::Values(
        ValidationParamsCase{"NotValidatedFailsEveryTest",
                             0,
                             std::vector<ValidationStep>{{true, ""}, {true, ""}},
                             3,
                             {{FailText, true}, {FailText, true}, {FailText, true}}},
        ValidationParamsCase{
            "ValidatedWithEmptyList", 1, std::vector<ValidationStep>{}, 2, {{FailText, true}, {FailText, true}}},
        ValidationParamsCase{"ValidatedWithoutList", 1, std::nullopt, 1, {{FailText, true}}},
        ValidationParamsCase{"NoTests", 0, std::nullopt, 0, {}},
        ValidationParamsCase{"NegativeTests", 0, std::nullopt, -2, {}},
        // The recorded list decides the number of cells, not the input's tests.
        ValidationParamsCase{
            "RecordedSteps",
            1,
            std::vector<ValidationStep>{{false, "loose wire"}, {false, ""}, {true, "stops in 80 ms"}, {true, ""}},
            2,
            {{QStringLiteral("FAIL: loose wire"), true},
             {FailText, true},
             {QStringLiteral("stops in 80 ms"), false},
             {PassText, false}}}),
    [](const testing::TestParamInfo<ValidationParamsCase>& info) { return std::string(info.param.name); });

TEST_F(Validations, OtherElementsShowTheirOwnTag)
{
    CLayoutOutputElement output;
    output.SetId(12);
    CLayoutLogicBlock block;
    block.SetId(4);
    block.SetUserCode(QStringLiteral("AND1"));
    CLayoutAuxRelay relay;
    relay.SetId(31);
    relay.SetUserCode(QStringLiteral("KA1"));
    CLayoutLink link;
    EXPECT_EQ(matrix.EmitTestValidationParams(sheet, &link, 0, 0, &output, FailText, PassText, 0), 1);
    EXPECT_EQ(matrix.EmitTestValidationParams(sheet, &link, 0, 1, &block, FailText, PassText, 0), 1);
    EXPECT_EQ(matrix.EmitTestValidationParams(sheet, &link, 0, 2, &relay, FailText, PassText, 0), 1);
    EXPECT_EQ(sheet->Text(0, 0), QStringLiteral("0012"));
    EXPECT_EQ(sheet->Text(1, 0), QStringLiteral("L4"));
    EXPECT_EQ(sheet->Text(2, 0), QStringLiteral("31"));

    EXPECT_EQ(matrix.EmitTestValidationParams(sheet, nullptr, 0, 3, &output, FailText, PassText, 2), 0);
    EXPECT_EQ(rowCount(), 3u);
}

// Input 1 and the elements it may act on: outputs 2 and 6, safety relay 5, logic block 7.
struct EmptyLinks : Validations
{
    int check(const std::vector<CLayoutElement*>& elements)
    {
        const CLayoutObjectList list(elements.begin(), elements.end());
        return matrix.InputHasEmptyValidationLinks(&input, &list);
    }
    // A link from the input to the element with steps kept under the input's id.
    CLayoutLink& recorded(CLayoutElement& target, int validated, size_t steps)
    {
        CLayoutLink& link = layout.link(input, target);
        link.ReplaceStepByStepValParams(input.GetId(),
                                        validationSteps(std::vector<ValidationStep>(steps, ValidationStep{true, ""})));
        link.SetValidation(validated);
        return link;
    }

    CLayoutInputElement& input = layout.place<CLayoutInputElement>(1, InputType);
    CLayoutOutputElement& output = layout.place<CLayoutOutputElement>(2, OutputType);
    CLayoutSafetyRelay& relay = layout.place<CLayoutSafetyRelay>(5, RelayType);
    CLayoutOutputElement& relayed = layout.place<CLayoutOutputElement>(6, OutputType);
    CLayoutLogicBlock& block = layout.place<CLayoutLogicBlock>(7, LogicType);
};

TEST_F(EmptyLinks, AnOutputLinkIsEmptyUnlessItKeepsStepsForTheInputAndIsNotValidated)
{
    EXPECT_EQ(check({&output}), 1) << "no link to the output";
    CLayoutLink& link = recorded(output, 0, 2);
    EXPECT_EQ(check({&output}), 0);
    link.SetValidation(1);
    EXPECT_EQ(check({&output}), 1) << "validated";
    link.SetValidation(0);
    link.ClearStepByStepValParams(input.GetId());
    EXPECT_EQ(check({&output}), 1) << "an empty list";
    link.DeleteValidationForOutput(input.GetId());
    link.ReplaceStepByStepValParams(output.GetId(), validationSteps({{true, ""}}));
    link.SetValidation(0);
    EXPECT_EQ(check({&output}), 1) << "steps kept only for the output";
}

TEST_F(EmptyLinks, OtherElementsAndMissingArgumentsCountForNothing)
{
    layout.link(input, block);
    EXPECT_EQ(check({&block}), 0);
    EXPECT_EQ(check({}), 0);
    const CLayoutObjectList list{&output};
    EXPECT_EQ(matrix.InputHasEmptyValidationLinks(nullptr, &list), 0);
    EXPECT_EQ(matrix.InputHasEmptyValidationLinks(&input, nullptr), 0);
}

TEST_F(EmptyLinks, ARelayThatPassesOnOutputsDecidesAlone)
{
    layout.link(input, relay);
    layout.link(relay, relayed);
    // Output 2 is not linked to the input: an empty link, which the relay's outputs overrule.
    recorded(relayed, 0, 1);
    EXPECT_EQ(check({&output, &relay}), 0);
    EXPECT_EQ(check({&relay, &output}), 0);
}

TEST_F(EmptyLinks, ARelayWithoutOutputsIsPassedOver)
{
    layout.link(input, relay);
    EXPECT_EQ(check({&relay}), 0);
    EXPECT_EQ(check({&relay, &output}), 1);
}

// A test of an element as its validation configuration holds it.
void addTest(CLayoutTypedElement& element, const char* description, const char* method)
{
    auto& test = *element.GetValidationParams().emplace_back(std::make_unique<ValidationParam>());
    test.SetDescription(QString::fromUtf8(description));
    test.SetMethod(QString::fromUtf8(method));
    element.Renumerate();
}

// Input 1 with two tests acts on output 2 directly (steps recorded), on outputs 4 and 8 through
// logic block 3 (nothing recorded) and on output 6 and auxiliary relay 9 through safety relay 5
// (output 6 recorded). Input 10 is validated and its link keeps steps; input 11 has no links;
// input 12 has no tests and an unrecorded link to output 2.
struct StepByStepSheet : Validations
{
    StepByStepSheet()
    {
        input.SetUserCode(QStringLiteral("B1"));
        output.SetUserCode(QStringLiteral("K1"));
        addTest(input, "Interrupt the beam", "Walk through");
        addTest(input, "Cable break", "Pull the plug");
        CLayoutLink& direct = layout.link(input, output);
        direct.ReplaceStepByStepValParams(2, validationSteps({{false, "slow"}, {true, ""}}));
        direct.SetValidation(1);
        layout.link(input, block);
        layout.link(block, blocked);
        layout.link(block, blocked2);
        CLayoutLink& toRelay = layout.link(input, relay);
        toRelay.ReplaceStepByStepValParams(6, validationSteps({{true, "ok"}}));
        toRelay.SetValidation(1);
        layout.link(relay, relayed);
        layout.link(relay, auxRelay);

        validated.SetFuncValidation(1);
        addTest(validated, "Press", "Hand");
        layout.link(validated, output).ReplaceStepByStepValParams(10, validationSteps({{true, ""}}));
        addTest(unlinked, "Press", "Hand");
        layout.link(untested, output);
        app.texts[{QStringLiteral("RODEDEZAV_UI"), QStringLiteral("LABEL_FAIL")}] = QStringLiteral("Failed");
    }

    CLayoutInputElement& input = layout.place<CLayoutInputElement>(1, InputType);
    CLayoutOutputElement& output = layout.place<CLayoutOutputElement>(2, OutputType);
    CLayoutLogicBlock& block = layout.place<CLayoutLogicBlock>(3, LogicType);
    CLayoutOutputElement& blocked = layout.place<CLayoutOutputElement>(4, OutputType);
    CLayoutSafetyRelay& relay = layout.place<CLayoutSafetyRelay>(5, RelayType);
    CLayoutOutputElement& relayed = layout.place<CLayoutOutputElement>(6, OutputType);
    CLayoutOutputElement& blocked2 = layout.place<CLayoutOutputElement>(8, OutputType);
    CLayoutAuxRelay& auxRelay = layout.place<CLayoutAuxRelay>(9, AuxRelayType);
    CLayoutInputElement& validated = layout.place<CLayoutInputElement>(10, InputType);
    CLayoutInputElement& unlinked = layout.place<CLayoutInputElement>(11, InputType);
    CLayoutInputElement& untested = layout.place<CLayoutInputElement>(12, InputType);
    ReqMatrix::ColorMap colors{{InputType, 43}};
};

TEST_F(StepByStepSheet, ListsTheInputsWithOpenStepsAndARowPerElementActedOn)
{
    EXPECT_EQ(matrix.EmitElementTestValidationsStepByStep(sheet, &colors, 1, 3), 1);

    const QString failed = QStringLiteral("Failed");
    using Row = std::vector<std::pair<QString, bool>>;
    EXPECT_EQ(sheet->Text(3, 1), QStringLiteral("0001,B1"));
    EXPECT_EQ(sheet->Text(3, 2), QStringLiteral("1 - Interrupt the beam\r\nWalk through"));
    EXPECT_EQ(sheet->Text(3, 3), QStringLiteral("2 - Cable break\r\nPull the plug"));
    EXPECT_EQ(sheet->Model().CellsByPosition().at({4, 2}).style.fill, 0x0099FFFFu) << "the input's type colour";
    EXPECT_EQ(rowCells(4, 1), (Row{{QStringLiteral("0002,K1"), false},
                                   {QStringLiteral("Failed: slow"), true},
                                   {QStringLiteral("Pass"), false}}));
    EXPECT_EQ(rowCells(5, 1), (Row{{QStringLiteral("0004"), false}, {failed, true}, {failed, true}}));
    EXPECT_EQ(rowCells(6, 1), (Row{{QStringLiteral("0008"), false}, {failed, true}, {failed, true}}));
    EXPECT_EQ(rowCells(7, 1), (Row{{QStringLiteral("0006"), false}, {QStringLiteral("ok"), false}}));
    EXPECT_EQ(rowCells(8, 1), (Row{{QStringLiteral("9"), false}, {failed, true}, {failed, true}}));
    // Input 12: its tag alone, then its output without test cells.
    EXPECT_EQ(sheet->Text(9, 1), QStringLiteral("0012"));
    EXPECT_EQ(sheet->Text(9, 2), QString());
    EXPECT_EQ(rowCells(10, 1), (Row{{QStringLiteral("0002,K1"), false}}));
    EXPECT_EQ(rowCount(), 8u);

    const auto& widths = sheet->Model().ColumnWidths();
    EXPECT_EQ(widths.at(3), 80.0);
    EXPECT_EQ(widths.at(4), 80.0);
    EXPECT_EQ(widths.count(5), 0u);
}

TEST_F(StepByStepSheet, NothingIsWrittenWithoutSheetOrColours)
{
    EXPECT_EQ(matrix.EmitElementTestValidationsStepByStep(nullptr, &colors, 0, 0), 0);
    EXPECT_EQ(matrix.EmitElementTestValidationsStepByStep(sheet, nullptr, 0, 0), 0);
    EXPECT_TRUE(sheet->Model().CellsByPosition().empty());
}

TEST_F(StepByStepSheet, ElementTestsListEveryTestOfEveryElement)
{
    addTest(relayed, "Feedback", "Force contact");
    EXPECT_EQ(matrix.EmitElementTest(sheet, QStringLiteral("ELEMENT TESTS"), &colors, 0, 0), 1);

    std::vector<std::vector<QString>> rows;
    for (const auto& [position, cell] : sheet->Model().CellsByPosition()) {
        if (size_t(position.first) > rows.size())
            rows.resize(size_t(position.first));
        rows[size_t(position.first) - 1].push_back(cell.text);
    }
    EXPECT_EQ(rows, (std::vector<std::vector<QString>>{
                        {"ELEMENT TESTS"},
                        {"CODE", "TEST NUMBER", "DESCRIPTION", "METHOD"},
                        {"1", "1", "Interrupt the beam", "Walk through"},
                        {"1", "2", "Cable break", "Pull the plug"},
                        {"6", "1", "Feedback", "Force contact"},
                        {"10", "1", "Press", "Hand"},
                        {"11", "1", "Press", "Hand"},
                    }));
    EXPECT_EQ(sheet->Model().MergedAreas(), (std::vector<QRect>{QRect(QPoint(1, 1), QPoint(4, 1))})) << "the title";
    EXPECT_EQ(sheet->Model().CellsByPosition().at({3, 1}).style.fill, 0x0099FFFFu);
    EXPECT_EQ(sheet->Model().CellsByPosition().at({5, 1}).style.fill, 0x00FFFFFFu) << "a type without colour";
    EXPECT_EQ(matrix.EmitElementTest(sheet, QString(), nullptr, 0, 0), 0);
}

// The sheet of the small matrix project: the door switch's logic link and the light curtain's
// relay link keep results, the emergency stop is validated but its direct link is too.
TEST(StepByStepProject, ListsEveryInputWithItsTestsAndResults)
{
    RecordingApp app;
    MatrixLayout project;
    XlsWorkbook book;
    XlsWorksheet* sheet = book.AddSheet(QStringLiteral("TEST VALIDATIONS"));
    ValidationsMatrix matrix(project.document, book);
    const ReqMatrix::ColorMap colors;
    EXPECT_EQ(matrix.EmitElementTestValidationsStepByStep(sheet, &colors, 0, 0), 1);

    std::vector<QStringList> rows;
    for (const auto& [position, cell] : sheet->Model().CellsByPosition()) {
        if (size_t(position.first) > rows.size())
            rows.resize(size_t(position.first));
        rows[size_t(position.first) - 1].append(cell.text);
    }
    // The door switch's link is not validated: its recorded results do not show.
    EXPECT_EQ(rows, (std::vector<QStringList>{
                        {"1001,S1", "1 - Open guard\r\nOpen the guard while the press runs",
                         "2 - Channel fault\r\nShort-circuit both channels"},
                        {"9001,K1", "Fail", "Fail"},
                        {"10001", "Fail", "Fail"},
                        {"11001,Y1", "Fail", "Fail"},
                        {"2001,B1", "1 - Interrupt beams\r\nWalk through the protective field"},
                        {"9002", "Pass"},
                        {"31001", "Fail"},
                        {"3001", "1 - Press button\r\nPress the button while the press runs"},
                        {"9001,K1", "Fail"},
                        {"10001", "Fail"},
                        {"11001,Y1", "Fail"},
                        {"9001,K1", "Pass"},
                        {"38001", "Fail"},
                    }));
}

} // namespace
