#pragma once

#include "services/IAppInterface.h"

#include <optional>

namespace NormativeDialogs {

// The limits a body region sets on one kind of robot contact (ISO/TS 15066): quasi-static
// contact takes the region's force and pressure as they stand; transient contact multiplies
// them by the region's factors, which are 0 where transient contact is not permitted, so that
// every such contact fails, and adds the energy limit.
struct ContactLimits
{
    double force = 0.0;    // N
    double pressure = 0.0; // N/cm2
    double energy = 0.0;   // J; quasi-static contact has none
};
ContactLimits QuasiStaticLimits(const iso15066Entry& region);
ContactLimits TransientLimits(const iso15066Entry& region);

// A clamping contact: the pressure of a force over the contact area. A value equal to its
// limit is within it.
struct QuasiStaticContact
{
    double pressure = 0.0;
    bool forceWithin = false;
    bool pressureWithin = false;
    bool Within() const { return forceWithin && pressureWithin; }
};
// None for a force or an area that is not above 0.
std::optional<QuasiStaticContact> EvaluateQuasiStatic(const iso15066Entry& region, double force, double area);

// An impact: effective robot mass mR = M/2 + mL, reduced mass mu = (1/mH + 1/mR)^-1, energy
// E = mu v^2 / 2, force F = v sqrt(mu k) and the pressure F/A, as collabHazardParams computes
// them for the hazard's report.
struct TransientContact
{
    double effectiveMass = 0.0; // kg
    double reducedMass = 0.0;   // kg
    double energy = 0.0;        // J
    double force = 0.0;         // N
    double pressure = 0.0;      // N/cm2
    bool forceWithin = false;
    bool pressureWithin = false;
    bool energyWithin = false;
    bool Within() const { return forceWithin && pressureWithin && energyWithin; }
};
// The effective robot mass of a moving mass and its payload.
double EffectiveRobotMass(double mass, double payload);
// Whether a robot can move so: a speed above 0 and neither its moving mass nor its payload
// below 0. A mass typed with a sign by mistake would lower the effective mass, and with it the
// force, and pass an impact that is beyond its limit.
bool ImpactInputsPlausible(double mass, double payload, double speed);
// None for inputs that are not plausible, when the effective robot mass or the area is not
// above 0 (speeds in mm/s, area in cm2), and for a region without its effective mass or its
// spring constant (a table row with them empty): on no spring, or no mass, every impact would
// come out as no force at all, and pass. None too for a force beyond any a contact stores
// (collabHazardParams::LargestForce).
std::optional<TransientContact> EvaluateTransient(const iso15066Entry& region, double mass, double payload,
                                                  double speed, double area);

} // namespace NormativeDialogs
