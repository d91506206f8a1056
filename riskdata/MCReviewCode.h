#pragma once

#include <QString>

namespace RisksAssessmentSpace {

class MCData;
class RiskData;

// The review code of a corrective measure, "MC01.A03.H07": the measure's place among its
// hazard's measures that have options, the access point's tag and the hazard's number. The
// place depends on the hazard's own list only, so neither a filter, nor hidden clones, nor the
// modes and access points around it change a code; whatever lists measures by code uses it.
namespace MCReviewCode {

// 1 for the hazard's first measure with options; 0 for a measure without options or one the
// hazard does not hold.
int Number(const RiskData& hazard, const MCData& measure);
// The code of the measure numbered so; hazardIndex counts from 0.
QString Format(int number, const QString& accessPointTag, int hazardIndex);

} // namespace MCReviewCode

} // namespace RisksAssessmentSpace
