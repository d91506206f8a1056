// Table look-ups and distances of the guard calculators over small tables of known rows.
#include "norms/GuardSafetyDistance.h"
#include "norms/OpeningTable.h"
#include "norms/ReachingOverTable.h"

#include <gtest/gtest.h>

using namespace NormativeDialogs;

namespace {
// Two structure heights; at b = 1000 the row a = 400 asks for more than a = 200, at b = 1200
// both ask for the same.
ReachingOverTable smallReachingOverTable()
{
    return ReachingOverTable({{200, 1000, 300}, {200, 1200, 100}, {400, 1000, 500}, {400, 1200, 100},
                              {600, 1000, 0}, {600, 1200, 0}});
}
} // namespace

TEST(ReachingOverTable, HeightsAreDistinctAndAscendingWhateverTheRowOrder)
{
    const ReachingOverTable table({{400, 1, 1}, {200, 1, 1}, {400, 2, 1}, {0, 1, 0}});
    EXPECT_EQ(table.HazardHeights(), (std::vector<int>{0, 200, 400}));
    EXPECT_EQ(table.MaxHazardHeight(), 400);
    EXPECT_EQ(ReachingOverTable().MaxHazardHeight(), -1);
    EXPECT_EQ(ReachingOverTable().FindTableHeight(300, 0), -1);
}

TEST(ReachingOverTable, HeightBetweenRowsTakesTheLargerDistanceAndTheLowerRowOnATie)
{
    const ReachingOverTable table = smallReachingOverTable();
    struct Case { int height; int structure; int expected; };
    const Case cases[] = {
        {300, 1000, 400}, // C_RO(400) 500 > C_RO(200) 300
        {300, 1200, 200}, // tie: 100 and 100
        {400, 1000, 400}, // a table height is taken as it is
        {500, 1000, 400}, // 500 > 0
        {600, 1000, 600},
        {700, 1000, 600}, // above the table: the last height
        {100, 1000, 200}, // below the first row, whose C_RO is positive
        {100, 1300, -1},  // no row at all for b: nothing is larger than nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(table.FindTableHeight(c.height, c.structure), c.expected) << c.height << " at b " << c.structure;
}

TEST(ReachingOverTable, CroOfAPairWithoutRowIsZeroAndRowsKeepTableOrder)
{
    const ReachingOverTable table({{200, 1200, 100}, {200, 1000, 300}, {200, 1000, 999}});
    EXPECT_EQ(table.Cro(200, 1000), 300);
    EXPECT_EQ(table.Cro(200, 1100), 0);
    const auto rows = table.RowsOf(200);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].structureHeight, 1200);
    EXPECT_EQ(table.RowsOf(200, 1000).size(), 2u);
}

TEST(OpeningTable, ASizeOnABoundBelongsToTheRowItEnds)
{
    // type 1 slot: part 1 up to 4, part 1 again up to 6, part 2 up to 20; type 2 from 4.
    const OpeningTable table({{1, 1, 1, 0, 4, 2}, {2, 1, 1, 4, 6, 10}, {3, 1, 2, 6, 20, 120}, {4, 2, 1, 4, 6, 5}});
    struct Case { int size; int type; int part; int distance; };
    const Case found[] = {{4, 1, 1, 2}, {5, 1, 1, 10}, {6, 1, 1, 10}, {7, 1, 2, 120}, {20, 1, 2, 120}, {6, 2, 1, 5}};
    for (const Case& c : found) {
        const auto row = table.Find(c.size, c.type);
        ASSERT_TRUE(row) << c.size;
        EXPECT_EQ(row->part, c.part) << c.size;
        EXPECT_EQ(row->distance, c.distance) << c.size;
        EXPECT_EQ(table.Find(c.size, c.type, c.part)->id, row->id);
    }
    EXPECT_FALSE(table.Find(0, 1)); // the lower bound is open
    EXPECT_FALSE(table.Find(21, 1));
    EXPECT_FALSE(table.Find(4, 2));
    EXPECT_FALSE(table.Find(5, 1, 2)); // the size is for another part
    EXPECT_EQ(table.Find(5)->id, 2);      // whatever the type: the first row in table order
    EXPECT_FALSE(table.Find(21));
}

TEST(OpeningTable, IdsRangesAndParts)
{
    const OpeningTable table({{1, 3, 2, 10, 20, 1}, {2, 1, 2, 20, 40, 1}, {3, 3, 2, 20, 30, 1}, {4, 3, 1, 0, 5, 1}});
    EXPECT_EQ(table.PartIds(), (std::vector<int>{1, 2}));
    EXPECT_EQ(table.TypeIds(), (std::vector<int>{1, 3}));
    EXPECT_TRUE(table.HasPart(1));
    EXPECT_FALSE(table.HasPart(5));
    EXPECT_EQ(table.SizeRange(3, 2), std::make_pair(10, 30));
    EXPECT_FALSE(table.SizeRange(1, 1));
    EXPECT_TRUE(OpeningTable().IsEmpty());
}

TEST(GuardSafetyDistance, StoppingTimeAndReachThroughDistance)
{
    EXPECT_EQ(GuardSafetyDistance::ReachThroughLines(100, 850), "\nds = 850 mm\nS = (1600 * 0.1000) + 850 = 1010 mm");
    EXPECT_FLOAT_EQ(GuardSafetyDistance::WithReachThrough(250, 120), 520.0f);
    EXPECT_EQ(GuardSafetyDistance::HoleLines(100, 850), "\nS = (1600 * 0.1000) + 850 = 1010\nds = 1010 mm");
    EXPECT_EQ(GuardSafetyDistance::HoleLines(0, 850), "\nds = 850 mm");
}

TEST(GuardSafetyDistance, OpeningApertureSubtractsTheOpeningTime)
{
    // 100 mm at 1 m/s open in 0.1 s.
    EXPECT_EQ(GuardSafetyDistance::OpeningApertureLines(300, 100, 1, 120),
              "\nS = (1600 * (0.3000 - 0.1000)) + 120 = 440 mm\nds = 440 mm");
    // The machine stops before the aperture is open, or the guard never opens it.
    EXPECT_EQ(GuardSafetyDistance::OpeningApertureLines(50, 100, 1, 120), "\nds = 120 mm");
    EXPECT_EQ(GuardSafetyDistance::OpeningApertureLines(300, 100, 0, 120), "\nds = 120 mm");
    EXPECT_EQ(GuardSafetyDistance::OpeningApertureLines(300, 0, 0, 120), "\nds = 120 mm");
}

TEST(GuardSafetyDistance, LessOpeningTimeNeverBelowZero)
{
    // 100 mm at 2 m/s (2000 mm/s) open in 0.05 s.
    EXPECT_FLOAT_EQ(GuardSafetyDistance::OpeningTime(100, 2), 0.05f);
    EXPECT_EQ(GuardSafetyDistance::LessOpeningTimeText(QStringLiteral("Safety distance"), 100, 100, 2),
              "Safety distance S >= 80 mm\nS = (1600 * (0.1000 - 0.0500)) = 80 mm");
    EXPECT_FLOAT_EQ(GuardSafetyDistance::LessOpeningTime(40, 100, 2), 0.0f);
    EXPECT_EQ(GuardSafetyDistance::LessOpeningTimeText(QStringLiteral("%s"), 40, 100, 2),
              "%s S >= 0 mm\nS = (1600 * (0.0400 - 0.0500)) = 0 mm");
}
