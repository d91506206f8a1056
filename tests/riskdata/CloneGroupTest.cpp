#include "HazardTestSupport.h"

using namespace HazardTest;

// Clone groups across modes: one key owns the measures, clones in other modes use the
// same list. Run under valgrind or AddressSanitizer: every removal order must leave no
// hazard pointing at freed measures.
class CloneGroups : public ::testing::Test
{
protected:
    void SetUp() override
    {
        keyMode.SetSize(2);
        cloneMode.SetSize(2);
        key().SetKeyGroup(7);
        giveMeasures(key(), {measure({500, 1}, 2), measure({500, 2}, 3), measure({501, 4}, 1)});
        ASSERT_EQ(clone().CloneMC(key(), 7), 1);
    }
    RiskData& key() { return *keyMode.GetAt(0); }
    RiskData& clone() { return *cloneMode.GetAt(1); }

    ModeData keyMode;
    ModeData cloneMode;
};

TEST_F(CloneGroups, CloneSharesTheKeysList)
{
    EXPECT_EQ(clone().GetMCData(), key().GetMCData());
    EXPECT_EQ(clone().GetGroup(), 7u);
    EXPECT_EQ(cloneMode.HasClonesInRisk(1), 1);
    EXPECT_EQ(keyMode.IsGroupKey(0), 1);
    EXPECT_EQ(keyMode.GetKeyHazard(7), &key());
    std::vector<RiskData*> clones;
    EXPECT_EQ(cloneMode.GetClones(7, clones), 1);
    EXPECT_EQ(cloneMode.GetClones(0, clones), 1);
}

TEST_F(CloneGroups, ClonesRefuseListChanges)
{
    const MCList* shared = key().GetMCData();
    clone().DeleteLastMC();
    clone().DeleteMCByPos(0);
    clone().DeleteEmptyMCs();
    EXPECT_EQ(clone().SwapMCs(0, 1), 0);
    EXPECT_EQ(clone().CopyMCs(shared), 0);
    EXPECT_EQ(key().GetMCCount(), 3);
    EXPECT_EQ(clone().GetMCData(), shared);
}

TEST_F(CloneGroups, CloningFromAKeyWithoutMeasuresChangesNothing)
{
    RiskData empty;
    RiskData& other = *cloneMode.GetAt(0);
    EXPECT_EQ(other.CloneMC(empty, 3), 0);
    EXPECT_EQ(other.IsClone(), 0);
    EXPECT_EQ(other.GetMCData(), nullptr);
}

TEST_F(CloneGroups, UnCloneCopiesTheMeasures)
{
    const MCList* shared = key().GetMCData();
    ASSERT_EQ(clone().UnClone(), 1);
    EXPECT_EQ(clone().GetGroup(), 0u);
    ASSERT_EQ(clone().GetMCCount(), 3);
    EXPECT_NE(clone().GetMCData(), shared);
    EXPECT_EQ(key().GetMCData(), shared);
    EXPECT_EQ(clone().GetMCAt(2)->GetPLr(), 1);
    EXPECT_EQ(clone().UnClone(), 0);
}

TEST_F(CloneGroups, RemovingTheKeyFirstLeavesTheCloneSound)
{
    keyMode.RemoveAt(0);
    ASSERT_EQ(clone().GetMCCount(), 3);
    EXPECT_EQ(clone().GetMCAt(1)->GetPLr(), 3);
    EXPECT_EQ(clone().GetHazardsPLr(), 3);
}

TEST_F(CloneGroups, FreeingTheKeysModeLeavesTheCloneSound)
{
    keyMode.Free();
    EXPECT_EQ(keyMode.GetCount(), 0);
    EXPECT_EQ(cloneMode.GetMaxHazardsPLr(), 3);
    EXPECT_EQ(clone().GetMCAt(0)->GetOptionAt(1), 1);
}

TEST_F(CloneGroups, RemovingTheCloneLeavesTheKeysMeasures)
{
    cloneMode.RemoveAt(1);
    EXPECT_EQ(key().GetMCCount(), 3);
    cloneMode.SetSize(0);
    EXPECT_EQ(key().GetHazardsPLr(), 3);
}

TEST_F(CloneGroups, UnLinkAllForgetsSharedLists)
{
    cloneMode.UnLinkAll();
    EXPECT_EQ(clone().GetMCData(), nullptr);
    EXPECT_EQ(clone().IsClone(), 0);
    EXPECT_EQ(key().GetMCCount(), 3);
}

TEST_F(CloneGroups, AnAdoptedListReplacesTheSharedOne)
{
    // The clone re-pointed at a new key's list lets the old list go.
    RiskData otherKey;
    giveMeasures(otherKey, {measure({502})});
    clone().SetMCDataListPtr(otherKey.GetSharedMCData());
    EXPECT_EQ(clone().IsClone(), 0);
    EXPECT_EQ(clone().GetMCCount(), 1);
    keyMode.Free();
    EXPECT_EQ(clone().GetMCAt(0)->GetOptionAt(0), 502);
}

TEST_F(CloneGroups, CopiedModesHoldTheirOwnHazards)
{
    auto copy = std::make_unique<ModeData>(keyMode);
    ASSERT_EQ(copy->GetCount(), 2);
    EXPECT_NE(copy->GetAt(0), keyMode.GetAt(0));
    keyMode.Free();
    EXPECT_EQ(copy->GetAt(0)->GetMCCount(), 3);
    copy.reset();
    EXPECT_EQ(clone().GetMCCount(), 3);
}
