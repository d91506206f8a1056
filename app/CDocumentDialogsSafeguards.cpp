#include "app/CDocumentDialogs.h"

#include "riskui/hazards/CGapStatusCopyDlg.h"

bool CDocumentDialogs::ChooseSafeguardsToCopy(QWidget* parent, CMovrekDoc& document, int byTasks, int accessPointId,
                                              const RisksAssessmentSpace::HRNGapData*& source,
                                              std::vector<int>& positions)
{
    RiskAssessmentUI::CGapStatusCopyDlg dialog(&document, byTasks, accessPointId,
                                               parent ? parent : m_mainWindow ? m_mainWindow() : nullptr);
    if (dialog.DoModal() != QDialog::Accepted)
        return false;
    source = dialog.GetSource();
    positions = dialog.GetPositions();
    return true;
}
