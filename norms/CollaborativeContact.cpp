#include "norms/CollaborativeContact.h"

#include "riskdata/collabHazardParams.h"

namespace NormativeDialogs {

using RisksAssessmentSpace::collabHazardParams;

ContactLimits QuasiStaticLimits(const iso15066Entry& region)
{
    return {region.maxF, region.maxP, 0.0};
}

ContactLimits TransientLimits(const iso15066Entry& region)
{
    return {region.maxFMul * region.maxF, region.maxPMul * region.maxP, region.maxEnergy};
}

std::optional<QuasiStaticContact> EvaluateQuasiStatic(const iso15066Entry& region, double force, double area)
{
    if (!(force > 0.0) || !(area > 0.0))
        return std::nullopt;
    const ContactLimits limits = QuasiStaticLimits(region);
    QuasiStaticContact contact;
    contact.pressure = force / area;
    contact.forceWithin = collabHazardParams::WithinLimit(force, limits.force);
    contact.pressureWithin = collabHazardParams::WithinLimit(contact.pressure, limits.pressure);
    return contact;
}

double EffectiveRobotMass(double mass, double payload)
{
    return mass * 0.5 + payload;
}

bool ImpactInputsPlausible(double mass, double payload, double speed)
{
    return speed > 0.0 && mass >= 0.0 && payload >= 0.0;
}

std::optional<TransientContact> EvaluateTransient(const iso15066Entry& region, double mass, double payload,
                                                  double speed, double area)
{
    if (!ImpactInputsPlausible(mass, payload, speed) || !(EffectiveRobotMass(mass, payload) > 0.0) || !(area > 0.0))
        return std::nullopt;
    if (!(region.EffectiveMass > 0.0) || region.KConstant <= 0)
        return std::nullopt;
    collabHazardParams params;
    params.SetMass(mass);
    params.SetPayload(payload);
    params.SetSpeed(speed);
    params.SetArea(area);
    TransientContact contact;
    contact.effectiveMass = params.GetInitialmR();
    contact.reducedMass = params.GetInitialu(region);
    contact.energy = params.GetInitialEnergy(region);
    contact.force = params.GetInitialForce(region);
    contact.pressure = params.GetInitialPressure(region);
    if (!(contact.force <= collabHazardParams::LargestForce))
        return std::nullopt;
    const ContactLimits limits = TransientLimits(region);
    contact.forceWithin = collabHazardParams::WithinLimit(contact.force, limits.force);
    contact.pressureWithin = collabHazardParams::WithinLimit(contact.pressure, limits.pressure);
    contact.energyWithin = collabHazardParams::WithinLimit(contact.energy, limits.energy);
    return contact;
}

} // namespace NormativeDialogs
