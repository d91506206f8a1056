#include "app/CDocumentDialogs.h"

#include "norms/dialogs/CEN1032Dlg.h"
#include "norms/dialogs/CEN11200Dlg.h"
#include "norms/dialogs/CEN563Dlg.h"
#include "norms/dialogs/CRadiacionesDlg.h"
#include "platform/MessageBoxStyles.h"

#include <memory>

namespace {

// The pre-calculation of the kind over the main window, started from the hazard's values; null
// for a kind without its dialog yet.
std::unique_ptr<RiskAssessmentUI::CPreCalculos> makePreCalculation(HazardCalculator kind, QWidget* parent,
                                                                   const RisksAssessmentSpace::collectionOfValueItemForDialog& values)
{
    switch (kind) {
    case HazardCalculator::Acoustic: return std::make_unique<NormativeDialogs::CEN11200Dlg>(parent, &values);
    case HazardCalculator::Vibration: return std::make_unique<NormativeDialogs::CEN1032Dlg>(parent, &values);
    case HazardCalculator::Thermal: return std::make_unique<NormativeDialogs::CEN563Dlg>(parent, &values);
    case HazardCalculator::Radiation: return std::make_unique<NormativeDialogs::CRadiacionesDlg>(parent, &values);
    default: return nullptr;
    }
}

} // namespace

bool CDocumentDialogs::RunHazardCalculator(HazardCalculator kind, HazardCalculation& calculation)
{
    const std::unique_ptr<RiskAssessmentUI::CPreCalculos> dialog =
        makePreCalculation(kind, m_mainWindow ? m_mainWindow() : nullptr, calculation.values);
    if (!dialog || dialog->DoModal() != MsgBox::IDOK)
        return false;
    calculation.result = dialog->GetPreResultStr();
    calculation.applies = dialog->IsApplied() ? 1 : 0;
    calculation.values = dialog->GetSavedValues();
    return true;
}

bool CDocumentDialogs::IsHazardCalculatorInstalled(PreCalculationKind) const
{
    return true;
}
