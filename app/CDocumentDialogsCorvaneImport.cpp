#include "app/CDocumentDialogs.h"

#include "exchange/dialogs/CCorvaneImportDlg.h"

bool CDocumentDialogs::ImportFromCorvane(QWidget* parent, CMovrekDoc& document)
{
    CCorvaneImportDlg dialog(dialogParent(parent));
    dialog.SetDocument(&document);
    return dialog.DoModal() == MsgBox::IDOK;
}
