#include "app/CDocumentDialogs.h"

#include "exchange/dialogs/CCorvaneExportDlg.h"
#include "platform/MessageBoxStyles.h"

bool CDocumentDialogs::RunCorvaneExport(CMovrekDoc& document, QString& exportFile)
{
    CCorvaneExportDlg dialog(dialogParent(nullptr));
    dialog.SetDocument(&document);
    if (dialog.DoModal() != MsgBox::IDOK)
        return false;
    exportFile = dialog.GetExportFileName();
    return true;
}
