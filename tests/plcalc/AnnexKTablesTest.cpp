#include "plcalc/AnnexKTables.h"
#include "plcalc/PLCommonSubsystemData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>

using namespace PerformanceLevelCalculation;

namespace {

struct Column
{
    const char* name;
    std::span<const PLRow> rows;
};

const Column Columns[] = {
    {"B", PLTableCatB},           {"1", PLTableCat1},           {"2 low", PLTableCat2Low},
    {"2 medium", PLTableCat2Medium}, {"3 low", PLTableCat3Low}, {"3 medium", PLTableCat3Medium},
    {"4 high", PLTableCat4High},
};

const double Grid[] = {3,  3.3, 3.6, 3.9, 4.3, 4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1, 10, 11, 12, 13, 15, 16,
                       18, 20,  22,  24,  27,  30,  33,  36,  39,  43,  47,  51,  56,  62,  68, 75, 82, 91, 100};
const double Cat4Extension[] = {110,  120,  130,  150,  160,  180,  200,  220,  240,  270,  300,  330,
                                360,  390,  430,  470,  510,  560,  620,  680,  750,  820,  910,  1000,
                                1100, 1200, 1300, 1500, 1600, 1800, 2000, 2200, 2300, 2400, 2500};

TEST(AnnexKTables, GridIsTheStandardsForEveryColumn)
{
    for (const Column& column : Columns) {
        const bool cat4 = column.rows.data() == PLTableCat4High.data();
        ASSERT_EQ(column.rows.size(), cat4 ? 73u : 38u) << column.name;
        for (size_t i = 0; i < column.rows.size(); ++i) {
            const double expected = i < 38 ? Grid[i] : Cat4Extension[i - 38];
            EXPECT_EQ(column.rows[i].MTTFd, expected) << column.name << " row " << i;
        }
    }
}

// The thresholds themselves are checked at their edges in PLLookUp.LetterOfAPFH.
TEST(AnnexKTables, EveryLetterFollowsFromItsPFH)
{
    for (const Column& column : Columns) {
        for (const PLRow& row : column.rows) {
            EXPECT_EQ(row.PL, PLCommonSubsystemData::ComputePLfromPFh(row.PFh)) << column.name << " at " << row.MTTFd;
        }
    }
}

TEST(AnnexKTables, PFHNeverRisesWithTheMTTFd)
{
    for (const Column& column : Columns) {
        for (size_t i = 1; i < column.rows.size(); ++i)
            EXPECT_LE(column.rows[i].PFh, column.rows[i - 1].PFh) << column.name << " at " << column.rows[i].MTTFd;
    }
    // The Markov columns fall strictly; only the cells the standard leaves empty repeat.
    for (const Column& column : std::span(Columns).subspan(2)) {
        const size_t first = column.rows.data() == PLTableCat4High.data() ? 25 : 1;
        for (size_t i = first; i < column.rows.size(); ++i)
            EXPECT_LT(column.rows[i].PFh, column.rows[i - 1].PFh) << column.name << " at " << column.rows[i].MTTFd;
    }
}

// Without diagnostics the PFH is the failure rate 1 / (MTTFd x 8760 h), printed with three
// significant digits; the standard prints 3.80 for 3.805 (3 and 30 years), so a cell may
// lie up to 0.55 of a unit of its third digit from the exact rate.
TEST(AnnexKTables, CategoryBAndOneAreTheFailureRate)
{
    auto expectRate = [](const PLRow& row, const char* name) {
        const double rate = 1.0 / (row.MTTFd * 8760.0);
        const double unit = std::pow(10.0, std::floor(std::log10(rate)) - 2);
        EXPECT_LE(std::abs(row.PFh - rate), 0.55 * unit) << name << " at " << row.MTTFd;
    };
    for (size_t i = 0; i < 24; ++i)
        expectRate(PLTableCatB[i], "B");
    for (size_t i = 24; i < 38; ++i)
        expectRate(PLTableCat1[i], "1");
}

TEST(AnnexKTables, EmptyCellsRepeatTheNearestPrintedValue)
{
    for (size_t i = 24; i < 38; ++i)
        EXPECT_EQ(PLTableCatB[i].PFh, 4.23e-6) << PLTableCatB[i].MTTFd;
    for (size_t i = 0; i < 24; ++i) {
        EXPECT_EQ(PLTableCat1[i].PFh, 3.80e-6) << PLTableCat1[i].MTTFd;
        EXPECT_EQ(PLTableCat4High[i].PFh, 9.54e-8) << PLTableCat4High[i].MTTFd;
    }
}

struct QuotedCell
{
    std::span<const PLRow> rows;
    double mttfd;
    double pfh;
    char pl;
};

TEST(AnnexKTables, KnownCellsOfTheStandard)
{
    const QuotedCell cells[] = {
        {PLTableCatB, 3, 3.80e-5, 'a'},          {PLTableCatB, 12, 9.51e-6, 'b'},
        {PLTableCatB, 27, 4.23e-6, 'b'},         {PLTableCatB, 100, 4.23e-6, 'b'},
        {PLTableCat1, 30, 3.80e-6, 'b'},         {PLTableCat1, 100, 1.14e-6, 'c'},
        {PLTableCat2Low, 3, 2.58e-5, 'a'},       {PLTableCat2Low, 10, 7.18e-6, 'b'},
        {PLTableCat2Medium, 3, 1.99e-5, 'a'},    {PLTableCat3Low, 3, 1.26e-5, 'a'},
        {PLTableCat3Medium, 3, 6.09e-6, 'b'},    {PLTableCat3Medium, 30, 2.65e-7, 'd'},
        {PLTableCat4High, 30, 9.54e-8, 'e'},
        {PLTableCat4High, 100, 2.47e-8, 'e'},    {PLTableCat4High, 2500, 9.06e-10, 'e'},
    };
    for (const QuotedCell& cell : cells) {
        const auto row = std::find_if(cell.rows.begin(), cell.rows.end(),
                                      [&](const PLRow& r) { return r.MTTFd == cell.mttfd; });
        ASSERT_NE(row, cell.rows.end()) << cell.mttfd;
        EXPECT_EQ(row->PFh, cell.pfh) << cell.mttfd;
        EXPECT_EQ(row->PL, cell.pl) << cell.mttfd;
    }
}

} // namespace
