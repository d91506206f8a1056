#include "app/CDocumentDialogs.h"

#include "app/CDeviceEditorHost.h"
#include "app/CMainFrame.h"
#include "platform/MessageBoxStyles.h"
#include "layoutui/CEMSDeviceEditDlg.h"
#include "layoutui/CESSDeviceEditDlg.h"
#include "productdb/catalog/dialogs/CESSEditorDlg.h"

namespace {

// Runs the editor with the program's host and hands back its values and how it was closed.
template <typename Dialog, typename Device>
bool runDeviceEditor(QWidget* parent, QWidget* mainWindow, CMovrekDoc& document, Device& device,
                     IDocumentDialogs::DeviceEditorValues& values)
{
    CDeviceEditorHost host(qobject_cast<CMainFrame*>(mainWindow));
    Dialog dialog(&document, &device, parent);
    dialog.SetHost(&host);
    values.accepted = dialog.DoModal() == MsgBox::IDOK;
    values.accessPointId = dialog.GetSelectedAccessPointId();
    values.placeContained = dialog.GetPlaceContainedElements();
    values.description = dialog.GetDescription();
    values.location = dialog.GetLocation();
    values.reference = dialog.GetReference();
    values.manufacturer = dialog.GetManufacturer();
    values.userCode = dialog.GetUserCode();
    return true;
}

} // namespace

bool CDocumentDialogs::EditESSDevice(QWidget* parent, CMovrekDoc& document,
                                     LayoutMatrixSpace::CLayoutESSElement& device, DeviceEditorValues& values)
{
    return runDeviceEditor<LayoutMatrixUI::CESSDeviceEditDlg>(dialogParent(parent), dialogParent(nullptr), document,
                                                              device, values);
}

bool CDocumentDialogs::EditEMSDevice(QWidget* parent, CMovrekDoc& document,
                                     LayoutMatrixSpace::CLayoutEMSElement& device, DeviceEditorValues& values)
{
    return runDeviceEditor<LayoutMatrixUI::CEMSDeviceEditDlg>(dialogParent(parent), dialogParent(nullptr), document,
                                                              device, values);
}

bool CDocumentDialogs::OpenCatalogEditor()
{
    ESDCatalogData::CESSEditorDlg editor(dialogParent(nullptr));
    editor.DoModal();
    return true;
}
