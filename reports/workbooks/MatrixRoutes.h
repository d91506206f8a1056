#pragma once

#include "document/CMovrekDoc.h"
#include "layout/CLayoutObjectList.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>


namespace RisksAssessmentSpace {
class CRiskZone;
}

namespace LayoutMatrixSpace {

class CLayoutElement;
class CLayoutInputElement;
class CLayoutLogicBlock;

// What the matrix sheets ask of each input, answered from the layout once per workbook: asked
// of the layout for every input on every access point's sheet, the questions made a
// workbook's time grow with the square of the layout. Valid while the layout stays as it was.
class MatrixRoutes
{
public:
    // The logic sheet's blocks, each with what it acts on.
    using DrivenBlocks = std::vector<std::pair<CLayoutLogicBlock*, std::vector<CLayoutElement*>>>;

    explicit MatrixRoutes(CMovrekDoc& doc);

    // As CMovrekDoc::LayoutGetSafetyRelayFunctions.
    const std::vector<std::pair<long, long>>& RelayFunctionsOf(long inputId) const;
    // As CLayoutInputElement::TriggersOutputOrAuxRelayInAccessPoint over the document's links.
    bool Triggers(const CLayoutInputElement& input, long accessPointId) const;
    // As CMovrekDoc::LayoutGetInputElements(list, orderByAccessPoint, 0); with an access point
    // (not -1), only the inputs that trigger something of it, in the same order.
    const CLayoutObjectList& Inputs(int orderByAccessPoint, long accessPointId) const;
    // As CMovrekDoc::LayoutGetOutputsAndAuxRelayForAP.
    const CLayoutObjectList& OutputsOf(long accessPointId) const;
    // The layout's elements by the PLC they are assigned to, for the document's PLC queries.
    const CMovrekDoc::ElementsByPLC& ElementsByPLC() const { return m_elementsByPLC; }
    // The blocks gather gives (gathered the first time only) that a sheet of the access
    // points shows, in gather's order: those lying in one of them or acting on an element of
    // one of them or of none; all of them for no access points.
    CLayoutObjectList LogicBlocksShown(const std::function<DrivenBlocks()>& gather,
                                       const std::set<long>& accessPoints) const;
    // The document's access points of the ids, in the document's order; all for no ids.
    std::vector<RisksAssessmentSpace::CRiskZone*> AccessPointsAmong(const std::set<long>& ids) const;
    // Each input's place among the rows of the inputs grouped by IO module, the first where
    // several modules take it, as CMovrekDoc::GetInputsGroupedByModuleIO orders them.
    const std::map<const CLayoutElement*, int>& InputRowsByModule() const;

private:
    // The blocks with, by access point, the positions of those a sheet of it shows, and the
    // positions of those acting on an element of no access point, which every sheet shows.
    struct LogicIndex
    {
        DrivenBlocks blocks;
        std::map<long, std::vector<size_t>> byAccessPoint;
        std::vector<size_t> everywhere;
    };

    const std::set<long>& triggered(const CLayoutInputElement& input) const;
    const LogicIndex& logicIndex(const std::function<DrivenBlocks()>& gather) const;

    const CMovrekDoc& m_doc;
    const CLayoutObjectList& m_links;
    const std::map<long, std::vector<std::pair<long, long>>> m_relayFunctions;
    // Filled as inputs are first asked about.
    mutable std::unordered_map<const CLayoutInputElement*, std::set<long>> m_triggered;
    const std::map<long, CLayoutObjectList> m_outputs;
    const CMovrekDoc::ElementsByPLC m_elementsByPLC;
    mutable std::optional<LogicIndex> m_logicBlocks;
    // Positions in the document's array by id.
    const std::map<long, std::vector<int>> m_accessPointPositions;
    mutable std::optional<std::map<const CLayoutElement*, int>> m_inputRowsByModule;
    // By order: all inputs, and those that trigger something of each access point (-1: of
    // none); filled as first asked for.
    struct InputLists
    {
        CLayoutObjectList all;
        std::map<long, CLayoutObjectList> byAccessPoint;
    };
    mutable std::map<int, InputLists> m_inputs;
};

} // namespace LayoutMatrixSpace
