#include "LinkedLayout.h"

#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutBridgeParalel.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutResetElement.h"
#include "layout/CLayoutSafetyRelay.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <random>

using namespace LayoutMatrixSpace;

namespace {

// A reset and three inputs, the third fed from the first through a series bridge; two logic
// blocks; a parallel bridge into a loop of two safety relays and a bridge; a chain of
// auxiliary relays; an IO module with a feedback link from an output. Links are numbered
// k1.. in the order made.
class RoutesLayout : public ::testing::Test
{
protected:
    template <class Element>
    Element* add(long id, int accessPoint = -1)
    {
        Element& added = layout.add<Element>(id);
        added.SetAccessPointId(accessPoint, 0);
        return &added;
    }

    CLayoutLink* link(CLayoutElement* a, CLayoutElement* b)
    {
        CLayoutLink* made = layout.AddLink(a, b);
        EXPECT_NE(made, nullptr);
        return made;
    }

    const CLayoutObjectList* links() const { return layout.links(); }

    static std::vector<long> ids(const LayoutElementArray& elements)
    {
        std::vector<long> result;
        for (const CLayoutElement* element : elements)
            result.push_back(element->GetId());
        return result;
    }

    static std::vector<long> ids(const CLayoutObjectList& elements)
    {
        std::vector<long> result;
        for (const CLayoutObject* object : elements)
            result.push_back(static_cast<const CLayoutElement*>(object)->GetId());
        return result;
    }

    static std::vector<std::vector<long>> ids(const LayoutRouteList& routes)
    {
        std::vector<std::vector<long>> result;
        for (const LayoutRoute& route : routes) {
            result.emplace_back();
            for (const CLayoutElement* element : route)
                result.back().push_back(element->GetId());
        }
        return result;
    }

    std::vector<std::vector<long>> routes(const CLayoutElement* from, long to, int direction, int skipIO = 0)
    {
        LayoutRouteList found{{from}};
        const int count = from->GetRoutesToElementIdByDirection(links(), to, direction, found, skipIO);
        EXPECT_EQ(count, int(found.size()));
        return ids(found);
    }

    LinkedLayout layout;
    CLayoutInputElement* I1 = add<CLayoutInputElement>(1);
    CLayoutInputElement* I2 = add<CLayoutInputElement>(2);
    CLayoutInputElement* I3 = add<CLayoutInputElement>(3);
    CLayoutResetElement* R = add<CLayoutResetElement>(10);
    CLayoutBridge* B = add<CLayoutBridge>(20);
    CLayoutBridgeParalel* BP = add<CLayoutBridgeParalel>(21);
    CLayoutBridge* B2 = add<CLayoutBridge>(22);
    CLayoutLogicBlock* L1 = add<CLayoutLogicBlock>(30);
    CLayoutLogicBlock* L2 = add<CLayoutLogicBlock>(31);
    CLayoutSafetyRelay* SR1 = add<CLayoutSafetyRelay>(40);
    CLayoutSafetyRelay* SR2 = add<CLayoutSafetyRelay>(41);
    CLayoutAuxRelay* A1 = add<CLayoutAuxRelay>(50, 500);
    CLayoutAuxRelay* A2 = add<CLayoutAuxRelay>(51);
    CLayoutAuxRelay* A3 = add<CLayoutAuxRelay>(52, 400);
    CLayoutIOModule* M = add<CLayoutIOModule>(60);
    CLayoutOutputElement* O1 = add<CLayoutOutputElement>(70, 100);
    CLayoutOutputElement* O2 = add<CLayoutOutputElement>(71, 200);
    CLayoutOutputElement* O3 = add<CLayoutOutputElement>(72, 300);

    CLayoutLink* k1 = link(R, I1);
    CLayoutLink* k2 = link(I1, L1);
    CLayoutLink* k3 = link(I2, L1);
    CLayoutLink* k4 = link(L1, O1);
    CLayoutLink* k5 = link(I1, B);
    CLayoutLink* k6 = link(B, I3);
    CLayoutLink* k7 = link(I3, O2);
    CLayoutLink* k8 = link(I3, L2);
    CLayoutLink* k9 = link(L2, O2);
    CLayoutLink* k10 = link(I2, BP);
    CLayoutLink* k11 = link(I3, BP);
    CLayoutLink* k12 = link(BP, SR1);
    CLayoutLink* k13 = link(SR1, SR2);
    CLayoutLink* k14 = link(SR2, B2);
    CLayoutLink* k15 = link(B2, SR1);
    CLayoutLink* k16 = link(SR2, A1);
    CLayoutLink* k17 = link(A1, A2);
    CLayoutLink* k18 = link(A2, O3);
    CLayoutLink* k19 = link(I2, M);
    CLayoutLink* k20 = link(M, O3);
    CLayoutLink* k21 = layout.AddLink(O1, M, CLayoutLink::FeedbackLink, 1, 1);
    CLayoutLink* k22 = link(L2, A3);
};

using Ids = std::vector<long>;

TEST_F(RoutesLayout, NeighboursFollowTheDirectionAndTheLinkKinds)
{
    ASSERT_NE(k21, nullptr);
    EXPECT_EQ(k19->GetSWType(), CLayoutLink::IOLink);
    LayoutElementArray found;
    EXPECT_EQ(I1->GetListOfLinkedElements(links(), found, 1, 1), 2);
    EXPECT_EQ(ids(found), (Ids{30, 20}));
    I1->GetListOfLinkedElements(links(), found, 2, 1);
    EXPECT_EQ(ids(found), (Ids{10}));
    I1->GetListOfLinkedElements(links(), found, 3, 0);
    EXPECT_EQ(ids(found), (Ids{10, 10, 30, 20}));
    // The feedback link is a neighbour link but is not followed by id.
    O1->GetListOfLinkedElements(links(), found, 1, 1);
    EXPECT_EQ(ids(found), (Ids{60}));
    EXPECT_EQ(O1->GetListOfLinkedElementsFollowId(links(), found, 1, 1, 0), 0);
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(M->GetAllLinkedElements(links(), found), 2);
    EXPECT_EQ(ids(found), (Ids{2, 72}));
    EXPECT_EQ(M->GetListOfLinkedElementsFollowId(links(), found, 3, 1, 1), 0);
    // Only links leaving I3 downstream, only links entering it upstream.
    I3->GetListOfLinkedElementsFollowId(links(), found, 1, 1, 0);
    EXPECT_EQ(ids(found), (Ids{71, 31, 21}));
    I3->GetListOfLinkedElementsFollowId(links(), found, 2, 1, 0);
    EXPECT_EQ(ids(found), (Ids{20}));

    // Without links, or without the list, the caller's array stays as it was.
    CLayoutOutputElement alone;
    found.assign(1, I1);
    EXPECT_EQ(alone.GetListOfLinkedElements(links(), found, 3, 1), 0);
    EXPECT_EQ(alone.GetListOfLinkedElementsFollowId(links(), found, 3, 1, 0), 0);
    EXPECT_EQ(I1->GetListOfLinkedElements(nullptr, found, 3, 1), 0);
    EXPECT_EQ(ids(found), (Ids{1}));
    EXPECT_EQ(alone.GetNumOfConnectedAdjacentInputs(links()), 0);
}

TEST_F(RoutesLayout, LinkedElementsOfAClassAndById)
{
    CLayoutObjectList found;
    EXPECT_EQ(L1->GetLinkedInputElementsOfClass(links(), CLayoutInputElement::staticClass(), found, 1), 2);
    EXPECT_EQ(ids(found), (Ids{1, 2}));
    EXPECT_EQ(SR2->GetLinkedOutputElementsOfClass(links(), CLayoutElement::staticClass(), found, 0), 4);
    EXPECT_EQ(ids(found), (Ids{1, 2, 22, 50}));
    EXPECT_EQ(SR2->GetLinkedOutputElementsOfClass(links(), CLayoutAuxRelay::staticClass(), found, 1), 1);
    EXPECT_EQ(SR2->GetLinkedOutputElementsOfClass(nullptr, CLayoutAuxRelay::staticClass(), found, 1), 0);
    EXPECT_EQ(ids(found), (Ids{50}));

    EXPECT_EQ(I3->GetLinkElementById(links(), 20), B);
    EXPECT_EQ(I3->GetLinkElementById(links(), 71), O2);
    EXPECT_EQ(I3->GetLinkElementById(links(), 999), nullptr);
    EXPECT_EQ(I3->GetLinkElementById(nullptr, 20), nullptr);
    EXPECT_EQ(I3->GetLinkToAdjacentElementById(links(), 31, 1), k8);
    EXPECT_EQ(I3->GetLinkToAdjacentElementById(links(), 20, 2), k6);
    EXPECT_EQ(I3->GetLinkToAdjacentElementById(links(), 20, 1), nullptr);
    EXPECT_EQ(I2->GetAdjacentIOModuleLink(links()), k19);
    EXPECT_EQ(O1->GetAdjacentIOModuleLink(links()), k21);
    EXPECT_EQ(I2->HasIOModuleLink(links()), 1);
    EXPECT_EQ(I1->HasIOModuleLink(links()), 0);
    EXPECT_EQ(I3->GetAdjacentLogicBlockLink(links(), 31), k8);
    EXPECT_EQ(I3->GetAdjacentLogicBlockLink(links(), 30), nullptr);

    EXPECT_EQ(L1->GetNumOfConnectedAdjacentInputs(links()), 2);
    EXPECT_EQ(L1->GetNumOfConnectedAdjacentOutputs(links()), 1);
    EXPECT_EQ(I3->GetNumOfConnectedAdjacentInputs(nullptr), 1);
    EXPECT_EQ(I3->GetNumOfConnectedAdjacentOutputs(nullptr), 3);
    EXPECT_EQ(I3->IsBridgeConnected(links()), 1);
    EXPECT_EQ(SR1->IsBridgeConnected(links()), 1);
    EXPECT_EQ(I1->IsBridgeConnected(links()), 0);
}

TEST_F(RoutesLayout, TerminalsAreTheFirstElementsOfTheClassOnEveryPath)
{
    CLayoutObjectList found;
    // The feedback link leads from O1 through the module to O3 before the bridge's branch.
    EXPECT_EQ(I1->GetTerminalElements(links(), 1, found), 3);
    EXPECT_EQ(ids(found), (Ids{70, 72, 71}));

    found.clear();
    I1->GetTerminalElementsOfClass(links(), CLayoutOutputElement::staticClass(), 1, found, 0, 1);
    EXPECT_EQ(ids(found), (Ids{71, 72, 70}));
    // Relays that drive something are walked through with the relay rule, terminals without.
    found.clear();
    I1->GetTerminalElementsOfClass(links(), CLayoutAuxRelay::staticClass(), 1, found, 0, 1);
    EXPECT_EQ(ids(found), (Ids{52}));
    found.clear();
    I1->GetTerminalElementsOfClass(links(), CLayoutAuxRelay::staticClass(), 1, found, 0, 0);
    EXPECT_EQ(ids(found), (Ids{50, 52}));
    // Upstream the walk stops at the first input.
    found.clear();
    O2->GetTerminalElementsOfClass(links(), CLayoutInputElement::staticClass(), 2, found, 1, 1);
    EXPECT_EQ(ids(found), (Ids{3}));
    found.clear();
    SR1->GetTerminalElementsOfClass(links(), CLayoutInputElement::staticClass(), 2, found, 1, 1);
    EXPECT_EQ(ids(found), (Ids{2, 3}));
    // The IO links are the only way from I2 to the module's output.
    found.clear();
    I2->GetTerminalElementsOfClass(links(), CLayoutOutputElement::staticClass(), 1, found, 1, 1);
    EXPECT_EQ(ids(found), (Ids{72, 70}));
    found.clear();
    I2->GetTerminalElementsOfClass(links(), CLayoutIOModule::staticClass(), 1, found, 0, 1);
    EXPECT_EQ(ids(found), (Ids{60}));

    EXPECT_EQ(A1->WorksAsOutput(links()), 0);
    EXPECT_EQ(A2->HasNoAuxRelayConnected(links()), 1);
    EXPECT_EQ(A2->HasNoOutputConnected(links()), 0);
    EXPECT_EQ(A3->WorksAsOutput(links()), 1);
    EXPECT_EQ(A1->WorksAsOutput(nullptr), 1);
}

TEST_F(RoutesLayout, EveryRouteToTheTarget)
{
    EXPECT_EQ(routes(I1, 71, 1), (std::vector<Ids>{{1, 20, 3, 71}, {1, 20, 3, 31, 71}}));
    EXPECT_EQ(routes(I3, 71, 1), (std::vector<Ids>{{3, 71}, {3, 31, 71}}));
    // Upstream a route ends at the first input: none leads through the bridge to I1.
    EXPECT_EQ(routes(O2, 3, 2), (std::vector<Ids>{{71, 3}, {71, 31, 3}}));
    EXPECT_TRUE(routes(O2, 1, 2).empty());
    // Through the relays' loop, and through the IO module unless IO links are skipped.
    EXPECT_EQ(routes(SR1, 72, 1), (std::vector<Ids>{{40, 41, 50, 51, 72}}));
    EXPECT_EQ(routes(I2, 72, 1), (std::vector<Ids>{{2, 21, 40, 41, 50, 51, 72}, {2, 60, 72}}));
    EXPECT_EQ(routes(I2, 72, 1, 1), (std::vector<Ids>{{2, 21, 40, 41, 50, 51, 72}}));
    // A feedback link is no route; the target itself and an output on the way end nothing.
    EXPECT_TRUE(routes(O1, 72, 1).empty());
    EXPECT_TRUE(routes(O2, 71, 1).empty());
    EXPECT_EQ(routes(I1, 31, 1), (std::vector<Ids>{{1, 20, 3, 31}}));
    EXPECT_EQ(routes(I1, 72, 1), (std::vector<Ids>{{1, 20, 3, 21, 40, 41, 50, 51, 72}}));
}

TEST_F(RoutesLayout, RoutesThroughLogicAndAccessPointTriggers)
{
    EXPECT_EQ(I1->IsLinkedTroughtLogic(links(), 70L), 1);
    EXPECT_EQ(I3->IsLinkedTroughtLogic(links(), 71L), 0);
    EXPECT_EQ(I1->IsLinkedTroughtLogic(links(), A3), 1);
    EXPECT_EQ(I2->IsLinkedTroughtLogic(links(), O2), 0);
    EXPECT_EQ(I2->IsLinkedTroughtLogic(links(), O3), 0);
    EXPECT_EQ(I1->IsLinkedTroughtLogic(links(), static_cast<const CLayoutTypedElement*>(nullptr)), 0);

    const auto blocks = [&](const CLayoutInputElement* input, const CLayoutTypedElement* target) {
        std::vector<long> found;
        for (const CLayoutLogicBlock* block : input->GetLinkedLogicBlocks(links(), target, 0))
            found.push_back(block->GetId());
        return found;
    };
    EXPECT_EQ(blocks(I1, O2), (Ids{31}));
    EXPECT_EQ(blocks(I1, O1), (Ids{30}));
    EXPECT_EQ(blocks(I2, O3), Ids{});
    EXPECT_EQ(blocks(I1, nullptr), Ids{});

    struct Trigger
    {
        const CLayoutInputElement* input;
        long accessPoint;
        int triggers;
    };
    const Trigger cases[] = {{I1, 100, 1}, {I1, 200, 1}, {I1, 300, 1}, {I1, 400, 1},
                             {I1, 500, 0}, {I1, 999, 0}, {I2, 400, 0}, {I2, 300, 1}};
    for (const Trigger& c : cases)
        EXPECT_EQ(c.input->TriggersOutputOrAuxRelayInAccessPoint(links(), c.accessPoint), c.triggers)
            << c.input->GetId() << " " << c.accessPoint;
}

TEST_F(RoutesLayout, SafetyFunctionReferencesOfLinks)
{
    k7->SetSFRef(5);
    k8->SetSFRef(2);
    k13->SetSFRef(9);
    k14->SetSFRef(4);
    EXPECT_EQ(I3->HasSFRef(nullptr), 1);
    EXPECT_EQ(I3->HasLinksWithoutSFRef(links()), 1);
    EXPECT_EQ(L2->HasLinksWithoutSFRef(links()), 1);
    EXPECT_EQ(A1->HasSFRef(links()), 0);
    std::set<long> references{77};
    EXPECT_EQ(I3->GetLinkedSafetyFunctionRefs(references, links()), 2);
    EXPECT_EQ(references, (std::set<long>{2, 5}));
    std::vector<CLayoutLink*> found;
    EXPECT_EQ(I3->GetLinksWithSFRefs(found, links()), 2);
    EXPECT_EQ(found, (std::vector<CLayoutLink*>{k8, k7}));
    // The relay's link to an auxiliary relay cannot hold a reference.
    EXPECT_EQ(SR2->GetLinksSuitabletoHoldSFRefs(found, links()), 2);
    EXPECT_EQ(found, (std::vector<CLayoutLink*>{k14, k13}));
    EXPECT_EQ(B2->GetLinksSuitabletoHoldSFRefs(found, links()), 1);
    EXPECT_EQ(found, (std::vector<CLayoutLink*>{k14}));

    EXPECT_EQ(O2->GetLinkedSafetyFunctionByInput(3, links()), 5);
    // I1 reaches O2 through the bridge into I3.
    EXPECT_EQ(O2->GetLinkedSafetyFunctionByInput(1, links()), 5);
    EXPECT_EQ(O1->GetLinkedSafetyFunctionByInput(1, links()), -1);
    EXPECT_EQ(O2->GetLinkedSafetyFunctionByInput(3, nullptr), -1);

    EXPECT_EQ(I3->ClearAllSFRefsFromLinks(nullptr), 0);
    EXPECT_EQ(I3->ClearAllSFRefsFromLinks(links()), 4);
    EXPECT_EQ(I3->HasSFRef(links()), 0);
    EXPECT_EQ(k13->GetSFRef(), 9);
}

TEST_F(RoutesLayout, SourcesOfSafetyFunctionLinks)
{
    CLayoutSafetyRelay unfed;
    EXPECT_EQ(I1->IsSourceForSafetyFunctionLink(links()), 1);
    EXPECT_EQ(A2->IsSourceForSafetyFunctionLink(links()), 1);
    EXPECT_EQ(L1->IsSourceForSafetyFunctionLink(links()), 1);
    EXPECT_EQ(SR1->IsSourceForSafetyFunctionLink(links()), 1);
    EXPECT_EQ(unfed.IsSourceForSafetyFunctionLink(links()), 0);
    EXPECT_EQ(unfed.IsSourceForSafetyFunctionLink(nullptr), 1);
    EXPECT_EQ(B->IsSourceForSafetyFunctionLink(links()), 0);
    EXPECT_EQ(O1->IsSourceForSafetyFunctionLink(links()), 0);
    EXPECT_EQ(M->IsSourceForSafetyFunctionLink(links()), 0);
}

TEST_F(RoutesLayout, LinksOfAnOutputThatCarryAnInputsOSSDs)
{
    std::vector<CLayoutLink*> found{k1};
    // One link per route: straight from I3, and through the logic block.
    EXPECT_EQ(O2->GetOSSDsLinks(links(), I3, 2, found), 2u);
    EXPECT_EQ(found, (std::vector<CLayoutLink*>{k7, k9}));
    EXPECT_EQ(O1->GetOSSDsLinks(links(), I2, 2, found), 1u);
    EXPECT_EQ(found, (std::vector<CLayoutLink*>{k4}));
    // Upstream routes end at the first input, so I1 behind the bridge carries nothing to O2;
    // nor does an output lead anywhere downstream.
    EXPECT_EQ(O2->GetOSSDsLinks(links(), I1, 2, found), 0u);
    EXPECT_EQ(O1->GetOSSDsLinks(links(), I2, 1, found), 0u);
    found.push_back(k1);
    EXPECT_EQ(O2->GetOSSDsLinks(links(), nullptr, 2, found), 0u);
    EXPECT_TRUE(found.empty());
}

TEST_F(RoutesLayout, WhatASafetyRelayDrives)
{
    // Through the loop of relays and the chain of auxiliary relays; a listed entry stays.
    CLayoutObjectList found{O1};
    EXPECT_EQ(SR1->GetConnectedOutputList(links(), found), 2);
    EXPECT_EQ(ids(found), (Ids{70, 72}));
    EXPECT_EQ(SR2->GetConnectedOutputList(links(), found), 2);
    found.clear();
    EXPECT_EQ(SR1->GetConnectedAuxRelayList(links(), found), 1);
    EXPECT_EQ(ids(found), (Ids{50}));
    found.clear();
    EXPECT_EQ(SR1->GetConnectedOutputList(nullptr, found), 0);
    EXPECT_EQ(SR1->GetConnectedAuxRelayList(nullptr, found), 0);
    // A relay linked to the relay that drives nothing is listed as the first on its path.
    link(SR2, A3);
    EXPECT_EQ(SR1->GetConnectedAuxRelayList(links(), found), 2);
    EXPECT_EQ(ids(found), (Ids{50, 52}));
    EXPECT_EQ(SR1->GetConnectedOutputList(links(), found), 3);
    EXPECT_EQ(ids(found), (Ids{50, 52, 72}));
}

TEST_F(RoutesLayout, ResetsOfAnInputAndTheRelayAheadOfAnAuxiliaryRelay)
{
    // Upstream through the bridge and the input it leaves from, to the reset.
    CLayoutObjectList found;
    EXPECT_EQ(I3->GetResetList(links(), found), 1);
    EXPECT_EQ(ids(found), (Ids{10}));
    EXPECT_EQ(I1->GetResetList(links(), found), 1);
    EXPECT_EQ(I2->GetResetList(links(), found), 1);
    found.clear();
    EXPECT_EQ(I2->GetResetList(links(), found), 0);

    EXPECT_EQ(A2->GetFirstAdjacentSafetyRelayLink(links()), SR2);
    EXPECT_EQ(A1->GetFirstAdjacentSafetyRelayLink(links()), SR2);
    EXPECT_EQ(A3->GetFirstAdjacentSafetyRelayLink(links()), nullptr);
    EXPECT_EQ(A2->GetFirstAdjacentSafetyRelayLink(nullptr), nullptr);
}

TEST_F(RoutesLayout, FeedbackAndIOLinksOfOutputsAndAuxiliaryRelays)
{
    EXPECT_EQ(O1->IsFeedbackConnected(links()), 1);
    EXPECT_EQ(O1->IsOutputConnected(links()), 0);
    EXPECT_EQ(O3->IsFeedbackConnected(links()), 0);
    EXPECT_EQ(O3->IsOutputConnected(links()), 1);
    EXPECT_EQ(O2->IsOutputConnected(links()), 0);
    EXPECT_EQ(O1->IsFeedbackConnected(nullptr), 0);

    EXPECT_EQ(A3->IsOutputConnected(links()), 0);
    const CLayoutLink* ioLink = layout.AddLink(A3, M);
    ASSERT_NE(ioLink, nullptr);
    EXPECT_EQ(ioLink->GetSWType(), CLayoutLink::IOLink);
    EXPECT_EQ(A3->IsOutputConnected(links()), 1);
    EXPECT_EQ(A3->IsOutputConnected(nullptr), 0);
}

// A link being drawn, or read from a damaged file, may lack an end; links between inputs
// break the linking rules but a damaged file may hold them.
TEST_F(RoutesLayout, LinksWithoutASourceAndInputsInARing)
{
    auto* loose = new CLayoutLink;
    loose->SetOutputElement(O2);
    loose->SetSFRef(3);
    layout.links()->push_back(loose);
    O2->AddLink(std::prev(layout.links()->end()));

    LayoutElementArray found;
    EXPECT_EQ(O2->GetListOfLinkedElements(links(), found, 3, 1), 2);
    EXPECT_EQ(ids(found), (Ids{3, 31}));
    EXPECT_EQ(O2->GetAllLinkedElements(links(), found), 2);
    EXPECT_EQ(O2->IsBridgeConnected(links()), 0);
    EXPECT_EQ(O2->GetAdjacentIOModuleLink(links()), nullptr);
    std::vector<CLayoutLink*> held;
    EXPECT_EQ(O2->GetLinksSuitabletoHoldSFRefs(held, links()), 2);
    EXPECT_EQ(O2->GetLinkedSafetyFunctionByInput(1, links()), -1);
    EXPECT_EQ(routes(O2, 3, 2), (std::vector<Ids>{{71, 3}, {71, 31, 3}}));

    CLayoutInputElement* X1 = add<CLayoutInputElement>(80);
    CLayoutInputElement* X2 = add<CLayoutInputElement>(81);
    CLayoutBridge* BX = add<CLayoutBridge>(82);
    CLayoutOutputElement* OX = add<CLayoutOutputElement>(83);
    layout.link(*BX, *X1);
    layout.link(*BX, *X2);
    layout.link(*X1, *X2);
    layout.link(*X2, *X1);
    layout.link(*X1, *OX);
    EXPECT_EQ(OX->GetLinkedSafetyFunctionByInput(99, links()), -1);
}

QStringList routeSearchMessages;

void keepRouteSearchMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    routeSearchMessages.push_back(message);
}

// A generated layout of 200 elements full of loops: relays and bridges in rings, relays
// chained back and forth, inputs fed again through bridges.
TEST(GeneratedLayoutRoutes, SearchEndsAndEveryRouteIsAPathOfLinks)
{
    std::mt19937 random(24);
    std::vector<std::unique_ptr<CLayoutElement>> elements;
    std::vector<CLayoutElement*> all;
    const auto make = [&](CLayoutElement* element) {
        element->SetId(long(elements.size()) + 1);
        elements.emplace_back(element);
        all.push_back(element);
    };
    for (int i = 0; i < 200; ++i) {
        switch (i % 8) {
        case 0: make(new CLayoutInputElement); break;
        case 1: make(new CLayoutBridge); break;
        case 2: make(new CLayoutSafetyRelay); break;
        case 3: make(new CLayoutAuxRelay); break;
        case 4: make(new CLayoutLogicBlock); break;
        case 5: make(new CLayoutSafetyRelay); break;
        case 6: make(new CLayoutAuxRelay); break;
        default: make(new CLayoutOutputElement); break;
        }
    }
    LinkedLayout layout;
    std::uniform_int_distribution<size_t> pick(0, all.size() - 1);
    int made = 0;
    for (int i = 0; i < 850; ++i)
        made += layout.AddLink(all[pick(random)], all[pick(random)]) ? 1 : 0;
    ASSERT_GT(made, 200);

    const auto isLink = [&](const CLayoutElement* from, const CLayoutElement* to, int direction) {
        return std::ranges::any_of(*layout.links(), [&](const CLayoutObject* object) {
            const auto* link = static_cast<const CLayoutLink*>(object);
            return link->GetSWType() != CLayoutLink::FeedbackLink
                && (direction == 1 ? link->GetInputElement() == from && link->GetOutputElement() == to
                                   : link->GetInputElement() == to && link->GetOutputElement() == from);
        });
    };
    const auto search = [&](const CLayoutElement* origin, const CLayoutElement* target, int direction) {
        LayoutRouteList found;
        const int count = origin->GetRoutesToElementIdByDirection(layout.links(), target->GetId(), direction, found, 0);
        EXPECT_EQ(count, int(found.size()));
        for (const LayoutRoute& route : found) {
            EXPECT_GE(route.size(), 2u);
            EXPECT_EQ(route.front(), origin);
            EXPECT_EQ(route.back()->GetId(), target->GetId());
            EXPECT_EQ(std::set<const CLayoutElement*>(route.begin(), route.end()).size(), route.size());
            for (size_t i = 0; i + 1 < route.size(); ++i)
                EXPECT_TRUE(isLink(route[i], route[i + 1], direction)) << route[i]->GetId() << "-" << route[i + 1]->GetId();
        }
        return count;
    };
    int total = 0;
    for (int i = 0; i < 40; ++i)
        total += search(all[pick(random)], all[pick(random)], i % 2 ? 2 : 1);
    EXPECT_GT(total, 0);

    // So many loops that the routes outnumber what one search may walk: it stops with a trace
    // and the routes it has.
    for (int i = 0; i < 1500; ++i)
        layout.AddLink(all[pick(random)], all[pick(random)]);
    routeSearchMessages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepRouteSearchMessage);
    EXPECT_GT(search(all[2], all[7], 1), 0);
    qInstallMessageHandler(previous);
    ASSERT_EQ(routeSearchMessages.size(), 1);
    EXPECT_TRUE(routeSearchMessages.front().contains("stopped after 1000000 steps")) << routeSearchMessages.front().toStdString();
}

} // namespace
