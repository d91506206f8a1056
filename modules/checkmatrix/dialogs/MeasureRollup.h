#pragma once

namespace RisksAssessmentSpace {
class CRiskZone;
class ModeData;
class RiskData;
} // namespace RisksAssessmentSpace

// How far the measures below an access point, a mode or a hazard have passed validation: one
// failed measure fails everything above it; passed needs every measure passed, and whatever has
// nothing to validate counts as passed.
namespace MeasureRollup {

enum Result : int { Open, Passed, Failed };

Result Of(const RisksAssessmentSpace::RiskData* hazard);
Result Of(const RisksAssessmentSpace::ModeData& mode);
Result Of(const RisksAssessmentSpace::CRiskZone& accessPoint);

} // namespace MeasureRollup
