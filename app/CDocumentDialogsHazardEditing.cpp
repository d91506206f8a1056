#include "app/CDocumentDialogs.h"

#include "app/Trace.h"
#include "riskui/hazards/CHazardsReferencesDlg.h"

namespace {

// The dialogs of the measures and of the scoring come with their own subsystems; until then the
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

bool CDocumentDialogs::EditHazardHRN(QWidget*, const RisksAssessmentSpace::userDefHRN&,
                                     const RisksAssessmentSpace::RiskData&, int, std::map<int, int>&, int&)
{
    return missingHazardEditor("HRN");
}

bool CDocumentDialogs::SelectHazardMeasure(QWidget*, bool, RisksAssessmentSpace::RiskData&,
                                           RisksAssessmentSpace::RiskGenData&, RisksAssessmentSpace::CRiskZone&, int,
                                           HazardMeasureChoice&)
{
    return missingHazardEditor("corrective measure list");
}

bool CDocumentDialogs::EditHazardMeasure(QWidget*, RisksAssessmentSpace::CRiskZone&, RisksAssessmentSpace::RiskData&,
                                         int, RisksAssessmentSpace::RiskGenData&)
{
    return missingHazardEditor("corrective measure wizard");
}
