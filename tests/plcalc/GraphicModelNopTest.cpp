#include "GraphicModelFixture.h"

using namespace PerformanceLevelCalculation;

// Function 1 (nop 100) and function 2 (nop 50) share the input subsystem 1 (elements 1
// and 2) and the output subsystem 5 (element 6); function 2 also has the output
// subsystem 20 of its own (element 11 on the output 33).
class GraphicModelNopTest : public GraphicModelTest
{
protected:
    GraphicModelNopTest()
    {
        place(new LayoutMatrixSpace::CLayoutOutputElement, 33, 60);
        BElement own;
        own.SetLayoutElementId(33);
        model.GetMapOfElements()[11] = own;
        addSubsystem(20, Category1, {11}, {});
        referTo(20, 33);
        model.GetSafetyFunctionById(1)->SetNop(100);
        FuncDataPLGfx& second = *model.GetSafetyFunctionById(2);
        second.SetNop(50);
        second.GetPLGfxSubsystems()->IdRefAdd(5);
        second.GetPLGfxSubsystems()->IdRefAdd(20);
        for (auto& entry : model.GetMapOfElements())
            entry.second.SetNop(-1);
    }

    double nopOf(long elementId) { return model.GetElById(elementId)->GetSFNop(); }
    // A PL that a recalculation of the subsystem, with no MTTFd to look up, takes away.
    void markUnrecalculated(long subsystemId)
    {
        SubsistemaPLGfx& subsystem = *model.GetSBById(subsystemId);
        subsystem.SetPLFrom(PLFromCategory);
        subsystem.SetPL('c');
    }
    bool recalculated(long subsystemId) const { return model.GetSBById(subsystemId)->GetPL() != 'c'; }
};

TEST_F(GraphicModelNopTest, OutputsTakeTheSumInputsTheLargest)
{
    // Subsystem 6 belongs to function 1 alone, 20 to function 2 alone.
    markUnrecalculated(6);
    markUnrecalculated(20);
    EXPECT_EQ(model.UpdateSFNop(model.GetSafetyFunctionById(1)), 1);
    EXPECT_EQ(nopOf(6), 150.0);
    EXPECT_EQ(nopOf(1), 100.0);
    EXPECT_EQ(nopOf(2), 100.0);
    // Relays drive outputs; function 1 alone uses them.
    EXPECT_EQ(nopOf(7), 100.0);
    EXPECT_EQ(nopOf(8), 100.0);
    // Logic, direct and unplaced subsystems, and the other function's own output, keep theirs.
    for (long untouched : {3, 4, 5, 9, 10, 11})
        EXPECT_EQ(nopOf(untouched), -1.0) << untouched;
    // Both functions use a changed element.
    EXPECT_TRUE(recalculated(6));
    EXPECT_TRUE(recalculated(20));
}

TEST_F(GraphicModelNopTest, AnInputSharedWithABusierFunctionLeavesItsOutputsAlone)
{
    model.GetSafetyFunctionById(2)->SetNop(500);
    EXPECT_EQ(model.UpdateSFNop(2L), 1);
    EXPECT_EQ(nopOf(11), 500.0);
    EXPECT_EQ(nopOf(6), 600.0);
    EXPECT_EQ(model.UpdateSFNop(1L), 1);
    EXPECT_EQ(nopOf(1), 500.0);
    // Function 2's own output switches for function 2 only.
    EXPECT_EQ(nopOf(11), 500.0);
    EXPECT_EQ(nopOf(6), 600.0);
}

TEST_F(GraphicModelNopTest, UpdatesBySubsystemAndBySet)
{
    // Function 3 (no nop) shares function 2's own output; subsystem 22 is function 3's alone.
    addSubsystem(22, Category1, {10}, {});
    addFunction(3, 1, {20, 22});
    markUnrecalculated(22);
    // Function 1 alone uses the relay subsystem 6; what its elements share is function 2's.
    EXPECT_EQ(model.UpdateSFNopsBySBRef(6), 1);
    EXPECT_EQ(nopOf(7), 100.0);
    EXPECT_EQ(nopOf(6), 150.0);
    EXPECT_EQ(nopOf(11), -1.0);
    EXPECT_FALSE(recalculated(22));
    EXPECT_EQ(model.UpdateSFNopsBySBRef(77), 0);
    addSubsystem(21, Category1, {10}, {});
    EXPECT_EQ(model.UpdateSFNopsBySBRef(21), 0);

    model.UpdateSetSFNop({3, 77});
    EXPECT_EQ(nopOf(11), 50.0);
    EXPECT_TRUE(recalculated(22));

    EXPECT_EQ(model.UpdateSFNop(77L), 0);
    EXPECT_EQ(model.UpdateSFNop(static_cast<FuncDataPLGfx*>(nullptr)), 0);
}

TEST_F(GraphicModelTest, RedundantElementTakesTheBasicData)
{
    BElement source;
    source.SetName(QStringLiteral("Contactor"));
    source.SetB10d(2e6);
    source.SetLayoutElementId(99);
    source.SetNop(7);
    BElement& element = *model.GetElById(6);
    element.SetNop(40);

    // Subsystem 1 has two elements, 2 a direct PL, 77 does not exist.
    for (long refused : {1, 2, 77})
        EXPECT_EQ(model.UpdateRedundantSubsystemElements(refused, source, 1, 0), 0) << refused;

    EXPECT_EQ(model.UpdateRedundantSubsystemElements(5, source, 0, 0), 1);
    EXPECT_EQ(element.GetName(), QStringLiteral("Contactor"));
    EXPECT_EQ(element.GetB10d(), 2e6);
    EXPECT_EQ(element.GetLayoutElementId(), 30);
    EXPECT_EQ(element.GetSFNop(), 40.0);

    // A layout id another element stands on is not taken, and nothing changes.
    source.SetLayoutElementId(31);
    source.SetB10d(3e6);
    EXPECT_EQ(model.UpdateRedundantSubsystemElements(5, source, 1, 0), 0);
    EXPECT_EQ(element.GetB10d(), 2e6);
    EXPECT_EQ(element.GetLayoutElementId(), 30);
    source.SetLayoutElementId(99);
    EXPECT_EQ(model.UpdateRedundantSubsystemElements(5, source, 1, 0), 1);
    EXPECT_EQ(element.GetLayoutElementId(), 99);
    EXPECT_EQ(element.GetB10d(), 3e6);
}
