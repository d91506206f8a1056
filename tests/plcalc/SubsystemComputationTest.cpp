#include "PLTestObjects.h"

#include <gtest/gtest.h>

using namespace PLTestObjects;

namespace {

const double Tenth = double(0.1f);

// A channel of one block of one element.
Channel single(double mttfd, double dc = 0.0, int faultExclusion = 0)
{
    return channel({block(A, {element(A, mttfd, dc, faultExclusion)})});
}

struct ChannelsMTTFdCase
{
    const char* name;
    sbCategories category;
    double first;
    double second; // the test channel in category 2
    int result;
    double channelsMTTFd; // by hand
    double t10d;
};

TEST(PLSubsystemInterface, SubsystemMTTFdFromChannels)
{
    const double sym30and60 = 2.0 / 3.0 * (30 + 60 - 20); // 46.67
    const ChannelsMTTFdCase cases[] = {
        {"B, capped at 100", CategoryB, 150, 0, 1, 100, 15},
        {"1", Category1, 70, 0, 1, 70, 7},
        {"2, test channel under half", Category2, 40, 15, 0, 0, 4},
        {"2, test channel of half", Category2, 40, 20, 1, 40, 4},
        {"2, half of the capped channel", Category2, 300, 60, 1, 100, 30},
        {"3, equal channels need no formula", Category3, 30, 30, 1, 30, 3},
        {"3, unequal channels are symmetrised", Category3, 30, 60, 1, sym30and60, sym30and60 / 10},
        {"3, each channel capped at 100", Category3, 150, 150, 1, 100, 15},
        {"4, capped at 2500 only", Category4, 150, 150, 1, 150, 15},
    };
    for (const ChannelsMTTFdCase& c : cases) {
        TestSubsystem s;
        s.SetCategory(c.category);
        s.first = single(c.first);
        if (c.category == Category2)
            s.test = single(c.second);
        else if (c.second > 0)
            s.second = single(c.second);
        EXPECT_EQ(s.ComputeMMTFdCh(s, 0), c.result) << c.name;
        EXPECT_NEAR(s.GetChannelsMTTFd(), c.channelsMTTFd, 1e-12) << c.name;
        EXPECT_NEAR(s.GetT10d(), c.t10d / 0.1 * Tenth, 1e-9) << c.name;
    }
}

TEST(PLSubsystemInterface, SubsystemMTTFdWithoutChannels)
{
    TestSubsystem s;
    s.SetCategory(Category3);
    s.SetChannelsMTTFd(55);
    s.first = single(30);
    EXPECT_EQ(s.ComputeMMTFdCh(s, 0), 0) << "no second channel";
    EXPECT_EQ(s.GetChannelsMTTFd(), 0.0);
    s.SetCategory(9);
    EXPECT_EQ(s.ComputeMMTFdCh(s, 0), 1);
    EXPECT_EQ(s.GetChannelsMTTFd(), 0.0);
}

struct DCCase
{
    const char* name;
    sbCategories category;
    double firstDC;
    double secondDC;
    int result;
    double dcAvg;
};

// Channels of MTTFd 30 and 60.
TEST(PLSubsystemInterface, SubsystemDCavgFromChannels)
{
    const DCCase cases[] = {
        {"rounding noise below 90 counts as 90", Category2, 90 - 1e-9, 0, 1, 90},
        {"a twentieth below 90 stays, in the low band", Category2, 89.95, 0, 1, 89.95},
        {"half a percent below stays", Category2, 89.5, 0, 1, 89.5},
        {"a whole percentage stays", Category2, 90, 0, 1, 90},
        {"just above a whole percentage stays", Category2, 60.05, 0, 1, 60.05},
        {"two channels weighted by 1/MTTFd", Category3, 99, 60, 1, (99.0 / 30 + 60.0 / 60) / (1.0 / 30 + 1.0 / 60)},
        {"category B has none", CategoryB, 99, 0, 0, 12},
    };
    for (const DCCase& c : cases) {
        TestSubsystem s;
        s.SetCategory(c.category);
        s.SetChannelsDCAvg(12);
        s.first = single(30, c.firstDC);
        s.second = single(60, c.secondDC);
        s.test = single(60, 0);
        EXPECT_EQ(s.ComputeDCAvgCh(s, 0), c.result) << c.name;
        EXPECT_NEAR(s.GetChDCAvg(), c.dcAvg, 1e-12) << c.name;
    }
    TestSubsystem noSecond;
    noSecond.SetCategory(Category4);
    noSecond.SetChannelsDCAvg(12);
    noSecond.first = single(30, 99);
    EXPECT_EQ(noSecond.ComputeDCAvgCh(noSecond, 0), 0);
    EXPECT_EQ(noSecond.GetChDCAvg(), 12.0) << "nothing stored";
}

TEST(PLSubsystemInterface, SubsystemFaultExclusion)
{
    TestSubsystem s;
    s.SetCategory(Category3);
    EXPECT_EQ(s.IsFaultExclusion(s, 0), 0) << "empty channels exclude nothing";
    s.SetFaultExclusion(1);
    EXPECT_EQ(s.IsFaultExclusion(s, 0), 1) << "unless the subsystem is excluded itself";
    s.SetFaultExclusion(0);
    s.first = single(30, 0, 1);
    EXPECT_EQ(s.IsFaultExclusion(s, 0), 0) << "the second channel has no blocks";
    s.second = single(30, 0, 1);
    EXPECT_EQ(s.IsFaultExclusion(s, 0), 1);
    s.SetMTTFdFrom(MTTFdDirect);
    EXPECT_EQ(s.IsFaultExclusion(s, 0), 0) << "a direct MTTFd takes the own flag";
    s.SetFaultExclusion(1);
    EXPECT_EQ(s.IsFaultExclusion(s, 0), 1);
}

TEST(PLSubsystemInterface, RecalculationEndsInTheTableLookUp)
{
    TestSubsystem s;
    s.SetCategory(Category3);
    s.first = single(30, 90);
    s.second = single(30, 90);
    EXPECT_EQ(s.ReCalculate(s, 1, 0), 1);
    EXPECT_EQ(s.GetChannelsMTTFd(), 30.0);
    EXPECT_EQ(s.GetChDCAvg(), 90.0);
    EXPECT_DOUBLE_EQ(s.GetChannelsPFh(), 2.65e-7); // ISO 13849-1 Table K.1, category 3, DCavg medium
    EXPECT_EQ(s.GetPL(), 'd');
}

// A recalculation answers whether a block has elements from its own walk: a block emptied
// since the last one leaves its channel without an MTTFd, whatever the block kept of it.
TEST(PLSubsystemInterface, ABlockEmptiedSinceTheLastRecalculationLeavesItsChannelWithoutMTTFd)
{
    TestSubsystem s;
    s.SetCategory(Category3);
    s.first = single(30, 90);
    s.second = single(30, 90);
    ASSERT_EQ(s.ReCalculate(s, 1, 0), 1);
    ASSERT_EQ(s.first.GetMTTFd(), 30.0);

    s.first.GetBlockLst().front().DeleteElements();
    EXPECT_EQ(s.ReCalculate(s, 1, 0), 0);
    EXPECT_EQ(s.first.GetMTTFd(), 0.0) << "the emptied block counts as unknown";
    EXPECT_EQ(s.GetChannelsMTTFd(), 0.0);
    EXPECT_EQ(s.first.GetBlockLst().front().GetMTTFd(), 30.0) << "the block keeps what it had";

    s.first.GetBlockLst().front().AddElement(element(A, 60, 90));
    EXPECT_EQ(s.ReCalculate(s, 1, 0), 1);
    EXPECT_EQ(s.first.GetMTTFd(), 60.0) << "the refilled block counts again";
}

TEST(PLSubsystemInterface, RecalculationWithoutALookUpLeavesNoStalePL)
{
    struct Case
    {
        const char* name;
        sbCategories category;
        double mttfd;
        double dc;
    };
    const Case cases[] = {
        {"MTTFd below 3 years", Category3, 2.0, 90},
        {"category 4 below high MTTFd", Category4, 20.0, 99},
        {"category 3 DCavg below 60", Category3, 30.0, 50},
    };
    for (const Case& c : cases) {
        TestSubsystem s;
        s.SetCategory(Category3);
        s.first = single(30, 90);
        s.second = single(30, 90);
        ASSERT_EQ(s.ReCalculate(s, 1, 0), 1);
        ASSERT_EQ(s.GetPL(), 'd') << c.name;

        s.SetCategory(c.category);
        s.first = single(c.mttfd, c.dc);
        s.second = single(c.mttfd, c.dc);
        s.ReCalculate(s, 1, 0);
        EXPECT_EQ(s.GetPL(), '-') << c.name;
        EXPECT_EQ(s.GetChannelsPFh(), 0.0) << c.name;
    }
}

TEST(PLSubsystemInterface, RecalculationOfAFaultExcludedSubsystem)
{
    TestSubsystem s;
    s.SetCategory(Category3);
    s.first = single(30, 90, 1);
    s.second = single(30, 90, 1);
    s.SetChannelsPFh(1e-6);
    s.SetDirectPFh(2e-6);
    s.SetChannelsMTTFd(17);
    EXPECT_EQ(s.ReCalculate(s, 1, 0), 1);
    EXPECT_EQ(std::as_const(s).GetPL(), 'e');
    EXPECT_EQ(s.GetChannelsPFh(), 0.0);
    EXPECT_EQ(s.GetPFh(), 0.0);
    EXPECT_EQ(s.GetDirectPFh(), 2e-6) << "what the user entered stays";
    EXPECT_EQ(s.GetChannelsMTTFd(), 17.0) << "nothing computed";
}

TEST(PLSubsystemInterface, LiftingAnExclusionBringsBackTheEnteredPFH)
{
    TestSubsystem s;
    s.SetCategory(Category3);
    s.SetPLFrom(PLDirect);
    s.EnablePLPFhBind(1);
    s.SetDirectPFh(2e-6);
    s.SetFaultExclusion(1);
    s.ReCalculate(s, 1, 0);
    EXPECT_EQ(s.GetPFh(), 0.0);
    EXPECT_EQ(s.GetPL(), 'e');
    s.SetFaultExclusion(0);
    s.ReCalculate(s, 1, 0);
    EXPECT_EQ(s.GetPFh(), 2e-6);
    EXPECT_EQ(s.GetPL(), 'c');
}

TEST(PLSubsystemInterface, RecalculationResults)
{
    TestSubsystem direct;
    direct.SetCategory(Category3);
    direct.SetPLFrom(PLDirect);
    direct.SetChannelsMTTFd(17);
    direct.first = single(30, 90);
    EXPECT_EQ(direct.ReCalculate(direct, 1, 0), 1);
    EXPECT_EQ(direct.GetChannelsMTTFd(), 17.0);
    EXPECT_DOUBLE_EQ(direct.first.GetBlockLst().front().GetMTTFd(), 30.0) << "the blocks are refreshed";

    TestSubsystem catB;
    catB.SetCategory(CategoryB);
    catB.SetChannelsDCAvg(12);
    EXPECT_EQ(catB.ReCalculate(catB, 1, 0), 0) << "the first channel is empty";
    EXPECT_EQ(catB.GetChDCAvg(), 12.0);

    // The DCavg's result replaces the MTTFd's.
    TestSubsystem cat2;
    cat2.SetCategory(Category2);
    cat2.first = single(40, 90);
    cat2.test = single(15, 0);
    EXPECT_EQ(cat2.ComputeMMTFdCh(cat2, 0), 0);
    EXPECT_EQ(cat2.ReCalculate(cat2, 1, 0), 1);

    TestSubsystem directMTTFd;
    directMTTFd.SetCategory(Category3);
    directMTTFd.SetMTTFdFrom(MTTFdDirect);
    directMTTFd.SetDirectMTTFd(30);
    directMTTFd.SetDirectDCAvg(90);
    directMTTFd.SetChannelsMTTFd(5);
    EXPECT_EQ(directMTTFd.ReCalculate(directMTTFd, 1, 0), 1);
    EXPECT_EQ(directMTTFd.GetChannelsMTTFd(), 5.0);
    EXPECT_DOUBLE_EQ(directMTTFd.GetChannelsPFh(), 2.65e-7);
}

TEST(PLSubsystemInterface, ArchitectureAndElements)
{
    TestSubsystem s;
    s.SetCategory(Category2);
    EXPECT_EQ(s.IsEmptyArchitecture(), 1);
    s.test = single(10);
    EXPECT_EQ(s.IsEmptyArchitecture(), 0);
    s.second = channel({block(A, {element(A, 1), element(A, 2)})});
    s.first = single(20);
    EXPECT_EQ(s.GetChannelsElementCount(), 2) << "the test channel stands second in category 2";
    EXPECT_EQ(s.GetElements(0).size(), 2u);
    s.SetCategory(Category3);
    EXPECT_EQ(s.GetChannelsElementCount(), 3);
    s.SetCategory(7);
    EXPECT_EQ(s.IsEmptyArchitecture(), 1);
}

TEST(SubsystemBase, ForwardsToItsData)
{
    TestSubsystem s;
    PLSubsystemInterface& table = s;
    table.SetMTTFdFrom(MTTFdDirect);
    EXPECT_EQ(table.GetDCFrom(), DCDirect);
    EXPECT_EQ(table.IsMTTFdDirect(), 1);
    table.SetDirectMTTFd(42);
    EXPECT_EQ(static_cast<PLCommonSubsystemData&>(table).GetDirectMTTFd(), 42.0);
    EXPECT_EQ(table.GetSubsystemData(), static_cast<PLCommonSubsystemData*>(&s));
    EXPECT_EQ(s.GetPicture(), nullptr);
    TestSubsystem copy(s);
    EXPECT_EQ(copy.GetDirectMTTFd(), 42.0);
}

} // namespace
