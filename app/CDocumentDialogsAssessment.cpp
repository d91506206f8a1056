// The dialogs of other subsystems that the assessment views open while the program does not
// have them yet: each answers Cancel, so the views go on as after the user's Cancel.
#include "app/CDocumentDialogs.h"

#include "app/Trace.h"
#include "riskui/hazards/CRiskSelectDlg.h"

namespace {
// The trace says which dialog was missing.
bool missingDialog(const char* name)
{
    trace(QStringLiteral("\nDialog %1 is not available: answered Cancel").arg(QLatin1String(name)));
    return false;
}
} // namespace

bool CDocumentDialogs::SelectHazards(RisksAssessmentSpace::RiskData& hazard, std::vector<int>& codes)
{
    RiskAssessmentUI::CRiskSelectDlg dialog(dialogParent(nullptr), false, this);
    dialog.SetTargetHazard(&hazard);
    if (dialog.DoModal() != QDialog::Accepted)
        return false;
    codes = dialog.GetSelectedRisks();
    return true;
}

bool CDocumentDialogs::AddAccessPointModes(RisksAssessmentSpace::userDefHRN&, int, int, RisksAssessmentSpace::CRiskZone&)
{
    return missingDialog("work modes");
}

bool CDocumentDialogs::EditTask(QWidget*, int, RisksAssessmentSpace::CAnalisysTask&, RisksAssessmentSpace::CRiskZone&,
                                TaskEditorChoice&)
{
    return missingDialog("task editor");
}

bool CDocumentDialogs::SelectAppliedMeasures(QWidget*, RisksAssessmentSpace::CRiskZone*, AppliedMeasureChoice&)
{
    return missingDialog("applied measure selection");
}

bool CDocumentDialogs::SearchWebImage(QWidget*, const QString&, QImage&)
{
    return missingDialog("web image search");
}

bool CDocumentDialogs::CaptureVideoFrame(QWidget*, QString&, QImage&)
{
    return missingDialog("video capture");
}

bool CDocumentDialogs::CaptureWebcamImage(QWidget*, int, QImage&)
{
    return missingDialog("webcam capture");
}
