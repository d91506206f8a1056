#include "norms/GuardSafetyDistance.h"

#include <algorithm>
#include <limits>

namespace NormativeDialogs {

float GuardSafetyDistance::StoppingTime(int stopTimeMs)
{
    return static_cast<float>(stopTimeMs) / 1000.0f;
}

float GuardSafetyDistance::OpeningTime(int apertureMm, int speedMetresPerSecond)
{
    if (speedMetresPerSecond <= 0)
        return std::numeric_limits<float>::infinity();
    return static_cast<float>(apertureMm) / (static_cast<float>(speedMetresPerSecond) * 1000.0f);
}

float GuardSafetyDistance::WithReachThrough(int stopTimeMs, int distance)
{
    return static_cast<float>(ApproachSpeed) * StoppingTime(stopTimeMs) + static_cast<float>(distance);
}

QString GuardSafetyDistance::ReachThroughLines(int stopTimeMs, int distance)
{
    return QString::asprintf("\nds = %d mm\nS = (1600 * %.4f) + %d = %.0f mm", distance,
                             double(StoppingTime(stopTimeMs)), distance, double(WithReachThrough(stopTimeMs, distance)));
}

QString GuardSafetyDistance::HoleLines(int stopTimeMs, int distance)
{
    const float s = WithReachThrough(stopTimeMs, distance);
    if (!(s > static_cast<float>(distance)))
        return QString::asprintf("\nds = %d mm", distance);
    return QString::asprintf("\nS = (1600 * %.4f) + %d = %.0f\nds = %.0f mm", double(StoppingTime(stopTimeMs)),
                             distance, double(s), double(s));
}

float GuardSafetyDistance::TimeLeft(int stopTimeMs, int apertureMm, int speedMetresPerSecond)
{
    return StoppingTime(stopTimeMs) - OpeningTime(apertureMm, speedMetresPerSecond);
}

QString GuardSafetyDistance::OpeningApertureLines(int stopTimeMs, int apertureMm, int speedMetresPerSecond,
                                                  int distance)
{
    const float left = TimeLeft(stopTimeMs, apertureMm, speedMetresPerSecond);
    if (left < 0.0f)
        return QString::asprintf("\nds = %d mm", distance);
    const float s = static_cast<float>(ApproachSpeed) * left + static_cast<float>(distance);
    return QString::asprintf("\nS = (1600 * (%.4f - %.4f)) + %d = %.0f mm\nds = %.0f mm",
                             double(StoppingTime(stopTimeMs)), double(OpeningTime(apertureMm, speedMetresPerSecond)),
                             distance, double(s), double(s > 0.0f ? s : float(distance)));
}

float GuardSafetyDistance::LessOpeningTime(int stopTimeMs, int apertureMm, int speedMetresPerSecond)
{
    return std::max(0.0f, static_cast<float>(ApproachSpeed) * TimeLeft(stopTimeMs, apertureMm, speedMetresPerSecond));
}

QString GuardSafetyDistance::LessOpeningTimeText(const QString& label, int stopTimeMs, int apertureMm,
                                                 int speedMetresPerSecond)
{
    const double s = LessOpeningTime(stopTimeMs, apertureMm, speedMetresPerSecond);
    return label + QString::asprintf(" S >= %.0f mm\nS = (1600 * (%.4f - %.4f)) = %.0f mm", s,
                                     double(StoppingTime(stopTimeMs)),
                                     double(OpeningTime(apertureMm, speedMetresPerSecond)), s);
}

} // namespace NormativeDialogs
