#include "norms/dialogs/NormCalculators.h"

#include "norms/dialogs/ExposureCalculators.h"
#include "norms/dialogs/GuardCalculators.h"
#include "norms/dialogs/ISO15066Calculators.h"
#include "norms/dialogs/InformationCalculators.h"
#include "norms/dialogs/SafetyDistanceCalculators.h"

namespace NormativeDialogs {

void RegisterNormCalculators(CalculatorRegistry& registry)
{
    RegisterGuardCalculators(registry);
    RegisterISO15066Calculators(registry);
    RegisterExposureCalculators(registry);
    RegisterInformationCalculators(registry);
    RegisterSafetyDistanceCalculators(registry);
}

} // namespace NormativeDialogs
