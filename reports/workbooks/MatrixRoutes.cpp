#include "reports/workbooks/MatrixRoutes.h"

#include "document/CMovrekDoc.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "reports/workbooks/ReqMatrix.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"

#include <algorithm>
#include <numeric>

namespace LayoutMatrixSpace {

namespace {

std::map<long, std::vector<int>> routesAccessPointPositions(const RisksAssessmentSpace::CAccessPoints& points)
{
    std::map<long, std::vector<int>> positions;
    for (int position = 0; position < points.GetSize(); ++position)
        if (const RisksAssessmentSpace::CRiskZone* point = points.GetAt(position))
            positions[point->GetID()].push_back(position);
    return positions;
}

} // namespace

MatrixRoutes::MatrixRoutes(CMovrekDoc& doc)
    : m_doc(doc), m_links(doc.GetLayoutLinkLst()), m_relayFunctions(doc.LayoutGetSafetyRelayFunctionsByInput()),
      m_outputs(doc.LayoutGetOutputsAndAuxRelaysByAP()), m_elementsByPLC(doc.LayoutGetElementsByPLC()),
      m_accessPointPositions(routesAccessPointPositions(doc.GetAccessPointsArray()))
{
}

const std::vector<std::pair<long, long>>& MatrixRoutes::RelayFunctionsOf(long inputId) const
{
    static const std::vector<std::pair<long, long>> none;
    const auto found = m_relayFunctions.find(inputId);
    return found == m_relayFunctions.end() ? none : found->second;
}

const CLayoutObjectList& MatrixRoutes::OutputsOf(long accessPointId) const
{
    static const CLayoutObjectList none;
    const auto found = m_outputs.find(accessPointId);
    return found == m_outputs.end() ? none : found->second;
}

const MatrixRoutes::LogicIndex& MatrixRoutes::logicIndex(const std::function<DrivenBlocks()>& gather) const
{
    if (m_logicBlocks)
        return *m_logicBlocks;
    LogicIndex& index = m_logicBlocks.emplace();
    index.blocks = gather();
    for (size_t position = 0; position < index.blocks.size(); ++position) {
        const auto& [block, driven] = index.blocks[position];
        std::set<long> drivenIn;
        for (const CLayoutElement* element : driven)
            drivenIn.insert(element->GetAccessPointId());
        if (drivenIn.contains(-1))
            index.everywhere.push_back(position);
        drivenIn.insert(block->GetAccessPointId());
        for (long accessPoint : drivenIn)
            index.byAccessPoint[accessPoint].push_back(position);
    }
    return index;
}

CLayoutObjectList MatrixRoutes::LogicBlocksShown(const std::function<DrivenBlocks()>& gather,
                                                 const std::set<long>& accessPoints) const
{
    const LogicIndex& index = logicIndex(gather);
    std::vector<size_t> shown;
    if (accessPoints.empty()) {
        shown.resize(index.blocks.size());
        std::iota(shown.begin(), shown.end(), size_t(0));
    } else {
        shown = index.everywhere;
        for (long accessPoint : accessPoints)
            if (const auto found = index.byAccessPoint.find(accessPoint); found != index.byAccessPoint.end())
                shown.insert(shown.end(), found->second.begin(), found->second.end());
        std::ranges::sort(shown);
        shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    }
    CLayoutObjectList blocks;
    for (size_t position : shown)
        blocks.push_back(index.blocks[position].first);
    return blocks;
}

std::vector<RisksAssessmentSpace::CRiskZone*> MatrixRoutes::AccessPointsAmong(const std::set<long>& ids) const
{
    std::vector<int> positions;
    const auto take = [&](const std::vector<int>& at) { positions.insert(positions.end(), at.begin(), at.end()); };
    if (ids.empty()) {
        for (const auto& [id, at] : m_accessPointPositions)
            take(at);
    } else {
        for (long id : ids)
            if (const auto found = m_accessPointPositions.find(id); found != m_accessPointPositions.end())
                take(found->second);
    }
    std::ranges::sort(positions);
    std::vector<RisksAssessmentSpace::CRiskZone*> points;
    for (int position : positions)
        points.push_back(m_doc.GetAccessPointsArray().GetAt(position));
    return points;
}

const std::map<const CLayoutElement*, int>& MatrixRoutes::InputRowsByModule() const
{
    if (m_inputRowsByModule)
        return *m_inputRowsByModule;
    auto& rows = m_inputRowsByModule.emplace();
    for (const auto& [module, members] : m_doc.GetInputsGroupedByModuleIO())
        for (const CLayoutElement* input : members)
            if (input)
                rows.emplace(input, int(rows.size()));
    return rows;
}

const std::set<long>& MatrixRoutes::triggered(const CLayoutInputElement& input) const
{
    auto known = m_triggered.find(&input);
    if (known == m_triggered.end())
        known = m_triggered.emplace(&input, input.AccessPointsTriggered(&m_links)).first;
    return known->second;
}

bool MatrixRoutes::Triggers(const CLayoutInputElement& input, long accessPointId) const
{
    return triggered(input).count(accessPointId) != 0;
}

const CLayoutObjectList& MatrixRoutes::Inputs(int orderByAccessPoint, long accessPointId) const
{
    const int order = orderByAccessPoint ? 1 : 0;
    auto lists = m_inputs.find(order);
    if (lists == m_inputs.end()) {
        lists = m_inputs.emplace(order, InputLists()).first;
        m_doc.LayoutGetInputElements(lists->second.all, order, 0);
        for (CLayoutObject* input : lists->second.all)
            for (long accessPoint : triggered(*static_cast<const CLayoutInputElement*>(input)))
                lists->second.byAccessPoint[accessPoint].push_back(input);
    }
    if (accessPointId == -1)
        return lists->second.all;
    static const CLayoutObjectList none;
    const auto found = lists->second.byAccessPoint.find(accessPointId);
    return found == lists->second.byAccessPoint.end() ? none : found->second;
}

std::vector<std::pair<long, long>> ReqMatrix::relayFunctionsOf(long inputId) const
{
    return m_routes ? m_routes->RelayFunctionsOf(inputId) : m_pDoc->LayoutGetSafetyRelayFunctions(inputId);
}

const std::map<long, CLayoutObjectList>* ReqMatrix::elementsByPLC() const
{
    return m_routes ? &m_routes->ElementsByPLC() : nullptr;
}

int ReqMatrix::outputsOfAccessPoint(long accessPointId, CLayoutObjectList& list) const
{
    if (!m_routes)
        return m_pDoc->LayoutGetOutputsAndAuxRelayForAP(accessPointId, list);
    list = m_routes->OutputsOf(accessPointId);
    return int(list.size());
}

CLayoutObjectList ReqMatrix::inputsOfSheet(int orderByAccessPoint, long accessPointId) const
{
    if (m_routes)
        return m_routes->Inputs(orderByAccessPoint, accessPointId);
    CLayoutObjectList inputs;
    m_pDoc->LayoutGetInputElements(inputs, orderByAccessPoint, 0);
    if (accessPointId != -1)
        std::erase_if(inputs, [&](const CLayoutObject* input) {
            return !triggersInAccessPoint(*static_cast<const CLayoutInputElement*>(input), accessPointId);
        });
    return inputs;
}

bool ReqMatrix::layoutHasInputs() const
{
    if (m_routes)
        return !m_routes->Inputs(0, -1).empty();
    CLayoutObjectList inputs;
    return m_pDoc->LayoutGetInputElements(inputs, 0, 0) > 0;
}

std::vector<RisksAssessmentSpace::CRiskZone*> ReqMatrix::accessPointsAmong(const std::set<long>& ids) const
{
    if (m_routes)
        return m_routes->AccessPointsAmong(ids);
    std::vector<RisksAssessmentSpace::CRiskZone*> points;
    for (const auto& point : m_pDoc->GetAccessPointsArray())
        if (point && (ids.empty() || ids.contains(point->GetID())))
            points.push_back(point.get());
    return points;
}

bool ReqMatrix::triggersInAccessPoint(const CLayoutInputElement& input, long accessPointId) const
{
    return m_routes ? m_routes->Triggers(input, accessPointId)
                    : input.TriggersOutputOrAuxRelayInAccessPoint(&m_pDoc->GetLayoutLinkLst(), accessPointId) != 0;
}

} // namespace LayoutMatrixSpace
