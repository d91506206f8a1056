// Elements moving into and out of containers, links reaching what a container holds, deleting
// the selection and changing an element's symbol.
#include "layoutui/CLayoutViewBasic.h"

#include "services/IAppInterface.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutElement.h"
#include "layout/CLayoutLink.h"
#include "layoutui/CContainerOutSelDlg.h"
#include "layoutui/CDlgChangeElementSymbol.h"
#include "platform/MessageBoxStyles.h"

#include <algorithm>

using LayoutMatrixSpace::CLayoutContainer;
using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutObject;
using LayoutMatrixSpace::CLayoutObjectList;

namespace LayoutMatrixUI {

namespace {

bool listHolds(const CLayoutObjectList& list, const CLayoutObject* object)
{
    return std::find(list.begin(), list.end(), object) != list.end();
}

bool containerHolds(const CLayoutContainer& container, const CLayoutObject* object)
{
    for (const CLayoutElement* element : container.GetContainedElements()) {
        if (element == object)
            return true;
        if (const auto* nested = dynamic_cast<const CLayoutContainer*>(element); nested && containerHolds(*nested, object))
            return true;
    }
    return false;
}

// Whether the object is still the document's: a deletion of the same run may have taken it
// with an element or container it hung on. Only the address is compared: a freed object is
// never read.
bool stillInLayout(CMovrekDoc& document, const CLayoutObject* object)
{
    if (listHolds(document.GetLayoutLinkLst(), object) || listHolds(document.GetLayoutElementLst(), object))
        return true;
    for (const CLayoutObject* top : document.GetLayoutElementLst())
        if (const auto* container = dynamic_cast<const CLayoutContainer*>(top); container && containerHolds(*container, object))
            return true;
    return false;
}

// The pair is an IO module and an element of the given kind, in either order.
template <class IsKind>
bool isModuleWith(const CLayoutElement& a, const CLayoutElement& b, IsKind isKind)
{
    return (a.IsIOModule() && isKind(b)) || (b.IsIOModule() && isKind(a));
}

} // namespace

bool CLayoutViewBasic::IsDocumentObject(const CLayoutObject* object) const
{
    CMovrekDoc* document = GetDocument();
    return document && object && stillInLayout(*document, object);
}

// ---------------------------------------------------------------- containers

int CLayoutViewBasic::MoveElementToContainer(CLayoutObject* object, CLayoutContainer* container)
{
    CMovrekDoc* document = GetDocument();
    auto* element = dynamic_cast<CLayoutElement*>(object);
    if (!document || !element || !container || element == container || !document->IsEditAllowed()
        || !container->CanContainElementsOfClass(element->GetRuntimeClass()))
        return 0;
    CLayoutContainer* previous = element->GetContainer();
    if (previous) {
        previous->RemoveElementPos(element);
        previous->UpdateContainerElementRects();
        InvalidateElementRect(previous);
    } else {
        document->GetLayoutElementLst().remove(element);
    }
    container->Add(element);
    element->SetContainer(container);
    container->UpdateContainerElementRects();
    element->SetAccessPointId(container->GetAccessPointId(), 0);
    InvalidateElementRect(container);
    InvalidateElementRect(element);
    UnSelectAll();
    SetDocumentModified();
    return 1;
}

int CLayoutViewBasic::ExtractElementFromContainer(CLayoutContainer* container, CLayoutElement* element,
                                                  const QPoint& screenPoint)
{
    CMovrekDoc* document = GetDocument();
    if (!container || !element || !document || !document->IsEditAllowed())
        return 0;
    const QPoint point = ClientToDoc(viewport()->mapFromGlobal(screenPoint));
    const std::vector<CLayoutElement*> inside = container->GetContainedElements();
    if (std::find(inside.begin(), inside.end(), element) == inside.end())
        return 0;
    CLayoutContainer* target = document->GetContainerInPt(point, 1);
    if (target && target != element
        && target->CanContainElementsOfClass(element->GetRuntimeClass()) && target->AllowExtractAndInsert())
        return MoveElementToContainer(element, target);
    container->RemoveElementPos(element);
    element->SetContainer(nullptr);
    document->GetLayoutElementLst().push_back(element);
    IAppInterface* app = IAppInterface::instance();
    const QSize half = document->CalculateLayoutElementSize(
        app ? app->GetLayoutElementFuncByTypeId(element->GetType()) : functionType(-1));
    element->SetLabelFont(&document->GetLayoutElementsFont());
    element->SetRect(QRect(point - QPoint(half.width(), half.height()), 2 * half));
    if (auto* extracted = dynamic_cast<CLayoutContainer*>(element))
        extracted->UpdateContainerElementRects();
    InvalidateElementRect(element);
    container->UpdateContainerElementRects();
    InvalidateElementRect(container);
    SetDocumentModified();
    return 1;
}

std::vector<CLayoutElement*> CLayoutViewBasic::OnSubSelectElements(CLayoutElement* element)
{
    if (auto* container = dynamic_cast<CLayoutContainer*>(element))
        return OnSelectContainedElement(container, nullptr);
    if (element)
        return {element};
    return {};
}

std::vector<CLayoutElement*> CLayoutViewBasic::OnSelectContainedElement(CLayoutContainer* container,
                                                                        CLayoutElement* source)
{
    if (!container || container->IsEmpty())
        return {};
    CContainerOutSelDlg dialog(this, source ? 0 : 1);
    dialog.SetDocument(GetDocument());
    dialog.SetContainer(container);
    dialog.SetSourceElement(source);
    if (dialog.DoModal() != MsgBox::IDOK)
        return {};
    const CLayoutElement* first = dialog.GetFirstSelectedItem();
    if (source && first) {
        int asked = MsgBox::IDOK;
        if (isModuleWith(*source, *first, [](const CLayoutElement& e) { return e.IsOutput() != 0; }))
            asked = AskUserForOutputSignals(1);
        else if (isModuleWith(*source, *first, [](const CLayoutElement& e) { return e.IsInput() != 0; }))
            asked = AskUserForInputSignals();
        if (asked != MsgBox::IDOK)
            return {};
    }
    return dialog.GetSelOutputs();
}

// ---------------------------------------------------------------- deletion

void CLayoutViewBasic::OnViewDelete()
{
    DoViewDeleteSelection();
}

int CLayoutViewBasic::DoViewDeleteSelection()
{
    CMovrekDoc* document = GetDocument();
    if (!document || !document->IsEditAllowed() || GetSelectedCount() < 1 || !document->AskUserConfirmDelete())
        return 0;
    return DeleteSelection();
}

int CLayoutViewBasic::DeleteSelection()
{
    CMovrekDoc* document = GetDocument();
    if (!document || !document->IsEditAllowed())
        return 0;
    const std::vector<CLayoutObject*> selected = m_tracker.GetTrackedObjects();
    UnSelectAll();
    int deleted = 0;
    for (CLayoutObject* object : selected)
        if (stillInLayout(*document, object) && document->DeleteLayoutElement(this, object))
            ++deleted;
    return deleted > 0 ? 1 : 0;
}

// ---------------------------------------------------------------- symbol

void CLayoutViewBasic::OnChangeElementSymbol()
{
    CMovrekDoc* document = GetDocument();
    CLayoutObject* selected = GetSelectedItem();
    if (!document || !document->IsEditAllowed() || (selected && CDlgChangeElementSymbol::RefusedForPLData(*selected)))
        return;
    CDlgChangeElementSymbol dialog(this);
    dialog.SetView(this);
    if (!selected || !dialog.SetElement(selected) || dialog.DoModal() != MsgBox::IDOK)
        return;
    auto* element = static_cast<CLayoutElement*>(selected);
    if (document->IsLayoutElementIdInRange(element))
        return;
    CLayoutObjectList links;
    document->ChangeElementId(element, qint16(dialog.GetInitialType()), links);
    InvalidateElementRect(element);
    for (CLayoutObject* link : links)
        InvalidateElementRect(link);
}

} // namespace LayoutMatrixUI
