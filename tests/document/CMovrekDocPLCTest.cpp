#include "document/CMovrekDoc.h"

#include "DocumentLayoutBuilder.h"
#include "DocumentTestHost.h"
#include "RecordingApp.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutSafetyRelay.h"
#include "layout/libraries/CXMLPLCParamManager.h"

#include <gtest/gtest.h>

#include <vector>

using namespace LayoutMatrixSpace;
using namespace LayoutFixtureTypes;

namespace {

// A document with its application, whose layout the test builds.
struct PlacedLayout
{
    RecordingApp app;
    CMovrekDoc document;
    DocumentLayoutBuilder layout{document};
};

struct PLCUpkeep : ::testing::Test, PlacedLayout
{
};

std::vector<long> relayIdsOf(const std::vector<CLayoutSafetyRelay*>& relays)
{
    return idsOf(CLayoutObjectList(relays.begin(), relays.end()));
}

// Two chains, each relay's table naming elements of both:
//   input 1000 -> relay 4000 -> output 2000,  input 1001 -> relay 4001 -> output 2001.
struct RelayChains : PlacedLayout
{
    RelayChains()
    {
        auto& in0 = layout.place<CLayoutInputElement>(1000, InputType);
        auto& in1 = layout.place<CLayoutInputElement>(1001, InputType);
        second = &layout.place<CLayoutSafetyRelay>(4001, RelayType);
        first = &layout.place<CLayoutSafetyRelay>(4000, RelayType);
        auto& out0 = layout.place<CLayoutOutputElement>(2000, OutputType);
        auto& out1 = layout.place<CLayoutOutputElement>(2001, OutputType);
        layout.link(in0, *first);
        layout.link(*first, out0);
        layout.link(in1, *second);
        layout.link(*second, out1);
        first->GetSFTable().Add(1, 1000, 2000);
        first->GetSFTable().Add(2, 1001, 2001);
        second->GetSFTable().Add(3, 1001, 2001);
        second->GetSFTable().Add(4, 1000, 2000);
    }

    CLayoutSafetyRelay* first;
    CLayoutSafetyRelay* second;
};

} // namespace

TEST(RelaysOnRoute, OnlyTheRelaysOnARouteWithTheElementLoseIt)
{
    const struct
    {
        long id;
        int mode;
        std::vector<long> changed;
    } cases[] = {
        {2000, 1, {4000}}, {2001, 1, {4001}}, {1000, 2, {4000}}, {1001, 0, {4001}},
        // An output named as an input, and an id no element has, change nothing.
        {2000, 2, {}}, {9999, 2, {}},
        // An input is upstream of every relay, never downstream of one.
        {1000, 1, {}},
    };
    for (const auto& c : cases) {
        RelayChains layout;
        const int before = layout.first->GetSFTable().GetCount() + layout.second->GetSFTable().GetCount();
        EXPECT_EQ(relayIdsOf(layout.document.RemoveIOFromSafetyRelaysOnRoute(c.id, c.mode)), c.changed)
            << c.id << " mode " << c.mode;
        const int after = layout.first->GetSFTable().GetCount() + layout.second->GetSFTable().GetCount();
        EXPECT_EQ(before - after, int(c.changed.size())) << c.id;
    }
}
