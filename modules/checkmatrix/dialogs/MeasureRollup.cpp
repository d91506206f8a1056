#include "modules/checkmatrix/dialogs/MeasureRollup.h"

#include "modules/checkmatrix/dialogs/MeasureValidationStatus.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/MCValidationData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"

#include <vector>

namespace MeasureRollup {

namespace {

// The first failure decides; otherwise passed only when every part passed.
template <class Parts, class ResultOf>
Result combine(const Parts& parts, ResultOf resultOf)
{
    bool allPassed = true;
    for (const auto& part : parts) {
        const Result result = resultOf(part);
        if (result == Failed)
            return Failed;
        allPassed = allPassed && result == Passed;
    }
    return allPassed ? Passed : Open;
}

} // namespace

Result Of(const RisksAssessmentSpace::RiskData* hazard)
{
    if (!hazard || !hazard->IsApplied() || !hazard->GetMCData())
        return Passed;
    return combine(*hazard->GetMCData(), [](const auto& measure) {
        const int status = measure->GetMCValData()->getStatus();
        return status == MeasureValidationStatus::Fail   ? Failed
               : status == MeasureValidationStatus::Pass ? Passed
                                                         : Open;
    });
}

Result Of(const RisksAssessmentSpace::ModeData& mode)
{
    std::vector<const RisksAssessmentSpace::RiskData*> hazards;
    for (int index = 0; index < mode.GetCount(); ++index)
        if (const RisksAssessmentSpace::RiskData* hazard = mode.GetAt(index))
            hazards.push_back(hazard);
    return combine(hazards, [](const RisksAssessmentSpace::RiskData* hazard) { return Of(hazard); });
}

Result Of(const RisksAssessmentSpace::CRiskZone& accessPoint)
{
    return combine(accessPoint.GetModesLst(), [](const auto& mode) { return Of(*mode); });
}

} // namespace MeasureRollup
