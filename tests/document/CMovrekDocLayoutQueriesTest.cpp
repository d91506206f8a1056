#include "document/CMovrekDoc.h"

#include "DocumentLayoutBuilder.h"
#include "RecordingApp.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutBridge.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutResetElement.h"
#include "layout/CLayoutResetLogicBlock.h"
#include "layout/CLayoutSafetyRelay.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace LayoutMatrixSpace;
using namespace LayoutFixtureTypes;

namespace {

std::vector<long> memberIds(const std::vector<CLayoutElement*>& elements)
{
    return idsOf(CLayoutObjectList(elements.begin(), elements.end()));
}

// An element whose tag is the name it is drawn with in a schematic.
template <class Element>
struct Tagged : Element
{
    QString tag;
    void GetTagId(QString& out) const override { out = tag; }
};

struct LayoutQueries : ::testing::Test
{
    RecordingApp app;
    CMovrekDoc document;
    DocumentLayoutBuilder layout{document};
};

// PLC 6000 on the layout, a container 5000 holding PLC 6001, an output and an auxiliary
// relay, and a container 5001 nested in it holding PLC 6002 and another output; elements of
// every place assigned to PLC 6000:
//   input 1000 -> logic 3000 -> output 2000, output 2001 and relay 3100 in 5000, output 2002 in 5001.
struct PLCLayout : LayoutQueries
{
    PLCLayout()
    {
        layout.place<CLayoutPLC>(6000, PLCType);
        input = &layout.place<CLayoutInputElement>(1000, InputType);
        block = &layout.place<CLayoutLogicBlock>(3000, LogicType);
        output = &layout.place<CLayoutOutputElement>(2000, OutputType);
        box = &layout.place<CLayoutContainer>(5000, ContainerType);
        layout.place<CLayoutPLC>(6001, PLCType, box);
        boxedOutput = &layout.place<CLayoutOutputElement>(2001, OutputType, box);
        relay = &layout.place<CLayoutAuxRelay>(3100, AuxRelayType, box);
        inner = &layout.place<CLayoutContainer>(5001, ContainerType, box);
        layout.place<CLayoutPLC>(6002, PLCType, inner);
        nestedOutput = &layout.place<CLayoutOutputElement>(2002, OutputType, inner);
        for (CLayoutTypedElement* element :
             std::initializer_list<CLayoutTypedElement*>{input, block, output, boxedOutput, relay, nestedOutput})
            element->SetPLC(6000, 0);
        layout.link(*input, *block);
        layout.link(*block, *output);
        layout.link(*block, *boxedOutput);
        layout.link(*block, *relay);
    }

    CLayoutInputElement* input;
    CLayoutLogicBlock* block;
    CLayoutOutputElement* output;
    CLayoutContainer* box;
    CLayoutOutputElement* boxedOutput;
    CLayoutAuxRelay* relay;
    CLayoutContainer* inner;
    CLayoutOutputElement* nestedOutput;
};

} // namespace

TEST_F(PLCLayout, PLCQueriesLookOneLevelIntoContainersAndLookupsAtAnyDepth)
{
    ASSERT_NE(document.LayoutGetPLCById(6001), nullptr);
    EXPECT_EQ(document.LayoutGetPLCById(6002), nullptr);
    EXPECT_EQ(document.LayoutFindElementById(6002)->GetId(), 6002);
    CLayoutObjectList list;
    EXPECT_EQ(document.LayoutGetPLCLst(list), 2);
    EXPECT_EQ(idsOf(list), (std::vector<long>{6000, 6001}));
    document.LayoutGetAllElementsOfClass(list, CLayoutPLC::staticClass(), 1, 0);
    EXPECT_EQ(idsOf(list), (std::vector<long>{6000, 6001, 6002}));

    const struct
    {
        int withAuxRelays;
        std::vector<long> outputs;
        std::vector<long> ios;
    } cases[] = {{0, {2000, 2001}, {1000, 2000, 2001}}, {1, {2000, 2001, 3100}, {1000, 2000, 2001, 3100}}};
    for (const auto& c : cases) {
        list = {output};
        EXPECT_EQ(document.LayoutGetOutputsForPLC(6000, list, c.withAuxRelays), int(c.outputs.size()));
        EXPECT_EQ(idsOf(list), c.outputs);
        EXPECT_EQ(document.LayoutGetIOsForPLC(6000, list, c.withAuxRelays), int(c.ios.size()));
        EXPECT_EQ(idsOf(list), c.ios);
    }
    EXPECT_EQ(document.LayoutGetIOsForPLC(6001, list, 1), 0);
    EXPECT_EQ(document.LayoutGetLinkElementsForPLC(6000, list), 5);
    EXPECT_EQ(document.LayoutGetInputsForPLC(6000, list), 1);

    std::set<CLayoutPLC*> plcs;
    EXPECT_EQ(document.GetPLCsForElementList(CLayoutObjectList{box}, plcs), 1);
    EXPECT_EQ((*plcs.begin())->GetId(), 6000);
}

TEST_F(PLCLayout, TypeQueriesCountContentsAndAppendWithoutClearing)
{
    EXPECT_EQ(document.IsElemenOfTypeOnLayout(OutputType), 1);
    EXPECT_EQ(document.IsElemenOfTypeOnLayout(AuxRelayType), 0);
    EXPECT_EQ(document.GetLayoutElementCountOfType(OutputType), 3);
    CLayoutObjectList list{block};
    EXPECT_EQ(document.GetLayoutElementLstOfType(OutputType, list), 3);
    EXPECT_EQ(idsOf(list), (std::vector<long>{3000, 2000, 2001, 2002}));
}

TEST_F(PLCLayout, OrderedListsTakeTheirElementsFromTheRightPlaces)
{
    nestedOutput->SetExcludeFromMatrix(1);
    CLayoutObjectList list;
    // Sorted by the id within the container: 2001 + 5000 and 2002 + 5001 after 2000.
    EXPECT_EQ(document.LayoutGetOutputElements(list, 1, 0), 3);
    EXPECT_EQ(idsOf(list), (std::vector<long>{2000, 2001, 2002}));
    EXPECT_EQ(document.LayoutGetRuntimeElements(list, CLayoutOutputElement::staticClass(), 0), 2);
    EXPECT_EQ(idsOf(list), (std::vector<long>{2000, 2001}));
    EXPECT_EQ(document.LayoutGetAuxRelaysWorkingAsOutputs(list, 0), 1);
    layout.link(*relay, *boxedOutput);
    EXPECT_EQ(document.LayoutGetAuxRelaysWorkingAsOutputs(list, 0), 0);
    EXPECT_EQ(document.LayoutGetAuxRelaysElements(list, 0), 1);
    EXPECT_EQ(document.LayoutGetLogicElements(list), 2);
    EXPECT_EQ(idsOf(list), (std::vector<long>{6000, 6001}));
}

TEST_F(LayoutQueries, ARouteGivesItsLinksFromTheFarEndBackToTheOrigin)
{
    auto& input = layout.place<CLayoutInputElement>(1000, InputType);
    auto& block = layout.place<CLayoutLogicBlock>(3000, LogicType);
    auto& output = layout.place<CLayoutOutputElement>(2000, OutputType);
    CLayoutLink& intoBlock = layout.link(input, block);
    CLayoutLink& intoOutput = layout.link(block, output);

    LayoutRouteList routes;
    ASSERT_EQ(input.GetRoutesToElementIdByDirection(&document.GetLayoutLinkLst(), 2000, 1, routes, 0), 1);
    std::vector<CLayoutLink*> links{&intoBlock};
    EXPECT_EQ(document.RouteOfElementsToLinkList(routes.front(), links), 2u);
    EXPECT_EQ(links, (std::vector<CLayoutLink*>{&intoOutput, &intoBlock}));

    // Neighbours on a route that no link joins give nothing for that step.
    EXPECT_EQ(document.RouteOfElementsToLinkList(LayoutRoute{&output, &input, &block}, links), 1u);
    EXPECT_EQ(links, (std::vector<CLayoutLink*>{&intoBlock}));

    EXPECT_EQ(document.RouteOfElementsToLinkList(LayoutRoute{&input}, links), 0u);
    EXPECT_TRUE(links.empty());
    EXPECT_EQ(document.LayoutGetLinkPos(&intoOutput), std::next(document.GetLayoutLinkLst().begin()));
    EXPECT_EQ(document.LayoutGetLinkPos(nullptr), document.GetLayoutLinkLst().end());
}

TEST_F(LayoutQueries, OSSDNamesBetweenAnOutputAndAnInputWithOrWithoutTheRelayOnTheWay)
{
    auto& input = layout.place<CLayoutInputElement>(1000, InputType);
    input.GetOSSDs().Add("A");
    input.GetOSSDs().Add("B");
    auto& relay = layout.place<Tagged<CLayoutSafetyRelay>>(4000, RelayType);
    relay.tag = QStringLiteral("K1");
    auto& direct = layout.place<CLayoutOutputElement>(2000, OutputType);
    auto& relayed = layout.place<Tagged<CLayoutOutputElement>>(2001, OutputType);
    relayed.tag = QStringLiteral("Q1");
    auto& silent = layout.place<CLayoutOutputElement>(2002, OutputType);
    CLayoutLink& both = layout.link(input, direct);
    both.ConnectOSDD(1000, 2);
    both.ConnectOSDD(1000, 1);
    layout.link(input, relay).ConnectOSDD(1000, 1);
    layout.link(relay, relayed).ConnectOSDD(1000, 1);
    layout.link(input, silent);

    const struct
    {
        CLayoutElement* output;
        CLayoutElement* via;
        int result;
        QString text;
    } cases[] = {
        {&direct, nullptr, 1, QStringLiteral("(DF01, DF02)")},
        {&relayed, &relay, 1, QStringLiteral("(K1.Q1.DF01)")},
        {&relayed, &direct, 0, QStringLiteral("unchanged")},
        {&silent, nullptr, 0, QStringLiteral("unchanged")},
        {&input, nullptr, 0, QStringLiteral("unchanged")},
    };
    for (const auto& c : cases) {
        QString text = QStringLiteral("unchanged");
        EXPECT_EQ(document.GetOSSDNamesFromOutToInput(c.output, &input, text, c.via), c.result) << c.text.toStdString();
        EXPECT_EQ(text, c.text);
    }
}

TEST_F(LayoutQueries, ALogicBlockListsOneOperandPerOSSDAndOneForOtherSources)
{
    auto& withOSSDs = layout.place<CLayoutInputElement>(1000, InputType);
    withOSSDs.GetOSSDs().Add("A");
    withOSSDs.GetOSSDs().Add("B");
    auto& plain = layout.place<CLayoutInputElement>(1001, InputType);
    auto& bridge = layout.place<CLayoutBridge>(7000, BridgeType);
    auto& block = layout.place<CLayoutLogicBlock>(3000, LogicType);
    auto& output = layout.place<CLayoutOutputElement>(2000, OutputType);
    layout.link(withOSSDs, block);
    layout.link(plain, block);
    layout.link(bridge, block);
    CLayoutLink& out = layout.link(block, output);

    LayoutElementAndContainerList records{{}};
    EXPECT_EQ(document.LayoutGetInputsForLogicBlock(&block, records), 4);
    std::vector<std::pair<long, long>> operands;
    for (const LayoutElementAndContainer& record : records)
        operands.emplace_back(record.element->GetId(), record.number);
    EXPECT_EQ(operands, (std::vector<std::pair<long, long>>{{1000, 1}, {1000, 2}, {1001, 0}, {7000, 0}}));

    EXPECT_EQ(document.LayoutGetOutputsForLogicBlock(&block, records), 1);
    EXPECT_EQ(records.front().element, &output);
    EXPECT_EQ(records.front().link, &out);
    EXPECT_EQ(document.LayoutGetInputsForLogicBlock(nullptr, records), 0);
    EXPECT_TRUE(records.empty());
}

TEST_F(LayoutQueries, OutputsGroupedByIOModuleKeepTheElementsOfNoModuleLast)
{
    auto& low = layout.place<CLayoutIOModule>(20, IOModuleType);
    auto& high = layout.place<CLayoutIOModule>(10, IOModuleType);
    auto& first = layout.place<CLayoutOutputElement>(2001, OutputType);
    auto& second = layout.place<CLayoutOutputElement>(2000, OutputType);
    auto& box = layout.place<CLayoutContainer>(5000, ContainerType);
    auto& boxed = layout.place<CLayoutOutputElement>(2002, OutputType, &box);
    layout.place<CLayoutOutputElement>(2003, OutputType);
    auto& loose = layout.place<CLayoutAuxRelay>(3100, AuxRelayType);
    layout.link(low, first);
    layout.link(low, second);
    layout.link(high, boxed);

    const CMovrekDoc::IOModuleGroups groups = document.GetOutputsGroupedByModuleIO(1);
    std::vector<std::pair<long, std::vector<long>>> found;
    for (const auto& [module, members] : groups)
        found.emplace_back(module ? module->GetId() : -1, memberIds(members));
    EXPECT_EQ(found, (std::vector<std::pair<long, std::vector<long>>>{
                         {10, {2002}}, {20, {2000, 2001}}, {-1, {3100, 2003}}}));
    EXPECT_EQ(groups.rbegin()->second.front(), &loose);
}

TEST_F(LayoutQueries, AnInputsNeighboursLeaveOutExcludedElements)
{
    auto& input = layout.place<CLayoutInputElement>(1000, InputType);
    auto& reset = layout.place<CLayoutResetElement>(8000, ResetType);
    auto& resetLogic = layout.place<CLayoutResetLogicBlock>(3500, LogicType);
    auto& excludedReset = layout.place<CLayoutResetElement>(8001, ResetType);
    excludedReset.SetExcludeFromMatrix(1);
    auto& block = layout.place<CLayoutLogicBlock>(3000, LogicType);
    auto& output = layout.place<CLayoutOutputElement>(2000, OutputType);
    auto& excluded = layout.place<CLayoutOutputElement>(2003, OutputType);
    excluded.SetExcludeFromMatrix(1);
    auto& relay = layout.place<CLayoutSafetyRelay>(4000, RelayType);
    for (CLayoutElement* source : std::initializer_list<CLayoutElement*>{&reset, &resetLogic, &excludedReset})
        layout.link(*source, input);
    for (CLayoutElement* target : std::initializer_list<CLayoutElement*>{&block, &output, &excluded, &relay})
        layout.link(input, *target);

    CLayoutObjectList list;
    EXPECT_EQ(document.LayoutGetResetsAndLogicForInput(&input, list), 2);
    EXPECT_EQ(idsOf(list), (std::vector<long>{8000, 3500}));
    EXPECT_EQ(document.LayoutGetOutputsForInput(&input, list), 3);
    EXPECT_EQ(idsOf(list), (std::vector<long>{3000, 2000, 4000}));
    EXPECT_EQ(document.LayoutGetLinkedElementsOfType(&input, CLayoutOutputElement::staticClass(), list, 1), 1);
    EXPECT_EQ(idsOf(list), (std::vector<long>{2000}));
    // Appended; the safety relay is no typed element.
    EXPECT_EQ(document.LayoutGetLinkedElementsOfType(&input, CLayoutTypedElement::staticClass(), list, 0), 5);
    EXPECT_EQ(idsOf(list), (std::vector<long>{2000, 8000, 3500, 3000, 2000}));
    std::vector<CLayoutLink*> links;
    EXPECT_EQ(document.LayoutGetLinksForElement(&input, links, 1, 0), 7);
    EXPECT_EQ(document.LayoutGetLinksForElement(nullptr, links, 1, 0), 7);
}

TEST_F(LayoutQueries, AnInputThroughABridgeWithoutAPLCDrivesTheOutputsBeyondItOnce)
{
    auto& input = layout.place<CLayoutInputElement>(1000, InputType);
    auto& bridge = layout.place<CLayoutBridge>(7000, BridgeType);
    auto& near = layout.place<CLayoutOutputElement>(2001, OutputType);
    auto& far = layout.place<CLayoutOutputElement>(2002, OutputType);
    layout.link(input, near);
    layout.link(input, bridge);
    layout.link(bridge, near);
    layout.link(bridge, far);

    CLayoutObjectList list;
    EXPECT_EQ(document.LayoutGetOutputsForInput(&input, list), 2);
    EXPECT_EQ(idsOf(list), (std::vector<long>{2001, 2002}));
    input.SetPLC(6000, 0);
    EXPECT_EQ(document.LayoutGetOutputsForInput(&input, list), 1);
    EXPECT_EQ(document.LayoutGetOutputsForInput(nullptr, list), 0);
}

TEST_F(LayoutQueries, AnAccessPointsEndsAreItsOutputsAndTheRelaysThatDriveNothing)
{
    const auto onPoint = [](CLayoutElement& element, int accessPoint) -> CLayoutElement& {
        element.SetAccessPointId(accessPoint, 0);
        return element;
    };
    auto& output = onPoint(layout.place<CLayoutOutputElement>(2000, OutputType), 1);
    onPoint(layout.place<CLayoutOutputElement>(2001, OutputType), 2);
    auto& ending = onPoint(layout.place<CLayoutAuxRelay>(3100, AuxRelayType), 1);
    auto& driving = onPoint(layout.place<CLayoutAuxRelay>(3101, AuxRelayType), 1);
    layout.link(driving, output);
    auto& box = layout.place<CLayoutContainer>(5000, ContainerType);
    onPoint(layout.place<CLayoutOutputElement>(2004, OutputType, &box), 1);
    auto& excludedBox = layout.place<CLayoutContainer>(5001, ContainerType);
    excludedBox.SetExcludeFromMatrix(1);
    onPoint(layout.place<CLayoutOutputElement>(2005, OutputType, &excludedBox), 1);

    CLayoutObjectList list;
    EXPECT_EQ(document.LayoutGetOutputsAndAuxRelayForAP(1, list), 3);
    EXPECT_EQ(idsOf(list), (std::vector<long>{2000, 3100, 2004}));
    EXPECT_EQ(list.front(), &output);
    EXPECT_EQ(*std::next(list.begin()), &ending);
}

TEST_F(LayoutQueries, InputsAreOrderedByAccessPointWithTheirsLast)
{
    const struct
    {
        long id;
        int accessPoint;
        bool boxed;
    } inputs[] = {{1000, 10, false}, {1001, 2, false}, {1002, -1, false}, {1003, 2, true}};
    auto& box = layout.place<CLayoutContainer>(5000, ContainerType);
    for (const auto& i : inputs) {
        auto& input = layout.place<CLayoutInputElement>(i.id, InputType, i.boxed ? &box : nullptr);
        input.SetAccessPointId(i.accessPoint, 0);
        input.SetExcludeFromMatrix(i.boxed);
    }
    CLayoutObjectList list;
    EXPECT_EQ(document.LayoutGetInputElements(list, 1, 1), 4);
    EXPECT_EQ(idsOf(list), (std::vector<long>{1001, 1003, 1000, 1002}));
    EXPECT_EQ(document.LayoutGetInputElements(list, 0, 0), 3);
    EXPECT_EQ(idsOf(list), (std::vector<long>{1000, 1001, 1002}));
}

TEST_F(LayoutQueries, InputsGroupUnderTheModulesTheyFeedAndLogicBlocksUnderTheirEnds)
{
    auto& fed = layout.place<CLayoutInputElement>(1001, InputType);
    auto& first = layout.place<CLayoutInputElement>(1000, InputType);
    auto& loose = layout.place<CLayoutInputElement>(1002, InputType);
    auto& box = layout.place<CLayoutContainer>(5000, ContainerType);
    auto& module = layout.place<CLayoutIOModule>(10, IOModuleType, &box);
    auto& block = layout.place<CLayoutLogicBlock>(3000, LogicType);
    auto& viaBlock = layout.place<CLayoutOutputElement>(2000, OutputType);
    auto& direct = layout.place<CLayoutOutputElement>(2001, OutputType);
    layout.link(fed, module);
    layout.link(first, module);
    layout.link(first, block);
    layout.link(block, viaBlock);
    layout.link(first, direct);

    const CMovrekDoc::IOModuleGroups groups = document.GetInputsGroupedByModuleIO();
    std::vector<std::pair<long, std::vector<long>>> found;
    for (const auto& [key, members] : groups)
        found.emplace_back(key ? key->GetId() : -1, memberIds(members));
    EXPECT_EQ(found, (std::vector<std::pair<long, std::vector<long>>>{{10, {1000, 1001}}, {-1, {1002}}}));
    EXPECT_EQ(groups.rbegin()->second.front(), &loose);

    // One entry per output the input drives, with the blocks on the way; the order of the
    // outputs is the walk's.
    std::multiset<std::pair<long, std::vector<const CLayoutLogicBlock*>>> entries;
    for (const auto& [input, blocks] : document.LayoutGetInputsAndLogicBlocks())
        entries.emplace(input->GetId(), blocks);
    using Entry = std::pair<long, std::vector<const CLayoutLogicBlock*>>;
    EXPECT_EQ(entries, (std::multiset<Entry>{{1000, {}}, {1000, {&block}}}));
}

TEST_F(LayoutQueries, SafetyFunctionsOfTheLinksThatTheDiagramHoldsWithoutComponents)
{
    auto& input = layout.place<CLayoutInputElement>(1000, InputType);
    auto& output = layout.place<CLayoutOutputElement>(2000, OutputType);
    for (long reference : {5L, 6L, 7L, 0L, 5L})
        layout.link(input, output).SetSFRef(reference);
    PerformanceLevelCalculation::CPLDiagramData& diagram = document.GetPLGfxData();
    diagram.GetSafetyFunctionMap()[5];
    diagram.GetSafetyFunctionMap()[6];
    diagram.GetMapOfSubsystems()[1];
    ASSERT_EQ(diagram.AttachSBRefToSF(1, 6L), 1);
    EXPECT_EQ(document.GetSafetyFunctionsWithMatrixLink(), (std::set<long>{5}));
}

TEST_F(PLCLayout, FilteredElementsComeFromEveryDepth)
{
    CLayoutObjectList list{input};
    EXPECT_EQ(document.LayoutGetElementsFiltered(list, CLayoutOutputElement::staticClass(), OutputType, -2), 3);
    EXPECT_EQ(idsOf(list), (std::vector<long>{2000, 2001, 2002}));
    EXPECT_EQ(document.LayoutHasAtLeastOnePLC(), 1);
    EXPECT_EQ(document.GetNonLinkedLogicBlocksWithPLC(list), 0);
    block->SetPLC(-1, 1);
    EXPECT_EQ(document.GetNonLinkedLogicBlocksWithPLC(list), 1);
}
