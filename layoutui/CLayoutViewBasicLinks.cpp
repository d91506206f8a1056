#include "layoutui/CLayoutViewBasic.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutElement.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layoutui/CLinkIOToInputOptDlg.h"
#include "layoutui/CLinkIOToOutputOptDlg.h"
#include "platform/MessageBoxStyles.h"

using LayoutMatrixSpace::CLayoutContainer;
using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutLink;

namespace LayoutMatrixUI {

namespace {
// Outputs and auxiliary relays take an IO module's outputs (or feed back into its inputs).
bool takesModuleOutputs(const CLayoutElement& element)
{
    return element.IsOutput() || element.IsAuxRelay();
}
} // namespace

int CLayoutViewBasic::askSignalsOfModuleLink(const CLayoutElement& element, int allow2ndSignal)
{
    if (element.IsInput())
        return AskUserForInputSignals();
    if (takesModuleOutputs(element))
        return AskUserForOutputSignals(allow2ndSignal);
    return MsgBox::IDOK;
}

void CLayoutViewBasic::invalidateView()
{
    viewport()->update();
}

int CLayoutViewBasic::DoLinkWithSelection(CLayoutElement* target)
{
    CLayoutElement* source = m_pLinkSource;
    CMovrekDoc* document = GetDocument();
    if (!source || !target || target == source || !document || !document->IsEditAllowed())
        return 0;
    if (source->IsIOModule() && !target->IsContainer()) {
        if (askSignalsOfModuleLink(*target, 1) == MsgBox::IDCANCEL)
            return 0;
        return LinkToIOModule(source, target, takesModuleOutputs(*target));
    }
    if (target->IsIOModule() && !source->IsContainer()) {
        if (askSignalsOfModuleLink(*source, source->IsAuxRelay() ? 0 : 1) == MsgBox::IDCANCEL)
            return 0;
        return LinkToIOModule(target, source, takesModuleOutputs(*source));
    }
    // An output is always fed by a logic block or an auxiliary relay, never feeds one.
    if (source->IsOutput() && (target->IsLogicBlock() || target->IsAuxRelay()))
        return OnToolAddLink(target, source);
    return OnToolAddLink(source, target);
}

int CLayoutViewBasic::LinkToIOModule(CLayoutElement* ioModule, CLayoutElement* element, int output)
{
    CMovrekDoc* document = GetDocument();
    if (!document || !ioModule || !element)
        return 0;
    LayoutMatrixSpace::CLayoutObjectList& links = document->GetLayoutLinkLst();
    if (element->IsInput() && static_cast<LayoutMatrixSpace::CLayoutInputElement*>(element)->HasIOModuleLink(&links)) {
        const CLayoutLink* existing = element->GetAdjacentIOModuleLink(&links);
        const CLayoutElement* module = !existing                                  ? nullptr
                                       : existing->GetInputElement() == element ? existing->GetOutputElement()
                                                                                 : existing->GetInputElement();
        const QString text = IAppInterface::TextOf(PlUi, QStringLiteral("MSG_IOLINKERREXIST"),
                                                   QStringLiteral("Element %d is already connected to the IO module %d."));
        if (IAppInterface* app = IAppInterface::instance())
            app->DoMessageBox(QString::asprintf(text.toUtf8().constData(), int(element->GetId()),
                                                int(module ? module->GetId() : -1)),
                              MsgBox::MB_ICONEXCLAMATION);
        return 0;
    }
    const bool inModuleContainer = ioModule->GetContainer() != nullptr;
    if (document->CanLinkIOModuleToElement(m_signalsForInputLink, int(m_signalsForOutputLink),
                                           dynamic_cast<const LayoutMatrixSpace::CLayoutIOModule*>(ioModule), element)) {
        if (element->IsInput() && !output)
            return inModuleContainer ? AddLink(element, ioModule, CMovrekDoc::LinkRecordsNoSafetyFunction)
                                     : OnToolAddLink(element, ioModule);
        if (!inModuleContainer)
            return OnToolAddLink(ioModule, element);
        return output ? AddLink(ioModule, element, CMovrekDoc::LinkRecordsNoSafetyFunction)
                      : AddLink(element, ioModule, CMovrekDoc::LinkRecordsNoSafetyFunction);
    }
    if (ioModule->IsContainer())
        return OnToolAddLink(element, ioModule);
    if (IAppInterface* app = IAppInterface::instance())
        app->ShowErrorMsgBox(QStringLiteral("MSG_IOLINKERR"), PlUi, MsgBox::MB_ICONEXCLAMATION,
                             QStringLiteral("Can not link IO Module, verify the modules has enough free I/Os"));
    return 0;
}

int CLayoutViewBasic::AskUserForInputSignals()
{
    CLinkIOToInputOptDlg dialog(this);
    const int result = dialog.DoModal();
    if (result == MsgBox::IDOK) {
        m_signalsForInputLink = unsigned(CLinkIOToInputOptDlg::GetSignals());
        m_eLinkType = CLayoutLink::IOLink;
    }
    return result;
}

int CLayoutViewBasic::AskUserForOutputSignals(int allow2ndSignal)
{
    CLinkIOToOutputOptDlg dialog(this);
    dialog.Enable2ndSignal(allow2ndSignal);
    const int result = dialog.DoModal();
    if (result == MsgBox::IDOK) {
        const int signal = CLinkIOToOutputOptDlg::GetSignal();
        m_signalsForOutputLink = unsigned(signal);
        m_eLinkType = signal == CLinkIOToOutputOptDlg::Feedback ? CLayoutLink::FeedbackLink
                      : signal == CLinkIOToOutputOptDlg::OneOutput || signal == CLinkIOToOutputOptDlg::TwoOutputs
                          ? CLayoutLink::IOLink
                          : CLayoutLink::SwitchedOnLink;
    }
    return result;
}

int CLayoutViewBasic::OnToolAddLink(CLayoutElement* source, CLayoutElement* target)
{
    CMovrekDoc* document = GetDocument();
    if (!document)
        return 0;
    if (!source || !target || !target->IsContainer()) {
        const long sfId = document->ChooseSafetyFunctionForElement(source, target);
        if (sfId == CMovrekDoc::LinkGivenUp)
            return 1;
        return AddLink(source, target, sfId) || takeFunctionOnExistingLink(source, target, sfId);
    }
    const std::vector<CLayoutElement*> reached = OnSelectContainedElement(static_cast<CLayoutContainer*>(target), source);
    if (reached.size() == 1) {
        CLayoutElement* element = reached.front();
        if (element->IsIOModule())
            return LinkToIOModule(element, source, takesModuleOutputs(*source));
        if (source->IsIOModule())
            return LinkToIOModule(source, element, takesModuleOutputs(*element));
        const long sfId = document->ChooseSafetyFunctionForElement(source, element);
        return sfId == CMovrekDoc::LinkGivenUp ? 1 : AddLink(source, element, sfId);
    }
    if (reached.empty())
        return 1;
    const long sfId = document->ChooseSafetyFunctionForElement(source, reached.front());
    if (sfId == CMovrekDoc::LinkGivenUp)
        return 1;
    for (CLayoutElement* element : reached) {
        if (document->AddLink(source, element, m_eLinkType, m_signalsForInputLink, m_signalsForOutputLink, sfId)) {
            m_pLinkTarget = element;
            invalidateView();
        }
    }
    return 1;
}

// A second link between the same elements is never made: the one there serves the function
// too. A safety relay's table has recorded it already; any other link takes it when it
// carries none yet.
int CLayoutViewBasic::takeFunctionOnExistingLink(CLayoutElement* source, CLayoutElement* target, long sfId)
{
    CMovrekDoc* document = GetDocument();
    if (!document || !source || !target)
        return 0;
    std::vector<CLayoutLink*> links;
    document->LayoutGetLinksForElement(source, links, 1, 0);
    CLayoutLink* existing = nullptr;
    for (CLayoutLink* link : links)
        if (link->GetInputElement() == source && link->GetOutputElement() == target)
            existing = link;
    if (!existing)
        return 0;
    if (sfId == CMovrekDoc::LinkRecordsNoSafetyFunction)
        return source->IsSafetyRelay() ? 1 : 0;
    if (existing->GetSFRef() > 0 || !document->GetPLGfxData().SFExits(sfId))
        return 0;
    existing->SetSFRef(sfId);
    document->SetModifiedFlag(true);
    m_pLinkTarget = target;
    invalidateView();
    return 1;
}

int CLayoutViewBasic::AddLink(CLayoutElement* source, CLayoutElement* target, long sfId)
{
    CMovrekDoc* document = GetDocument();
    if (!document
        || !document->AddLink(source, target, m_eLinkType, m_signalsForInputLink, m_signalsForOutputLink, sfId))
        return 0;
    m_pLinkTarget = target;
    invalidateView();
    return 1;
}

int CLayoutViewBasic::DeleteLink(CLayoutLink* link)
{
    CMovrekDoc* document = GetDocument();
    return document ? document->DeleteLink(this, link) : 0;
}

int CLayoutViewBasic::DeleteElementLinks(CLayoutElement* element)
{
    CMovrekDoc* document = GetDocument();
    return document ? document->DeleteElementLinks(this, element) : 0;
}

} // namespace LayoutMatrixUI
