#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/PLCCfgParams.h"
#include "reports/spreadsheets/CExcelWs.h"
#include "reports/spreadsheets/XlsWorkbook.h"
#include "reports/workbooks/ReqMatrix.h"

#include <gtest/gtest.h>

#include <utility>

using namespace LayoutMatrixSpace;

namespace {

using Group = ReqMatrix::ElementsInGroup;

TEST(ReqMatrixGroups, CopiesShareTheElementsButNotTheList)
{
    CLayoutIOModule module;
    CLayoutInputElement first;
    CLayoutInputElement second;
    const Group empty;
    EXPECT_EQ(empty.groupId, -1);
    EXPECT_EQ(empty.groupingObject, nullptr);
    EXPECT_TRUE(empty.elements.empty());

    Group working;
    working.groupId = 7;
    working.groupingKind = 1;
    working.groupingObject = &module;
    working.elements = {&first, &second};

    ReqMatrix::ElementsInGroupList groups;
    groups.push_back(working);
    Group copy = working;
    // A builder empties and refills its working group between appends.
    working.elements.clear();
    working.groupId = -1;
    copy.elements.pop_back();

    ASSERT_EQ(groups.size(), 1u);
    const Group& appended = groups.front();
    EXPECT_EQ(appended.groupId, 7);
    EXPECT_EQ(appended.groupingKind, 1);
    EXPECT_EQ(appended.groupingObject, &module);
    EXPECT_EQ(appended.elements, (CLayoutObjectList{&first, &second}));
    EXPECT_EQ(copy.elements, CLayoutObjectList{&first});
    EXPECT_EQ(copy.groupingObject, &module);
}

// A workbook with one sheet and one bold format.
struct Workbook
{
    Workbook() : sheet(book.AddSheet(QStringLiteral("Sheet1"))), format(book.AddFormat(book.AddFont("Arial")))
    {
        book.Fonts().back()->weight = Xls::BoldWeight;
    }

    // The cells written, by (row, column) from 0, with whether each has a look of its own.
    std::map<std::pair<int, int>, std::pair<QString, bool>> cells() const
    {
        std::map<std::pair<int, int>, std::pair<QString, bool>> written;
        for (const auto& [position, cell] : sheet->Model().CellsByPosition())
            written[{position.first - 1, position.second - 1}] = {cell.text, cell.style != ExcelCellStyle()};
        return written;
    }

    XlsWorkbook book;
    XlsWorksheet* sheet;
    XlsFormat* format;
};

struct AddressCells
{
    const char* name;
    bool controller;
    CParamData::enumParamMap map;
    int firstColumn;
    bool formatted;
    qint32 written;
    // Text of each cell at row 4 by column.
    std::map<int, QString> cells;
};

class EmitPLCAddressCells : public testing::TestWithParam<AddressCells>
{
};

TEST_P(EmitPLCAddressCells, WritesOneCellPerParameterOfTheMap)
{
    const AddressCells& c = GetParam();
    // Inputs 1 and 3, output 2; the element has values for 1 and 2, and for 7, no parameter.
    CParamData controller;
    const CParamData::ParamMap inputs{{1, "Address"}, {3, "Channel"}};
    const CParamData::ParamMap outputs{{2, "Output"}};
    controller.SetParamMap(CParamData::InputParams, &inputs);
    controller.SetParamMap(CParamData::OutputParams, &outputs);
    PLCCfgParams values;
    values.Add(1, "I0.1");
    values.Add(2, "Q0.2");
    values.Add(7, "M7");

    Workbook workbook;
    EXPECT_EQ(ReqMatrix::EmitPLCAddressCells(4, c.firstColumn, workbook.sheet, c.controller ? &controller : nullptr,
                                             &values, c.map, c.formatted ? workbook.format : nullptr),
              c.written);
    std::map<int, QString> row;
    for (const auto& [position, cell] : workbook.cells()) {
        EXPECT_EQ(position.first, 4) << "only the element's row";
        EXPECT_EQ(cell.second, c.formatted) << "column " << position.second;
        row[position.second] = cell.first;
    }
    EXPECT_EQ(row, c.cells);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EmitPLCAddressCells,
    testing::Values(
        AddressCells{"Inputs", true, CParamData::InputParams, 2, false, 2, {{2, "I0.1"}, {3, ""}}},
        AddressCells{"FormattedInputs", true, CParamData::InputParams, 2, true, 2, {{2, "I0.1"}, {3, ""}}},
        AddressCells{"Outputs", true, CParamData::OutputParams, 0, false, 1, {{0, "Q0.2"}}},
        AddressCells{"NoController", false, CParamData::InputParams, 2, true, 0, {}},
        // The sheet's last column is 16383; the next are left out, never wrapped onto the first.
        AddressCells{"AtTheLastColumn", true, CParamData::InputParams, 16383, true, 2, {{16383, "I0.1"}}},
        AddressCells{"BeyondTheLastColumn", true, CParamData::InputParams, 65535, true, 2, {}}),
    [](const testing::TestParamInfo<AddressCells>& info) { return std::string(info.param.name); });

TEST(ReqMatrixCells, AnEmptyMapOrNoValuesWriteNoText)
{
    CParamData controller;
    const CParamData::ParamMap inputs{{1, "Address"}};
    controller.SetParamMap(CParamData::InputParams, &inputs);
    Workbook workbook;
    EXPECT_EQ(ReqMatrix::EmitPLCAddressCells(0, 0, workbook.sheet, &controller, nullptr, CParamData::InputParams,
                                             workbook.format),
              1);
    EXPECT_EQ(ReqMatrix::EmitPLCAddressCells(1, 0, workbook.sheet, &controller, nullptr, CParamData::OutputParams,
                                             workbook.format),
              0);
    const auto cells = workbook.cells();
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells.begin()->first, std::make_pair(0, 0));
    EXPECT_EQ(cells.begin()->second.first, QString());
}

} // namespace
