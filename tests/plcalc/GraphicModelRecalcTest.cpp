#include "GraphicModelFixture.h"
#include "PFHLimitCases.h"

#include <utility>

using namespace PerformanceLevelCalculation;

namespace {

// A category 1 channel of one element of MTTFd 100 years: Annex K gives
// 1 / (100 y x 8760 h/y) = 1.14e-6 per hour, PL c.
constexpr double Cat1Mttfd100Pfh = 1.14e-6;

void makeElement(BElement& element, double mttfd, int faultExclusion)
{
    element.SetMTTFdFrom(ElementMTTFdDirect);
    element.SetMTTFdDirect(mttfd);
    element.SetFaultExclusion(faultExclusion);
}

// The PL and PFH stated for the subsystem.
void makeDirect(SubsistemaPLGfx& subsystem, char pl, double pfh)
{
    subsystem.SetPLFrom(PLDirect);
    subsystem.SetDirectPFh(pfh);
    subsystem.SetPL(pl);
}

} // namespace

class GraphicModelRecalcTest : public GraphicModelTest
{
protected:
    GraphicModelRecalcTest()
    {
        for (long id = 1; id <= 10; ++id)
            makeElement(*model.GetElById(id), 100.0, 0);
    }

    // Function 3 on the given subsystems, recalculated, then its PFH and PL as the views
    // ask for them.
    char plOf(std::initializer_list<long> subsystems)
    {
        FuncDataPLGfx& function = addFunction(3, 1, subsystems);
        model.ReCalculate(3);
        model.ComputePFh(&function);
        return model.ComputePLfromPFh(&function);
    }
};

TEST_F(GraphicModelRecalcTest, SubsystemFromElementsByAnnexK)
{
    EXPECT_EQ(model.ReCalculate(77), 0);
    addSubsystem(20, Category1, {4}, {});
    EXPECT_EQ(plOf({20}), 'c');
    const SubsistemaPLGfx* subsystem = model.GetSBById(20);
    EXPECT_NEAR(subsystem->GetPFh(), Cat1Mttfd100Pfh, 0.005e-6);
    EXPECT_NEAR(model.GetSafetyFunctionById(3)->GetPFh(), Cat1Mttfd100Pfh, 0.005e-6);
}

TEST_F(GraphicModelRecalcTest, FunctionWithoutSubsystemsHasNoPFhAndNoPL)
{
    FuncDataPLGfx& function = addFunction(3, 1, {});
    function.SetPFh(1e-6);
    EXPECT_EQ(model.ComputePFh(&function), 0);
    EXPECT_EQ(function.GetPFh(), 0.0);
    EXPECT_EQ(model.ComputePLfromPFh(&function), '-');
    EXPECT_EQ(model.ComputePFh(nullptr), 0);
    EXPECT_EQ(model.ComputePLfromPFh(nullptr), '-');
}

// Subsystem 20: category 3, both channels on element 4; subsystem 21: category 1 on
// element 5; subsystem 22: PL e stated with a PFH of d (5e-7).
TEST_F(GraphicModelRecalcTest, FaultExclusionDecidesBetweenLowestPLAndPFhLetter)
{
    const struct
    {
        const char* name;
        bool exclude20;
        bool exclude21;
        std::initializer_list<long> subsystems;
        char pl;
    } cases[] = {
        // Excluded as a whole: the category's letter, whatever the PFH.
        {"single excluded category 3", true, false, {20}, 'e'},
        {"single excluded category 1", false, true, {21}, 'c'},
        {"both excluded", true, true, {20, 21}, 'c'},
        // Not all excluded: the PFH letter counts too.
        {"one excluded, other stated e with PFH of d", true, false, {20, 22}, 'd'},
        {"one excluded, other from Annex K", true, false, {20, 21}, 'c'},
    };
    for (const auto& c : cases) {
        addSubsystem(20, Category3, {4}, {4});
        addSubsystem(21, Category1, {5}, {});
        makeDirect(addSubsystem(22, Category1, {}, {}), 'e', 5e-7);
        makeElement(*model.GetElById(4), 100.0, c.exclude20);
        makeElement(*model.GetElById(5), 100.0, c.exclude21);
        model.GetSafetyFunctionMap().erase(3);
        EXPECT_EQ(plOf(c.subsystems), c.pl) << c.name;
    }
}

TEST_F(GraphicModelRecalcTest, SummedPFhBelowLowestPLWins)
{
    // 9.5e-7 (d) + 9e-8 (e) = 1.04e-6, which is PL c.
    makeDirect(addSubsystem(20, Category1, {}, {}), 'd', 9.5e-7);
    makeDirect(addSubsystem(21, Category1, {}, {}), 'e', 9e-8);
    EXPECT_EQ(plOf({20, 21}), 'c');
    EXPECT_NEAR(model.GetSafetyFunctionById(3)->GetPFh(), 1.04e-6, 1e-12);
}

TEST_F(GraphicModelRecalcTest, SummedPFhOnALimitTakesThatLimitsLetter)
{
    for (const PFHLimitCase& c : pfhLimitCases()) {
        model.GetSafetyFunctionMap().erase(3);
        FuncDataPLGfx& function = addFunction(3, 1, {});
        long id = 20;
        for (double pfh : c.subsystems) {
            makeDirect(addSubsystem(id, Category4, {}, {}), 'e', pfh);
            function.GetPLGfxSubsystems()->IdRefAdd(id++);
        }
        model.ReCalculate(3);
        model.ComputePFh(&function);
        EXPECT_EQ(model.ComputePLfromPFh(&function), c.pl) << c.name;
    }
}

TEST_F(GraphicModelRecalcTest, RecalculationOfSetsAndAll)
{
    addFunction(3, 1, {});
    EXPECT_EQ(model.ReCalculateSetOfSF({}), 0);
    EXPECT_EQ(std::as_const(model).GetSBById(5)->GetPL(), '-');
    EXPECT_EQ(model.ReCalculateSetOfSF({1, 77, 3}), 2);
    EXPECT_EQ(std::as_const(model).GetSBById(5)->GetPL(), 'c');
    EXPECT_EQ(CPLDiagramData().ReCalculateAllSafetyFunctions(), 1);
    EXPECT_EQ(CPLDiagramData().ReCalculateAllSubsystems(), 1);
    // A subsystem of no safety function.
    addSubsystem(20, Category1, {5}, {});
    model.ReCalculateAllSafetyFunctions();
    EXPECT_EQ(std::as_const(model).GetSBById(20)->GetPL(), '-');
    model.ReCalculateAllSubsystems();
    EXPECT_EQ(std::as_const(model).GetSBById(20)->GetPL(), 'c');
}

TEST_F(GraphicModelRecalcTest, RecalculationOfLayoutElement)
{
    EXPECT_EQ(model.ReCalculateElement(nullptr), 0);
    EXPECT_EQ(model.ReCalculateElement(layoutElement(40)), 0); // the container carries no list
    layoutElement(30)->GetSBRefs()->IdRefClear();
    EXPECT_EQ(model.ReCalculateElement(layoutElement(30)), 0);
    layoutElement(30)->GetSBRefs()->IdRefAdd(5);
    layoutElement(30)->GetSBRefs()->IdRefAdd(77);
    EXPECT_EQ(model.ReCalculateElement(layoutElement(30)), 1);
    EXPECT_EQ(std::as_const(model).GetSBById(5)->GetPL(), 'c');
    EXPECT_EQ(std::as_const(model).GetSBById(6)->GetPL(), '-');
}

TEST_F(GraphicModelRecalcTest, NopOfElementCountsEachFunctionOnce)
{
    // Function 3 uses element 1 through two subsystems.
    addSubsystem(20, Category1, {1}, {});
    addFunction(3, 1, {1, 20}).SetNop(1000.0);
    model.GetSafetyFunctionById(1)->SetNop(300.0);
    model.GetSafetyFunctionById(2)->SetNop(200.0);
    EXPECT_DOUBLE_EQ(model.ComputeNopForElement(1), 1500.0);
    EXPECT_DOUBLE_EQ(model.ComputeNopForElement(10), 0.0);
    EXPECT_DOUBLE_EQ(model.ComputeNopForElement(77), 0.0);
}
