#include "layoutui/CSafetyRelayConDlg.h"

#include "controls/CMultiLineCheckListBoxImg.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutSafetyRelay.h"
#include "layoutui/CLayoutViewBasic.h"
#include "layoutui/LinkDialogSupport.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/DialogControls.h"

#include <vector>

using namespace LayoutMatrixSpace;

namespace LayoutMatrixUI {

CSafetyRelayConDlg::CSafetyRelayConDlg(CLayoutSafetyRelay* relay, int option, QWidget* parent)
    : CConnectionCheckListDlg(IDD, parent)
    , m_linkOption(option)
    , m_pRelay(relay)
{
    setWindowTitle(QStringLiteral("Safety Relay Connections:"));
}

CSafetyRelayConDlg::~CSafetyRelayConDlg() = default;

void CSafetyRelayConDlg::OnInitDialog()
{
    using LinkDialogSupport::Text;
    TranslateCommonCtrls();
    m_list->SetCheckMode(0);
    setWindowTitle(Text("RODEDEZAV_UI", "DLG_SRELAYCON", "Safety Relay Connections"));
    m_strAskDeleteLink = Text("RODEDEZAV_UI", "MSG_ASKDELLINK", "Delete link between elements?");
    PopulateAPCombo();
    PopulateElements();
}

int CSafetyRelayConDlg::PopulateElements()
{
    m_list->ResetContent();
    CMovrekDoc* document = GetDocument();
    if (!m_pRelay || !document)
        return 0;
    const auto offer = [this](CLayoutElement* element, const CLayoutContainer* container) {
        if (element && element != m_pRelay && CanBeAddedToList(*element))
            AddElementToLst(*element, container);
    };
    const CLayoutObjectList elements = document->GetLayoutElementLst();
    for (CLayoutObject* object : elements) {
        if (!object || !object->IsLayoutElement())
            continue;
        if (object->IsContainer()) {
            const auto* container = static_cast<const CLayoutContainer*>(object);
            for (CLayoutElement* held : container->GetContainedElements())
                offer(held, container);
        } else {
            offer(static_cast<CLayoutElement*>(object), nullptr);
        }
    }
    return m_list->count();
}

bool CSafetyRelayConDlg::CanBeAddedToList(const CLayoutElement& element) const
{
    switch (m_linkOption) {
    case LinksIntoRelay:
        return element.CanBeLinkedTo(m_pRelay) != 0;
    case LinksOutOfRelay:
        return m_pRelay->CanBeLinkedTo(&element) != 0;
    default:
        return false;
    }
}

void CSafetyRelayConDlg::AddElementToLst(CLayoutElement& element, const CLayoutContainer* container)
{
    if (!InSelectedAccessPoint(element))
        return;
    const QString text = QStringLiteral("%1-%2").arg(ContainedTag(element, container), element.GetDescription());
    AddElementRow(text, element, GetLinkToElement(&element) != nullptr);
}

CLayoutLink* CSafetyRelayConDlg::GetLinkToElement(CLayoutElement* element) const
{
    CMovrekDoc* document = GetDocument();
    if (!element || !document)
        return nullptr;
    std::vector<CLayoutLink*> links;
    element->GetLinks(&document->GetLayoutLinkLst(), links, 0);
    for (CLayoutLink* link : links) {
        if (!link)
            continue;
        if ((m_linkOption == LinksIntoRelay && link->GetOutputElement() == m_pRelay)
            || (m_linkOption == LinksOutOfRelay && link->GetInputElement() == m_pRelay))
            return link;
    }
    return nullptr;
}

void CSafetyRelayConDlg::OnRowCheckChanged(int row)
{
    OnCheckChange(row);
}

void CSafetyRelayConDlg::OnCheckChange(int row)
{
    if (CLayoutElement* element = ElementOfRow(row))
        ChangeElementLinkStateToSafetyRelay(*element, row);
}

void CSafetyRelayConDlg::ChangeElementLinkStateToSafetyRelay(CLayoutElement& element, int row)
{
    CMovrekDoc* document = GetDocument();
    if (!document || !m_pRelay)
        return;
    if (!m_list->GetCheck(row)) {
        // A link deleted elsewhere meanwhile leaves nothing to ask.
        CLayoutLink* link = GetLinkToElement(&element);
        if (!link)
            return;
        if (RiskAssessmentUI::AppMessageBox(m_strAskDeleteLink, MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION)
                == MsgBox::IDYES
            && document->DeleteLink(GetActiveLayoutView(), link)) {
            document->SetModifiedFlag(true);
            m_bChanged = true;
        } else {
            SetCheckQuietly(row, true);
        }
        return;
    }
    CLayoutElement* source = nullptr;
    CLayoutElement* target = nullptr;
    if (m_linkOption == LinksIntoRelay) {
        source = &element;
        target = m_pRelay;
    } else if (m_linkOption == LinksOutOfRelay) {
        source = m_pRelay;
        target = &element;
    }
    if (source && AddLink(source, target)) {
        if (CLayoutViewBasic* view = GetActiveLayoutView())
            view->InvalidateElementRect(&element);
        document->SetModifiedFlag(true);
        m_bChanged = true;
    } else {
        SetCheckQuietly(row, false);
    }
}

bool CSafetyRelayConDlg::AddLink(CLayoutElement* source, CLayoutElement* target)
{
    CLayoutViewBasic* view = GetActiveLayoutView();
    CMovrekDoc* document = GetDocument();
    if (!view || !document || !source || !target)
        return false;
    const long safetyFunction = document->ChooseSafetyFunctionForElement(source, target);
    if (safetyFunction < CMovrekDoc::LinkRecordsNoSafetyFunction)
        return false;
    // The link takes the safety function the user just chose.
    return view->AddLink(source, target, safetyFunction) != 0;
}

} // namespace LayoutMatrixUI
