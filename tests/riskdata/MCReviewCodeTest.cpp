#include "riskdata/MCReviewCode.h"

#include "HazardTestSupport.h"
#include "riskdata/RiskData.h"

#include <gtest/gtest.h>

using namespace RisksAssessmentSpace;

// A hazard of five measures: with options, without, with, with, and one the hazard does not
// hold; numbers count only those with options, in list order.
TEST(MCReviewCodeTest, MeasuresAreNumberedByTheirPlaceAmongTheHazardsMeasuresWithOptions)
{
    RiskData hazard;
    HazardTest::giveMeasures(hazard, {HazardTest::measure({4}), HazardTest::measure({}), HazardTest::measure({5, 6}),
                                      HazardTest::measure({7})});
    const MCData stranger = HazardTest::measure({4});
    const std::vector<std::pair<const MCData*, int>> cases = {
        {hazard.GetMCAt(0), 1}, {hazard.GetMCAt(1), 0}, {hazard.GetMCAt(2), 2}, {hazard.GetMCAt(3), 3}, {&stranger, 0}};
    for (const auto& [measure, number] : cases)
        EXPECT_EQ(MCReviewCode::Number(hazard, *measure), number) << "measure " << hazard.GetMCPos(measure);
    EXPECT_EQ(MCReviewCode::Number(RiskData(), stranger), 0) << "a hazard without a list";
}

TEST(MCReviewCodeTest, CodesHaveTwoDigitNumbersAndTheTagAsItIs)
{
    EXPECT_EQ(MCReviewCode::Format(1, QStringLiteral("A07"), 0), QStringLiteral("MC01.A07.H01"));
    EXPECT_EQ(MCReviewCode::Format(12, QStringLiteral("G120"), 99), QStringLiteral("MC12.G120.H100"));
    EXPECT_EQ(MCReviewCode::Format(3, QStringLiteral("%1"), 4), QStringLiteral("MC03.%1.H05"));
    EXPECT_EQ(MCReviewCode::Format(0, QString(), -1), QStringLiteral("MC00..H00"));
    EXPECT_EQ(MCReviewCode::Format(-3, QStringLiteral("U01"), -8), QStringLiteral("MC-3.U01.H-7")) << "as %02d writes them";
}
