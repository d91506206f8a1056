#include "document/CMovrekDoc.h"

#include "DocumentLayoutBuilder.h"
#include "RecordingApp.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"

#include <gtest/gtest.h>

#include <vector>

using namespace LayoutMatrixSpace;

namespace {

struct LayoutQueries : ::testing::Test
{
    static constexpr qint16 InputType = 3;
    static constexpr qint16 OutputType = 4;
    static constexpr qint16 LogicType = 5;

    RecordingApp app;
    CMovrekDoc document;
    DocumentLayoutBuilder layout{document};
};

} // namespace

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
}
