#include "modules/checkmatrix/CValidationView.h"

#include "document/CMovrekDoc.h"
#include "modules/checkmatrix/CheckMatrixModule.h"
#include "modules/checkmatrix/dialogs/CMCFastEditorDlg.h"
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

void CValidationView::OnCMFastEditor()
{
    CMovrekDoc* document = GetDocument();
    if (!CheckMatrixModule::EditAllowed(document))
        return;
    CMCFastEditorDlg editor(document);
    CheckMatrixModule::RunModal(editor);
    // The editor writes every change at once; the views catch up once it is closed.
    if (editor.HasChanges()) {
        document->UpdateAllViews(nullptr, 1);
        viewport()->update();
    }
}
