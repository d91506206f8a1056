#include "LinkedLayout.h"
#include "ValidationTestSupport.h"

#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"

#include <gtest/gtest.h>

using namespace LayoutMatrixSpace;
using namespace ValidationTest;

namespace {

constexpr long StepOutputId = 3001;

void setLinkFlags(CLayoutLink& link, int value)
{
    link.SetValidation(value);
    link.SetVerified(value);
}

// "validated verified" of the link.
std::string linkFlags(const CLayoutLink& link)
{
    return std::to_string(link.GetValidation()) + ' ' + std::to_string(link.GetVerified());
}

} // namespace

TEST(LinkStepByStep, CountsOfOutputsWithoutEntryWithEmptyListAndWithTests)
{
    CLayoutLink link;
    EXPECT_EQ(link.GetStepbyStepValParams(StepOutputId, 0), nullptr);
    EXPECT_EQ(link.GetStepByStepValParamCount(StepOutputId), -1);
    EXPECT_EQ(link.HasValStepByStepCompleted(StepOutputId), 0);
    EXPECT_EQ(link.ClearStepByStepValParams(StepOutputId), 0);
    EXPECT_EQ(link.ResetStepByStepValidation(StepOutputId), 0);
    EXPECT_EQ(link.DeleteValidationForOutput(StepOutputId), 0);
    EXPECT_EQ(link.IsEmptyValidation(), 1);

    ValidationParamList* created = link.GetStepbyStepValParams(StepOutputId, 1);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(link.GetStepbyStepValParams(StepOutputId, 1), created) << "the same list again";
    EXPECT_EQ(link.GetStepByStepValParamCount(StepOutputId), 0);
    EXPECT_EQ(link.HasValStepByStepCompleted(StepOutputId), 1) << "an empty list is completed";
    EXPECT_EQ(link.IsEmptyValidation(), 0);

    EXPECT_EQ(link.ReplaceStepByStepValParams(StepOutputId, threeTests()), 3);
    EXPECT_EQ(link.ReplaceStepByStepValParams(4001, threeTests()), 3);
    EXPECT_EQ(link.GetCountOfValidationsEntries(), 2);
    EXPECT_EQ(link.GetCountOfTotalTests(), 6u);
    EXPECT_EQ(link.GetCountOfFailedTest(), 4u);
    EXPECT_EQ(link.HasValStepByStepCompleted(StepOutputId), 0);
    EXPECT_EQ(link.IsTestPass(StepOutputId, 2), 1);
    EXPECT_EQ(link.IsTestPass(StepOutputId, 5), 0) << "held but not passed";
    EXPECT_EQ(link.IsTestPass(StepOutputId, 77), 0);
    EXPECT_EQ(link.IsTestPass(77, 2), 0);

    setLinkFlags(link, 1);
    EXPECT_EQ(link.ClearStepByStepValParams(StepOutputId), 1);
    EXPECT_EQ(linkFlags(link), "0 0");
    EXPECT_EQ(link.GetStepByStepValParamCount(StepOutputId), 0) << "cleared, the list stays";
    EXPECT_EQ(link.GetCountOfTotalTests(), 3u);

    setLinkFlags(link, 1);
    EXPECT_EQ(link.DeleteValidationForOutput(StepOutputId), 1);
    EXPECT_EQ(linkFlags(link), "1 1") << "deleting an entry leaves the flags";
    EXPECT_EQ(link.GetStepByStepValParamCount(StepOutputId), -1);

    link.ClearAllStepByStepValParams();
    EXPECT_EQ(linkFlags(link), "0 0");
    EXPECT_EQ(link.IsEmptyValidation(), 1);
}

TEST(LinkStepByStep, ReplacingClearsTheFlagsOnlyWhenTheOutputHadAList)
{
    CLayoutLink link;
    setLinkFlags(link, 1);
    EXPECT_EQ(link.ReplaceStepByStepValParams(StepOutputId, threeTests()), 3);
    EXPECT_EQ(linkFlags(link), "1 1") << "a new entry";
    EXPECT_EQ(link.ReplaceStepByStepValParams(StepOutputId, ValidationParamList()), 0);
    EXPECT_EQ(linkFlags(link), "0 0");

    // The output's own tests given back are copied before the list is emptied.
    link.ReplaceStepByStepValParams(StepOutputId, threeTests());
    ValidationParamList* own = link.GetStepbyStepValParams(StepOutputId, 0);
    EXPECT_EQ(link.ReplaceStepByStepValParams(StepOutputId, *own), 3);
    EXPECT_TRUE(sameLists(*link.GetStepbyStepValParams(StepOutputId, 0), threeTests()));
}

TEST(LinkStepByStep, PassedTestsOfAType)
{
    CLayoutLink link;
    int passed = -5;
    int total = -5;
    EXPECT_EQ(link.GetTestsPassedOfType(StepOutputId, ValidationParam::Normal, &passed, &total), 0);
    EXPECT_EQ(passed, -5) << "untouched without a list";
    EXPECT_EQ(total, -5);

    ValidationParamList tests;
    tests.push_back(makeTest(1, ValidationParam::Normal, "a", 1));
    tests.push_back(makeTest(2, ValidationParam::Abnormal, "b", 0));
    tests.push_back(makeTest(3, ValidationParam::Normal, "c", 0));
    tests.push_back(makeTest(4, ValidationParam::Normal, "d", 1));
    link.ReplaceStepByStepValParams(StepOutputId, tests);
    EXPECT_EQ(link.GetTestsPassedOfType(StepOutputId, ValidationParam::Normal, &passed, &total), 0);
    EXPECT_EQ(passed, 2);
    EXPECT_EQ(total, 3);
    EXPECT_EQ(link.GetTestsPassedOfType(StepOutputId, ValidationParam::IOCheck, &passed, nullptr), 1) << "none of the type";
    EXPECT_EQ(passed, 0);

    setLinkFlags(link, 1);
    EXPECT_EQ(link.ResetStepByStepValidation(StepOutputId), 1);
    EXPECT_EQ(linkFlags(link), "0 0");
    EXPECT_EQ(link.GetCountOfFailedTest(), 4u);
}

TEST(LinkStepByStep, ValidatingAWholeStepTakesTheElementsTestsAllPassed)
{
    CLayoutOutputElement output;
    output.SetId(StepOutputId);
    output.GetValidationParams() = threeTests();

    struct Case
    {
        const char* name;
        bool sameTestsBefore;
    };
    for (const Case& c : {Case{"other tests before", false}, Case{"the same tests before", true}}) {
        SCOPED_TRACE(c.name);
        CLayoutLink link;
        ValidationParamList before = threeTests();
        if (!c.sameTestsBefore)
            before.back()->SetTestNum(40);
        link.ReplaceStepByStepValParams(StepOutputId, before);
        link.ReplaceStepByStepValParams(4001, threeTests());
        EXPECT_EQ(link.ValidateAllStepByStepValParams(&output, &output), 1);
        const ValidationParamList& tests = *link.GetStepbyStepValParams(StepOutputId, 0);
        EXPECT_EQ(CompareValidationLists(tests, output.GetValidationParams()), 1);
        EXPECT_EQ(link.HasValStepByStepCompleted(StepOutputId), 1);
        EXPECT_EQ(link.GetCountOfFailedTest(), 2u) << "only the other output's";
        EXPECT_EQ(linkFlags(link), "1 1");
        EXPECT_EQ(output.GetCountOfPassedTest(), 1u) << "the element's own tests stay";
    }

    CLayoutLink link;
    CLayoutIOModule module;
    EXPECT_EQ(link.ValidateAllStepByStepValParams(nullptr, &output), 0);
    EXPECT_EQ(link.ValidateAllStepByStepValParams(&output, &module), 0) << "an element without tests";
    EXPECT_EQ(link.ValidateAllStepByStepValParams(&output, nullptr), 0);
    EXPECT_EQ(link.IsEmptyValidation(), 1);
}

TEST(LinkStepByStep, InputDropsAndFindsTheTestsOfItsLinks)
{
    CLayoutInputElement input;
    CLayoutOutputElement first;
    first.SetId(StepOutputId);
    CLayoutOutputElement second;
    second.SetId(3002);
    CLayoutIOModule module;
    module.SetId(5001);
    LinkedLayout layout;
    CLayoutLink* toFirst = layout.AddLink(&input, &first);
    CLayoutLink* toSecond = layout.AddLink(&input, &second);
    CLayoutLink* toModule = layout.AddLink(&input, &module);
    ASSERT_TRUE(toFirst && toSecond && toModule);
    toFirst->ReplaceStepByStepValParams(StepOutputId, threeTests());
    toSecond->ReplaceStepByStepValParams(StepOutputId, threeTests());
    toSecond->ReplaceStepByStepValParams(3002, threeTests());

    EXPECT_EQ(input.GetValidationLinkToOutId(layout.links(), StepOutputId, 1), toFirst);
    EXPECT_EQ(input.GetValidationLinkToOutId(layout.links(), 3002, 1), toSecond);
    EXPECT_EQ(input.GetValidationLinkToOutId(layout.links(), 3002, 0), toSecond);
    EXPECT_EQ(input.GetValidationLinkToOutId(layout.links(), 5001, 1), nullptr);
    EXPECT_EQ(input.GetValidationLinkToOutId(layout.links(), 5001, 0), toModule);
    EXPECT_EQ(input.GetValidationLinkToOutId(nullptr, StepOutputId, 1), nullptr);

    EXPECT_EQ(input.DeleteLinkValidationsForOutputById(layout.links(), StepOutputId), 2);
    EXPECT_EQ(toSecond->GetCountOfValidationsEntries(), 1);
    EXPECT_EQ(input.DeleteLinkValidationsForOutputById(layout.links(), StepOutputId), 0);
    EXPECT_EQ(input.DeleteLinkValidationsForOutputById(nullptr, -1), 0);

    toModule->SetValidation(1);
    EXPECT_EQ(input.DeleteLinkValidationsForOutputById(layout.links(), -1), 3) << "every link, with tests or not";
    for (CLayoutLink* link : {toFirst, toSecond, toModule}) {
        EXPECT_EQ(link->IsEmptyValidation(), 1);
        EXPECT_EQ(link->GetValidation(), 0);
    }
    CLayoutInputElement unlinked;
    EXPECT_EQ(unlinked.DeleteLinkValidationsForOutputById(layout.links(), -1), 0);
}
