#include "app/CDocumentDialogs.h"

#include "riskui/hazards/CImageViewDlg.h"

bool CDocumentDialogs::ViewPicture(QWidget* parent, const CPicture& picture)
{
    RiskAssessmentUI::CImageViewDlg dialog(&picture, dialogParent(parent));
    dialog.DoModal();
    return true;
}
