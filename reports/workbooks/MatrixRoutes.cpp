#include "reports/workbooks/MatrixRoutes.h"

#include "document/CMovrekDoc.h"
#include "layout/CLayoutInputElement.h"
#include "reports/workbooks/ReqMatrix.h"

namespace LayoutMatrixSpace {

MatrixRoutes::MatrixRoutes(CMovrekDoc& doc)
    : m_doc(doc), m_links(doc.GetLayoutLinkLst()), m_relayFunctions(doc.LayoutGetSafetyRelayFunctionsByInput()),
      m_outputs(doc.LayoutGetOutputsAndAuxRelaysByAP()), m_elementsByPLC(doc.LayoutGetElementsByPLC())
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

const MatrixRoutes::DrivenBlocks& MatrixRoutes::LogicBlocks(const std::function<DrivenBlocks()>& gather) const
{
    if (!m_logicBlocks)
        m_logicBlocks = gather();
    return *m_logicBlocks;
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

bool ReqMatrix::triggersInAccessPoint(const CLayoutInputElement& input, long accessPointId) const
{
    return m_routes ? m_routes->Triggers(input, accessPointId)
                    : input.TriggersOutputOrAuxRelayInAccessPoint(&m_pDoc->GetLayoutLinkLst(), accessPointId) != 0;
}

} // namespace LayoutMatrixSpace
