// The protective field of a laser scanner, cases worked from EN ISO 13855:2010 (6.3 horizontal
// field, 6.2.3 vertical field for the body, formula (2) for hands with d <= 40 mm) and, for the
// field a vehicle carries, from the usual Ld / Ad sums of the supplements.
#include "norms/GuardSafetyDistance.h"
#include "norms/ScannerSafetyDistance.h"

#include <gtest/gtest.h>

using namespace NormativeDialogs::ScannerSafetyDistance;
using NormativeDialogs::GuardSafetyDistance;

namespace {
double scannerStopTime(int machineMs, int scannerMs)
{
    return GuardSafetyDistance::ResponseTime(machineMs, scannerMs);
}
} // namespace

TEST(ScannerSafetyDistance, MobileFieldAddsTheSupplementsOnceToTheLengthAndTwiceToTheWidth)
{
    EXPECT_EQ(FieldLength(500.0f, {150.0f, 200.0f, 0.0f}, 0.0f), 850);
    EXPECT_EQ(FieldWidth(600.0f, {100.0f, 200.0f, 0.0f}), 1200);
    EXPECT_EQ(FieldLength(500.0f, {150.0f, 200.0f, 30.0f}, 20.0f), 900);
    EXPECT_EQ(FieldWidth(600.0f, {100.0f, 200.0f, 30.0f}), 1260);
}

TEST(ScannerSafetyDistance, LengthSupplementDropsOnceTheVehicleClearsAFoot)
{
    EXPECT_EQ(LengthGeneralSupplement(0), 150);
    EXPECT_EQ(LengthGeneralSupplement(119), 150);
    EXPECT_EQ(LengthGeneralSupplement(120), 100);
}

TEST(ScannerSafetyDistance, HorizontalFieldKeepsAtLeast850ForTheHeight)
{
    struct Case { int machineMs; int scannerMs; int zg; int zr; int height; int expected; };
    const Case cases[] = {
        {0, 0, 100, 0, 0, 1300},     // C = 1200
        {100, 50, 100, 0, 0, 1540},  // 1600 * 0.15 = 240
        {0, 0, 100, 0, 875, 950},    // 1200 - 350 = 850
        {0, 0, 100, 0, 1000, 950},   // 800 is raised to 850
        {200, 0, 0, 100, 500, 1420}, // 320 + 100 + 1000
        {0, 0, 0, 0, 333, 1067},     // 1066.8, never shown below
    };
    for (const Case& c : cases)
        EXPECT_EQ(HorizontalDistance(scannerStopTime(c.machineMs, c.scannerMs), c.zg, c.zr, c.height), c.expected)
            << c.machineMs << "+" << c.scannerMs << " H " << c.height;
    EXPECT_EQ(HorizontalReachOverDistance(scannerStopTime(100, 50), 100, 20, 300), 660);
}

TEST(ScannerSafetyDistance, VerticalBodyFieldAndItsTolerance)
{
    EXPECT_EQ(BodyDistance(scannerStopTime(60, 30)), 994);
    EXPECT_EQ(BodyDistance(scannerStopTime(60, 29)), 993); // 992.4
    EXPECT_EQ(BodyReachOverDistance(scannerStopTime(60, 30), 100), 244);
    EXPECT_EQ(BodyTolerance(70), 35);
    EXPECT_EQ(BodyTolerance(71), 100);
    EXPECT_EQ(BodyTolerance(15), 7);
}

TEST(ScannerSafetyDistance, HandsFieldRecomputedAt1600Above500)
{
    // Reaching over: the speed of the distance, 2000 again at most 500 mm, at least 100 mm.
    struct Case { int totalMs; int d; int cro; int speed; int distance; int overSpeed; int reachOver; };
    const Case cases[] = {
        {100, 14, 0, 2000, 200, 2000, 200},  // 2000 * 0.1
        {20, 14, 0, 2000, 100, 2000, 100},   // 40 is raised to the minimum 100, both
        {300, 20, 50, 1600, 528, 1600, 530}, // 648 > 500: 1600 * 0.3 + 48; over: 480 + 50 > 500
        {300, 14, 0, 1600, 500, 2000, 600},  // 600 > 500, 480 is raised to 500; over: 480 is not above 500
        {0, 10, 0, 2000, 100, 2000, 100},    // d below 14 adds nothing
        {200, 30, 0, 1600, 500, 2000, 400},  // 528 > 500: 320 + 128 = 448, at least 500; over: 2000 * 0.2
    };
    for (const Case& c : cases) {
        const HandsDistance hands = HandsApproach(scannerStopTime(c.totalMs, 0), c.d, c.cro);
        EXPECT_EQ(hands.speed, c.speed) << c.totalMs << " ms, d " << c.d;
        EXPECT_EQ(hands.distance, c.distance) << c.totalMs << " ms, d " << c.d;
        EXPECT_EQ(hands.reachOverSpeed, c.overSpeed) << c.totalMs << " ms, d " << c.d;
        EXPECT_EQ(hands.reachOver, c.reachOver) << c.totalMs << " ms, d " << c.d;
    }
}
