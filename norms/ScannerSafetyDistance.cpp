#include "norms/ScannerSafetyDistance.h"

#include <algorithm>

namespace NormativeDialogs::ScannerSafetyDistance {

namespace {
int truncated(float value)
{
    return static_cast<int>(value);
}
} // namespace

int FieldLength(float stoppingDistance, const Supplements& supplements, float brakeWear)
{
    return truncated(supplements.general + stoppingDistance + supplements.reflection + supplements.clearance
                     + brakeWear);
}

int FieldWidth(float vehicleWidth, const Supplements& supplements)
{
    return truncated(vehicleWidth + 2.0f * (supplements.general + supplements.reflection + supplements.clearance));
}

int LengthGeneralSupplement(int groundClearance)
{
    return groundClearance < 120 ? 150 : 100;
}

float ResponseTime(float machineMs, float scannerMs)
{
    return (scannerMs + machineMs) / 1000.0f;
}

float ReachThroughSupplement(float fieldHeight)
{
    return std::max(850.0f, 1200.0f - 0.4f * fieldHeight);
}

int HorizontalDistance(float responseTime, float general, float reflection, float fieldHeight)
{
    return truncated(general + WalkingSpeed * responseTime + reflection
                     + ReachThroughSupplement(fieldHeight));
}

int HorizontalReachOverDistance(float responseTime, float general, float reflection, int cro)
{
    return truncated(static_cast<float>(cro) + reflection + general + WalkingSpeed * responseTime);
}

int BodyDistance(float responseTime, float supplement)
{
    return truncated(supplement + WalkingSpeed * responseTime);
}

int BodyReachOverDistance(float responseTime, int cro)
{
    return truncated(static_cast<float>(cro) + WalkingSpeed * responseTime);
}

int BodyTolerance(int resolution)
{
    return resolution >= 71 ? 100 : truncated(0.5f * static_cast<float>(resolution));
}

HandsDistance HandsApproach(float responseTime, int resolution, int cro)
{
    const float resolutionTerm = std::max(0.0f, 8.0f * static_cast<float>(resolution - 14));
    HandsDistance result;
    result.distance = std::max(100, truncated(HandSpeed * responseTime + resolutionTerm));
    if (result.distance > 500) {
        result.speed = WalkingSpeed;
        result.distance = std::max(500, truncated(resolutionTerm + WalkingSpeed * responseTime));
    }
    result.reachOver = truncated(static_cast<float>(cro) + result.speed * responseTime);
    return result;
}

} // namespace NormativeDialogs::ScannerSafetyDistance
