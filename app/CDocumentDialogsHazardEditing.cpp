#include "app/CDocumentDialogs.h"

#include "app/Trace.h"
#include "document/CMovrekDoc.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/RiskData.h"
#include "riskui/hazards/CHazardsReferencesDlg.h"
#include "riskui/measures/CMCDialog.h"
#include "riskui/measures/CMCUpdateDlg.h"

namespace {

// The dialogs of the measures come with their own subsystems; until then the
// table goes on as after Cancel, and the trace says why nothing opened.
bool missingHazardEditor(const char* name)
{
    trace(QStringLiteral("\nDialog %1 is not available: answered Cancel").arg(QLatin1String(name)));
    return false;
}

} // namespace

void CDocumentDialogs::ShowHazardReferences(QWidget* parent, RisksAssessmentSpace::CRiskZone& point, unsigned group,
                                            int jobColumn, const QString& message)
{
    RiskAssessmentUI::CHazardsReferencesDlg dialog(parent);
    dialog.SetHazard(&point, group, jobColumn, message);
    dialog.DoModal();
}

bool CDocumentDialogs::EditHazardHRN(QWidget* parent, const RisksAssessmentSpace::userDefHRN& scoring,
                                     const RisksAssessmentSpace::RiskData& hazard, int factorSet,
                                     std::map<int, int>& factors, int& hrn)
{
    using RiskAssessmentUI::CMCUpdateDlg;
    if (factorSet < CMCUpdateDlg::HRNInitial || factorSet > CMCUpdateDlg::HRNGap)
        return false;
    CMCUpdateDlg dialog(&scoring, dialogParent(parent));
    dialog.SetInitialData(&hazard, CMCUpdateDlg::HRNUse(factorSet));
    if (dialog.DoModal() != MsgBox::IDOK)
        return false;
    factors = dialog.GetFactorValues();
    hrn = dialog.GetHrn();
    return true;
}

bool CDocumentDialogs::SelectHazardMeasure(QWidget*, bool, RisksAssessmentSpace::RiskData&,
                                           RisksAssessmentSpace::RiskGenData&, RisksAssessmentSpace::CRiskZone&, int,
                                           HazardMeasureChoice&)
{
    return missingHazardEditor("corrective measure list");
}

bool CDocumentDialogs::EditHazardMeasure(QWidget* parent, RisksAssessmentSpace::CRiskZone& point,
                                         RisksAssessmentSpace::RiskData& hazard, int measure,
                                         RisksAssessmentSpace::RiskGenData& entry)
{
    RisksAssessmentSpace::MCData* edited = hazard.GetMCAt(measure);
    if (!edited)
        return false;
    RiskAssessmentUI::CMCDialog wizard(dialogParent(parent), 0);
    wizard.SetAccessPoint(&point);
    wizard.SetMCData(edited, &hazard);
    wizard.SetHazardType(&entry);
    wizard.SetDocument(CMovrekDoc::GetActiveMovrekDoc());
    // A measure the wizard made before has its option path: its calculator starts from it.
    wizard.m_editFlag = edited->HasOptions() ? 1 : 0;
    return wizard.DoModal() == MsgBox::IDOK;
}
