#include "modules/pldiagram/dialogs/SFArchitectureWalker.h"

#include "document/CMovrekDoc.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutSafetyRelay.h"
#include "layout/CLayoutTypedElement.h"
#include "layout/CRouteSearch.h"
#include "modules/pldiagram/dialogs/LogicNeighbours.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"

using namespace LayoutMatrixSpace;
using PerformanceLevelCalculation::FuncDataPLGfx;

namespace PLDiagram {

namespace {

long plcOf(const CLayoutElement& element)
{
    if (const auto* typed = dynamic_cast<const CLayoutTypedElement*>(&element))
        return typed->GetPLC();
    if (const auto* module = dynamic_cast<const CLayoutIOModule*>(&element))
        return module->GetPLC();
    return -1;
}

} // namespace

SFArchitectureWalker::SFArchitectureWalker(CMovrekDoc& document, const std::set<long>& filter, bool withRelayTables)
    : m_document(document), m_filter(filter), m_withRelayTables(withRelayTables)
{
}

SFArchitectureWalker::ArchitectureMap SFArchitectureWalker::Compute()
{
    ArchitectureMap result;
    walkLinks(result);
    if (m_withRelayTables)
        walkRelayTables(result);
    return result;
}

void SFArchitectureWalker::walkLinks(ArchitectureMap& result)
{
    const CLayoutObjectList* links = &m_document.GetLayoutLinkLst();
    for (const auto& [id, function] : m_document.GetPLGfxData().GetSafetyFunctionMap()) {
        m_visited.clear();
        if (!function.IsEmpty() || (!m_filter.empty() && !m_filter.contains(id)))
            continue;
        CLayoutObjectList sfLinks;
        if (m_document.GetLayoutLinksForSFRef(id, sfLinks) == 0)
            continue;
        Record record;
        record.pSafetyFunction = &function;
        for (CLayoutObject* object : sfLinks) {
            auto* link = dynamic_cast<CLayoutLink*>(object);
            CLayoutElement* source = link ? link->GetInputElement() : nullptr;
            CLayoutElement* destination = link ? link->GetOutputElement() : nullptr;
            if (!source || !destination)
                continue;
            WalkElement(source, link, record, 1, nullptr);
            int follow = 0;
            if (const auto* relay = dynamic_cast<const CLayoutAuxRelay*>(destination))
                follow = relay->WorksAsOutput(links) ? 1 : 0;
            else if (destination->IsOutput())
                follow = destination->HasLinksWithoutSFRef(links) ? 1 : 0;
            WalkElement(destination, link, record, follow, source);
        }
        result[id] = std::move(record);
    }
}

void SFArchitectureWalker::walkRelayTables(ArchitectureMap& result)
{
    CLayoutObjectList relays;
    m_document.LayoutGetAllElementsOfClass(relays, CLayoutSafetyRelay::staticClass(), 1, 0);
    const PerformanceLevelCalculation::CPLDiagramData& model = m_document.GetPLGfxData();
    for (CLayoutObject* object : relays) {
        auto* relay = dynamic_cast<CLayoutSafetyRelay*>(object);
        if (!relay)
            continue;
        const CSafeFunctionTable& table = relay->GetSFTable();
        for (long id : table.GetSFs()) {
            m_visited.clear();
            const FuncDataPLGfx* function = model.GetSafetyFunctionById(id);
            if (!function || !function->IsEmpty())
                continue;
            Record record;
            record.pSafetyFunction = function;
            store(record.logic, nullptr, relay);
            for (const auto& [inputId, outputId] : table.GetIOs(id)) {
                CLayoutElement* input = m_document.LayoutFindElementById(inputId);
                CLayoutElement* output = m_document.LayoutFindElementById(outputId);
                if (input && output)
                    takeRelayPair(*input, *output, record);
            }
            const auto existing = result.find(id);
            if (existing == result.end()) {
                result[id] = std::move(record);
                continue;
            }
            // What the links found keeps its entry.
            existing->second.inputs.insert(record.inputs.begin(), record.inputs.end());
            existing->second.outputs.insert(record.outputs.begin(), record.outputs.end());
            existing->second.logic.insert(record.logic.begin(), record.logic.end());
        }
    }
}

void SFArchitectureWalker::takeRelayPair(CLayoutElement& input, CLayoutElement& output, Record& record) const
{
    LayoutRouteList routes;
    input.GetRoutesToElementIdByDirection(&m_document.GetLayoutLinkLst(), output.GetId(), 1, routes, 0);
    if (routes.empty()) {
        store(record.outputs, nullptr, &output);
        store(record.inputs, nullptr, &input);
        return;
    }
    for (const LayoutRoute& route : routes)
        for (auto step = route.rbegin(); step != route.rend(); ++step) {
            auto* met = const_cast<CLayoutElement*>(*step);
            RelationMap* map = nullptr;
            if (met->IsInput() || met->IsReset())
                map = &record.inputs;
            else if (met->IsOutput() || met->IsAuxRelay())
                map = &record.outputs;
            else if (met->IsIOModule() || met->IsSafetyRelay())
                map = &record.logic;
            if (!map)
                continue;
            store(*map, nullptr, met);
            AddSubsystemPeers(*met, *map);
        }
}

int SFArchitectureWalker::WalkElement(CLayoutElement* element, CLayoutObject* link, Record& record, int follow,
                                      const CLayoutElement* predecessor)
{
    if (!element || !m_visited.insert(element->GetId()).second)
        return 0;
    const CLayoutObjectList* links = &m_document.GetLayoutLinkLst();
    std::vector<CLayoutElement*> further;
    if (element->IsInput()) {
        store(record.inputs, link, element);
        AddPLC(plcOf(*element), link, record);
        appendLogicNeighbours(*element, predecessor, further);
        if (element->HasSBRefs())
            AddSubsystemPeers(*element, record.inputs);
    } else if (element->IsLogicBlock()) {
        std::vector<CLayoutElement*> inputs;
        appendUpstream(*element, CLayoutInputElement::staticClass(), 1, inputs);
        for (CLayoutElement* input : inputs) {
            CLayoutLink* own = input->GetAdjacentLogicBlockLink(links, element->GetId());
            WalkElement(input, own ? static_cast<CLayoutObject*>(own) : link, record, follow, predecessor);
        }
    } else if (element->IsOutput()) {
        store(record.outputs, link, element);
        AddPLC(plcOf(*element), link, record);
        appendLogicNeighbours(*element, predecessor, further);
        if (element->HasSBRefs()) {
            AddSubsystemPeers(*element, record.outputs);
            if (follow)
                appendUpstream(*element, CLayoutAuxRelay::staticClass(), 0, further);
        }
    } else if (element->IsAuxRelay()) {
        store(record.outputs, link, element);
        AddPLC(plcOf(*element), link, record);
        if (element->HasSBRefs()) {
            AddSubsystemPeers(*element, record.outputs);
            if (follow) {
                appendLogicNeighbours(*element, predecessor, further);
                appendUpstream(*element, CLayoutAuxRelay::staticClass(), 0, further);
                appendUpstream(*element, CLayoutInputElement::staticClass(), 1, further);
            }
        }
    } else if (element->IsIOModule()) {
        store(record.logic, link, element);
        AddPLC(plcOf(*element), link, record);
    } else if (element->IsSafetyRelay()) {
        store(record.logic, link, element);
        if (element->HasSBRefs() && follow) {
            appendLogicNeighbours(*element, predecessor, further);
            appendUpstream(*element, CLayoutAuxRelay::staticClass(), 0, further);
        }
    }
    for (CLayoutElement* next : further)
        WalkElement(next, link, record, follow, predecessor);
    return 1;
}

void SFArchitectureWalker::AddPLC(long plcId, CLayoutObject* link, Record& record) const
{
    CLayoutPLC* plc = plcId == -1 ? nullptr : m_document.LayoutGetPLCById(plcId);
    if (plc && !record.logic.contains(plc->GetId()))
        store(record.logic, link, plc);
}

int SFArchitectureWalker::AddSubsystemPeers(const CLayoutElement& element, RelationMap& map) const
{
    const CIdRefList* references = element.GetSBRefs();
    if (!references)
        return 0;
    const PerformanceLevelCalculation::CPLDiagramData& model = m_document.GetPLGfxData();
    int stored = 0;
    for (long subsystemId : references->IdRefGetSet())
        for (CLayoutElement* peer : model.GetLayoutElementsBySB(subsystemId))
            if (peer != &element && peer->IsKindOf(element.GetRuntimeClass())) {
                store(map, nullptr, peer);
                ++stored;
            }
    return stored;
}

void SFArchitectureWalker::appendUpstream(const CLayoutElement& element, const CRuntimeClass* kind, int bothFlags,
                                          std::vector<CLayoutElement*>& list) const
{
    CLayoutObjectList found;
    element.GetTerminalElementsOfClass(&m_document.GetLayoutLinkLst(), kind, 2, found, bothFlags, bothFlags);
    for (CLayoutObject* object : found)
        if (auto* met = dynamic_cast<CLayoutElement*>(object))
            list.push_back(met);
}

void SFArchitectureWalker::appendLogicNeighbours(const CLayoutElement& element, const CLayoutElement* predecessor,
                                                 std::vector<CLayoutElement*>& list) const
{
    std::vector<CLayoutElement*> neighbours;
    CollectLogicNeighbours(m_document, &element, neighbours, predecessor);
    list.insert(list.end(), neighbours.begin(), neighbours.end());
}

void SFArchitectureWalker::store(RelationMap& map, CLayoutObject* link, CLayoutElement* element)
{
    map[element->GetId()] = {link, element};
}

} // namespace PLDiagram
