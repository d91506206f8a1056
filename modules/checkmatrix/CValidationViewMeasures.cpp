#include "modules/checkmatrix/CValidationView.h"

#include "document/CMovrekDoc.h"
#include "modules/checkmatrix/CheckMatrixModule.h"
#include "modules/checkmatrix/dialogs/CMCValidationDlg.h"

#include <vector>

void CValidationView::ZoneMeasuresValidation(RisksAssessmentSpace::CRiskZone* selected)
{
    CMovrekDoc* document = GetDocument();
    if (!CheckMatrixModule::EditAllowed(document))
        return;
    std::vector<RisksAssessmentSpace::CRiskZone*> points;
    if (document->GetAllAccessPoints(points) == 0 || points.empty())
        return;
    CMCValidationDlg dialog(document, points, this);
    dialog.SetInitialAccessPoint(selected);
    CheckMatrixModule::RunModal(dialog);
    // The dialog wrote every change at once; the other views show them from now on.
    document->UpdateAllViews(nullptr, 2);
    viewport()->update();
}
