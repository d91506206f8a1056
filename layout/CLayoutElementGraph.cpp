// The link-graph queries of layout elements.
#include "layout/CLayoutElement.h"

#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutSafetyRelay.h"

#include <algorithm>
#include <set>

namespace LayoutMatrixSpace {

namespace {

bool hasSFRef(const CLayoutLink* link)
{
    return link->GetSFRef() > 0;
}

// What a safety relay's table records for the element its link drives: the relay realises
// those functions, so the link from it carries none of its own.
std::set<long> relayRecorded(const CLayoutLink* link, const CLayoutElement& element)
{
    const CLayoutElement* source = link->GetInputElement();
    if (link->GetOutputElement() != &element || !source || !source->IsSafetyRelay())
        return {};
    std::set<long> functions = static_cast<const CLayoutSafetyRelay*>(source)->GetSFTable().GetSFsForOutput(element.GetId());
    std::erase_if(functions, [](long function) { return function <= 0; });
    return functions;
}

void sortByReference(std::vector<CLayoutLink*>& found)
{
    std::ranges::stable_sort(found, {}, &CLayoutLink::GetSFRef);
}

// Whether the end of a link is attached and passes the test: a link being drawn, or one read
// from a damaged file, may lack an end.
bool endIs(const CLayoutElement* end, int (CLayoutObject::*test)() const)
{
    return end && (end->*test)();
}

// The other end of a link when it is attached, else null.
CLayoutElement* otherEnd(CLayoutElement* end, const CLayoutElement* element)
{
    return end != element ? end : nullptr;
}

bool listHolds(const CLayoutObjectList& elements, const CLayoutObject* element)
{
    return std::ranges::find(elements, element) != elements.end();
}

} // namespace

std::vector<CLayoutLink*> CLayoutElement::ownLinks() const
{
    std::vector<CLayoutLink*> own;
    own.reserve(m_linkPositions.size());
    for (const CLayoutObjectList::iterator& position : m_linkPositions) {
        // An entry of no position names no link.
        if (position == CLayoutObjectList::iterator())
            continue;
        if (auto* link = dynamic_cast<CLayoutLink*>(*position))
            own.push_back(link);
    }
    return own;
}

int CLayoutElement::GetListOfLinkedElements(const CLayoutObjectList* links, LayoutElementArray& elements,
                                            int direction, int clear) const
{
    if (m_linkPositions.empty() || !links)
        return 0;
    if (clear)
        elements.clear();
    for (const CLayoutLink* link : ownLinks()) {
        if (CLayoutElement* target = otherEnd(link->GetOutputElement(), this); (direction & 1) && target)
            elements.push_back(target);
        if (CLayoutElement* source = otherEnd(link->GetInputElement(), this); (direction & 2) && source)
            elements.push_back(source);
    }
    return int(elements.size());
}

int CLayoutElement::GetListOfLinkedElementsFollowId(const CLayoutObjectList* links, LayoutElementArray& elements,
                                                    int direction, int clear, int skipIOLinks) const
{
    if (m_linkPositions.empty() || !links)
        return 0;
    if (clear)
        elements.clear();
    const long id = GetId();
    for (const CLayoutLink* link : ownLinks()) {
        const CLayoutLink::eSWType type = link->GetSWType();
        if (type == CLayoutLink::FeedbackLink || (skipIOLinks && type == CLayoutLink::IOLink))
            continue;
        if (CLayoutElement* target = otherEnd(link->GetOutputElement(), this);
            (direction & 1) && link->GetInputId() == id && target)
            elements.push_back(target);
        if (CLayoutElement* source = otherEnd(link->GetInputElement(), this);
            (direction & 2) && link->GetOutputId() == id && source)
            elements.push_back(source);
    }
    return int(elements.size());
}

int CLayoutElement::GetAllLinkedElements(const CLayoutObjectList* links, LayoutElementArray& elements) const
{
    GetListOfLinkedElementsFollowId(links, elements, 3, 1, 0);
    return int(elements.size());
}

int CLayoutElement::collectEndsOfClass(const CLayoutObjectList* links, const CRuntimeClass* runtimeClass,
                                       CLayoutObjectList& elements, int clear, bool sources) const
{
    if (m_linkPositions.empty() || !links)
        return 0;
    if (clear)
        elements.clear();
    for (const CLayoutLink* link : ownLinks()) {
        CLayoutElement* end = sources ? link->GetInputElement() : link->GetOutputElement();
        if (end && end != this && end->IsKindOf(runtimeClass))
            elements.push_back(end);
    }
    return int(elements.size());
}

int CLayoutElement::GetLinkedInputElementsOfClass(const CLayoutObjectList* links, const CRuntimeClass* runtimeClass,
                                                  CLayoutObjectList& elements, int clear) const
{
    return collectEndsOfClass(links, runtimeClass, elements, clear, true);
}

int CLayoutElement::GetLinkedOutputElementsOfClass(const CLayoutObjectList* links, const CRuntimeClass* runtimeClass,
                                                   CLayoutObjectList& elements, int clear) const
{
    return collectEndsOfClass(links, runtimeClass, elements, clear, false);
}

CLayoutElement* CLayoutElement::GetLinkElementById(const CLayoutObjectList* links, long id) const
{
    if (m_linkPositions.empty() || !links)
        return nullptr;
    for (const CLayoutLink* link : ownLinks()) {
        if (link->GetInputId() == id)
            return link->GetInputElement();
        if (link->GetOutputId() == id)
            return link->GetOutputElement();
    }
    return nullptr;
}

CLayoutLink* CLayoutElement::GetLinkToAdjacentElementById(const CLayoutObjectList*, long id, int direction) const
{
    const long ownId = GetId();
    for (CLayoutLink* link : ownLinks()) {
        if ((direction & 1) && link->GetInputId() == ownId && link->GetOutputId() == id)
            return link;
        if ((direction & 2) && link->GetInputId() == id && link->GetOutputId() == ownId)
            return link;
    }
    return nullptr;
}

CLayoutLink* CLayoutElement::GetAdjacentIOModuleLink(const CLayoutObjectList* links) const
{
    if (!links)
        return nullptr;
    const std::vector<CLayoutLink*> own = ownLinks();
    const auto found = std::ranges::find_if(own, [](const CLayoutLink* link) {
        return endIs(link->GetInputElement(), &CLayoutObject::IsIOModule)
            || endIs(link->GetOutputElement(), &CLayoutObject::IsIOModule);
    });
    return found == own.end() ? nullptr : *found;
}

CLayoutLink* CLayoutElement::GetAdjacentLogicBlockLink(const CLayoutObjectList* links, long id) const
{
    if (!links)
        return nullptr;
    const std::vector<CLayoutLink*> own = ownLinks();
    const auto found = std::ranges::find_if(own, [id](const CLayoutLink* link) {
        const CLayoutElement* target = link->GetOutputElement();
        return target->IsLogicBlock() && target->GetId() == id;
    });
    return found == own.end() ? nullptr : *found;
}

int CLayoutElement::GetNumOfConnectedAdjacentInputs(const CLayoutObjectList*) const
{
    const long id = GetId();
    return int(std::ranges::count_if(ownLinks(), [id](const CLayoutLink* link) {
        return link->GetInputElement() && link->GetInputElement()->GetId() != id;
    }));
}

int CLayoutElement::GetNumOfConnectedAdjacentOutputs(const CLayoutObjectList*) const
{
    const long id = GetId();
    return int(std::ranges::count_if(ownLinks(), [id](const CLayoutLink* link) {
        return link->GetOutputElement() && link->GetOutputElement()->GetId() != id;
    }));
}

int CLayoutElement::IsBridgeConnected(const CLayoutObjectList*) const
{
    return std::ranges::any_of(ownLinks(), [](const CLayoutLink* link) {
        return endIs(link->GetInputElement(), &CLayoutObject::IsBridge);
    })
        ? 1
        : 0;
}

// A depth-first walk that goes on through outputs. The origin is not marked visited: a
// loop may come back to it.
int CLayoutElement::GetTerminalElements(const CLayoutObjectList* links, int direction,
                                        CLayoutObjectList& elements) const
{
    std::vector<const CLayoutElement*> stack{this};
    std::set<const CLayoutElement*> visited;
    while (!stack.empty()) {
        LayoutElementArray neighbours;
        stack.back()->GetListOfLinkedElements(links, neighbours, direction, 1);
        const auto next = std::ranges::find_if(neighbours, [&](const CLayoutElement* e) { return !visited.contains(e); });
        if (next == neighbours.end()) {
            stack.pop_back();
            continue;
        }
        visited.insert(*next);
        stack.push_back(*next);
        if ((*next)->IsOutput())
            elements.push_back(*next);
    }
    return int(elements.size());
}

// A depth-first walk that stops at the members of the class: they are listed once and
// never walked through; the origin is never one of them.
int CLayoutElement::GetTerminalElementsOfClass(const CLayoutObjectList* links, const CRuntimeClass* runtimeClass,
                                               int direction, CLayoutObjectList& elements, int skipIOLinks,
                                               int auxRelayRule) const
{
    const bool relayRule = auxRelayRule && runtimeClass == CLayoutAuxRelay::staticClass();
    const auto isTerminal = [&](const CLayoutElement* element) {
        if (!element->IsKindOf(runtimeClass))
            return false;
        return !relayRule || static_cast<const CLayoutAuxRelay*>(element)->WorksAsOutput(links) == 1;
    };
    std::vector<const CLayoutElement*> stack{this};
    std::set<const CLayoutElement*> visited;
    while (!stack.empty()) {
        const CLayoutElement* current = stack.back();
        stack.pop_back();
        if (!visited.insert(current).second)
            continue;
        LayoutElementArray neighbours;
        current->GetListOfLinkedElementsFollowId(links, neighbours, direction, 1, skipIOLinks);
        for (CLayoutElement* neighbour : neighbours) {
            if (visited.contains(neighbour))
                continue;
            if (!isTerminal(neighbour))
                stack.push_back(neighbour);
            else if (!listHolds(elements, neighbour))
                elements.push_back(neighbour);
        }
    }
    return int(elements.size());
}

int CLayoutElement::GetTerminalAuxRelaysAndOutputs(const CLayoutObjectList* links, int direction,
                                                   CLayoutObjectList& elements, int auxRelayRule) const
{
    GetTerminalElementsOfClass(links, CLayoutAuxRelay::staticClass(), direction, elements, 0, auxRelayRule);
    return GetTerminalElementsOfClass(links, CLayoutOutputElement::staticClass(), direction, elements, 0, auxRelayRule);
}

int CLayoutElement::GetRoutesToElementIdByDirection(const CLayoutObjectList* links, long targetId, int direction,
                                                    LayoutRouteList& routes, int skipIOLinks) const
{
    routes.clear();
    return CRouteSearch(links, targetId, direction, skipIOLinks, routes).Run(*this);
}

int CLayoutElement::HasSFRef(const CLayoutObjectList*) const
{
    return std::ranges::any_of(ownLinks(), [this](const CLayoutLink* link) {
        return hasSFRef(link) || !relayRecorded(link, *this).empty();
    }) ? 1 : 0;
}

int CLayoutElement::HasLinksWithoutSFRef(const CLayoutObjectList* links) const
{
    if (!links)
        return 0;
    return std::ranges::any_of(ownLinks(), [](const CLayoutLink* link) {
        return !hasSFRef(link) && link->GetSWType() < CLayoutLink::IOLink;
    }) ? 1 : 0;
}

int CLayoutElement::ClearAllSFRefsFromLinks(const CLayoutObjectList* links)
{
    if (!links)
        return 0;
    const std::vector<CLayoutLink*> own = ownLinks();
    for (CLayoutLink* link : own)
        link->SetSFRef(0);
    return int(own.size());
}

int CLayoutElement::GetLinkedSafetyFunctionRefs(std::set<long>& references, const CLayoutObjectList* links) const
{
    references.clear();
    if (links) {
        for (const CLayoutLink* link : ownLinks()) {
            if (hasSFRef(link))
                references.insert(link->GetSFRef());
            references.merge(relayRecorded(link, *this));
        }
    }
    return int(references.size());
}

int CLayoutElement::GetLinksWithSFRefs(std::vector<CLayoutLink*>& found, const CLayoutObjectList* links) const
{
    found.clear();
    if (links)
        std::ranges::copy_if(ownLinks(), std::back_inserter(found), hasSFRef);
    sortByReference(found);
    return int(found.size());
}

// A safety relay's reference is held by the links it takes from its inputs, not by the
// links to the auxiliary relays it drives.
int CLayoutElement::GetLinksSuitabletoHoldSFRefs(std::vector<CLayoutLink*>& found,
                                                 const CLayoutObjectList* links) const
{
    found.clear();
    if (links) {
        std::ranges::copy_if(ownLinks(), std::back_inserter(found), [links](const CLayoutLink* link) {
            const CLayoutElement* source = link->GetInputElement();
            return source && source->IsSourceForSafetyFunctionLink(links) == 1
                && !(source->IsSafetyRelay() && endIs(link->GetOutputElement(), &CLayoutObject::IsAuxRelay));
        });
    }
    sortByReference(found);
    return int(found.size());
}

long CLayoutElement::GetLinkedSafetyFunctionByInput(long inputId, const CLayoutObjectList* links) const
{
    if (!links)
        return -1;
    const CLayoutElement* current = this;
    long id = inputId;
    // Inputs chained into each other in a ring (only a damaged file holds such links) end
    // the search when it comes back to one.
    std::set<const CLayoutElement*> passed{this};
    for (;;) {
        const std::vector<CLayoutLink*> own = current->ownLinks();
        const auto referenced = std::ranges::find_if(
            own, [id](const CLayoutLink* link) { return link->GetInputId() == id && hasSFRef(link); });
        if (referenced != own.end())
            return (*referenced)->GetSFRef();
        const auto bridged = std::ranges::find_if(own, [id, links](const CLayoutLink* link) {
            const CLayoutElement* source = link->GetInputElement();
            return endIs(source, &CLayoutObject::IsInput) && source->IsBridgeConnected(links) && source->GetId() != id;
        });
        if (bridged == own.end() || !passed.insert((*bridged)->GetInputElement()).second)
            return -1;
        current = (*bridged)->GetInputElement();
        id = current->GetId();
    }
}

} // namespace LayoutMatrixSpace
