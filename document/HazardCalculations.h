#pragma once

#include "document/IDocumentDialogs.h"

namespace RisksAssessmentSpace {
class RiskData;
}

// A norm calculator run over a hazard through the dialog factory, started from what the
// hazard holds; on OK the hazard takes the calculator's answer. Each is true on OK.
namespace HazardCalculations {

// Result text, applied flag and the calculator's values.
bool Calculate(IDocumentDialogs& dialogs, HazardCalculator kind, RisksAssessmentSpace::RiskData& hazard);
// Applied flag, substances and exposures with their units; false also when the substances
// could not be replaced.
bool CalculateChemical(IDocumentDialogs& dialogs, RisksAssessmentSpace::RiskData& hazard);
// Result text, applied flag and the contact parameters; contactType goes in and comes back
// as the calculator left it, which may change it only when typeMayChange is set.
bool CalculateCollaborative(IDocumentDialogs& dialogs, RisksAssessmentSpace::RiskData& hazard, int& contactType,
                            bool typeMayChange = true);

} // namespace HazardCalculations
