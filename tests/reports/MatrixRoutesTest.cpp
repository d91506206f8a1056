#include "../document/DocumentTestHost.h"
#include "MatrixLayoutFixture.h"

#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutSafetyRelay.h"
#include "reports/workbooks/MatrixRoutes.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"

#include <gtest/gtest.h>

#include <array>

using namespace LayoutMatrixSpace;

namespace {

// The routes a workbook reads once must answer every question as the layout itself does, for
// each input and each access point, the elements of none and one the layout lacks included.
class MatrixRoutesAnswers : public ::testing::Test
{
protected:
    DocumentTestHost::DocumentApp app;
    MatrixLayout project;
    CMovrekDoc& document = project.document;
    const std::vector<long> accessPoints{1, 2, -1, 99};

    CLayoutObjectList inputs(int order) const
    {
        CLayoutObjectList all;
        document.LayoutGetInputElements(all, order, 0);
        return all;
    }
};

TEST_F(MatrixRoutesAnswers, EachInputTriggersAndIsRelayedAsTheLayoutSays)
{
    // The relay's table also names the curtain for a function on the lamp, a device of no
    // access point.
    project.relay->GetSFTable().Add(MatrixLayout::DirectFunction, project.lightCurtain->GetId(), project.lamp->GetId());
    const MatrixRoutes routes(document);
    const CLayoutObjectList all = inputs(0);
    ASSERT_GE(all.size(), 3u);
    int triggering = 0;
    for (const CLayoutObject* object : all) {
        const auto& input = *static_cast<const CLayoutInputElement*>(object);
        for (long accessPoint : accessPoints) {
            const bool expected =
                input.TriggersOutputOrAuxRelayInAccessPoint(&document.GetLayoutLinkLst(), accessPoint) != 0;
            EXPECT_EQ(routes.Triggers(input, accessPoint), expected) << input.GetId() << " in " << accessPoint;
            triggering += expected ? 1 : 0;
        }
        EXPECT_EQ(routes.RelayFunctionsOf(input.GetId()), document.LayoutGetSafetyRelayFunctions(input.GetId()))
            << input.GetId();
    }
    // The fixture reaches outputs of both access points and of none.
    EXPECT_GE(triggering, 3);
    const std::vector<std::pair<long, long>> relayed{{MatrixLayout::DirectFunction, project.lamp->GetId()}};
    EXPECT_EQ(routes.RelayFunctionsOf(project.lightCurtain->GetId()), relayed);
}

TEST_F(MatrixRoutesAnswers, TheSheetsListTheInputsAndOutputsTheLayoutGivesInItsOrder)
{
    const MatrixRoutes routes(document);
    for (int order : {0, 1}) {
        const CLayoutObjectList all = inputs(order);
        EXPECT_EQ(routes.Inputs(order, -1), all);
        for (long accessPoint : {1L, 2L, 99L}) {
            CLayoutObjectList triggering;
            for (CLayoutObject* input : all)
                if (static_cast<const CLayoutInputElement*>(input)->TriggersOutputOrAuxRelayInAccessPoint(
                        &document.GetLayoutLinkLst(), accessPoint))
                    triggering.push_back(input);
            EXPECT_EQ(routes.Inputs(order, accessPoint), triggering) << "order " << order << ", " << accessPoint;
        }
    }
    for (long accessPoint : accessPoints) {
        CLayoutObjectList outputs;
        document.LayoutGetOutputsAndAuxRelayForAP(accessPoint, outputs);
        EXPECT_EQ(routes.OutputsOf(accessPoint), outputs) << accessPoint;
    }
    CLayoutObjectList ofPress;
    EXPECT_GT(document.LayoutGetOutputsAndAuxRelayForAP(1, ofPress), 0);
}

// A sheet shows the blocks lying in its access points or acting on an element of them, and on
// every sheet those acting on an element of no access point; each once, in the layout's order.
TEST_F(MatrixRoutesAnswers, ASheetShowsTheLogicBlocksOfItsAccessPointsAndThoseOfNone)
{
    // Blocks 0..4 lie in access points 1, 2, 2, none and 3; 0 and 1 act on the press's
    // contactor, 2 on the lamp of no access point, 3 on the cell's contactor, 4 on nothing.
    std::array<CLayoutLogicBlock, 5> blocks;
    const std::array<int, 5> lyingIn{1, 2, 2, -1, 3};
    const std::array<std::vector<CLayoutElement*>, 5> driven{
        {{project.contactor}, {project.contactor}, {project.lamp}, {project.cellContactor}, {}}};
    MatrixRoutes::DrivenBlocks gathered;
    for (size_t i = 0; i < blocks.size(); ++i) {
        blocks[i].SetAccessPointId(lyingIn[i], 0);
        gathered.emplace_back(&blocks[i], driven[i]);
    }
    ASSERT_EQ(project.contactor->GetAccessPointId(), 1);
    ASSERT_EQ(project.cellContactor->GetAccessPointId(), 2);
    ASSERT_EQ(project.lamp->GetAccessPointId(), -1);

    const MatrixRoutes routes(document);
    int gatherings = 0;
    const auto gather = [&] {
        ++gatherings;
        return gathered;
    };
    const struct
    {
        std::set<long> accessPoints;
        std::vector<size_t> shown;
    } cases[] = {
        {{}, {0, 1, 2, 3, 4}}, {{1}, {0, 1, 2}},    {{2}, {1, 2, 3}},          {{-1}, {2, 3}},
        {{3}, {2, 4}},         {{99}, {2}},         {{1, 2}, {0, 1, 2, 3}},    {{1, 3}, {0, 1, 2, 4}},
    };
    for (const auto& c : cases) {
        CLayoutObjectList expected;
        for (size_t i : c.shown)
            expected.push_back(&blocks[i]);
        EXPECT_EQ(routes.LogicBlocksShown(gather, c.accessPoints), expected)
            << "access points " << c.accessPoints.size() << ", first " << (c.accessPoints.empty() ? 0 : *c.accessPoints.begin());
    }
    EXPECT_EQ(gatherings, 1) << "the blocks are gathered once per workbook";
}

// The output groups follow the document's order of access points, a repeated id included.
TEST_F(MatrixRoutesAnswers, AccessPointsAmongIdsKeepTheDocumentsOrder)
{
    auto& points = document.GetAccessPointsArray();
    const auto add = [&](int id) {
        auto point = std::make_unique<RisksAssessmentSpace::CRiskZone>();
        point->SetID(id);
        RisksAssessmentSpace::CRiskZone* added = point.get();
        points.Add(std::move(point));
        return added;
    };
    RisksAssessmentSpace::CRiskZone* seven = add(7);
    RisksAssessmentSpace::CRiskZone* againPress = add(1);
    ASSERT_EQ(project.press->GetID(), 1);
    ASSERT_EQ(project.cell->GetID(), 2);
    const MatrixRoutes routes(document);
    using Points = std::vector<RisksAssessmentSpace::CRiskZone*>;
    EXPECT_EQ(routes.AccessPointsAmong({}), (Points{project.press, project.cell, seven, againPress}));
    EXPECT_EQ(routes.AccessPointsAmong({7, 1}), (Points{project.press, seven, againPress}));
    EXPECT_EQ(routes.AccessPointsAmong({2}), (Points{project.cell}));
    EXPECT_EQ(routes.AccessPointsAmong({99, -1}), Points());
}

// Grouped by IO module, the logic sheet orders a block's inputs as the matrix rows list them:
// the module's inputs by id, then those of no module.
TEST_F(MatrixRoutesAnswers, InputRowsByModuleFollowTheModulesThenTheInputsOfNone)
{
    const MatrixRoutes routes(document);
    const std::map<const CLayoutElement*, int> expected{
        {project.doorSwitch, 0}, {project.emergencyStop, 1}, {project.lightCurtain, 2}};
    EXPECT_EQ(routes.InputRowsByModule(), expected);
}

} // namespace
