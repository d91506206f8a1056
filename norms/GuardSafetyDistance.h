#pragma once

#include <QString>

namespace NormativeDialogs {

// The minimum distance S of a guard from the hazard zone, S = K * T + C, with the approach
// speed K of the whole body, T the machine's stopping time less the time the guard takes to
// open its aperture, and C the reach-through distance ds of the aperture or hole. Computed in
// single precision, as the results shown and stored always were. Each text gives the formula
// with the numbers filled in, in the lines the calculators show.
class GuardSafetyDistance
{
public:
    // mm/s.
    static constexpr int ApproachSpeed = 1600;

    // T in seconds.
    static float StoppingTime(int stopTimeMs);
    // The time in seconds the guard takes to open an aperture of e mm at v m/s; infinite when
    // the guard does not move.
    static float OpeningTime(int apertureMm, int speedMetresPerSecond);

    // S = K * T + ds.
    static float WithReachThrough(int stopTimeMs, int distance);
    // "\nds = ... mm\nS = (1600 * T) + ds = S mm".
    static QString ReachThroughLines(int stopTimeMs, int distance);
    // After a hole of a guard: the S line with its "ds = S" conclusion, or only the ds line
    // when the machine stops at once.
    static QString HoleLines(int stopTimeMs, int distance);

    // T - t, negative when the machine stops before the aperture is open.
    static float TimeLeft(int stopTimeMs, int apertureMm, int speedMetresPerSecond);
    // For a guard whose aperture opens at a speed: only the ds line when the machine stops
    // before the aperture is open, else S = K * (T - t) + ds with its conclusion.
    static QString OpeningApertureLines(int stopTimeMs, int apertureMm, int speedMetresPerSecond, int distance);

    // For an interlocked guard without reach-through: S = max(0, K * (T - t)).
    static float LessOpeningTime(int stopTimeMs, int apertureMm, int speedMetresPerSecond);
    // "<label> S >= S mm\nS = (1600 * (T - t)) = S mm".
    static QString LessOpeningTimeText(const QString& label, int stopTimeMs, int apertureMm, int speedMetresPerSecond);
};

} // namespace NormativeDialogs
