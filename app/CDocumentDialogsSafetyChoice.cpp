#include "app/CDocumentDialogs.h"

#include "document/CMovrekDoc.h"
#include "layoutui/CDlgElementSelect.h"
#include "layoutui/CSelectSafetyDlg.h"
#include "platform/MessageBoxStyles.h"

bool CDocumentDialogs::ChooseLayoutSafetyFunction(CMovrekDoc& document, long accessPointId, long& safetyFunctionId)
{
    LayoutMatrixUI::CSelectSafetyDlg dialog(&document, accessPointId, dialogParent(nullptr));
    if (dialog.DoModal() != QDialog::Accepted)
        return false;
    safetyFunctionId = LayoutMatrixUI::CSelectSafetyDlg::GetSFId();
    return true;
}

bool CDocumentDialogs::PickLayoutElementsFromList(CMovrekDoc& document,
                                                  const LayoutMatrixSpace::CLayoutObjectList& offered,
                                                  const QString& section, const QString& captionKey, int oneCheckOnly,
                                                  std::vector<LayoutMatrixSpace::CLayoutElement*>& selected)
{
    LayoutMatrixUI::CDlgElementSelect dialog(dialogParent(nullptr), section, captionKey);
    dialog.SetDocument(&document);
    dialog.SetLabelDisplayOpt(CMovrekDoc::LayoutGetLabelDisplayOpt());
    dialog.SetSelectionList(&offered);
    dialog.AllowOneCheckOnly(oneCheckOnly);
    if (dialog.DoModal() != MsgBox::IDOK)
        return false;
    selected = dialog.GetSelectedElements();
    return true;
}
