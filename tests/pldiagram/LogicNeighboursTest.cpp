// The logic neighbours of a layout element: the devices between it and the rest of its signal
// path that a safety function's logic is proposed from.
#include "SFComponentsScene.h"

#include "modules/pldiagram/dialogs/LogicNeighbours.h"

using namespace LayoutMatrixSpace;

namespace LogicNeighboursTest {

std::vector<long> idsOf(const std::vector<CLayoutElement*>& elements)
{
    std::vector<long> ids;
    for (const CLayoutElement* element : elements)
        ids.push_back(element->GetId());
    return ids;
}

// Input 1 (on PLC 9) feeds safety relay 2, which feeds IO module 3, which also takes input 1
// directly; IO module 3 drives auxiliary relay 5, which drives output 6; IO module 7 also
// drives output 6. Logic block 8 is on PLC 9 and linked to IO module 3.
class LogicNeighbours : public SFComponentsScene
{
protected:
    void SetUp() override
    {
        SFComponentsScene::SetUp();
        input = &place<CLayoutInputElement>(1, FixtureTypes::Input);
        relay = &place<CLayoutSafetyRelay>(2, FixtureTypes::SafetyRelay);
        module = &place<CLayoutIOModule>(3, FixtureTypes::IOModule);
        aux = &place<CLayoutAuxRelay>(5, FixtureTypes::AuxRelay);
        output = &place<CLayoutOutputElement>(6, FixtureTypes::Output);
        otherModule = &place<CLayoutIOModule>(7, FixtureTypes::IOModule);
        block = &place<CLayoutLogicBlock>(8, FixtureTypes::Logic);
        plc = &place<CLayoutPLC>(9, FixtureTypes::PLC);
        layout->link(*input, *relay);
        layout->link(*relay, *module);
        layout->link(*input, *module);
        layout->link(*module, *aux);
        layout->link(*aux, *output);
        layout->link(*otherModule, *output);
        layout->link(*block, *module);
        input->SetPLC(9, 0);
        block->SetPLC(9, 0);
    }

    std::vector<long> neighbours(const CLayoutElement* element, const CLayoutElement* predecessor,
                                 std::vector<long>* relays = nullptr)
    {
        std::vector<CLayoutElement*> found{output}; // emptied first
        std::vector<CLayoutElement*> relaysMet;
        const int count = PLDiagram::CollectLogicNeighbours(*document, element, found, predecessor,
                                                            relays ? &relaysMet : nullptr);
        EXPECT_EQ(count, int(found.size()));
        if (relays)
            *relays = idsOf(relaysMet);
        return idsOf(found);
    }

    CLayoutInputElement* input = nullptr;
    CLayoutSafetyRelay* relay = nullptr;
    CLayoutIOModule* module = nullptr;
    CLayoutAuxRelay* aux = nullptr;
    CLayoutOutputElement* output = nullptr;
    CLayoutIOModule* otherModule = nullptr;
    CLayoutLogicBlock* block = nullptr;
    CLayoutPLC* plc = nullptr;
};

TEST_F(LogicNeighbours, AnInputHasItsPLCThenTheNearestSafetyRelaysThenIOModulesDownstream)
{
    EXPECT_EQ(neighbours(input, nullptr), (std::vector<long>{9, 2, 3})) << "IO module 3 once, reached twice";
    input->SetPLC(-1, 0);
    EXPECT_EQ(neighbours(input, nullptr), (std::vector<long>{2, 3}));
    input->SetPLC(44, 0);
    EXPECT_EQ(neighbours(input, nullptr), (std::vector<long>{2, 3})) << "a PLC the layout lacks is left out";
}

TEST_F(LogicNeighbours, AnOutputWalksTheRoutesFromItsPredecessorBackThenTakesItsIOModulesUpstream)
{
    std::vector<long> relays;
    EXPECT_EQ(neighbours(output, input, &relays), (std::vector<long>{3, 2, 7}))
        << "routes 1-2-3-5-6 and 1-3-5-6 walked from the output back, then IO modules 3 and 7 upstream";
    EXPECT_EQ(relays, std::vector<long>{5});
    EXPECT_EQ(neighbours(output, nullptr, &relays), (std::vector<long>{7, 3}))
        << "no predecessor: no routes, the IO modules upstream in the order the search meets them";
    EXPECT_TRUE(relays.empty());
    EXPECT_EQ(neighbours(output, relay), (std::vector<long>{3, 2, 7}));
}

TEST_F(LogicNeighbours, AnAuxiliaryRelayCountsAsAnOutputAndIsNotItsOwnRelayMet)
{
    std::vector<long> relays;
    EXPECT_EQ(neighbours(aux, input, &relays), (std::vector<long>{3, 2}));
    EXPECT_TRUE(relays.empty());
}

TEST_F(LogicNeighbours, OtherElementsGiveOnlyTheirPLC)
{
    EXPECT_EQ(neighbours(block, nullptr), std::vector<long>{9}) << "a typed element, neither input nor output";
    EXPECT_TRUE(neighbours(module, nullptr).empty()) << "an IO module is no typed element";
    EXPECT_TRUE(neighbours(nullptr, input).empty());
}

} // namespace LogicNeighboursTest
