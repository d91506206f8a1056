#include "modules/checkmatrix/CValidationView.h"

#include "document/CMovrekDoc.h"
#include "modules/checkmatrix/CheckMatrixModule.h"
#include "modules/checkmatrix/dialogs/CMCFastEditorDlg.h"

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
