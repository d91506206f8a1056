#include "controls/grid/base_cell_range.h"

#include <gtest/gtest.h>

using CustomUICtrls::base_cell_range;
using CustomUICtrls::CellPos;

namespace {

struct RangeCase
{
    const char* name;
    CellPos a;
    CellPos b;
    bool normalize;
    CellPos topLeft;
    CellPos bottomRight;
    int valid;
    int rowSpan;
    int colSpan;
};

void PrintTo(const RangeCase& c, std::ostream* out) { *out << c.name; }

class CellRangeCases : public ::testing::TestWithParam<RangeCase>
{
};

TEST_P(CellRangeCases, CornersValidityAndSpans)
{
    const RangeCase& c = GetParam();
    base_cell_range range;
    range.Set(c.a, c.b);
    if (c.normalize)
        range.Normalize();
    EXPECT_EQ(range.GetTopLeft(), c.topLeft);
    EXPECT_EQ(range.GetBottomRight(), c.bottomRight);
    EXPECT_EQ(range.IsValid(), c.valid);
    EXPECT_EQ(range.GetRowSpan(), c.rowSpan);
    EXPECT_EQ(range.GetColSpan(), c.colSpan);
    // The extremes do not depend on the order of the corners.
    EXPECT_EQ(range.GetMinRow(), std::min(c.a.row, c.b.row));
    EXPECT_EQ(range.GetMaxRow(), std::max(c.a.row, c.b.row));
    EXPECT_EQ(range.GetMinCol(), std::min(c.a.col, c.b.col));
    EXPECT_EQ(range.GetMaxCol(), std::max(c.a.col, c.b.col));
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, CellRangeCases,
    ::testing::Values(RangeCase{"set_reversed", {5, 2}, {3, 4}, false, {5, 2}, {3, 4}, 0, -1, 2},
                      RangeCase{"set_then_normalized", {5, 2}, {3, 4}, true, {3, 2}, {5, 4}, 1, 2, 2},
                      RangeCase{"single_cell", {4, 4}, {4, 4}, false, {4, 4}, {4, 4}, 1, 0, 0},
                      RangeCase{"columns_reversed", {1, 6}, {2, 3}, false, {1, 6}, {2, 3}, 0, 1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CellRange, ConstructedFromTwoCornersIsNormalized)
{
    const base_cell_range range({5, 2}, {3, 4});
    EXPECT_EQ(range.GetTopLeft(), (CellPos{3, 2}));
    EXPECT_EQ(range.GetBottomRight(), (CellPos{5, 4}));
    EXPECT_EQ(range.IsValid(), 1);
    EXPECT_EQ(range.GetRowSpan(), 2);
    EXPECT_EQ(range.GetColSpan(), 2);
    const base_cell_range copy = range;
    EXPECT_EQ(copy, range);
}

TEST(CellRange, DefaultAndClearedRangesAreInvalid)
{
    const base_cell_range fresh;
    EXPECT_EQ(fresh.IsValid(), 0);
    EXPECT_EQ(fresh.GetTopLeft(), (CellPos{0, 0}));
    EXPECT_EQ(fresh.GetBottomRight(), (CellPos{0, -1}));

    for (const int row : {0, 7, -3}) {
        base_cell_range range;
        range.Set({1, 1}, {row, 5});
        range.Clear();
        EXPECT_EQ(range.IsValid(), 0) << "row " << row;
        EXPECT_EQ(range.GetBottomRight(), (CellPos{row, -1}));
        EXPECT_EQ(range.GetTopLeft().row, row);
    }
}

} // namespace
