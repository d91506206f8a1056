#include "document/HazardCalculations.h"

#include "riskdata/RiskData.h"

using namespace RisksAssessmentSpace;

namespace HazardCalculations {

namespace {
template <class Calculation>
void takeCalculation(RiskData& hazard, const Calculation& run)
{
    hazard.SetPreResultStr(run.result);
    hazard.SetApplied(run.applies);
}
} // namespace

bool Calculate(IDocumentDialogs& dialogs, HazardCalculator kind, RiskData& hazard)
{
    HazardCalculation run;
    run.values = hazard.GetCalculatorValues();
    if (!dialogs.RunHazardCalculator(kind, run))
        return false;
    takeCalculation(hazard, run);
    hazard.GetCalculatorValues() = run.values;
    return true;
}

bool CalculateChemical(IDocumentDialogs& dialogs, RiskData& hazard)
{
    ChemicalCalculation run;
    for (const auto& substance : hazard.GetSubstances())
        run.substances.push_back(std::make_unique<SustanciaData>(*substance));
    for (const auto& exposure : hazard.GetExposures())
        run.exposures.push_back(std::make_unique<ExpData>(*exposure));
    run.timeUnits = hazard.GetSubstancesTi();
    run.ciUnits = hazard.GetSubstancesCi();
    run.EDi = hazard.GetSubstancesEDi();
    run.ECi = hazard.GetSubstancesECi();
    if (!dialogs.RunChemicalCalculator(run))
        return false;
    hazard.SetApplied(run.applies);
    std::vector<SustanciaData*> substances;
    for (const auto& substance : run.substances)
        substances.push_back(substance.get());
    std::vector<ExpData*> exposures;
    for (const auto& exposure : run.exposures)
        exposures.push_back(exposure.get());
    return hazard.ReplaceSubstancesAndExposures(run.ciUnits, run.timeUnits, run.EDi, run.ECi, &substances,
                                                &exposures)
           != 0;
}

bool CalculateCollaborative(IDocumentDialogs& dialogs, RiskData& hazard, int& contactType, bool typeMayChange)
{
    CollaborativeCalculation run;
    run.contactType = contactType;
    run.typeMayChange = typeMayChange;
    run.params = hazard.GetCollabParams();
    if (!dialogs.RunCollaborativeCalculator(run))
        return false;
    takeCalculation(hazard, run);
    hazard.GetCollabParams() = run.params;
    contactType = run.contactType;
    return true;
}

} // namespace HazardCalculations
