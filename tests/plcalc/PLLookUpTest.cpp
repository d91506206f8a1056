#include "plcalc/PLCommonSubsystemData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

using namespace PerformanceLevelCalculation;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Untouched = 1.23e-3;

struct LookUpCase
{
    const char* name;
    sbCategories category;
    sbDCFrom dcFrom;
    double dcAvg;
    sbMTTFdFrom mttfdFrom;
    double mttfd;
    quint8 demandRateLow;
    bool found;
    double pfh; // expected computed PFH (hand-computed from the table cells)
    char pl;
};

PLCommonSubsystemData subsystemFor(const LookUpCase& c)
{
    PLCommonSubsystemData data;
    data.SetCategory(c.category);
    data.SetMTTFdFrom(c.mttfdFrom);
    data.SetDCFrom(c.dcFrom);
    data.SetChannelsDCAvg(c.dcAvg);
    data.SetDirectDCAvg(c.dcAvg);
    data.SetChannelsMTTFd(c.mttfd);
    data.SetDirectMTTFd(c.mttfd);
    data.SetRequeriment(DemandRateLow, c.demandRateLow);
    data.SetChannelsPFh(Untouched);
    data.SetPL('x');
    return data;
}

const LookUpCase LookUps[] = {
    {"cat 3 medium, exact row", Category3, DCFromChannels, 95, MTTFdFromChannels, 30, 0, true, 2.65e-7, 'd'},
    {"cat 3 medium, between 30 and 33", Category3, DCFromChannels, 95, MTTFdFromChannels, 31.5, 0, true, 2.475e-7, 'd'},
    {"cat 3 high uses medium", Category3, DCDirect, 99.5, MTTFdDirect, 30, 0, true, 2.65e-7, 'd'},
    {"cat 3 low above the table", Category3, DCFromChannels, 70, MTTFdFromChannels, 150, 0, true, 1.01e-7, 'd'},
    {"cat 3 below 60", Category3, DCFromChannels, 59.9, MTTFdFromChannels, 30, 0, false, 0, 0},
    {"cat B exact row", CategoryB, DCFromChannels, 0, MTTFdFromChannels, 12, 0, true, 9.51e-6, 'b'},
    {"cat B between 3 and 3.3", CategoryB, DCFromChannels, 0, MTTFdFromChannels, 3.15, 0, true, 3.63e-5, 'a'},
    {"cat B direct 45 capped at 30", CategoryB, DCDirect, 0, MTTFdDirect, 45, 0, true, 4.23e-6, 'b'},
    {"cat B without DCavg", CategoryB, DCFromChannels, -1.0, MTTFdFromChannels, 12, 0, false, 0, 0},
    {"cat B unknown DC source", CategoryB, 7, 0, MTTFdFromChannels, 12, 0, false, 0, 0},
    {"cat B DCavg not a number", CategoryB, DCFromChannels, NaN, MTTFdFromChannels, 12, 0, false, 0, 0},
    {"cat 1 below 30", Category1, DCFromChannels, 0, MTTFdFromChannels, 20, 0, false, 0, 0},
    {"cat 1 at 30", Category1, DCFromChannels, 0, MTTFdFromChannels, 30, 0, true, 3.80e-6, 'b'},
    {"cat 1 direct 150 capped at 100", Category1, DCDirect, 0, MTTFdDirect, 150, 0, true, 1.14e-6, 'c'},
    {"cat 2 low, demand rate not low", Category2, DCFromChannels, 70, MTTFdFromChannels, 10, 0, true, 7.898e-6, 'b'},
    {"cat 2 low, demand rate low", Category2, DCFromChannels, 70, MTTFdFromChannels, 10, 1, true, 7.18e-6, 'b'},
    {"cat 2 low, first row", Category2, DCFromChannels, 60, MTTFdFromChannels, 3, 0, true, 2.838e-5, 'a'},
    {"cat 2 medium, factor", Category2, DCFromChannels, 95, MTTFdFromChannels, 10, 0, true, 5.654e-6, 'b'},
    {"cat 2 high, medium table, no factor", Category2, DCFromChannels, 99.5, MTTFdFromChannels, 10, 0, true, 5.14e-6, 'b'},
    {"cat 2 below 60", Category2, DCFromChannels, 50, MTTFdFromChannels, 10, 0, false, 0, 0},
    {"cat 2 above the table keeps the factor", Category2, DCDirect, 70, MTTFdDirect, 120, 0, true, 5.808e-7, 'd'},
    {"cat 4 medium", Category4, DCFromChannels, 98, MTTFdFromChannels, 100, 0, false, 0, 0},
    {"cat 4 at 2500", Category4, DCFromChannels, 99, MTTFdFromChannels, 2500, 0, true, 9.06e-10, 'e'},
    {"cat 4 between 2400 and 2500", Category4, DCFromChannels, 99, MTTFdFromChannels, 2450, 0, true, 9.25e-10, 'e'},
    {"cat 4 channels above 2500", Category4, DCFromChannels, 99, MTTFdFromChannels, 2600, 0, true, 9.06e-10, 'e'},
    {"cat 4 direct above 2500", Category4, DCDirect, 99, MTTFdDirect, 2600, 0, true, 9.06e-10, 'e'},
    {"cat 4 below 30: no table", Category4, DCFromChannels, 99, MTTFdFromChannels, 20, 0, false, 0, 0},
    {"cat 4 infinite MTTFd", Category4, DCFromChannels, 99, MTTFdFromChannels, HUGE_VAL, 0, true, 9.06e-10, 'e'},
    {"MTTFd not a number", Category3, DCFromChannels, 95, MTTFdFromChannels, NaN, 0, false, 0, 0},
    {"unknown MTTFd source", Category3, DCFromChannels, 95, 5, 30, 0, false, 0, 0},
    {"unknown category", 5, DCFromChannels, 99, MTTFdFromChannels, 30, 0, false, 0, 0},
};

TEST(PLLookUp, Cases)
{
    for (const LookUpCase& c : LookUps) {
        PLCommonSubsystemData data = subsystemFor(c);
        const PLRow* row = data.GetPLFromBlMTTFd();
        EXPECT_EQ(row != nullptr, c.found) << c.name;
        const double expected = c.found ? c.pfh : Untouched;
        EXPECT_NEAR(data.GetChannelsPFh(), expected, expected * 1e-12) << c.name;
        EXPECT_EQ(std::as_const(data).GetPL(), c.found ? c.pl : 'x') << c.name;
        if (!std::isnan(c.mttfd)) {
            EXPECT_EQ(data.GetDirectMTTFd(), c.mttfd) << c.name << ": the entered MTTFd must stay";
        }
    }
}

TEST(PLLookUp, BelowThreeYearsFindsNothingInAnyCategory)
{
    for (sbCategories category = CategoryB; category <= Category4; ++category) {
        for (sbMTTFdFrom source : {MTTFdFromChannels, MTTFdDirect}) {
            const LookUpCase c{"", category, DCFromChannels, 99.5, source, 2.9, 1, false, 0, 0};
            PLCommonSubsystemData data = subsystemFor(c);
            EXPECT_EQ(data.GetPLFromBlMTTFd(), nullptr) << category;
            EXPECT_EQ(data.GetChannelsPFh(), Untouched) << category;
        }
    }
}

TEST(PLLookUp, ResultIsTheExactOrLowerRow)
{
    PLCommonSubsystemData data = subsystemFor({"", Category3, DCFromChannels, 95, MTTFdFromChannels, 31.5, 0, true, 0, 0});
    const PLRow* row = data.GetPLFromBlMTTFd();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->MTTFd, 30.0);
    data.SetChannelsMTTFd(33);
    EXPECT_EQ(data.GetPLFromBlMTTFd()->MTTFd, 33.0);
}

struct LetterCase
{
    double pfh;
    char pl;
};

TEST(PLLookUp, LetterOfAPFH)
{
    const LetterCase cases[] = {{1e-4, '-'},      {9.99e-5, 'a'}, {1e-5, 'a'},  {9.99e-6, 'b'}, {3e-6, 'b'},
                                {2.999e-6, 'c'},  {1e-6, 'c'},    {9.99e-7, 'd'}, {1e-7, 'd'},  {9.99e-8, 'e'},
                                {1e-12, 'e'},     {-1e-9, 'e'},   {0.0, '-'},   {NaN, '-'},     {HUGE_VAL, '-'}};
    for (const LetterCase& c : cases)
        EXPECT_EQ(PLCommonSubsystemData::ComputePLfromPFh(c.pfh), c.pl) << c.pfh;
}

struct DCBandCase
{
    sbDCFrom from;
    double dc;
    int low, medium, high;
};

TEST(PLLookUp, DCBands)
{
    const DCBandCase cases[] = {{DCFromChannels, 59.99, 0, 0, 0}, {DCFromChannels, 60, 1, 0, 0},
                                {DCFromChannels, 89.99, 1, 0, 0}, {DCFromChannels, 90, 0, 1, 0},
                                {DCDirect, 98.99, 0, 1, 0},       {DCDirect, 99, 0, 0, 1},
                                {DCDirect, 100, 0, 0, 1},         {2, 95, 0, 0, 0},
                                {DCFromChannels, NaN, 0, 0, 0}};
    for (const DCBandCase& c : cases) {
        PLCommonSubsystemData data;
        data.SetDCFrom(c.from);
        data.SetChannelsDCAvg(c.dc);
        data.SetDirectDCAvg(c.dc);
        EXPECT_EQ(data.IsDCAvgLow(), c.low) << c.dc;
        EXPECT_EQ(data.IsDCAvgMedium(), c.medium) << c.dc;
        EXPECT_EQ(data.IsDCAvgHigh(), c.high) << c.dc;
    }
}

struct MTTFdCase
{
    sbCategories category;
    sbMTTFdFrom from;
    double direct;
    double expected;
};

TEST(PLLookUp, MTTFdUsedAndTheEnteredValueKept)
{
    const MTTFdCase cases[] = {{CategoryB, MTTFdDirect, 45, 30},     {CategoryB, MTTFdDirect, 20, 20},
                               {Category1, MTTFdDirect, 150, 100},   {Category2, MTTFdDirect, 150, 150},
                               {Category3, MTTFdDirect, 150, 150},   {Category4, MTTFdDirect, 3000, 2500},
                               {Category4, MTTFdFromChannels, 3000, 77}, {CategoryB, 2, 45, -1}};
    for (const MTTFdCase& c : cases) {
        PLCommonSubsystemData data;
        data.SetCategory(c.category);
        data.SetMTTFdFrom(c.from);
        data.SetDirectMTTFd(c.direct);
        data.SetChannelsMTTFd(77);
        EXPECT_EQ(data.GetMTTFd(), c.expected) << c.category << " " << c.direct;
        EXPECT_EQ(data.GetDirectMTTFd(), c.direct);
    }
}

TEST(PLLookUp, MTTFdSourceChoosesTheDCSource)
{
    PLCommonSubsystemData data;
    data.SetMTTFdFrom(MTTFdDirect);
    EXPECT_EQ(data.GetDCFrom(), DCDirect);
    data.SetMTTFdFrom(MTTFdFromChannels);
    EXPECT_EQ(data.GetDCFrom(), DCFromChannels);
    data.SetMTTFdFrom(4);
    EXPECT_EQ(data.GetDCFrom(), DCFromChannels);
}

} // namespace
