#include "LinkedLayout.h"

#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutBridgeParalel.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutEMSElement.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutPictogram.h"
#include "layout/CLayoutResetElement.h"
#include "layout/CLayoutResetLogicBlock.h"
#include "layout/CLayoutSafetyRelay.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace LayoutMatrixSpace;

namespace {

// Every class of element, in the column order of the rule table below.
const std::vector<const CRuntimeClass*>& linkRuleClasses()
{
    static const std::vector<const CRuntimeClass*> classes{
        CLayoutElement::staticClass(),       CLayoutTypedElement::staticClass(), CLayoutInputElement::staticClass(),
        CLayoutOutputElement::staticClass(), CLayoutAuxRelay::staticClass(),     CLayoutResetElement::staticClass(),
        CLayoutLogicBlock::staticClass(),    CLayoutResetLogicBlock::staticClass(), CLayoutBridge::staticClass(),
        CLayoutBridgeParalel::staticClass(), CLayoutSafetyRelay::staticClass(),  CLayoutPLC::staticClass(),
        CLayoutIOModule::staticClass(),      CLayoutContainer::staticClass(),    CLayoutESSElement::staticClass(),
        CLayoutEMSElement::staticClass(),    CLayoutPictogram::staticClass()};
    return classes;
}

std::unique_ptr<CLayoutElement> newElementOfClass(const CRuntimeClass* runtimeClass)
{
    return std::unique_ptr<CLayoutElement>(dynamic_cast<CLayoutElement*>(runtimeClass->CreateObject()));
}

struct RuleRow
{
    const char* source;
    // One digit per target class, in the order of linkRuleClasses(): whether the source may
    // link to it while its linkage is allowed, and while it is not.
    const char* allowed;
    const char* notAllowed;
};

// Targets:                     El Ty In Ou Ax Rs Lo RL Br BP SR PL IO Co ES EM Pi
const RuleRow ruleRows[] = {
    {"CLayoutElement",         "00000000000000000", "00000000000000000"},
    {"CLayoutTypedElement",    "00000000000000000", "00000000000000000"},
    {"CLayoutInputElement",    "00011010111010000", "00000000000000000"},
    {"CLayoutOutputElement",   "00000000000010000", "00000000000000000"},
    {"CLayoutAuxRelay",        "00011000000010000", "00000000000000000"},
    {"CLayoutResetElement",    "00100001110010000", "00000000000000000"},
    {"CLayoutLogicBlock",      "00011000000000000", "00000000000000000"},
    {"CLayoutResetLogicBlock", "00100000000000000", "00000000000000000"},
    {"CLayoutBridge",          "00110100001000000", "00110100001000000"},
    {"CLayoutBridgeParalel",   "00110100001000000", "00110100001000000"},
    {"CLayoutSafetyRelay",     "00011000111000000", "00000000000000000"},
    {"CLayoutPLC",             "00000000000000000", "00000000000000000"},
    {"CLayoutIOModule",        "00011000000000000", "00000000000000000"},
    {"CLayoutContainer",       "00000000000000000", "00000000000000000"},
    {"CLayoutESSElement",      "00000000000000000", "00000000000000000"},
    {"CLayoutEMSElement",      "00000000000000000", "00000000000000000"},
    {"CLayoutPictogram",       "00000000000000000", "00000000000000000"},
};

} // namespace

TEST(LinkingRules, EverySourceClassAgainstEveryTargetClass)
{
    ASSERT_EQ(std::size(ruleRows), linkRuleClasses().size());
    for (const RuleRow& row : ruleRows) {
        const CRuntimeClass* sourceClass = CRuntimeClass::FromName(row.source);
        ASSERT_NE(sourceClass, nullptr) << row.source;
        for (int allowed : {1, 0}) {
            const auto source = newElementOfClass(sourceClass);
            ASSERT_NE(source, nullptr) << row.source;
            source->SetAllowLinkage(allowed);
            std::string answers;
            for (const CRuntimeClass* targetClass : linkRuleClasses()) {
                // The target's own flag is never asked.
                const auto target = newElementOfClass(targetClass);
                target->SetAllowLinkage(0);
                answers += char('0' + source->CanBeLinkedTo(target.get()));
            }
            EXPECT_EQ(answers, allowed ? row.allowed : row.notAllowed) << row.source << " allowed " << allowed;
            EXPECT_EQ(source->CanBeLinkedTo(nullptr), 0) << row.source;
        }
    }
}

TEST(LinkingRules, OnlyTypedElementsIOModulesAndSafetyRelaysTakePartInLinks)
{
    std::string answers;
    for (const CRuntimeClass* runtimeClass : linkRuleClasses())
        answers += char('0' + newElementOfClass(runtimeClass)->CanBeLinked());
    // El Ty In Ou Ax Rs Lo RL Br BP SR PL IO Co ES EM Pi
    EXPECT_EQ(answers, "01111111111010000");
}

TEST(LinkingRules, LinkageFlagIsBitTwoOfTheStateFlags)
{
    CLayoutInputElement input;
    input.SetExcludeFromMatrix(1);
    input.SetAllowLinkage(0);
    EXPECT_EQ(input.GetStateFlags(), 0x3u);
    EXPECT_EQ(input.IsLinkageAllowed(), 0);
    input.SetAllowLinkage(7);
    EXPECT_EQ(input.GetStateFlags(), 0x1u);
    EXPECT_EQ(input.IsLinkageAllowed(), 1);
}

TEST(BridgeConnection, FullyConnectedWithOneLinkPerInputAndOutput)
{
    struct Case
    {
        bool paralel;
        int links;
        int fully;
    };
    for (const Case& c : {Case{false, 0, 0}, Case{false, 1, 0}, Case{false, 2, 1}, Case{false, 3, 0},
                          Case{true, 0, 0}, Case{true, 2, 0}, Case{true, 3, 1}, Case{true, 4, 0}}) {
        SCOPED_TRACE(testing::Message() << (c.paralel ? "parallel" : "series") << " bridge, " << c.links << " links");
        std::unique_ptr<CLayoutBridge> bridge(c.paralel ? new CLayoutBridgeParalel : new CLayoutBridge);
        // Links in both directions count alike.
        std::vector<std::unique_ptr<CLayoutElement>> partners;
        LinkedLayout layout;
        for (int i = 0; i < c.links; ++i) {
            partners.push_back(i % 2 ? std::unique_ptr<CLayoutElement>(new CLayoutOutputElement)
                                     : std::unique_ptr<CLayoutElement>(new CLayoutInputElement));
            ASSERT_NE(layout.AddLink(bridge.get(), partners.back().get()), nullptr);
        }
        EXPECT_EQ(bridge->IsFullyConnected(), c.fully);
        // The form that takes the link list answers for IO modules only.
        EXPECT_EQ(bridge->IsFullyConnected(layout.links()), 0);
    }
}

TEST(ElementLinkList, EntriesAreAddedFoundAndRemoved)
{
    CLayoutObjectList links;
    CLayoutLink first;
    CLayoutLink second;
    const auto firstPosition = links.insert(links.end(), &first);
    const auto secondPosition = links.insert(links.end(), &second);
    CLayoutInputElement input;
    EXPECT_EQ(input.AddLink(firstPosition), 0);
    EXPECT_EQ(input.AddLink(secondPosition), 1);
    EXPECT_EQ(input.LinkPosExists(firstPosition), 1);
    EXPECT_EQ(input.LinkPosExists(secondPosition), 1);

    input.DeleteLinkByLinkPos(2);
    input.DeleteLinkByLinkPos(-1);
    EXPECT_EQ(input.GetLinkCount(), 2) << "no such entry";
    input.DeleteLinkByLinkPos(0);
    EXPECT_EQ(input.LinkPosExists(firstPosition), 0);
    EXPECT_EQ(input.LinkPosExists(secondPosition), 1);
    input.DeleteLink(firstPosition);
    EXPECT_EQ(input.GetLinkCount(), 1) << "a position not recorded";
    input.DeleteLink(secondPosition);
    EXPECT_EQ(input.GetLinkCount(), 0);
}

TEST(ElementLinkList, GetLinksCollectsTheContentsLinksOncePerEnd)
{
    LinkedLayout layout;
    auto* container = new CLayoutContainer;
    std::unique_ptr<CLayoutContainer> owner(container);
    auto* inner = new CLayoutContainer;
    container->Add(inner);
    auto* input = new CLayoutInputElement;
    auto* output = new CLayoutOutputElement;
    container->Add(input);
    inner->Add(output);
    CLayoutOutputElement outside;
    CLayoutLink* within = layout.AddLink(input, output);
    CLayoutLink* leaving = layout.AddLink(input, &outside);
    ASSERT_TRUE(within && leaving);
    // A position the container holds itself, and an entry of no position.
    container->AddLink(std::ranges::find(*layout.links(), leaving));
    container->AddLink(CLayoutObjectList::iterator());

    std::vector<CLayoutLink*> found{within};
    EXPECT_EQ(container->GetLinks(layout.links(), found, 0), 2) << "appended to what the list held";
    EXPECT_EQ(found, (std::vector<CLayoutLink*>{within, leaving}));

    found.clear();
    EXPECT_EQ(container->GetLinks(layout.links(), found, 1), 4);
    EXPECT_EQ(found, (std::vector<CLayoutLink*>{leaving, within, within, leaving}));

    found.clear();
    EXPECT_EQ(input->GetLinks(nullptr, found, 1), 0);
    EXPECT_EQ(outside.GetLinks(layout.links(), found, 1), 1);
}

TEST(ElementLinkList, DeletedLinksLeaveNoPositionAtEitherEnd)
{
    CLayoutInputElement input;
    CLayoutBridge bridge;
    CLayoutOutputElement output;
    CLayoutSafetyRelay relay;
    LinkedLayout layout;
    CLayoutLink* toBridge = layout.AddLink(&input, &bridge);
    CLayoutLink* fromBridge = layout.AddLink(&bridge, &output);
    CLayoutLink* toRelay = layout.AddLink(&input, &relay);
    ASSERT_TRUE(toBridge && fromBridge && toRelay);
    EXPECT_EQ(layout.AddLink(&bridge, &input), nullptr) << "joined already";

    layout.DeleteLink(toBridge);
    layout.DeleteLink(toRelay);
    // Each element keeps exactly the positions of the links it still ends.
    for (const CLayoutElement* element : std::initializer_list<const CLayoutElement*>{&input, &bridge, &output, &relay}) {
        int ends = 0;
        for (auto position = layout.links()->begin(); position != layout.links()->end(); ++position) {
            const auto* link = static_cast<const CLayoutLink*>(*position);
            const bool end = link->GetInputElement() == element || link->GetOutputElement() == element;
            ends += end ? 1 : 0;
            EXPECT_EQ(element->LinkPosExists(position), end ? 1 : 0);
        }
        EXPECT_EQ(element->GetLinkCount(), ends);
    }
    EXPECT_EQ(bridge.GetLinkCount(), 1);
    EXPECT_EQ(input.GetLinkCount(), 0);
}
