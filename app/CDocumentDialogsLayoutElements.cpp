#include "app/CDocumentDialogs.h"

#include "layout/CLayoutPictogram.h"
#include "layoutui/CElCopyFilterDlg.h"
#include "layoutui/CElementSetViewerDlg.h"
#include "layoutui/CPictogramEditDlg.h"
#include "platform/MessageBoxStyles.h"
#include "serialization/CPicture.h"

bool CDocumentDialogs::ChooseElementCopyFlags(const ElementCopyFilterRequest& request, quint32& flags)
{
    LayoutMatrixUI::CElCopyFilterDlg dialog(dialogParent(nullptr));
    dialog.EnableLinksCopy(request.links);
    dialog.EnablePLCopy(request.plData);
    dialog.EnableSFRefCopy(request.triggeredFunctions);
    dialog.EnableAccesories(request.accessories);
    dialog.EnableImageCopy(request.image);
    if (dialog.DoModal() != MsgBox::IDOK)
        return false;
    flags = LayoutMatrixUI::CElCopyFilterDlg::GetCopyFlags();
    return true;
}

bool CDocumentDialogs::EditPictogram(QWidget* parent, const CMovrekDoc& document,
                                     const LayoutMatrixSpace::CLayoutPictogram& pictogram, PictogramEdit& edit)
{
    LayoutMatrixUI::CPictogramEditDlg dialog(dialogParent(parent));
    dialog.SetElement(&pictogram);
    dialog.SetDocument(&document);
    if (dialog.DoModal() != MsgBox::IDOK)
        return false;
    edit.accessPointId = dialog.GetAccessPointId();
    edit.description = dialog.GetDescription();
    edit.location = dialog.GetLocation();
    edit.picture = dialog.TakePicture();
    return true;
}

bool CDocumentDialogs::ShowElementSet(QWidget* parent, const CMovrekDoc& document, const std::set<long>& ids,
                                      const QString& message)
{
    LayoutMatrixUI::CElementSetViewerDlg dialog(ids, message, LayoutMatrixUI::CElementSetViewerDlg::IconWarning,
                                                dialogParent(parent));
    dialog.SetDocument(&document);
    return dialog.DoModal() == MsgBox::IDOK;
}
