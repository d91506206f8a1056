#include "app/CDeviceEditorHost.h"

#include "app/CMainFrame.h"
#include "app/CMovrekAppServices.h"
#include "app/CViewMessage.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutObject.h"
#include "layoutui/CAccesoriesDlg.h"
#include "layoutui/CESSolutionDlg.h"
#include "layoutui/CElementLinkEditDlg.h"
#include "layoutui/CElementValidationsDlg.h"
#include "layoutui/CLayoutViewBasic.h"
#include "media/dialogs/CImgGoogleSearchDlg.h"
#include "productdb/catalog/dialogs/CSelectESSDeviceDlg.h"

#include <QFileDialog>

LayoutMatrixUI::CLayoutViewBasic* CDeviceEditorHost::layoutView() const
{
    return m_frame ? qobject_cast<LayoutMatrixUI::CLayoutViewBasic*>(m_frame->GetActiveView()) : nullptr;
}

QWidget* CDeviceEditorHost::ActiveLayoutView() const
{
    return layoutView();
}

void CDeviceEditorHost::SelectElement(LayoutMatrixSpace::CLayoutObject* object, int add, int notify)
{
    if (LayoutMatrixUI::CLayoutViewBasic* view = layoutView())
        view->SelectElement(object, add, notify);
}

void CDeviceEditorHost::InvalidateElement(LayoutMatrixSpace::CLayoutObject* object)
{
    if (LayoutMatrixUI::CLayoutViewBasic* view = layoutView(); view && object)
        view->InvalidateElementRect(*object->GetRect());
}

void CDeviceEditorHost::UnSelectAll()
{
    if (LayoutMatrixUI::CLayoutViewBasic* view = layoutView())
        view->UnSelectAll();
}

bool CDeviceEditorHost::EditElement(LayoutMatrixSpace::CLayoutElement* element, QWidget* parent)
{
    LayoutMatrixUI::CLayoutViewBasic* view = layoutView();
    if (!view)
        return false;
    // The view's editor tells nothing back; the row is shown anew in any case.
    view->EditElement(element, parent, 0, nullptr);
    return true;
}

bool CDeviceEditorHost::EditSubsystem(long subsystemId, LayoutMatrixSpace::CLayoutElement* device, QWidget* parent,
                                      int flag)
{
    LayoutMatrixUI::CLayoutViewBasic* view = layoutView();
    return view && view->EditComponentSB(subsystemId, device, parent, flag) != 0;
}

void CDeviceEditorHost::AddLinks(LayoutMatrixSpace::CLayoutElement* element, QWidget* parent)
{
    if (LayoutMatrixUI::CLayoutViewBasic* view = layoutView())
        view->OnSelectLink(element, parent);
}

void CDeviceEditorHost::UpdateTabbedViewForElement(LayoutMatrixSpace::CLayoutElement* element)
{
    if (LayoutMatrixUI::CLayoutViewBasic* view = layoutView())
        view->UpdateTabbedViewForElement(element, nullptr);
}

void CDeviceEditorHost::RefreshPLDiagramView()
{
    if (m_frame)
        m_frame->RefreshPLDiagramView(1);
}

void CDeviceEditorHost::AnnounceSubsystem(long subsystemId)
{
    if (QWidget* formView = m_frame ? m_frame->GetPLDiagramFormView() : nullptr)
        CViewMessage::Post(formView, SelectSubsystemMessage, nullptr, subsystemId);
}

bool CDeviceEditorHost::EditSolution(QWidget* parent, int mode, int type, ESDCatalogData::ESafetySolution& solution)
{
    LayoutMatrixUI::CESSolutionDlg dialog(parent);
    dialog.m_solution = solution;
    dialog.SetUp(mode, type);
    if (dialog.DoModal() != MsgBox::IDOK)
        return false;
    solution = dialog.m_solution;
    return true;
}

bool CDeviceEditorHost::SelectCatalogDevice(QWidget* parent, bool graphicModel,
                                             ESDCatalogData::ESafetySolutionDevice& device, QUuid& catalog)
{
    // Safety functions are only usable in the PL diagram mode: without it they are not offered.
    RiskAssessmentUI::CSelectESSDeviceDlg dialog(parent);
    dialog.SetAllowSafetySolutions(graphicModel ? 1 : 0);
    if (dialog.DoModal() != MsgBox::IDOK)
        return false;
    device = dialog.GetDevice();
    catalog = dialog.GetSelectedDeviceGuid();
    return true;
}

bool CDeviceEditorHost::EditAccessories(QWidget* parent, CMovrekDoc& document,
                                        const LayoutMatrixSpace::CLayoutElement* device,
                                        LayoutMatrixSpace::CAccesoryList& accessories)
{
    return LayoutMatrixUI::CAccesoriesDlg::EditAccessories(parent, &document, device, accessories);
}

bool CDeviceEditorHost::EditValidations(QWidget* parent, LayoutMatrixSpace::CLayoutElement* device,
                                        const LayoutMatrixSpace::CValidableElement& data,
                                        LayoutMatrixSpace::ValidationParamList& edited)
{
    LayoutMatrixUI::CElementValidationsDlg dialog(parent);
    dialog.SetDocument(m_frame ? dynamic_cast<CMovrekDoc*>(m_frame->GetActiveDocument()) : nullptr);
    dialog.SetLayoutView(layoutView());
    // Tests only looked at are no edit: taking them would clear the validation of the data.
    if (!dialog.SetElement(device, &data) || dialog.DoModal() != MsgBox::IDOK
        || LayoutMatrixSpace::CompareValidationLists(dialog.GetValidationTests(), data.GetValidationParams()))
        return false;
    LayoutMatrixSpace::CopyValidationList(edited, dialog.GetValidationTests());
    return true;
}

void CDeviceEditorHost::EditElementLinks(QWidget* parent, CMovrekDoc& document, LayoutMatrixSpace::CLayoutElement* element)
{
    LayoutMatrixUI::CElementLinkEditDlg dialog(parent);
    dialog.SetElement(element);
    dialog.SetDocument(&document);
    dialog.SetLayoutView(layoutView());
    dialog.DoModal();
}

QString CDeviceEditorHost::AskPictureFile(QWidget* parent, const QString& filter, const QString& folder)
{
    QFileDialog dialog(parent, QString(), folder, CMovrekAppServices::QtFileFilter(filter));
    dialog.setFileMode(QFileDialog::ExistingFile);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

bool CDeviceEditorHost::SearchWebImage(QWidget* parent, const QString& query, QImage& chosen)
{
    return CImgGoogleSearchDlg::ChooseImage(parent, query, chosen);
}
