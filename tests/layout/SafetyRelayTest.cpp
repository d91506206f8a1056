#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutBridge.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutResetElement.h"
#include "layout/CLayoutSafetyRelay.h"

#include "LinkedLayout.h"
#include "SafetyRelayTestSupport.h"

#include <gtest/gtest.h>

using namespace LayoutMatrixSpace;
using namespace SafetyRelayTest;
using Flags = CLayoutElement::copyFlags;

namespace {

TEST(LayoutSafetyRelay, NewRelay)
{
    const CLayoutSafetyRelay relay;
    EXPECT_EQ(relay.GetLabelColor(), 0x00FFFFFFu);
    EXPECT_EQ(relay.GetLabelFont(), nullptr);
    EXPECT_EQ(relay.GetSFTable().GetCount(), 0);
    EXPECT_EQ(relay.CanBeLinked(), 1);
}

TEST(LayoutSafetyRelay, CopiesTakeTheTableWithItsFlag)
{
    CLayoutSafetyRelay source;
    fillRelay(source);
    const QStringList all = relayFields(source);

    EXPECT_EQ(relayFields(CLayoutSafetyRelay(source)), all);
    CLayoutSafetyRelay assigned;
    assigned = source;
    EXPECT_EQ(relayFields(assigned), all);
    EXPECT_EQ(assigned.GetId(), -1);

    const CLayoutSafetyRelay withoutTable(source, Flags(Flags::CopyAll & ~Flags::CopyTriggeredFunctions));
    EXPECT_EQ(withoutTable.GetSFTable().GetCount(), 0);
    const CLayoutSafetyRelay bare(source, Flags::CopyNothing);
    EXPECT_EQ(bare.GetSFTable().GetCount(), 0);
    EXPECT_EQ(bare.GetAccesoriesEntries(), 0);
    EXPECT_TRUE(bare.GetValidationParams().empty());
    EXPECT_EQ(bare.GetRelayParamValuesInput(), source.GetRelayParamValuesInput()) << "PLC values always";
    EXPECT_EQ(bare.GetNumOfParams(CParamData::OutputParams), 1) << "parameters always";
    EXPECT_EQ(bare.IdRefGetcount(), 0u) << "subsystem ids never";

    CLayoutSafetyRelay replaced;
    replaced = source.GetSFTable();
    EXPECT_TRUE(replaced.GetSFTable() == source.GetSFTable());
    EXPECT_EQ(replaced.GetAccesoriesEntries(), 0) << "only the table";
}

TEST(LayoutSafetyRelay, CopyInfoTakesTheTableFromRelaysOnly)
{
    CLayoutSafetyRelay source;
    fillRelay(source);
    CLayoutSafetyRelay informed;
    informed.CopyInfo(&source, Flags::CopyAll);
    EXPECT_TRUE(informed.GetSFTable() == source.GetSFTable());
    EXPECT_EQ(informed.GetLabelColor(), source.GetLabelColor());
    EXPECT_EQ(informed.GetLabelOpt(), 2);
    EXPECT_EQ(informed.GetNumOfParams(CParamData::InputParams), 2);
    EXPECT_EQ(informed.GetValidationParams().size(), 1u);
    EXPECT_EQ(informed.GetAccesoriesEntries(), 1);
    EXPECT_EQ(informed.GetRelayParamValuesInput().GetCount(), 0) << "PLC values are not information";

    CLayoutSafetyRelay narrow;
    narrow.CopyInfo(&source, Flags(Flags::CopyAll & ~(Flags::CopyTriggeredFunctions | Flags::CopyLabelColor)));
    EXPECT_EQ(narrow.GetSFTable().GetCount(), 0);
    EXPECT_EQ(narrow.GetLabelColor(), 0x00FFFFFFu);
    EXPECT_EQ(narrow.GetLabelOpt(), 2) << "the label option whatever the flags";

    // Another class gives its validation records and accessories, nothing of a relay.
    CLayoutInputElement input;
    input.GetValidationParams().push_back(ValidationTest::makeTest(3, ValidationParam::Normal, "Press"));
    input.SetLabelBkColor(0x00123456);
    input.SetLabelOpt(1);
    CLayoutSafetyRelay fromInput;
    fromInput.CopyInfo(&input, Flags::CopyAll);
    EXPECT_EQ(fromInput.GetValidationParams().size(), 1u);
    EXPECT_EQ(fromInput.GetLabelColor(), 0x00FFFFFFu);
    EXPECT_EQ(fromInput.GetLabelOpt(), 0);
}

TEST(LayoutSafetyRelay, TableOperationsGiveTheTablesCounts)
{
    CLayoutSafetyRelay relay;
    fillRelay(relay);
    EXPECT_EQ(relay.ReplaceIOInSFTable(10, 12), 2);
    EXPECT_EQ(relay.ReplaceSFIdOnSFTable(5, 0), 0);
    EXPECT_EQ(relay.ReplaceSFIdOnSFTable(5, 6), 1);
    EXPECT_EQ(relay.GetSFTable().GetSFs(), (std::set<long>{2, 6}));
    EXPECT_EQ(relay.RemoveIOFromSFTable(20), 1);
    EXPECT_EQ(relay.RemoveSFById(2), 0);
    EXPECT_EQ(relay.RemoveSFById(6), 1);
    EXPECT_EQ(relay.GetSFTable().GetCount(), 0);
}

std::vector<long> idsOf(const CLayoutObjectList& elements)
{
    std::vector<long> ids;
    for (const CLayoutObject* element : elements)
        ids.push_back(static_cast<const CLayoutElement*>(element)->GetId());
    return ids;
}

// Relay 100 is fed by input 1, input 3 (fed by reset 50) and relay 101, which the bridge 70
// feeds with inputs 2 and 7 and which relay 100 feeds in turn. Input 4 feeds only an output
// that relay 100 drives, input 5 feeds nothing.
TEST(LayoutSafetyRelay, ConnectedInputsThroughResetsBridgesAndRelays)
{
    LinkedLayout layout;
    auto& relay = layout.add<CLayoutSafetyRelay>(100);
    auto& second = layout.add<CLayoutSafetyRelay>(101);
    auto& bridge = layout.add<CLayoutBridge>(70);
    auto& reset = layout.add<CLayoutResetElement>(50);
    auto& output = layout.add<CLayoutOutputElement>(60);
    std::map<long, CLayoutInputElement*> inputs;
    for (long id : {1, 2, 3, 4, 5, 7})
        inputs[id] = &layout.add<CLayoutInputElement>(id);
    layout.link(*inputs[1], relay);
    layout.link(reset, *inputs[3]);
    layout.link(*inputs[3], relay);
    layout.link(second, relay);
    layout.link(relay, second);
    layout.link(*inputs[2], bridge);
    layout.link(*inputs[7], bridge);
    layout.link(bridge, second);
    layout.link(relay, output);
    layout.link(*inputs[4], output);

    CLayoutObjectList found{&output};
    EXPECT_EQ(relay.GetConnectedInputsList(layout.links(), found), 4);
    EXPECT_EQ(idsOf(found), (std::vector<long>{1, 3, 2, 7})) << "direct feeders first, then breadth first";
    EXPECT_EQ(second.GetConnectedInputsList(layout.links(), found), 4);
    EXPECT_EQ(idsOf(found), (std::vector<long>{2, 7, 1, 3}));

    CLayoutObjectList working{&second};
    relay.GetConnectedInputs(layout.links(), working.begin(), working);
    EXPECT_EQ(idsOf(working), (std::vector<long>{101, 70, 100, 2, 7, 1, 3, 50}))
        << "an element already listed is not added again";

    found = {&output};
    EXPECT_EQ(relay.GetConnectedInputsList(nullptr, found), 0);
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(layout.add<CLayoutSafetyRelay>(102).GetConnectedInputsList(layout.links(), found), 0);
}

TEST(LayoutElement, LinkedInputElementsOfAClass)
{
    LinkedLayout layout;
    auto& relay = layout.add<CLayoutSafetyRelay>(100);
    auto& input = layout.add<CLayoutInputElement>(1);
    auto& bridge = layout.add<CLayoutBridge>(70);
    auto& output = layout.add<CLayoutOutputElement>(60);
    layout.link(input, relay);
    layout.link(bridge, relay);
    layout.link(input, relay);
    layout.link(relay, output);

    CLayoutObjectList found{&output};
    EXPECT_EQ(relay.GetLinkedInputElementsOfClass(layout.links(), CLayoutInputElement::staticClass(), found, 0), 3);
    EXPECT_EQ(idsOf(found), (std::vector<long>{60, 1, 1})) << "appended once per link";
    EXPECT_EQ(relay.GetLinkedInputElementsOfClass(layout.links(), CLayoutElement::staticClass(), found, 1), 3);
    EXPECT_EQ(idsOf(found), (std::vector<long>{1, 70, 1}))
        << "derived classes match; the element's own links out do not";
    EXPECT_EQ(output.GetLinkedInputElementsOfClass(layout.links(), CLayoutInputElement::staticClass(), found, 1), 0);
    found = {&output};
    EXPECT_EQ(relay.GetLinkedInputElementsOfClass(nullptr, CLayoutInputElement::staticClass(), found, 1), 0);
    EXPECT_EQ(found.size(), 1u) << "untouched without the link list";
}

} // namespace
