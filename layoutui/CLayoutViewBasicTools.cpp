#include "layoutui/CLayoutViewBasic.h"

#include "services/IAppInterface.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentFrame.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutElement.h"
#include "layout/CLayoutLink.h"
#include "layoutui/CComponentsGrid.h"
#include "layoutui/CLayoutEditTriggeredSFsDlg.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "riskui/CTabbedViewView.h"
#include "riskui/CZoneSelectorDlg.h"

#include <QContextMenuEvent>
#include <QMouseEvent>

#include <limits>

using LayoutMatrixSpace::CLayoutContainer;
using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutLink;
using LayoutMatrixSpace::CLayoutObject;
using LayoutMatrixSpace::CLayoutObjectList;

namespace LayoutMatrixUI {

// ---------------------------------------------------------------- tools

void CLayoutViewBasic::SetTool(int tool)
{
    CLayoutBase::SetTool(tool);
    if (tool == ToolLink && IsLinkAllowed()) {
        m_pLinkTarget = nullptr;
        auto* selected = dynamic_cast<CLayoutElement*>(GetSelectedItem());
        if (!selected || !(selected->CanBeLinked() || selected->IsContainer()))
            return;
        const std::vector<CLayoutElement*> sources = EditAllowed() ? OnSubSelectElements(selected)
                                                                   : std::vector<CLayoutElement*>();
        if (sources.empty()) {
            SetTool(ToolSelect);
            return;
        }
        m_bLinking = 1;
        m_ptLinkStart = m_ptLinkEnd = m_ptDrag = selected->GetCenterPoint();
        m_pLinkSource = sources.front();
        SetZoomMode(ModeDraw);
        QZoomView::SetCursor();
    } else if (tool == ToolSelect) {
        SetZoomMode(ModeNone);
        viewport()->unsetCursor();
        m_bLinking = 0;
        m_pLinkSource = nullptr;
    }
}

// ---------------------------------------------------------------- mouse

void CLayoutViewBasic::OnLButtonDown(int flags, const QPoint& point)
{
    if (IsLinkAllowed()) {
        if (m_nTool == ToolSelect) {
            if (!DoEditAccessPointTool(flags, point, LayoutZoneMode))
                OnSelectTool(flags, point);
        } else if (m_nTool == ToolLink) {
            onLinkToolClick(point);
        }
    }
    CLayoutBase::OnLButtonDown(flags, point);
}

void CLayoutViewBasic::onLinkToolClick(const QPoint& point)
{
    const CLayoutObjectList elements = GetElementLst();
    CLayoutElement* element = GetElementFromPoint(point, &elements);
    if (!element) {
        if (const CLayoutObject* selected = GetSelectedItem())
            InvalidateElementRect(selected);
    } else if (!DoLinkWithSelection(element)) {
        viewport()->update();
    } else {
        DrawLinkTool(m_ptLinkStart, m_ptLinkEnd);
    }
    m_ptLinkEnd = m_ptDrag = m_ptLinkStart;
}

void CLayoutViewBasic::OnLButtonUp(int, const QPoint& point)
{
    const QFont* font = GetDocument() ? &GetDocument()->GetLabelsFont() : nullptr;
    switch (m_nTool) {
    case ToolLink:
        for (const CLayoutElement* end : {m_pLinkSource, m_pLinkTarget})
            if (end)
                InvalidateElementRect(end);
        break;
    case ToolMoveVertex:
        DoAccessPointEndMoveVertex(font, LayoutZoneMode);
        SetTool(ToolSelect);
        break;
    case ToolMoveAccessPoint:
        MoveSelectedAccessPointToPoint(point, font, LayoutZoneMode);
        SetTool(ToolSelect);
        break;
    default:
        break;
    }
}

void CLayoutViewBasic::OnMButtonDown()
{
    if (m_nTool != ToolLink || !m_pLinkTarget || !SelectElement(m_pLinkTarget, 1, 0))
        return;
    // The chain of links goes on from the element just reached.
    DrawLinkTool(m_ptLinkStart, m_ptLinkEnd);
    m_ptLinkStart = m_ptLinkEnd = m_ptDrag = m_pLinkTarget->GetCenterPoint();
    std::swap(m_pLinkSource, m_pLinkTarget);
    DrawLinkTool(m_ptLinkStart, m_ptLinkEnd);
}

void CLayoutViewBasic::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton) {
        OnMButtonDown();
        event->accept();
        return;
    }
    CLayoutBase::mousePressEvent(event);
}

void CLayoutViewBasic::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonUp(QTracker::KeyFlags(event->buttons(), event->modifiers()), event->position().toPoint());
    CLayoutBase::mouseReleaseEvent(event);
}

void CLayoutViewBasic::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu acts on the selection, so the element the user right-clicks becomes it first,
    // as a left click would choose it; a click inside the selection keeps the selection whole.
    // The menu key opens the menu on the selection as it stands.
    if (event->reason() == QContextMenuEvent::Mouse)
        selectForContextMenu(viewport()->mapFromGlobal(event->globalPos()));
    CLayoutBase::contextMenuEvent(event);
}

void CLayoutViewBasic::selectForContextMenu(const QPoint& clientPoint)
{
    CMovrekDoc* document = GetDocument();
    if (!document || m_nTool != ToolSelect || m_bLinking || !m_bDisplayElements)
        return;
    CLayoutObject* hit = ObjectOnPoint(&document->GetLayoutElementLst(), ClientToDoc(clientPoint));
    if (!hit || GetTracker().Find(hit))
        return;
    UnSelectAccessPoint(1);
    SelectElement(hit, 1);
}

void CLayoutViewBasic::OnMouseMove(int flags, const QPoint& point)
{
    // The document's own list: a mouse move copies nothing.
    CLayoutObjectList* elements = GetDocument() ? &GetDocument()->GetLayoutElementLst() : nullptr;
    switch (m_nTool) {
    case ToolSelect:
        if (GetSelectedAccessPoint())
            DoAccessPointMoveVertex(flags, point);
        else
            ShowElementInfoOnStatusBar(GetElementFromPoint(point, elements));
        break;
    case ToolLink:
        DoLinkMouseMove(flags, point, elements);
        break;
    case ToolMoveVertex:
    case ToolMoveAccessPoint:
        DoShapeMoveOrResize(flags, point, LayoutZoneMode);
        break;
    default:
        ShowElementInfoOnStatusBar(GetElementFromPoint(point, elements));
        break;
    }
    CLayoutBase::OnMouseMove(flags, point);
}

void CLayoutViewBasic::DoLinkMouseMove(int, const QPoint& point, CLayoutObjectList* list)
{
    if (!IsLinkAllowed() || !list)
        return;
    m_ptDrag = ClientToDoc(point);
    DrawLinkRubberBandTool();
    m_ptLinkEnd = m_ptDrag;
    CLayoutElement* element = GetElementFromPoint(point, list);
    if (!element || !m_pLinkSource)
        return;
    ShowElementInfoOnStatusBar(element);
    const bool linkable = m_pLinkSource->CanBeLinkedTo(element) || element->CanBeLinkedTo(m_pLinkSource)
                          || element->IsContainer();
    const bool forbidden = viewport()->cursor().shape() == Qt::ForbiddenCursor;
    if (linkable && forbidden) {
        viewport()->unsetCursor();
        QZoomView::SetCursor();
    } else if (!linkable && !forbidden) {
        viewport()->setCursor(Qt::ForbiddenCursor);
    }
}

// ---------------------------------------------------------------- selection click

void CLayoutViewBasic::OnSelectTool(int flags, const QPoint& point)
{
    CMovrekDoc* document = GetDocument();
    if (!document)
        return;
    CLayoutObject* before = GetSelectedItem();
    if (CLayoutBase::OnSelectTool(flags, point, &document->GetLayoutElementLst()))
        return;
    const QPoint at = ClientToDoc(point);
    if (document->LayoutDrawLinks() && selectLinkAt(at, before))
        return;
    if (GetSelectedCount() > 0 || !document->GetDrawAccessPointsOnLayoutView())
        return;
    AccessPointArray found;
    GetAccessPointsOnPoint(at, &document->GetAccessPointsArray(), found);
    if (found.size() == 1) {
        ChangeSelAccessPoint(found.front());
        return;
    }
    if (found.empty())
        return;
    CRiskZone* smallest = GetLowestAPArea(found);
    if (smallest && smallest->GetArea(LayoutZoneMode) < std::numeric_limits<double>::max()) {
        ChangeSelAccessPoint(smallest);
        return;
    }
    // No outline with an area to tell them apart: the user picks one.
    RisksAssessmentSpace::CAccessPoints candidates;
    for (CRiskZone* accessPoint : found)
        candidates.Add(std::make_unique<CRiskZone>(*accessPoint));
    RiskAssessmentUI::CZoneSelectorDlg selector(this);
    selector.m_accessPoints = &candidates;
    if (selector.DoModal() != QDialog::Accepted)
        return;
    for (int i = 0; i < candidates.GetSize(); ++i)
        if (candidates.GetAt(i) == selector.m_selected)
            ChangeSelAccessPoint(found[size_t(i)]);
}

bool CLayoutViewBasic::selectLinkAt(const QPoint& at, CLayoutObject* selectedBefore)
{
    CMovrekDoc* document = GetDocument();
    if (document->LayoutGetDrawLinkOpt() == 0)
        return SelectLinkOnPoint(&document->GetLayoutLinkLst(), at) != nullptr;
    const auto* element = dynamic_cast<const CLayoutElement*>(selectedBefore);
    if (!element)
        return false;
    std::vector<CLayoutLink*> links;
    document->LayoutGetLinksForElement(element, links, 1, 0);
    CLayoutObjectList elementLinks(links.begin(), links.end());
    return SelectLinkOnPoint(&elementLinks, at) != nullptr;
}

// ---------------------------------------------------------------- editing

void CLayoutViewBasic::OnEditSelection(const QPoint&)
{
    IAppInterface* app = IAppInterface::instance();
    CMovrekDoc* document = GetDocument();
    if (GetSelectedCount() != 1 || !app || !app->UserCanEdit() || !document)
        return;
    CLayoutObject* selected = GetSelectedItem();
    if (auto* element = dynamic_cast<CLayoutElement*>(selected)) {
        const long id = element->GetId();
        EditElement(element, this, 1, nullptr);
        if (element->GetId() != id) {
            document->GetLayoutIdGenerator().FreeId(element->GetType(), id);
            document->GetLayoutIdGenerator().MarkID(element->GetType(), element->GetId());
        }
        return;
    }
    auto* link = dynamic_cast<CLayoutLink*>(selected);
    CLayoutElement* target = link ? link->GetOutputElement() : nullptr;
    if (!target || !(target->IsOutput() || target->IsAuxRelay()))
        return;
    const CLayoutElement* source = link->GetInputElement();
    if (source && source->IsSafetyRelay() && target->IsAuxRelay()) {
        app->DoMessageBox(IAppInterface::TextOf(QStringLiteral("RODEDEZAV_UI"), QStringLiteral("MSG_SRELAYAUXRELLINKINFO"),
                                                QStringLiteral("You can not edit a link between a Safety Relay and a "
                                                               "Auxiliary relay, edit the Safety Relay to assign the "
                                                               "safety functions.")),
                          MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    SelectElement(target, 1);
    CLayoutEditTriggeredSFsDlg dialog(document, target, link, this);
    dialog.SetLayoutView(this);
    dialog.DoModal();
}

// ---------------------------------------------------------------- tracker moves

bool CLayoutViewBasic::OnObjectMove(CLayoutObject* object, const QRect& clientRect, bool copy)
{
    CMovrekDoc* document = GetDocument();
    if (!object || !document || !document->IsEditAllowed())
        return !object || !document;
    const QRect rect = ClientToDoc(clientRect).normalized();
    auto* element = dynamic_cast<CLayoutElement*>(object);
    if (copy)
        return element ? (copyMovedElement(*element, rect), false) : true;
    if (m_tracker.GetTrackObjCount() == 1) {
        CLayoutContainer* container = document->GetContainerInPt(rect.center(), 1);
        if (container && container != object && container->CanContainElementsOfClass(object->GetRuntimeClass())
            && askMoveToContainer() && MoveElementToContainer(object, container))
            return false;
    } else {
        const QPoint cursor = ClientToDoc(viewport()->mapFromGlobal(QCursor::pos()));
        CLayoutContainer* container = document->GetContainerInPt(cursor, 1);
        if (container && askMoveToContainer()) {
            const std::vector<CLayoutObject*> tracked = m_tracker.GetTrackedObjects();
            m_tracker.RemoveAll();
            for (CLayoutObject* each : tracked)
                if (each != container && container->CanContainElementsOfClass(each->GetRuntimeClass()))
                    MoveElementToContainer(each, container);
            viewport()->update();
            return false;
        }
    }
    return true;
}

bool CLayoutViewBasic::askMoveToContainer() const
{
    IAppInterface* app = IAppInterface::instance();
    return app
        && app->DoMessageBox(IAppInterface::TextOf(QStringLiteral("RODEDEZAV_UI"), QStringLiteral("MSG_MOVEELTOCONTAINER"),
                                                   QStringLiteral("Move selected elements to container?")),
                             MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION)
               == MsgBox::IDYES;
}

void CLayoutViewBasic::copyMovedElement(CLayoutElement& source, const QRect& rect)
{
    CMovrekDoc* document = GetDocument();
    const CMovrekDoc::ElementDrop dropped
        = document->DropElement(this, DocToClient(rect.center()), elementDbTypes(source.GetType()), 0, 0);
    CLayoutElement* copy = dropped.first;
    if (!copy)
        return;
    copy->SetRect(rect);
    InvalidateElementRect(copy);
    if (document->ShowCopyLayoutElementDlg(&source, copy))
        UpdateTabbedViewForElement(copy, this);
    else
        document->DeleteLayoutElement(this, copy);
}

int CLayoutViewBasic::OnEndObjectsMoved()
{
    CMovrekDoc* document = GetDocument();
    const std::vector<CLayoutObject*> tracked = m_tracker.GetTrackedObjects();
    if (!document || !document->LayoutUpdateAccessPointElementOnMove() || !GetTabsView()) {
        for (CLayoutObject* object : tracked)
            if (auto* container = dynamic_cast<CLayoutContainer*>(object))
                container->UpdateContainerElementRects();
        return 0;
    }
    CustomUICtrls::CComponentsGrid* grid = GetTabsView()->GetComponentsGrid();
    // Only the access-point cells change: the grid keeps its rows, selection and scrolling.
    const auto showAccessPoint = [grid](const CLayoutElement& element) {
        if (grid)
            grid->UpdateElementAccessPoint(element);
    };
    for (CLayoutObject* object : tracked) {
        auto* element = dynamic_cast<CLayoutElement*>(object);
        if (!element)
            continue;
        const int accessPointId = document->GetAccessPointIdByPoint(element->GetCenterPoint(), LayoutZoneMode);
        element->SetAccessPointId(accessPointId, 0);
        showAccessPoint(*element);
        auto* container = dynamic_cast<CLayoutContainer*>(element);
        if (!container)
            continue;
        for (CLayoutElement* inner : container->GetContainedElements()) {
            inner->SetAccessPointId(accessPointId, 0);
            showAccessPoint(*inner);
        }
        container->UpdateContainerElementRects();
    }
    return int(tracked.size());
}

} // namespace LayoutMatrixUI
