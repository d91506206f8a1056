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

// The model whose protected check of element lists the tests ask.
class ElementListChecks : public PerformanceLevelCalculation::CPLDiagramData
{
public:
    explicit ElementListChecks(const CPLDiagramData& model) : CPLDiagramData(model) {}
    using CPLDiagramData::AreElementsIdRefsUnique;
};

TEST_F(SharingTest, ElementsAreUniqueWhenExactlyOneSubsystemUsesEach)
{
    const ElementListChecks checks(model);
    const struct
    {
        std::list<long> elements;
        int unique;
    } cases[] = {
        {{}, 1},
        {{4, 6}, 1},
        // Element 1 is in subsystem 1 and stands for direct subsystem 12.
        {{4, 1}, 0},
        // Element 2 is in subsystems 1 and 11.
        {{2}, 0},
        // Element 10 is used by nobody.
        {{10}, 0},
        {{4, 10}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checks.AreElementsIdRefsUnique(c.elements), c.unique) << testing::PrintToString(c.elements);
}

TEST_F(SharingTest, ElectromechanicalElementsOfAFunctionAreNonSharedWhenNoOtherSubsystemUsesThem)
{
    // Output subsystem 5 (element 6) alone; a missing subsystem beside it and alone.
    addFunction(5, 1, {5});
    addFunction(6, 1, {});
    addFunction(7, 1, {50});
    addFunction(8, 1, {50, 5});
    addFunction(9, 1, {2});
    const struct
    {
        long function;
        int nonShared;
    } cases[] = {
        {1, 0}, // element 1 of input subsystem 1 is also direct subsystem 12's
        {3, 0}, // element 2 of subsystem 11 is also in subsystem 1
        {4, 0}, // only a PL given directly
        {9, 0},
        {5, 1},
        {8, 1},
        // A subsystem that is not there is no electromechanical part either.
        {7, 0},
        {6, -1},
        {99, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(model.AreSFElectromechanicalElementsNonShared(c.function), c.nonShared) << "function " << c.function;
        if (const FuncDataPLGfx* function = model.GetSafetyFunctionById(c.function)) {
            EXPECT_EQ(model.AreSFElectromechanicalElementsNonShared(function), c.nonShared) << "function " << c.function;
        }
    }
    EXPECT_EQ(model.AreSFElectromechanicalElementsNonShared(nullptr), -1);

    // Without subsystem 11, the input elements of function 2 are its subsystem's alone again,
    // even though function 1 uses that subsystem too.
    model.GetMapOfSubsystems().erase(11);
    model.GetMapOfSubsystems().erase(12);
    EXPECT_EQ(model.AreSFElectromechanicalElementsNonShared(2), 1);
}

TEST_F(SharingTest, AComponentIsSharedWhenSafetyFunctionsUseItMoreThanOnce)
{
    // A second function on output subsystem 5, which function 1 uses; a function of its own
    // on output element 10.
    addFunction(5, 1, {5});
    model.GetMapOfElements()[10].SetLayoutElementId(30);
    addSubsystem(13, PerformanceLevelCalculation::Category1, {10}, {});
    const FuncDataPLGfx* alone = &addFunction(6, 1, {13});
    const struct
    {
        long function;
        CPLDiagramData::typeOfSB type;
        bool shared;
    } cases[] = {
        // Element 1 serves functions 1, 2 and, through direct subsystem 12, 4.
        {1, CPLDiagramData::SBInput, true},
        // Element 2 serves function 3 through subsystem 11 and functions 1 and 2 through 1.
        {3, CPLDiagramData::SBInput, true},
        // A PL given directly has no component to share.
        {4, CPLDiagramData::SBInput, false},
        // The kind decides: function 3 has no output subsystem.
        {3, CPLDiagramData::SBOutput, false},
        {5, CPLDiagramData::SBOutput, true},
        {1, CPLDiagramData::SBLogic, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(model.HasAnyElectromechanicalComponentShared(model.GetSafetyFunctionById(c.function), c.type),
                  c.shared)
            << "function " << c.function << " type " << c.type;
    EXPECT_FALSE(model.HasAnyElectromechanicalComponentShared(alone, CPLDiagramData::SBOutput));
    EXPECT_FALSE(model.HasAnyElectromechanicalComponentShared(nullptr, CPLDiagramData::SBInput));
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
