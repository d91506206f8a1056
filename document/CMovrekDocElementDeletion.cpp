#include "document/CMovrekDoc.h"

#include "document/IDocumentFrame.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutPLC.h"

#include <algorithm>
#include <vector>

using LayoutMatrixSpace::CAlertManager;
using LayoutMatrixSpace::CLayoutContainer;
using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutLink;
using LayoutMatrixSpace::CLayoutObject;
using LayoutMatrixSpace::CLayoutObjectList;
using LayoutMatrixSpace::CLayoutPLC;

namespace {

constexpr unsigned DeleteHeldElements = 0x1;
constexpr unsigned DeleteSubsystemReferences = 0x2;

} // namespace

void CMovrekDoc::refreshPLDiagramView(qintptr hint) const
{
    if (m_frame)
        m_frame->RefreshPLDiagramView(hint);
}

int CMovrekDoc::DeleteLayoutElement(QWidget* view, CLayoutObject* object)
{
    if (!object || !IsEditAllowed())
        return 0;
    if (m_frame) {
        m_frame->AnnounceLayoutObjectDeletion(view, object);
        if (view && object->IsLayoutElement())
            m_frame->MarkSRSLogOutOfDate(view);
    }
    const CAlertManager::ScopedPause pause(AlertManagerPL);
    bool refreshDiagram = false;
    if (object->IsLayoutLink())
        return DeleteLink(view, static_cast<CLayoutLink*>(object));
    if (object->IsLayoutElement()) {
        if (!removeElement(view, *static_cast<CLayoutElement*>(object), refreshDiagram))
            return 0;
    } else if (const auto listed = std::find(LayoutObjects.begin(), LayoutObjects.end(), object);
               listed != LayoutObjects.end()) {
        LayoutObjects.erase(listed);
    }
    invalidateLayoutRect(view, *object->GetRect());
    object->Free();
    delete object;
    SetModifiedFlag(true);
    if (refreshDiagram)
        refreshPLDiagramView(0);
    return 1;
}

bool CMovrekDoc::removeElement(QWidget* view, CLayoutElement& element, bool& refreshDiagram)
{
    if (element.IsContainer())
        DeleteContainerElements(view, &element, DeleteHeldElements | DeleteSubsystemReferences);
    CLayoutObjectList::iterator listed = LayoutObjects.end();
    if (CLayoutContainer* container = element.GetContainer()) {
        CLayoutElement* held = container->FindById(element.GetId());
        // An element its container does not know by its id still leaves it, so that the
        // container never keeps an element that is destroyed.
        const std::vector<CLayoutElement*> contents = container->GetContainedElements();
        if (held != &element && std::find(contents.begin(), contents.end(), &element) != contents.end())
            held = &element;
        if (held) {
            refreshDiagram = PLDiagram.DetachSubsystems(held) > 0 || refreshDiagram;
            if (!container->RemoveElementPos(held))
                return false;
        }
    } else {
        listed = std::find(LayoutObjects.begin(), LayoutObjects.end(), &element);
        if (listed == LayoutObjects.end())
            return false;
    }
    LayoutIdGenerator.FreeId(qint16(element.GetType()), element.GetId());
    AlertManagerPL.Delete(element.GetId());
    dropElementReferences(view, element, refreshDiagram);
    DeleteElementLinks(view, &element);
    if (listed != LayoutObjects.end())
        LayoutObjects.erase(listed);
    return true;
}

void CMovrekDoc::dropElementReferences(QWidget* view, CLayoutElement& element, bool& refreshDiagram)
{
    if (m_plModule == PLDiagramModel && PLDiagram.DetachSubsystems(&element) > 0)
        refreshDiagram = true;
    if (element.IsOutput()) {
        DeleteTestValidationsForOutPut(&element);
        RemoveIOFromSafetyRelays(element.GetId());
    } else if (element.IsInput()) {
        CLayoutObjectList changedLinks;
        if (RemoveReferencesForInput(element, changedLinks, 1, 1) && view && m_frame)
            m_frame->UpdateLayoutLinks(view, changedLinks);
    } else if (element.IsPLC()) {
        DisconnectPLCFromElements(static_cast<const CLayoutPLC*>(&element));
        if (m_frame)
            m_frame->ClearElementPropertyPane();
    }
}

void CMovrekDoc::DeleteLayoutElements()
{
    for (CLayoutObject* object : LayoutObjects) {
        object->Free();
        delete object;
    }
    LayoutObjects.clear();
}

int CMovrekDoc::DeleteContainerElements(QWidget* view, CLayoutObject* object, unsigned what)
{
    if (!object || !object->IsContainer() || what == 0)
        return 0;
    auto* container = static_cast<CLayoutContainer*>(object);
    const CAlertManager::ScopedPause pause(AlertManagerPL);
    if (what & DeleteHeldElements)
        for (CLayoutElement* held : container->GetContainedElements())
            DeleteLayoutElement(view, held);
    if (what & DeleteSubsystemReferences) {
        if (m_plModule == PLDiagramModel && container->CouldBeSubsystem() && container->HasSBRefs()) {
            PLDiagram.DetachSubsystems(container);
            container->RemoveAllSBRefs();
        }
        AlertManagerPL.Delete(container->GetId());
    }
    container->UpdateContainerElementRects();
    return 1;
}

int CMovrekDoc::DeleteContainerElement(QWidget* view, CLayoutObject* object, long id, int refresh)
{
    if (!object || !object->IsContainer())
        return 0;
    auto* container = static_cast<CLayoutContainer*>(object);
    int deleted = 0;
    {
        const CAlertManager::ScopedPause pause(AlertManagerPL);
        CLayoutElement* held = container->FindById(id);
        deleted = held ? DeleteLayoutElement(view, held) : 0;
        container->UpdateContainerElementRects();
    }
    if (deleted && refresh)
        refreshPLDiagramView(0);
    return deleted;
}

int CMovrekDoc::DeleteSetOfElementsFromContainer(QWidget* view, CLayoutObject* container, const std::set<long>& ids)
{
    bool deleted = false;
    for (const long id : ids)
        deleted = DeleteContainerElement(view, container, id, 0) || deleted;
    if (!deleted)
        return 0;
    refreshPLDiagramView(0);
    return 1;
}
