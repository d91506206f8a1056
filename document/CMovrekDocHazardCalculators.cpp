// The norm calculators of the pre-calculated hazards, as the document runs them.
#include "document/CMovrekDoc.h"

#include "services/IAppInterface.h"
#include "document/HazardCalculations.h"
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

// The calculator over the hazard's saved values; true when the hazard took its answer.
bool calculateHazard(IDocumentDialogs* dialogs, HazardCalculator kind, RiskData* hazard)
{
    return hazard && dialogs && HazardCalculations::Calculate(*dialogs, kind, *hazard);
}

} // namespace

int CMovrekDoc::DoEditPrecalculatedHazard(RiskGenData* entry, RiskData* hazard)
{
    if (!entry || !hazard || !IsEditAllowed())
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
    if (!hazard || !m_dialogs || !HazardCalculations::CalculateChemical(*m_dialogs, *hazard))
        return 0;
    SetModifiedFlag(true);
    askToReviewMeasures(*hazard);
    return 1;
}

int CMovrekDoc::OnModifyCollaborativeHazard(RiskData* hazard, int& code)
{
    if (!hazard || !m_dialogs)
        return 0;
    int contactType = code == 119 ? 1 : 0;
    if (!HazardCalculations::CalculateCollaborative(*m_dialogs, *hazard, contactType))
        return 0;
    code = contactType ? 119 : 118;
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
