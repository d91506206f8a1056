// The norm calculators of the pre-calculated hazards, as the document runs them.
#include "document/CMovrekDoc.h"

#include "app/IAppInterface.h"
#include "document/IDocumentDialogs.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/RiskGenData.h"

using namespace RisksAssessmentSpace;

namespace {

// A hazard whose calculation changed while it has measures: they may no longer fit.
void askToReviewMeasures(const RiskData& hazard)
{
    IAppInterface* app = IAppInterface::instance();
    if (!app || !hazard.HasMCApplied())
        return;
    app->DoMessageBox(app->Text(QStringLiteral("MOVREK_UI"), QStringLiteral("MSG_REVIEWEXMC"),
                                QStringLiteral("The hazard has corrective measures applied, please review the "
                                               "corrective measures.")),
                      MsgBox::MB_OK);
}

template <class Calculation>
void takeCalculation(RiskData& hazard, const Calculation& run)
{
    hazard.SetPreResultStr(run.result);
    hazard.SetApplied(run.applies);
}

// The calculator over the hazard's saved values; true when the hazard took its answer.
bool calculateHazard(IDocumentDialogs* dialogs, HazardCalculator kind, RiskData* hazard)
{
    if (!hazard || !dialogs)
        return false;
    HazardCalculation run;
    run.values = hazard->GetCalculatorValues();
    if (!dialogs->RunHazardCalculator(kind, run))
        return false;
    takeCalculation(*hazard, run);
    hazard->GetCalculatorValues() = run.values;
    return true;
}

} // namespace

int CMovrekDoc::DoEditPrecalculatedHazard(RiskGenData* entry, RiskData* hazard)
{
    if (!entry || !hazard)
        return 0;
    const int code = entry->GetCode();
    if (!RiskGenData::IsHazardPrecalculated(code))
        return 0;
    if (RiskGenData::IsHazardCodeAcoustic(code))
        return OnModifyAcousticHazard(hazard);
    if (RiskGenData::IsHazardCodeThermal(code))
        return OnModifyThermalHazard(hazard);
    if (RiskGenData::IsHazardCodeVibrations(code))
        return OnModifyVibrationHazard(hazard);
    if (RiskGenData::IsHazardCodeRadiations(code))
        return OnModifyRadiationsHazard(hazard);
    if (RiskGenData::IsHazardCodeCollaborative(code)) {
        int edited = code;
        if (!OnModifyCollaborativeHazard(hazard, edited))
            return 0;
        entry->SetCode(edited);
        return 1;
    }
    if (RiskGenData::IsHazardCodeChemical(code))
        return OnModifyChemicalHazard(hazard);
    return 0;
}

int CMovrekDoc::OnModifyAcousticHazard(RiskData* hazard)
{
    return hazardCalculated(calculateHazard(m_dialogs, HazardCalculator::Acoustic, hazard));
}

int CMovrekDoc::OnModifyThermalHazard(RiskData* hazard)
{
    return hazardCalculated(calculateHazard(m_dialogs, HazardCalculator::Thermal, hazard));
}

int CMovrekDoc::OnModifyVibrationHazard(RiskData* hazard)
{
    return hazardCalculated(calculateHazard(m_dialogs, HazardCalculator::Vibration, hazard));
}

int CMovrekDoc::OnModifyRadiationsHazard(RiskData* hazard)
{
    return hazardCalculated(calculateHazard(m_dialogs, HazardCalculator::Radiation, hazard));
}

int CMovrekDoc::OnModifyChemicalHazard(RiskData* hazard)
{
    if (!hazard || !m_dialogs)
        return 0;
    ChemicalCalculation run;
    for (const auto& substance : hazard->GetSubstances())
        run.substances.push_back(std::make_unique<SustanciaData>(*substance));
    for (const auto& exposure : hazard->GetExposures())
        run.exposures.push_back(std::make_unique<ExpData>(*exposure));
    run.timeUnits = hazard->GetSubstancesTi();
    run.ciUnits = hazard->GetSubstancesCi();
    run.EDi = hazard->GetSubstancesEDi();
    run.ECi = hazard->GetSubstancesECi();
    if (!m_dialogs->RunChemicalCalculator(run))
        return 0;
    hazard->SetApplied(run.applies);
    std::vector<SustanciaData*> substances;
    for (const auto& substance : run.substances)
        substances.push_back(substance.get());
    std::vector<ExpData*> exposures;
    for (const auto& exposure : run.exposures)
        exposures.push_back(exposure.get());
    if (!hazard->ReplaceSubstancesAndExposures(run.ciUnits, run.timeUnits, run.EDi, run.ECi, &substances, &exposures))
        return 0;
    SetModifiedFlag(true);
    askToReviewMeasures(*hazard);
    return 1;
}

int CMovrekDoc::OnModifyCollaborativeHazard(RiskData* hazard, int& code)
{
    if (!hazard || !m_dialogs)
        return 0;
    CollaborativeCalculation run;
    run.contactType = code == 119 ? 1 : 0;
    run.params = hazard->GetCollabParams();
    if (!m_dialogs->RunCollaborativeCalculator(run))
        return 0;
    takeCalculation(*hazard, run);
    hazard->GetCollabParams() = run.params;
    code = run.contactType ? 119 : 118;
    SetModifiedFlag(true);
    askToReviewMeasures(*hazard);
    return 1;
}

int CMovrekDoc::hazardCalculated(bool calculated)
{
    if (calculated)
        SetModifiedFlag(true);
    return calculated;
}
