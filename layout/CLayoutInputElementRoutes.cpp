// What an input element reaches along the links.
#include "layout/CLayoutInputElement.h"

#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutResetElement.h"

#include <algorithm>

namespace LayoutMatrixSpace {

namespace {

int everyRoutePassesLogic(const LayoutRouteList& routes)
{
    const auto passesLogic = [](const LayoutRoute& route) {
        return std::ranges::any_of(route, [](const CLayoutElement* element) { return element->IsLogicBlock(); });
    };
    return !routes.empty() && std::ranges::all_of(routes, passesLogic) ? 1 : 0;
}

} // namespace

int CLayoutInputElement::IsLinkedTroughtLogic(const CLayoutObjectList* links, long targetId) const
{
    LayoutRouteList routes;
    GetRoutesToElementIdByDirection(links, targetId, 1, routes, 0);
    return everyRoutePassesLogic(routes);
}

int CLayoutInputElement::IsLinkedTroughtLogic(const CLayoutObjectList* links, const CLayoutTypedElement* target) const
{
    if (!links || !target)
        return 0;
    LayoutRouteList routes;
    GetRoutesToElementIdByDirection(links, target->GetId(), 1, routes, 1);
    return everyRoutePassesLogic(routes);
}

std::vector<const CLayoutLogicBlock*> CLayoutInputElement::GetLinkedLogicBlocks(const CLayoutObjectList* links,
                                                                                const CLayoutTypedElement* target,
                                                                                int) const
{
    std::vector<const CLayoutLogicBlock*> blocks;
    if (!links || !target)
        return blocks;
    LayoutRouteList routes;
    GetRoutesToElementIdByDirection(links, target->GetId(), 1, routes, 1);
    for (const LayoutRoute& route : routes) {
        const auto nearest = std::ranges::find_if(route.rbegin(), route.rend(),
                                                  [](const CLayoutElement* element) { return element->IsLogicBlock(); });
        if (nearest != route.rend())
            blocks.push_back(static_cast<const CLayoutLogicBlock*>(*nearest));
    }
    return blocks;
}

int CLayoutInputElement::TriggersOutputOrAuxRelayInAccessPoint(const CLayoutObjectList* links,
                                                                long accessPointId) const
{
    return AccessPointsTriggered(links).count(accessPointId) ? 1 : 0;
}

std::set<long> CLayoutInputElement::AccessPointsTriggered(const CLayoutObjectList* links) const
{
    CLayoutObjectList reached;
    GetTerminalAuxRelaysAndOutputs(links, 1, reached, 1);
    std::set<long> accessPoints;
    for (const CLayoutObject* object : reached) {
        const auto* element = static_cast<const CLayoutElement*>(object);
        if (accessPoints.count(element->GetAccessPointId()))
            continue;
        bool triggered = element->IsOutput();
        if (!triggered && element->IsAuxRelay()) {
            const auto* relay = static_cast<const CLayoutAuxRelay*>(element);
            triggered = relay->HasNoOutputConnected(links) && relay->HasNoAuxRelayConnected(links);
        }
        if (triggered)
            accessPoints.insert(element->GetAccessPointId());
    }
    return accessPoints;
}

int CLayoutInputElement::HasIOModuleLink(const CLayoutObjectList* links) const
{
    return GetAdjacentIOModuleLink(links) ? 1 : 0;
}

int CLayoutInputElement::GetResetList(const CLayoutObjectList* links, CLayoutObjectList& resets) const
{
    return GetTerminalElementsOfClass(links, CLayoutResetElement::staticClass(), 2, resets, 1, 1);
}

} // namespace LayoutMatrixSpace
