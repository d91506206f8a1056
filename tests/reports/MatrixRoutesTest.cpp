#include "../document/DocumentTestHost.h"
#include "MatrixLayoutFixture.h"

#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutSafetyRelay.h"
#include "reports/workbooks/MatrixRoutes.h"

#include <gtest/gtest.h>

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

} // namespace
