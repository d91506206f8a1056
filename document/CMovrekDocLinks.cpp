#include "document/CMovrekDoc.h"

#include "services/IAppInterface.h"
#include "document/IDocumentDialogs.h"
#include "document/IDocumentFrame.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutBridge.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutSafetyRelay.h"
#include "platform/CWaitCursor.h"

#include <QStringList>

#include <algorithm>
#include <iterator>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>

using LayoutMatrixSpace::CLayoutAuxRelay;
using LayoutMatrixSpace::CLayoutBridge;
using LayoutMatrixSpace::CLayoutContainer;
using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutInputElement;
using LayoutMatrixSpace::CLayoutIOModule;
using LayoutMatrixSpace::CLayoutLink;
using LayoutMatrixSpace::CLayoutLogicBlock;
using LayoutMatrixSpace::CLayoutObject;
using LayoutMatrixSpace::CLayoutObjectList;
using LayoutMatrixSpace::CLayoutSafetyRelay;

namespace {

// The plain kind; asked of LayoutLinkExists it matches a link of any kind.
constexpr CLayoutLink::eSWType PlainLinkKind = CLayoutLink::SwitchedOnLink;
// Safety-function reference that AddLink never finds: the new link keeps none.
constexpr long NoSFRef = -1;
// Project files up to this minor version kept a safety relay's functions on its links.
constexpr quint32 LastVersionWithSFRefsOnRelayLinks = 98;

// What PrepareLinkIOForElement is to be told to rebuild the link's IO use: an IO output, a
// feedback, or two IO outputs.
quint32 ioOutputsSelectorOf(const CLayoutLink& link)
{
    if (link.GetSWType() == CLayoutLink::FeedbackLink)
        return 1;
    return link.GetIOOutConsume() == 2 ? 2 : 0;
}

// The layout's elements by id, nested ones included, the first in list order winning as in
// LayoutFindElementById: binding every link of a large layout by a search each was quadratic.
std::unordered_map<long, CLayoutElement*> elementsById(const CLayoutObjectList& objects)
{
    std::unordered_map<long, CLayoutElement*> byId;
    for (CLayoutObject* object : objects) {
        if (!object || !object->IsLayoutElement())
            continue;
        auto* element = static_cast<CLayoutElement*>(object);
        byId.try_emplace(element->GetId(), element);
        if (!element->IsContainer())
            continue;
        CLayoutObjectList nested;
        static_cast<CLayoutContainer*>(element)->AddElementsOfClassToList(nested, CLayoutElement::staticClass(), 1);
        for (CLayoutObject* held : nested)
            if (auto* heldElement = static_cast<CLayoutElement*>(held); heldElement->GetId() >= 0)
                byId.try_emplace(heldElement->GetId(), heldElement);
    }
    return byId;
}

void setLinkIO(CLayoutLink& link, CLayoutLink::eSWType kind, quint32 inputs, quint32 outputs)
{
    link.SetSWType(kind);
    link.SetIOInConsume(inputs);
    link.SetIOOutConsume(outputs);
}

void collectElementIds(const CLayoutElement& element, std::set<long>& ids)
{
    if (element.GetId() >= 0)
        ids.insert(element.GetId());
    if (const auto* container = dynamic_cast<const CLayoutContainer*>(&element))
        for (const CLayoutElement* held : container->GetContainedElements())
            collectElementIds(*held, ids);
}

// Every element of the list and of the containers in it, at any depth; negative ids left out.
void collectLayoutIds(const CLayoutObjectList& objects, std::set<long>& ids)
{
    for (const CLayoutObject* object : objects)
        if (const auto* element = dynamic_cast<const CLayoutElement*>(object))
            collectElementIds(*element, ids);
}

} // namespace

// ---------------------------------------------------------------- duplicates and capacities

int CMovrekDoc::LayoutLinkExists(const CLayoutElement* source, const CLayoutElement* target,
                                 CLayoutLink::eSWType kind) const
{
    return std::any_of(LayoutLinks.begin(), LayoutLinks.end(), [&](const CLayoutObject* object) {
               const auto* link = static_cast<const CLayoutLink*>(object);
               return link->GetInputElement() == source && link->GetOutputElement() == target
                   && (kind == PlainLinkKind || link->GetSWType() == kind);
           })
        ? 1
        : 0;
}

int CMovrekDoc::LayoutLinkExists(const CLayoutLink* link) const
{
    if (!link)
        return 0;
    return std::any_of(LayoutLinks.begin(), LayoutLinks.end(), [link](const CLayoutObject* object) {
               const auto* other = static_cast<const CLayoutLink*>(object);
               return other->GetInputId() == link->GetInputId() && other->GetOutputId() == link->GetOutputId()
                   && other->GetSWType() == link->GetSWType();
           })
        ? 1
        : 0;
}

int CMovrekDoc::AlreadyLinked(const CLayoutElement& element, const CLayoutElement* other) const
{
    if (element.GetLinkCount() == 0 || element.IsContainer())
        return 0;
    std::vector<CLayoutLink*> links;
    element.GetLinks(&LayoutLinks, links, 0);
    return std::any_of(links.begin(), links.end(),
                       [other](const CLayoutLink* link) {
                           return link->GetInputElement() == other || link->GetOutputElement() == other;
                       })
        ? 1
        : 0;
}

int CMovrekDoc::CanLinkRelayToElement(const CLayoutSafetyRelay* relay, const CLayoutElement* other) const
{
    if (!relay || !other || AlreadyLinked(*relay, other))
        return 0;
    return relay->CanBeLinkedTo(other) ? 1 : 0;
}

int CMovrekDoc::CanLinkBridgeToElement(const CLayoutBridge* bridge, const CLayoutElement* other, int outputSide) const
{
    if (!bridge || !other || AlreadyLinked(*bridge, other) || !bridge->CanBeLinkedTo(other))
        return 0;
    if ((other->IsInput() || other->IsReset()) && outputSide == 0)
        return bridge->GetUsedInputs(&LayoutLinks) < bridge->GetMaxInputs() ? 1 : 0;
    return bridge->GetUsedOutputs(&LayoutLinks) < bridge->GetmaxOutputs() ? 1 : 0;
}

int CMovrekDoc::CanLinkIOModuleToElement(quint32 signalCount, int mode, const CLayoutIOModule* module,
                                         const CLayoutElement* other) const
{
    if (!module || !other || !(module->CanBeLinkedTo(other) || other->CanBeLinkedTo(module)))
        return 0;
    // Signed: a module whose capacity was lowered below its use has nothing free.
    const qint64 freeInputs = qint64(module->GetMaxInputs()) - qint64(module->GetUsedInputs(&LayoutLinks));
    const qint64 freeOutputs = qint64(module->GetMaxOutputs()) - qint64(module->GetUsedOutputs(&LayoutLinks));
    const bool feedback = mode != 0 && mode != 2;
    if (other->IsInput())
        return qint64(signalCount) <= freeInputs && freeInputs >= 1 ? 1 : 0;
    if (other->IsReset())
        return freeInputs >= 1 ? 1 : 0;
    if (other->IsOutput())
        return (feedback ? freeInputs : freeOutputs) >= 1 ? 1 : 0;
    if (other->IsAuxRelay()) {
        const qint64 free = feedback ? freeInputs : freeOutputs;
        return qint64(signalCount) <= free && free >= 1 ? 1 : 0;
    }
    return 0;
}

// ---------------------------------------------------------------- making links

int CMovrekDoc::PrepareLinkIOForElement(quint32 ioInputs, quint32 ioOutputs, const CLayoutElement* source,
                                        const CLayoutElement* target, CLayoutLink& link) const
{
    if (!source || !target)
        return 0;
    if (source->IsInput()) {
        setLinkIO(link, CLayoutLink::IOLink, ioInputs, 0);
        return 1;
    }
    if (source->IsReset()) {
        setLinkIO(link, CLayoutLink::IOLink, 1, 0);
        return 1;
    }
    if (!target->IsOutput() && !target->IsIOModule() && !target->IsAuxRelay())
        return 0;
    switch (ioOutputs) {
    case 0: setLinkIO(link, CLayoutLink::IOLink, 0, 1); return 1;
    case 1: setLinkIO(link, CLayoutLink::FeedbackLink, 1, 0); return 1;
    case 2: setLinkIO(link, CLayoutLink::IOLink, 0, 2); return 1;
    default: return 0;
    }
}

int CMovrekDoc::SetupLink(quint32 ioInputs, quint32 ioOutputs, CLayoutLink* link, CLayoutElement* source,
                          CLayoutElement* target) const
{
    if (!link || !source || !target || !source->CanBeLinkedTo(target))
        return 0;
    link->SetFirstContainerId(-1);
    link->SetSubElementId(-1);
    link->SetInputElement(source);
    link->SetOutputElement(target);
    if (ioInputs)
        link->SetIOInConsume(ioInputs);
    if (ioOutputs)
        link->SetIOOutConsume(ioOutputs);
    return 1;
}

int CMovrekDoc::AddLink(CLayoutElement* a, CLayoutElement* b, CLayoutLink::eSWType kind, quint32 ioInputs,
                        quint32 ioOutputs, long sfRef)
{
    if (!a || !b || !IsEditAllowed())
        return 0;
    CLayoutElement* source = a;
    CLayoutElement* target = b;
    if (!a->CanBeLinkedTo(b)) {
        if (!b->CanBeLinkedTo(a))
            return 0;
        std::swap(source, target);
    }
    // An IO module is the target of a feedback and the source of every other link with a relay.
    if (kind == CLayoutLink::FeedbackLink ? source->IsIOModule() != 0 : source->IsAuxRelay() && target->IsIOModule())
        std::swap(source, target);
    if (LayoutLinkExists(source, target, kind))
        return 0;

    // Every check runs before anything changes, so a refused link leaves no trace.
    if (!source->CanBeLinkedTo(target))
        return 0;
    auto link = std::make_unique<CLayoutLink>();
    link->SetFirstContainerId(-1);
    link->SetSubElementId(-1);
    link->SetInputElement(source);
    link->SetOutputElement(target);
    link->SetSWType(kind);
    if (m_plModule == PLDiagramModel && PLDiagram.SFExits(sfRef))
        link->SetSFRef(sfRef);
    if (link->HasIOModule() && !PrepareLinkIOForElement(ioInputs, ioOutputs, source, target, *link))
        return 0;
    // A relay that ends a chain carries the safety functions of its new link only.
    if (source->IsAuxRelay() && static_cast<CLayoutAuxRelay*>(source)->WorksAsOutput(&LayoutLinks))
        source->ClearAllSFRefsFromLinks(&LayoutLinks);
    LayoutLinks.push_back(link.release());
    registerLink(std::prev(LayoutLinks.end()));
    return 1;
}

int CMovrekDoc::AddLinksToLayout(quint32 ioInputs, quint32 ioOutputs, CLayoutObjectList* links)
{
    if (!links)
        return 0;
    const bool allowed = IsEditAllowed();
    // A link may be listed twice; each is deleted once, and one the document took stays its.
    std::set<const CLayoutObject*> dropped;
    int added = 0;
    for (auto entry = links->begin(); entry != links->end();) {
        auto* link = static_cast<CLayoutLink*>(*entry);
        const bool owned = std::find(LayoutLinks.begin(), LayoutLinks.end(), link) != LayoutLinks.end();
        if (dropped.count(link) || owned) {
            entry = links->erase(entry);
            continue;
        }
        if (allowed && !LayoutLinkExists(link)
            && SetupLink(ioInputs, ioOutputs, link, LayoutFindElementById(link->GetInputId()),
                         LayoutFindElementById(link->GetOutputId()))) {
            LayoutLinks.push_back(link);
            registerLink(std::prev(LayoutLinks.end()));
            ++added;
            ++entry;
            continue;
        }
        dropped.insert(link);
        entry = links->erase(entry);
        delete link;
    }
    return added;
}

int CMovrekDoc::LinkElementsToSRelay(CLayoutSafetyRelay* relay, const CLayoutObjectList* inputs,
                                     const CLayoutObjectList* outputs)
{
    if (!relay)
        return 0;
    int made = 0;
    if (inputs)
        for (CLayoutObject* input : *inputs)
            if (input && input->IsInput())
                made += AddLink(static_cast<CLayoutElement*>(input), relay, PlainLinkKind, 0, 0, NoSFRef);
    if (outputs)
        for (CLayoutObject* output : *outputs)
            if (output && output->IsOutput())
                made += AddLink(relay, static_cast<CLayoutElement*>(output), PlainLinkKind, 0, 0, NoSFRef);
    return made;
}

// ---------------------------------------------------------------- copying links

int CMovrekDoc::CopyElementLinks(CLayoutElement* from, CLayoutElement* to, CLayoutElement::copyFlags flags)
{
    if (!from || !to || from->GetRuntimeClass() != to->GetRuntimeClass())
        return 0;
    if (auto* fromContainer = dynamic_cast<CLayoutContainer*>(from)) {
        auto* toContainer = static_cast<CLayoutContainer*>(to);
        if (!fromContainer->ContainsTheSameTypesAndNum(toContainer))
            return 0;
        const std::vector<CLayoutElement*> sources = fromContainer->GetContainedElements();
        const std::vector<CLayoutElement*> targets = toContainer->GetContainedElements();
        int made = 0;
        for (size_t i = 0; i < sources.size(); ++i)
            made += CopyElementLinks(sources[i], targets[i], flags);
        return made;
    }
    std::vector<CLayoutLink*> links;
    from->GetLinks(&LayoutLinks, links, 0);
    int made = 0;
    for (const CLayoutLink* link : links) {
        if (link->HasIOModule())
            continue;
        const long sfRef = (flags & CLayoutElement::CopyTriggeredFunctions) ? link->GetSFRef() : NoSFRef;
        const bool intoFrom = link->GetOutputElement() == from;
        made += AddLink(intoFrom ? link->GetInputElement() : to, intoFrom ? to : link->GetOutputElement(),
                        link->GetSWType(), link->GetIOInConsume(), link->GetIOOutConsume(), sfRef);
    }
    return made;
}

int CMovrekDoc::DoCopyElementLinks(QWidget* parent, CLayoutElement* to)
{
    if (!to || !m_dialogs || !IsEditAllowed())
        return 0;
    std::vector<CLayoutElement*> selected;
    if (!m_dialogs->SelectLayoutElements(parent, *this, to->GetRuntimeClass(), {to->GetId()}, selected)
        || selected.size() != 1)
        return 0;
    // The copies replace the element's links, as the user was told; a link both elements
    // share would otherwise be refused as a duplicate and then lost with the old ones.
    const int deleted = DeleteElementLinks(nullptr, to);
    const int made = CopyElementLinks(selected.front(), to, CLayoutElement::CopyAll);
    if (deleted > 0 || made > 0)
        SetModifiedFlag(true);
    return made;
}

int CMovrekDoc::CopyLinkFromElement(QWidget* view, const CRuntimeClass* runtimeClass,
                                    const std::vector<CLayoutObject*>& targets)
{
    if (!runtimeClass || targets.empty() || !m_dialogs || !IsEditAllowed())
        return 0;
    std::set<long> leftOut;
    for (const CLayoutObject* target : targets)
        if (target && target->IsLayoutElement())
            leftOut.insert(static_cast<const CLayoutElement*>(target)->GetId());
    std::vector<CLayoutElement*> selected;
    if (!m_dialogs->SelectLayoutElements(view, *this, runtimeClass, leftOut, selected) || selected.size() != 1)
        return 0;
    const CLayoutElement* chosen = selected.front();
    int made = 0;
    for (CLayoutObject* object : targets) {
        if (!object || !object->IsLayoutElement())
            continue;
        auto* target = static_cast<CLayoutElement*>(object);
        DeleteElementLinks(view, target);
        std::vector<CLayoutLink*> links;
        chosen->GetLinks(&LayoutLinks, links, 1);
        const bool fromTarget = target->IsInput() != 0;
        for (const CLayoutLink* link : links) {
            made += AddLink(fromTarget ? target : link->GetInputElement(),
                            fromTarget ? link->GetOutputElement() : target, link->GetSWType(),
                            link->GetIOInConsume(), ioOutputsSelectorOf(*link), link->GetSFRef());
        }
    }
    if (made > 0) {
        if (m_frame)
            m_frame->UpdateLayoutViewTabs(view);
        SetModifiedFlag(true);
    }
    return made;
}

// ---------------------------------------------------------------- deleting links

int CMovrekDoc::DeleteLink(QWidget* view, CLayoutLink* link)
{
    if (!link || !IsEditAllowed())
        return 0;
    // A link the document does not hold changes nothing.
    const auto position = std::find(LayoutLinks.begin(), LayoutLinks.end(), link);
    if (position == LayoutLinks.end())
        return 0;
    if (m_frame && view)
        m_frame->MarkSRSLogOutOfDate(view);
    CLayoutElement* output = link->GetOutputElement();
    CLayoutElement* input = link->GetInputElement();
    // Routes are followed while the link still leads along them.
    std::vector<CLayoutSafetyRelay*> feedingOutput;
    std::vector<CLayoutSafetyRelay*> fedByInput;
    for (CLayoutSafetyRelay* relay : safetyRelays()) {
        if (output && (output->IsOutput() || output->IsAuxRelay()) && routeExists(*relay, *output))
            feedingOutput.push_back(relay);
        if (input && input->IsInput() && routeExists(*input, *relay))
            fedByInput.push_back(relay);
    }
    DeleteOutputValidationsOnLinkRouteToOut(link, output);
    QRect area;
    link->GetRect(area);
    unlistLink(position);
    // A relay keeps the element in its functions while another route still joins them.
    for (CLayoutSafetyRelay* relay : feedingOutput)
        if (!routeExists(*relay, *output))
            relay->RemoveIOFromSFTable(output->GetId());
    for (CLayoutSafetyRelay* relay : fedByInput)
        if (!routeExists(*input, *relay))
            relay->RemoveIOFromSFTable(input->GetId());
    invalidateLayoutRect(view, area);
    delete link;
    for (const CLayoutElement* end : {output, input})
        if (end)
            invalidateLayoutRect(view, *end->GetRect());
    return 1;
}

int CMovrekDoc::DeleteElementLinks(QWidget* view, CLayoutElement* element)
{
    if (!element || !IsEditAllowed())
        return 0;
    const int deleted = deleteLinksOf(*element);
    if (deleted > 0 && view && m_frame)
        m_frame->InvalidateView(view);
    return deleted;
}

unsigned CMovrekDoc::DeleteAllLayoutLinks(QWidget* view)
{
    if (!IsEditAllowed())
        return 0;
    const CWaitCursor wait;
    showProgress(0);
    std::vector<CLayoutElement*> elements;
    for (CLayoutObject* object : LayoutObjects)
        if (object->IsLayoutElement())
            elements.push_back(static_cast<CLayoutElement*>(object));
    unsigned counter = 1;
    for (CLayoutElement* element : elements) {
        DeleteElementLinks(nullptr, element);
        showProgress(int(counter * 100 / elements.size()));
        ++counter;
    }
    showProgress(0);
    DeleteLayoutLinks();
    if (view) {
        if (m_frame)
            m_frame->InvalidateView(view);
        SetModifiedFlag(true);
    }
    return counter;
}

unsigned CMovrekDoc::DeleteLayoutLinks()
{
    const unsigned count = unsigned(LayoutLinks.size());
    for (CLayoutObject* link : LayoutLinks) {
        link->Free();
        delete link;
    }
    LayoutLinks.clear();
    return count;
}

void CMovrekDoc::DeleteMissingLinks(CLayoutObjectList& elements, CLayoutObjectList& links)
{
    std::set<long> ids;
    collectLayoutIds(elements, ids);
    std::set<const CLayoutObject*> deleted;
    for (auto entry = links.begin(); entry != links.end();) {
        auto* link = static_cast<CLayoutLink*>(*entry);
        if (deleted.count(link) == 0 && ids.count(link->GetInputId()) && ids.count(link->GetOutputId())) {
            ++entry;
            continue;
        }
        entry = links.erase(entry);
        if (deleted.insert(link).second)
            delete link;
    }
}

// ---------------------------------------------------------------- after loading

void CMovrekDoc::LayoutLinksUpdate()
{
    const auto byId = elementsById(LayoutObjects);
    const auto find = [&byId](long id) -> CLayoutElement* {
        const auto found = byId.find(id);
        return found == byId.end() ? nullptr : found->second;
    };
    for (auto entry = LayoutLinks.begin(); entry != LayoutLinks.end(); ++entry) {
        auto* link = static_cast<CLayoutLink*>(*entry);
        if (link->GetInputElement() && link->GetOutputElement())
            continue;
        CLayoutElement* input = nullptr;
        const long firstContainerId = link->GetFirstContainerId();
        CLayoutElement* first = firstContainerId >= 0 ? find(firstContainerId) : nullptr;
        if (first && first->IsContainer())
            input = static_cast<CLayoutContainer*>(first)->FindById(link->GetInputId());
        else
            input = find(link->GetInputId());
        CLayoutElement* output = find(link->GetOutputId());
        if (output && output->IsContainer())
            if (CLayoutElement* held = static_cast<CLayoutContainer*>(output)->FindById(link->GetSubOutputId()))
                output = held;
        if (SetupLink(0, 0, link, input, output))
            registerLink(entry);
    }
    const quint32 version = IAppInterface::DocVersionInUse();
    if ((version >> 16) != 0 && (version & 0xFFFFu) <= LastVersionWithSFRefsOnRelayLinks)
        moveSFRefsOfRelayLinksToRelays();
}

// A link binds only to elements the layout holds: one that names an element of no layout is
// dropped after a read, listed for the reader's message.
void CMovrekDoc::removeLinksToNothing(QStringList& cleared)
{
    const auto bound = [](const CLayoutObject* object) {
        const auto* link = static_cast<const CLayoutLink*>(object);
        return link->GetInputElement() && link->GetOutputElement();
    };
    // Reading binds every link whose elements it finds: most projects have nothing to look up.
    if (std::all_of(LayoutLinks.begin(), LayoutLinks.end(), bound))
        return;
    const auto byId = elementsById(LayoutObjects);
    for (auto entry = LayoutLinks.begin(); entry != LayoutLinks.end();) {
        auto* link = static_cast<CLayoutLink*>(*entry);
        const long input = link->GetInputId();
        const long output = link->GetOutputId();
        const bool inputMissing = !bound(link) && !byId.count(input);
        const bool outputMissing = !bound(link) && !byId.count(output);
        if (!inputMissing && !outputMissing) {
            ++entry;
            continue;
        }
        cleared << QStringLiteral("Connection from element %1 to element %2: element %3")
                       .arg(input)
                       .arg(output)
                       .arg(inputMissing ? input : output);
        entry = LayoutLinks.erase(entry);
        delete link;
    }
}

// Older files kept a safety relay's function on the link leaving it; the relay's table holds
// it now, between the relay's one input and the link's output.
void CMovrekDoc::moveSFRefsOfRelayLinksToRelays()
{
    for (CLayoutObject* object : LayoutLinks) {
        auto* link = static_cast<CLayoutLink*>(object);
        CLayoutElement* input = link->GetInputElement();
        if (link->GetSFRef() <= 0 || !input)
            continue;
        if (input->IsSafetyRelay()) {
            auto* relay = static_cast<CLayoutSafetyRelay*>(input);
            CLayoutObjectList upstream;
            relay->GetTerminalElementsOfClass(&LayoutLinks, CLayoutInputElement::staticClass(), 2, upstream, 0, 0);
            if (upstream.size() == 1)
                relay->GetSFTable().Add(link->GetSFRef(), static_cast<CLayoutElement*>(upstream.front())->GetId(),
                                        link->GetOutputId());
            link->SetSFRef(0);
        } else if (input->IsAuxRelay()
                   && static_cast<CLayoutAuxRelay*>(input)->HasSafetyRelayConnected(&LayoutLinks)) {
            link->SetSFRef(0);
        }
    }
}

// ---------------------------------------------------------------- link bookkeeping

void CMovrekDoc::registerLink(CLayoutObjectList::iterator position)
{
    auto* link = static_cast<CLayoutLink*>(*position);
    link->GetInputElement()->AddLink(position);
    link->GetOutputElement()->AddLink(position);
}

CLayoutLink* CMovrekDoc::unlistLink(CLayoutObjectList::iterator position)
{
    auto* link = static_cast<CLayoutLink*>(*position);
    CLayoutElement* output = link->GetOutputElement();
    for (CLayoutElement* end : {link->GetInputElement(), output})
        if (end)
            end->DeleteLink(position);
    LayoutLinks.erase(position);
    // Its expression may name an input that no longer reaches the block.
    if (output && output->IsLogicBlock())
        static_cast<CLayoutLogicBlock*>(output)->SetValidStatus(0);
    return link;
}

bool CMovrekDoc::routeExists(const CLayoutElement& from, const CLayoutElement& to) const
{
    LayoutMatrixSpace::LayoutRouteList routes;
    return from.GetRoutesToElementIdByDirection(&LayoutLinks, to.GetId(), 1, routes, 0) > 0;
}

void CMovrekDoc::invalidateLayoutRect(QWidget* view, const QRect& rect) const
{
    if (m_frame && view)
        m_frame->InvalidateLayoutRect(view, rect);
}

int CMovrekDoc::deleteLinksOf(CLayoutElement& element)
{
    int deleted = 0;
    while (element.GetLinkCount() > 0) {
        const CLayoutObjectList::iterator position = element.GetLinkPositions().front();
        element.DeleteLink(position);
        delete unlistLink(position);
        ++deleted;
    }
    if (auto* container = dynamic_cast<CLayoutContainer*>(&element))
        for (CLayoutElement* held : container->GetContainedElements())
            deleted += deleteLinksOf(*held);
    return deleted;
}
