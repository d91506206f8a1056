#include "norms/GuardSafetyDistance.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace NormativeDialogs {

double GuardSafetyDistance::ShownMinimum(double distanceMm)
{
    return std::ceil(distanceMm - 1e-12 * std::max(1.0, std::abs(distanceMm)));
}

double GuardSafetyDistance::StoppingTime(int stopTimeMs)
{
    return static_cast<double>(stopTimeMs) / 1000.0;
}

double GuardSafetyDistance::OpeningTime(int apertureMm, int speedMetresPerSecond)
{
    if (speedMetresPerSecond <= 0)
        return std::numeric_limits<double>::infinity();
    return static_cast<double>(apertureMm) / (static_cast<double>(speedMetresPerSecond) * 1000.0);
}

double GuardSafetyDistance::WithReachThrough(int stopTimeMs, int distance)
{
    return static_cast<double>(ApproachSpeed) * StoppingTime(stopTimeMs) + static_cast<double>(distance);
}

QString GuardSafetyDistance::ReachThroughLines(int stopTimeMs, int distance)
{
    return QString::asprintf("\nds = %d mm\nS = (1600 * %.4f) + %d = %.0f mm", distance, StoppingTime(stopTimeMs),
                             distance, ShownMinimum(WithReachThrough(stopTimeMs, distance)));
}

QString GuardSafetyDistance::HoleLines(int stopTimeMs, int distance)
{
    const double s = ShownMinimum(WithReachThrough(stopTimeMs, distance));
    if (!(s > static_cast<double>(distance)))
        return QString::asprintf("\nds = %d mm", distance);
    return QString::asprintf("\nS = (1600 * %.4f) + %d = %.0f\nds = %.0f mm", StoppingTime(stopTimeMs), distance, s, s);
}

double GuardSafetyDistance::TimeLeft(int stopTimeMs, int apertureMm, int speedMetresPerSecond)
{
    return StoppingTime(stopTimeMs) - OpeningTime(apertureMm, speedMetresPerSecond);
}

QString GuardSafetyDistance::OpeningApertureLines(int stopTimeMs, int apertureMm, int speedMetresPerSecond,
                                                  int distance)
{
    const double left = TimeLeft(stopTimeMs, apertureMm, speedMetresPerSecond);
    if (left < 0.0)
        return QString::asprintf("\nds = %d mm", distance);
    const double s = ShownMinimum(static_cast<double>(ApproachSpeed) * left + static_cast<double>(distance));
    return QString::asprintf("\nS = (1600 * (%.4f - %.4f)) + %d = %.0f mm\nds = %.0f mm", StoppingTime(stopTimeMs),
                             OpeningTime(apertureMm, speedMetresPerSecond), distance, s,
                             s > 0.0 ? s : double(distance));
}

double GuardSafetyDistance::LessOpeningTime(int stopTimeMs, int apertureMm, int speedMetresPerSecond)
{
    return std::max(0.0, static_cast<double>(ApproachSpeed) * TimeLeft(stopTimeMs, apertureMm, speedMetresPerSecond));
}

QString GuardSafetyDistance::LessOpeningTimeText(const QString& label, int stopTimeMs, int apertureMm,
                                                 int speedMetresPerSecond)
{
    const double s = ShownMinimum(LessOpeningTime(stopTimeMs, apertureMm, speedMetresPerSecond));
    return label + QString::asprintf(" S >= %.0f mm\nS = (1600 * (%.4f - %.4f)) = %.0f mm", s, StoppingTime(stopTimeMs),
                                     OpeningTime(apertureMm, speedMetresPerSecond), s);
}

double GuardSafetyDistance::ResponseTime(int t1Ms, int t2Ms)
{
    return double(qint64(t1Ms) + qint64(t2Ms)) / 1000.0;
}

double GuardSafetyDistance::DetectionSupplement(int detectionMm)
{
    // A finer device than the finger it detects gives no shorter distance.
    return std::max(0.0, 8.0 * double(detectionMm - 14));
}

GuardSafetyDistance::DeviceDistance GuardSafetyDistance::NarrowDetection(double stopTime, int detectionMm)
{
    const double c = DetectionSupplement(detectionMm);
    const double s = HandSpeed * stopTime + c;
    if (s > 500.0)
        return {std::max(500.0, WalkingSpeed * stopTime + c), WalkingSpeed};
    return {std::max(100.0, s), HandSpeed};
}

GuardSafetyDistance::DeviceDistance GuardSafetyDistance::WideDetection(double stopTime)
{
    return {WalkingSpeed * stopTime + 850.0, WalkingSpeed};
}

GuardSafetyDistance::DeviceDistance GuardSafetyDistance::StartUpWall(double stopTime, int detectionMm)
{
    const double s = HandSpeed * stopTime + DetectionSupplement(detectionMm);
    return {std::max(detectionMm <= 14 ? 100.0 : 150.0, s), HandSpeed};
}

double GuardSafetyDistance::ParallelSupplement(int heightMm)
{
    return std::max(850.0, 1200.0 - 0.4 * double(heightMm));
}

GuardSafetyDistance::DeviceDistance GuardSafetyDistance::ParallelApproach(double stopTime, int heightMm)
{
    return {WalkingSpeed * stopTime + ParallelSupplement(heightMm), WalkingSpeed};
}

int GuardSafetyDistance::MinDetectionHeight(int detectionMm)
{
    return 15 * (detectionMm - 50);
}

GuardSafetyDistance::DeviceDistance GuardSafetyDistance::ReachingOver(int approachSpeed, double stopTime, int cro)
{
    DeviceDistance result{approachSpeed * stopTime + cro, approachSpeed};
    if (result.distance <= 500.0)
        result = {HandSpeed * stopTime + cro, HandSpeed};
    result.distance = std::max(100.0, result.distance);
    return result;
}

double GuardSafetyDistance::WalkingReachingOver(double stopTime, int cro)
{
    return WalkingSpeed * stopTime + cro;
}

double GuardSafetyDistance::TwoHandControl(double stopTime)
{
    return WalkingSpeed * stopTime + 250.0;
}

double GuardSafetyDistance::PressureSensitiveMat(double stopTime)
{
    return WalkingSpeed * stopTime + 1200.0;
}

std::vector<int> GuardSafetyDistance::BeamHeights(int beams)
{
    switch (beams) {
    case 2:
        return {400, 900};
    case 3:
        return {300, 700, 1100};
    case 4:
        return {300, 600, 900, 1200};
    default:
        return {};
    }
}

} // namespace NormativeDialogs
