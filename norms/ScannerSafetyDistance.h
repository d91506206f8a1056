#pragma once

// The protective field of a safety laser scanner by EN ISO 13855:2010: the length and width of
// the field a vehicle carries, and the distance of a stationary field from the hazard zone for
// the three approaches. Sums are taken in single precision and truncated toward zero, as the
// values shown and saved always were.
namespace NormativeDialogs::ScannerSafetyDistance {

// Approach speeds, mm/s.
inline constexpr float WalkingSpeed = 1600.0f;
inline constexpr float HandSpeed = 2000.0f;
// A detection zone above this height, mm, lets a body crawl under it.
inline constexpr int MaxFieldHeight = 1000;
// A zone with a start-preventing device is stepped over above this height, mm.
inline constexpr int MaxStartPreventingHeight = 300;
// The coarsest resolution, mm, a vertical field still detects a body with.
inline constexpr int MaxResolution = 200;
// From this total response time, ms, a vertical field is advised against.
inline constexpr int SlowResponseMs = 90;

// The supplements the length or width of a mobile field adds to the stopping distance or
// to the vehicle's width, mm.
struct Supplements
{
    float general = 0.0f;     // Zg
    float reflection = 0.0f;  // Zr
    float clearance = 0.0f;   // Zf, lack of ground clearance
};

// Ld = Sa + Zg + Zr + Zf + Zb.
int FieldLength(float stoppingDistance, const Supplements& supplements, float brakeWear);
// Ad = Fb + 2 (Zg + Zr + Zf).
int FieldWidth(float vehicleWidth, const Supplements& supplements);
// The general supplement of the length: smaller once the vehicle stands high enough that a foot
// cannot get under it.
int LengthGeneralSupplement(int groundClearance);

// T = (Tm + Ts) / 1000, in seconds.
float ResponseTime(float machineMs, float scannerMs);

// The distance of a horizontal field at the height Hd: S = 1600 T + Zg + Zr + C with
// C = 1200 - 0.4 Hd, not below 850. The caller refuses a height above MaxFieldHeight.
float ReachThroughSupplement(float fieldHeight);
int HorizontalDistance(float responseTime, float general, float reflection, float fieldHeight);
// The same with the reaching-over supplement Cro of the hazard in place of C.
int HorizontalReachOverDistance(float responseTime, float general, float reflection, int cro);

// A vertical field for the whole body: S = 1600 T + C, C being 850 mm.
int BodyDistance(float responseTime, float supplement);
// The same with Cro in place of C.
int BodyReachOverDistance(float responseTime, int cro);
// The tolerance the field's distance from the hazard allows for a resolution d.
int BodyTolerance(int resolution);

// A vertical field for hands, resolution d: S = 2000 T + 8 (d - 14), not below 100; above
// 500 recomputed with 1600 mm/s and then not below 500. The term of d is never negative.
struct HandsDistance
{
    float speed = HandSpeed;
    int distance = 0;
    // With Cro in place of the term of d, at the same speed.
    int reachOver = 0;
};
HandsDistance HandsApproach(float responseTime, int resolution, int cro);

} // namespace NormativeDialogs::ScannerSafetyDistance
