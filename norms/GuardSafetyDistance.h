#pragma once

#include <QString>

#include <vector>

namespace NormativeDialogs {

// The minimum distance S of a guard from the hazard zone, S = K * T + C, with the approach
// speed K of the whole body, T the machine's stopping time less the time the guard takes to
// open its aperture, and C the reach-through distance ds of the aperture or hole. Each text
// gives the formula with the numbers filled in, in the lines the calculators show.
class GuardSafetyDistance
{
public:
    // mm/s.
    static constexpr int ApproachSpeed = 1600;

    // The whole millimetres a minimum distance is shown in: never below the one computed. The
    // noise of binary fractions (1600 * 0.035 gives 56.00000000000001) is no millimetre more.
    static double ShownMinimum(double distanceMm);

    // T in seconds.
    static double StoppingTime(int stopTimeMs);
    // The time in seconds the guard takes to open an aperture of e mm at v m/s; infinite when
    // the guard does not move.
    static double OpeningTime(int apertureMm, int speedMetresPerSecond);

    // S = K * T + ds.
    static double WithReachThrough(int stopTimeMs, int distance);
    // "\nds = ... mm\nS = (1600 * T) + ds = S mm".
    static QString ReachThroughLines(int stopTimeMs, int distance);
    // After a hole of a guard: the S line with its "ds = S" conclusion, or only the ds line
    // when the machine stops at once.
    static QString HoleLines(int stopTimeMs, int distance);

    // T - t, negative when the machine stops before the aperture is open.
    static double TimeLeft(int stopTimeMs, int apertureMm, int speedMetresPerSecond);
    // For a guard whose aperture opens at a speed: only the ds line when the machine stops
    // before the aperture is open, else S = K * (T - t) + ds with its conclusion.
    static QString OpeningApertureLines(int stopTimeMs, int apertureMm, int speedMetresPerSecond, int distance);

    // For an interlocked guard without reach-through: S = max(0, K * (T - t)).
    static double LessOpeningTime(int stopTimeMs, int apertureMm, int speedMetresPerSecond);
    // "<label> S >= S mm\nS = (1600 * (T - t)) = S mm".
    static QString LessOpeningTimeText(const QString& label, int stopTimeMs, int apertureMm, int speedMetresPerSecond);

    // ---- Electro-sensitive and pressure-sensitive devices, by EN ISO 13855:2010, in double
    // precision: S = K * T + C with T the machine's stopping time plus the device's response
    // time.

    // The distance with the approach speed K (mm/s) it was computed with.
    struct DeviceDistance
    {
        double distance = 0.0;
        int approachSpeed = 2000;
    };

    static constexpr int WalkingSpeed = 1600;
    static constexpr int HandSpeed = 2000;
    // Detection capabilities d (mm): up to 40 the hand is detected; above 70 no formula applies.
    static constexpr int NarrowDetectionLimit = 40;
    static constexpr int MaxDetection = 70;
    // A wall used for machine start-up takes detection capabilities up to 30 mm.
    static constexpr int MaxStartUpWallDetection = 30;
    // Detection zone heights H (mm) of a parallel approach.
    static constexpr int MaxDetectionHeight = 1000;
    // A device that prevents start-up must not leave room to stand under it.
    static constexpr int MaxStartPreventingHeight = 300;
    // Up to this angle (degrees) to the reference plane an approach counts as parallel.
    static constexpr int MaxParallelAngle = 30;
    // The widest angle (degrees) of an approach: beyond it the approach comes from the other side.
    static constexpr int MaxApproachAngle = 180;

    // (t1 + t2) / 1000 in seconds.
    static double ResponseTime(int t1Ms, int t2Ms);
    // C = 8 (d - 14), not below 0.
    static double DetectionSupplement(int detectionMm);
    // d <= 40, perpendicular: 2000 T + C, at least 100; above 500, 1600 T + C, at least 500.
    static DeviceDistance NarrowDetection(double stopTime, int detectionMm);
    // 40 < d <= 70, or separate beams: 1600 T + 850.
    static DeviceDistance WideDetection(double stopTime);
    // d <= 30 with a wall for start-up: 2000 T + C, at least 100 for d <= 14, else 150.
    static DeviceDistance StartUpWall(double stopTime, int detectionMm);
    // Parallel approach: C = 1200 - 0.4 H, not below 850.
    static double ParallelSupplement(int heightMm);
    static DeviceDistance ParallelApproach(double stopTime, int heightMm);
    // The lowest detection zone H for the detection capability: 15 (d - 50).
    static int MinDetectionHeight(int detectionMm);
    // Reaching over the device: K' T + C_RO starting from the device's K; at most 500 it is
    // recomputed with 2000; at least 100.
    static DeviceDistance ReachingOver(int approachSpeed, double stopTime, int cro);
    // 1600 T + C_RO, as for separate beams and the fixed formulas.
    static double WalkingReachingOver(double stopTime, int cro);
    // Two-hand control: 1600 T + 250.
    static double TwoHandControl(double stopTime);
    // Pressure-sensitive mat or floor: 1600 T + 1200.
    static double PressureSensitiveMat(double stopTime);
    // The heights (mm) of 2, 3 or 4 separate beams above the reference plane; empty otherwise.
    static std::vector<int> BeamHeights(int beams);
};

} // namespace NormativeDialogs
