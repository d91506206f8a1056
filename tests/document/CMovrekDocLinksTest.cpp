#include "document/CMovrekDoc.h"

#include "DocumentLayoutBuilder.h"
#include "DocumentTestHost.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutBridge.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutResetElement.h"
#include "layout/CLayoutSafetyRelay.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

using namespace LayoutMatrixSpace;

namespace {

using Kind = CLayoutLink::eSWType;
constexpr Kind Off = CLayoutLink::SwitchedOffLink;
constexpr Kind Plain = CLayoutLink::SwitchedOnLink;
constexpr Kind IO = CLayoutLink::IOLink;
constexpr Kind Feedback = CLayoutLink::FeedbackLink;

// A link as the tests compare it: input id, output id, kind, IO inputs, IO outputs, reference.
using LinkRow = std::tuple<long, long, int, quint32, quint32, long>;

LinkRow rowOf(const CLayoutLink& link)
{
    return {link.GetInputId(), link.GetOutputId(), int(link.GetSWType()), link.GetIOInConsume(),
            link.GetIOOutConsume(),  link.GetSFRef()};
}

// A loose link naming its ends by id, as a paste or a file gives it.
CLayoutLink* looseLink(long inputId, long outputId, long firstContainerId = -1, long subElementId = -1)
{
    auto* link = new CLayoutLink;
    link->SetInputId(inputId);
    link->SetOutputId(outputId);
    link->SetFirstContainerId(firstContainerId);
    link->SetSubElementId(subElementId);
    return link;
}

// Input 1, output 2 and 9, IO module 3 (two inputs, two outputs), auxiliary relay 4, safety
// relay 5, logic block 6, reset element 7, bridge 8.
struct LinkLayout
{
    LinkLayout()
    {
        module.SetMaxInputs(2);
        module.SetMaxOutputs(2);
    }

    CMovrekDoc document;
    DocumentLayoutBuilder layout{document};
    CLayoutInputElement& input = layout.place<CLayoutInputElement>(1, FixtureTypes::Input);
    CLayoutOutputElement& output = layout.place<CLayoutOutputElement>(2, FixtureTypes::Output);
    CLayoutIOModule& module = layout.place<CLayoutIOModule>(3, FixtureTypes::IOModule);
    CLayoutAuxRelay& auxRelay = layout.place<CLayoutAuxRelay>(4, FixtureTypes::AuxRelay);
    CLayoutSafetyRelay& relay = layout.place<CLayoutSafetyRelay>(5, FixtureTypes::SafetyRelay);
    CLayoutLogicBlock& block = layout.place<CLayoutLogicBlock>(6, FixtureTypes::Logic);
    CLayoutResetElement& reset = layout.place<CLayoutResetElement>(7, FixtureTypes::Reset);
    CLayoutBridge& bridge = layout.place<CLayoutBridge>(8, FixtureTypes::Bridge);
    CLayoutOutputElement& output2 = layout.place<CLayoutOutputElement>(9, FixtureTypes::Output);

    std::vector<LinkRow> rows() const
    {
        std::vector<LinkRow> found;
        for (const CLayoutObject* link : const_cast<CMovrekDoc&>(document).GetLayoutLinkLst())
            found.push_back(rowOf(*static_cast<const CLayoutLink*>(link)));
        return found;
    }

    // Every listed link is recorded by both its ends and no element records anything else.
    bool consistent()
    {
        CLayoutObjectList& list = document.GetLayoutLinkLst();
        size_t recorded = 0;
        std::vector<CLayoutElement*> elements;
        for (CLayoutObject* object : document.GetLayoutElementLst()) {
            auto* element = static_cast<CLayoutElement*>(object);
            elements.push_back(element);
            if (auto* container = dynamic_cast<CLayoutContainer*>(element))
                for (CLayoutElement* held : container->GetContainedElements())
                    elements.push_back(held);
        }
        for (CLayoutElement* element : elements)
            recorded += size_t(element->GetLinkCount());
        for (auto position = list.begin(); position != list.end(); ++position) {
            auto* link = static_cast<CLayoutLink*>(*position);
            if (!link->GetInputElement() || !link->GetOutputElement()
                || !link->GetInputElement()->LinkPosExists(position) || !link->GetOutputElement()->LinkPosExists(position))
                return false;
        }
        return recorded == 2 * list.size();
    }
};

struct LayoutLinks : ::testing::Test
{
    DocumentTestHost::DocumentApp app;
    LinkLayout s;
    CMovrekDoc& document = s.document;
    DocumentTestHost::RecordingFrame frame;
    DocumentTestHost::ScriptedDialogs dialogs;
};

} // namespace

TEST_F(LayoutLinks, AddLinkOrientsTheLinkAndSetsItsIOUse)
{
    const struct
    {
        const char* name;
        std::function<int(LinkLayout&)> add;
        std::vector<LinkRow> links;
    } cases[] = {
        {"output to input runs from the input",
         [](LinkLayout& l) { return l.document.AddLink(&l.output, &l.input, Plain, 0, 0, -1); },
         {{1, 2, Plain, 0, 0, 0}}},
        {"a feedback from an IO module runs into the module",
         [](LinkLayout& l) { return l.document.AddLink(&l.module, &l.output, Feedback, 0, 1, -1); },
         {{2, 3, Feedback, 1, 0, 0}}},
        {"a relay into an IO module runs from the module",
         [](LinkLayout& l) { return l.document.AddLink(&l.auxRelay, &l.module, IO, 0, 0, -1); },
         {{3, 4, IO, 0, 1, 0}}},
        {"two IO outputs", [](LinkLayout& l) { return l.document.AddLink(&l.module, &l.output, IO, 0, 2, -1); },
         {{3, 2, IO, 0, 2, 0}}},
        {"an input takes the IO inputs given",
         [](LinkLayout& l) { return l.document.AddLink(&l.input, &l.module, Plain, 2, 0, -1); },
         {{1, 3, IO, 2, 0, 0}}},
        {"a reset element takes one IO input",
         [](LinkLayout& l) { return l.document.AddLink(&l.reset, &l.module, Plain, 5, 0, -1); },
         {{7, 3, IO, 1, 0, 0}}},
        {"IO outputs value 3 leaves no trace",
         [](LinkLayout& l) { return l.document.AddLink(&l.output, &l.module, Feedback, 0, 3, -1); }, {}},
        {"two outputs accept neither",
         [](LinkLayout& l) { return l.document.AddLink(&l.output, &l.output2, Plain, 0, 0, -1); }, {}},
        {"no element", [](LinkLayout& l) { return l.document.AddLink(nullptr, &l.output, Plain, 0, 0, -1); }, {}},
        {"linkage forbidden",
         [](LinkLayout& l) {
             l.input.SetAllowLinkage(0);
             return l.document.AddLink(&l.input, &l.output, Plain, 0, 0, -1);
         },
         {}},
        {"without edit rights",
         [this](LinkLayout& l) {
             app.canEdit = false;
             const int made = l.document.AddLink(&l.input, &l.output, Plain, 0, 0, -1);
             app.canEdit = true;
             return made;
         },
         {}},
    };
    for (const auto& c : cases) {
        LinkLayout fresh;
        EXPECT_EQ(c.add(fresh), c.links.empty() ? 0 : 1) << c.name;
        EXPECT_EQ(fresh.rows(), c.links) << c.name;
        EXPECT_TRUE(fresh.consistent()) << c.name;
    }
}

TEST_F(LayoutLinks, ThePlainKindMatchesAnyKindInOneDirection)
{
    ASSERT_EQ(document.AddLink(&s.input, &s.output, Off, 0, 0, -1), 1);
    EXPECT_EQ(document.AddLink(&s.input, &s.output, Plain, 0, 0, -1), 0);
    EXPECT_EQ(document.AddLink(&s.input, &s.output, IO, 0, 0, -1), 1);
    EXPECT_EQ(document.AddLink(&s.output, &s.input, IO, 0, 0, -1), 0);
    EXPECT_EQ(document.LayoutLinkExists(&s.input, &s.output, Plain), 1);
    EXPECT_EQ(document.LayoutLinkExists(&s.output, &s.input, Plain), 0);
    EXPECT_EQ(document.LayoutLinkExists(&s.input, &s.output, Feedback), 0);
    std::unique_ptr<CLayoutLink> loose(looseLink(1, 2));
    loose->SetSWType(IO);
    EXPECT_EQ(document.LayoutLinkExists(loose.get()), 1);
    loose->SetSWType(Plain);
    EXPECT_EQ(document.LayoutLinkExists(loose.get()), 0);
    EXPECT_EQ(s.rows(), (std::vector<LinkRow>{{1, 2, Off, 0, 0, 0}, {1, 2, IO, 0, 0, 0}}));
}

TEST_F(LayoutLinks, ARelayEndingAChainCarriesOnlyTheFunctionOfItsNewLink)
{
    document.GetPLGfxData().GetSafetyFunctionMap()[5];
    ASSERT_EQ(document.AddLink(&s.input, &s.auxRelay, Plain, 0, 0, 5), 1);
    ASSERT_EQ(document.AddLink(&s.auxRelay, &s.output, Plain, 0, 0, 5), 1);
    EXPECT_EQ(s.rows(), (std::vector<LinkRow>{{1, 4, Plain, 0, 0, 0}, {4, 2, Plain, 0, 0, 5}}));
    // Driving an output, the relay no longer ends the chain.
    ASSERT_EQ(document.AddLink(&s.auxRelay, &s.output2, Plain, 0, 0, 5), 1);
    EXPECT_EQ(std::get<5>(s.rows()[1]), 5);
    // A failed link leaves the references as they were.
    LinkLayout other;
    other.document.GetPLGfxData().GetSafetyFunctionMap()[5];
    ASSERT_EQ(other.document.AddLink(&other.input, &other.auxRelay, Plain, 0, 0, 5), 1);
    EXPECT_EQ(other.document.AddLink(&other.auxRelay, &other.module, Feedback, 0, 3, 5), 0);
    EXPECT_EQ(other.rows(), (std::vector<LinkRow>{{1, 4, Plain, 0, 0, 5}}));
}

TEST_F(LayoutLinks, OnlyTheDiagramModelsFunctionsAreReferenced)
{
    document.GetPLGfxData().GetSafetyFunctionMap()[5];
    EXPECT_EQ(document.AddLink(&s.input, &s.block, Plain, 0, 0, 6), 1);
    document.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
    EXPECT_EQ(document.AddLink(&s.input, &s.output, Plain, 0, 0, 5), 1);
    EXPECT_EQ(s.rows(), (std::vector<LinkRow>{{1, 6, Plain, 0, 0, 0}, {1, 2, Plain, 0, 0, 0}}));
}

TEST_F(LayoutLinks, SetupLinkFillsALinkWithoutListingIt)
{
    CLayoutLink link;
    link.SetIOInConsume(4);
    EXPECT_EQ(document.SetupLink(0, 2, &link, &s.output, &s.input), 0);
    EXPECT_EQ(document.SetupLink(0, 2, &link, &s.input, &s.output), 1);
    EXPECT_EQ(rowOf(link), (LinkRow{1, 2, Plain, 4, 2, 0}));
    EXPECT_EQ(link.GetFirstContainerId(), -1);
    EXPECT_TRUE(document.GetLayoutLinkLst().empty());
    EXPECT_EQ(document.SetupLink(0, 0, nullptr, &s.input, &s.output), 0);
}

TEST_F(LayoutLinks, CapacityChecksOfTheLinkDialogs)
{
    CLayoutInputElement& input2 = s.layout.place<CLayoutInputElement>(10, FixtureTypes::Input);
    ASSERT_EQ(document.AddLink(&s.input, &s.bridge, Plain, 0, 0, -1), 1);
    ASSERT_EQ(document.AddLink(&s.input, &s.module, Plain, 1, 0, -1), 1);
    ASSERT_EQ(document.AddLink(&s.module, &s.output, IO, 0, 0, -1), 1);
    ASSERT_EQ(document.AddLink(&s.relay, &s.output, Plain, 0, 0, -1), 1);

    EXPECT_EQ(document.AlreadyLinked(s.bridge, &s.input), 1);
    EXPECT_EQ(document.AlreadyLinked(s.bridge, &s.output), 0);
    EXPECT_EQ(document.AlreadyLinked(input2, &s.bridge), 0);
    EXPECT_EQ(document.CanLinkRelayToElement(&s.relay, &s.output), 0);
    EXPECT_EQ(document.CanLinkRelayToElement(&s.relay, &s.output2), 1);
    EXPECT_EQ(document.CanLinkRelayToElement(&s.relay, &s.input), 0);
    // The bridge's one input is used, its one output is free.
    EXPECT_EQ(document.CanLinkBridgeToElement(&s.bridge, &input2, 0), 0);
    EXPECT_EQ(document.CanLinkBridgeToElement(&s.bridge, &input2, 1), 1);
    EXPECT_EQ(document.CanLinkBridgeToElement(&s.bridge, &s.output, 0), 1);
    EXPECT_EQ(document.CanLinkBridgeToElement(&s.bridge, &s.input, 1), 0);

    // One input and one output of the module's two each are used.
    const struct
    {
        quint32 signalCount;
        int mode;
        CLayoutElement* other;
        int result;
    } cases[] = {
        {1, 0, &input2, 1},  {2, 0, &input2, 0},     {1, 0, &s.reset, 1},    {1, 0, &s.output2, 1},
        {1, 1, &s.output2, 1}, {2, 0, &s.auxRelay, 0}, {1, 2, &s.auxRelay, 1}, {1, 1, &s.auxRelay, 1},
        {1, 0, &s.relay, 0}, {1, 0, &s.block, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(document.CanLinkIOModuleToElement(c.signalCount, c.mode, &s.module, c.other), c.result)
            << c.signalCount << " " << c.mode << " " << c.other->GetId();
    s.module.SetMaxOutputs(1);
    EXPECT_EQ(document.CanLinkIOModuleToElement(1, 0, &s.module, &s.output2), 0);
    EXPECT_EQ(document.CanLinkIOModuleToElement(1, 1, &s.module, &s.output2), 1);
    s.module.SetMaxInputs(0);
    EXPECT_EQ(document.CanLinkIOModuleToElement(0, 0, &s.module, &input2), 0);
}

TEST_F(LayoutLinks, ASafetyRelayIsLinkedToItsInputsAndOutputs)
{
    const CLayoutObjectList inputs{&s.input, &s.output};
    const CLayoutObjectList outputs{&s.output, &s.input, &s.output2};
    EXPECT_EQ(document.LinkElementsToSRelay(&s.relay, &inputs, &outputs), 3);
    EXPECT_EQ(s.rows(),
              (std::vector<LinkRow>{{1, 5, Plain, 0, 0, 0}, {5, 2, Plain, 0, 0, 0}, {5, 9, Plain, 0, 0, 0}}));
    EXPECT_EQ(document.LinkElementsToSRelay(&s.relay, nullptr, nullptr), 0);
    EXPECT_EQ(document.LinkElementsToSRelay(nullptr, &inputs, &outputs), 0);
    EXPECT_TRUE(s.consistent());
}

TEST_F(LayoutLinks, PastedLinksAreTakenOrDeleted)
{
    ASSERT_EQ(document.AddLink(&s.input, &s.output, Plain, 0, 0, -1), 1);
    CLayoutLink* taken = looseLink(1, 6);
    CLayoutLink* twice = looseLink(1, 5);
    CLayoutObjectList pasted{taken, looseLink(1, 2), looseLink(1, 99), looseLink(2, 1), twice, twice};
    EXPECT_EQ(document.AddLinksToLayout(3, 0, &pasted), 2);
    EXPECT_EQ(pasted, (CLayoutObjectList{taken, twice}));
    EXPECT_EQ(s.rows(),
              (std::vector<LinkRow>{{1, 2, Plain, 0, 0, 0}, {1, 6, Plain, 3, 0, 0}, {1, 5, Plain, 3, 0, 0}}));
    EXPECT_TRUE(s.consistent());
    EXPECT_EQ(document.AddLinksToLayout(0, 0, nullptr), 0);

    // Refused, the document takes none: the list is emptied of links no one would own.
    app.canEdit = false;
    CLayoutObjectList refused{looseLink(1, 9)};
    EXPECT_EQ(document.AddLinksToLayout(0, 0, &refused), 0);
    EXPECT_TRUE(refused.empty());
    EXPECT_EQ(document.GetLayoutLinkLst().size(), 3u);
}

TEST_F(LayoutLinks, CopyingTheLinksOfAnElementOfTheSameClass)
{
    CLayoutInputElement& copy = s.layout.place<CLayoutInputElement>(10, FixtureTypes::Input);
    document.GetPLGfxData().GetSafetyFunctionMap()[5];
    ASSERT_EQ(document.AddLink(&s.input, &s.output, Plain, 0, 0, 5), 1);
    ASSERT_EQ(document.AddLink(&s.input, &s.module, Plain, 1, 0, -1), 1);
    ASSERT_EQ(document.AddLink(&s.reset, &s.input, Off, 0, 0, -1), 1);

    EXPECT_EQ(document.CopyElementLinks(&s.input, &s.output2, CLayoutElement::CopyAll), 0);
    EXPECT_EQ(document.CopyElementLinks(&s.input, &copy, CLayoutElement::CopyLinks), 2);
    EXPECT_EQ(document.CopyElementLinks(&s.input, &copy, CLayoutElement::CopyAll), 0);
    const std::vector<LinkRow> rows = s.rows();
    EXPECT_EQ(std::vector<LinkRow>(rows.begin() + 3, rows.end()),
              (std::vector<LinkRow>{{10, 2, Plain, 0, 0, 0}, {7, 10, Off, 0, 0, 0}}));

    CLayoutInputElement& withFunctions = s.layout.place<CLayoutInputElement>(11, FixtureTypes::Input);
    EXPECT_EQ(document.CopyElementLinks(&s.input, &withFunctions, CLayoutElement::CopyTriggeredFunctions), 2);
    EXPECT_EQ(s.rows()[5], (LinkRow{11, 2, Plain, 0, 0, 5}));
    EXPECT_TRUE(s.consistent());
}

TEST_F(LayoutLinks, ContainersCopyTheLinksOfTheirElementsPairByPair)
{
    auto& from = s.layout.place<CLayoutContainer>(50, FixtureTypes::Container);
    auto& fromInput = s.layout.place<CLayoutInputElement>(51, FixtureTypes::Input, &from);
    s.layout.place<CLayoutOutputElement>(52, FixtureTypes::Output, &from);
    auto& to = s.layout.place<CLayoutContainer>(60, FixtureTypes::Container);
    s.layout.place<CLayoutInputElement>(61, FixtureTypes::Input, &to);
    s.layout.place<CLayoutOutputElement>(62, FixtureTypes::Output, &to);
    auto& different = s.layout.place<CLayoutContainer>(70, FixtureTypes::Container);
    s.layout.place<CLayoutOutputElement>(71, FixtureTypes::Output, &different);
    s.layout.place<CLayoutInputElement>(72, FixtureTypes::Input, &different);
    ASSERT_EQ(document.AddLink(&fromInput, &s.output, Plain, 0, 0, -1), 1);
    ASSERT_EQ(document.AddLink(&s.module, &s.output, IO, 0, 0, -1), 1);

    EXPECT_EQ(document.CopyElementLinks(&from, &different, CLayoutElement::CopyAll), 0);
    EXPECT_EQ(document.CopyElementLinks(&from, &to, CLayoutElement::CopyAll), 1);
    EXPECT_EQ(s.rows().back(), (LinkRow{61, 2, Plain, 0, 0, 0}));
    EXPECT_TRUE(s.consistent());
}

TEST_F(LayoutLinks, TheUserPicksTheElementToCopyLinksFrom)
{
    CLayoutInputElement& copy = s.layout.place<CLayoutInputElement>(10, FixtureTypes::Input);
    ASSERT_EQ(document.AddLink(&s.input, &s.output, Plain, 0, 0, -1), 1);
    EXPECT_EQ(document.DoCopyElementLinks(nullptr, &copy), 0);
    document.SetDialogs(&dialogs);
    EXPECT_EQ(document.DoCopyElementLinks(nullptr, &copy), 0);
    EXPECT_EQ(dialogs.offeredClass, CLayoutInputElement::staticClass());
    EXPECT_EQ(dialogs.leftOut, std::set<long>{10});
    dialogs.pickedElements = std::vector<CLayoutElement*>{&s.input, &s.input};
    EXPECT_EQ(document.DoCopyElementLinks(nullptr, &copy), 0);
    dialogs.pickedElements = std::vector<CLayoutElement*>{&s.input};
    EXPECT_EQ(document.DoCopyElementLinks(nullptr, &copy), 1);
    EXPECT_EQ(s.rows().back(), (LinkRow{10, 2, Plain, 0, 0, 0}));
    EXPECT_EQ(document.DoCopyElementLinks(nullptr, nullptr), 0);
    EXPECT_EQ(dialogs.pickerShown, 3);
}

TEST_F(LayoutLinks, CopiedLinksReplaceTheElementsOwn)
{
    CLayoutInputElement& copy = s.layout.place<CLayoutInputElement>(10, FixtureTypes::Input);
    ASSERT_EQ(document.AddLink(&s.input, &s.output, Plain, 0, 0, -1), 1);
    ASSERT_EQ(document.AddLink(&copy, &s.output, Plain, 0, 0, 4), 1);
    ASSERT_EQ(document.AddLink(&copy, &s.block, Plain, 0, 0, -1), 1);
    document.SetDialogs(&dialogs);
    dialogs.pickedElements = std::vector<CLayoutElement*>{&s.input};
    EXPECT_EQ(document.DoCopyElementLinks(nullptr, &copy), 1);
    EXPECT_EQ(s.rows(), (std::vector<LinkRow>{{1, 2, Plain, 0, 0, 0}, {10, 2, Plain, 0, 0, 0}}))
        << "a link both had is there once, as the copy gives it";
    EXPECT_TRUE(s.consistent());

    dialogs.pickerShown = 0;
    app.canEdit = false;
    EXPECT_EQ(document.DoCopyElementLinks(nullptr, &copy), 0);
    EXPECT_EQ(dialogs.pickerShown, 0) << "a user who may not edit is not asked";
    EXPECT_EQ(s.rows().size(), 2u);
}

TEST_F(LayoutLinks, TargetsTradeTheirLinksForThoseOfThePickedElement)
{
    QWidget view;
    document.SetFrame(&frame);
    document.SetDialogs(&dialogs);
    ASSERT_EQ(document.AddLink(&s.module, &s.output, IO, 0, 0, -1), 1);
    ASSERT_EQ(document.AddLink(&s.output, &s.module, Feedback, 0, 1, -1), 1);
    ASSERT_EQ(document.AddLink(&s.relay, &s.output2, Plain, 0, 0, -1), 1);
    const std::vector<CLayoutObject*> targets{&s.output2};

    EXPECT_EQ(document.CopyLinkFromElement(&view, CLayoutOutputElement::staticClass(), targets), 0);
    EXPECT_EQ(dialogs.leftOut, std::set<long>{9});
    EXPECT_TRUE(frame.steps.isEmpty());
    EXPECT_FALSE(document.IsModified());

    dialogs.pickedElements = std::vector<CLayoutElement*>{&s.output};
    EXPECT_EQ(document.CopyLinkFromElement(&view, CLayoutOutputElement::staticClass(), targets), 1);
    // The module has two outputs: the IO output is copied, the feedback finds no second input.
    EXPECT_EQ(s.rows(), (std::vector<LinkRow>{{3, 2, IO, 0, 1, 0}, {2, 3, Feedback, 1, 0, 0}, {3, 9, IO, 0, 1, 0}}));
    EXPECT_EQ(frame.steps, (QStringList{QStringLiteral("InvalidateView 1"), QStringLiteral("UpdateLayoutViewTabs 1")}));
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(dialogs.pickerParent, &view);
    EXPECT_EQ(document.CopyLinkFromElement(&view, nullptr, targets), 0);
    EXPECT_EQ(document.CopyLinkFromElement(&view, CLayoutOutputElement::staticClass(), {}), 0);
    EXPECT_TRUE(s.consistent());
    document.SetFrame(nullptr);
}

TEST_F(LayoutLinks, DeletingTheLinksOfAnElement)
{
    QWidget view;
    auto& box = s.layout.place<CLayoutContainer>(50, FixtureTypes::Container);
    auto& held = s.layout.place<CLayoutInputElement>(51, FixtureTypes::Input, &box);
    ASSERT_EQ(document.AddLink(&held, &s.block, Plain, 0, 0, -1), 1);
    ASSERT_EQ(document.AddLink(&s.input, &s.block, Plain, 0, 0, -1), 1);
    ASSERT_EQ(document.AddLink(&s.input, &s.output, Plain, 0, 0, -1), 1);
    s.block.SetValidStatus(1);
    document.SetFrame(&frame);

    EXPECT_EQ(document.DeleteElementLinks(&view, &s.output2), 0);
    EXPECT_EQ(document.DeleteElementLinks(&view, &box), 1);
    EXPECT_EQ(s.block.IsValid(), 0);
    EXPECT_EQ(document.DeleteElementLinks(nullptr, &s.input), 2);
    EXPECT_TRUE(document.GetLayoutLinkLst().empty());
    EXPECT_TRUE(s.consistent());
    EXPECT_EQ(frame.steps, QStringList{QStringLiteral("InvalidateView 1")});
    EXPECT_EQ(document.DeleteElementLinks(&view, nullptr), 0);
    document.SetFrame(nullptr);
}

TEST_F(LayoutLinks, DeletingEveryLinkCountsTheElementsVisitedPlusOne)
{
    CMovrekDoc empty;
    empty.SetFrame(&frame);
    EXPECT_EQ(empty.DeleteAllLayoutLinks(nullptr), 1u);
    EXPECT_EQ(frame.steps, (QStringList{QStringLiteral("SetProgressBar 0"), QStringLiteral("SetProgressBar 0")}));
    EXPECT_FALSE(empty.IsModified());
    empty.SetFrame(nullptr);

    QWidget view;
    ASSERT_EQ(document.AddLink(&s.input, &s.output, Plain, 0, 0, -1), 1);
    ASSERT_EQ(document.AddLink(&s.relay, &s.output, Plain, 0, 0, -1), 1);
    EXPECT_EQ(document.DeleteAllLayoutLinks(&view), 10u);
    EXPECT_TRUE(document.GetLayoutLinkLst().empty());
    EXPECT_TRUE(s.consistent());
    EXPECT_TRUE(document.IsModified());
}

TEST_F(LayoutLinks, LinksToMissingElementsAreDeleted)
{
    auto* box = new CLayoutContainer;
    box->SetId(50);
    auto* held = new CLayoutInputElement;
    held->SetId(51);
    box->Add(held);
    auto* output = new CLayoutOutputElement;
    output->SetId(2);
    CLayoutObjectList elements{box, output};
    CLayoutLink* kept = looseLink(51, 2);
    CLayoutLink* missing = looseLink(51, 3);
    CLayoutObjectList links{kept, missing, looseLink(-1, 2), missing};
    CMovrekDoc::DeleteMissingLinks(elements, links);
    EXPECT_EQ(links, CLayoutObjectList{kept});
    delete kept;
    delete box;
    delete output;
}

TEST_F(LayoutLinks, LinksReadAreBoundToTheirElements)
{
    auto& box = s.layout.place<CLayoutContainer>(50, FixtureTypes::Container);
    auto& heldInput = s.layout.place<CLayoutInputElement>(1, FixtureTypes::Input, &box);
    auto& heldOutput = s.layout.place<CLayoutOutputElement>(52, FixtureTypes::Output, &box);
    CLayoutObjectList& links = document.GetLayoutLinkLst();
    // The held input shares its id with the top-level input: the container names it.
    links.push_back(looseLink(1, 2, 50));
    links.push_back(looseLink(1, 50, -1, 52));
    links.push_back(looseLink(1, 99));
    links.push_back(looseLink(2, 1));
    document.LayoutLinksUpdate();

    const auto* first = static_cast<CLayoutLink*>(links.front());
    const auto* second = static_cast<CLayoutLink*>(*std::next(links.begin()));
    EXPECT_EQ(first->GetInputElement(), &heldInput);
    EXPECT_EQ(first->GetOutputElement(), &s.output);
    EXPECT_EQ(first->GetFirstContainerId(), -1);
    EXPECT_EQ(second->GetInputElement(), &s.input);
    EXPECT_EQ(second->GetOutputElement(), &heldOutput);
    EXPECT_EQ(second->GetSubOutputId(), -1);
    for (auto it = std::next(links.begin(), 2); it != links.end(); ++it)
        EXPECT_EQ(static_cast<CLayoutLink*>(*it)->GetInputElement(), nullptr);
    EXPECT_EQ(heldInput.GetLinkCount(), 1);
    EXPECT_EQ(s.input.GetLinkCount(), 1);
    // A second run binds nothing twice.
    document.LayoutLinksUpdate();
    EXPECT_EQ(s.input.GetLinkCount(), 1);
}

TEST_F(LayoutLinks, FilesUpTo198MoveRelayFunctionsIntoTheRelay)
{
    const struct
    {
        quint32 version;
        bool moved;
    } cases[] = {{0x00010062, true}, {0x00010063, false}, {0x00000010, false}};
    for (const auto& c : cases) {
        LinkLayout old;
        auto& second = old.layout.place<CLayoutSafetyRelay>(10, FixtureTypes::SafetyRelay);
        old.layout.place<CLayoutInputElement>(11, FixtureTypes::Input);
        CLayoutObjectList& links = old.document.GetLayoutLinkLst();
        // 1 -> relay 5 -> output 2 (function 7), relay 5 -> relay 4 (aux) -> output 9 (function
        // 8); 1 and 11 -> relay 10 -> output 2 (function 6).
        const std::vector<std::pair<long, long>> ends{{1, 5}, {5, 2}, {5, 4}, {4, 9}, {1, 10}, {11, 10}, {10, 2}};
        for (const auto& [from, to] : ends)
            links.push_back(looseLink(from, to));
        const std::map<size_t, long> refs{{1, 7}, {3, 8}, {6, 6}};
        for (const auto& [index, ref] : refs)
            static_cast<CLayoutLink*>(*std::next(links.begin(), long(index)))->SetSFRef(ref);
        app.SetFileVersionBeingRead(c.version);
        old.document.LayoutLinksUpdate();

        std::vector<long> after;
        for (const CLayoutObject* link : links)
            after.push_back(static_cast<const CLayoutLink*>(link)->GetSFRef());
        EXPECT_EQ(after, c.moved ? std::vector<long>(7, 0) : (std::vector<long>{0, 7, 0, 8, 0, 0, 6})) << c.version;
        const CSafeFunctionTable::Table moved{{7, {{1, 2}}}};
        EXPECT_EQ(old.relay.GetSFTable().GetTable(), c.moved ? moved : CSafeFunctionTable::Table{}) << c.version;
        EXPECT_EQ(second.GetSFTable().GetCount(), 0) << c.version;
        EXPECT_TRUE(old.consistent());
    }
    app.SetFileVersionBeingRead(IAppInterface::CurrentDocVersion);
}

TEST_F(LayoutLinks, DeletingALinkCascadesAlongItsRoutes)
{
    QWidget view;
    CLayoutInputElement& other = s.layout.place<CLayoutInputElement>(10, FixtureTypes::Input);
    s.input.SetRect(QRect(0, 0, 10, 10));
    s.relay.SetRect(QRect(100, 0, 10, 10));
    s.output.SetRect(QRect(200, 0, 10, 10));
    // 1 -> relay 5 -> output 2, 10 -> relay 5, 1 -> block 6 -> output 9, module 3 -> output 2.
    ASSERT_EQ(document.AddLink(&s.input, &s.relay, Plain, 0, 0, -1), 1);
    ASSERT_EQ(document.AddLink(&s.relay, &s.output, Plain, 0, 0, -1), 1);
    ASSERT_EQ(document.AddLink(&other, &s.relay, Plain, 0, 0, -1), 1);
    ASSERT_EQ(document.AddLink(&s.input, &s.block, Plain, 0, 0, -1), 1);
    ASSERT_EQ(document.AddLink(&s.block, &s.output2, Plain, 0, 0, -1), 1);
    ASSERT_EQ(document.AddLink(&s.module, &s.output, IO, 0, 0, -1), 1);
    const auto linkAt = [&](int index) {
        return static_cast<CLayoutLink*>(*std::next(document.GetLayoutLinkLst().begin(), index));
    };
    CLayoutLink* inputToRelay = linkAt(0);
    CLayoutLink* relayToOutput = linkAt(1);
    CLayoutLink* inputToBlock = linkAt(3);
    CLayoutLink* moduleToOutput = linkAt(5);
    s.relay.GetSFTable().Add(7, 1, 2);
    s.relay.GetSFTable().Add(8, 10, 2);
    const ValidationParamList tests(0);
    inputToRelay->ReplaceStepByStepValParams(2, tests);
    inputToBlock->ReplaceStepByStepValParams(9, tests);
    s.block.SetValidStatus(1);
    document.SetFrame(&frame);

    // Another route joins input 1 to the relay, and the relay to output 2.
    EXPECT_EQ(document.DeleteLink(&view, inputToBlock), 1);
    EXPECT_EQ(s.block.IsValid(), 0);
    EXPECT_EQ(document.DeleteLink(&view, moduleToOutput), 1);
    EXPECT_EQ(s.relay.GetSFTable().GetCount(), 2);
    EXPECT_EQ(inputToRelay->GetStepByStepValParamCount(2), 0);

    frame.steps.clear();
    QRect linkArea;
    relayToOutput->GetRect(linkArea);
    EXPECT_EQ(document.DeleteLink(&view, relayToOutput), 1);
    EXPECT_EQ(s.relay.GetSFTable().GetCount(), 0);
    EXPECT_EQ(inputToRelay->GetStepByStepValParamCount(2), -1);
    EXPECT_EQ(frame.steps, (QStringList{QStringLiteral("MarkSRSLogOutOfDate 1"),
                                        QStringLiteral("InvalidateLayoutRect 1 %1,%2 %3x%4")
                                            .arg(linkArea.x())
                                            .arg(linkArea.y())
                                            .arg(linkArea.width())
                                            .arg(linkArea.height()),
                                        QStringLiteral("InvalidateLayoutRect 1 200,0 10x10"),
                                        QStringLiteral("InvalidateLayoutRect 1 100,0 10x10")}));
    EXPECT_EQ(s.rows(),
              (std::vector<LinkRow>{{1, 5, Plain, 0, 0, 0}, {10, 5, Plain, 0, 0, 0}, {6, 9, Plain, 0, 0, 0}}));
    EXPECT_TRUE(s.consistent());

    // The input leaves the relay's functions once no route joins them.
    s.relay.GetSFTable().Add(9, 1, 10);
    EXPECT_EQ(document.DeleteLink(nullptr, inputToRelay), 1);
    EXPECT_EQ(s.relay.GetSFTable().GetCount(), 0);

    CLayoutLink stranger;
    EXPECT_EQ(document.DeleteLink(&view, &stranger), 0);
    EXPECT_EQ(document.DeleteLink(&view, nullptr), 0);
    app.canEdit = false;
    EXPECT_EQ(document.DeleteLink(&view, linkAt(0)), 0);
    EXPECT_EQ(document.GetLayoutLinkLst().size(), 2u);
    document.SetFrame(nullptr);
}
