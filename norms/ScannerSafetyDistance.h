#pragma once

// The protective field of a safety laser scanner by EN ISO 13855:2010: the length and width of
// the field a vehicle carries, and the distance of a stationary field from the hazard zone for
// the three approaches, on the device formulas of GuardSafetyDistance. The distances of a
// stationary field are whole millimetres, never below the one computed.
namespace NormativeDialogs::ScannerSafetyDistance {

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

// Ld = Sa + Zg + Zr + Zf + Zb, in single precision.
int FieldLength(float stoppingDistance, const Supplements& supplements, float brakeWear);
// Ad = Fb + 2 (Zg + Zr + Zf), in single precision.
int FieldWidth(float vehicleWidth, const Supplements& supplements);
// The general supplement of the length: smaller once the vehicle stands high enough that a foot
// cannot get under it.
int LengthGeneralSupplement(int groundClearance);

// A horizontal field at the height Hd: S = 1600 T + Zg + Zr + C with C = 1200 - 0.4 Hd, not
// below 850. The caller refuses a height above the highest detection zone.
int HorizontalDistance(double stopTime, int general, int reflection, int fieldHeight);
// The same with the reaching-over supplement Cro of the hazard in place of C.
int HorizontalReachOverDistance(double stopTime, int general, int reflection, int cro);

// A vertical field for the whole body: S = 1600 T + 850.
int BodyDistance(double stopTime);
// The same with Cro in place of 850.
int BodyReachOverDistance(double stopTime, int cro);
// The tolerance the field's distance from the hazard allows for a resolution d.
int BodyTolerance(int resolution);

// A vertical field for hands at the resolution d, as a device detecting hands; reaching over
// it, Cro in place of the term of d, by the rule of such devices: the speed of the distance,
// 2000 again at most 500 mm, and 100 mm at least.
struct HandsDistance
{
    int speed = 0;
    int distance = 0;
    int reachOverSpeed = 0;
    int reachOver = 0;
};
HandsDistance HandsApproach(double stopTime, int resolution, int cro);

} // namespace NormativeDialogs::ScannerSafetyDistance
