// The document's queries along the layout's links: the links of a route, the neighbours of an
// element and the operands of logic blocks.
#include "document/CMovrekDoc.h"

#include "layout/CLayoutLink.h"

#include <iterator>

using LayoutMatrixSpace::CLayoutLink;
using LayoutMatrixSpace::LayoutRoute;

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
