#include "GraphicModelTestSupport.h"
#include "RecordingApp.h"
#include "plcalc/diagram/CPLDiagramData.h"

#include <gtest/gtest.h>

#include <initializer_list>

using namespace PerformanceLevelCalculation;
using GraphicModelTestSupport::directSubsystem;

namespace {

// One channel of the subsystem holding a block of the elements given.
void fillChannel(SCanalPLGfx& channel, std::initializer_list<long> elements)
{
    channel.AddBlock(GraphicModelTestSupport::gfxBlock(QStringLiteral("B"), elements));
}

// A category 1 subsystem from the tables on one element with a direct MTTFd of 50 years,
// its well-tried principles and components confirmed: it computes to a correct result.
SubsistemaPLGfx soundSubsystem(long element)
{
    SubsistemaPLGfx subsystem = GraphicModelTestSupport::categoryBSubsystem(QStringLiteral("Sound"), 50);
    subsystem.SetCategory(Category1);
    subsystem.SetMTTFdFrom(MTTFdFromChannels);
    subsystem.SetRequeriment(WellTriedPrinciples, 1);
    subsystem.SetRequeriment(WellTriedComponents, 1);
    fillChannel(*subsystem.GetFirstChannelGfx(), {element});
    return subsystem;
}

struct ComponentAndExclusionChecks : ::testing::Test
{
    ComponentAndExclusionChecks()
    {
        for (long id : {1, 2, 3}) {
            BElement& element = model.GetMapOfElements()[id];
            element.SetName(QStringLiteral("E%1").arg(id));
            element.SetMTTFdDirect(50);
        }
        model.GetMapOfElements()[3].SetFaultExclusion(1);
    }

    FuncDataPLGfx* function(long id, std::initializer_list<long> subsystems)
    {
        model.InsertSFPair(id, GraphicModelTestSupport::safetyFunction(QStringLiteral("F"), 'c', 1000, subsystems));
        return model.GetSafetyFunctionById(id);
    }

    RecordingApp app;
    CPLDiagramData model;
};

TEST_F(ComponentAndExclusionChecks, SafetyComponentsAreNotCorrectWithoutFunctionSubsystemsOrModel)
{
    EXPECT_EQ(model.AreSafetyComponentsCorrect(nullptr), 0);
    // Elements but no subsystems: the check runs and finds nothing to pass.
    EXPECT_EQ(model.AreSafetyComponentsCorrect(function(1, {})), 0);
    // Subsystem ids the model does not hold give no interfaces either.
    EXPECT_EQ(model.AreSafetyComponentsCorrect(function(2, {7, 8})), 0);

    CPLDiagramData empty;
    empty.InsertSFPair(1, GraphicModelTestSupport::safetyFunction(QStringLiteral("F"), 'c', 1000, {1}));
    empty.InsertSBPair(1, soundSubsystem(1));
    empty.GetMapOfSubsystems().clear();
    EXPECT_EQ(empty.AreSafetyComponentsCorrect(empty.GetSafetyFunctionById(1)), 0);
}

// Every subsystem is recalculated and keeps its verdict; an incorrect one ends the walk and
// the subsystems after it keep the flags they had.
TEST_F(ComponentAndExclusionChecks, SafetyComponentsAreCorrectWhenEverySubsystemComputesAndFlagsFollowTheWalk)
{
    model.InsertSBPair(1, soundSubsystem(1));
    model.InsertSBPair(2, soundSubsystem(2));
    SubsistemaPLGfx broken = soundSubsystem(2);
    broken.GetFirstChannelGfx()->DeleteBlocks();
    broken.SetCategory(Category3);
    model.InsertSBPair(3, broken);
    model.InsertSBPair(4, soundSubsystem(1));
    for (long id : {1, 2, 3, 4})
        model.GetSBById(id)->SetCorrect(id == 4 ? 0 : id == 3 ? 1 : 0);

    EXPECT_EQ(model.AreSafetyComponentsCorrect(function(1, {1, 2})), 1);
    EXPECT_EQ(model.GetSBById(1)->IsCorrect(), 1);
    EXPECT_EQ(model.GetSBById(2)->IsCorrect(), 1);

    model.GetSBById(1)->SetCorrect(0);
    EXPECT_EQ(model.AreSafetyComponentsCorrect(function(2, {1, 3, 4})), 0);
    EXPECT_EQ(model.GetSBById(1)->IsCorrect(), 1) << "visited before the incorrect one";
    EXPECT_EQ(model.GetSBById(3)->IsCorrect(), 0) << "the incorrect one";
    EXPECT_EQ(model.GetSBById(4)->IsCorrect(), 0) << "after it: its old flag";
}

struct FaultExclusionCase
{
    const char* name;
    sbCategories category;
    std::initializer_list<long> first;
    std::initializer_list<long> second; // the test channel for category 2
    int subsystemFlag;
    int expected;
};

// Element 3 is excluded from faults, 1 and 2 are not.
TEST_F(ComponentAndExclusionChecks, SubsystemIsFaultExcludedWhenTheChannelsItsCategoryUsesAre)
{
    const FaultExclusionCase cases[] = {
        {"category 1 on an excluded element", Category1, {3}, {}, 0, 1},
        {"category 1 on an element that can fail", Category1, {1}, {}, 0, 0},
        {"category 1 on both", Category1, {3, 1}, {}, 0, 0},
        {"category B, the second channel unused", CategoryB, {3}, {1}, 0, 1},
        {"category 3, one channel can fail", Category3, {3}, {1}, 0, 0},
        {"category 3, both channels excluded", Category3, {3}, {3}, 0, 1},
        {"category 2 with its test channel excluded", Category2, {3}, {3}, 0, 1},
        {"category 2 whose test channel can fail", Category2, {3}, {2}, 0, 0},
        {"an empty channel of an unexcluded subsystem", Category1, {}, {}, 0, 0},
        {"an empty channel of an excluded subsystem", Category1, {}, {}, 1, 1},
    };
    for (const FaultExclusionCase& c : cases) {
        SubsistemaPLGfx subsystem;
        subsystem.SetCategory(c.category);
        subsystem.SetFaultExclusion(c.subsystemFlag);
        if (c.first.size())
            fillChannel(*subsystem.GetFirstChannelGfx(), c.first);
        if (c.second.size())
            fillChannel(c.category == Category2 ? *subsystem.GetTestChannelGfx() : *subsystem.GetRealSecondChannel(),
                        c.second);
        EXPECT_EQ(model.SBIsFaultExclusion(&subsystem), c.expected) << c.name;
    }
}

TEST_F(ComponentAndExclusionChecks, SubsystemGivenDirectlyOrMissingIsNeverFaultExcluded)
{
    EXPECT_EQ(model.SBIsFaultExclusion(nullptr), 0);
    SubsistemaPLGfx direct = directSubsystem(QStringLiteral("Direct"), 'e', 1e-9);
    direct.SetFaultExclusion(1);
    EXPECT_EQ(model.SBIsFaultExclusion(&direct), 0);

    // A directly entered MTTFd leaves the verdict to the subsystem's own flag.
    SubsistemaPLGfx entered = GraphicModelTestSupport::categoryBSubsystem(QStringLiteral("Entered"), 40);
    fillChannel(*entered.GetFirstChannelGfx(), {1});
    EXPECT_EQ(model.SBIsFaultExclusion(&entered), 0);
    entered.SetFaultExclusion(1);
    EXPECT_EQ(model.SBIsFaultExclusion(&entered), 1);
}

} // namespace
