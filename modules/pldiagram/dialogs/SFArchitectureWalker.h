#pragma once

#include "plcalc/pages/CPLGfxGrid.h"

#include <set>
#include <vector>

class CMovrekDoc;
class CRuntimeClass;

namespace LayoutMatrixSpace {
class CLayoutElement;
class CLayoutObject;
} // namespace LayoutMatrixSpace

namespace PLDiagram {

// Proposes the input, logic and output elements of the safety functions that have no
// subsystems yet, from the safety layout: first by walking the layout links that refer to each
// function (only the filter's functions, unless the filter is empty), then, when asked, from
// the safety function tables of the safety relays (whatever the filter says). Nothing in the
// document changes.
class SFArchitectureWalker
{
public:
    using ArchitectureMap = PerformanceLevelCalculation::CPLGfxGrid::ArchitectureMap;
    using Record = PerformanceLevelCalculation::CPLGfxGrid::sfArchitectureItem;
    using RelationMap = PerformanceLevelCalculation::CPLGfxGrid::RelationMap;

    SFArchitectureWalker(CMovrekDoc& document, const std::set<long>& filter, bool withRelayTables);

    ArchitectureMap Compute();

    // 0 when the element was walked already for the safety function, else 1.
    int WalkElement(LayoutMatrixSpace::CLayoutElement* element, LayoutMatrixSpace::CLayoutObject* link,
                    Record& record, int follow, const LayoutMatrixSpace::CLayoutElement* predecessor);
    // The PLC of the id into the logic, unless the logic holds it.
    void AddPLC(long plcId, LayoutMatrixSpace::CLayoutObject* link, Record& record) const;
    // Every other element of the element's class or one derived from it that carries one of
    // its subsystems, into the map without link; the number stored.
    int AddSubsystemPeers(const LayoutMatrixSpace::CLayoutElement& element, RelationMap& map) const;

private:
    void walkLinks(ArchitectureMap& result);
    void walkRelayTables(ArchitectureMap& result);
    // The elements of the routes between a relay table's pair, or the pair itself.
    void takeRelayPair(LayoutMatrixSpace::CLayoutElement& input, LayoutMatrixSpace::CLayoutElement& output,
                       Record& record) const;
    // The nearest elements of the class upstream of the element, appended to the list.
    void appendUpstream(const LayoutMatrixSpace::CLayoutElement& element, const CRuntimeClass* kind, int bothFlags,
                        std::vector<LayoutMatrixSpace::CLayoutElement*>& list) const;
    void appendLogicNeighbours(const LayoutMatrixSpace::CLayoutElement& element,
                               const LayoutMatrixSpace::CLayoutElement* predecessor,
                               std::vector<LayoutMatrixSpace::CLayoutElement*>& list) const;
    static void store(RelationMap& map, LayoutMatrixSpace::CLayoutObject* link, LayoutMatrixSpace::CLayoutElement* element);

    CMovrekDoc& m_document;
    std::set<long> m_filter;
    bool m_withRelayTables;
    std::set<long> m_visited;
};

} // namespace PLDiagram
