#pragma once

#include "riskdata/RiskData.h"
#include "riskdata/userDefHRN.h"

// Whether a report's hazard entry goes on to the measures and the final evaluation: its initial
// band, the one the hazard table shows, is above negligible. A figure above a bounded top band
// is still in that band, though no band holds it.
inline bool HazardEntryShowsFinal(const RisksAssessmentSpace::userDefHRN& scoring,
                                  const RisksAssessmentSpace::RiskData& hazard)
{
    return scoring.IsHRNGreaterThanNegligible(
        hazard.ScoredBand(RisksAssessmentSpace::userDefHRN::HRNInitial, scoring));
}
