#include "layoutui/CLayoutViewBasic.h"

#include "services/IAppInterface.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutElement.h"
#include "layout/CLayoutPLC.h"
#include "layoutui/CAddLinksDlg.h"
#include "layoutui/CAssignSFToLinkData.h"
#include "layoutui/CElementLinkEditDlg.h"
#include "layoutui/CIOModuleAddLinkDlg.h"
#include "layoutui/CInputAddLink.h"
#include "layoutui/COutputAddLinkDlg.h"
#include "layoutui/CSelectElementTypeToLinkDlg.h"
#include "platform/MessageBoxStyles.h"

using namespace LayoutMatrixSpace;

namespace LayoutMatrixUI {

bool CLayoutViewBasic::mayAddLinksTo(const CLayoutElement* element) const
{
    const CMovrekDoc* document = GetDocument();
    // Nothing the dialogs ask for could be made by a user who may not edit.
    return element && IsLinkAllowed() && document && document->IsEditAllowed();
}

int CLayoutViewBasic::OnSelectLink(CLayoutElement* element, QWidget* parent)
{
    if (!mayAddLinksTo(element))
        return 0;
    if (element->IsInput())
        return AddLinksToInputDlg(element, parent);
    if (element->IsOutput() || element->IsAuxRelay())
        return AddLinksToOutputDlg(element, parent);
    if (element->IsIOModule())
        return AddLinksToIOModuleDlg(element, parent);
    return OnAddLinksOthersDlg(element, parent);
}

template <class Dialog>
int CLayoutViewBasic::RunAddLinksDialog(Dialog& dialog, CLayoutElement* element)
{
    dialog.SetElement(element);
    dialog.SetDocument(GetDocument());
    dialog.SetLayoutView(this);
    if (dialog.DoModal() != MsgBox::IDOK)
        return 0;
    return AddLinkList(element, dialog.GetSourceContainer(), dialog.GetLinkLst());
}

int CLayoutViewBasic::AddLinksToInputDlg(CLayoutElement* element, QWidget* parent)
{
    CInputAddLink dialog(parent);
    return RunAddLinksDialog(dialog, element);
}

int CLayoutViewBasic::AddLinksToOutputDlg(CLayoutElement* element, QWidget* parent)
{
    COutputAddLinkDlg dialog(parent);
    return RunAddLinksDialog(dialog, element);
}

int CLayoutViewBasic::AddLinksToIOModuleDlg(CLayoutElement* element, QWidget* parent)
{
    CIOModuleAddLinkDlg dialog(parent);
    return RunAddLinksDialog(dialog, element);
}

int CLayoutViewBasic::OnAddLinksOthersDlg(CLayoutElement* element, QWidget* parent)
{
    CAddLinksDlg dialog(parent);
    dialog.SetDocument(GetDocument());
    dialog.SetElement(element);
    dialog.SetLayoutView(this);
    if (dialog.DoModal() != MsgBox::IDOK)
        return 0;
    if (GetDocument()->GetPLCalculationModule() == CMovrekDoc::PLDiagramModel) {
        CAssignSFToLinkData assign(dialog.GetLinkLst(), parent, GetDocument());
        if (assign.HasOutputsToAssign() && assign.DoModal() == MsgBox::IDOK)
            assign.GetLinkList(*dialog.GetLinkLst());
    }
    return AddLinkList(element, dialog.GetSourceContainer(), dialog.GetLinkLst());
}

int CLayoutViewBasic::OnLinkToElementType(CLayoutElement* element, QWidget* parent)
{
    if (!mayAddLinksTo(element))
        return 0;
    CSelectElementTypeToLinkDlg kind(parent);
    kind.EnableIOOpt(CAddLinksDlg::CanLinkToIOModules(element, GetDocument()) ? 1 : 0);
    if (kind.DoModal() != MsgBox::IDOK)
        return 0;
    CAddLinksDlg::m_selOpt = CAddLinksDlg::ModeList;
    CAddLinksDlg::m_nFilter = CSelectElementTypeToLinkDlg::GetSelectedType() == CSelectElementTypeToLinkDlg::IOModules
                                  ? CAddLinksDlg::KindIOModules
                                  : CAddLinksDlg::KindOthers;
    return OnAddLinksOthersDlg(element, parent);
}

QString CLayoutViewBasic::LinkToElementTypeText()
{
    return IAppInterface::TextOf(QStringLiteral("RODEDEZAV_UI"), QStringLiteral("MNU_LINKTOELEMENTTYPE"),
                                 QStringLiteral("Link to element type..."));
}

bool CLayoutViewBasic::AddCountedLink(CLayoutElement* source, CLayoutElement* target, long safetyFunction,
                                      CLayoutElement* reached)
{
    CMovrekDoc* document = GetDocument();
    if (!document
        || !document->AddLink(source, target, m_eLinkType, m_signalsForInputLink, m_signalsForOutputLink,
                              safetyFunction))
        return false;
    m_pLinkTarget = reached;
    viewport()->update();
    return true;
}

int CLayoutViewBasic::AddLinkList(CLayoutElement* element, CLayoutContainer*, std::list<linkData>* list)
{
    if (!element || !list)
        return 0;
    int created = 0;
    for (const linkData& entry : *list) {
        if (!entry.bLink)
            continue;
        m_signalsForInputLink = unsigned(entry.nSignals);
        if (entry.swType == CLayoutLink::FeedbackLink)
            m_signalsForInputLink = m_signalsForOutputLink = 1;
        else if (entry.nSignals == 1)
            m_signalsForOutputLink = 0;
        else if (entry.nSignals == 2)
            m_signalsForOutputLink = 2;
        // A module's signals drive an output, whether one signal or two: the link runs from
        // the module, as the module's own dialog and the link tool make it.
        const bool reversed = element->IsOutput() && entry.swType != CLayoutLink::FeedbackLink
                              && (entry.nSignals == 1 || entry.nSignals == 2)
                              && ((entry.pElement && entry.pElement->IsIOModule())
                                  || (entry.pSubElement && entry.pSubElement->IsIOModule()));
        m_eLinkType = CLayoutLink::eSWType(entry.swType);
        CLayoutElement* other = entry.pSubElement ? entry.pSubElement : entry.pElement;
        if (!other)
            continue;
        const bool made = reversed ? AddCountedLink(other, element, entry.lSFId, element)
                                   : AddCountedLink(element, other, entry.lSFId, other);
        created += made ? 1 : 0;
    }
    return created;
}

int CLayoutViewBasic::LinkListOfInputsToOutputs(const CLayoutObjectList* inputs, const CLayoutObjectList* outputs)
{
    if (!inputs || !outputs)
        return 0;
    int created = 0;
    for (CLayoutObject* input : *inputs)
        for (CLayoutObject* output : *outputs) {
            if (!input || !output || !input->IsLayoutElement() || !output->IsLayoutElement())
                continue;
            auto* target = static_cast<CLayoutElement*>(output);
            created += AddCountedLink(static_cast<CLayoutElement*>(input), target, -1, target) ? 1 : 0;
        }
    return created;
}

void CLayoutViewBasic::OnViewElementLinks()
{
    CMovrekDoc* document = GetDocument();
    auto* element = dynamic_cast<CLayoutElement*>(GetSelectedItem());
    if (!document || !element || GetSelectedCount() != 1)
        return;
    if (element->IsPLC()) {
        EditPLCLinks(static_cast<CLayoutPLC*>(element));
        return;
    }
    CElementLinkEditDlg dialog(this);
    dialog.SetElement(element);
    dialog.SetDocument(document);
    dialog.SetLayoutView(this);
    dialog.DoModal();
}

} // namespace LayoutMatrixUI
