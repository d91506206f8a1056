#include "GraphicModelFixture.h"

#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"

#include <algorithm>
#include <list>
#include <set>

using namespace PerformanceLevelCalculation;

// Every id is marked in its sequence, so that the free queues show what was given back.
class GraphicModelDeletionTest : public GraphicModelTest
{
protected:
    GraphicModelDeletionTest() { markIdsInUse(); }

    std::set<long> subsystemsOn(long layoutId) const { return idsIn(layoutElement(layoutId)->GetSBRefs()); }
    std::set<long> functionSubsystems(long id) const
    {
        return idsIn(model.GetSafetyFunctionById(id)->GetPLGfxSubsystems());
    }
};

TEST_F(GraphicModelDeletionTest, DeletingAnElementCascades)
{
    // Element 4 is shared by subsystem 3 (nothing else) and subsystem 5 (beside element 6).
    model.GetSBById(5)->GetFirstChannelGfx()->GetBlockLst().front().AddElementRefToBl(4);

    EXPECT_EQ(model.DeleteElement(4), 1);
    EXPECT_EQ(model.GetElById(4), nullptr);
    EXPECT_EQ(model.GetSBById(3), nullptr);
    EXPECT_EQ(elementIdsOf(*model.GetSBById(5)), (std::set<long>{6}));
    EXPECT_EQ(functionSubsystems(1), (std::set<long>{1, 2, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(subsystemsOn(21).empty());
    EXPECT_EQ(subsystemsOn(30), (std::set<long>{5}));
    EXPECT_EQ(model.DeleteElement(4), 0);

    EXPECT_EQ(draw(model.GetElementIdGen(), 2), (std::vector<quint32>{4, 11}));
    EXPECT_EQ(draw(model.GetSubsystemIdGen(), 2), (std::vector<quint32>{3, 9}));
}

TEST_F(GraphicModelDeletionTest, ASharedElementOutlivesTheSubsystemDeleted)
{
    model.GetSBById(5)->GetFirstChannelGfx()->GetBlockLst().front().AddElementRefToBl(4);
    EXPECT_EQ(model.DeleteSubsystem(5), 1);
    EXPECT_EQ(model.GetSBById(5), nullptr);
    EXPECT_EQ(model.GetElById(6), nullptr);
    ASSERT_NE(model.GetElById(4), nullptr);
    EXPECT_EQ(elementIdsOf(*model.GetSBById(3)), (std::set<long>{4}));
    EXPECT_TRUE(subsystemsOn(30).empty());
    EXPECT_EQ(draw(model.GetElementIdGen(), 2), (std::vector<quint32>{6, 11}));
    EXPECT_EQ(draw(model.GetSubsystemIdGen(), 2), (std::vector<quint32>{5, 9}));
}

TEST_F(GraphicModelDeletionTest, AnElementOfTwoSubsystemsWithOthersLeavesBoth)
{
    model.GetSBById(1)->GetFirstChannelGfx()->GetBlockLst().front().AddElementRefToBl(6);
    model.GetSBById(5)->GetFirstChannelGfx()->GetBlockLst().front().AddElementRefToBl(10);
    EXPECT_EQ(model.DeleteElement(6), 1);
    EXPECT_EQ(elementIdsOf(*model.GetSBById(1)), (std::set<long>{1, 2}));
    EXPECT_EQ(elementIdsOf(*model.GetSBById(5)), (std::set<long>{10}));
    EXPECT_EQ(model.GetSBCount(), 8);
    EXPECT_EQ(subsystemsOn(30), (std::set<long>{5}));
}

// Its last element going deletes the subsystem inside its own deletion: its id goes back once.
TEST_F(GraphicModelDeletionTest, ASubsystemEmptiedByItsOwnCascadeGivesItsIdBackOnce)
{
    for (long id : {3L, 2L}) {
        EXPECT_EQ(model.DeleteSubsystem(id), 1) << id;
        EXPECT_EQ(model.GetSBById(id), nullptr) << id;
    }
    EXPECT_EQ(model.DeleteSubsystem(3), 0);
    EXPECT_EQ(functionSubsystems(1), (std::set<long>{1, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(subsystemsOn(20).empty());
    EXPECT_TRUE(subsystemsOn(21).empty());
    EXPECT_EQ(draw(model.GetSubsystemIdGen(), 3), (std::vector<quint32>{3, 2, 9}));
    EXPECT_EQ(draw(model.GetElementIdGen(), 3), (std::vector<quint32>{4, 3, 11}));
}

TEST_F(GraphicModelDeletionTest, AFirstChannelLeftEmptyTakesTheSecond)
{
    SubsistemaPLGfx& subsystem = *model.GetSBById(1);
    subsystem.GetRealSecondChannel()->SetMTTFd(30.0);
    subsystem.GetFirstChannelGfx()->SetMTTFd(10.0);
    EXPECT_EQ(model.DeleteElement(1), 1);
    const SubsistemaPLGfx& after = *model.GetSBById(1);
    std::set<long> first, second;
    after.GetFirstChannelGfx()->GetElementsRefs(first, 0);
    after.GetRealSecondChannel()->GetElementsRefs(second, 0);
    EXPECT_EQ(first, (std::set<long>{2}));
    EXPECT_TRUE(second.empty());
    EXPECT_DOUBLE_EQ(after.GetFirstChannelGfx()->GetMTTFd(), 30.0);
    EXPECT_DOUBLE_EQ(after.GetRealSecondChannel()->GetMTTFd(), 10.0);

    // Below category 2 nothing moves.
    SubsistemaPLGfx& single = addSubsystem(9, Category1, {10}, {6});
    EXPECT_EQ(single.DeleteElementRef(10), 1);
    EXPECT_EQ(single.GetFirstChannelGfx()->GetElementCount(), 0);
    EXPECT_EQ(single.GetRealSecondChannel()->GetElementCount(), 1);
    EXPECT_EQ(single.DeleteElementRef(77), 0);
}

TEST_F(GraphicModelDeletionTest, DetachingFromOneOfTwoLayoutElements)
{
    int deleted = -1;
    EXPECT_EQ(model.DetachSubsystem(1, nullptr, deleted), 0);
    EXPECT_EQ(deleted, -1);
    EXPECT_EQ(model.DetachSubsystem(1, layoutElement(10), deleted), 1);
    EXPECT_EQ(deleted, 0);
    ASSERT_NE(model.GetSBById(1), nullptr);
    EXPECT_EQ(elementIdsOf(*model.GetSBById(1)), (std::set<long>{2}));
    EXPECT_EQ(model.GetElById(1), nullptr);
    EXPECT_TRUE(subsystemsOn(10).empty());
    EXPECT_EQ(subsystemsOn(11), (std::set<long>{1}));

    // From its last layout element it is deleted, with its element, from both functions.
    EXPECT_EQ(model.DetachSubsystems(layoutElement(11)), 1);
    EXPECT_EQ(model.GetSBById(1), nullptr);
    EXPECT_EQ(model.GetElById(2), nullptr);
    EXPECT_TRUE(subsystemsOn(11).empty());
    EXPECT_EQ(functionSubsystems(1), (std::set<long>{2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(functionSubsystems(2).empty());
    EXPECT_EQ(draw(model.GetElementIdGen(), 3), (std::vector<quint32>{1, 2, 11}));
    EXPECT_EQ(draw(model.GetSubsystemIdGen(), 2), (std::vector<quint32>{1, 9}));
    EXPECT_EQ(model.DetachSubsystems(layoutElement(11)), 0);
    EXPECT_EQ(model.DetachSubsystems(nullptr), 0);
}

TEST_F(GraphicModelDeletionTest, DeletingTheSecondOfThreeRenumbersTheAccessPoint)
{
    for (long id : {10L, 11L, 12L}) {
        FuncDataPLGfx& function = addFunction(id, 5, {3});
        function.SetApOrder(unsigned(id - 9));
        model.GetSafetyFunctionIdGen().MarkID(quint32(id));
    }
    model.GetSafetyFunctionById(12)->SetApOrder(1);
    model.GetSafetyFunctionById(10)->SetApOrder(3);
    model.GetElById(4)->SetNop(5);

    // Orders 3, 2, 1 by id: the one at place 2 goes, the others close up in their order.
    EXPECT_EQ(model.DeleteSafetyFunction(11), 1);
    EXPECT_EQ(model.GetSafetyFunctionById(12)->GetApOrder(), 1u);
    EXPECT_EQ(model.GetSafetyFunctionById(10)->GetApOrder(), 2u);
    EXPECT_NE(model.GetSBById(3), nullptr);
    EXPECT_DOUBLE_EQ(model.GetElById(4)->GetNop(), 0.0);
    EXPECT_EQ(model.DeleteSafetyFunction(11), 0);
    EXPECT_EQ(model.GetSafetyFunctionIdGen().GetId(), 11u);

    std::set<long> deleted{99};
    EXPECT_EQ(model.DeleteSafetyFunctionsByAccessPoint(5, deleted), 1);
    EXPECT_EQ(deleted, (std::set<long>{10, 12}));
    EXPECT_EQ(model.DeleteSafetyFunctionsByAccessPoint(5, deleted), 0);
    EXPECT_TRUE(deleted.empty());
    EXPECT_EQ(model.GetSFCount(), 2);
}

TEST_F(GraphicModelDeletionTest, DeletingAFunctionUnlinksItsMeasures)
{
    RisksAssessmentSpace::CAccessPoints points;
    auto zone = std::make_unique<RisksAssessmentSpace::CRiskZone>();
    zone->AddRiskCode(1, 1);
    zone->AddMode(1, -1, QStringLiteral("Normal"), nullptr, 0, 0, 0, 0, nullptr);
    RisksAssessmentSpace::RiskData& hazard = *zone->GetModesLst().front()->GetAt(0);
    hazard.SetApplied(1);
    hazard.AllocateMCArray(0);
    for (quint32 sf : {2u, 1u}) {
        auto measure = std::make_unique<RisksAssessmentSpace::MCData>();
        measure->SetSFId(sf);
        hazard.GetMCData()->push_back(std::move(measure));
    }
    points.Add(std::move(zone));
    model.SetAccessPointArray(&points);

    EXPECT_EQ(model.DeleteSafetyFunction(2), 1);
    EXPECT_EQ(hazard.GetMCAt(0)->GetSFId(), 0u);
    EXPECT_EQ(hazard.GetMCAt(1)->GetSFId(), 1u);
    // Subsystem 1 stays, in function 1.
    EXPECT_EQ(functionSubsystems(1).count(1), 1u);
}

TEST_F(GraphicModelDeletionTest, SubsystemsLeaveFunctions)
{
    // Subsystem 1 is shared by both functions: the delete flag only takes it from one.
    EXPECT_EQ(model.DeleteSBFromSafetyFunction(model.GetSafetyFunctionById(2), 1, 1), 1);
    EXPECT_TRUE(functionSubsystems(2).empty());
    ASSERT_NE(model.GetSBById(1), nullptr);
    EXPECT_EQ(model.DeleteSBFromSafetyFunction(model.GetSafetyFunctionById(2), 1, 1), 0);
    EXPECT_EQ(model.DeleteSBFromSafetyFunction(nullptr, 1, 1), 0);
    // Now unshared, it goes with the flag and stays without it.
    EXPECT_EQ(model.DeleteSBFromSafetyFunction(model.GetSafetyFunctionById(1), 3, 0), 1);
    EXPECT_NE(model.GetSBById(3), nullptr);
    EXPECT_EQ(model.DeleteSBFromSafetyFunction(model.GetSafetyFunctionById(1), 1, 1), 1);
    EXPECT_EQ(model.GetSBById(1), nullptr);

    EXPECT_EQ(model.DeleteSafetyFunctionSBsofType(1, CPLDiagramData::SBOutput), 3);
    EXPECT_EQ(functionSubsystems(1), (std::set<long>{2, 4, 8}));
    EXPECT_EQ(model.DeleteSafetyFunctionSBsofType(77, CPLDiagramData::SBOutput), 0);
    EXPECT_EQ(model.DeleteAllSubsystemsFromSafetyFunction(1), (std::set<long>{2, 4, 8}));
    EXPECT_TRUE(functionSubsystems(1).empty());
    EXPECT_TRUE(model.DeleteAllSubsystemsFromSafetyFunction(77).empty());
    EXPECT_EQ(model.GetSBCount(), 7);
}

TEST_F(GraphicModelDeletionTest, EmptySubsystemsGoOnce)
{
    model.GetSBById(5)->DeleteChannelsElementRefs();
    EXPECT_EQ(model.GetSBById(5)->GetFirstChannelGfx()->GetBlockCount(), 1);
    std::list<long> deleted{42};
    EXPECT_EQ(model.DeleteEmptySubsystems({5, 77, 5, 3}, deleted), 1);
    EXPECT_EQ(deleted, (std::list<long>{5}));
    EXPECT_EQ(model.GetSBById(5), nullptr);
    EXPECT_EQ(functionSubsystems(1).count(5), 0u);
    EXPECT_EQ(draw(model.GetSubsystemIdGen(), 2), (std::vector<quint32>{5, 9}));
}

TEST_F(GraphicModelDeletionTest, MissingLayoutElementsAreForgotten)
{
    const auto before = keysOf(model.GetMapOfSubsystems());
    EXPECT_EQ(model.RemoveNonExistingLayoutReferences(), 0);
    EXPECT_EQ(keysOf(model.GetMapOfSubsystems()), before);

    // Layout elements 30 and 11 go: subsystem 5 loses its only element, subsystem 1 one of two.
    for (long id : {30L, 11L})
        layout.remove(layoutElement(id));
    EXPECT_EQ(model.RemoveNonExistingLayoutReferences(), 2);
    EXPECT_EQ(model.GetSBById(5), nullptr);
    EXPECT_EQ(elementIdsOf(*model.GetSBById(1)), (std::set<long>{1}));
    EXPECT_NE(model.GetElById(6), nullptr);
    EXPECT_EQ(functionSubsystems(1).count(5), 0u);

    model.SetLayoutElementList(nullptr);
    EXPECT_EQ(model.RemoveNonExistingLayoutReferences(), 0);
    EXPECT_EQ(model.GetSBCount(), 7);
}

TEST_F(GraphicModelDeletionTest, ResettingArchitecturesKeepsWhatIsGivenDirectly)
{
    for (auto& [id, subsystem] : model.GetMapOfSubsystems()) {
        subsystem.SetChannelsMTTFd(20.0);
        subsystem.SetChannelsPFh(1e-7);
        subsystem.SetPL('d');
        subsystem.SetCorrect(1);
        subsystem.SetNop(9);
    }
    model.GetSBById(3)->SetMTTFdFrom(MTTFdDirect);
    model.GetSBById(4)->EnablePLPFhBind(1);
    for (auto& entry : model.GetMapOfElements())
        entry.second.SetNop(4);

    model.ResetSFArchitecturesToInitialState();
    EXPECT_TRUE(functionSubsystems(1).empty());
    EXPECT_TRUE(functionSubsystems(2).empty());
    EXPECT_EQ(model.GetSBCount(), 8);
    const struct
    {
        long subsystem;
        double mttfd;
        char pl;
    } cases[] = {{1, 0.0, NoPL}, {2, 0.0, 'd'}, {3, 20.0, NoPL}, {4, 0.0, 'd'}};
    for (const auto& c : cases) {
        const SubsistemaPLGfx& subsystem = *model.GetSBById(c.subsystem);
        EXPECT_DOUBLE_EQ(subsystem.GetChannelsMTTFd(), c.mttfd) << c.subsystem;
        EXPECT_EQ(subsystem.GetPL(), c.pl) << c.subsystem;
        EXPECT_EQ(subsystem.GetNop(), c.pl == NoPL ? 0u : 9u) << c.subsystem;
    }
    for (const auto& entry : model.GetMapOfElements())
        EXPECT_DOUBLE_EQ(entry.second.GetNop(), 0.0) << entry.first;
}
