#include "GraphicModelFixture.h"

#include <list>

namespace GraphicModelSharingAndLinkingTest {

// The fixture's model with a second input subsystem (11) on input 11 that safety function 3
// uses, and a direct input subsystem (12) on element 1 that safety function 4 uses.
class SharingTest : public GraphicModelTest
{
protected:
    SharingTest()
    {
        addSubsystem(11, PerformanceLevelCalculation::Category1, {2}, {});
        referTo(11, 11);
        SubsistemaPLGfx& direct = addSubsystem(12, PerformanceLevelCalculation::Category1, {}, {});
        direct.SetPLFrom(PerformanceLevelCalculation::PLDirect);
        direct.SetDirectElementRef(1);
        referTo(12, 10);
        addFunction(3, 1, {11});
        addFunction(4, 1, {12});
    }

    std::set<long> sharing(long safetyFunctionId, CPLDiagramData::typeOfSB type)
    {
        std::set<long> found{99};
        const int count =
            model.GetSetOfSFSharingElectromechanicalComponentsOfType(model.GetSafetyFunctionById(safetyFunctionId),
                                                                     type, found);
        EXPECT_EQ(count, int(found.size()));
        return found;
    }
};

TEST_F(SharingTest, FunctionsSharingElectromechanicalElementsOfAKindIncludeTheFunctionItself)
{
    const struct
    {
        long function;
        CPLDiagramData::typeOfSB type;
        std::set<long> expected;
    } cases[] = {
        // Elements 1 and 2 of input subsystem 1: functions 1 and 2 through it, 3 through
        // element 2 and 4 through the direct subsystem standing for element 1.
        {1, CPLDiagramData::SBInput, {1, 2, 3, 4}},
        {3, CPLDiagramData::SBInput, {1, 2, 3}},
        // A direct subsystem is no electromechanical component: nothing to share.
        {4, CPLDiagramData::SBInput, {}},
        // The output subsystem's element is used by function 1 alone.
        {1, CPLDiagramData::SBOutput, {1}},
        {2, CPLDiagramData::SBOutput, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sharing(c.function, c.type), c.expected) << "function " << c.function << " type " << c.type;
}

TEST_F(SharingTest, NoFunctionLeavesTheSetUntouched)
{
    std::set<long> found{7};
    EXPECT_EQ(model.GetSetOfSFSharingElectromechanicalComponentsOfType(nullptr, CPLDiagramData::SBInput, found), 0);
    EXPECT_EQ(found, std::set<long>{7});
}

// A second PLC (23) with element 11 on it; subsystem 9 stands on the PLC and the IO module,
// subsystem 10 on both PLCs.
class LinkingTest : public GraphicModelTest
{
protected:
    LinkingTest()
    {
        place(new LayoutMatrixSpace::CLayoutPLC, 23, 25);
        model.GetMapOfElements()[11] = onLayout("E11", 23);
        addSubsystem(9, PerformanceLevelCalculation::Category3, {3}, {5});
        addSubsystem(10, PerformanceLevelCalculation::Category3, {3}, {11});
    }

    struct Outcome
    {
        int result;
        long logicId;
        std::list<long> ioModules;
    };

    Outcome check(const std::list<long>& subsystems)
    {
        Outcome outcome{0, 555, {}};
        LayoutMatrixSpace::CLayoutObjectList modules{layoutElement(10)};
        outcome.result = model.IsLogicSBListValidForLinking(subsystems, outcome.logicId, modules);
        for (LayoutMatrixSpace::CLayoutObject* module : modules)
            outcome.ioModules.push_back(static_cast<CLayoutElement*>(module)->GetId());
        return outcome;
    }
};

TEST_F(LinkingTest, TheFirstSubsystemOnTheLayoutNamesTheOneLogicDevice)
{
    const struct
    {
        std::list<long> subsystems;
        int result;
        long logicId;
        std::list<long> ioModules;
    } cases[] = {
        {{9}, 1, 20, {22}},
        {{10}, 0, -1, {}},
        // Subsystem 8 stands on no layout element: the relay's subsystem decides.
        {{8, 3, 9}, 1, 21, {}},
        // The IO module alone is no logic device.
        {{4}, 0, -1, {22}},
        // Nothing on the layout: the id stays as it was.
        {{8}, 0, 555, {}},
        {{}, 0, 555, {}},
    };
    for (const auto& c : cases) {
        const Outcome outcome = check(c.subsystems);
        EXPECT_EQ(outcome.result, c.result) << c.subsystems.size();
        EXPECT_EQ(outcome.logicId, c.logicId) << c.subsystems.size();
        EXPECT_EQ(outcome.ioModules, c.ioModules) << c.subsystems.size();
    }
}

} // namespace GraphicModelSharingAndLinkingTest
