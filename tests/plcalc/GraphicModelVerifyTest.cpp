#include "plcalc/PLWarningTexts.h"
#include "plcalc/diagram/CPLDiagramData.h"

#include "FindingLines.h"
#include "GraphicModelTestSupport.h"
#include "layout/CLayoutInputElement.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace GraphicModelTestSupport;

namespace {

const QString SF = QStringLiteral("SF");
const QString S1 = QStringLiteral("S1");
const QString S2 = QStringLiteral("S2");

SBError entry(int level, int text, const QString& name)
{
    return {level, PLWarningTexts::Format(text, {name})};
}

SubsistemaPLGfx sound(const QString& name = S1)
{
    return directSubsystem(name, 'd', 5e-7);
}

SubsistemaPLGfx withoutPFh(const QString& name)
{
    return directSubsystem(name, 'd', 0.0);
}

SubsistemaPLGfx shortMission(const QString& name)
{
    SubsistemaPLGfx s = sound(name);
    s.SetMT(10);
    return s;
}

struct Model
{
    explicit Model(const std::map<long, SubsistemaPLGfx>& subsystems = {})
    {
        for (const auto& [id, subsystem] : subsystems)
            diagram.InsertSBPair(id, subsystem);
    }
    FuncDataPLGfx* add(long id, const FuncDataPLGfx& function)
    {
        diagram.InsertSFPair(id, function);
        return diagram.GetSafetyFunctionById(id);
    }

    CPLDiagramData diagram;
};

struct FunctionCase
{
    const char* name;
    std::map<long, SubsistemaPLGfx> subsystems;
    FuncDataPLGfx function;
    std::vector<SBError> findings;
    int result;
    int warnings;
};

TEST(GraphicModelVerify, SafetyFunction)
{
    const FunctionCase cases[] = {
        {"meets its PLr", {{1, sound()}}, safetyFunction(SF, 'd', 1000, {1}), {}, 1, 0},
        {"PL c below PLr d", {{1, directSubsystem(S1, 'c', 2e-6)}}, safetyFunction(SF, 'd', 1000, {1}),
         {entry(0, PLBelowPLr, SF)}, 0, 0},
        {"PL undetermined is also below the PLr", {{1, directSubsystem(S1, '-', 2e-6)}},
         safetyFunction(SF, 'd', 1000, {1}), {entry(0, PLBelowPLr, SF), entry(0, PLBelowPLr, SF)}, 0, 0},
        {"PLr undetermined", {{1, sound()}}, safetyFunction(SF, '-', 1000, {1}), {entry(0, PLBelowPLr, SF)}, 0, 0},
        {"no subsystems, no operations", {}, safetyFunction(SF, 'd', 0, {}),
         {entry(0, SafetyFunctionNotComputable, SF), entry(1, NoOperationsPerYear, SF)}, 0, 0},
        {"no operations leaves the answer", {{1, sound()}}, safetyFunction(SF, 'd', 0, {1}),
         {entry(1, NoOperationsPerYear, SF)}, 1, 0},
        {"a missing subsystem id is skipped", {{1, sound()}}, safetyFunction(SF, 'd', 1000, {1, 99}), {}, 1, 0},
        {"a failing subsystem ends the verification", {{1, withoutPFh(S1)}, {2, sound(S2)}},
         safetyFunction(SF, 'e', 1000, {1, 2}), {entry(0, ZeroPFh, S1)}, 0, 0},
        {"a subsystem warning reaches the function", {{1, shortMission(S1)}}, safetyFunction(SF, 'd', 1000, {1}),
         {entry(1, MissionTimeBelow20, S1)}, 0, 1},
        {"both subsystems' findings, then the function's",
         {{1, categoryBSubsystem(S1, 20)}, {2, categoryBSubsystem(S2, 20)}}, safetyFunction(SF, 'e', 1000, {2, 1}),
         {entry(2, NoDiagnostics, S1), entry(2, NoDiagnostics, S2), entry(0, PLBelowPLr, SF)}, 0, 0},
    };
    for (const FunctionCase& c : cases) {
        SCOPED_TRACE(c.name);
        Model model(c.subsystems);
        FuncDataPLGfx* function = model.add(1, c.function);
        function->SetCorrect(1 - c.result);
        function->SetWarnings(1 - c.warnings);
        std::vector<SBError> errors{{2, QStringLiteral("earlier")}};
        EXPECT_EQ(model.diagram.Verify(function, errors), c.result);
        ASSERT_FALSE(errors.empty());
        EXPECT_EQ(errors.front().text, QStringLiteral("earlier"));
        errors.erase(errors.begin());
        EXPECT_EQ(listed(errors), listed(c.findings));
        EXPECT_EQ(function->IsCorrect(), c.result);
        EXPECT_EQ(function->HasWarnings(), c.warnings);
        // Without a list the findings are dropped, the answer and flags are the same.
        function->SetCorrect(1 - c.result);
        EXPECT_EQ(model.diagram.Verify(function), c.result);
        EXPECT_EQ(function->IsCorrect(), c.result);
    }
}

TEST(GraphicModelVerify, NullObjectsAnswerZeroWithoutEntries)
{
    Model model({{1, sound()}});
    std::vector<SBError> errors;
    EXPECT_EQ(model.diagram.Verify(static_cast<FuncDataPLGfx*>(nullptr)), 0);
    EXPECT_EQ(model.diagram.Verify(static_cast<FuncDataPLGfx*>(nullptr), errors), 0);
    EXPECT_EQ(model.diagram.Verify(static_cast<LayoutMatrixSpace::CLayoutElement*>(nullptr), VerifyAll, errors), 0);
    EXPECT_EQ(model.diagram.VerifySFComponentsOfType(nullptr, CPLDiagramData::SBNone, errors), 0);
    EXPECT_TRUE(errors.empty());
}

TEST(GraphicModelVerify, EverySubsystemInIdOrder)
{
    Model model({{2, withoutPFh(S2)}, {1, shortMission(S1)}, {3, sound()}});
    std::vector<SBError> errors;
    EXPECT_EQ(model.diagram.Verify(VerifyAll, errors), 0);
    EXPECT_EQ(listed(errors), listed({entry(1, MissionTimeBelow20, S1), entry(0, ZeroPFh, S2)}));

    // The flags choose the checks: without the PFH check subsystem 2 passes.
    errors.clear();
    EXPECT_EQ(model.diagram.Verify(*model.diagram.GetSBById(2), VerifyAll & ~VerifyZeroPFh, errors), 1);
    EXPECT_TRUE(errors.empty());

    Model empty;
    EXPECT_EQ(empty.diagram.Verify(VerifyAll, errors), 1);
}

TEST(GraphicModelVerify, LayoutElementVerifiesTheSubsystemsItRefersTo)
{
    Model model({{1, sound()}, {2, withoutPFh(S2)}});
    LayoutMatrixSpace::CLayoutInputElement element;
    std::vector<SBError> errors;
    EXPECT_EQ(model.diagram.Verify(&element, VerifyAll, errors), 0);
    EXPECT_TRUE(errors.empty());

    element.GetSBRefs()->IdRefAdd(1);
    element.GetSBRefs()->IdRefAdd(99);
    EXPECT_EQ(model.diagram.Verify(&element, VerifyAll, errors), 1);
    EXPECT_TRUE(errors.empty());

    element.GetSBRefs()->IdRefAdd(2);
    EXPECT_EQ(model.diagram.Verify(&element, VerifyAll, errors), 0);
    EXPECT_EQ(listed(errors), listed({entry(0, ZeroPFh, S2)}));
}

TEST(GraphicModelVerify, ComponentsOfOneType)
{
    // Subsystems on no layout element are of no type.
    Model model({{1, withoutPFh(S1)}});
    const auto none = CPLDiagramData::SBNone;
    std::vector<SBError> errors;

    FuncDataPLGfx* function = model.add(1, safetyFunction(SF, 'd', 1000, {1}));
    EXPECT_EQ(model.diagram.VerifySFComponentsOfType(function, CPLDiagramData::SBInput, errors), 1);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(model.diagram.VerifySFComponentsOfType(function, none, errors), 0);
    EXPECT_EQ(listed(errors), listed({entry(0, ZeroPFh, S1)}));

    errors.clear();
    FuncDataPLGfx* missing = model.add(2, safetyFunction(SF, 'd', 1000, {99}));
    EXPECT_EQ(model.diagram.VerifySFComponentsOfType(missing, none, errors), 0);
    EXPECT_TRUE(errors.empty());

    FuncDataPLGfx* empty = model.add(3, safetyFunction(SF, 'd', 1000, {}));
    EXPECT_EQ(model.diagram.VerifySFComponentsOfType(empty, none, errors), 1);
}

TEST(GraphicModelVerify, ZoneAnswersOneOnlyWithoutAnyEntry)
{
    Model model({{1, categoryBSubsystem(S1, 20)}, {2, sound(S2)}, {3, withoutPFh(S2)}});
    const QString noted = QStringLiteral("noted");
    model.add(1, safetyFunction(noted, 'a', 1000, {1}, 5));
    model.add(2, safetyFunction(SF, 'd', 1000, {2}, 7));
    model.add(3, safetyFunction(SF, 'd', 1000, {3}, 6));
    std::vector<SBError> errors;

    // Information alone is enough to fail an access point.
    EXPECT_EQ(model.diagram.VerifyZone(5, errors), 0);
    EXPECT_EQ(listed(errors), listed({entry(2, NoDiagnostics, S1)}));

    // Entries the caller had before do not count against the access point.
    EXPECT_EQ(model.diagram.VerifyZone(7, errors), 1);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(model.diagram.VerifyZone(8, errors), 1);

    errors.clear();
    EXPECT_EQ(model.diagram.VerifyZone(6, errors), 0);
    EXPECT_EQ(listed(errors), listed({entry(0, ZeroPFh, S2)}));
}

} // namespace
