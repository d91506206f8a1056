#include "document/CMovrekDoc.h"

#include "DocumentLayoutBuilder.h"
#include "DocumentTestHost.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutESSElement.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutSafetyRelay.h"
#include "layout/libraries/CXMLValidations.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <set>
#include <vector>

using namespace LayoutMatrixSpace;

namespace {

constexpr quint8 NoAlert = 255;

ValidationParamList testsNamed(std::initializer_list<const char*> names)
{
    ValidationParamList tests;
    for (const char* name : names) {
        auto test = std::make_unique<ValidationParam>();
        test->SetDescription(QString::fromLatin1(name));
        tests.push_back(std::move(test));
    }
    return tests;
}

std::vector<QString> namesOf(const CValidableElement& element)
{
    std::vector<QString> names;
    for (const auto& test : element.GetValidationParams())
        names.push_back(test->GetDescription());
    return names;
}

struct LayoutValidations : ::testing::Test
{
    DocumentTestHost::DocumentApp app;
    CMovrekDoc document;
    DocumentLayoutBuilder layout{document};
    DocumentTestHost::RecordingFrame frame;

    quint8 alertOf(const CLayoutElement& element) { return document.GetAlertManagerPL().GetStatus(element.GetId()); }
};

} // namespace

TEST_F(LayoutValidations, AlertStatesFollowTheSubsystemsOfEachElement)
{
    auto& complete = layout.place<CLayoutInputElement>(1, FixtureTypes::Input);
    auto& oneIncorrect = layout.place<CLayoutInputElement>(2, FixtureTypes::Input);
    auto& withoutFunction = layout.place<CLayoutInputElement>(3, FixtureTypes::Input);
    auto& unknownSubsystem = layout.place<CLayoutInputElement>(4, FixtureTypes::Input);
    auto& noSubsystem = layout.place<CLayoutOutputElement>(5, FixtureTypes::Output);
    layout.subsystem(10, true, {&complete, &oneIncorrect});
    layout.subsystem(11, false, {&oneIncorrect});
    layout.subsystem(12, true, {&withoutFunction});
    layout.safetyFunction(1, {10, 11});
    unknownSubsystem.GetSBRefs()->IdRefAdd(99);

    const struct
    {
        CLayoutElement* element;
        quint8 state;
    } cases[] = {{&complete, 2}, {&oneIncorrect, 1}, {&withoutFunction, 1}, {&unknownSubsystem, 0}, {&noSubsystem, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(document.SetAlertstatusforElement(c.element), 1) << c.element->GetId();
        EXPECT_EQ(alertOf(*c.element), c.state) << c.element->GetId();
    }
    // A second run updates the alert in place: the manager answers 0.
    layout.subsystem(11, true, {});
    EXPECT_EQ(document.SetAlertstatusforElement(&oneIncorrect), 0);
    EXPECT_EQ(alertOf(oneIncorrect), 2);
    EXPECT_EQ(document.SetAlertstatusforElement(nullptr), 0);
}

TEST_F(LayoutValidations, AContainerGivesItsElementsTheirAlertsAndHasNoneItself)
{
    auto& box = layout.place<CLayoutContainer>(50, FixtureTypes::Container);
    auto& held = layout.place<CLayoutInputElement>(1, FixtureTypes::Input, &box);
    auto& solution = layout.place<CLayoutESSElement>(60, FixtureTypes::Embedded);
    layout.subsystem(10, true, {&held});
    layout.safetyFunction(1, {10});

    EXPECT_EQ(document.SetAlertstatusforElement(&box), 0);
    EXPECT_EQ(alertOf(held), 2);
    EXPECT_EQ(alertOf(box), NoAlert);
    // An embedded solution that stands for no subsystem is left without an alert.
    EXPECT_EQ(document.SetAlertstatusforElement(&solution), 0);
    EXPECT_EQ(alertOf(solution), NoAlert);
}

TEST_F(LayoutValidations, AlertOfOneSubsystemAndOfEveryElementOfSubsystems)
{
    auto& inFunction = layout.place<CLayoutInputElement>(1, FixtureTypes::Input);
    auto& outOfFunction = layout.place<CLayoutInputElement>(2, FixtureTypes::Input);
    layout.subsystem(10, true, {&inFunction});
    layout.subsystem(11, false, {&outOfFunction});
    layout.subsystem(12, true, {});
    layout.safetyFunction(1, {10});

    document.SetAlertstatusforElement(10, &inFunction);
    EXPECT_EQ(alertOf(inFunction), 2);
    document.SetAlertstatusforElement(10, &outOfFunction);
    EXPECT_EQ(alertOf(outOfFunction), 1);
    document.SetAlertstatusforElement(99, &inFunction);
    EXPECT_EQ(alertOf(inFunction), 0);

    document.GetAlertManagerPL().RemoveAll();
    document.SetFrame(&frame);
    CIdRefList empty;
    empty.IdRefAdd(12);
    document.UpdateAlertStatusForSubsystems(empty);
    EXPECT_TRUE(frame.steps.isEmpty());
    CIdRefList both;
    both.IdRefAdd(10);
    both.IdRefAdd(11);
    document.UpdateAlertStatusForSubsystems(both);
    EXPECT_EQ(alertOf(inFunction), 2);
    EXPECT_EQ(alertOf(outOfFunction), 1);
    EXPECT_EQ(frame.steps, QStringList{QStringLiteral("RedrawLayoutViews")});
    document.SetFrame(nullptr);
}

TEST_F(LayoutValidations, TestsOfActiveTypesReplaceTheElementsOwn)
{
    auto& input = layout.place<CLayoutInputElement>(1, FixtureTypes::Input);
    auto& output = layout.place<CLayoutOutputElement>(2, FixtureTypes::Output);
    auto& relay = layout.place<CLayoutSafetyRelay>(3, FixtureTypes::SafetyRelay);
    auto& box = layout.place<CLayoutContainer>(50, FixtureTypes::Container);
    auto& heldInput = layout.place<CLayoutInputElement>(4, FixtureTypes::Input, &box);
    auto& heldOutput = layout.place<CLayoutOutputElement>(5, FixtureTypes::Output, &box);
    const ValidationParamList own = testsNamed({"own"});
    for (CValidableElement* element : std::initializer_list<CValidableElement*>{&output, &relay, &heldOutput})
        element->Replace(&own);

    CXMLValidations library;
    library.Set(FixtureTypes::Input, testsNamed({"t1", "t2"}), 1);
    library.SetActive(FixtureTypes::Input, 1);
    library.Set(FixtureTypes::Output, testsNamed({"unused"}), 1);
    library.SetActive(FixtureTypes::Output, 0);
    library.Set(FixtureTypes::SafetyRelay, ValidationParamList{}, 1);
    library.SetActive(FixtureTypes::SafetyRelay, 1);

    document.SetFrame(&frame);
    const CLayoutObjectList list{&input, nullptr, &output, &relay, &box};
    // The input and the input in the container; the relay's active type has no tests.
    EXPECT_EQ(document.AssignValidationsToElementList(list, library), 2);
    EXPECT_EQ(namesOf(input), (std::vector<QString>{QStringLiteral("t1"), QStringLiteral("t2")}));
    EXPECT_EQ(namesOf(heldInput), namesOf(input));
    EXPECT_EQ(namesOf(output), std::vector<QString>{QStringLiteral("own")});
    EXPECT_EQ(namesOf(heldOutput), std::vector<QString>{QStringLiteral("own")});
    EXPECT_TRUE(relay.GetValidationParams().empty());
    EXPECT_EQ(frame.steps, (QStringList{QStringLiteral("SetProgressBar 0"), QStringLiteral("SetProgressBar 20"),
                                        QStringLiteral("SetProgressBar 60"), QStringLiteral("SetProgressBar 80"),
                                        QStringLiteral("SetProgressBar 100"), QStringLiteral("SetProgressBar 0")}));
    document.SetFrame(nullptr);
    EXPECT_EQ(document.AssignValidationsToContainer(&input, library), 0);
}

TEST_F(LayoutValidations, AnEmbeddedSolutionIsValidatedAsAWholeAndThroughItsParts)
{
    auto& solution = layout.place<CLayoutESSElement>(60, FixtureTypes::Embedded);
    auto& held = layout.place<CLayoutInputElement>(1, FixtureTypes::Input, &solution);
    CXMLValidations library;
    library.Set(FixtureTypes::Embedded, testsNamed({"whole"}), 1);
    library.SetActive(FixtureTypes::Embedded, 1);
    library.Set(FixtureTypes::Input, testsNamed({"part"}), 1);
    library.SetActive(FixtureTypes::Input, 1);

    EXPECT_EQ(document.AssignValidationsToContainer(&solution, library), 2);
    EXPECT_EQ(namesOf(solution), std::vector<QString>{QStringLiteral("whole")});
    EXPECT_EQ(namesOf(held), std::vector<QString>{QStringLiteral("part")});
}

TEST_F(LayoutValidations, ResultsForAnOutputAreDroppedFromEveryLink)
{
    auto& input = layout.place<CLayoutInputElement>(1, FixtureTypes::Input);
    auto& output = layout.place<CLayoutOutputElement>(2, FixtureTypes::Output);
    auto& other = layout.place<CLayoutOutputElement>(3, FixtureTypes::Output);
    CLayoutLink& toOutput = layout.link(input, output);
    CLayoutLink& toOther = layout.link(input, other);
    const ValidationParamList tests = testsNamed({"t"});
    toOutput.ReplaceStepByStepValParams(2, tests);
    toOutput.ReplaceStepByStepValParams(3, tests);
    toOther.ReplaceStepByStepValParams(3, tests);

    EXPECT_EQ(document.DeleteTestValidationsForOutPut(&other), 2);
    EXPECT_EQ(toOutput.GetStepByStepValParamCount(3), -1);
    EXPECT_EQ(toOutput.GetStepByStepValParamCount(2), 1);
    EXPECT_EQ(document.DeleteTestValidationsForOutPut(&input), 0);
    EXPECT_EQ(document.DeleteTestValidationsForOutPut(nullptr), 0);
}

TEST_F(LayoutValidations, ResultsOnTheRoutesThroughALinkAreDroppedAtTheInput)
{
    auto& first = layout.place<CLayoutInputElement>(1, FixtureTypes::Input);
    auto& second = layout.place<CLayoutInputElement>(2, FixtureTypes::Input);
    auto& block = layout.place<CLayoutLogicBlock>(3, FixtureTypes::Logic);
    auto& output = layout.place<CLayoutOutputElement>(4, FixtureTypes::Output);
    CLayoutLink& firstIn = layout.link(first, block);
    CLayoutLink& secondIn = layout.link(second, block);
    CLayoutLink& out = layout.link(block, output);
    CLayoutLink& direct = layout.link(second, output);
    const ValidationParamList tests = testsNamed({"t"});
    for (CLayoutLink* link : {&firstIn, &secondIn, &direct})
        link->ReplaceStepByStepValParams(4, tests);

    EXPECT_EQ(document.DeleteOutputValidationsOnLinkRouteToOut(&direct, &output), 0);
    const auto held = [&] {
        return std::vector<int>{firstIn.GetStepByStepValParamCount(4), secondIn.GetStepByStepValParamCount(4),
                                direct.GetStepByStepValParamCount(4)};
    };
    EXPECT_EQ(held(), (std::vector<int>{1, 1, -1}));
    EXPECT_EQ(document.DeleteOutputValidationsOnLinkRouteToOut(&out, &block), 0);
    EXPECT_EQ(held(), (std::vector<int>{1, 1, -1}));
    EXPECT_EQ(document.DeleteOutputValidationsOnLinkRouteToOut(&out, &output), 0);
    EXPECT_EQ(held(), (std::vector<int>{-1, -1, -1}));
}

// Relays, embedded safety solutions and what containers hold are validated like the others,
// so a restart must not leave their old results standing as passed.
TEST_F(LayoutValidations, RestartingTheValidationClearsResultsAndKeepsTests)
{
    auto& input = layout.place<CLayoutInputElement>(1, FixtureTypes::Input);
    auto& plc = layout.place<CLayoutPLC>(2, FixtureTypes::PLC);
    auto& output = layout.place<CLayoutOutputElement>(3, FixtureTypes::Output);
    auto& relay = layout.place<CLayoutSafetyRelay>(4, FixtureTypes::SafetyRelay);
    auto& box = layout.place<CLayoutContainer>(50, FixtureTypes::Container);
    auto& held = layout.place<CLayoutOutputElement>(5, FixtureTypes::Output, &box);
    auto& solution = layout.place<CLayoutESSElement>(60, FixtureTypes::Embedded);
    auto& inSolution = layout.place<CLayoutInputElement>(6, FixtureTypes::Input, &solution);
    CLayoutLink& link = layout.link(input, output);
    const ValidationParamList tests = testsNamed({"t"});
    const std::initializer_list<CValidableElement*> validated{&input, &plc, &relay, &held, &solution, &inSolution};
    for (CValidableElement* element : validated) {
        element->Replace(&tests);
        element->ValidateAll();
    }
    link.ReplaceStepByStepValParams(3, tests);
    link.SetValidation(1);
    document.SetValidationMethod(0);
    document.SetModifiedFlag(false);

    document.ReStartValidationProcedure(1);
    EXPECT_EQ(document.GetValidationMethod(), 1);
    for (const CValidableElement* element : validated) {
        const long id = dynamic_cast<const CLayoutElement*>(element)->GetId();
        EXPECT_EQ(element->GetFuncvalidation(), 0) << id;
        EXPECT_EQ(element->GetCountOfPassedTest(), 0u) << id;
        EXPECT_EQ(element->GetValidationParams().size(), 1u) << id;
    }
    EXPECT_EQ(link.GetValidation(), 0);
    EXPECT_EQ(link.IsEmptyValidation(), 1);
    EXPECT_TRUE(document.IsModified());
}

TEST_F(LayoutValidations, RestartingThePLCalculationRefreshesTheModuleViews)
{
    QWidget view;
    document.SetFrame(&frame);
    document.ReStartPLCalculation(&view);
    EXPECT_EQ(frame.steps, QStringList{QStringLiteral("UpdateModuleViews 1 2 1")});
    EXPECT_TRUE(document.IsModified());
    document.SetFrame(nullptr);
}

TEST_F(LayoutValidations, ValidationDataIsCompleteWithNameAndCompany)
{
    const struct
    {
        const char* name;
        const char* company;
        int complete;
    } cases[] = {{"", "", 0}, {"Ann", "", 0}, {"", "ACME", 0}, {"Ann", "ACME", 1}};
    for (const auto& c : cases) {
        document.GetDefaultRespVal().setName(QString::fromLatin1(c.name));
        document.GetDefaultRespVal().setCompany(QString::fromLatin1(c.company));
        EXPECT_EQ(document.LayoutIsValidationDataCompleted(), c.complete) << c.name << "/" << c.company;
    }
}

struct SafetyFunctionReferences : LayoutValidations
{
    SafetyFunctionReferences()
    {
        auto& input = layout.place<CLayoutInputElement>(1, FixtureTypes::Input);
        auto& output = layout.place<CLayoutOutputElement>(2, FixtureTypes::Output);
        auto& box = layout.place<CLayoutContainer>(50, FixtureTypes::Container);
        relay = &layout.place<CLayoutSafetyRelay>(3, FixtureTypes::SafetyRelay);
        heldRelay = &layout.place<CLayoutSafetyRelay>(4, FixtureTypes::SafetyRelay, &box);
        heldRelay->SetExcludeFromMatrix(1);
        layout.link(input, *relay).SetSFRef(7);
        layout.link(*relay, output).SetSFRef(7);
        layout.link(input, output).SetSFRef(8);
        relay->GetSFTable().Add(7, 1, 2);
        heldRelay->GetSFTable().Add(7, 1, 2);
        heldRelay->GetSFTable().Add(8, 1, 2);
    }

    std::vector<long> linkRefs()
    {
        std::vector<long> refs;
        for (CLayoutObject* link : document.GetLayoutLinkLst())
            refs.push_back(static_cast<CLayoutLink*>(link)->GetSFRef());
        return refs;
    }

    CLayoutSafetyRelay* relay = nullptr;
    CLayoutSafetyRelay* heldRelay = nullptr;
};

TEST_F(SafetyFunctionReferences, ARenamedFunctionIsRenamedInLinksAndEveryRelay)
{
    EXPECT_EQ(document.ChangeSFRefFromLinksAndSafetyRelays(7, 9), 4);
    EXPECT_EQ(linkRefs(), (std::vector<long>{9, 9, 8}));
    EXPECT_EQ(relay->GetSFTable().GetSFs(), (std::set<long>{9}));
    EXPECT_EQ(heldRelay->GetSFTable().GetSFs(), (std::set<long>{8, 9}));
    EXPECT_EQ(document.ChangeSFRefFromLinksAndSafetyRelays(70, 9), 0);
}

TEST_F(SafetyFunctionReferences, ADeletedFunctionLeavesLinksAndRelays)
{
    EXPECT_EQ(document.DeleteSFRefFromLinks(7), 2);
    EXPECT_EQ(linkRefs(), (std::vector<long>{0, 0, 8}));
    EXPECT_EQ(document.DeleteSFRefFromSafetyRelays(7), 2);
    EXPECT_EQ(relay->GetSFTable().GetCount(), 0);
    EXPECT_EQ(heldRelay->GetSFTable().GetSFs(), (std::set<long>{8}));
    EXPECT_EQ(document.DeleteSFRefSetFromLinksAndSafetyRelays({7, 8, 70}), 2);
    EXPECT_EQ(linkRefs(), (std::vector<long>{0, 0, 0}));
    EXPECT_EQ(heldRelay->GetSFTable().GetCount(), 0);
}

TEST_F(SafetyFunctionReferences, LinksOfAFunctionAreAppended)
{
    CLayoutObjectList links{nullptr};
    EXPECT_EQ(document.GetLayoutLinksForSFRef(7, links), 3);
    EXPECT_EQ(document.GetLayoutLinksForSFRef(70, links), 3);
    EXPECT_EQ(links.front(), nullptr);
}

TEST_F(SafetyFunctionReferences, WithoutEditRightsNothingChanges)
{
    app.canEdit = false;
    EXPECT_EQ(document.ChangeSFRefFromLinksAndSafetyRelays(7, 9), 0);
    EXPECT_EQ(document.DeleteSFRefSetFromLinksAndSafetyRelays({7, 8}), 0);
    document.ReStartValidationProcedure(0);
    EXPECT_EQ(linkRefs(), (std::vector<long>{7, 7, 8}));
    EXPECT_EQ(heldRelay->GetSFTable().GetSFs(), (std::set<long>{7, 8}));
    EXPECT_EQ(document.GetValidationMethod(), 1);
    EXPECT_FALSE(document.IsModified());
}
