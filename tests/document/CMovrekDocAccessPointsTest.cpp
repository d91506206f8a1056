#include "DocumentTestHost.h"

#include "riskdata/CRiskZone.h"
#include "riskdata/ModeData.h"

#include <gtest/gtest.h>

using namespace DocumentTestHost;
using RisksAssessmentSpace::CRiskZone;

namespace {

// An access point of the id, with a mode of operation and, when taskId is not -1, a step of
// that task.
std::unique_ptr<CRiskZone> accessPointWithModes(int id, int taskId)
{
    auto point = std::make_unique<CRiskZone>(CRiskZone::Rectangle, 0, 0, 100, 100);
    point->SetID(id);
    point->AddMode(1, -1, QStringLiteral("Operation"), nullptr, 0, 0, 0, 0, nullptr);
    if (taskId != -1)
        point->AddMode(4, taskId, QStringLiteral("Step"), nullptr, 0, 0, 0, 0, nullptr);
    return point;
}

struct AccessPointsFixture : ::testing::Test
{
    DocumentApp app;
    FixedClock clock;
    CMovrekDoc document{&clock};
    RisksAssessmentSpace::CAccessPoints& points = document.GetAccessPointsArray();
};

TEST_F(AccessPointsFixture, TasksAreDefinedByTheFirstAccessPointThatExists)
{
    EXPECT_EQ(document.HasTasksDefined(), 0);

    points.Add(nullptr);
    points.Add(accessPointWithModes(1, -1));
    points.Add(accessPointWithModes(2, 3));
    EXPECT_EQ(document.HasTasksDefined(), 0);

    points.SetAt(1, accessPointWithModes(1, 0));
    EXPECT_EQ(document.HasTasksDefined(), 1);
}

} // namespace
