#pragma once

#include "layout/CLayoutObjectList.h"

#include <list>
#include <set>
#include <vector>

namespace LayoutMatrixSpace {

class CLayoutElement;

// A route: the origin first, the last element reached at the back.
using LayoutRoute = std::vector<const CLayoutElement*>;
using LayoutRouteList = std::list<LayoutRoute>;

// Every route from an origin to the element of an id along the links in a direction: a route
// passes no element twice, ends at the first output (downstream) or input (upstream) it meets
// and enters an input downstream only from a bridge. The search stops after MaxSteps steps
// with the routes found by then, so a layout of any shape ends it.
class CRouteSearch
{
public:
    // A step that took no neighbour on to the target.
    static constexpr unsigned long DeadEnd = ~0UL;
    static constexpr unsigned long MaxSteps = 1000000;

    CRouteSearch(const CLayoutObjectList* links, long targetId, int direction, int skipIOLinks,
                 LayoutRouteList& routes);

    // Appends the routes found; their number (none when origin is the target).
    int Run(const CLayoutElement& origin);

private:
    unsigned long step(const CLayoutElement& element);
    int isTerminalCandidate(const CLayoutElement& element) const;
    int mayEnter(const CLayoutElement& from, const CLayoutElement& neighbour) const;

    const CLayoutObjectList* m_links;
    long m_targetId;
    int m_direction;
    int m_skipIOLinks;
    LayoutRouteList& m_routes;
    LayoutRoute m_path;
    std::set<const CLayoutElement*> m_onPath;
    unsigned long m_steps = 0;
    bool m_stopped = false;
};

} // namespace LayoutMatrixSpace
