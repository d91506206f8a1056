#include "ValidationTestSupport.h"

#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutOutputElement.h"

#include <gtest/gtest.h>

using namespace LayoutMatrixSpace;
using namespace ValidationTest;

TEST(LayoutLink, NewLinkDefaults)
{
    const CLayoutLink link;
    EXPECT_EQ(link.GetColor(), 0x000000FFu) << "red";
    EXPECT_EQ(link.GetColorSWOff(), 0x00FF0000u) << "blue";
    EXPECT_EQ(link.GetSWType(), CLayoutLink::SwitchedOnLink);
    EXPECT_EQ(int(link.GetSWType()), 2);
    EXPECT_EQ(link.GetValidation(), 0);
    EXPECT_EQ(link.GetVerified(), 0);
    EXPECT_EQ(link.GetIOOutConsume(), 0u);
    EXPECT_EQ(link.GetIOInConsume(), 0u);
    EXPECT_EQ(link.GetFirstContainerId(), 0);
    EXPECT_EQ(link.GetSubOutputId(), 0);
    EXPECT_EQ(link.GetInputId(), 0);
    EXPECT_EQ(link.GetOutputId(), 0);
    EXPECT_EQ(link.GetSFRef(), 0);
    EXPECT_EQ(link.GetValidationWidgetRadius(), 6);
    EXPECT_EQ(link.GetOSSDWidgetRadius(), 4);
    EXPECT_EQ(link.GetInputElement(), nullptr);
    EXPECT_EQ(link.GetOutputElement(), nullptr);
    EXPECT_EQ(link.IsEmptyValidation(), 1);
    EXPECT_EQ(link.GetCountOfValidationsEntries(), 0);
    EXPECT_EQ(link.GetCountOfOSSDsEntries(), 0);
    EXPECT_EQ(link.AllElementsAreVisible(), 0);
    EXPECT_EQ(CLayoutLink::GetOSSDsFormat(), QStringLiteral("DF%02d"));
}

TEST(LayoutLink, EndsGiveTheirIdsWhileAttached)
{
    CLayoutInputElement input;
    input.SetId(1001);
    CLayoutOutputElement output;
    output.SetId(3001);
    CLayoutLink link;
    link.SetInputId(7);
    link.SetOutputId(8);
    EXPECT_EQ(link.GetInputId(), 7);
    EXPECT_EQ(link.IsIdInLink(8), 1);
    EXPECT_EQ(link.SetInputElement(nullptr), 0);
    EXPECT_EQ(link.GetInputId(), 7) << "a null end changes nothing";

    ASSERT_EQ(link.SetInputElement(&input), 1);
    ASSERT_EQ(link.SetOutputElement(&output), 1);
    EXPECT_EQ(link.SetOutputElement(nullptr), 0);
    EXPECT_EQ(link.GetOutputElement(), &output) << "the previous end is kept";
    // An element that changes its id is followed.
    output.SetId(3002);
    EXPECT_EQ(link.GetInputId(), 1001);
    EXPECT_EQ(link.GetOutputId(), 3002);
    EXPECT_EQ(link.IsIdInLink(3002), 1);
    EXPECT_EQ(link.IsIdInLink(3001), 0);
    EXPECT_EQ(link.IsIdInLink(7), 0);

    EXPECT_EQ(link.AllElementsAreVisible(), 1);
    output.SetVisible(0);
    EXPECT_EQ(link.AllElementsAreVisible(), 0);
    EXPECT_EQ(link.HasIOModule(), 0);
    CLayoutIOModule module;
    link.SetOutputElement(&module);
    EXPECT_EQ(link.HasIOModule(), 1);
}

TEST(LayoutLink, SignalsAndSafetyFunctionReference)
{
    CLayoutLink link;
    link.SetIOInConsume(3);
    link.SetIOOutConsume(2);
    EXPECT_EQ(link.GetTotalSignals(), 5u);
    link.SetSFRef(12);
    EXPECT_EQ(link.GetSFRef(), 12);
    link.SetSFRef(-4);
    EXPECT_EQ(link.GetSFRef(), 0) << "a negative reference is none";
}

TEST(LayoutLink, WidgetSwitchesAreClassWide)
{
    EXPECT_EQ(CLayoutLink::IsDrawOSSDsWidgetEnabled(), 1);
    EXPECT_EQ(CLayoutLink::IsDrawValidationWidgetEnabled(), 1);
    EXPECT_EQ(CLayoutLink::IsDrawSFReferenceEnabled(), 1);
    CLayoutLink::EnableDrawOSSDsWidget(0);
    CLayoutLink::EnableDrawValidationWidget(0);
    CLayoutLink::EnableDrawSFReference(0);
    EXPECT_EQ(CLayoutLink::IsDrawOSSDsWidgetEnabled(), 0);
    EXPECT_EQ(CLayoutLink::IsDrawValidationWidgetEnabled(), 0);
    EXPECT_EQ(CLayoutLink::IsDrawSFReferenceEnabled(), 0);
    CLayoutLink::EnableDrawOSSDsWidget(1);
    CLayoutLink::EnableDrawValidationWidget(1);
    CLayoutLink::EnableDrawSFReference(1);
}

TEST(LayoutLink, CopyTakesEveryFieldAndOwnsItsTests)
{
    CLayoutInputElement input;
    CLayoutOutputElement output;
    output.SetId(3001);
    CLayoutLink source;
    source.SetInputElement(&input);
    source.SetOutputElement(&output);
    source.SetSWType(CLayoutLink::FeedbackLink);
    source.SetColor(0x123456);
    source.SetColorSWOff(0x654321);
    source.SetIOInConsume(1);
    source.SetIOOutConsume(2);
    source.SetFirstContainerId(-1);
    source.SetSubElementId(-1);
    source.SetSFRef(9);
    source.SetValidation(1);
    source.SetVerified(1);
    source.SetRect(QRect(1, 2, 3, 4));
    source.ReplaceStepByStepValParams(3001, threeTests());
    source.ConnectOSDD(1001, 3);

    const CLayoutLink copy(source);
    EXPECT_EQ(copy.GetInputElement(), &input);
    EXPECT_EQ(copy.GetOutputElement(), &output);
    EXPECT_EQ(copy.GetSWType(), CLayoutLink::FeedbackLink);
    EXPECT_EQ(copy.GetColor(), 0x123456u);
    EXPECT_EQ(copy.GetColorSWOff(), 0x654321u);
    EXPECT_EQ(copy.GetIOInConsume(), 1u);
    EXPECT_EQ(copy.GetIOOutConsume(), 2u);
    EXPECT_EQ(copy.GetFirstContainerId(), -1);
    EXPECT_EQ(copy.GetSubOutputId(), -1);
    EXPECT_EQ(copy.GetSFRef(), 9);
    EXPECT_EQ(copy.GetValidation(), 1);
    EXPECT_EQ(copy.GetVerified(), 1);
    EXPECT_EQ(*copy.GetRect(), QRect(1, 2, 3, 4));
    EXPECT_EQ(copy.IsOSSDConnected(1001, 3), 1);
    EXPECT_EQ(copy.GetCountOfOSSDsEntries(), 1);
    const ValidationParamList* copied = copy.GetStepByStepValidations().at(3001).get();
    const ValidationParamList* original = source.GetStepByStepValidations().at(3001).get();
    EXPECT_NE(copied, original) << "no two links own one list";
    EXPECT_TRUE(sameLists(*copied, *original));
    EXPECT_NE(copied->front().get(), original->front().get());
}
