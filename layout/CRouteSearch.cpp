#include "layout/CRouteSearch.h"

#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutElement.h"

#include <QDebug>

namespace LayoutMatrixSpace {

CRouteSearch::CRouteSearch(const CLayoutObjectList* links, long targetId, int direction, int skipIOLinks,
                           LayoutRouteList& routes)
    : m_links(links), m_targetId(targetId), m_direction(direction), m_skipIOLinks(skipIOLinks), m_routes(routes)
{
}

int CRouteSearch::Run(const CLayoutElement& origin)
{
    step(origin);
    return int(m_routes.size());
}

unsigned long CRouteSearch::step(const CLayoutElement& element)
{
    if (++m_steps > MaxSteps) {
        if (!m_stopped)
            qDebug().noquote() << QStringLiteral("Route search to element %1 stopped after %2 steps with %3 routes.")
                                      .arg(m_targetId)
                                      .arg(MaxSteps)
                                      .arg(m_routes.size());
        m_stopped = true;
        return DeadEnd;
    }
    if (isTerminalCandidate(element) && element.GetId() != m_targetId)
        return DeadEnd;
    m_path.push_back(&element);
    if (element.GetId() == m_targetId) {
        // The origin alone is no route.
        if (m_path.size() > 1)
            m_routes.push_back(m_path);
        m_path.pop_back();
        return 0;
    }
    m_onPath.insert(&element);
    std::vector<CLayoutElement*> neighbours;
    element.GetListOfLinkedElementsFollowId(m_links, neighbours, m_direction, 1, m_skipIOLinks);
    std::set<const CLayoutElement*> taken;
    for (const CLayoutElement* neighbour : neighbours) {
        // Two links to one neighbour lead along the same routes.
        if (!mayEnter(element, *neighbour) || !taken.insert(neighbour).second)
            continue;
        if (step(*neighbour) == DeadEnd)
            taken.erase(neighbour);
        if (m_stopped)
            break;
    }
    m_onPath.erase(&element);
    m_path.pop_back();
    return taken.empty() ? DeadEnd : m_routes.size();
}

// Where a walk in the direction ends: outputs and relays that drive nothing downstream,
// inputs upstream.
int CRouteSearch::isTerminalCandidate(const CLayoutElement& element) const
{
    if (m_direction & 1) {
        if (element.IsOutput())
            return 1;
        if (element.IsAuxRelay() && static_cast<const CLayoutAuxRelay&>(element).WorksAsOutput(m_links))
            return 1;
    }
    return (m_direction & 2) && element.IsInput() ? 1 : 0;
}

// Downstream, an input is passed through only when a bridge feeds it.
int CRouteSearch::mayEnter(const CLayoutElement& from, const CLayoutElement& neighbour) const
{
    if ((m_direction & 2) && neighbour.IsOutput())
        return 0;
    if ((m_direction & 1) && neighbour.IsInput() && !from.IsBridge())
        return 0;
    return m_onPath.contains(&neighbour) ? 0 : 1;
}

} // namespace LayoutMatrixSpace
