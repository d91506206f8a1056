// The dialogs the assessment views open through the document.
#include "app/CDocumentDialogs.h"

#include "document/CMovrekDoc.h"
#include "media/dialogs/CImgGoogleSearchDlg.h"
#include "riskdata/CRiskZone.h"
#include "riskui/hazards/CRiskSelectDlg.h"
#include "riskui/hazards/CTaskEditor.h"
#include "riskui/hazards/CWorkModesDlg.h"
#include "riskui/measures/CDlgSelAppliedMC.h"

bool CDocumentDialogs::SelectHazards(RisksAssessmentSpace::RiskData& hazard, std::vector<int>& codes)
{
    RiskAssessmentUI::CRiskSelectDlg dialog(dialogParent(nullptr), false, this);
    dialog.SetTargetHazard(&hazard);
    if (dialog.DoModal() != QDialog::Accepted)
        return false;
    codes = dialog.GetSelectedRisks();
    return true;
}

bool CDocumentDialogs::AddAccessPointModes(RisksAssessmentSpace::userDefHRN& scoring, int taskStep, int taskId,
                                           RisksAssessmentSpace::CRiskZone& point)
{
    RiskAssessmentUI::CWorkModesDlg dialog(&scoring, dialogParent(nullptr));
    dialog.SetAccessPoint(&point);
    dialog.m_byTask = taskStep;
    dialog.m_taskId = taskId;
    const size_t modes = point.GetModesLst().size();
    // OK without a mode type adds nothing, and nothing is to be marked changed then.
    return dialog.DoModal() == QDialog::Accepted && point.GetModesLst().size() > modes;
}

bool CDocumentDialogs::EditTask(QWidget* parent, int mode, RisksAssessmentSpace::CAnalisysTask& task,
                                RisksAssessmentSpace::CRiskZone& point, TaskEditorChoice& choice)
{
    RiskAssessmentUI::CTaskEditor dialog(mode, dialogParent(parent));
    dialog.SetTask(&task, &point);
    if (dialog.DoModal() != QDialog::Accepted)
        return false;
    choice.sourceTaskId = dialog.GetSourceTaskId();
    choice.copyFinalHRN = dialog.GetCopyFinalHRN();
    choice.copyFinalHRNAndMeasures = dialog.GetCopyMeasures();
    choice.copyGap = dialog.GetCopyGap();
    return true;
}

bool CDocumentDialogs::SelectAppliedMeasures(QWidget* parent, CMovrekDoc& document,
                                             RisksAssessmentSpace::CRiskZone* preset, AppliedMeasureChoice& choice)
{
    RiskAssessmentUI::CDlgSelAppliedMC dialog(&document, dialogParent(parent));
    dialog.m_presetAccessPoint = preset;
    // A project assessed by tasks keeps its hazards in the task steps.
    dialog.m_steps = document.GetAssessmentType() == 1 ? 1 : 0;
    if (dialog.DoModal() != MsgBox::IDOK)
        return false;
    choice.source = dialog.GetSelectedHazard();
    choice.sourcePoint = dialog.GetSelectedAccessPoint();
    choice.measures = dialog.GetSelection();
    return true;
}

bool CDocumentDialogs::SearchWebImage(QWidget* parent, const QString& query, QImage& chosen)
{
    return CImgGoogleSearchDlg::ChooseImage(dialogParent(parent), query, chosen);
}
