#include "norms/ScannerSafetyDistance.h"

#include "norms/GuardSafetyDistance.h"

namespace NormativeDialogs::ScannerSafetyDistance {

namespace {
// A minimum distance is never given below the one computed.
int shownDistance(double value)
{
    return static_cast<int>(GuardSafetyDistance::ShownMinimum(value));
}
} // namespace

int FieldLength(float stoppingDistance, const Supplements& supplements, float brakeWear)
{
    return static_cast<int>(supplements.general + stoppingDistance + supplements.reflection + supplements.clearance
                            + brakeWear);
}

int FieldWidth(float vehicleWidth, const Supplements& supplements)
{
    return static_cast<int>(vehicleWidth
                            + 2.0f * (supplements.general + supplements.reflection + supplements.clearance));
}

int LengthGeneralSupplement(int groundClearance)
{
    return groundClearance < 120 ? 150 : 100;
}

int HorizontalDistance(double stopTime, int general, int reflection, int fieldHeight)
{
    return shownDistance(double(general) + double(reflection)
                             + GuardSafetyDistance::ParallelApproach(stopTime, fieldHeight).distance);
}

int HorizontalReachOverDistance(double stopTime, int general, int reflection, int cro)
{
    return shownDistance(double(general) + double(reflection)
                             + GuardSafetyDistance::WalkingReachingOver(stopTime, cro));
}

int BodyDistance(double stopTime)
{
    return shownDistance(GuardSafetyDistance::WideDetection(stopTime).distance);
}

int BodyReachOverDistance(double stopTime, int cro)
{
    return shownDistance(GuardSafetyDistance::WalkingReachingOver(stopTime, cro));
}

int BodyTolerance(int resolution)
{
    return resolution >= 71 ? 100 : resolution / 2;
}

HandsDistance HandsApproach(double stopTime, int resolution, int cro)
{
    const GuardSafetyDistance::DeviceDistance hands = GuardSafetyDistance::NarrowDetection(stopTime, resolution);
    const GuardSafetyDistance::DeviceDistance over = GuardSafetyDistance::ReachingOver(hands.approachSpeed, stopTime, cro);
    return {hands.approachSpeed, shownDistance(hands.distance), over.approachSpeed, shownDistance(over.distance)};
}

} // namespace NormativeDialogs::ScannerSafetyDistance
