#pragma once

#include "layout/CLayoutElement.h"
#include "layout/CLayoutLink.h"

#include <algorithm>
#include <vector>

namespace LayoutMatrixSpace {

// The links whose positions the element records, in the order of its list; empty without
// the project's link list, which the positions point into.
inline std::vector<const CLayoutLink*> linksOf(const CLayoutElement& element, const CLayoutObjectList* links)
{
    std::vector<CLayoutLink*> found;
    element.GetLinks(links, found, 0);
    return {found.begin(), found.end()};
}

// 1 when one of the element's links is of the switch type.
inline int hasLinkOfType(const CLayoutElement& element, const CLayoutObjectList* links, CLayoutLink::eSWType type)
{
    return std::ranges::any_of(linksOf(element, links), [type](const CLayoutLink* link) {
        return link->GetSWType() == type;
    })
        ? 1
        : 0;
}

} // namespace LayoutMatrixSpace
