// The document's queries along the layout's links: the links of a route, the neighbours of an
// element and the operands of logic blocks.
#include "document/CMovrekDoc.h"

#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutBridge.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutSafetyRelay.h"
#include "layout/CLayoutTypedElement.h"

#include <algorithm>
#include <iterator>

using LayoutMatrixSpace::CLayoutAuxRelay;
using LayoutMatrixSpace::CLayoutBridge;
using LayoutMatrixSpace::CLayoutContainer;
using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutInputElement;
using LayoutMatrixSpace::CLayoutLink;
using LayoutMatrixSpace::CLayoutLogicBlock;
using LayoutMatrixSpace::CLayoutObject;
using LayoutMatrixSpace::CLayoutObjectList;
using LayoutMatrixSpace::CLayoutOutputElement;
using LayoutMatrixSpace::CLayoutSafetyRelay;
using LayoutMatrixSpace::CLayoutTypedElement;
using LayoutMatrixSpace::LayoutElementAndContainer;
using LayoutMatrixSpace::LayoutElementAndContainerList;
using LayoutMatrixSpace::LayoutRoute;

namespace {

bool isIncludedEnd(const CLayoutElement* element) { return element && !element->IsExcludedFromMatrix(); }

// Appends the element unless an element of its id is listed already.
void appendOncePerId(CLayoutObjectList& list, CLayoutElement* element)
{
    const long id = element->GetId();
    if (std::ranges::none_of(list, [id](const CLayoutObject* listed) {
            return static_cast<const CLayoutElement*>(listed)->GetId() == id;
        }))
        list.push_back(element);
}

// The links of the element, in the order it keeps them.
std::vector<CLayoutLink*> linksOf(const CLayoutElement& element, const CLayoutObjectList& links)
{
    std::vector<CLayoutLink*> own;
    element.GetLinks(&links, own, 0);
    return own;
}

// The ends, not excluded, of the layout's links that enter the element (sources) or leave it,
// in the links' order. The element keeps its own links in that order (each is appended to the
// layout's list and to its ends' as it is made, or as the layout is read), so only they are
// walked, not the whole layout's; a link from the element to itself is kept there twice.
std::vector<CLayoutElement*> includedNeighbours(const CLayoutElement& element, const CLayoutObjectList& links,
                                                bool sources)
{
    std::vector<CLayoutLink*> own = linksOf(element, links);
    own.erase(std::unique(own.begin(), own.end()), own.end());
    std::vector<CLayoutElement*> ends;
    for (const CLayoutLink* link : own) {
        CLayoutElement* end = sources ? link->GetInputElement() : link->GetOutputElement();
        const CLayoutElement* ownEnd = sources ? link->GetOutputElement() : link->GetInputElement();
        if (ownEnd == &element && isIncludedEnd(end))
            ends.push_back(end);
    }
    return ends;
}

} // namespace

unsigned long CMovrekDoc::RouteOfElementsToLinkList(LayoutRoute route, std::vector<CLayoutLink*>& links) const
{
    links.clear();
    if (route.size() < 2)
        return 0;
    // From the route's far end back to its origin, each element to the one before it: the
    // link at the origin's end comes last.
    for (auto current = route.rbegin(), next = std::next(current); next != route.rend(); ++current, ++next) {
        if (CLayoutLink* link = (*current)->GetLinkToAdjacentElementById(&LayoutLinks, (*next)->GetId(), 2))
            links.push_back(link);
    }
    return links.size();
}

int CMovrekDoc::LayoutGetLinksForElement(const CLayoutElement* element, std::vector<CLayoutLink*>& links, int clear,
                                         int withContents) const
{
    if (!element)
        return int(links.size());
    if (clear)
        links.clear();
    return element->GetLinks(&LayoutLinks, links, withContents);
}

int CMovrekDoc::LayoutGetLinkedElementsOfType(const CLayoutElement* element, const CRuntimeClass* runtimeClass,
                                              CLayoutObjectList& list, int clear) const
{
    if (clear)
        list.clear();
    if (!element)
        return int(list.size());
    for (const CLayoutLink* link : linksOf(*element, LayoutLinks)) {
        CLayoutElement* other =
            link->GetOutputElement() != element ? link->GetOutputElement() : link->GetInputElement();
        if (other && other != element && other->IsKindOf(runtimeClass) && isIncludedEnd(other))
            list.push_back(other);
    }
    return int(list.size());
}

int CMovrekDoc::LayoutGetInputsForRelay(const CLayoutSafetyRelay* relay, CLayoutObjectList& list) const
{
    list.clear();
    return relay ? relay->GetConnectedInputsList(&LayoutLinks, list) : 0;
}

int CMovrekDoc::LayoutGetResetsAndLogicForInput(const CLayoutElement* input, CLayoutObjectList& list) const
{
    list.clear();
    if (!input)
        return 0;
    for (CLayoutElement* source : includedNeighbours(*input, LayoutLinks, true)) {
        if (source->IsReset() || source->IsResetLogicBlock())
            list.push_back(source);
    }
    return int(list.size());
}

int CMovrekDoc::LayoutGetOutputsForInput(const CLayoutElement* input, CLayoutObjectList& list) const
{
    list.clear();
    if (!input)
        return 0;
    for (CLayoutElement* target : includedNeighbours(*input, LayoutLinks, false)) {
        if (target->IsOutput() || target->IsLogicBlock() || target->IsSafetyRelay())
            appendOncePerId(list, target);
    }
    // An input wired through a bridge without a PLC drives the outputs the bridge reaches.
    CLayoutObjectList bridges;
    const bool bridged =
        input->GetLinkedOutputElementsOfClass(&LayoutLinks, CLayoutBridge::staticClass(), bridges, 1) > 0;
    if (bridged && input->IsTypedElement() && static_cast<const CLayoutTypedElement*>(input)->GetPLC() == -1) {
        CLayoutObjectList reached;
        input->GetTerminalElements(&LayoutLinks, 1, reached);
        for (CLayoutObject* output : reached)
            appendOncePerId(list, static_cast<CLayoutElement*>(output));
    }
    return int(list.size());
}

int CMovrekDoc::LayoutGetOutputsAndAuxRelayForAP(long accessPointId, CLayoutObjectList& list) const
{
    std::map<long, CLayoutObjectList> byAccessPoint = LayoutGetOutputsAndAuxRelaysByAP();
    const auto found = byAccessPoint.find(accessPointId);
    list = found == byAccessPoint.end() ? CLayoutObjectList() : std::move(found->second);
    return int(list.size());
}

std::map<long, CLayoutObjectList> CMovrekDoc::LayoutGetOutputsAndAuxRelaysByAP() const
{
    std::map<long, CLayoutObjectList> byAccessPoint;
    const auto take = [&](CLayoutElement& element) {
        if (element.IsExcludedFromMatrix())
            return;
        if (element.IsOutput()
            || (element.IsAuxRelay() && static_cast<const CLayoutAuxRelay&>(element).WorksAsOutput(&LayoutLinks)))
            byAccessPoint[element.GetAccessPointId()].push_back(&element);
    };
    for (CLayoutObject* object : LayoutObjects) {
        if (!object->IsLayoutElement())
            continue;
        auto& element = static_cast<CLayoutElement&>(*object);
        take(element);
        if (element.IsContainer() && !element.IsExcludedFromMatrix()) {
            for (CLayoutElement* inside : static_cast<const CLayoutContainer&>(element).GetContainedElements())
                take(*inside);
        }
    }
    return byAccessPoint;
}

std::vector<std::pair<const CLayoutElement*, long>>
CMovrekDoc::LayoutGetSafetyFunctionEntries(const CLayoutInputElement& input) const
{
    std::vector<std::pair<const CLayoutElement*, long>> entries;
    CLayoutObjectList terminals;
    for (const CRuntimeClass* kind :
         {CLayoutOutputElement::staticClass(), CLayoutAuxRelay::staticClass(), CLayoutLogicBlock::staticClass()})
        input.GetTerminalElementsOfClass(&LayoutLinks, kind, 1, terminals, 1, 1);
    if (!terminals.empty())
        SortElementListByOutputFirst(terminals);
    for (CLayoutObject* terminal : terminals) {
        if (terminal->IsLogicBlock()) {
            const auto* block = static_cast<const CLayoutLogicBlock*>(terminal);
            CLayoutObjectList reached;
            LayoutGetOutputsAndAuxRelaysForLogicBlock(block, reached);
            for (CLayoutObject* output : reached)
                entries.emplace_back(static_cast<const CLayoutElement*>(output), block->GetId());
        } else if (terminal->IsOutput()
                   && !input.IsLinkedTroughtLogic(&LayoutLinks, static_cast<const CLayoutTypedElement*>(terminal))) {
            entries.emplace_back(static_cast<const CLayoutElement*>(terminal), input.GetId());
        }
    }
    return entries;
}

std::vector<std::pair<long, long>> CMovrekDoc::LayoutGetSafetyRelayFunctions(long inputId) const
{
    std::map<long, std::vector<std::pair<long, long>>> byInput = LayoutGetSafetyRelayFunctionsByInput();
    const auto found = byInput.find(inputId);
    return found == byInput.end() ? std::vector<std::pair<long, long>>() : std::move(found->second);
}

std::map<long, std::vector<std::pair<long, long>>> CMovrekDoc::LayoutGetSafetyRelayFunctionsByInput() const
{
    std::map<long, std::vector<std::pair<long, long>>> byInput;
    CLayoutObjectList relays;
    LayoutGetAllElementsOfClass(relays, CLayoutSafetyRelay::staticClass(), 1, 0);
    for (const CLayoutObject* relay : relays)
        for (const auto& [functionId, pairs] : static_cast<const CLayoutSafetyRelay*>(relay)->GetSFTable().GetTable())
            for (const auto& [input, device] : pairs)
                byInput[input].emplace_back(functionId, device);
    return byInput;
}

int CMovrekDoc::LayoutGetOutputsAndAuxRelaysForLogicBlock(const CLayoutLogicBlock* block,
                                                          CLayoutObjectList& list) const
{
    if (!block)
        return 0;
    const size_t before = list.size();
    block->GetTerminalAuxRelaysAndOutputs(&LayoutLinks, 1, list, 1);
    return int(list.size() - before);
}

int CMovrekDoc::LayoutGetInputsForLogicBlock(const CLayoutLogicBlock* block,
                                             LayoutElementAndContainerList& records) const
{
    records.clear();
    if (!block)
        return 0;
    for (CLayoutLink* link : linksOf(*block, LayoutLinks)) {
        CLayoutElement* source = link->GetInputElement();
        if (link->GetOutputElement() != block || !source)
            continue;
        const auto* input = source->IsInput() ? static_cast<const CLayoutInputElement*>(source) : nullptr;
        if (!input || input->GetOSSDs().GetCount() == 0) {
            records.push_back({nullptr, source, nullptr, 0});
            continue;
        }
        for (const auto& ossd : input->GetOSSDs())
            records.push_back({nullptr, source, nullptr, long(ossd.first)});
    }
    return int(records.size());
}

int CMovrekDoc::LayoutGetOutputsForLogicBlock(const CLayoutLogicBlock* block,
                                              LayoutElementAndContainerList& records) const
{
    records.clear();
    if (!block)
        return 0;
    for (CLayoutLink* link : linksOf(*block, LayoutLinks)) {
        if (link->GetInputElement() == block && link->GetOutputElement())
            records.push_back({nullptr, link->GetOutputElement(), link, 0});
    }
    return int(records.size());
}
